/*
 * Exercises the personnel data operations of RecHum on the test server: the basic operations per
 * table, the name and contract lists, and the rule of one active contract per member. A Plantilla
 * first stores an area and a position and picks a branch code; the tests then add members and
 * contracts through it and read them back through the RecHum queries. Direct SQL serves where the
 * stored value itself matters or where a pairing row is needed. Keys come from clave_unica and
 * nothing is deleted afterwards, so a check on an unfiltered list has to look up its own row and
 * not count rows.
 */
#include <gtest/gtest.h>


#include "core/entidades/entidades.h"
#include "core/gestor_bd.h"
#include "core/mensajes.h"
#include "core/odbc.h"
#include "core/texto.h"
#include "datos/security/datos_rechum.h"
#include "tests/comun/a_la_vez.h"
#include "tests/comun/entorno.h"
#include "tests/comun/sql_prueba.h"
#include "tests/comun/tablas_prueba.h"

namespace {
using Datos::RecHum;
using prueba::columnas;
using prueba::fila_de;
using prueba::operaciones;

// Each entry ties an entity type to a label, its column names and four RecHum members, in the
// order insert, modify, list, get by key. A table added here is covered by the test below with no
// further code. The using directives stay inside the function so that the entity names do not
// spread over the rest of the namespace.
std::vector<prueba::OperacionesTabla> tablas() {
    using R = RecHum;
    using namespace Entidades;
    return {
        operaciones<rhs_personal, R>("personal",
                                     {"Id_Personal", "Id_DocIndet", "NumDoc", "Id_Nacionalidad", "ApePat", "ApeMat",
                                      "Nombres", "Sexo", "FecNac", "Id_EstCivil", "Id_RegPension", "Id_AdmFondo"},
                                     &R::empleado_insertar, &R::empleado_modificar, &R::empleado_listado,
                                     &R::empleado_obtener_x_id),
        operaciones<rhs_contratos, R>("contratos",
                                      {"Id_Contrato", "Id_Personal", "Id_SucAsigna", "Id_TipContrato", "Id_RegLaboral",
                                       "Id_VincLaboral", "Id_TipoTrab", "Id_Area", "Id_Cargo", "Fec_Inicio", "Fec_Fin",
                                       "Id_Contrato_Renueva", "Anotacion01", "Anotacion02", "Fec_Termino_Adela",
                                       "Id_MotvBaja", "Estado"},
                                      &R::contrato_insertar, &R::contrato_modificar, &R::contrato_listado,
                                      &R::contrato_obtener_x_id),
        operaciones<snt_paises, R>("paises",
                                   {"Id_Pais", "Cod_Sunat", "Cod_Iso2", "Cod_Iso3", "Desc_Larga", "Desc_Corta",
                                    "Nacionalidad", "Estado"},
                                   &R::paises_insertar, &R::paises_modificar, &R::paises_listado,
                                   &R::paises_obtener_x_id),
        operaciones<rhs_snt_tipocontrato, R>("tipos de contrato",
                                             {"Id_Contrato", "Cod_Sunat", "Desc_Larga", "Desc_Corta", "Tipo_Plazo",
                                              "Estado"},
                                             &R::tipocontrato_insertar, &R::tipocontrato_modificar,
                                             &R::tipocontrato_listado, &R::tipocontrato_obtener_x_id),
        operaciones<rhs_snt_reglaboral, R>("regimenes laborales",
                                           {"Id_Regimen", "Cod_Sunat", "Desc_Larga", "Desc_Corta", "Ambito",
                                            "Base_Legal", "Jornada_Maxima", "Vacaciones_Dias", "Afecto_Essalud",
                                            "Afecto_Afp_Onp", "Cts", "Gratif", "Porc_Gratif", "Estado"},
                                           &R::reglaboral_insertar, &R::reglaboral_modificar, &R::reglaboral_listado,
                                           &R::reglaboral_obtener_x_id),
        operaciones<rhs_snt_tipovinculo, R>("vinculos laborales",
                                            {"Id_Vinculo", "Cod_Sunat", "Desc_Larga", "Desc_Corta", "Base_Legal",
                                             "Ambito", "Afecto_Planilla", "Afecto_Essalud", "Afecto_Afp_Onp", "Estado"},
                                            &R::tipovinculo_insertar, &R::tipovinculo_modificar,
                                            &R::tipovinculo_listado, &R::tipovinculo_obtener_x_id),
        operaciones<rhs_snt_tipotrabajador, R>("tipos de trabajador",
                                               {"Id_TipoTrab", "Cod_Sunat", "Desc_Larga", "Desc_Corta",
                                                "Aplica_Plane", "Aplica_Sunafil", "Estado"},
                                               &R::tipotrabajador_insertar, &R::tipotrabajador_modificar,
                                               &R::tipotrabajador_listado, &R::tipotrabajador_obtener_x_id),
        operaciones<rhs_areas, R>("areas", {"Id_Area", "Desc_Larga", "Desc_Corta", "Estado"}, &R::areas_insertar,
                                  &R::areas_modificar, &R::areas_listado, &R::areas_obtener_x_id),
        operaciones<rhs_cargos, R>("cargos",
                                   {"Id_Cargo", "Id_Area", "Desc_Larga", "Desc_Corta", "Confianza", "Riesgo_SST",
                                    "Estado"},
                                   &R::cargos_insertar, &R::cargos_modificar, &R::cargos_listado,
                                   &R::cargos_obtener_x_id),
    };
}

// Each operation sends every field to its own column and reads it back
// there; the lists hold every row, also one whose state is not 1.
TEST(RecursosHumanos, OperacionesPorTablaConCadaCampoEnSuColumna) {
    REQUIERE_SERVIDOR();
    prueba::comprobar_operaciones(tablas());
}

// Staff rows for the tests below: member, area and position of one branch.
struct Plantilla {
    // No branch row is stored for this code; it only goes into the contracts. Being fresh for each
    // Plantilla, it keeps the queries by branch down to the contracts of one test, which is why
    // those tests can expect an exact number of rows.
    QString sucursal = prueba::clave_unica("", 3);
    QString area, cargo;

