#include <gtest/gtest.h>

#include "datos/requests/datos_solpsp.h"
#include "tests/comun/entorno.h"
#include "tests/comun/tablas_prueba.h"

namespace {

TEST(Solicitudes, ListaDeTiposDeSolicitud) {
    REQUIERE_SERVIDOR();
    prueba::comprobar_listas({
        {"tiposol_listado", [] { return Datos::SolPsp().tiposol_listado(); }, "psp_tiposolicitud", 10,
         {"Id_Tipo", "Desc_Larga", "Estado"}},
    });
}

}  // namespace
