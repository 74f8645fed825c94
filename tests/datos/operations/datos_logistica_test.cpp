/*
 * Checks the price and requisition operations of Datos::Logistica against a real database, mostly
 * by reading the tables back after each call. The first tests cover the creation of price rows,
 * the place of the margin factor and the lines of a requisition. The rest exercise
 * actualizar_precios_material, which saves a price record and logs its changes. For these,
 * material_con_precios sets up known prices, precios_de loads the record that is edited and saved,
 * and historial reads the log.
 */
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
    // The material goes in without a price row, which gives the first run something to create.
    alta<Entidades::alm_materiales>({{"Id_Material", material}, {"Desc_Larga", "TUBO " + material},
                                     {"Comercializable", 1}, {"Estado", 1}});
    Datos::Logistica l;
    EXPECT_GT(l.sincroniza_tabla_lista_precio_materiales(), 0);
    // The second run must also return a positive number although this material needs nothing more,
    // so the result cannot be read as a count of rows added for it.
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
    // Fills each number from its column position: the eighth column gets 8.5, the ninth 9.125 and
    // the tenth 10.5. The three neighbours checked below all differ, so a shift by one place would
    // show. The key is replaced afterwards with one that is free.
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
    // Shared by both checks, so an empty requisition and one with lines are held to the same first
    // six columns.
    const QStringList seis = {"Tipo_Item", "Id_Item", "Descripcion", "Anotacion", "UndMed", "Cantidad"};
    const Cursor x = Datos::Logistica().detalle_requerimiento("X");
    EXPECT_FALSE(x.fallido());
    EXPECT_EQ(x.filas(), 0);
    EXPECT_EQ(prueba::columnas(x).mid(0, 6), seis);

    const QString req = prueba::clave_unica("Q", 10), material = prueba::clave_libre("alm_materiales", "Z", 6);
    const QString servicio = prueba::clave_unica("Z", 10);
    alta<Entidades::alm_materiales>({{"Id_Material", material}, {"Desc_Larga", "CEMENTO " + material}, {"Estado", 1}});
    alta<Entidades::log_servicios>({{"Id_Servicio", servicio}, {"Desc_Larga", "ALQUILER " + servicio}, {"Estado", 1}});
    // The line key is the first six characters of the requisition key plus a four-digit suffix,
    // which keeps it at ten characters and sorts the material line before the service line.
    for (const auto& [clave, tipo, item] : {std::tuple{"0001", "M", material}, std::tuple{"0002", "S", servicio}})
        prueba::Sql().ejecuta_sql(
            "Insert Into log_requerimiento_det (Id_Registro, Id_Requerimiento, Tipo_Item, Id_Item, Anotacion, "
            "Cntd_Solicitada) Values (?, ?, ?, ?, 'URGENTE', 3)",
            {req.left(6) + QString(clave), req, QString(tipo), item});
    const Cursor c = Datos::Logistica().detalle_requerimiento(req);
    EXPECT_EQ(prueba::columnas(c).mid(0, 6), seis);
    ASSERT_EQ(c.filas(), 2);
    // The description comes from a different table depending on Tipo_Item: "M" takes it from
    // alm_materiales and "S" from log_servicios.
    EXPECT_EQ(prueba::valores(c, "Descripcion"), QStringList({"CEMENTO " + material, "ALQUILER " + servicio}));
    EXPECT_EQ(c.valor(1, "Cantidad").numero(), dec("3"));
    EXPECT_TRUE(g.guion.mostrados.empty()) << g.guion.textos().join(" | ").toStdString();
}

// ---- The price window's save

