/*
 * Builds and registers three windows for interaction kinds: a non-modal list, a modal dialog that
 * edits one kind, and a modal grid of one kind's counters. The list names the dialog as its edit
 * window and hands its current key to the counters window. The dialog ties its controls to columns
 * of atc_interacc_usuario and writes through two AtenClie methods; most of its own logic keeps the
 * supervised mark and the format combo in step. The counters window only reads.
 */
#include "customer_service/frm_listado_interacc_usuarios.h"

#include "core/entidades/entidades.h"
#include "datos/customer_service/datos_atenclie.h"
#include "ui/base/formulario.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

ventanas::Registro<frm_listado_interacc_usuarios> registro_listado("frm_listado_interacc_usuarios",
                                                                   ventanas::Modo::NoModal);
ventanas::Registro<frm_atc_interacciones_datos> registro_datos("frm_atc_interacciones_datos", ventanas::Modo::Modal,
                                                               {QStringLiteral("001")});
ventanas::Registro<frm_interaccion_correlativos> registro_correlativos("frm_interaccion_correlativos",
                                                                       ventanas::Modo::Modal, {QStringLiteral("001")});

// The kind shown when not supervised by the regulator.
const QString kSinFormato = QStringLiteral("XXX");

}  // namespace

// ---------------------------------------------------------------- the list

frm_listado_interacc_usuarios::frm_listado_interacc_usuarios()
    : frm_listado([] { return Datos::AtenClie().interaccion_listado(); },
                  {{"Id_Interaccion", QString::fromUtf8("Id. Interacción"), 110},
                   {"Desc_Larga", QString::fromUtf8("Descripción"), 380},
                   {"Estado", QStringLiteral("Activo"), 50, true}},
                  QStringLiteral("Id_Interaccion"), QStringLiteral("frm_atc_interacciones_datos")) {
    setWindowTitle(QString::fromUtf8("Listado Interacción con Usuarios / Clientes"));
    btnnuevo->setText(QStringLiteral("&Nuevo Registro"));
    btneditar->setText(QStringLiteral("&Editar Registro"));
    btncorrelativos = agregar_boton("btncorrelativos", QStringLiteral("&Correaltivos"));
    connect(btncorrelativos, &QPushButton::clicked, this, &frm_listado_interacc_usuarios::correlativos);
    editar_sin_fila_es_nuevo = true;
}

// With no current row the key is empty and nothing opens; iniciar of the counters window refuses a
// blank kind as well.
void frm_listado_interacc_usuarios::correlativos() {
    const QString clave = clave_actual();
    if (clave.isEmpty()) return;
    ventanas::abrir(QStringLiteral("frm_interaccion_correlativos"), {clave});
}

// ---------------------------------------------------------------- the kind dialog

