/*
 * Runs the warehouse reads whose rows come from named database routines: each method hands the
 * routine's name and its arguments to llamar_cursor and returns the cursor untouched.
 */
#include "datos/operations/datos_almacen.h"

namespace Datos {

Cursor Almacen::lista_materiales_x_grupo(const QString& grupo) {
    return llamar_cursor("alm_lista_materiales_x_grupo", {grupo});
}

Cursor Almacen::medidores_disponibles() { return llamar_cursor("cat_medidores_disponibles"); }

Cursor Almacen::obtener_medidor_x_serie(const QString& serie) {
    return llamar_cursor("almstock_obtener_medidor_x_serie", {serie});
}

Cursor Almacen::lista_vehiculos_registrados() { return llamar_cursor("veh_lista_vehiculos_registrados"); }

}  // namespace Datos
