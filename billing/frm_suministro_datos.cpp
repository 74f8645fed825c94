/*
 * Creates or edits one gen_suministros record. The constructor builds two panels, ties most
 * controls to columns through campo, and sets the conditions under which later controls may be
 * entered. preparar then sets the opening state according to accion, "E" for an edit. Leaving the
 * key box or using the finder pads the key and tries cargar_registro, and a hit passes to
 * mostrar_conexion, which locks the key. The marcar methods keep the service boxes and dates in
 * step, and completar fills in what no control supplies.
 */
#include "billing/frm_suministro_datos.h"

#include <QHBoxLayout>
#include <QSignalBlocker>

#include "core/contexto.h"
#include "core/entidades/entidades.h"
#include "datos/registry/datos_generales.h"
#include "ui/base/foco.h"
#include "ui/base/formulario.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

// Built during static initialisation, so the name is known before a window is asked for.
// frm_suministros_listado passes the same text to its base, and the two must stay equal.
ventanas::Registro<frm_suministro_datos> registro("frm_suministro_datos");

// Trims, then pads with zeros on the left: " 123 " becomes "00000123". Longer text is not cut, and
// an empty text would become "00000000", so buscar_clave turns blanks away before calling this.
QString rellenar(const QString& clave) { return clave.trimmed().rightJustified(frm_suministro_datos::kAnchoClave, '0'); }

}  // namespace

