#include <gtest/gtest.h>

#include "datos/cash/datos_caja.h"
#include "tests/comun/entorno.h"
#include "tests/comun/tablas_prueba.h"

namespace {

TEST(Caja, CadaListaLeeSuTablaEntera) {
    REQUIERE_SERVIDOR();
    prueba::comprobar_listas({
        {"mpago_listado", [] { return Datos::Caja().mpago_listado(); }, "cja_medios_pago", 4,
         {"Id_MedioPago", "Descripcion"}},
        {"entidfinac_listado", [] { return Datos::Caja().entidfinac_listado(); }, "cja_snt_entfinac", 4,
         {"Id_Entidad", "Desc_Larga", "Estado"}},
    });
}

}  // namespace