    // The area has to be stored and kept in the field before nuevo_cargo runs, because that method
    // copies it into the position. The checks here are EXPECT and not ASSERT, since a fatal
    // GoogleTest assertion needs a function returning void; a failed insert is reported and the
    // test carries on.
    Plantilla() {
        Entidades::rhs_areas a;
        a.Id_Area() = prueba::clave_unica("A", 10);
        a.Desc_Larga() = "AREA " + a.Id_Area().t();
        a.Estado() = 1;
        EXPECT_GT(RecHum().areas_insertar(a), 0);
        area = a.Id_Area().t();
        cargo = nuevo_cargo("CARGO ");
    }
    // The key is appended to the text, so a position made with "CHOFER " is described as "CHOFER "
    // plus its key. Tests rebuild the expected description that way from the key returned here.
    QString nuevo_cargo(const QString& texto) const {
        Entidades::rhs_cargos k;
        k.Id_Cargo() = prueba::clave_unica("C", 10);
        k.Id_Area() = area;
        k.Desc_Larga() = texto + k.Id_Cargo().t();
        k.Estado() = 1;
        EXPECT_GT(RecHum().cargos_insertar(k), 0);
        return k.Id_Cargo().t();
    }
    // Static because a member has no link to a branch, area or position until a contract gives
    // one. The names are sent as received, including blanks, so that a test can check how the
    // lists trim them.
    static QString miembro(const QString& apepat, const QString& apemat, const QString& nombres) {
        Entidades::rhs_personal p;
        p.Id_Personal() = prueba::clave_unica("P", 10);
        p.ApePat() = apepat;
        p.ApeMat() = apemat;
        p.Nombres() = nombres;
        EXPECT_GT(RecHum().empleado_insertar(p), 0);
        return p.Id_Personal().t();
    }
    // Only builds the contract, without storing it, so that a test can change dates first, expect
    // the insert to be refused, or send it by another route. An empty position or branch stands
    // for the one of this Plantilla. The key is new on each call, so two calls for one member give
    // two different contracts.
    Entidades::rhs_contratos contrato(const QString& personal, int estado, const QString& cargo_de = {},
                                      const QString& sucursal_de = {}) const {
        Entidades::rhs_contratos c;
        c.Id_Contrato() = prueba::clave_unica("K", 10);
        c.Id_Personal() = personal;
        c.Id_SucAsigna() = sucursal_de.isEmpty() ? sucursal : sucursal_de;
        c.Id_Area() = area;
        c.Id_Cargo() = cargo_de.isEmpty() ? cargo : cargo_de;
        c.Fec_Inicio() = QDate(2026, 1, 1);
        c.Estado() = estado;
        return c;
    }
    // For contracts that must be accepted: a refused insert fails the test here. A test that
    // expects a refusal calls contrato and inserts the result itself.
    QString contratar(const QString& personal, int estado, const QString& cargo_de = {},
                      const QString& sucursal_de = {}) const {
        const auto c = contrato(personal, estado, cargo_de, sucursal_de);
        EXPECT_GT(RecHum().contrato_insertar(c), 0);
        return c.Id_Contrato().t();
    }
};

TEST(RecursosHumanos, PersonalRegistradoConSusNombresYSuEstadoDelContrato) {
    REQUIERE_SERVIDOR();
    Plantilla pl;
    struct Caso {
        QString apepat, apemat, nombres;
        // The Estado of each contract to add, in order of insertion; an empty list leaves the
        // member without contracts.
        std::vector<int> contratos;
        QString apenom, nomape, estado;
    };
    // The second case has blanks around the surname and no second surname: "  HUAMAN ", "" and
    // "LUIS" must give "HUAMAN LUIS", with a single space and no gap for the missing part. The
    // last column is "1" as soon as one contract is active, so {0, 1} gives "1", while {0} and no
    // contract at all both give "0".
    const std::vector<Caso> casos = {
        {"QUISPE", "MAMANI", "ROSA ANA", {1}, "QUISPE MAMANI ROSA ANA", "ROSA ANA QUISPE MAMANI", "1"},
        {"  HUAMAN ", "", "LUIS", {0, 1}, "HUAMAN LUIS", "LUIS HUAMAN", "1"},
        {"CCORI", "", "", {0}, "CCORI", "CCORI", "0"},
        {"ROJAS", "PAZ", "JUAN", {}, "ROJAS PAZ JUAN", "JUAN ROJAS PAZ", "0"},
    };
    QStringList ids;
    for (const auto& c : casos) {
        ids << Plantilla::miembro(c.apepat, c.apemat, c.nombres);
        for (int e : c.contratos) pl.contratar(ids.last(), e);
    }
    const Cursor lista = RecHum().listado_personal_registrado();
    // Only the first four columns are compared, so further columns at the end of the list do not
    // break the test.
    EXPECT_EQ(columnas(lista).mid(0, 4), QStringList({"Id_Personal", "ApeNom", "NomApe", "Estado"}));
    for (size_t i = 0; i < casos.size(); ++i) {
        // The list also holds members from other tests, so the row is found by key. A missing row
        // gives a negative index, and the ASSERT stops before it is used to read the cursor.
        const int f = fila_de(lista, "Id_Personal", ids[int(i)]);
        ASSERT_GE(f, 0) << casos[i].apenom.toStdString();
        EXPECT_EQ(lista.texto(f, "ApeNom"), casos[i].apenom);
        EXPECT_EQ(lista.texto(f, "NomApe"), casos[i].nomape);
        EXPECT_EQ(lista.texto(f, "Estado"), casos[i].estado) << casos[i].apenom.toStdString();
    }
}

TEST(RecursosHumanos, PersonalPorDocumento) {
    REQUIERE_SERVIDOR();
    const QString numero = prueba::clave_unica("", 8);
    Entidades::rhs_personal p;
    p.Id_Personal() = prueba::clave_unica("P", 10);
    p.Id_DocIndet() = "0000000001";
    p.NumDoc() = numero;
    p.ApePat() = "TORRES";
    ASSERT_GT(RecHum().empleado_insertar(p), 0);
    // Same number under another document type: a search that ignored the type would return two
    // rows where one is expected.
    Entidades::rhs_personal otro = p;
    otro.Id_Personal() = prueba::clave_unica("P", 10);
    otro.Id_DocIndet() = "0000000002";
    ASSERT_GT(RecHum().empleado_insertar(otro), 0);

    // The blanks around both arguments are deliberate; the search has to find the member in spite
    // of them.
    const Cursor uno = RecHum().obtener_personal_x_doc_numero(" 0000000001 ", numero + " ");
    ASSERT_EQ(uno.filas(), 1);
    EXPECT_EQ(uno.columna(0).nombre, "Id_Personal");
    EXPECT_EQ(uno.texto(0, "Id_Personal"), p.Id_Personal().t());
    // Number and type in the other order find nobody.
    EXPECT_TRUE(RecHum().obtener_personal_x_doc_numero(numero, "0000000001").vacio());
    // One digit more than the stored number must find nobody, so the match is on the whole number
    // and not on its beginning.
    EXPECT_TRUE(RecHum().obtener_personal_x_doc_numero("0000000001", numero + "9").vacio());
}

TEST(RecursosHumanos, ContratosDeUnMiembroConSusTextos) {
    REQUIERE_SERVIDOR();
    Plantilla pl;
    const QString persona = Plantilla::miembro("VARGAS", "LEON", "ELSA");
    // Starts in 2024, before the 2026 date that contrato sets, and is also inserted first; it is
    // expected in row 0, with the current contract after it.
    auto antiguo = pl.contrato(persona, 0);
    antiguo.Fec_Inicio() = QDate(2024, 3, 1);
    antiguo.Fec_Fin() = QDate(2025, 2, 28);
    ASSERT_GT(RecHum().contrato_insertar(antiguo), 0);
    // Without an end date and without an early end, as the contract dialog saves it.
    auto vigente = pl.contrato(persona, 1);
    // The two empty dates are given in different forms, the program's kFechaVacia and a null
    // QDate, and both must end up as the same stored value.
    vigente.Fec_Fin() = kFechaVacia;
    vigente.Fec_Termino_Adela() = QDate();
    ASSERT_GT(RecHum().contrato_insertar(vigente), 0);

    const Cursor c = RecHum().contratos_x_personal(persona);
    EXPECT_EQ(columnas(c).mid(0, 6), QStringList({"Area", "Cargo", "Fec_Inicio", "Fec_Fin", "Estado", "Id_Contrato"}));
    ASSERT_EQ(c.filas(), 2);
    EXPECT_EQ(c.texto(0, "Id_Contrato"), antiguo.Id_Contrato().t());
    EXPECT_EQ(c.texto(1, "Id_Contrato"), vigente.Id_Contrato().t());
    // The query returns descriptions and not keys; these are the texts Plantilla composed from
    // "AREA " or "CARGO " and the key.
    EXPECT_EQ(c.texto(1, "Area"), "AREA " + pl.area);
    EXPECT_EQ(c.texto(1, "Cargo"), "CARGO " + pl.cargo);
    EXPECT_EQ(c.valor(0, "Fec_Fin").fecha(), QDate(2025, 2, 28));
    EXPECT_EQ(c.valor(1, "Estado").entero(), 1);

    // The empty dates are stored as 1900-01-01.
    const Cursor fechas = prueba::Sql().ejecuta_sql_cursor(
        "Select Fec_Fin = '1900-01-01' As Fin, Fec_Termino_Adela = '1900-01-01' As Adelantado From rhs_contratos "
        "Where Id_Contrato = ?",
        {vigente.Id_Contrato().t()});
    ASSERT_EQ(fechas.filas(), 1);
    EXPECT_EQ(fechas.valor(0, "Fin").entero(), 1);
    EXPECT_EQ(fechas.valor(0, "Adelantado").entero(), 1);
}

// Counts in the table itself, so the rule of one active contract is checked apart from the RecHum
// lists.
int activos(const QString& personal) {
    const Cursor c = prueba::Sql().ejecuta_sql_cursor(
        "Select Count(*) As N From rhs_contratos Where Id_Personal = ? And Estado = 1", {personal});
    return int(c.valor(0, "N").entero());
}

TEST(RecursosHumanos, SegundoContratoActivoRechazado) {
    REQUIERE_SERVIDOR();
    Plantilla pl;
    const QString persona = Plantilla::miembro("SALAS", "RIOS", "ANA");
    // An earlier contract that is not active must not block the active one that follows; both have
    // to be accepted before the refusal is tried.
    pl.contratar(persona, 0);
    pl.contratar(persona, 1);

    // Captures the messages shown from here on, so the test can count them and read their text.
    mensajes::GuionActivo g;
    const auto segundo = pl.contrato(persona, 1);
    EXPECT_LE(RecHum().contrato_insertar(segundo), 0);
    // Fatal, because the next check reads the first message and needs it to exist.
    ASSERT_EQ(g.guion.contar("aviso"), 1);
    EXPECT_TRUE(g.guion.mostrados[0].texto.contains("El trabajador ya tiene un contrato activo"))
        << g.guion.mostrados[0].texto.toStdString();
    // The refusal must leave no trace: the contract cannot be loaded by its key and the member
    // still has one active contract.
    EXPECT_FALSE(RecHum().cargar<Entidades::rhs_contratos>(segundo.Id_Contrato().t()).Valido);
    EXPECT_EQ(activos(persona), 1);

    // A contract that is not current is still added, and another member's
    // active contract is not in the way.
    g.guion.mostrados.clear();
    pl.contratar(persona, 0);
    pl.contratar(Plantilla::miembro("SALAS", "RIOS", "LUZ"), 1);
    EXPECT_TRUE(g.guion.mostrados.empty()) << g.guion.textos().join(" | ").toStdString();
    // Three contracts: the inactive and active ones from the start and the inactive one just
    // added. The refused one is not among them.
    EXPECT_EQ(RecHum().contratos_x_personal(persona).filas(), 3);
}

// Two active contracts sent at the same moment: for one member exactly one
// is kept; for two members neither holds the other up.
TEST(RecursosHumanos, ContratosActivosALaVez) {
    REQUIERE_SERVIDOR();
    Plantilla pl;
    for (const bool mismo : {true, false}) {
        // Whether the two calls really overlap depends on timing, so each case is repeated. Each
        // round uses new members, since an active contract left by the round before would make
        // both calls fail.
        for (int ronda = 0; ronda < 6; ++ronda) {
            SCOPED_TRACE(std::string(mismo ? "un miembro, ronda " : "dos miembros, ronda ") + std::to_string(ronda));
            const QString p1 = Plantilla::miembro("PAREDES", "SOTO", "RAUL");
            const QString p2 = mismo ? p1 : Plantilla::miembro("PAREDES", "SOTO", "IVAN");
            // The calls are prepared as text for the stored procedure and do not pass through
            // RecHum, so a refusal is read from the result's error and not from a captured
            // message.
            const QString a = prueba::llamada("rhscontratos_insertar", pl.contrato(p1, 1)),
                          b = prueba::llamada("rhscontratos_insertar", pl.contrato(p2, 1));
            const auto [ra, rb] = prueba::a_la_vez(a, b);
            if (mismo) {
                // Different outcomes mean that exactly one call succeeded. Which one wins is not
                // fixed, so the next check picks the loser: rb when ra succeeded, otherwise ra.
                EXPECT_NE(ra.ok, rb.ok);
                EXPECT_TRUE((ra.ok ? rb : ra).error.contains("El trabajador ya tiene un contrato activo"))
                    << (ra.ok ? rb : ra).error.toStdString();
                EXPECT_EQ(activos(p1), 1);
            } else {
                EXPECT_TRUE(ra.ok) << ra.error.toStdString();
                EXPECT_TRUE(rb.ok) << rb.error.toStdString();
                // One active contract for each of the two members, 1 + 1. The sum works only
                // because p1 and p2 differ here; for a single member it would count the same row
                // twice.
                EXPECT_EQ(activos(p1) + activos(p2), 2);
            }
        }
    }
}

TEST(RecursosHumanos, PersonalActivoPorAreaSucursalYCargo) {
    REQUIERE_SERVIDOR();
    Plantilla pl;
    // Belongs to the same area as the default position, so only the position tells the two apart.
    const QString otro_cargo = pl.nuevo_cargo("CHOFER ");
    const QString activo = Plantilla::miembro("LOPEZ", "DIAZ", "EVA");
    const QString inactivo = Plantilla::miembro("LOPEZ", "DIAZ", "MAX");
    const QString de_otro_cargo = Plantilla::miembro("LOPEZ", "DIAZ", "ANA");
    const QString de_otra_sucursal = Plantilla::miembro("LOPEZ", "DIAZ", "LIA");
    // Each of the other three members differs from the first in one thing: contract state,
    // position or branch. A query that drops one of these conditions returns an extra row and
    // fails the counts below.
    pl.contratar(activo, 1);
    pl.contratar(inactivo, 0);
    pl.contratar(de_otro_cargo, 1, otro_cargo);
    // The empty braces keep the default position, so this contract differs in its branch alone.
    pl.contratar(de_otra_sucursal, 1, {}, prueba::clave_unica("", 3));

    const Cursor todos = RecHum().listado_personal_activo();
    EXPECT_EQ(columnas(todos).mid(0, 4), QStringList({"Id_Area", "Desc_Area", "Apenom", "Id_Personal"}));
    const int f = fila_de(todos, "Id_Personal", activo);
    ASSERT_GE(f, 0);
    EXPECT_EQ(todos.texto(f, "Id_Area"), pl.area);
    EXPECT_EQ(todos.texto(f, "Desc_Area"), "AREA " + pl.area);
    EXPECT_EQ(todos.texto(f, "Apenom"), "LOPEZ DIAZ EVA");
    // A negative index means the row is absent: a member whose only contract is inactive must not
    // be listed.
    EXPECT_LT(fila_de(todos, "Id_Personal", inactivo), 0);

    const Cursor del_cargo = RecHum().personal_x_sucursal_cargo(pl.sucursal, pl.cargo);
    EXPECT_EQ(columnas(del_cargo).mid(0, 2), QStringList({"Apenom", "Id_Personal"}));
    ASSERT_EQ(del_cargo.filas(), 1);
    EXPECT_EQ(del_cargo.texto(0, "Id_Personal"), activo);
    EXPECT_EQ(del_cargo.texto(0, "Apenom"), "LOPEZ DIAZ EVA");
    // With position and branch exchanged nobody may be found, which shows that each argument is
    // compared with its own column.
    EXPECT_TRUE(RecHum().personal_x_sucursal_cargo(pl.cargo, pl.sucursal).vacio());

    // Crews of a kind of work come from the positions paired with the kind.
    prueba::Sql().ejecuta_sql("Insert Into rhs_cargos_operaciones (Tipo, Id_Cargo) Values ('CHF', ?)", {otro_cargo});
    const Cursor choferes = RecHum().personal_por_trabajo(pl.sucursal, "CHF");
    EXPECT_EQ(columnas(choferes).mid(0, 3), QStringList({"ApeNom", "Cargo", "Id_Personal"}));
    // The new position is held by one member of this branch. The member with the default position
    // is left out because this test pairs only the new one with the kind of work.
    ASSERT_EQ(choferes.filas(), 1);
    EXPECT_EQ(choferes.texto(0, "Id_Personal"), de_otro_cargo);
    EXPECT_EQ(choferes.texto(0, "ApeNom"), "LOPEZ DIAZ ANA");
    EXPECT_EQ(choferes.texto(0, "Cargo"), "CHOFER " + otro_cargo);
    // This branch has nobody for another kind of work, so the kind really filters; the exchanged
    // arguments after it must find nobody either.
    EXPECT_TRUE(RecHum().personal_por_trabajo(pl.sucursal, "ODT").vacio());
    EXPECT_TRUE(RecHum().personal_por_trabajo("CHF", pl.sucursal).vacio());
}

}  // namespace