frm_atc_interacciones_datos::frm_atc_interacciones_datos() : frm_datos("atc_interacc_usuario", "ATC04") {
    formulario f(this);
    // Shown but not typed: completar puts the key in it.
    TxtIdInteraccion = campo(f, f.solo_lectura("TxtIdInteraccion"),
                             {.rotulo = "Id. Interacción", .columna = "Id_Interaccion", .solo_mostrar = true});
    TxtIdInteraccion->setFixedWidth(110);
    TxtDescLarga = campo(f, f.caja("TxtDescLarga"),
                         {.rotulo = "Desc. Larga", .columna = "Desc_Larga",
                          .requerido = QString::fromUtf8("Ingrese descripción larga")});
    TxtDescCorta = campo(f, f.caja("TxtDescCorta"),
                         {.rotulo = "Desc. Corta", .columna = "Desc_Corta",
                          .requerido = QString::fromUtf8("Ingrese descripción corta")});
    TxtDescCorta->setFixedWidth(200);
    TxtSiglas = campo(f, f.caja("TxtSiglas"),
                      {.rotulo = "Siglas", .columna = "Siglas", .requerido = QStringLiteral("Ingrse siglas")});
    TxtSiglas->setFixedWidth(50);
    // The mark before the format, so that a loaded kind shows its own format.
    ChkRegSunnas = campo(f, f.casilla("ChkRegSunnas", QStringLiteral("Supervisada Sunnas")),
                         {.columna = "RegSunnas"});
    // A format is required, so an unsupervised kind must hold "XXX" rather than an empty combo.
    // supervisada and the new branch of preparar both set it.
    CmbFormato = campo(f, new cntrs_especificos::cmbformatosunnas(this),
                       {.rotulo = "Formato", .columna = "OpcSunnass",
                        .requerido = QStringLiteral("Seleccione formato sunass"), .nombre = "CmbFormato"});
    ChkEstado = campo(f, f.casilla("ChkEstado", QStringLiteral("Estado")), {.columna = "Estado"});
    boton_unico(QStringLiteral("&Grabar"), "btngrabar");
    f.pie({btngrabar});
    f.ancho_controles(380);

    titulos(QString::fromUtf8("Registro de Nueva Interacción con Usuario / Cliente"),
            QString::fromUtf8("Edición de Interacción con Usuario / Cliente"));
    mensaje_grabado(QString::fromUtf8("Datos de Interacción con usuario / cliente grabado | actualizado"));
    // Insert and modify are passed as member pointers, so this class has no write code of its own.
    escribir_con(&Datos::AtenClie::interaccion_insertar, &Datos::AtenClie::interaccion_modificar);
    // QCheckBox emits clicked only for a user's action, not for setChecked. That keeps preparar,
    // or the loading of a kind, from running supervisada and wiping the stored format.
    connect(ChkRegSunnas, &QCheckBox::clicked, this, &frm_atc_interacciones_datos::supervisada);
}

// Ticking drops "XXX" and leaves no format selected, so the user has to choose one. Clearing puts
// "XXX" back and locks the combo. A format chosen earlier is not remembered: tick, choose, clear
// and tick again ends with an empty combo.
void frm_atc_interacciones_datos::supervisada(bool marcada) {
    CmbFormato->setEnabled(marcada);
    if (marcada) CmbFormato->setCurrentIndex(-1);
    else CmbFormato->poner_valor(kSinFormato);
}

// Sets the starting state of the dialog; a new kind begins active and unsupervised, with the
// no-format value already in place.
bool frm_atc_interacciones_datos::preparar() {
    // The answer stands at "X" from the start, before anything has been saved.
    retorno = QStringLiteral("X");
    const bool nuevo = accion == "N";
    if (nuevo) {
        ChkEstado->setChecked(true);
        ChkRegSunnas->setChecked(false);
        CmbFormato->poner_valor(kSinFormato);
    }
    // A new kind cannot be registered inactive; the mark can be changed only when editing.
    ChkEstado->setEnabled(!nuevo);
    // Must follow the block for new kinds, because it reads the mark as that block leaves it. An
    // edited kind that is supervised gets its combo enabled with its format untouched.
    CmbFormato->setEnabled(ChkRegSunnas->isChecked());
    TxtDescLarga->setFocus();
    return true;
}

void frm_atc_interacciones_datos::completar() { TxtIdInteraccion->setText(clave()); }

// ---------------------------------------------------------------- a kind's counters

frm_interaccion_correlativos::frm_interaccion_correlativos() {
    formulario f(this);
    GrdCorrelativos = f.control<grd>("GrdCorrelativos");
    GrdCorrelativos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GrdCorrelativos->setMinimumSize(420, 240);
    f.fila_entera(GrdCorrelativos, true);
}

bool frm_interaccion_correlativos::iniciar(const QVariantList& argumentos) {
    // QVariantList::value gives an invalid QVariant when the list is too short, so a call without
    // arguments does not index past the end.
    const QString tipo = texto_argumento(argumentos.value(0)).trimmed();
    if (tipo.isEmpty()) return false;
    Datos::AtenClie d;
    // The window title is the kind's long description, since the grid itself shows only branches
    // and counters.
    setWindowTitle(d.cargar<Entidades::atc_interacc_usuario>(tipo).Desc_Larga().t().trimmed());
    mostrar_columnas(GrdCorrelativos, d.control_correlativo_interaccion(tipo),
                     {{"Sucursal", QStringLiteral("Sucursal"), 260}, {"Correlativo", QStringLiteral("Correaltivo "), 110}});
    return true;
}
