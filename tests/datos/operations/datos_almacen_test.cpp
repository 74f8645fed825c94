/*
 * Runs the warehouse operations against a real database and checks both the statement text they
 * send and the rows they return. The first three tests hand lists of cases to shared helpers, and
 * also cover several Datos::Logistica operations. The later ones insert their own rows, through
 * alta or plain SQL, under keys drawn for that run, and then look those keys up in what the
 * operations return. REQUIERE_SERVIDOR() comes first in each test, ahead of anything that needs
 * the connection. Where a GuionActivo is declared, the test also checks which messages the calls
 * produced.
 */
#include <gtest/gtest.h>

#include "datos/operations/datos_almacen.h"
#include "datos/operations/datos_logistica.h"
#include "tests/comun/entorno.h"
#include "tests/comun/limpieza.h"
#include "tests/comun/llamadas_prueba.h"
#include "tests/comun/sql_prueba.h"
#include "tests/comun/tablas_prueba.h"

namespace {

// Each table's insert, modify, list and read send their columns in the
// table's order.
TEST(Almacen, CadaTablaEnviaSusColumnas) {
    REQUIERE_SERVIDOR();
    using namespace Entidades;
    using A = Datos::Almacen;
    using L = Datos::Logistica;
    using prueba::familia;
    // These are the seven tables of the seven families below. The filled records have the same key
    // on every run, 'id_material' for instance, so a row left behind by an earlier run would share
    // its key with the next one.
    prueba::Limpieza antes({prueba::borrar_llenos(alm_undmedida()), prueba::borrar_llenos(alm_materiales()),
                            prueba::borrar_llenos(alm_almacenes()), prueba::borrar_llenos(veh_vehiculos()),
                            prueba::borrar_llenos(log_precios()), prueba::borrar_llenos(log_historial_precios()),
                            prueba::borrar_llenos(log_servicios())});
    // Each family ends with two expected argument lists, one for a filled record and one for an
    // empty record. In the filled one a text column holds its own name and a number holds its
    // position: in vehiculo the third value is 3, the tenth is 10, and the thirteenth, a date, is
    // '2026-01-13'. Decimals add a fraction that shows their scale, as in 5.25, 9.125 and
    // 2.500000. Two swapped columns therefore change the text. In the empty one text is '',
    // numbers are zero at the same scale and dates are '1900-01-01'.
    prueba::comprobar_familias({
        familia("undmedida", &A::undmedida_insertar, &A::undmedida_modificar, &A::undmedida_listado,
                &A::undmedida_obtener_x_id, "almundmedida_obtener_x_id_unidadmedida",
                "'id_unidadmedida','cod_sunat','desc_larga','desc_corta','tipo_unidad',6", "'','','','','',0"),
        familia("materiales", &A::materiales_insertar, &A::materiales_modificar, &A::materiales_listado,
                &A::materiales_obtener_x_id, "almmateriales_obtener_x_id_material",
                "'id_material','codbarra','id_grupo','id_marca','desc_larga','desc_corta','id_um_princ','id_um_sec',"
                "9.125,10,11,12,13,14",
                "'','','','','','','','',0.000,0,0,0,0,0"),
        familia("almacen", &A::almacen_insertar, &A::almacen_modificar, &A::almacen_listado, &A::almacen_obtener_x_id,
                "almalmacenes_obtener_x_id_almacen",
                "'id_almacen','id_sucursal','desc_larga','desc_corta',5.25,6,7,8,9", "'','','','',0.00,0,0,0,0"),
        familia("vehiculo", &A::vehiculo_insertar, &A::vehiculo_modificar, &A::vehiculo_listado,
                &A::vehiculo_obtener_x_id, "vehvehiculos_obtener_x_id_vehiculo",
                "'id_vehiculo','placa',3,'id_marca','id_tipo','id_tipomod','id_uso','descripcion','id_combustible',10,"
                "'id_sucasigna',12,'2026-01-13',14",
                "'','',0,'','','','','','',0,'',0,'1900-01-01',0"),
        familia("logprecios", &L::logprecios_insertar, &L::logprecios_modificar, &L::logprecios_listado,
                &L::logprecios_obtener_x_id, "logprecios_obtener_x_id_material",
                "'id_material',2.500000,3.500000,4.500000,5.500000,6.500000,7.500000,8.500000,9.125,10.500000,"
                "11.500000,12.500000,13.500000,14.500000",
                "'',0.000000,0.000000,0.000000,0.000000,0.000000,0.000000,0.000000,0.000,0.000000,0.000000,0.000000,"
                "0.000000,0.000000"),
        familia("histprecio", &L::histprecio_insertar, &L::histprecio_modificar, &L::histprecio_listado,
                &L::histprecio_obtener_x_id, "loghistorialprecios_obtener_x_id_registro",
                "'id_registro','id_material','tipo_precio',4.500000,5.500000,6.500000,'2026-01-07','hor_actualiza',"
                "'id_user_act'",
                "'','','',0.000000,0.000000,0.000000,'1900-01-01','',''"),
        familia("servicios", &L::servicios_insertar, &L::servicios_modificar, &L::servicios_listado,
                &L::servicios_obtener_x_id, "logservicios_obtener_x_id_servicio",
                "'id_servicio','desc_larga','desc_corta','id_umedida',5.500000,6,7", "'','','','',0.000000,0,0"),
    });
    prueba::Limpieza despues({prueba::borrar_llenos(log_precios())});
}

// Covers four listings, not only the units: materials, warehouses and services go through the same
// check. Each case pairs a listing with its table and with column names, and each lambda builds
// its own Almacen or Logistica, so no case depends on what another left in the object.
TEST(Almacen, ListaDeUnidadesDeMedida) {
    REQUIERE_SERVIDOR();
    prueba::comprobar_listas({
        {"undmedida_listado", [] { return Datos::Almacen().undmedida_listado(); }, "alm_undmedida", 10,
         {"Id_UnidadMedida", "Desc_Larga", "Tipo_Unidad", "Estado"}},
        {"materiales_listado", [] { return Datos::Almacen().materiales_listado(); }, "alm_materiales", 6,
         {"Id_Material", "Id_Grupo", "Desc_Larga"}},
        {"almacen_listado", [] { return Datos::Almacen().almacen_listado(); }, "alm_almacenes", 10,
         {"Id_Almacen", "Desc_Larga", "Estado"}},
        {"servicios_listado", [] { return Datos::Logistica().servicios_listado(); }, "log_servicios", 10,
         {"Id_Servicio", "Desc_Larga", "Estado"}},
    });
}

using prueba::alta;
using prueba::dec;

TEST(Almacen, CadaOperacionEnviaSuSentencia) {
    REQUIERE_SERVIDOR();
    using Entidades::alm_movimientos;
    using Entidades::log_precios;
    // Only the key and the type are set. The expected modify call shows that the fields left alone
    // still take their place in the argument list, as ''.
    alm_movimientos medio;
    medio.Id_Movimiento() = "M1";
    medio.Tipo() = "I";
    Datos::Almacen a;
    Datos::Logistica l;
    // The expected texts follow two forms: a call without arguments ends in "()", and one with
    // arguments ends in ");". The serial goes in with spaces around it and has to come out as
    // 'ABC-1', while '000123' keeps its leading zeros because it travels as quoted text. Records
    // built by con_nulos from a key alone must send '' or a zero at the column's scale for the
    // rest, never the word NULL. The lambdas hold a, l and medio by reference, so those must
    // outlive this call.
    prueba::comprobar_llamadas({
        {"undmedida_listado", [&] { a.undmedida_listado(); }, "Call almundmedida_listado()"},
        {"medidores_disponibles", [&] { a.medidores_disponibles(); }, "Call cat_medidores_disponibles()"},
        {"obtener_medidor_x_serie", [&] { a.obtener_medidor_x_serie("  ABC-1 "); },
         "Call almstock_obtener_medidor_x_serie('ABC-1');"},
        {"lista_vehiculos_registrados", [&] { a.lista_vehiculos_registrados(); },
         "Call veh_lista_vehiculos_registrados()"},
        {"movimiento_insertar", [&] { a.movimiento_insertar(prueba::con_nulos<alm_movimientos>("M1")); },
         "Call almmovimientos_insertar('M1','','','',0);"},
        {"movimiento_modificar", [&] { a.movimiento_modificar(medio); },
         "Call almmovimientos_modificar('M1','I','','','');"},
        {"movimiento_listado", [&] { a.movimiento_listado(); }, "Call almmovimientos_listado()"},
        {"movimiento_obtener_x_id", [&] { a.movimiento_obtener_x_id("M1"); },
         "Call almmovimientos_obtener_x_id_movimiento('M1');"},
        {"sincroniza_tabla_lista_precio_materiales", [&] { l.sincroniza_tabla_lista_precio_materiales(); },
         "Call log_sincroniza_tabla_lista_precio_materiales()"},
        {"obtener_precio_material", [&] { l.obtener_precio_material("000123"); },
         "Call log_precios_materiales('000123');"},
        {"logprecios_insertar", [&] { l.logprecios_insertar(prueba::con_nulos<log_precios>("000123")); },
         "Call logprecios_insertar('000123',0.000000,0.000000,0.000000,0.000000,0.000000,0.000000,0.000000,0.000,"
         "0.000000,0.000000,0.000000,0.000000,0.000000);"},
    });
}

// A meter can be installed in state 1 with at least one unit of its serial
// in stock under the meters' material code.
TEST(Almacen, MedidoresDisponiblesSonLosDeEstadoUnoConStock) {
    REQUIERE_SERVIDOR();
    // Declared before the calls so that it is in place when they run; the last check of the test
    // wants it to have collected nothing.
    mensajes::GuionActivo g;
    const QString marca = prueba::clave_unica("Z", 10), modelo = prueba::clave_unica("Z", 10);
    const QString almacen = prueba::clave_unica("Z", 10), suc = prueba::clave_libre("gen_sucursal", "Z", 3);
    // Later rows carry the keys of earlier ones: the warehouse names this branch, and the model
    // names the brand.
    alta<Entidades::gen_sucursal>({{"Id_Sucursal", suc}, {"Desc_Larga", "SUC " + suc}, {"Estado", 1}});
    alta<Entidades::alm_almacenes>({{"Id_Almacen", almacen}, {"Id_Sucursal", suc}, {"Desc_Larga", "ALM " + almacen},
                                    {"Estado", 1}});
    // cat_tcomun holds more than one list, told apart by Id_Tabla. Meter brands go under "CAT30"
    // here, while the material brands in MaterialesDeUnGrupo go under "ALM03".
    alta<Entidades::cat_tcomun>({{"Id_Registro", marca}, {"Id_Tabla", "CAT30"}, {"Desc_Larga", "MARCA " + marca},
                                 {"Estado", 1}});
    alta<Entidades::cat_modelos_medidor>({{"Id_Modelo", modelo}, {"Id_Marca", marca},
                                          {"Desc_Larga", "MODELO " + modelo}, {"Estado", 1}});
    // One meter together with its stock row. A null codigo means the row is never inserted, which
    // is a different case from a row whose Cantidad is 0, and both must leave the meter out. The
    // que text only labels a failure.
    struct Caso {
        const char* que;
        int estado;
        const char* codigo;   // material of its stock row; nullptr: no row
        const char* cantidad;
        bool disponible;
    };
    // The first two cases meet both conditions, and each of the others breaks just one of them.
    // The order matters: series[i] belongs to casos[i], and the serial lookups further down count
    // on index 1 having 3 units and index 3 having no stock row.
    const std::vector<Caso> casos = {
        {"estado 1 con una unidad", 1, "000387", "1", true},
        {"estado 1 con varias", 1, "000387", "3", true},
        {"estado 2 con stock", 2, "000387", "1", false},
        {"estado 1 sin fila de stock", 1, nullptr, "", false},
        {"estado 1 con stock 0", 1, "000387", "0", false},
        {"estado 1 con su serie en otro material", 1, "000388", "5", false},
    };
    std::vector<QString> series;
    for (const Caso& c : casos) {
        const QString serie = prueba::clave_unica("S", 12);
        series.push_back(serie);
        alta<Entidades::cat_medidores>({{"Id_Medidor", prueba::clave_unica("Z", 10)}, {"Serie_Fabricante", serie},
                                        {"Id_Marca", marca}, {"Id_Modelo", modelo}, {"Estado", c.estado}});
        if (c.codigo)
            prueba::Sql().ejecuta_sql(
                "Insert Into alm_stock (Codigo, CodSerie, Id_Almacen, Cantidad) Values (?, ?, ?, ?)",
                {QString(c.codigo), serie, almacen, dec(c.cantidad)});
    }
    // Called once, after all six meters exist, so a single listing answers every case.
    const Cursor d = Datos::Almacen().medidores_disponibles();
    EXPECT_EQ(prueba::columnas(d), QStringList({"Id_Medidor", "Serie_Fabricante", "Id_Marca", "Marca", "Id_Modelo",
                                               "Modelo"}));
    for (size_t i = 0; i < casos.size(); ++i) {
        SCOPED_TRACE(casos[i].que);
        // The listing may also hold meters that this test did not create, so each one is searched
        // for by its serial and the rows are not counted. A negative index means it is absent.
        const int fila = prueba::fila_de(d, "Serie_Fabricante", series[i]);
        EXPECT_EQ(fila >= 0, casos[i].disponible);
        if (fila >= 0) {
            EXPECT_EQ(d.texto(fila, "Marca"), "MARCA " + marca);
            EXPECT_EQ(d.texto(fila, "Modelo"), "MODELO " + modelo);
        }
    }

    const Cursor stock = Datos::Almacen().obtener_medidor_x_serie(series[1]);
    // Only the first three names and their order are fixed here; columns after them may change
    // without breaking the test.
    EXPECT_EQ(prueba::columnas(stock).mid(0, 3), QStringList({"Sucursal", "Almacen", "Cantidad"}));
    ASSERT_EQ(stock.filas(), 1);
    EXPECT_EQ(stock.texto(0, "Sucursal"), "SUC " + suc);
    EXPECT_EQ(stock.valor(0, "Cantidad").numero(), dec("3"));
    // This serial belongs to the meter without a stock row. Finding nothing is a valid answer: the
    // cursor is empty but not failed, and no message may be shown.
    const Cursor sin = Datos::Almacen().obtener_medidor_x_serie(series[3]);
    EXPECT_FALSE(sin.fallido());
    EXPECT_TRUE(sin.vacio());
    EXPECT_TRUE(g.guion.mostrados.empty()) << g.guion.textos().join(" | ").toStdString();
}

// A connection has one reading a period: a second one is refused with the
// database's text and the first stays.
TEST(Almacen, UnaLecturaPorSuministroYPeriodo) {
    REQUIERE_SERVIDOR();
    mensajes::GuionActivo g;
    const QString suministro = prueba::clave_unica("Z", 8);
    // Each reading gets a new Id_Registro, so a refusal cannot come from a repeated record key,
    // only from the connection and period together. A positive result means the row went in, a
    // negative one that it was refused.
    const auto lectura = [&](const char* periodo, const char* consumo) {
        Entidades::ope_medidas m;
        m.Id_Registro() = prueba::clave_unica("Z", 10);
        m.Id_Suministro() = suministro;
        m.Id_Periodo() = periodo;
        m.Consumo() = dec(consumo);
        return Datos::aa_clase_base_datos_aa().insertar(m);
    };
    EXPECT_GT(lectura("203001", "10"), 0);
    EXPECT_GT(lectura("203002", "11"), 0);
    // Repeats period 203001 with a consumption of 99. The different value lets the query below
    // tell a kept first reading (10) from an overwritten one.
    EXPECT_LT(lectura("203001", "99"), 0);
    EXPECT_EQ(g.guion.contar("aviso"), 1);
    // Sorting by period puts 203001 in row 0 and 203002 in row 1, so row 0 is the reading that was
    // tried twice.
    const Cursor filas = prueba::Sql().ejecuta_sql_cursor(
        "Select Consumo From ope_medidas Where Id_Suministro = ? Order By Id_Periodo", {suministro});
    ASSERT_EQ(filas.filas(), 2);
    EXPECT_EQ(filas.valor(0, "Consumo").numero(), dec("10"));
}

// A vehicle loads by its plate, the second key column, as by its key.
TEST(Almacen, VehiculoPorPlaca) {
    REQUIERE_SERVIDOR();
    const QString id = prueba::clave_unica("Z", 10), placa = prueba::clave_unica("P", 6);
    alta<Entidades::veh_vehiculos>({{"Id_Vehiculo", id}, {"Placa", placa}, {"Descripcion", "CAMIONETA " + placa},
                                    {"Id_SucAsigna", "S01"}, {"Estado", 1}});
    Datos::Almacen a;
    // The 2 selects the second key column. Without that argument, as in the load by id below, the
    // value is matched against the first.
    const auto por_placa = a.cargar<Entidades::veh_vehiculos>(placa, 2);
    ASSERT_TRUE(por_placa.Valido);
    EXPECT_EQ(por_placa.Id_Vehiculo().t(), id);
    EXPECT_EQ(por_placa.Descripcion().t(), "CAMIONETA " + placa);
    EXPECT_EQ(a.cargar<Entidades::veh_vehiculos>(id).Placa().t(), placa);
    // A plate that matches no vehicle still returns a record, with Valido false, so callers have
    // to test Valido before using the fields.
    EXPECT_FALSE(a.cargar<Entidades::veh_vehiculos>(prueba::clave_unica("Q", 6), 2).Valido);

    const Cursor lista = a.lista_vehiculos_registrados();
    const int fila = prueba::fila_de(lista, "Id_Vehiculo", id);
    ASSERT_GE(fila, 0);
    // Read by position on purpose of the check: plate in column 0 and description in column 1.
    // Reordering the columns of the listing breaks this even if their names stay.
    EXPECT_EQ(lista.valor(fila, 0).t(), placa);
    EXPECT_EQ(lista.valor(fila, 1).t(), "CAMIONETA " + placa);
}

// A serial stocked in two warehouses gives both rows.
TEST(Almacen, SerieEnDosAlmacenes) {
    REQUIERE_SERVIDOR();
    const QString serie = prueba::clave_unica("S", 12);
    QStringList almacenes;
    // Both rows share the serial and the material code and differ in warehouse and quantity, 1 in
    // the first and 2 in the second.
    for (int i = 0; i < 2; ++i) {
        almacenes << prueba::clave_unica("Z", 10);
        alta<Entidades::alm_almacenes>({{"Id_Almacen", almacenes.last()}, {"Id_Sucursal", "S01"},
                                        {"Desc_Larga", "ALMACEN " + almacenes.last()}, {"Estado", 1}});
        prueba::Sql().ejecuta_sql(
            "Insert Into alm_stock (Codigo, CodSerie, Id_Almacen, Cantidad) Values ('000387', ?, ?, ?)",
            {serie, almacenes.last(), dec(i ? "2" : "1")});
    }
    const Cursor c = Datos::Almacen().obtener_medidor_x_serie(serie);
    ASSERT_EQ(c.filas(), 2);
    // This compares ordered lists, so the warehouse created first must also come back first.
    EXPECT_EQ(prueba::valores(c, "Almacen"), QStringList({"ALMACEN " + almacenes[0], "ALMACEN " + almacenes[1]}));
    // The test does not create branch S01. It relies on the database already having it under this
    // name.
    EXPECT_EQ(c.texto(0, "Sucursal"), "SEDE PRINCIPAL");
}

// The materials of one group with their unit and brand; another group's stay out.
TEST(Almacen, MaterialesDeUnGrupo) {
    REQUIERE_SERVIDOR();
    const QString grupo = prueba::clave_unica("G", 10), otro = prueba::clave_unica("G", 10);
    const QString unidad = prueba::clave_unica("U", 10), marca = prueba::clave_unica("B", 10);
    alta<Entidades::alm_undmedida>({{"Id_UnidadMedida", unidad}, {"Desc_Larga", "METRO " + unidad}, {"Estado", 1}});
    alta<Entidades::cat_tcomun>({{"Id_Registro", marca}, {"Id_Tabla", "ALM03"}, {"Desc_Larga", "MARCA " + marca},
                                 {"Estado", 1}});
    QStringList materiales;
    // "TUBO B" is created before "TUBO A" so that creation order and alphabetical order disagree,
    // and it has Estado 0 to show whether inactive materials are listed. "CODO" belongs to the
    // other group.
    for (const auto& [g, desc, estado] : {std::tuple{grupo, "TUBO B", 0}, std::tuple{grupo, "TUBO A", 1},
                                          std::tuple{otro, "CODO", 1}}) {
        materiales << prueba::clave_libre("alm_materiales", "Z", 6);
        alta<Entidades::alm_materiales>({{"Id_Material", materiales.last()}, {"Id_Grupo", g}, {"Id_Marca", marca},
                                         {"Desc_Larga", QString(desc)}, {"Id_UM_Princ", unidad},
                                         {"Control_Stock", 1}, {"cui", 0}, {"Estado", estado}});
    }
    const Cursor c = Datos::Almacen().lista_materiales_x_grupo(grupo);
    EXPECT_EQ(prueba::columnas(c).mid(0, 7),
              QStringList({"Id_Material", "Desc_Larga", "Und_Medida", "Marca", "Control_Stock", "cui", "Estado"}));
    // Index 1 is "TUBO A" and index 0 is "TUBO B": the rows come sorted by description, the one
    // with Estado 0 is included, and materiales[2] is missing because of its group.
    EXPECT_EQ(prueba::valores(c, "Id_Material"), QStringList({materiales[1], materiales[0]}));
    ASSERT_EQ(c.filas(), 2);
    // Unit and brand arrive as their descriptions, although the material row stores only their
    // keys.
    EXPECT_EQ(c.texto(0, "Und_Medida"), "METRO " + unidad);
    EXPECT_EQ(c.texto(0, "Marca"), "MARCA " + marca);
}

}  // namespace
