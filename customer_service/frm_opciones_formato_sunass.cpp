/*
 * Maintains the regulator's formats and the titles, subtitles and options under them, all rows of
 * one table told apart by Tipo_Opcion. An id grows by two characters per level: 2 for a format, 4
 * for a title, 6 for a subtitle, 8 for an option. The tree window keeps the whole table in arbol_
 * and derives both its format list and its content grid from it, so a successful write there is
 * followed by recargar_arbol. frm_regformato only asks for a description and answers it as text,
 * which the tree window writes; frm_opcion_sunass writes its own row.
 */
#include "customer_service/frm_opciones_formato_sunass.h"

#include <algorithm>

#include "datos/customer_service/datos_atenclie.h"
#include "ui/base/foco.h"
#include "ui/base/formulario.h"
#include "ui/base/ventanas.h"

using namespace controles_base;
using Entidades::atc_opssunass;

namespace {

ventanas::Registro<frm_opciones_formato_sunass> registro_arbol("frm_opciones_formato_sunass", ventanas::Modo::NoModal);
ventanas::Registro<frm_regformato> registro_formato("frm_regformato", ventanas::Modo::Modal);
// The seeded no-format row is always there to open the dialog on.
ventanas::Registro<frm_opcion_sunass> registro_opcion("frm_opcion_sunass", ventanas::Modo::Modal, {QStringLiteral("00")});

// The format that stands for none: interaction kinds the regulator does not
// supervise name it; it is not maintained here.
const QString kSinFormato = QStringLiteral("XXX");
constexpr int kUltimoFormato = 99;

// What frm_regformato answered: the description, or none ("X", closed).
std::optional<QString> descripcion_devuelta(const QVariant& r) {
    // The answer has the form id, bar, description: "05|Reclamos" gives "Reclamos". Text without a
    // bar, such as "X", gives no value, which callers can tell from an empty description. Only the
    // first bar splits, so a description may contain bars of its own.
    if (r.typeId() != QMetaType::QString) return std::nullopt;
    const QString t = r.toString();
    const int barra = t.indexOf('|');
    if (barra < 0) return std::nullopt;
    return t.mid(barra + 1).trimmed();
}

}  // namespace

// ---------------------------------------------------------------- the tree window

frm_opciones_formato_sunass::frm_opciones_formato_sunass()
    : frm_listado([this] { return contenido(); }, {{"Texto", QString::fromUtf8("Opción de Reporte"), 560, false, -1, true}},
                  QStringLiteral("Id_Opcion"), QStringLiteral("frm_opcion_sunass")),
      LstFormatos(nullptr) {
    setWindowTitle(QStringLiteral("Opciones de Sunass"));
    btnnuevo->setText(QStringLiteral("&Agregar Opcion"));
    btnnuevo->setFixedWidth(130);
    btneditar->hide();
    BtnAgregarFormato = agregar_boton("BtnAgregarFormato", QStringLiteral("&Agregar  Formato"));
    BtnAgregarFormato->setFixedWidth(130);
    // contenido and id_formato test this pointer for null and then act as if no format were
    // chosen.
    LstFormatos = new lst(this);
    LstFormatos->setObjectName(QStringLiteral("LstFormatos"));
    LstFormatos->setFixedWidth(260);
    poner_al_lado(LstFormatos);
    // Moving to another format rebuilds the grid from arbol_ through contenido, without reading
    // the database again.
    connect(LstFormatos, &QListWidget::currentItemChanged, this, [this] { cargar(); });
    connect(LstFormatos, &QListWidget::itemDoubleClicked, this, [this] { editar_formato(); });
    // With the edit button hidden, a double-click is the way this window offers to edit a row; the
    // index is checked because a double-click need not land on one.
    connect(grilla, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) {
        if (i.isValid()) editar();
    });
    connect(BtnAgregarFormato, &QPushButton::clicked, this, &frm_opciones_formato_sunass::agregar_formato);
}

bool frm_opciones_formato_sunass::iniciar(const QVariantList&) {
    recargar_arbol({});
    return true;
}

