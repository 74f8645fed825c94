#include "datos/operations/datos_logistica.h"

namespace Datos {

int Logistica::sincroniza_tabla_lista_precio_materiales() {
    return llamar("log_sincroniza_tabla_lista_precio_materiales");
}

Cursor Logistica::obtener_precio_material(const QString& material) {
    return llamar_cursor("log_precios_materiales", {material});
}

Cursor Logistica::detalle_requerimiento(const QString& requerimiento) {
    return llamar_cursor("log_detalle_requerimiento", {requerimiento});
}

}  // namespace Datos