// A material with its price row: every purchase and sale value 1.5, factor 1.000.
QString material_con_precios(const char* prefijo = "Z") {
    const QString material = prueba::clave_libre("alm_materiales", prefijo, 6);
    alta<Entidades::alm_materiales>({{"Id_Material", material}, {"Desc_Larga", "VALVULA " + material},
                                     {"Comercializable", 1}, {"Estado", 1}});
    Entidades::log_precios p;
    p.Id_Material() = material;
    // Starts at 1 because field 0 is the key set just above. The loop also puts 1.5 in the factor,
    // so the factor has to be assigned after it.
    for (int i = 1; i < p.num_campos(); ++i) p.campo(i) = dec("1.5");
    p.Factor_Utilid() = dec("1");
    // EXPECT rather than ASSERT, because the fatal googletest macros can only be used in functions
    // that return void.
    EXPECT_GT(Datos::Logistica().logprecios_insertar(p), 0);
    return material;
}

Entidades::log_precios precios_de(const QString& material) {
    return Datos::Logistica().cargar<Entidades::log_precios>(material);
}

// History keys are drawn from a rising counter, so sorting by Id_Registro gives the rows in the
// order they were written.
Cursor historial(const QString& material) {
    return prueba::Sql().ejecuta_sql_cursor(
        "Select * From log_historial_precios Where Id_Material = ? Order By Id_Registro", {material});
}

// Only the changed columns get a history row, in the fixed column order
// (not the order of the record's columns), with old, new and difference.
TEST(Logistica, ActualizarPreciosEscribeElHistorialDeLoCambiado) {
    REQUIERE_SERVIDOR();
    mensajes::GuionActivo g;
    const QString material = material_con_precios();
    Entidades::log_precios p = precios_de(material);
    ASSERT_TRUE(p.Valido);
    // The four values are assigned in an order that matches neither the expected history nor the
    // record, so the result cannot simply follow the assignments. By record order MU would come
    // before VT.
    p.Factor_Utilid() = dec("1.25");   // MU, the record's ninth column, written last
    p.Venta_Total() = dec("4");        // VT
    p.Compra_Afecto() = dec("10");     // CA
    p.Compra_Igv() = dec("1.8");       // CV
    // Date, time and user are passed in by the caller and must be stored as given in every history
    // row, so a fixed day can be compared exactly.
    const QDate hoy(2026, 3, 14);
    ASSERT_GT(Datos::Logistica().actualizar_precios_material(p, hoy, "09:05", "U0001"), 0)
        << g.guion.textos().join(" | ").toStdString();

    const Cursor h = historial(material);
    EXPECT_EQ(prueba::valores(h, "Tipo_Precio"), QStringList({"CA", "CV", "VT", "MU"}));
    ASSERT_EQ(h.filas(), 4);
    // Each row lists old value, new value and new minus old: for CA, 10 - 1.5 = 8.5, and for MU,
    // 1.25 - 1 = 0.25.
    const char* esperado[4][3] = {{"1.5", "10", "8.5"}, {"1.5", "1.8", "0.3"}, {"1.5", "4", "2.5"}, {"1", "1.25", "0.25"}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(h.valor(i, "Valor_Anterior").numero(), dec(esperado[i][0])) << i;
        EXPECT_EQ(h.valor(i, "Valor_Nuevo").numero(), dec(esperado[i][1])) << i;
        EXPECT_EQ(h.valor(i, "Valor_Diferencia").numero(), dec(esperado[i][2])) << i;
        EXPECT_EQ(h.valor(i, "Fec_Actualiza").fecha(), hoy);
        EXPECT_EQ(h.texto(i, "Hor_Actualiza"), "09:05");
        EXPECT_EQ(h.texto(i, "Id_User_Act"), "U0001");
    }
    const Entidades::log_precios guardado = precios_de(material);
    EXPECT_EQ(guardado.Compra_Afecto().numero(), dec("10"));
    EXPECT_EQ(guardado.Factor_Utilid().numero(), dec("1.25"));
    // A column that was not edited keeps its 1.5 through the save.
    EXPECT_EQ(guardado.Venta_Afecto().numero(), dec("1.5"));

    // The same values again: the save is taken and writes no history.
    EXPECT_GT(Datos::Logistica().actualizar_precios_material(guardado, hoy, "09:06", "U0001"), 0);
    EXPECT_EQ(historial(material).filas(), 4);
    EXPECT_TRUE(g.guion.mostrados.empty()) << g.guion.textos().join(" | ").toStdString();
}