// Replaces the snapshot, refills the format list from it, restores the selection and only then
// loads the grid, since contenido depends on both arbol_ and the current format.
void frm_opciones_formato_sunass::recargar_arbol(const QString& formato, const QString& opcion) {
    arbol_ = Datos::AtenClie().opcsunass_listado();
    // The columns are copied along with the name because the rows are later read by column name.
    Cursor formatos(arbol_.nombre());
    formatos.columnas() = arbol_.columnas();
    // Only type F rows that are not the no-format one go in the list. The excluded rows stay in
    // arbol_, where agregar_formato still counts their ids.
    for (int i = 0; i < arbol_.filas(); ++i)
        if (arbol_.texto(i, "Tipo_Opcion").trimmed() == "F" && arbol_.texto(i, "Formato").trimmed() != kSinFormato)
            formatos.filas_mut().push_back(arbol_.filas_mut()[size_t(i)]);
    ordenar_filas(formatos, QStringLiteral("Formato"));
    {
        // Clearing and filling the list changes its current item, and each change would load the
        // grid from a half-filled list. Signals stay blocked for this scope, and the single cargar
        // after it does the work once, with the row to stand on.
        const QSignalBlocker quieto(LstFormatos);
        LstFormatos->clear();
        for (int i = 0; i < formatos.filas(); ++i)
            LstFormatos->agregar(formatos.texto(i, "Descripcion").trimmed(), formatos.texto(i, "Formato").trimmed());
        // A format that is gone, or an empty one as iniciar passes, falls back to the first row;
        // an empty list gets -1, no selection.
        if (!LstFormatos->poner_valor(formato.trimmed())) LstFormatos->setCurrentRow(LstFormatos->count() > 0 ? 0 : -1);
    }
    cargar(opcion);
}

// The list holds Formato values such as "F01", while the dialogs are keyed by Id_Opcion, here
// "01". The type test is needed because the titles, subtitles and options of the format carry the
// same Formato.
QString frm_opciones_formato_sunass::id_formato() const {
    const QString formato = LstFormatos ? LstFormatos->valor().trimmed() : QString();
    if (formato.isEmpty()) return {};
    for (int i = 0; i < arbol_.filas(); ++i)
        if (arbol_.texto(i, "Tipo_Opcion").trimmed() == "F" && arbol_.texto(i, "Formato").trimmed() == formato)
            return arbol_.texto(i, "Id_Opcion").trimmed();
    return {};
}

// Source of the grid. The two columns are set before the early return, so the grid has them even
// when no format is chosen.
Cursor frm_opciones_formato_sunass::contenido() const {
    Cursor r(arbol_.nombre());
    r.columnas() = {{QStringLiteral("Id_Opcion")}, {QStringLiteral("Texto")}};
    const QString formato = LstFormatos ? LstFormatos->valor().trimmed() : QString();
    if (formato.isEmpty()) return r;
    for (int i = 0; i < arbol_.filas(); ++i) {
        if (arbol_.texto(i, "Formato").trimmed() != formato || arbol_.texto(i, "Tipo_Opcion").trimmed() == "F") continue;
        const QString id = arbol_.texto(i, "Id_Opcion").trimmed();
        // The indent shows the level: title "0102" gets two spaces, subtitle "010203" four and
        // option "01020304" six. The lower bound of zero covers ids shorter than two characters,
        // whose count would be negative.
        const QString texto = QString(std::max<qsizetype>(0, id.size() - 2), ' ') + id + " - " +
                              arbol_.texto(i, "Descripcion").trimmed();
        r.filas_mut().push_back({Valor(id), Valor(texto)});
    }
    return r;
}

QVariantList frm_opciones_formato_sunass::argumentos_nuevo() const {
    // Without a format the dialog does not open.
    return {id_formato()};
}

// leer_argumentos of frm_opcion_sunass reads these by position: the format's id first, then the
// row's key. argumentos_nuevo sends only the first, which leaves the key empty.
QVariantList frm_opciones_formato_sunass::argumentos_editar(const QString& clave) const { return {id_formato(), clave}; }

// Keeps the current format and stands on the row of the given key, instead of going back to the
// first format.
void frm_opciones_formato_sunass::recargar(const QString& clave) { recargar_arbol(LstFormatos->valor(), clave); }

