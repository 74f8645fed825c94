#include "datos/cash/datos_caja.h"

#include "core/contexto.h"

namespace Datos {

Cursor Caja::verificar_caja_activa() { return llamar_cursor("cja_cajas_activas_x_usuario", {app().id_usuario()}); }

Cursor Caja::detalle_movimiento_x_caja(const QString& caja) {
    return llamar_cursor("cja_detalle_movimiento_x_caja", {caja});
}

Cursor Caja::buscar_comprobante_x_suministro(const QString& suministro) {
    return llamar_cursor("cja_buscar_comprobante_x_suministro", {suministro});
}

Cursor Caja::buscar_comprobante_x_cliente(const QString& cliente) {
    return llamar_cursor("cja_buscar_comprobante_x_cliente", {cliente});
}

Cursor Caja::detalle_deuda_recibo(const QString& documento) {
    return llamar_cursor("cja_detalle_deuda_recibo", {documento});
}

Decimal Caja::obtener_efectivo_x_caja(const QString& caja) {
    // The result set lives only in this call; a null amount is no cash.
    const Cursor c = llamar_cursor("cja_efectivo_x_Caja", {caja});
    if (c.vacio() || c.indice("Monto") < 0) return Decimal();
    return c.valor(0, "Monto").numero();
}

Cursor Caja::resumen_caja(const QString& caja) { return llamar_cursor("cja_resumen_caja", {caja}); }

Cursor Caja::operaciones_x_caja(const QString& caja) { return llamar_cursor("cja_operaciones_x_caja", {caja}); }

int Caja::anular_movimiento_caja(const QString& movimiento, const QString& usuario, const QString& justificacion) {
    return llamar("cja_anular_movimiento_caja", {movimiento, usuario, justificacion});
}

Cursor Caja::documentos_x_cobrar() { return llamar_cursor("fac_documentos_x_cobrar"); }

Cursor Caja::doc_x_cobrar_x_serie_numero(const QString& serie, const QString& correlativo) {
    return llamar_cursor("fac_documentos_x_cobrar_x_Serie_correla", {serie, correlativo});
}

Cursor Caja::series_recmensual_activos() { return llamar_cursor("cja_series_recmensual_activos"); }

}  // namespace Datos
