/*
 * Fills a read-only card with one supply connection and keeps the row's keys beside the boxes.
 * Both ways in, elegido after a search and poner_campo from the host, end in cargar_datos, and
 * suministro_ is the value the panel reports. The search and poner_campo empty the panel first,
 * because a load that finds no row leaves the boxes untouched.
 */
#include "ui/listas/cntpresum.h"

#include "core/contexto.h"
#include "datos/customer_service/datos_atenclie.h"
#include "ui/base/modelo_cursor.h"

using namespace controles_base;

namespace cntrs_especificos {

cntpresum::cntpresum(QWidget* padre) : cnt_selector(QStringLiteral("frm_buscar_suministro"), padre) {
    txtIdSuministro->setObjectName(QStringLiteral("txtIdSuministro"));
    Btnimg1->setObjectName(QStringLiteral("Btnimg1"));
    Btnimg1->setToolTip(QStringLiteral("Buscar Suministro"));
    txtIdSuministro->setReadOnly(true);
    txtIdSuministro->setEnabled(false);
    como_tarjeta("Id. Suministro", 2, 130);
    TxtPropietario = dato("Propietario de Predio", "TxtPropietario", 2);
    TxtTitular = dato("Titular del Servicio", "TxtTitular", 2);
    TxtTarifa = dato("Tarifa Actual", "TxtTarifa", 2);
    TxtPredioUso = dato("Uso Registrado", "TxtPredioUso", 2);
    ChkAgua = dato_casilla("", "ChkAgua", "Serv. Agua");
    TxtFAgua = dato("F. Inst.", "TxtFAgua");
    ChkDesag = dato_casilla("", "ChkDesag", "Serv. Saneamiento");
    TxtSaneam = dato("F. Inst.", "TxtSaneam");
    EdtDireccion = dato_nota("Dirección del Predio", "EdtDireccion", 74, 2);
    TxtSuelo = dato("Tipo de Suelo", "TxtSuelo");
    TxtMConst = dato("Mat. Construcción", "TxtMConst");
}

bool cntpresum::cargar_datos(const QString& clave_pedida) {
    // The key is held before its row is found, so after a failed load valor_campo returns the key
    // asked for, not the previous one.
    suministro_ = clave_pedida;
    const QString clave = clave_pedida.trimmed();
    if (clave.isEmpty()) return false;
    const Cursor filas = Datos::AtenClie().datos_suministro_predio_x_id_suministro(clave);
    if (filas.filas() == 0) return false;
    // Only row 0 is read, even if the operation returns more.
    const auto texto = [&](const char* columna) { return filas.texto(0, columna).trimmed(); };
    suministro_ = texto("Id_Suministro");
    Id_Predio = texto("Id_Predio");
    Id_Titular = texto("Id_Titular");
    Id_Propietario = texto("Id_Propietario");
    Id_Sucatencion = texto("Id_SucAtencion");
    txtIdSuministro->setText(suministro_);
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
    // Four lines are joined: street with number, zone, sector and reference. An empty part leaves
    // a blank line, so the others keep their place.
    EdtDireccion->poner_valor(QStringList{texto("Via") + " " + texto("Numeracion"), texto("Zona"), texto("NomSector"),
                                          texto("Referencia")}
                                  .join('\n'));
    TxtSuelo->setText(texto("TSuelo"));
    TxtMConst->setText(texto("MatContucc"));
    return true;
}

void cntpresum::limpiar_control() {
    for (QString* k : {&suministro_, &Id_Predio, &Id_Titular, &Id_Propietario, &Id_Sucatencion}) k->clear();
    txtIdSuministro->clear();
    vaciar_datos();
}

void cntpresum::buscar() {
    // Clearing first lets the test after the search tell a cancelled search by suministro_ still
    // being empty.
    limpiar_control();
    argumentos_busqueda = {app().oSuc ? app().oSuc->Id_Sucursal().t().trimmed() : QString(), true};
    cnt_selector::buscar();
    // A search that chose nothing leaves the mark of a cancelled search.
    if (suministro_.isEmpty()) suministro_ = QStringLiteral("X");
}

// The result can be dropped: a chosen key without a row stays in suministro_, so buscar does not
// replace it with "X".
void cntpresum::elegido(const QString& clave) { cargar_datos(clave); }

}  // namespace cntrs_especificos
