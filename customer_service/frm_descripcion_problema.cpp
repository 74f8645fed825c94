/*
 * Shows the problem catalogue as groups with their details beside them, and edits either kind in
 * one dialog. The catalogue is read once into catalogo_ and both grids are filtered from that
 * copy, so moving between groups only filters again. Choosing a group goes through elegir_grupo,
 * which selects the row and then has the base reload the details. The dialog tells its mode from
 * the type and the length of the key it is given, and for a new detail it joins the group's key
 * with a newly drawn number. After the dialog, the catalogue is read again and the selection
 * restored from the key.
 */
#include "customer_service/frm_descripcion_problema.h"

#include <QItemSelectionModel>
#include <QVBoxLayout>

#include "core/contexto.h"
#include "core/entidades/entidades.h"
#include "core/sistema.h"
#include "datos/customer_service/datos_atenclie.h"
#include "ui/base/formulario.h"
#include "ui/base/modelo_cursor.h"
#include "ui/base/ventanas.h"

using namespace controles_base;
using Entidades::atc_problem_solatenc;

namespace {

ventanas::Registro<frm_descripcion_problema> registro_catalogo("frm_descripcion_problema", ventanas::Modo::NoModal);
ventanas::Registro<frm_problematica_detalle> registro_dialogo("frm_problematica_detalle", ventanas::Modo::Modal,
                                                              {QStringLiteral("G")});

// A detail's key starts with its group's: group 00012 with own part 00003 gives 0001200003. Both
// lengths are relied on for cutting keys and telling modes apart, so the numbers drawn in
// nueva_clave must be five characters long.
constexpr int kLargoGrupo = 5;
constexpr int kLargoDetalle = 10;

// The rows of a type, in the order read; `grupo`: only that group's.
Cursor filas_de(Cursor& catalogo, const char* tipo, const QString& grupo = {}) {
    Cursor r(catalogo.nombre());
    r.columnas() = catalogo.columnas();
    // If the read brought no columns, these are put in so that the result still has the fields
    // that the grids look up by name.
    if (r.columnas().empty())
        for (const char* c : {"Id_Registro", "Tipo", "Descripcion", "Estado"}) r.columnas().push_back({QString::fromLatin1(c)});
    for (int i = 0; i < catalogo.filas(); ++i) {
        // Type and key are trimmed before comparing, so padded values from the table still match.
        if (catalogo.texto(i, "Tipo").trimmed() != QLatin1String(tipo)) continue;
        if (!grupo.isEmpty() && catalogo.texto(i, "Id_Registro").trimmed().left(kLargoGrupo) != grupo) continue;
        r.filas_mut().push_back(catalogo.filas_mut()[size_t(i)]);
    }
    return r;
}

}  // namespace

// ---------------------------------------------------------------- the catalogue window

frm_descripcion_problema::frm_descripcion_problema()
    : frm_listado([this] { return detalles(); }, {{"Descripcion", QString::fromUtf8("Descripción del Problema"), 460}},
                  QStringLiteral("Id_Registro"), QStringLiteral("frm_problematica_detalle")) {
    setWindowTitle(QString::fromUtf8("Clasificación de Problematica de Solictudes de Atención"));
    btnnuevo->setText(QStringLiteral("&Agregar"));
    btneditar->setText(QStringLiteral("&Editar"));

    auto* lado = new QWidget(this);
    auto* capa = new QVBoxLayout(lado);
    capa->setContentsMargins(0, 0, 0, 0);
    GrdAgrupador = new grd(lado);
    GrdAgrupador->setObjectName(QStringLiteral("GrdAgrupador"));
    GrdAgrupador->setFixedWidth(300);
    capa->addWidget(GrdAgrupador, 1);
    auto* botones = new QHBoxLayout;
    BtnAgregarGrupo = new btnimg(lado, QStringLiteral("add.png"), QStringLiteral("Agregar agrupador"));
    BtnAgregarGrupo->setObjectName(QStringLiteral("BtnAgregarGrupo"));
    BtnEditarGrupo = new btnimg(lado, QStringLiteral("editar.png"), QStringLiteral("Editar agrupador"));
    BtnEditarGrupo->setObjectName(QStringLiteral("BtnEditarGrupo"));
    for (btnimg* b : {BtnAgregarGrupo, BtnEditarGrupo}) {
        b->setFixedSize(32, 32);
        botones->addWidget(b);
    }
    botones->addStretch(1);
    capa->addLayout(botones);
    poner_al_lado(lado);

    LblAgrupador = new QLabel(this);
    LblAgrupador->setObjectName(QStringLiteral("LblAgrupador"));
    cabecera("", LblAgrupador);

    // The flag is raised while the code itself moves the selection. Without it, selectRow inside
    // elegir_grupo would call elegir_grupo again and load the details twice.
    connect(GrdAgrupador->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& i) {
        if (!eligiendo_ && i.isValid()) elegir_grupo(i.row());
    });
    connect(grilla, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) {
        if (i.isValid()) editar();
    });
    // "G" without a key is how the dialog is told to create a group.
    connect(BtnAgregarGrupo, &QPushButton::clicked, this,
            [this] { abrir_y_recargar(QStringLiteral("frm_problematica_detalle"), {QStringLiteral("G")}); });
    // With no group chosen the dialog opens a new group.
    connect(BtnEditarGrupo, &QPushButton::clicked, this,
            [this] { abrir_y_recargar(QStringLiteral("frm_problematica_detalle"), {QStringLiteral("G"), grupo_actual()}); });
}

