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

ventanas::Registro<frm_suministro_datos> registro("frm_suministro_datos");

QString rellenar(const QString& clave) { return clave.trimmed().rightJustified(frm_suministro_datos::kAnchoClave, '0'); }

// A level of a cascade set to a stored key and its choice run; a key the
// level no longer offers (inactive) leaves it, and the levels below, empty.
bool poner_nivel(cntrs_especificos::lista_catalogo* lista, const QString& clave) {
    if (!lista->poner_valor(clave.trimmed())) {
        lista->setCurrentIndex(-1);
        return false;
    }
    lista->ejecutar_eleccion();
    return true;
}

}  // namespace

frm_suministro_datos::frm_suministro_datos() : frm_datos("gen_suministros", "GEN16") {
    boton_unico(QStringLiteral("&Grabar"), "btngrabar");
    auto* izquierda = new QWidget(this);
    formulario f(izquierda);
    f.rejilla()->setContentsMargins(0, 0, 0, 0);
    auto* clave = new QHBoxLayout;
    txtIdSuministro = f.caja("txtIdSuministro", kAnchoClave);
    txtIdSuministro->setFixedWidth(110);
    BtnBuscar = new btnimg(izquierda, QStringLiteral("buscar.png"), QStringLiteral("Buscar Suministro"));
    BtnBuscar->setObjectName(QStringLiteral("BtnBuscar"));
    BtnBuscar->setFixedSize(26, 24);
    clave->addWidget(txtIdSuministro);
    clave->addWidget(BtnBuscar);
    clave->addStretch();
    f.fila("Id. Suministro", clave);
    CmbSucursal = f.fila("Sucursal de Atención", new cntrs_especificos::cmbsucursales(izquierda));
    CmbSucursal->setObjectName(QStringLiteral("CmbSucursal"));
    CntTarifa = f.fila("Selección de Tarifa", new cntrs_especificos::cntseltarifa(izquierda));
    CntTarifa->setObjectName(QStringLiteral("CntTarifa"));
    CntUso = f.fila("Uso de Predio", new cntrs_especificos::cntusosumin(izquierda));
    CntUso->setObjectName(QStringLiteral("CntUso"));
    CntMedidor = f.fila("Datos del Medidor", new cntrs_especificos::cntmedidor(izquierda));
    CntMedidor->setObjectName(QStringLiteral("CntMedidor"));
    auto* agua = new QHBoxLayout;
    ChkAgua = f.casilla("ChkAgua", QStringLiteral("Serv. de Agua: Fecha de Instalación"));
    TxtFecAgua = f.fecha("TxtFecAgua");
    agua->addWidget(ChkAgua);
    agua->addWidget(TxtFecAgua);
    agua->addStretch();
    f.fila("", agua);
    auto* desague = new QHBoxLayout;
    ChkDesag = f.casilla("ChkDesag", QString::fromUtf8("Serv. de Desagüe: Fecha de Instalación"));
    TxtFecDesag = f.fecha("TxtFecDesag");
    desague->addWidget(ChkDesag);
    desague->addWidget(TxtFecDesag);
    desague->addStretch();
    f.fila("", desague);
    TxtFecInicio = f.fila("Fecha Inicio de Servicio", f.fecha("TxtFecInicio"));
    ChkVMA = f.fila("", f.casilla("ChkVMA", QStringLiteral("Sujeto a Control de V.M.A.")));

    auto* derecha = new QWidget(this);
    derecha->setMinimumWidth(480);
    formulario g(derecha);
    g.rejilla()->setContentsMargins(0, 0, 0, 0);
    CntPredio = new cntrs_especificos::cntpredtotal(derecha);
    CntPredio->setObjectName(QStringLiteral("CntPredio"));
    g.fila_entera(new etiqueta(derecha, QString::fromUtf8("Información del Predio")));
    g.fila_entera(CntPredio);
    CntTitular = new cntrs_especificos::cntdatospersona(derecha);
    CntTitular->setObjectName(QStringLiteral("CntTitular"));
    g.fila_entera(new etiqueta(derecha, QStringLiteral("Datos del Tiular del Servicio")));
    g.fila_entera(CntTitular, true);

    formulario todo(this, izquierda);
    todo.fila_entera(derecha, true);
    todo.pie({btngrabar});

    enlazar(ChkAgua, "Agua");
    enlazar(TxtFecAgua, "FecInstala_Agua");
    enlazar(ChkDesag, "Desag");
    enlazar(TxtFecDesag, "FecInstala_Desg");
    enlazar(TxtFecInicio, "FecInicio_Serv");
    enlazar(ChkVMA, "Sujeto_VMA");
    requerir(CmbSucursal, QString::fromUtf8("Seleccione sucursal de atención"));
    requerir(CntTarifa->CmbTipo, QStringLiteral("Seleccione tipo de tarifa"));
    requerir(CntTarifa->CmbCategoria, QStringLiteral("Seleccione Categoria"));
    requerir(CntTarifa->CmbTarifa, QStringLiteral("Seleccione tarifa"));
    requerir(CntUso->CmbClase, QStringLiteral("Seleccione clase de Uso"));
    requerir(CntUso->CmbTipo, QStringLiteral("Seleccione Tipo de Uso"));
    requerir(CntUso->CmbUso, QStringLiteral("Seleccione uso"));
    // The dates are required whatever the check boxes say.
    requerir(TxtFecAgua, QString::fromUtf8("Ingrese fecha de instalación de agua"));
    requerir(TxtFecDesag, QString::fromUtf8("Ingrese fecha de instalación de Desagüe"));
    requerir(TxtFecInicio, QString::fromUtf8("Ingrese fecha de instalación de servicio"));

    // The order in which the controls are filled.
    entrar_si(CmbSucursal, [this] { return !txtIdSuministro->text().trimmed().isEmpty(); });
    entrar_si(CntTarifa->CmbTipo, [this] { return !CmbSucursal->valor().isEmpty(); });
    entrar_si(CntUso->CmbClase, [this] { return !CntTarifa->CmbTipo->valor().isEmpty(); });
    entrar_si(ChkDesag, [this] { return ChkAgua->isChecked(); });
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
    setWindowTitle(QStringLiteral("Registro de Nuevo Suministro"));
    if (app().oSuc) CmbSucursal->poner_valor(app().oSuc->Id_Sucursal().t().trimmed());
    for (txt* fecha : {TxtFecAgua, TxtFecDesag, TxtFecInicio}) fecha->setEnabled(true);
    return true;
}