frm_suministro_datos::frm_suministro_datos() : frm_datos("gen_suministros", "GEN16") {
    titulos(QStringLiteral("Registro de Nuevo Suministro"), QString::fromUtf8("Edición de Datos de Suministro"));
    mensaje_grabado(QStringLiteral("Datos de sumnistro registrado"));
    boton_unico(QStringLiteral("&Grabar"), "btngrabar");
    auto* izquierda = new QWidget(this);
    formulario f(izquierda);
    f.rejilla()->setContentsMargins(0, 0, 0, 0);
    txtIdSuministro = f.caja("txtIdSuministro", kAnchoClave);
    txtIdSuministro->setFixedWidth(110);
    BtnBuscar = new btnimg(izquierda, QStringLiteral("buscar.png"), QStringLiteral("Buscar Suministro"));
    BtnBuscar->setObjectName(QStringLiteral("BtnBuscar"));
    BtnBuscar->setFixedSize(26, 24);
    auto* clave = new QHBoxLayout;
    clave->addWidget(txtIdSuministro);
    clave->addWidget(BtnBuscar);
    clave->addStretch();
    // The key row is placed with fila alone, without campo, so no column is tied to the box here.
    // Its text is written by hand in mostrar_conexion, the two search methods and completar.
    f.fila("Id. Suministro", clave);
    CmbSucursal = campo(f, new cntrs_especificos::cmbsucursales(izquierda),
                        {.rotulo = "Sucursal de Atención", .columna = "Id_SucAtencion",
                         .requerido = "Seleccione sucursal de atención", .nombre = "CmbSucursal"});
    // The cascades top down, each level's choice run before the next is put.
    CntTarifa = f.fila("Selección de Tarifa", f.control<cntrs_especificos::cntseltarifa>("CntTarifa"));
    campo(CntTarifa->CmbTipo, {.rotulo = "Tipo de Tarifa", .columna = "Id_TipoCatTf",
                               .requerido = "Seleccione tipo de tarifa", .eleccion = true});
    campo(CntTarifa->CmbCategoria, {.rotulo = "Categoria", .columna = "Id_CatTf",
                                    .requerido = "Seleccione Categoria", .eleccion = true});
    campo(CntTarifa->CmbTarifa, {.rotulo = "Tarifa", .columna = "Id_Tarifa", .requerido = "Seleccione tarifa"});
    // The use control as a whole carries the single stored column, Id_UsoInmueb. The three lists
    // inside it get only a required message, so each gap is reported with its own text while one
    // value is stored.
    CntUso = campo(f, f.control<cntrs_especificos::cntusosumin>("CntUso"), {.rotulo = "Uso de Predio", .columna = "Id_UsoInmueb"});
    campo(CntUso->CmbClase, {.requerido = "Seleccione clase de Uso"});
    campo(CntUso->CmbTipo, {.requerido = "Seleccione Tipo de Uso"});
    campo(CntUso->CmbUso, {.requerido = "Seleccione uso"});
    // Only placed in the layout here. Its column and message are registered near the end of the
    // constructor, because the order of the campo calls sets the order of the checks.
    CntMedidor = f.fila("Datos del Medidor", f.control<cntrs_especificos::cntmedidor>("CntMedidor"));
    ChkAgua = campo(f.casilla("ChkAgua", QStringLiteral("Serv. de Agua: Fecha de Instalación")), {.columna = "Agua"});
    // The dates are required whatever the check boxes say.
    TxtFecAgua = campo(f.fecha("TxtFecAgua"), {.rotulo = "Fecha de Instalación de Agua", .columna = "FecInstala_Agua",
                                               .requerido = "Ingrese fecha de instalación de agua"});
    auto* agua = new QHBoxLayout;
    agua->addWidget(ChkAgua);
    agua->addWidget(TxtFecAgua);
    agua->addStretch();
    f.fila("", agua);
    ChkDesag = campo(f.casilla("ChkDesag", QString::fromUtf8("Serv. de Desagüe: Fecha de Instalación")), {.columna = "Desag"});
    TxtFecDesag = campo(f.fecha("TxtFecDesag"), {.rotulo = "Fecha de Instalación de Desagüe", .columna = "FecInstala_Desg",
                                                 .requerido = "Ingrese fecha de instalación de Desagüe"});
    auto* desague = new QHBoxLayout;
    desague->addWidget(ChkDesag);
    desague->addWidget(TxtFecDesag);
    desague->addStretch();
    f.fila("", desague);
    TxtFecInicio = campo(f, f.fecha("TxtFecInicio"), {.rotulo = "Fecha Inicio de Servicio", .columna = "FecInicio_Serv",
                                                      .requerido = "Ingrese fecha de instalación de servicio"});
    ChkVMA = campo(f, f.casilla("ChkVMA", QStringLiteral("Sujeto a Control de V.M.A.")), {.columna = "Sujeto_VMA"});

    auto* derecha = new QWidget(this);
    derecha->setMinimumWidth(480);
    formulario g(derecha);
    g.rejilla()->setContentsMargins(0, 0, 0, 0);
    CntPredio = g.control<cntrs_especificos::cntpredtotal>("CntPredio");
    g.fila_entera(new etiqueta(derecha, QString::fromUtf8("Información del Predio")));
    g.fila_entera(CntPredio);
    CntTitular = g.control<cntrs_especificos::cntdatospersona>("CntTitular");
    g.fila_entera(new etiqueta(derecha, QStringLiteral("Datos del Tiular del Servicio")));
    g.fila_entera(CntTitular, true);
    // The cards are checked after the dates.
    campo(CntPredio, {.rotulo = "Predio", .columna = "Id_Predio", .requerido = "Seleccione Predio"});
    campo(CntTitular, {.rotulo = "Titular", .columna = "Id_Titular", .requerido = "Seleccione Titular"});
    campo(CntMedidor, {.rotulo = "Medidor", .columna = "Id_Medidor", .requerido = "Seleccione o Vincule medidor al servicio"});

    formulario todo(this, izquierda);
    todo.fila_entera(derecha, true);
    todo.pie({btngrabar});

    // The order in which the controls are filled.
    entrar_si(CmbSucursal, [this] { return !txtIdSuministro->text().trimmed().isEmpty(); });
    entrar_si(CntTarifa->CmbTipo, [this] { return !CmbSucursal->valor().isEmpty(); });
    entrar_si(CntUso->CmbClase, [this] { return !CntTarifa->CmbTipo->valor().isEmpty(); });
    // Drainage depends on water: this asks for ChkAgua ticked, and marcar_agua unticks ChkDesag
    // when water goes.
    entrar_si(ChkDesag, [this] { return ChkAgua->isChecked(); });
    // This looks at the water date, not at its box. Unticking water empties that date, so the
    // condition turns false as well.
    entrar_si(TxtFecInicio, [this] { return !TxtFecAgua->text().trimmed().isEmpty(); });

    al_salir(txtIdSuministro, [this] { buscar_clave(); });
    connect(BtnBuscar, &QPushButton::clicked, this, &frm_suministro_datos::buscar_suministro);
    // Only the operator's clicks: a connection shown sets the boxes without emptying a date.
    connect(ChkAgua, &QCheckBox::clicked, this, &frm_suministro_datos::marcar_agua);
    connect(ChkDesag, &QCheckBox::clicked, this, &frm_suministro_datos::marcar_desague);
}