void frm_opciones_formato_sunass::agregar_formato() {
    // One more than the highest numeric id of the formats loaded; ids have
    // two digits, so after 99 nothing more is asked.
    int mayor = 0;
    // Gaps are not reused: with formats 01 and 03 the next is 04. With no numeric id above zero
    // the first is 01.
    for (int i = 0; i < arbol_.filas(); ++i) {
        if (arbol_.texto(i, "Tipo_Opcion").trimmed() != "F") continue;
        bool numero = false;
        // An id that is not a number is skipped rather than counted as zero or treated as an
        // error.
        const int n = arbol_.texto(i, "Id_Opcion").trimmed().toInt(&numero);
        if (numero) mayor = std::max(mayor, n);
    }
    if (mayor >= kUltimoFormato) {
        decir(QString::fromUtf8("No se pueden registrar más formatos"));
        return;
    }
    const auto descripcion = descripcion_devuelta(ventanas::abrir(QStringLiteral("frm_regformato")));
    if (!descripcion) return;
    // Padded to two digits, which the rest of the tree relies on: after 7 comes "08", and Formato
    // becomes "F08". Without the zero, the fixed cuts and length tests on ids would fail.
    const QString id = QStringLiteral("%1").arg(mayor + 1, 2, 10, QLatin1Char('0'));
    atc_opssunass f;
    f.Id_Opcion() = id;
    f.Formato() = "F" + id;
    f.Mostrar() = QString();
    f.Tipo_Opcion() = QStringLiteral("F");
    f.Descripcion() = *descripcion;
    f.Itinerario() = 0;
    f.DiaPlazo_Solic() = 0;
    f.DiaPlazo_Recla() = 0;
    // The list is reloaded only when the insert reports a row, and the new format becomes the
    // current one.
    if (Datos::AtenClie().opcsunass_insertar(f) > 0) recargar_arbol("F" + id);
}

void frm_opciones_formato_sunass::editar_formato() {
    const QString id = id_formato();
    if (id.isEmpty()) return;
    // Passing the id makes the description window open on the existing format; agregar_formato
    // passes nothing to get an empty one.
    const auto descripcion = descripcion_devuelta(ventanas::abrir(QStringLiteral("frm_regformato"), {id}));
    if (!descripcion) return;
    Datos::AtenClie d;
    // The row is read again after the dialog closes instead of being taken from arbol_, so the
    // update changes the description and keeps the other fields as stored now. A row that no
    // longer loads ends the edit.
    auto f = d.cargar<atc_opssunass>(id);
    if (!f.Valido) return;
    f.Descripcion() = *descripcion;
    if (d.opcsunass_modificar(f) > 0) recargar_arbol(f.Formato().t());
}

// ---------------------------------------------------------------- a format's description

frm_regformato::frm_regformato() : frm_datos("atc_opssunass", "", false) {
    titulos(QStringLiteral("Agregar nuevo formato"), QString::fromUtf8("Edición de registro de formato"));
    // The window that opened it writes the format.
    clave_al_escribir();
    formulario f(this);
    TxtDescripcion = campo(f, f.caja("TxtDescripcion"),
                           {.rotulo = "Descripción", .columna = "Descripcion", .requerido = "Ingrese descripción"});
    // Longer text cannot be typed, so the description reaches the caller within 30 characters.
    TxtDescripcion->setMaxLength(30);
    f.ancho_controles(300);
    boton_unico(QStringLiteral("&Agragar"), "btnagregar");
    f.pie({btngrabar});
}

// escribir reports one row without touching the database, so this text is all the caller receives.
// A new format answers "XX|text", as its id is only worked out by agregar_formato; an edited one
// answers with its key, such as "05|text".
void frm_regformato::grabado() { retorno = (accion == "N" ? QStringLiteral("XX") : clave()) + "|" + TxtDescripcion->text().trimmed(); }

// ---------------------------------------------------------------- a title, subtitle or option