// No key to return to, so the window starts on the first group.
bool frm_descripcion_problema::iniciar(const QVariantList&) {
    recargar_catalogo({});
    return true;
}

void frm_descripcion_problema::recargar_catalogo(const QString& clave) {
    // Must come first: both the group grid and detalles are filtered from this copy.
    catalogo_ = Datos::AtenClie().descprob_listado();
    {
        // Filling the grid can move its current row. The signal is blocked and the flag raised so
        // that details are not loaded for a row about to be replaced.
        const QSignalBlocker quieto(GrdAgrupador->selectionModel());
        eligiendo_ = true;
        mostrar_columnas(GrdAgrupador, filas_de(catalogo_, "G"), {{"Descripcion", QStringLiteral("Agrupador"), 280}});
        eligiendo_ = false;
    }
    // Cutting to five characters lets one search serve both kinds of key: 0001200003 and 00012
    // both lead to group 00012.
    int fila = fila_de_clave(GrdAgrupador->cursor(), QStringLiteral("Id_Registro"), clave.trimmed().left(kLargoGrupo));
    // With no groups at all the row stays negative, and elegir_grupo then blanks the label.
    if (fila < 0 && GrdAgrupador->cursor().filas() > 0) fila = 0;
    elegir_grupo(fila);
    // Only a full detail key asks for a detail row. It has to follow elegir_grupo, because the
    // rows to search are those of the group selected there.
    if (clave.trimmed().size() == kLargoDetalle) cargar(clave.trimmed());
}

void frm_descripcion_problema::elegir_grupo(int fila) {
    // After a click the row is already current, so it is selected by code only when the call came
    // from a reload.
    if (fila >= 0 && GrdAgrupador->fila_actual() != fila) {
        eligiendo_ = true;
        GrdAgrupador->selectRow(fila);
        eligiendo_ = false;
    }
    LblAgrupador->setText(fila >= 0 ? GrdAgrupador->cursor().texto(fila, "Descripcion").trimmed() : QString());
    // The details are found through grupo_actual, which reads the selected row, so the selection
    // has to be settled before this call.
    cargar();
}

QString frm_descripcion_problema::grupo_actual() const {
    const int fila = GrdAgrupador->fila_actual();
    return fila < 0 ? QString() : GrdAgrupador->cursor().texto(fila, "Id_Registro").trimmed();
}

// Given to the base in the constructor as its source of rows, so it must answer for whatever group
// is selected at that moment.
Cursor frm_descripcion_problema::detalles() const {
    const QString grupo = grupo_actual();
    // filas_de needs a non-const cursor to reach filas_mut, but it only reads from it, so this
    // const method leaves catalogo_ unchanged.
    auto& catalogo = const_cast<Cursor&>(catalogo_);
    // An empty group means "no filter" to filas_de and would list the details of every group. The
    // type "-" is neither of the two in use, so the result has columns but no rows.
    if (grupo.isEmpty()) return filas_de(catalogo, "-");
    return filas_de(catalogo, "D", grupo);
}

// An empty group has neither five nor ten characters, so leer_argumentos answers false.
QVariantList frm_descripcion_problema::argumentos_nuevo() const {
    // Without a group the dialog does not open.
    return {QStringLiteral("D"), grupo_actual()};
}

