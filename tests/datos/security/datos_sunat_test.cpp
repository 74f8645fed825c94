#include <gtest/gtest.h>

#include "core/entidades/entidades.h"
#include "datos/security/datos_sunat.h"
#include "tests/comun/entorno.h"
#include "tests/comun/tablas_prueba.h"

namespace {
using Datos::Sunat;
using prueba::operaciones;

// Each operation sends every field to its own column and reads it back
// there; the lists hold every row, also one whose state is not 1.
TEST(CatalogosSunat, OperacionesPorTablaConCadaCampoEnSuColumna) {
    REQUIERE_SERVIDOR();
    using namespace Entidades;
    using S = Sunat;
    prueba::comprobar_operaciones({
        operaciones<snt_zonas, S>("zonas", {"Id_Zona", "Cod_Sunat", "Desc_Larga", "Desc_Corta", "Estado"},
                                  &S::zona_insertar, &S::zona_modificar, &S::zona_listado, &S::zona_obtener_x_id),
        operaciones<snt_vias, S>("vias", {"Id_Via", "Cod_Sunat", "Desc_Larga", "Desc_Corta", "Estado"},
                                 &S::vias_insertar, &S::vias_modificar, &S::vias_listado, &S::vias_obtener_x_id),
        operaciones<snt_paises, S>("paises",
                                   {"Id_Pais", "Cod_Sunat", "Cod_Iso2", "Cod_Iso3", "Desc_Larga", "Desc_Corta",
                                    "Nacionalidad", "Estado"},
                                   &S::pais_insertar, &S::pais_modificar, &S::pais_listado, &S::pais_obtener_x_id),
    });
}

}  // namespace
