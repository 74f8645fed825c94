/*
 * Checks the list of units of measure against its table, alm_undmedida, by handing the call and
 * its expected columns to comprobar_listas.
 */
#include <gtest/gtest.h>

#include "operations/datos_almacen.h"
#include "tests/comun/entorno.h"
#include "tests/comun/tablas_prueba.h"

namespace {

TEST(Almacen, ListaDeUnidadesDeMedida) {
    REQUIERE_SERVIDOR();
    prueba::comprobar_listas({
        {"undmedida_listado", [] { return Datos::Almacen().undmedida_listado(); }, "alm_undmedida", 10,
         {"Id_UnidadMedida", "Desc_Larga", "Tipo_Unidad", "Estado"}},
    });
}

}  // namespace