// The ten-character key is itself what tells the dialog to edit instead of add.
QVariantList frm_descripcion_problema::argumentos_editar(const QString& clave) const { return {QStringLiteral("D"), clave}; }

// ---------------------------------------------------------------- a group or a detail

frm_problematica_detalle::frm_problematica_detalle() : frm_datos("atc_problem_solatenc", "ATC08", false) {
    formulario f(this);
    // The key is shown only, and joined with the group's at the save.
    TxtIdentificador = f.fila("Id. Agrupador", f.solo_lectura("TxtIdentificador"));
    TxtIdentificador->setFixedWidth(110);
    TxtDescripcion = campo(f, f.caja("TxtDescripcion"),
                           {.rotulo = "Descripción", .columna = "Descripcion", .requerido = "Ingrese descripción"});
    ChkActivo = campo(f, f.casilla("ChkActivo"), {.columna = "Estado"});
    f.ancho_controles(420);
    boton_unico(QStringLiteral("&Grabar"), "btngrabar");
    f.pie({btngrabar});
    escribir_con(&Datos::AtenClie::descprob_insertar, &Datos::AtenClie::descprob_modificar);
}

// Turns the two arguments into a mode. For "G", no key means a new group and five characters an
// existing one. For "D", 00012 means a new detail in that group, with clave left empty, and
// 0001200003 means editing that detail. Other lengths are refused.
bool frm_problematica_detalle::leer_argumentos(const QVariantList& a, QString& clave) {
    tipo_ = texto_argumento(a.value(0)).toUpper();
    const QString k = texto_argumento(a.value(1));
    if (tipo_ == "G") {
        if (!k.isEmpty() && k.size() != kLargoGrupo) return false;
        clave = k;
        return true;
    }
    // A detail: a group's key for a new one, a detail's to edit it; anything
    // else (no group chosen) matches no mode.
    if (tipo_ != "D" || (k.size() != kLargoGrupo && k.size() != kLargoDetalle)) return false;
    // Kept apart from clave because a new detail has no key yet, and nueva_clave needs the group
    // to build it.
    grupo_ = k.left(kLargoGrupo);
    clave = k.size() == kLargoDetalle ? k : QString();
    return true;
}

bool frm_problematica_detalle::preparar() {
    const bool nuevo = accion == "N";
    const bool grupo = tipo_ == "G";
    setWindowTitle(QString::fromUtf8(grupo ? (nuevo ? "Agregar agrupador" : "Edición de Agrupador")
                                           : (nuevo ? "Agregar detalle de problematica" : "Edición de Problematica")));
    mensaje_grabado(QString::fromUtf8(grupo ? "Datos de agrupado grabada | actualizado"
                                            : "Datos de descripcipción de problema grabado | actualizado"));
    const QString id = registro<atc_problem_solatenc>().Id_Registro().t().trimmed();
    // A detail shows only its own part: 0001200003 appears as 00003. A new record has no key yet,
    // so the box stays empty until nueva_clave fills it.
    TxtIdentificador->setText(grupo ? id : id.mid(kLargoGrupo));
    // A new entry starts active and cannot be changed; the box opens only when editing.
    if (nuevo) ChkActivo->setChecked(true);
    ChkActivo->setEnabled(!nuevo);
    TxtDescripcion->setFocus();
    return true;
}

// Groups and details draw from separate counters. The detail counter is not told the group, so its
// numbers run across groups instead of restarting in each.
QString frm_problematica_detalle::nueva_clave() {
    const QString codigo = tipo_ == "G" ? QStringLiteral("ATC08") : QStringLiteral("ATC09");
    const QString k = app().oSistema ? app().oSistema->generar_indice(codigo) : QStringLiteral("X");
    // "X" stands for failure and is returned bare; joined to a group it would become something
    // like 00012X and pass for a key.
    if (k.trimmed().isEmpty() || k == "X") return QStringLiteral("X");
    TxtIdentificador->setText(k);
    return tipo_ == "G" ? k : grupo_ + k;
}

void frm_problematica_detalle::completar() {
    auto& r = registro<atc_problem_solatenc>();
    // No control holds the type, yet filas_de sorts rows into groups and details by it; without it
    // the new row would appear in neither grid.
    r.Tipo() = tipo_;
    r.Descripcion() = TxtDescripcion->text().trimmed();
}
