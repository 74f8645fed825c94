/*
 * Runs the billing catalogue lists through the shared checker comprobar_listas, giving it one
 * entry per list operation.
 */
#include <gtest/gtest.h>

#include "billing/datos_facturacion.h"
#include "tests/comun/entorno.h"
#include "tests/comun/tablas_prueba.h"

namespace {
using Datos::Facturacion;

// An entry holds the operation's name, a lambda that runs it, its table, a number that is 10
// throughout, and the expected columns with the key first. The lambda creates its own Facturacion,
// so the query runs when the checker calls it, not while the entries are built.
TEST(Facturacion, CadaListaLeeSuTablaEntera) {
    REQUIERE_SERVIDOR();
    prueba::comprobar_listas({
        {"tipocat_listado", [] { return Facturacion().tipocat_listado(); }, "fac_tarifa_tipocategoria", 10,
         {"Id_Tipo", "Desc_Larga", "Estado"}},
        {"categoriatarifa_listado", [] { return Facturacion().categoriatarifa_listado(); }, "fac_tarifa_categoria", 10,
         {"Id_Categoria", "Id_Tipo", "Desc_Larga", "Estado"}},
        {"tarifa_listado", [] { return Facturacion().tarifa_listado(); }, "fac_tarifas", 10,
         {"Id_Tarifa", "Id_Categoria", "Desc_Larga", "Estado"}},
        {"concepto_listado", [] { return Facturacion().concepto_listado(); }, "fac_conceptos", 10,
         {"Id_Concepto", "Desc_Larga", "Vinc_RecServ", "Tipo_Monto"}},
        {"tariftrab_listado", [] { return Facturacion().tariftrab_listado(); }, "fac_tarifario_trabajos", 10,
         {"Id_tarifario", "Descripcion", "Estado"}},
        {"ciclos_listado", [] { return Facturacion().ciclos_listado(); }, "fac_ciclos", 10,
         {"Id_Ciclo", "Desc_Larga", "Estado"}},
    });
}

}  // namespace