frm_opcion_sunass::frm_opcion_sunass() : frm_datos("atc_opssunass", "", false) {
    titulos(QString::fromUtf8("Agregar nueva opción"), QStringLiteral("Edición de Opcion de Sunass"));
    mensaje_grabado(QStringLiteral("Datos de Opciones Sunass se ha registrado / actualizado"));
    escribir_con(&Datos::AtenClie::opcsunass_insertar, &Datos::AtenClie::opcsunass_modificar);
    // The id is the format's followed by the identifier (completar).
    clave_al_escribir();
    formulario f(this);
    // Placed with fila and not campo: it shows the parent format's description and is not a field
    // of the record.
    TxtFormato = f.fila("Formato", f.solo_lectura("TxtFormato"));
    CmbTipo = campo(f, f.control<cmb>("CmbTipo"),
                    {.rotulo = "Tipo de Opción", .columna = "Tipo_Opcion", .requerido = "Seleccione tipo de opción"});
    // Pairs of shown text and stored value, so the combo's value is T, S or O; largo and
    // aplicar_tipo depend on these letters.
    CmbTipo->llenar(QString::fromUtf8("Titulo,T,Subtitulo,S,Opción,O"));
    CmbTipo->setCurrentIndex(-1);
    // Has no column because it is only the tail of Id_Opcion: preparar cuts it out and completar
    // joins it to the format's id.
    TxtIdentificador = campo(f, f.caja("TxtIdentificador"), {.rotulo = "Identificador", .requerido = "Ingrese el identificador"});
    TxtIdentificador->setFixedWidth(90);
    EdtDescripcion = campo(f, f.nota("EdtDescripcion", 70),
                           {.rotulo = "Descripción", .columna = "Descripcion", .requerido = "Ingrese descripción"});
    ChkItinerario = campo(f, f.casilla("ChkItinerario", QStringLiteral("Permite Itinerario")), {.columna = "Itinerario"});
    SpnPlazoSolic = campo(f, f.control<spn>("SpnPlazoSolic"), {.rotulo = "Plazo Solicitid", .columna = "DiaPlazo_Solic"});
    SpnPlazoRecla = campo(f, f.control<spn>("SpnPlazoRecla"), {.rotulo = "Plazo Reclamo", .columna = "DiaPlazo_Recla"});
    for (spn* s : {SpnPlazoSolic, SpnPlazoRecla}) {
        s->setRange(0, 99);
        s->setFixedWidth(70);
    }
    f.ancho_controles(380);
    boton_unico(QStringLiteral("&Actualizar"), "btnactualizar");
    f.pie({btngrabar});

    // QComboBox emits activated only on a user's choice, so filling the combo from a loaded row
    // does not empty the itinerary and days.
    connect(CmbTipo, &QComboBox::activated, this, [this] { aplicar_tipo(true); });
    // The fields are taken in order, type, identifier, description, because the type decides the
    // identifier's length and the duplicate check needs both.
    entrar_si(TxtIdentificador, [this] { return !CmbTipo->valor().isEmpty(); });
    salir_si(TxtIdentificador, [this] { return identificador_dejado(); });
    entrar_si(EdtDescripcion, [this] { return !TxtIdentificador->text().trimmed().isEmpty(); });
}

// Counts the characters after the format's two, so an option's 6 make an id of 8. Zero marks a
// missing or unknown type, and callers test for it.
int frm_opcion_sunass::largo(const QString& tipo) {
    const QString t = tipo.trimmed();
    return t == "T" ? 2 : t == "S" ? 4 : t == "O" ? 6 : 0;
}

// Refuses to open without a format that loads, since preparar, revisar_identificador and completar
// all build on formato_. Its rows are gathered here once, so the duplicate check compares against
// the table as it was when the dialog opened.
bool frm_opcion_sunass::leer_argumentos(const QVariantList& a, QString& clave) {
    const QString id_formato = texto_argumento(a.value(0));
    if (id_formato.isEmpty()) return false;
    Datos::AtenClie d;
    formato_ = d.cargar<atc_opssunass>(id_formato);
    if (!formato_.Valido) return false;
    // The rows of the format, for the check of an identifier already there.
    Cursor arbol = d.opcsunass_listado();
    filas_formato_ = Cursor(arbol.nombre());
    filas_formato_.columnas() = arbol.columnas();
    for (int i = 0; i < arbol.filas(); ++i)
        if (arbol.texto(i, "Formato").trimmed() == formato_.Formato().t().trimmed())
            filas_formato_.filas_mut().push_back(arbol.filas_mut()[size_t(i)]);
    clave = texto_argumento(a.value(1));
    return true;
}

