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

// The margin factor travels ninth, into its own column, between the first
// and the second sale column.
TEST(Logistica, FactorDeUtilidadNoveno) {
    REQUIERE_SERVIDOR();
    const QString material = prueba::clave_libre("alm_materiales", "Z", 6);
    Entidades::log_precios p;
    prueba::llenar_por_nombre(p);
    p.Id_Material() = material;
    ASSERT_GT(Datos::Logistica().logprecios_insertar(p), 0);
    const Cursor c = prueba::Sql().ejecuta_sql_cursor(
        "Select Venta_Afecto, Factor_Utilid, Venta_Inafecto From log_precios Where Id_Material = ?", {material});
    ASSERT_EQ(c.filas(), 1);
    EXPECT_EQ(c.valor(0, "Venta_Afecto").numero(), dec("8.5"));
    EXPECT_EQ(c.valor(0, "Factor_Utilid").numero(), dec("9.125"));
    EXPECT_EQ(c.valor(0, "Venta_Inafecto").numero(), dec("10.5"));
    prueba::Sql().ejecuta_sql("Delete From log_precios Where Id_Material = ?", {material});
}

// A requisition's lines; "X", one not saved yet, gives no row and the same columns.
TEST(Logistica, LineasDeRequerimiento) {
    REQUIERE_SERVIDOR();
    mensajes::GuionActivo g;
    const QStringList seis = {"Tipo_Item", "Id_Item", "Descripcion", "Anotacion", "UndMed", "Cantidad"};
    const Cursor x = Datos::Logistica().detalle_requerimiento("X");
    EXPECT_FALSE(x.fallido());
    EXPECT_EQ(x.filas(), 0);
    EXPECT_EQ(prueba::columnas(x).mid(0, 6), seis);

    const QString req = prueba::clave_unica("Q", 10), material = prueba::clave_libre("alm_materiales", "Z", 6);
    const QString servicio = prueba::clave_unica("Z", 10);
    alta<Entidades::alm_materiales>({{"Id_Material", material}, {"Desc_Larga", "CEMENTO " + material}, {"Estado", 1}});
    alta<Entidades::log_servicios>({{"Id_Servicio", servicio}, {"Desc_Larga", "ALQUILER " + servicio}, {"Estado", 1}});
    for (const auto& [clave, tipo, item] : {std::tuple{"0001", "M", material}, std::tuple{"0002", "S", servicio}})
        prueba::Sql().ejecuta_sql(
            "Insert Into log_requerimiento_det (Id_Registro, Id_Requerimiento, Tipo_Item, Id_Item, Anotacion, "
            "Cntd_Solicitada) Values (?, ?, ?, ?, 'URGENTE', 3)",
            {req.left(6) + QString(clave), req, QString(tipo), item});
    const Cursor c = Datos::Logistica().detalle_requerimiento(req);
    EXPECT_EQ(prueba::columnas(c).mid(0, 6), seis);
    ASSERT_EQ(c.filas(), 2);
    EXPECT_EQ(prueba::valores(c, "Descripcion"), QStringList({"CEMENTO " + material, "ALQUILER " + servicio}));
    EXPECT_EQ(c.valor(1, "Cantidad").numero(), dec("3"));
    EXPECT_TRUE(g.guion.mostrados.empty()) << g.guion.textos().join(" | ").toStdString();
}

}  // namespace
