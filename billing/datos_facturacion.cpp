/*
 * Reads a connection's consumption history, passing connection then period to fac_hist_consumo.
 */
#include "billing/datos_facturacion.h"

namespace Datos {

Cursor Facturacion::hist_consumo(const QString& suministro, const QString& periodo) {
    return llamar_cursor("fac_hist_consumo", {suministro, periodo});
}

}  // namespace Datos
