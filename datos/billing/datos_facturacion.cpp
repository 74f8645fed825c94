/*
 * Sends each billing request to a stored procedure by name, its arguments by position, and hands
 * back the rows as a Cursor or the int of the call. The methods that pre-bill, bill or generate
 * receipts first put the object of trabajo_de_facturacion in a local that lives through the call;
 * the others call directly. A Corrida is split into two texts at the call, period first for some
 * procedures and cycle first for others. Nothing here tests Corrida::vacia(), so a blank cycle or
 * period goes to the procedure as it stands.
 */
#include "datos/billing/datos_facturacion.h"

#include "core/cnxbd.h"

namespace Datos {
namespace {
// The runs of an unnamed state are the programmed ones.
QString estado_o_programado(const QString& estado) { return estado.trimmed().isEmpty() ? QStringLiteral("P") : estado; }

// A billing job is one transaction: when the server undoes it at its commit
// (a cluster node lost, a certification conflict) nothing of it stays.
CnxBd::AnuladaAlConfirmar trabajo_de_facturacion() {
    // Callers must keep the result in a named local: a discarded temporary would be destroyed
    // before their procedure call starts.
    return CnxBd::AnuladaAlConfirmar(QString::fromUtf8(Facturacion::kTrabajoAnulado));
}
}  // namespace

Corrida Corrida::de_argumentos(const QVariantList& argumentos) {
    // Position 0 is the period and 1 the cycle, the order argumentos() writes. {"202405", " 01 "}
    // gives periodo "202405" and ciclo "01". A list that is too short yields empty text instead of
    // failing, so vacia() is then true.
    return {.ciclo = argumentos.value(1).toString().trimmed(), .periodo = argumentos.value(0).toString().trimmed()};
}

Cursor Facturacion::listado_ciclos() { return llamar_cursor("fac_listado_ciclos"); }

Cursor Facturacion::programacion_x_ciclo(const QString& ciclo) { return llamar_cursor("fac_programacion_x_ciclo", {ciclo}); }

int Facturacion::verificar_existencia_programacion(const Corrida& corrida) {
    const Cursor c = llamar_cursor("fac_verificar_existencia_programacion", {corrida.periodo, corrida.ciclo});
    // The count is read as text and passed through a double, so "2" and "2.0000" both give 2,
    // where a direct integer conversion would turn the second into 0. Text that is no number also
    // gives 0, the same answer as no rows.
    return c.vacio() ? 0 : int(c.texto(0, "Existe").trimmed().toDouble());
}

Cursor Facturacion::ciclos_pendiente_procesos() { return llamar_cursor("fac_ciclos_pendientes_x_procesar"); }

Cursor Facturacion::lista_orden_usados() { return llamar_cursor("conceptos_lista_orden_usados"); }

Cursor Facturacion::seteo_precio_conceptos(const QString& concepto) {
    return llamar_cursor("fac_seteo_precio_conceptos", {concepto});
}

Cursor Facturacion::conceptos_para_recibos() { return llamar_cursor("fac_conceptos_para_recibos"); }

Cursor Facturacion::clasif_tarifas() { return llamar_cursor("fac_clasif_tarifas"); }

Cursor Facturacion::listado_tarifarios() { return llamar_cursor("fac_listado_tarifarios"); }

Cursor Facturacion::detalle_tarifario(const QString& tarifario) { return llamar_cursor("fac_detalle_tarifario", {tarifario}); }

Cursor Facturacion::detalle_control_tarifario(const QString& tarifario) {
    return llamar_cursor("fac_detalle_control_tarifario", {tarifario});
}

Cursor Facturacion::bloque_detalle_tarifa(const QString& detalle) {
    return llamar_cursor("fac_bloque_detalle_tarifa", {detalle});
}

Cursor Facturacion::periodos_disponibles_x_cicilo(const QString& ciclo) {
    return llamar_cursor("fac_periodos_disponibles_x_ciclo", {ciclo});
}

Cursor Facturacion::generar_prefacturacion_paso_01(const Corrida& corrida) {
    // Declared before the call on purpose: the returned Cursor is built before locals are
    // destroyed, so the object covers the whole procedure call.
    const auto trabajo = trabajo_de_facturacion();
    return llamar_cursor("fac_generar_prefacturacion", {corrida.periodo, corrida.ciclo});
}

int Facturacion::generar_prefacturacion_por_filas(const Corrida& corrida, const odbc::Receptor& receptor,
                                                  const QStringList& columnas) {
    const auto trabajo = trabajo_de_facturacion();
    // Must name the same procedure with the same arguments as generar_prefacturacion_paso_01, or
    // the preview would sum other rows than that method returns.
    return llamar_por_filas("fac_generar_prefacturacion", {corrida.periodo, corrida.ciclo}, receptor, columnas);
}

int Facturacion::generar_recibos_mensuales_paso_02(const Corrida& corrida, const QString& usuario) {
    const auto trabajo = trabajo_de_facturacion();
    // Period, cycle, then the user. All three are text, so a swapped pair would compile and be
    // noticed only in the data.
    return llamar("fac_generar_recibos_mensuales", {corrida.periodo, corrida.ciclo, usuario});
}

Cursor Facturacion::resumen_facturacion_x_sucursal(const Corrida& corrida) {
    return llamar_cursor("fac_resumen_facturacion_x_sucursal", {corrida.periodo, corrida.ciclo});
}

Cursor Facturacion::suministros_x_facturar_x_periodo_ciclo(const Corrida& corrida) {
    return llamar_cursor("fac_suministros_x_facturar_periodo_ciclo", {corrida.periodo, corrida.ciclo});
}

Cursor Facturacion::facturar_ciclo_periodo(const Corrida& corrida, const QString& usuario) {
    const auto trabajo = trabajo_de_facturacion();
    return llamar_cursor("fac_procesar_facturacion_periodo_ciclo", {corrida.periodo, corrida.ciclo, usuario});
}

int Facturacion::generar_recibo_mensual(const QString& suministro, const QString& programacion, const QString& periodo,
                                        const QString& medida, const QString& predio, const Decimal& tarifa_agua,
                                        const Decimal& tarifa_desague, const QString& usuario) {
    const auto trabajo = trabajo_de_facturacion();
    // Eight positional arguments. The two tariffs travel as Decimal, water before sewer, which
    // keeps them exact instead of passing through binary floating point.
    return llamar("fac_genera_recibo_servicio",
                  {suministro, programacion, periodo, medida, predio, tarifa_agua, tarifa_desague, usuario});
}

Cursor Facturacion::ciclos_facturados() { return llamar_cursor("fac_ciclos_facturados"); }

Cursor Facturacion::periodos_facturados_x_ciclo(const QString& ciclo) {
    return llamar_cursor("fac_periodos_facturados_x_ciclo", {ciclo});
}

Cursor Facturacion::resumen_facturado_ciclo_periodo(const Corrida& corrida) {
    // From here on the procedures that take a run want the cycle first, the reverse of the
    // generating ones above; do not copy an argument list from one group to the other.
    return llamar_cursor("fac_resumen_facturado_ciclo_periodo", {corrida.ciclo, corrida.periodo});
}

Cursor Facturacion::recibos_emitidos_x_ciclo_periodo(const Corrida& corrida, const QString& sucursal) {
    return llamar_cursor("fac_recibos_emitidos_x_ciclo_periodo", {corrida.ciclo, corrida.periodo, sucursal});
}

Cursor Facturacion::eliminar_proceso_facturacion(const Corrida& corrida) {
    // Same order as the two reads above: cycle, then period.
    return llamar_cursor("fac_eliminar_proceso_facturacion", {corrida.ciclo, corrida.periodo});
}

int Facturacion::eliminar_recibo_emitido(const QString& documento) {
    return llamar("fac_eliminar_recibo_emitido", {documento});
}

Cursor Facturacion::datos_recibo_emitido(const QString& documento) {
    return llamar_cursor("fac_rpt_recibo_servicio", {documento});
}

Cursor Facturacion::ciclos_periodos_facturados_x_aprobar(const QString& estado) {
    // A state of blanks counts as empty and becomes "P"; any other state is passed on untrimmed.
    return llamar_cursor("fac_ciclos_periodos_facturados_x_aprobar", {estado_o_programado(estado)});
}

Cursor Facturacion::ciclos_facturados_x_aprobar(const QString& programacion, const QString& estado) {
    // The programming key goes first and is not defaulted; the state alone gets the "P" fallback.
    return llamar_cursor("fac_ciclos_facturados_x_aprobar", {programacion, estado_o_programado(estado)});
}

Cursor Facturacion::datos_facturados_x_ciclo(const QString& programacion) {
    return llamar_cursor("fac_datos_facturados_x_ciclo", {programacion});
}

Cursor Facturacion::hist_consumo(const QString& suministro, const QString& periodo) {
    return llamar_cursor("fac_hist_consumo", {suministro, periodo});
}

Cursor Facturacion::facturar_presupuesto(const QString& presupuesto, const QString& doctrib, const QString& serie,
                                         const QString& persona, const QString& docident, const QString& numdoc,
                                         const QDate& emision, const QString& usuario) {
    // The date goes as a QDate, not as formatted text, so no date format has to be agreed with the
    // procedure here.
    return llamar_cursor("ctb_emitir_comprob_x_psp",
                         {presupuesto, doctrib, serie, persona, docident, numdoc, emision, usuario});
}

Cursor Facturacion::comprobantes_emitir_x_sucursal(const QString& sucursal) {
    return llamar_cursor("ctb_comprobantes_emitir_x_sucursal", {sucursal});
}

}  // namespace Datos
