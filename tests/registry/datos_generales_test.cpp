#include <gtest/gtest.h>

#include "registry/datos_generales.h"
#include "tests/comun/entorno.h"
#include "tests/comun/tablas_prueba.h"

namespace {

TEST(Generales, ListaDeEstadosCiviles) {
    REQUIERE_SERVIDOR();
    prueba::comprobar_listas({
        {"estcivil_listado", [] { return Datos::Generales().estcivil_listado(); }, "snt_estadocivil", 10,
         {"Id_EstadoCivil", "Desc_Larga", "Estado"}},
    });
}

}  // namespace
