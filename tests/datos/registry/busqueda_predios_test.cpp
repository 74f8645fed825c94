// The property search and the property list read rows kept ready in
// gen_predios_busqueda and gen_predios_listado: every change to a property,
// its district, its street, its zone, their types or its owner must reach
// them, in the writer's transaction; the search's rows come in its order
// (street name, then property), the list's by property.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/datos_base.h"
#include "core/odbc.h"
#include "core/entidades/entidades.h"
#include "datos/registry/datos_generales.h"
#include "tests/comun/entorno.h"
#include "tests/comun/limpieza.h"
#include "tests/comun/sql_prueba.h"
#include "tests/comun/tablas_prueba.h"

namespace {
using prueba::Limpieza;

// The rows of the test district as "key|street|numbering|zone|owner|street name".
QStringList filas_distrito() {
    // Rows are kept in the order the cursor gives them and are not sorted here, so comparing the
    // result with a literal list checks the search's order as well as its contents.
    QStringList filas;
    const Cursor c = Datos::Generales().predios_x_ubigeo("970101");
    for (int i = 0; i < c.filas(); ++i)
        filas << QStringList({c.texto(i, "Id_Predio"), c.texto(i, "Calle"), c.texto(i, "Numeracion"), c.texto(i, "Zona"),
                              c.texto(i, "Propietario"), c.texto(i, "NomCalle")})
                     .join('|');
    return filas;
}

// A failed statement is reported with its text but does not stop the test, so the comparison that
// follows it still runs and shows what the rows look like.
void sql(const QString& s) { EXPECT_TRUE(prueba::Sql().ejecuta_sql(s)) << s.toStdString(); }

// Values are joined by position, not by column name, so two cursors compare equal only if their
// columns come in the same order. A cursor without rows gives an empty list.
QStringList lineas(const Cursor& c) {
    QStringList r;
    for (int i = 0; i < c.filas(); ++i) {
        QStringList valores;
        for (int j = 0; j < c.num_columnas(); ++j) valores << c.valor(i, j).t();
        r << valores.join('|');
    }
    return r;
}

// The list's stored rows of the test properties, as the list reads them.
QStringList filas_listado() {
    // The list covers every district, so rows that belong to other data in the database are
    // dropped by the key prefix; without this the exact comparisons would depend on what else is
    // stored. The list's own order is kept.
    QStringList r;
    for (const QString& l : lineas(Datos::Generales().predio_listado()))
        if (l.startsWith("ZBP")) r << l;
    return r;
}

// The same rows made from the register itself, through the joins the stored
// rows spare the list.
QStringList filas_del_registro() {
    // The columns are named in the order of the list's own columns because lineas() compares by
    // position. A column added to the list must be added here in the same place.
    return lineas(prueba::Sql().ejecuta_sql_cursor(
        "Select Id_Predio, Distrito, NomZona, NomVia, Propietario, Tipo_Predio, Estado_Habit From gen_vista_predio "
        "Where Id_Predio Like 'ZBP%' Order By Id_Predio"));
}

// The cases run on one set of rows and build on each other: each expected list holds the effect of
// all the changes before it. Moving or removing a case means rewriting the expectations after it.
TEST(BusquedaPredios, LasFilasGuardadasSiguenCadaCambioDelRegistro) {
    REQUIERE_SERVIDOR();
    using namespace Entidades;
    using prueba::alta;
    // The keys are fixed, so rows left by an interrupted run would collide with the inserts below.
    // Both districts are listed, although 970102 is only registered near the end of the cases.
    const QStringList borrar = {
        "Delete From gen_predios Where Id_Predio Like 'ZBP%'", "Delete From cat_vias Where Id_Via Like 'ZBV%'",
        "Delete From snt_vias Where Id_Via Like 'ZBT%'",       "Delete From cat_zonas Where Id_Zona Like 'ZBZ%'",
        "Delete From snt_zonas Where Id_Zona Like 'ZBS%'",     "Delete From gen_personas Where Id_Persona Like 'ZBO%'",
        "Delete From gen_ubigeo Where Id_Ubigeo In ('970101', '970102')"};
    Limpieza l(borrar);
    alta<gen_ubigeo>({{"Id_Ubigeo", Valor("970101")}, {"Descripcion", Valor("DIST BUSQUEDA")}, {"Tipo", Valor("DT")}});
    alta<snt_vias>({{"Id_Via", Valor("ZBT0000001")}, {"Desc_Corta", Valor("AV.")}});
    alta<snt_zonas>({{"Id_Zona", Valor("ZBS0000001")}, {"Desc_Corta", Valor("URB.")}});
    alta<cat_vias>({{"Id_Via", Valor("ZBV0000001")}, {"Id_Tipo", Valor("ZBT0000001")}, {"Descripcion", Valor("LOS PINOS")}});
    alta<cat_vias>({{"Id_Via", Valor("ZBV0000002")}, {"Id_Tipo", Valor("ZBT0000001")}, {"Descripcion", Valor("ARENALES")}});
    alta<cat_zonas>({{"Id_Zona", Valor("ZBZ0000001")}, {"Id_Tipo", Valor("ZBS0000001")}, {"Descripcion", Valor("EL SOL")}});
    alta<gen_personas>({{"Id_Persona", Valor("ZBO0000001")}, {"Tipo_Personeria", Valor("N")}, {"ApePat", Valor("QUISPE")},
                        {"ApeMat", Valor("MAMANI")}, {"Nombres", Valor("ROSA")}});
    // Every property made here shares the district, zone, owner, type and state; only the key,
    // street and number vary, so a change to the shared zone or owner must show in several rows at
    // once.
    const auto predio = [](const char* id, const char* calle, const char* numero) {
        alta<gen_predios>({{"Id_Predio", Valor(id)}, {"Id_Ubigeo", Valor("970101")}, {"Id_Calle", Valor(calle)},
                           {"Id_Zona", Valor("ZBZ0000001")}, {"Num_Princ", Valor(numero)},
                           {"Id_Propietario", Valor("ZBO0000001")}, {"Tipo_Predio", Valor("CT")}, {"Estado_Habit", Valor(1)}});
    };
    // The keys go in as 2, 1, 3 on purpose: the search expects 3, 1, 2 and the list 1, 2, 3, so
    // neither order can come from the order of insertion.
    predio("ZBP0000002", "ZBV0000001", "20");
    predio("ZBP0000001", "ZBV0000001", "10");
    predio("ZBP0000003", "ZBV0000002", "5");
    // The street is shown with its type but sorted by its bare name: ARENALES comes before LOS
    // PINOS, and the two properties on LOS PINOS are then ordered by key. A wrong start makes the
    // cases meaningless, hence ASSERT.
    ASSERT_EQ(filas_distrito(), QStringList({"ZBP0000003|AV. ARENALES|5|URB. EL SOL|QUISPE MAMANI ROSA|ARENALES",
                                             "ZBP0000001|AV. LOS PINOS|10|URB. EL SOL|QUISPE MAMANI ROSA|LOS PINOS",
                                             "ZBP0000002|AV. LOS PINOS|20|URB. EL SOL|QUISPE MAMANI ROSA|LOS PINOS"}))
        << "por nombre de calle y luego por predio";
    ASSERT_EQ(filas_listado(), QStringList({"ZBP0000001|DIST BUSQUEDA|EL SOL|LOS PINOS|QUISPE MAMANI ROSA|CT|1",
                                            "ZBP0000002|DIST BUSQUEDA|EL SOL|LOS PINOS|QUISPE MAMANI ROSA|CT|1",
                                            "ZBP0000003|DIST BUSQUEDA|EL SOL|ARENALES|QUISPE MAMANI ROSA|CT|1"}))
        << "por predio";

    // One step of the sequence: the text that names it in a failure, the change to make, and the
    // search rows expected once it is made.
    struct Caso {
        const char* que;
        std::function<void()> cambio;
        QStringList esperadas;
    };
    const std::vector<Caso> casos = {
        {"calle renombrada: su lugar en el orden cambia",
         [] { sql("Update cat_vias Set Descripcion = 'ZARATE' Where Id_Via = 'ZBV0000002'"); },
         {"ZBP0000001|AV. LOS PINOS|10|URB. EL SOL|QUISPE MAMANI ROSA|LOS PINOS",
          "ZBP0000002|AV. LOS PINOS|20|URB. EL SOL|QUISPE MAMANI ROSA|LOS PINOS",
          "ZBP0000003|AV. ZARATE|5|URB. EL SOL|QUISPE MAMANI ROSA|ZARATE"}},
        {"tipo de vía y tipo de zona",
         [] {
             // Neither the street nor the zone row is touched here; the change sits one level
             // further away, in their types, and must still reach all three properties.
             sql("Update snt_vias Set Desc_Corta = 'JR.' Where Id_Via = 'ZBT0000001'");
             sql("Update snt_zonas Set Desc_Corta = 'AA.HH.' Where Id_Zona = 'ZBS0000001'");
         },
         {"ZBP0000001|JR. LOS PINOS|10|AA.HH. EL SOL|QUISPE MAMANI ROSA|LOS PINOS",
          "ZBP0000002|JR. LOS PINOS|20|AA.HH. EL SOL|QUISPE MAMANI ROSA|LOS PINOS",
          "ZBP0000003|JR. ZARATE|5|AA.HH. EL SOL|QUISPE MAMANI ROSA|ZARATE"}},
        {"zona renombrada y propietario renombrado",
         [] {
             sql("Update cat_zonas Set Descripcion = 'LA LUNA' Where Id_Zona = 'ZBZ0000001'");
             sql("Update gen_personas Set Nombres = 'ROSA MARIA' Where Id_Persona = 'ZBO0000001'");
         },
         {"ZBP0000001|JR. LOS PINOS|10|AA.HH. LA LUNA|QUISPE MAMANI ROSA MARIA|LOS PINOS",
          "ZBP0000002|JR. LOS PINOS|20|AA.HH. LA LUNA|QUISPE MAMANI ROSA MARIA|LOS PINOS",
          "ZBP0000003|JR. ZARATE|5|AA.HH. LA LUNA|QUISPE MAMANI ROSA MARIA|ZARATE"}},
        {"un predio cambia de propietario (aún no registrado), de calle y de numeración",
         [] {
             // Owner ZBO0000002 does not exist yet, so the owner comes out empty while the row
             // stays. The second number turns "10" into "10 - B", and on the shared street ZARATE
             // key 1 now sorts before key 3.
             sql("Update gen_predios Set Id_Propietario = 'ZBO0000002', Id_Calle = 'ZBV0000002', Num_Sec = 'B' "
                 "Where Id_Predio = 'ZBP0000001'");
         },
         {"ZBP0000002|JR. LOS PINOS|20|AA.HH. LA LUNA|QUISPE MAMANI ROSA MARIA|LOS PINOS",
          "ZBP0000001|JR. ZARATE|10 - B|AA.HH. LA LUNA||ZARATE",
          "ZBP0000003|JR. ZARATE|5|AA.HH. LA LUNA|QUISPE MAMANI ROSA MARIA|ZARATE"}},
        {"el propietario se registra después: una empresa",
         [] {
             // No property is written here, yet the one already pointing at this key must gain its
             // owner's name. For type J the name shown is RazSocial, so the "NO" in ApePat must
             // not appear.
             alta<gen_personas>({{"Id_Persona", Valor("ZBO0000002")}, {"Tipo_Personeria", Valor("J")},
                                 {"ApePat", Valor("NO")}, {"RazSocial", Valor("AGUAS SAC")}});
         },
         {"ZBP0000002|JR. LOS PINOS|20|AA.HH. LA LUNA|QUISPE MAMANI ROSA MARIA|LOS PINOS",
          "ZBP0000001|JR. ZARATE|10 - B|AA.HH. LA LUNA|AGUAS SAC|ZARATE",
          "ZBP0000003|JR. ZARATE|5|AA.HH. LA LUNA|QUISPE MAMANI ROSA MARIA|ZARATE"}},
        {"el distrito se renombra y un predio cambia de tipo y deja de ser habitable (solo en el listado)",
         [] {
             // The search shows none of these columns, so its expected rows equal those of the
             // case before; the effect is checked by comparing the list with the register.
             sql("Update gen_ubigeo Set Descripcion = 'DIST RENOMBRADO' Where Id_Ubigeo = '970101'");
             sql("Update gen_predios Set Tipo_Predio = 'TR', Estado_Habit = 0 Where Id_Predio = 'ZBP0000002'");
         },
         {"ZBP0000002|JR. LOS PINOS|20|AA.HH. LA LUNA|QUISPE MAMANI ROSA MARIA|LOS PINOS",
          "ZBP0000001|JR. ZARATE|10 - B|AA.HH. LA LUNA|AGUAS SAC|ZARATE",
          "ZBP0000003|JR. ZARATE|5|AA.HH. LA LUNA|QUISPE MAMANI ROSA MARIA|ZARATE"}},
        {"un predio pasa a otro distrito y otro se elimina",
         [] {
             // The moved property leaves this district's search but stays in the list, with a
             // district that is not registered yet. The deleted one must leave both.
             sql("Update gen_predios Set Id_Ubigeo = '970102' Where Id_Predio = 'ZBP0000003'");
             sql("Delete From gen_predios Where Id_Predio = 'ZBP0000002'");
         },
         {"ZBP0000001|JR. ZARATE|10 - B|AA.HH. LA LUNA|AGUAS SAC|ZARATE"}},
        {"el otro distrito se registra después",
         [] { alta<gen_ubigeo>({{"Id_Ubigeo", Valor("970102")}, {"Descripcion", Valor("DIST NUEVO")}, {"Tipo", Valor("DT")}}); },
         {"ZBP0000001|JR. ZARATE|10 - B|AA.HH. LA LUNA|AGUAS SAC|ZARATE"}},
        {"la calle se elimina: el predio queda sin calle, primero en el orden",
         [&predio] {
             // A new property on LOS PINOS gives the order something to compare with: once ZARATE
             // is deleted, ZBP0000001 has an empty street name, which sorts before any other.
             predio("ZBP0000004", "ZBV0000001", "1");
             sql("Delete From cat_vias Where Id_Via = 'ZBV0000002'");
         },
         {"ZBP0000001||10 - B|AA.HH. LA LUNA|AGUAS SAC|", "ZBP0000004|JR. LOS PINOS|1|AA.HH. LA LUNA|QUISPE MAMANI ROSA MARIA|LOS PINOS"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        c.cambio();
        EXPECT_EQ(filas_distrito(), c.esperadas);
        // The list is compared with the live joins instead of a literal, so each case also covers
        // the columns and the properties that the district search does not show.
        EXPECT_EQ(filas_listado(), filas_del_registro());
    }
    // Comparing two queries would also pass if both were wrong in the same way, so the final state
    // is written out once. ZBP0000003 carries the name of the district registered after it moved
    // there, and no street.
    EXPECT_EQ(filas_listado(), QStringList({"ZBP0000001|DIST RENOMBRADO|LA LUNA||AGUAS SAC|CT|1",
                                            "ZBP0000003|DIST NUEVO|LA LUNA||QUISPE MAMANI ROSA MARIA|CT|1",
                                            "ZBP0000004|DIST RENOMBRADO|LA LUNA|LOS PINOS|QUISPE MAMANI ROSA MARIA|CT|1"}))
        << "todos los predios, de cualquier distrito";

    // A write rolled back leaves the stored rows as they were.
    {
        SCOPED_TRACE("deshecho");
        // The transaction needs a connection of its own, since the start, the update and the
        // rollback only belong together on the same session.
        odbc::Conexion cx;
        ASSERT_TRUE(cx.abrir(prueba::cadena_directa()).ok);
        ASSERT_TRUE(cx.ejecutar("START TRANSACTION").ok);
        // This owner's name is shown in ZBP0000001, so a stored row changed outside the writer's
        // transaction would keep "OTRA SAC" after the rollback.
        ASSERT_TRUE(cx.ejecutar("UPDATE gen_personas SET RazSocial = 'OTRA SAC' WHERE Id_Persona = 'ZBO0000002'").ok);
        ASSERT_TRUE(cx.ejecutar("ROLLBACK").ok);
        // The property without a street is first in the order. value(0) gives an empty string if
        // there are no rows, so that case fails the comparison instead of reading out of range.
        EXPECT_EQ(filas_distrito().value(0), "ZBP0000001||10 - B|AA.HH. LA LUNA|AGUAS SAC|");
        EXPECT_EQ(filas_listado(), filas_del_registro());
    }
    // Made again from the register, the rows are the same.
    const QStringList antes = filas_distrito(), antes_listado = filas_listado();
    // The snapshots above must be taken before this call: they hold rows reached change by change,
    // and the full rebuild has to arrive at the same ones.
    sql("Call gen_busqueda_predios_rehacer_todo()");
    EXPECT_EQ(filas_distrito(), antes);
    EXPECT_EQ(filas_listado(), antes_listado);
}

}  // namespace
