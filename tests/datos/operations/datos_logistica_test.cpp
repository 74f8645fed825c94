#include <gtest/gtest.h>

#include "core/mensajes.h"
#include "datos/operations/datos_logistica.h"
#include "tests/comun/entorno.h"
#include "tests/comun/sql_prueba.h"
#include "tests/comun/tablas_prueba.h"

namespace {
using prueba::alta;
using prueba::dec;

// Every material gets its price row once; a second run adds nothing.
TEST(Logistica, SincronizarDaFilaDePreciosACadaMaterialUnaVez) {
    REQUIERE_SERVIDOR();
    mensajes::GuionActivo g;
    const QString material = prueba::clave_libre("alm_materiales", "Z", 6);
    alta<Entidades::alm_materiales>({{"Id_Material", material}, {"Desc_Larga", "TUBO " + material},
                                     {"Comercializable", 1}, {"Estado", 1}});
    Datos::Logistica l;
    EXPECT_GT(l.sincroniza_tabla_lista_precio_materiales(), 0);
    EXPECT_GT(l.sincroniza_tabla_lista_precio_materiales(), 0);
    const Cursor filas = prueba::Sql().ejecuta_sql_cursor(
        "Select Venta_Total From log_precios Where Id_Material = ?", {material});
    ASSERT_EQ(filas.filas(), 1);
    EXPECT_EQ(filas.valor(0, "Venta_Total").numero(), dec("0"));

    const Cursor p = l.obtener_precio_material(material);
    EXPECT_EQ(prueba::columnas(p).mid(0, 5),
              QStringList({"Id_Material", "Desc_Larga", "Marca", "Und_Medida", "Comercializable"}));
    ASSERT_EQ(p.filas(), 1);
    EXPECT_EQ(p.texto(0, "Desc_Larga"), "TUBO " + material);
    EXPECT_TRUE(g.guion.mostrados.empty()) << g.guion.textos().join(" | ").toStdString();
}

}  // namespace