void frm_suministro_datos::mostrar_conexion() {
    setWindowTitle(QString::fromUtf8("Edición de Datos de Suministro"));
    const auto& r = registro<Entidades::gen_suministros>();
    txtIdSuministro->setText(r.Id_Suministro().t().trimmed());
    txtIdSuministro->setEnabled(false);
    CntMedidor->cargar_datos(r.Id_Medidor().t());
    CntPredio->Id_Predio = r.Id_Predio().t().trimmed();
    CntPredio->limpiar_datos();
    CntPredio->cargar_predio();
    CntTitular->Id_Persona = r.Id_Titular().t().trimmed();
    CntTitular->Cargar_personas();
    CmbSucursal->poner_valor(r.Id_SucAtencion().t().trimmed());
    // The cascades top down, each level's choice run before the next is set.
    if (poner_nivel(CntTarifa->CmbTipo, r.Id_TipoCatTf().t()) && poner_nivel(CntTarifa->CmbCategoria, r.Id_CatTf().t()))
        CntTarifa->CmbTarifa->poner_valor(r.Id_Tarifa().t().trimmed());
    const QString uso = r.Id_UsoInmueb().t().trimmed();
    if (poner_nivel(CntUso->CmbClase, uso.left(3)) && poner_nivel(CntUso->CmbTipo, uso.left(6)))
        CntUso->CmbUso->poner_valor(uso);
}

void frm_suministro_datos::buscar_clave() {
    const QString escrita = txtIdSuministro->text().trimmed();
    if (escrita.isEmpty() || accion == "E") return;
    const QString clave = rellenar(escrita);
    txtIdSuministro->setText(clave);
    // An unknown key changes nothing else: the save takes a new one.
    if (cargar_registro(clave)) mostrar_conexion();
}

void frm_suministro_datos::buscar_suministro() {
    const QString cargada = accion == "E" ? clave().trimmed() : QString();
    txtIdSuministro->clear();
    const QString elegida = ventanas::clave_elegida(ventanas::abrir(QStringLiteral("frm_buscar_suministro")));
    if (elegida.isEmpty()) {
        // An edit keeps its connection when nothing was chosen.
        txtIdSuministro->setText(cargada);
        return;
    }
    const QString k = rellenar(elegida);
    txtIdSuministro->setText(k);
    if (k != cargada && cargar_registro(k)) mostrar_conexion();
}

void frm_suministro_datos::marcar_agua() {
    if (ChkAgua->isChecked()) {
        TxtFecAgua->setEnabled(true);
        TxtFecInicio->setEnabled(true);
        return;
    }
    ChkDesag->setChecked(false);
    for (txt* fecha : {TxtFecAgua, TxtFecDesag, TxtFecInicio}) {
        fecha->clear();
        fecha->setEnabled(false);
    }
}

void frm_suministro_datos::marcar_desague() {
    TxtFecDesag->setEnabled(ChkDesag->isChecked());
    if (!ChkDesag->isChecked()) TxtFecDesag->clear();
}

bool frm_suministro_datos::validar() {
    const struct {
        const QString& clave;
        const char* mensaje;
    } cartas[] = {
        {CntPredio->Id_Predio, "Seleccione Predio"},
        {CntTitular->Id_Persona, "Seleccione Titular"},
        {CntMedidor->Id_Medidor, "Seleccione o Vincule medidor al servicio"},
    };
    for (const auto& c : cartas) {
        const QString k = c.clave.trimmed();
        if (k.isEmpty() || k == "X") {
            decir(QString::fromUtf8(c.mensaje));
            return false;
        }
    }
    return true;
}

void frm_suministro_datos::completar() {
    auto& r = registro<Entidades::gen_suministros>();
    r.Id_Medidor() = CntMedidor->Id_Medidor.trimmed();
    r.Id_Predio() = CntPredio->Id_Predio.trimmed();
    r.Id_Titular() = CntTitular->Id_Persona.trimmed();
    r.Id_SucAtencion() = CmbSucursal->valor();
    r.Id_TipoCatTf() = CntTarifa->CmbTipo->valor();
    r.Id_CatTf() = CntTarifa->CmbCategoria->valor();
    r.Id_Tarifa() = CntTarifa->CmbTarifa->valor();
    r.Id_UsoInmueb() = CntUso->CmbUso->valor();
    if (accion == "N") {
        r.Fec_Baja_Serv() = QDate(1900, 1, 1);
        r.Id_User_Alta() = app().oUser ? app().oUser->Id_User().t() : QString();
        r.Estado() = 1;
        // The key box shows the key this attempt took; a refused attempt's key is never reused.
        txtIdSuministro->setText(clave());
    }
    // An edit keeps the stored state: an inactive connection stays inactive.
}


void frm_suministro_datos::grabado() { decir(QStringLiteral("Datos de sumnistro registrado")); }