bool frm_suministro_datos::preparar() {
    if (accion == "E") {
        mostrar_conexion();
        return true;
    }
    // A new connection starts on the session's branch; with no branch in the session the list is
    // left as it stands.
    if (app().oSuc) CmbSucursal->poner_valor(app().oSuc->Id_Sucursal().t().trimmed());
    // The three dates are required, so a new record opens them even while the service boxes are
    // still unticked.
    for (txt* fecha : {TxtFecAgua, TxtFecDesag, TxtFecInicio}) fecha->setEnabled(true);
    return true;
}

// The fields show the loaded connection; its key locks.
void frm_suministro_datos::mostrar_conexion() {
    txtIdSuministro->setText(clave());
    txtIdSuministro->setEnabled(false);
}

void frm_suministro_datos::buscar_clave() {
    const QString escrita = txtIdSuministro->text().trimmed();
    // In an edit the key is already fixed, so leaving the box must not load another record over
    // it.
    if (escrita.isEmpty() || accion == "E") return;
    const QString clave = rellenar(escrita);
    txtIdSuministro->setText(clave);
    // An unknown key changes nothing else: the save takes a new one.
    if (cargar_registro(clave)) mostrar_conexion();
}

void frm_suministro_datos::buscar_suministro() {
    // Stays empty for a new record, so any key chosen then counts as different and is looked up.
    const QString cargada = accion == "E" ? clave().trimmed() : QString();
    txtIdSuministro->clear();
    const std::optional<QString> elegida = ventanas::abrir_clave(QStringLiteral("frm_buscar_suministro"));
    if (!elegida) {
        // An edit keeps its connection when nothing was chosen.
        txtIdSuministro->setText(cargada);
        return;
    }
    const QString k = rellenar(*elegida);
    txtIdSuministro->setText(k);
    // Choosing the connection already being edited loads nothing, so changes not yet saved stay on
    // screen: with "00000123" loaded, a chosen "123" pads to the same key and the load is skipped.
    if (k != cargada && cargar_registro(k)) mostrar_conexion();
}

void frm_suministro_datos::marcar_agua() {
    if (ChkAgua->isChecked()) {
        // Ticking water opens its own date and the service start. The drainage date waits for its
        // own box.
        TxtFecAgua->setEnabled(true);
        TxtFecInicio->setEnabled(true);
        return;
    }
    // setChecked does not emit clicked, so marcar_desague does not run from here. That is why the
    // loop below also empties and locks the drainage date.
    ChkDesag->setChecked(false);
    for (txt* fecha : {TxtFecAgua, TxtFecDesag, TxtFecInicio}) {
        fecha->clear();
        fecha->setEnabled(false);
    }
}

void frm_suministro_datos::marcar_desague() {
    // The date is open exactly while the box is ticked, and unticking also empties it so that no
    // date remains for a service that was removed.
    TxtFecDesag->setEnabled(ChkDesag->isChecked());
    if (!ChkDesag->isChecked()) TxtFecDesag->clear();
}

void frm_suministro_datos::completar() {
    // Must stay a reference: with a copy, the values set below would never reach the record.
    auto& r = registro<Entidades::gen_suministros>();
    if (accion == "N") {
        r.Fec_Baja_Serv() = QDate(1900, 1, 1);
        // Without a user in the session the field gets an empty string instead of reading through
        // a null pointer.
        r.Id_User_Alta() = app().oUser ? app().oUser->Id_User().t() : QString();
        r.Estado() = 1;
        // The key box shows the key this attempt took; a refused attempt's key is never reused.
        txtIdSuministro->setText(clave());
    }
    // An edit keeps the stored state: an inactive connection stays inactive.
}


