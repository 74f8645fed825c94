/*
 * Forwards price and requisition requests to named database routines. The reads return a cursor,
 * while the two writes return the int that llamar gives back. The price save flattens an entity
 * into a positional argument list.
 */
#include "datos/operations/datos_logistica.h"

namespace Datos {

int Logistica::sincroniza_tabla_lista_precio_materiales() {
    return llamar("log_sincroniza_tabla_lista_precio_materiales");
}

Cursor Logistica::obtener_precio_material(const QString& material) {
    return llamar_cursor("log_precios_materiales", {material});
}

int Logistica::actualizar_precios_material(const Entidades::log_precios& p, const QDate& fecha, const QString& hora,
                                          const QString& usuario) {
    // Looks a column up by name and converts it to a number, so the amounts are not sent as text.
    auto n = [&p](const char* columna) { return p[QString::fromLatin1(columna)].numero(); };
    // Arguments go by position: the material's key, thirteen numbers, then date, time and user, 17
    // in all. Reordering them would store amounts in the wrong columns.
    return llamar("log_actualizar_precios_material",
                  {p["Id_Material"].t(), n("Compra_Afecto"), n("Compra_Inafecto"), n("Compra_Exonerado"),
                   n("Compra_Gratuito"), n("Compra_Igv"), n("Compra_Total"), n("Venta_Afecto"), n("Factor_Utilid"),
                   n("Venta_Inafecto"), n("Venta_Exonerado"), n("Venta_Gratuito"), n("Venta_Igv"), n("Venta_Total"),
                   fecha, hora, usuario});
}

Cursor Logistica::detalle_requerimiento(const QString& requerimiento) {
    return llamar_cursor("log_detalle_requerimiento", {requerimiento});
}

}  // namespace Datos
