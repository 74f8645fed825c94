#include "ui/listas/cntpresum.h"

#include <QHBoxLayout>

#include "core/contexto.h"
#include "customer_service/datos_atenclie.h"
#include "ui/base/formulario.h"
#include "ui/base/modelo_cursor.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace cntrs_especificos {

cntpresum::cntpresum(QWidget* padre) : cnt(padre) {
    formulario f(this);
    auto* clave = new QHBoxLayout;
    txtIdSuministro = f.solo_lectura("txtIdSuministro");
    txtIdSuministro->setFixedWidth(110);
    Btnimg1 = new btnimg(this, QStringLiteral("buscar.png"), QStringLiteral("Buscar Suministro"));
    Btnimg1->setObjectName(QStringLiteral("Btnimg1"));
    Btnimg1->setFixedSize(26, 24);
    clave->addWidget(txtIdSuministro);
    clave->addWidget(Btnimg1);
    clave->addStretch();
    f.fila("Id. Suministro", clave);
    TxtPropietario = f.fila("Propietario de Predio", f.solo_lectura("TxtPropietario"));
    TxtTitular = f.fila("Titular del Servicio", f.solo_lectura("TxtTitular"));
    TxtTarifa = f.fila("Tarifa Actual", f.solo_lectura("TxtTarifa"));
    TxtPredioUso = f.fila("Uso Registrado", f.solo_lectura("TxtPredioUso"));
    auto* servicios = new QHBoxLayout;
    ChkAgua = f.casilla("ChkAgua", QStringLiteral("Serv. Agua"));
    TxtFAgua = f.solo_lectura("TxtFAgua");
    ChkDesag = f.casilla("ChkDesag", QStringLiteral("Serv. Saneamiento"));
    TxtSaneam = f.solo_lectura("TxtSaneam");
    for (txt* fecha : {TxtFAgua, TxtSaneam}) fecha->setFixedWidth(90);
    servicios->addWidget(ChkAgua);
    servicios->addWidget(new etiqueta(this, QStringLiteral("F. Inst.")));
    servicios->addWidget(TxtFAgua);
    servicios->addSpacing(12);
    servicios->addWidget(ChkDesag);
    servicios->addWidget(new etiqueta(this, QStringLiteral("F. Inst.")));
    servicios->addWidget(TxtSaneam);
    servicios->addStretch();
    f.fila("", servicios);
    EdtDireccion = f.fila("Dirección del Predio", f.nota("EdtDireccion", 74, true));
    TxtSuelo = f.fila("Tipo de Suelo", f.solo_lectura("TxtSuelo"));
    TxtMConst = f.fila("Mat. Construcción", f.solo_lectura("TxtMConst"));
    for (QWidget* w : std::initializer_list<QWidget*>{txtIdSuministro, TxtPropietario, TxtTitular, TxtTarifa, TxtPredioUso,
                                                      ChkAgua, TxtFAgua, ChkDesag, TxtSaneam, EdtDireccion, TxtSuelo,
                                                      TxtMConst})
        w->setEnabled(false);
    connect(Btnimg1, &QPushButton::clicked, this, &cntpresum::buscar);
}

bool cntpresum::cargar_datos() {
    const QString clave = Id_Suministro.trimmed();
    if (clave.isEmpty()) return false;
    const Cursor filas = Datos::AtenClie().datos_suministro_predio_x_id_suministro(clave);
    if (filas.filas() == 0) return false;
    const auto texto = [&](const char* columna) { return filas.texto(0, columna).trimmed(); };
    Id_Suministro = texto("Id_Suministro");
    Id_Predio = texto("Id_Predio");
    Id_Titular = texto("Id_Titular");
    Id_Propietario = texto("Id_Propietario");
    Id_Sucatencion = texto("Id_SucAtencion");
    txtIdSuministro->setText(Id_Suministro);
    TxtPropietario->setText(texto("Propietario"));
    TxtTitular->setText(texto("Titular"));
    TxtTarifa->setText(texto("Tarifa"));
    TxtPredioUso->setText(texto("UsoInmueble"));
    // A date stands beside a service only while the service is on.
    const bool agua = filas.valor(0, "Agua").entero() == 1, desague = filas.valor(0, "Desag").entero() == 1;
    ChkAgua->setChecked(agua);
    TxtFAgua->setText(agua ? modelo_cursor::texto(filas.valor(0, "FecInstala_Agua")) : QString());
    ChkDesag->setChecked(desague);
    TxtSaneam->setText(desague ? modelo_cursor::texto(filas.valor(0, "FecInstala_Desg")) : QString());
    EdtDireccion->poner_valor(QStringList{texto("Via") + " " + texto("Numeracion"), texto("Zona"), texto("NomSector"),
                                          texto("Referencia")}
                                  .join('\n'));
    TxtSuelo->setText(texto("TSuelo"));
    TxtMConst->setText(texto("MatContucc"));
    return true;
}

void cntpresum::limpiar_control() {
    for (QString* k : {&Id_Suministro, &Id_Predio, &Id_Titular, &Id_Propietario, &Id_Sucatencion}) k->clear();
    for (txt* t : {txtIdSuministro, TxtPropietario, TxtTitular, TxtTarifa, TxtPredioUso, TxtFAgua, TxtSaneam, TxtSuelo,
                   TxtMConst})
        t->clear();
    EdtDireccion->poner_valor(QString());
    ChkAgua->setChecked(false);
    ChkDesag->setChecked(false);
}

void cntpresum::buscar() {
    limpiar_control();
    const QString elegido = ventanas::clave_elegida(
        ventanas::abrir(QStringLiteral("frm_buscar_suministro"), {app().oSuc ? app().oSuc->Id_Sucursal().t() : QString(), true}));
    Id_Suministro = elegido.isEmpty() ? QStringLiteral("X") : elegido;
    if (!elegido.isEmpty()) cargar_datos();
}

}  // namespace cntrs_especificos