// A history insert that fails (the third key drawn is already taken) undoes
// the whole save: the prices stay as they were, no history row stays, and
// the counter is given back.
TEST(Logistica, ActualizarPreciosFallaEnteraSiFallaUnHistorial) {
    REQUIERE_SERVIDOR();
    mensajes::GuionActivo g;
    const QString material = material_con_precios();
    const QString contador_antes =
        prueba::primer_valor("Select IFNULL(Valor_Indice, 0) From prg_tablas Where Id_Tabla = 'LOG02'");
    // Works out the key that the third draw will produce. With the counter at 7 the save would
    // draw 8, 9 and 10, so the key for 10 is the one to occupy. A counter that is still null
    // counts as 0.
    const QString tercera = prueba::primer_valor(
        "Select prg_formatear_indice(Pre_Indice, Ancho_Indice, IFNULL(Valor_Indice, 0) + 3) From prg_tablas "
        "Where Id_Tabla = 'LOG02'");
    ASSERT_FALSE(tercera.isEmpty());
    // The blocking row belongs to another material code, so historial(material) does not count it
    // and can still be expected to be empty.
    prueba::Sql().ejecuta_sql(
        "Insert Into log_historial_precios (Id_Registro, Id_Material, Tipo_Precio) Values (?, 'XXXXXX', 'CA')", {tercera});

    Entidades::log_precios p = precios_de(material);
    // Four changed prices call for four history rows, so the failure at the third comes with two
    // already inserted and one still to go. That makes the undo visible.
    p.Compra_Afecto() = dec("10");
    p.Compra_Inafecto() = dec("2");
    p.Compra_Igv() = dec("1.8");
    p.Compra_Total() = dec("13.8");
    EXPECT_LE(Datos::Logistica().actualizar_precios_material(p, QDate(2026, 3, 14), "09:05", "U0001"), 0);
    EXPECT_FALSE(g.guion.mostrados.empty());  // the driver's text reaches the user

    const Entidades::log_precios guardado = precios_de(material);
    EXPECT_EQ(guardado.Compra_Afecto().numero(), dec("1.5"));
    EXPECT_EQ(guardado.Compra_Total().numero(), dec("1.5"));
    EXPECT_EQ(historial(material).filas(), 0);
    // The first two draws had already moved the counter, so getting the old value back shows that
    // the counter is undone together with the rows.
    EXPECT_EQ(prueba::primer_valor("Select IFNULL(Valor_Indice, 0) From prg_tablas Where Id_Tabla = 'LOG02'"),
              contador_antes);
    // This row was inserted outside the save, so the undo does not remove it. Left in place, it
    // would block the third key drawn from the restored counter.
    prueba::Sql().ejecuta_sql("Delete From log_historial_precios Where Id_Registro = ?", {tercera});
}

// A material without a price row is refused with its own text.
TEST(Logistica, ActualizarPreciosSinFilaDePrecios) {
    REQUIERE_SERVIDOR();
    mensajes::GuionActivo g;
    const QString material = prueba::clave_libre("alm_materiales", "Z", 6);
    // The material itself exists and only its price row is missing, so the refusal can have no
    // other cause than that.
    alta<Entidades::alm_materiales>({{"Id_Material", material}, {"Desc_Larga", "CODO " + material}, {"Estado", 1}});
    Entidades::log_precios p;
    p.Id_Material() = material;
    p.Compra_Afecto() = dec("3");
    EXPECT_LE(Datos::Logistica().actualizar_precios_material(p, QDate(2026, 3, 14), "09:05", "U0001"), 0);
    EXPECT_TRUE(g.guion.textos().join(" ").contains("El material no tiene registro de precios"))
        << g.guion.textos().join(" | ").toStdString();
    EXPECT_EQ(historial(material).filas(), 0);
}

}  // namespace
