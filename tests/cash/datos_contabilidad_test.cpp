/*
 * Passes the document-type listing to the shared list checker with its table name and the six
 * columns expected, once the server requirement is met.
 */
#include <gtest/gtest.h>

#include "cash/datos_contabilidad.h"
#include "tests/comun/entorno.h"
#include "tests/comun/tablas_prueba.h"

namespace {

TEST(Contabilidad, ListaDeTiposDeDocumentoConLasMarcasQueSeFiltran) {
    REQUIERE_SERVIDOR();
    prueba::comprobar_listas({
        {"doctrib_listado", [] { return Datos::Contabilidad().doctrib_listado(); }, "ctb_doctributario", 3,
         {"Id_DocTrib", "Desc_Larga", "Calc_Inverso", "Activo", "Emite", "Recibe"}},
    });
}

}  // namespace
