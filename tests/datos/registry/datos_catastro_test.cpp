/*
 * Checks the cadastre's data class against a real server, from the text of the statements it sends
 * to the rows it reads back. Tables that share the same four operations (insert, modify, list, get
 * by key) are described as data and handed to common checkers, so covering another table mostly
 * means adding an entry. Queries with joins or computed columns are tested on a few rows built for
 * the purpose, with unique keys that let each test find its own rows among others. Every test
 * starts with REQUIERE_SERVIDOR.
 */
#include <gtest/gtest.h>

#include "core/entidades/entidades.h"
#include "datos/registry/datos_catastro.h"
#include "tests/comun/entorno.h"
#include "tests/comun/limpieza.h"
#include "tests/comun/tablas_prueba.h"

namespace {
using Datos::Catastro;

// Each entry pairs a list method with the table it should return and the columns expected from it.
// The call is wrapped in a lambda so that the checker decides when it runs.
TEST(Catastro, CadaListaLeeSuTablaEntera) {
    REQUIERE_SERVIDOR();
    prueba::comprobar_listas({
        {"horabas_listado", [] { return Catastro().horabas_listado(); }, "cat_horabast", 10,
         {"Id_Horario", "Descripcion", "Estado"}},
        {"tserv_listado", [] { return Catastro().tserv_listado(); }, "cat_tservic", 10,
         {"Id_TServic", "Desc_Larga", "Estado"}},
    });
}

// Two entries share one list, one active and one inactive, and a third belongs to another list.
// The query must return the first two whatever their state and leave the third out.
TEST(Catastro, EntradasDeUnaListaDeCodigosComunesActivasOno) {
    REQUIERE_SERVIDOR();
    // The list codes are made unique for this run, so the exact comparison at the end cannot be
    // upset by entries already in the table.
    const QString lista = prueba::clave_unica("Z", 5), otra = prueba::clave_unica("Z", 5);
    QStringList esperadas;
    for (const auto& [id_tabla, estado] : std::vector<std::pair<QString, int>>{{lista, 1}, {lista, 0}, {otra, 1}}) {
        Entidades::cat_tcomun e;
        e.Id_Registro() = prueba::clave_unica("Z", 10);
        e.Id_Tabla() = id_tabla;
        e.Codigo() = "C1";
        e.Desc_Larga() = "ENTRADA " + e.Id_Registro().t();
        e.Desc_Corta() = "ENTRADA";
        e.Estado() = estado;
        // The insert must report more than zero to count as done; stopping here avoids blaming the
        // query for a row that was never stored.
        ASSERT_GT(Catastro().insertar(e), 0);
        // Only the keys of the queried list are expected, including the one stored with state 0.
        if (id_tabla == lista) esperadas << e.Id_Registro().t();
    }
    // The keys are generated, so their insertion order says nothing about their sorted order. The
    // query's rows are compared as they come, which requires them in key order.
    esperadas.sort();
    const Cursor c = Catastro().tcomun_listado_x_idtabla(lista);
    EXPECT_EQ(prueba::columnas(c),
              QStringList({"Id_Registro", "Id_Tabla", "Codigo", "Desc_Larga", "Desc_Corta", "Estado"}));
    EXPECT_EQ(prueba::valores(c, "Id_Registro"), esperadas);
}

// Compares each method with the literal statement it must send, so a renamed procedure, a swapped
// argument or a different way of writing an empty value shows up here.
TEST(Catastro, SentenciasDeCadaMetodo) {
    REQUIERE_SERVIDOR();
    using C = Catastro;
    using namespace Entidades;
    using prueba::familia;
    // There is one entry for each of the thirteen tables whose families are checked below. A
    // family added there needs its table added here too, or its filled rows are not covered by
    // this cleanup.
    prueba::Limpieza l({prueba::borrar_llenos(cat_horabast()), prueba::borrar_llenos(cat_reservorios()),
                        prueba::borrar_llenos(cat_sectores()), prueba::borrar_llenos(cat_zonas()),
                        prueba::borrar_llenos(cat_manzanas()), prueba::borrar_llenos(cat_vias()),
                        prueba::borrar_llenos(cat_usopredio()), prueba::borrar_llenos(cat_tservic()),
                        prueba::borrar_llenos(cat_tcomun()), prueba::borrar_llenos(cat_medidores()),
                        prueba::borrar_llenos(cat_modelos_medidor()), prueba::borrar_llenos(cat_lotes()),
                        prueba::borrar_llenos(cat_sublote())});
    // In the first argument list a text holds its own column name and a number holds its position,
    // with .25 added for decimals: the reservoir's capacity is seventh, so it reads 7.25. Two
    // swapped arguments therefore always change the statement. The second list is the empty form:
    // '' for texts, 0 for integers and 0.00 for decimals.
    prueba::comprobar_familias({
        familia("horabas", &C::horabas_insertar, &C::horabas_modificar, &C::horabas_listado, &C::horabas_obtener_x_id,
                "cathorabast_obtener_x_id_horario", "'id_horario','descripcion',3,4,5,6,7,8,9", "'','',0,0,0,0,0,0,0"),
        familia("reservorio", &C::reservorio_insertar, &C::reservorio_modificar, &C::reservorio_listado,
                &C::reservorio_obtener_x_id, "catreservorios_obtener_x_id_reservorio",
                "'id_reservorio','desc_larga','desc_corta','direccion','id_ubigeo','anotacion',7.25,8",
                "'','','','','','',0.00,0"),
        familia("sectores", &C::sectores_insertar, &C::sectores_modificar, &C::sectores_listado,
                &C::sectores_obtener_x_id, "catsectores_obtener_x_id_sector",
                "'id_sector','id_ubigeo','cod_sector','desc_larga','desc_corta',6", "'','','','','',0"),
        familia("catzona", &C::catzona_insertar, &C::catzona_modificar, &C::catzona_listado, &C::catzona_obtener_x_id,
                "catzonas_obtener_x_id_zona", "'id_zona','cod_zona','id_tipo','id_sector','descripcion',6",
                "'','','','','',0"),
        familia("manzana", &C::manzana_insertar, &C::manzana_modificar, &C::manzana_listado, &C::manzana_obtener_x_id,
                "catmanzanas_obtener_x_id_manzana", "'id_manzana','cod_manzana','id_zona','descripcion',5",
                "'','','','',0"),
        familia("via", &C::via_insertar, &C::via_modificar, &C::via_listado, &C::via_obtener_x_id,
                "catvias_obtener_x_id_via", "'id_via','id_tipo','id_manzana','descripcion',5", "'','','','',0"),
        familia("usopredio", &C::usopredio_insertar, &C::usopredio_modificar, &C::usopredio_listado,
                &C::usopredio_obtener_x_id, "catusopredio_obtener_x_id_registro",
                "'id_registro','descripcion','tipo',4", "'','','',0"),
        familia("tserv", &C::tserv_insertar, &C::tserv_modificar, &C::tserv_listado, &C::tserv_obtener_x_id,
                "cattservic_obtener_x_id_tservic", "'id_tservic','desc_larga','desc_corta',4", "'','','',0"),
        familia("tcomun", &C::tcomun_insertar, &C::tcomun_modificar, &C::tcomun_listado, &C::tcomun_obtener_x_id,
                "cattcomun_obtener_x_id_registro", "'id_registro','id_tabla','codigo','desc_larga','desc_corta',6",
                "'','','','','',0"),
        familia("medidor", &C::medidor_insertar, &C::medidor_modificar, &C::medidor_listado, &C::medidor_obtener_x_id,
                "catmedidores_obtener_x_id_medidor",
                "'id_medidor','serie_fabricante','cod_interno','id_marca','id_modelo',6,'id_sucursal_alm',8",
                "'','','','','',0,'',0"),
        familia("modmedidor", &C::modmedidor_insertar, &C::modmedidor_modificar, &C::modmedidor_listado,
                &C::modmedidor_obtener_x_id, "catmodelosmedidor_obtener_x_id_modelo",
                "'id_modelo','id_marca','desc_larga','desc_corta','id_clase','id_diametro','id_tipo',8.25,9.25,10.25,"
                "'id_presion','id_material','id_normafav',14",
                "'','','','','','','',0.00,0.00,0.00,'','','',0"),
        familia("lotes", &C::lotes_insertar, &C::lotes_modificar, &C::lotes_listado, &C::lotes_obtener_x_id,
                "catlotes_obtener_x_id_lote", "'id_lote','descripcion',3", "'','',0"),
        familia("sublote", &C::sublote_insertar, &C::sublote_modificar, &C::sublote_listado, &C::sublote_obtener_x_id,
                "catsublote_obtener_x_id_sublote", "'id_sublote','id_lote','descripcion',4", "'','','',0"),
    });
    // These calls do not fit the four-operation shape, so each has its full statement written out.
    // The text must match to the last character: here the calls without arguments end in "()" and
    // those with arguments end in ");". The first entry shows that null fields are sent as '' and
    // 0, never as NULL.
    prueba::comprobar_llamadas({
            {"horabas_insertar nulos", [] { C().horabas_insertar(prueba::con_nulos<cat_horabast>("id_nulo")); },
             "Call cathorabast_insertar('id_nulo','',0,0,0,0,0,0,0);"},
            {"listado_hora_abastecimiento", [] { C().listado_hora_abastecimiento(); },
             "Call cat_listado_hora_abastecimiento()"},
            {"sectores_listado_total", [] { C().sectores_listado_total(); }, "Call cat_listado_sectores()"},
            {"tcomun_listado_x_idtabla", [] { C().tcomun_listado_x_idtabla("CAT30"); },
             "Call cat_tcomun_listado_x_idtabla('CAT30');"},
            {"datos_modelos_medidor", [] { C().datos_modelos_medidor("M1"); }, "Call cat_datos_x_modelo('M1');"},
            {"lista_medidores", [] { C().lista_medidores(); }, "Call cat_lista_medidores()"},
            {"datos_medidor", [] { C().datos_medidor("ME1"); }, "Call cat_datos_medidor('ME1');"},
    });
}

// Where the statement test looks at the text sent, this one is about the data: each entry ties an
// entity and its column names to the four methods that write and read it.
TEST(Catastro, CadaTablaIdaYVuelta) {
    REQUIERE_SERVIDOR();
    using C = Catastro;
    using namespace Entidades;
    using prueba::operaciones;
    // The column names are given in the order of the procedure's arguments, the same order used in
    // the statement test. A new column has to be added in both places.
    prueba::comprobar_operaciones({
        operaciones<cat_horabast, C>("horabas", {"Id_Horario", "Descripcion", "Mn_HorIni", "Mn_HorFin", "Td_HorIni",
                                                 "Td_HorFin", "Nc_HorIni", "Nc_HorFin", "Estado"},
                                     &C::horabas_insertar, &C::horabas_modificar, &C::horabas_listado,
                                     &C::horabas_obtener_x_id),
        operaciones<cat_reservorios, C>("reservorio", {"Id_Reservorio", "Desc_Larga", "Desc_Corta", "Direccion",
                                                       "Id_Ubigeo", "Anotacion", "Capacidad", "Estado"},
                                        &C::reservorio_insertar, &C::reservorio_modificar, &C::reservorio_listado,
                                        &C::reservorio_obtener_x_id),
        operaciones<cat_zonas, C>("catzona", {"Id_Zona", "Cod_Zona", "Id_Tipo", "Id_Sector", "Descripcion", "Estado"},
                                  &C::catzona_insertar, &C::catzona_modificar, &C::catzona_listado,
                                  &C::catzona_obtener_x_id),
        operaciones<cat_manzanas, C>("manzana", {"Id_Manzana", "Cod_Manzana", "Id_Zona", "Descripcion", "Estado"},
                                     &C::manzana_insertar, &C::manzana_modificar, &C::manzana_listado,
                                     &C::manzana_obtener_x_id),
        operaciones<cat_vias, C>("via", {"Id_Via", "Id_Tipo", "Id_Manzana", "Descripcion", "Estado"}, &C::via_insertar,
                                 &C::via_modificar, &C::via_listado, &C::via_obtener_x_id),
        operaciones<cat_tcomun, C>("tcomun", {"Id_Registro", "Id_Tabla", "Codigo", "Desc_Larga", "Desc_Corta", "Estado"},
                                   &C::tcomun_insertar, &C::tcomun_modificar, &C::tcomun_listado,
                                   &C::tcomun_obtener_x_id),
        operaciones<cat_medidores, C>("medidor", {"Id_Medidor", "Serie_Fabricante", "Cod_Interno", "Id_Marca",
                                                  "Id_Modelo", "Anio", "Id_Sucursal_Alm", "Estado"},
                                      &C::medidor_insertar, &C::medidor_modificar, &C::medidor_listado,
                                      &C::medidor_obtener_x_id),
        operaciones<cat_modelos_medidor, C>("modmedidor",
                                            {"Id_Modelo", "Id_Marca", "Desc_Larga", "Desc_Corta", "Id_Clase",
                                             "Id_Diametro", "Id_Tipo", "Caudal_Min", "Caudal_Max", "Caudal_Nom",
                                             "Id_Presion", "Id_Material", "Id_NormaFav", "Estado"},
                                            &C::modmedidor_insertar, &C::modmedidor_modificar, &C::modmedidor_listado,
                                            &C::modmedidor_obtener_x_id),
        operaciones<cat_lotes, C>("lotes", {"Id_Lote", "Descripcion", "Estado"}, &C::lotes_insertar,
                                  &C::lotes_modificar, &C::lotes_listado, &C::lotes_obtener_x_id),
        operaciones<cat_sublote, C>("sublote", {"Id_SubLote", "Id_Lote", "Descripcion", "Estado"},
                                    &C::sublote_insertar, &C::sublote_modificar, &C::sublote_listado,
                                    &C::sublote_obtener_x_id),
    });
}

// Builds a brand, a class, a diameter, a model, three meters, a sector and a schedule, then reads
// them through the queries that resolve keys into names or compute totals. The rows must be
// inserted before the reads, and the model before the meters that carry its key.
TEST(Catastro, LecturasEspecialesSobreUnPequenoCatastro) {
    REQUIERE_SERVIDOR();
    using namespace Entidades;
    Catastro c;
    // Adds an active entry to a common code list and returns its key for other rows to point at.
    // The short text is the first ten characters, so "MARCA DE PRUEBA" becomes "MARCA DE P". The
    // check is an EXPECT because ASSERT returns without a value and cannot be used in a lambda
    // that returns one.
    const auto entrada = [&](const QString& lista, const QString& larga) {
        cat_tcomun e;
        e.Id_Registro() = prueba::clave_unica("Z", 10);
        e.Id_Tabla() = lista;
        e.Codigo() = "0001";
        e.Desc_Larga() = larga;
        e.Desc_Corta() = larga.left(10);
        e.Estado() = 1;
        EXPECT_GT(c.tcomun_insertar(e), 0);
        return e.Id_Registro().t();
    };
    // Only the brand, class and diameter get an entry. The model's pressure, material and standard
    // stay unset, which lets the test check how a missing reference is read back.
    const QString marca = entrada("CAT30", "MARCA DE PRUEBA"), clase = entrada("CAT36", "CLASE B"),
                  diametro = entrada("CAT31", "1/2 PULGADA");
    cat_modelos_medidor mo;
    mo.Id_Modelo() = prueba::clave_unica("Z", 10);
    mo.Id_Marca() = marca;
    mo.Desc_Larga() = "MODELO DE PRUEBA";
    mo.Id_Clase() = clase;
    mo.Id_Diametro() = diametro;
    // The value is built from an integer mantissa and not from a floating-point number, so it can
    // be compared for exact equality after its trip through the database.
    mo.Caudal_Min() = Decimal::desde_mantisa(125, 2);
    mo.Estado() = 1;
    ASSERT_GT(c.modmedidor_insertar(mo), 0);
    QStringList medidores;
    // The order of the states matters: each meter's index in the list equals its state, and the
    // check of the state names further down relies on that.
    for (int estado : {0, 1, 2}) {
        cat_medidores me;
        me.Id_Medidor() = prueba::clave_unica("Z", 10);
        me.Serie_Fabricante() = "SERIE " + me.Id_Medidor().t();
        me.Cod_Interno() = "CI" + me.Id_Medidor().t();
        me.Id_Marca() = marca;
        me.Id_Modelo() = mo.Id_Modelo();
        me.Anio() = 2024;
        me.Estado() = estado;
        ASSERT_GT(c.medidor_insertar(me), 0);
        medidores << me.Id_Medidor().t();
    }
    // The sector is inactive and nothing is connected to it, two conditions under which a query
    // could easily drop the row.
    cat_sectores se;
    se.Id_Sector() = prueba::clave_unica("Z", 10);
    se.Desc_Larga() = "SECTOR INACTIVO";
    se.Estado() = 0;
    ASSERT_GT(c.sectores_insertar(se), 0);
    cat_horabast h;
    h.Id_Horario() = prueba::clave_unica("Z", 10);
    h.Descripcion() = "HORARIO DE PRUEBA";
    // Times are minutes since midnight: 6 × 60 = 360 and 10 × 60 + 30 = 630.
    h.Mn_HorIni() = 360;   // 06:00 - 10:30
    h.Mn_HorFin() = 630;
    // An equal start and end means no supply in that part of the day, not a full day; the total
    // expected for it below is 0.
    h.Td_HorIni() = 0;
    h.Td_HorFin() = 0;
    h.Nc_HorIni() = 1320;  // 22:00 - 01:00, past midnight
    h.Nc_HorFin() = 60;
    h.Estado() = 1;
    ASSERT_GT(c.horabas_insertar(h), 0);

    const Cursor horarios = c.listado_hora_abastecimiento();
    // Only the first thirteen columns are fixed, in name and order; columns after them would not
    // break the test.
    EXPECT_EQ(prueba::columnas(horarios).mid(0, 13),
              QStringList({"Id_Horario", "Descripcion", "Mn_HorIni", "Mn_HorFin", "Tot_Mañana", "Td_HorIni", "Td_HorFin",
                           "Tot_Tarde", "Nc_HorIni", "Nc_HorFin", "Tot_Noche", "Total_Horas", "Estado"}));
    // The schedule is searched for by its key because the query also returns whatever other
    // schedules exist. The check on the row number must come before the reads that use it.
    const int fh = prueba::fila_de(horarios, "Id_Horario", h.Id_Horario().t());
    ASSERT_GE(fh, 0);
    // The morning is 630 - 360 = 270 minutes. The night runs past midnight, so it is (1440 - 1320)
    // + 60 = 180, where a plain subtraction would give -1260. With nothing in the afternoon the
    // total is 270 + 0 + 180 = 450.
    EXPECT_EQ(horarios.valor(fh, "Tot_Mañana").entero(), 270);
    EXPECT_EQ(horarios.valor(fh, "Tot_Tarde").entero(), 0);
    EXPECT_EQ(horarios.valor(fh, "Tot_Noche").entero(), 180);
    EXPECT_EQ(horarios.valor(fh, "Total_Horas").entero(), 450);

    const Cursor sectores = c.sectores_listado_total();
    EXPECT_EQ(prueba::columnas(sectores).first(), "Id_Sector");
    const int fs = prueba::fila_de(sectores, "Id_Sector", se.Id_Sector().t());
    ASSERT_GE(fs, 0) << "los inactivos también";
    // From here the columns are read by position, so their order in the query matters:
    // description, branch, state.
    EXPECT_EQ(sectores.valor(fs, 1).t(), "SECTOR INACTIVO");
    EXPECT_EQ(sectores.valor(fs, 2).t(), "") << "sin conexiones, ninguna sucursal lo atiende";
    EXPECT_EQ(sectores.valor(fs, 3).entero(), 0);

    const Cursor lista = c.lista_medidores();
    EXPECT_EQ(prueba::columnas(lista).mid(0, 3), QStringList({"Id_Medidor", "Serie_Fabricante", "Cod_Interno"}));
    // Every meter must be listed whatever its state, with the names of its brand and model in
    // place of their keys. The index picks the expected state name: meter 0 has state 0 and reads
    // "Inoperativo", meter 2 reads "Operativo en Predio".
    for (int i = 0; i < medidores.size(); ++i) {
        const int f = prueba::fila_de(lista, "Id_Medidor", medidores[i]);
        ASSERT_GE(f, 0) << "todos los estados";
        EXPECT_EQ(lista.valor(f, 3).t(), "MARCA DE PRUEBA");
        EXPECT_EQ(lista.valor(f, 4).t(), "MODELO DE PRUEBA");
        EXPECT_EQ(lista.valor(f, 5).t(), QStringList({"Inoperativo", "Operativo Almacen", "Operativo en Predio"})[i]);
    }

    // A query by key must give exactly one row; more than one would mean that a join multiplies
    // the meter.
    const Cursor medidor = c.datos_medidor(medidores[1]);
    ASSERT_EQ(medidor.filas(), 1);
    EXPECT_EQ(prueba::columnas(medidor).mid(0, 5),
              QStringList({"Id_Medidor", "Serie_Fabricante", "Cod_Interno", "Marca_Medidor", "Modelo"}));
    EXPECT_EQ(medidor.texto(0, "Marca_Medidor"), "MARCA DE PRUEBA");
    const Cursor modelo = c.datos_modelos_medidor(mo.Id_Modelo().t());
    ASSERT_EQ(modelo.filas(), 1);
    // These columns are looked up by name and only have to exist, so the query is free to order
    // them as it likes.
    for (const char* col : {"Clase", "Diametro", "Presion", "Material", "Norma_Fab", "Tipo", "Caudal_Min", "Caudal_Max",
                            "Caudal_Nom"})
        EXPECT_GE(modelo.indice(col), 0) << col;
    EXPECT_EQ(modelo.texto(0, "Clase"), "CLASE B");
    EXPECT_EQ(modelo.texto(0, "Diametro"), "1/2 PULGADA");
    // The model has no pressure, yet its row is returned with an empty text: a reference that is
    // not set must not remove the model from the result.
    EXPECT_EQ(modelo.texto(0, "Presion"), "");
    EXPECT_EQ(modelo.valor(0, "Caudal_Min").numero(), Decimal::desde_mantisa(125, 2));

    // An unknown or empty key is not an error. The cursor must report success with no rows, which
    // callers can tell apart from a failed query.
    for (const Cursor& vacio : {c.datos_medidor("NOEXISTE"), c.datos_modelos_medidor("NOEXISTE"),
                                c.datos_medidor(""), c.tcomun_listado_x_idtabla(prueba::clave_unica("Z", 5))}) {
        EXPECT_FALSE(vacio.fallido());
        EXPECT_EQ(vacio.filas(), 0);
    }
}

// The cadastre browser's levels: the elements under their parent only,
// one element's description by its key, and a level code it does not know.
TEST(Catastro, NivelesDelNavegadorDelCatastro) {
    REQUIERE_SERVIDOR();
    using namespace Entidades;
    Catastro c;
    const QString ubigeo = "998877";  // a district code no seed uses
    // The second sector key is never inserted as a sector; it only serves as the parent of a zone
    // that must stay out of the results.
    const QString sector = prueba::clave_unica("Z", 10), otro_sector = prueba::clave_unica("Z", 10);
    const QStringList zonas = {prueba::clave_unica("Z", 10), prueba::clave_unica("Z", 10)};
    // Cleans now and once more at the end.
    prueba::Limpieza l({"Delete From cat_zonas Where Id_Zona In ('" + zonas.join("', '") + "')",
                        "Delete From cat_sectores Where Id_Sector = '" + sector + "'"});
    cat_sectores se;
    se.Id_Sector() = sector;
    se.Id_Ubigeo() = ubigeo;
    se.Desc_Larga() = "SECTOR DEL NAVEGADOR";
    se.Estado() = 1;
    ASSERT_GT(c.sectores_insertar(se), 0);
    for (int i = 0; i < 2; ++i) {
        cat_zonas z;
        z.Id_Zona() = zonas[i];
        // The first zone hangs from the sector under test and the second from the other key, so a
        // query that ignored the parent would return both.
        z.Id_Sector() = i == 0 ? sector : otro_sector;
        z.Descripcion() = i == 0 ? "ZONA PROPIA" : "ZONA DE OTRO SECTOR";
        z.Estado() = 1;
        ASSERT_GT(c.catzona_insertar(z), 0);
    }

    // The second argument is the key of the parent, whose kind depends on the level: a district
    // for "SEC" and a sector for "ZON".
    const Cursor sectores = c.elementos_nivel("SEC", ubigeo);
    EXPECT_EQ(prueba::columnas(sectores), QStringList({"Codigo", "Descripcion"}));
    const int fila = prueba::fila_de(sectores, "Codigo", sector);
    ASSERT_GE(fila, 0);
    EXPECT_EQ(sectores.texto(fila, "Descripcion"), "SECTOR DEL NAVEGADOR");
    // The neighbouring code has no sectors, so any row here would mean that the district is not
    // being applied as a filter.
    EXPECT_TRUE(c.elementos_nivel("SEC", "998878").vacio()) << "los de otro distrito no";
    const Cursor de_la_zona = c.elementos_nivel("ZON", sector);
    ASSERT_EQ(de_la_zona.filas(), 1) << "la zona de otro sector no";
    EXPECT_EQ(de_la_zona.texto(0, "Descripcion"), "ZONA PROPIA");

    // The description is found by the element's own key, whatever its parent, so the zone left out
    // of the listing above is found here.
    EXPECT_EQ(c.descripcion_elemento("ZON", zonas[1]).texto(0, "Descripcion"), "ZONA DE OTRO SECTOR");
    EXPECT_EQ(c.descripcion_elemento("SEC", sector).texto(0, "Descripcion"), "SECTOR DEL NAVEGADOR");
    // "DEP" is a level the query knows, but no department has this key, so the result is empty
    // without being an error.
    const Cursor ninguno = c.descripcion_elemento("DEP", ubigeo);
    EXPECT_FALSE(ninguno.fallido());
    EXPECT_TRUE(ninguno.vacio()) << "ningún departamento tiene esa clave";
    // An unknown level code must fail in both methods and not come back empty, or a mistyped code
    // would look like a level without elements.
    EXPECT_TRUE(c.elementos_nivel("XYZ", ubigeo).fallido());
    EXPECT_TRUE(c.descripcion_elemento("XYZ", ubigeo).fallido());
}

}  // namespace
