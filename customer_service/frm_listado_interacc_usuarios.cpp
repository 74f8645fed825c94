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

void frm_listado_interacc_usuarios::correlativos() {
    const QString clave = clave_actual();
    if (clave.isEmpty()) return;
    ventanas::abrir(QStringLiteral("frm_interaccion_correlativos"), {clave});
}

// ---------------------------------------------------------------- the kind dialog

frm_atc_interacciones_datos::frm_atc_interacciones_datos() : frm_datos("atc_interacc_usuario", "ATC04") {
    formulario f(this);
    TxtIdInteraccion = f.fila("Id. Interacción", f.solo_lectura("TxtIdInteraccion"));
    TxtIdInteraccion->setFixedWidth(110);
    TxtDescLarga = f.fila("Desc. Larga", f.caja("TxtDescLarga", 60));
    TxtDescCorta = f.fila("Desc. Corta", f.caja("TxtDescCorta", 20));
    TxtDescCorta->setFixedWidth(200);
    TxtSiglas = f.fila("Siglas", f.caja("TxtSiglas", 2));
    TxtSiglas->setFixedWidth(50);
    ChkRegSunnas = f.fila("", f.casilla("ChkRegSunnas", QStringLiteral("Supervisada Sunnas")));
    CmbFormato = f.fila("Formato", new cntrs_especificos::cmbformatosunnas(this));
    CmbFormato->setObjectName(QStringLiteral("CmbFormato"));
    ChkEstado = f.fila("", f.casilla("ChkEstado", QStringLiteral("Estado")));
    boton_unico(QStringLiteral("&Grabar"), "btngrabar");
    f.pie({btngrabar});
    f.ancho_controles(380);

    mostrar(TxtIdInteraccion, "Id_Interaccion");
    enlazar(TxtDescLarga, "Desc_Larga");
    enlazar(TxtDescCorta, "Desc_Corta");
    enlazar(TxtSiglas, "Siglas");
    // The mark before the format, so that a loaded kind shows its own format.
    enlazar(ChkRegSunnas, "RegSunnas");
    enlazar(CmbFormato, "OpcSunnass");
    enlazar(ChkEstado, "Estado");
    requerir(TxtDescLarga, QString::fromUtf8("Ingrese descripción larga"));
    requerir(TxtDescCorta, QString::fromUtf8("Ingrese descripción corta"));
    requerir(TxtSiglas, QStringLiteral("Ingrse siglas"));
    requerir(CmbFormato, QStringLiteral("Seleccione formato sunass"));
    connect(ChkRegSunnas, &QCheckBox::clicked, this, &frm_atc_interacciones_datos::supervisada);
}

void frm_atc_interacciones_datos::supervisada(bool marcada) {
    CmbFormato->setEnabled(marcada);
    if (marcada) CmbFormato->setCurrentIndex(-1);
    else CmbFormato->poner_valor(kSinFormato);
}

bool frm_atc_interacciones_datos::preparar() {
    retorno = QStringLiteral("X");
    const bool nuevo = accion == "N";
    setWindowTitle(nuevo ? QString::fromUtf8("Registro de Nueva Interacción con Usuario / Cliente")
                         : QString::fromUtf8("Edición de Interacción con Usuario / Cliente"));
    if (nuevo) {
        ChkEstado->setChecked(true);
        ChkRegSunnas->setChecked(false);
        CmbFormato->poner_valor(kSinFormato);
    }
    ChkEstado->setEnabled(!nuevo);
    CmbFormato->setEnabled(ChkRegSunnas->isChecked());
    TxtDescLarga->setFocus();
    return true;
}

void frm_atc_interacciones_datos::completar() { TxtIdInteraccion->setText(clave()); }

void frm_atc_interacciones_datos::grabado() {
    decir(QString::fromUtf8("Datos de Interacción con usuario / cliente grabado | actualizado"));
}

// ---------------------------------------------------------------- a kind's counters

frm_interaccion_correlativos::frm_interaccion_correlativos() {
    formulario f(this);
    GrdCorrelativos = f.control<grd>("GrdCorrelativos");
    GrdCorrelativos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GrdCorrelativos->setMinimumSize(420, 240);
    f.fila_entera(GrdCorrelativos, true);
}

bool frm_interaccion_correlativos::iniciar(const QVariantList& argumentos) {
    const QString tipo = texto_argumento(argumentos.value(0)).trimmed();
    if (tipo.isEmpty()) return false;
    Datos::AtenClie d;
    setWindowTitle(d.cargar<Entidades::atc_interacc_usuario>(tipo).Desc_Larga().t().trimmed());
    mostrar_columnas(GrdCorrelativos, d.control_correlativo_interaccion(tipo),
                     {{"Sucursal", QStringLiteral("Sucursal"), 260}, {"Correlativo", QStringLiteral("Correaltivo "), 110}});
    return true;
}
