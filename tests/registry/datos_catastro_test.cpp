/*
 * Runs the cadastre data layer's list queries against the test server. Two plain lists go to a
 * shared helper together with the table and columns they should match, while the common-code list
 * is checked with rows that the test inserts itself.
 */
#include <gtest/gtest.h>

#include "core/entidades/entidades.h"
#include "registry/datos_catastro.h"
#include "tests/comun/entorno.h"
#include "tests/comun/tablas_prueba.h"

namespace {
using Datos::Catastro;

TEST(Catastro, CadaListaLeeSuTablaEntera) {
    REQUIERE_SERVIDOR();
    prueba::comprobar_listas({
        {"horabas_listado", [] { return Catastro().horabas_listado(); }, "cat_horabast", 10,
         {"Id_Horario", "Descripcion", "Estado"}},
        {"tserv_listado", [] { return Catastro().tserv_listado(); }, "cat_tservic", 10,
         {"Id_TServic", "Desc_Larga", "Estado"}},
    });
}

TEST(Catastro, EntradasDeUnaListaDeCodigosComunesActivasOno) {
    REQUIERE_SERVIDOR();
    const QString lista = prueba::clave_unica("Z", 5), otra = prueba::clave_unica("Z", 5);
    QStringList esperadas;
    // Two rows share the list code and differ in state, and the third belongs to another list. The
    // query must therefore return two keys, the inactive one included.
    for (const auto& [id_tabla, estado] : std::vector<std::pair<QString, int>>{{lista, 1}, {lista, 0}, {otra, 1}}) {
        Entidades::cat_tcomun e;
        e.Id_Registro() = prueba::clave_unica("Z", 10);
        e.Id_Tabla() = id_tabla;
        e.Codigo() = "C1";
        e.Desc_Larga() = "ENTRADA " + e.Id_Registro().t();
        e.Desc_Corta() = "ENTRADA";
        e.Estado() = estado;
        ASSERT_GT(Catastro().insertar(e), 0);
        if (id_tabla == lista) esperadas << e.Id_Registro().t();
    }
    // The generated keys need not arise in sorted order, so the expected ones are sorted before
    // the comparison.
    esperadas.sort();
    const Cursor c = Catastro().tcomun_listado_x_idtabla(lista);
    EXPECT_EQ(prueba::columnas(c),
              QStringList({"Id_Registro", "Id_Tabla", "Codigo", "Desc_Larga", "Desc_Corta", "Estado"}));
    EXPECT_EQ(prueba::valores(c, "Id_Registro"), esperadas);
}

}  // namespace
