#include <gtest/gtest.h>

#include "datos/operations/datos_almacen.h"
#include "datos/operations/datos_logistica.h"
#include "tests/comun/entorno.h"
#include "tests/comun/llamadas_prueba.h"
#include "tests/comun/sql_prueba.h"
#include "tests/comun/tablas_prueba.h"

namespace {

TEST(Almacen, ListaDeUnidadesDeMedida) {
    REQUIERE_SERVIDOR();
    prueba::comprobar_listas({
        {"undmedida_listado", [] { return Datos::Almacen().undmedida_listado(); }, "alm_undmedida", 10,
         {"Id_UnidadMedida", "Desc_Larga", "Tipo_Unidad", "Estado"}},
    });
}

using prueba::alta;
using prueba::dec;

TEST(Almacen, CadaOperacionEnviaSuSentencia) {
    REQUIERE_SERVIDOR();
    using Entidades::alm_movimientos;
    using Entidades::log_precios;
    alm_movimientos medio;
    medio.Id_Movimiento() = "M1";
    medio.Tipo() = "I";
    Datos::Almacen a;
    Datos::Logistica l;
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
    mensajes::GuionActivo g;
    const QString marca = prueba::clave_unica("Z", 10), modelo = prueba::clave_unica("Z", 10);
    const QString almacen = prueba::clave_unica("Z", 10), suc = prueba::clave_libre("gen_sucursal", "Z", 3);
    alta<Entidades::gen_sucursal>({{"Id_Sucursal", suc}, {"Desc_Larga", "SUC " + suc}, {"Estado", 1}});
    alta<Entidades::alm_almacenes>({{"Id_Almacen", almacen}, {"Id_Sucursal", suc}, {"Desc_Larga", "ALM " + almacen},
                                    {"Estado", 1}});
    alta<Entidades::cat_tcomun>({{"Id_Registro", marca}, {"Id_Tabla", "CAT30"}, {"Desc_Larga", "MARCA " + marca},
                                 {"Estado", 1}});
    alta<Entidades::cat_modelos_medidor>({{"Id_Modelo", modelo}, {"Id_Marca", marca},
                                          {"Desc_Larga", "MODELO " + modelo}, {"Estado", 1}});
    struct Caso {
        const char* que;
        int estado;
        const char* codigo;   // material of its stock row; nullptr: no row
        const char* cantidad;
        bool disponible;
    };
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
    const Cursor d = Datos::Almacen().medidores_disponibles();
    EXPECT_EQ(prueba::columnas(d), QStringList({"Id_Medidor", "Serie_Fabricante", "Id_Marca", "Marca", "Id_Modelo",
                                               "Modelo"}));
    for (size_t i = 0; i < casos.size(); ++i) {
        SCOPED_TRACE(casos[i].que);
        const int fila = prueba::fila_de(d, "Serie_Fabricante", series[i]);
        EXPECT_EQ(fila >= 0, casos[i].disponible);
        if (fila >= 0) {
            EXPECT_EQ(d.texto(fila, "Marca"), "MARCA " + marca);
            EXPECT_EQ(d.texto(fila, "Modelo"), "MODELO " + modelo);
        }
    }

    const Cursor stock = Datos::Almacen().obtener_medidor_x_serie(series[1]);
    EXPECT_EQ(prueba::columnas(stock).mid(0, 3), QStringList({"Sucursal", "Almacen", "Cantidad"}));
    ASSERT_EQ(stock.filas(), 1);
    EXPECT_EQ(stock.texto(0, "Sucursal"), "SUC " + suc);
    EXPECT_EQ(stock.valor(0, "Cantidad").numero(), dec("3"));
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
    EXPECT_LT(lectura("203001", "99"), 0);
    EXPECT_EQ(g.guion.contar("aviso"), 1);
    const Cursor filas = prueba::Sql().ejecuta_sql_cursor(
        "Select Consumo From ope_medidas Where Id_Suministro = ? Order By Id_Periodo", {suministro});
    ASSERT_EQ(filas.filas(), 2);
    EXPECT_EQ(filas.valor(0, "Consumo").numero(), dec("10"));
}

}  // namespace