bool frm_opcion_sunass::preparar() {
    TxtFormato->setText(formato_.Descripcion().t().trimmed());
    if (accion == "E") {
        // Drops the format's two characters: "01020304" shows as "020304".
        TxtIdentificador->setText(registro<atc_opssunass>().Id_Opcion().t().trimmed().mid(2));
        // Type and identifier make up the key of the stored row, so neither may change while
        // editing.
        CmbTipo->setEnabled(false);
        TxtIdentificador->setEnabled(false);
    }
    // Called without emptying, so a loaded option keeps its itinerary and days while the length
    // and enabled state are set.
    aplicar_tipo(false);
    return true;
}

void frm_opcion_sunass::aplicar_tipo(bool vaciar) {
    const QString tipo = CmbTipo->valor();
    // QLineEdit cuts text already longer than the new limit: "0203" typed for a subtitle becomes
    // "02" when the type changes to title. Without a type the limit stays as it was.
    if (largo(tipo) > 0) TxtIdentificador->setMaxLength(largo(tipo));
    const bool opcion = tipo == "O";
    if (vaciar) {
        ChkItinerario->setChecked(false);
        SpnPlazoSolic->setValue(0);
        SpnPlazoRecla->setValue(0);
    }
    // The casts give the braced list a single element type, which the loop needs because the
    // controls are of different classes.
    for (QWidget* w : {static_cast<QWidget*>(ChkItinerario), static_cast<QWidget*>(SpnPlazoSolic),
                       static_cast<QWidget*>(SpnPlazoRecla)})
        w->setEnabled(opcion);
}

// Corto covers a missing type and any wrong length. The duplicate search is skipped when editing,
// as the row would find itself.
frm_opcion_sunass::Identificador frm_opcion_sunass::revisar_identificador() const {
    const QString tipo = CmbTipo->valor();
    const QString id = TxtIdentificador->text().trimmed();
    if (largo(tipo) == 0 || id.size() != largo(tipo)) return Identificador::Corto;
    if (accion != "N") return Identificador::Bien;
    // Stored ids are complete, so the typed part is joined to the format's id first: "01" and "02"
    // are looked up as "0102".
    const QString completo = formato_.Id_Opcion().t().trimmed() + id;
    for (int i = 0; i < filas_formato_.filas(); ++i)
        if (filas_formato_.texto(i, "Id_Opcion").trimmed() == completo &&
            filas_formato_.texto(i, "Tipo_Opcion").trimmed() == tipo)
            return Identificador::Repetido;
    return Identificador::Bien;
}

// A wrong length keeps the user in the box without a message; validar is where it is explained.
bool frm_opcion_sunass::identificador_dejado() {
    const Identificador r = revisar_identificador();
    if (r == Identificador::Repetido) decir(QStringLiteral("Esta opción ya esta registrada"));
    return r == Identificador::Bien;
}

bool frm_opcion_sunass::validar() {
    // A click on "Actualizar" reaches the save while the box keeps the focus.
    switch (revisar_identificador()) {
        case Identificador::Bien: return true;
        case Identificador::Corto:
            decir(QStringLiteral("El identificador debe tener %1 caracteres").arg(largo(CmbTipo->valor())));
            break;
        case Identificador::Repetido: decir(QStringLiteral("Esta opción ya esta registrada")); break;
    }
    // Reached by both failures, so the user is returned to the box that has to change.
    TxtIdentificador->setFocus();
    return false;
}

void frm_opcion_sunass::completar() {
    auto& r = registro<atc_opssunass>();
    // For format "01" and identifier "0203" the key is "010203". It has to be set before the
    // write, as no control is bound to Id_Opcion.
    r.Id_Opcion() = formato_.Id_Opcion().t().trimmed() + TxtIdentificador->text().trimmed();
    // Copied from the parent so that contenido and leer_argumentos, which filter by Formato, find
    // the new row.
    r.Formato() = formato_.Formato().t().trimmed();
    r.Mostrar() = QString();
    // Only an option carries an itinerary and days.
    if (r.Tipo_Opcion().t().trimmed() != "O") {
        r.Itinerario() = 0;
        r.DiaPlazo_Solic() = 0;
        r.DiaPlazo_Recla() = 0;
    }
}
