// The yearly programming of a billing cycle: the dates of each run over a
// calendar, the first period, and what programming and reprogramming write.
#include <gtest/gtest.h>

#include "datos/billing/datos_facturacion.h"
#include "datos/billing/programacion_ciclo.h"
#include "core/mensajes.h"
#include "tests/billing/otra_estacion.h"
#include "tests/comun/entorno.h"
#include "tests/comun/limpieza.h"
#include "tests/comun/sql_prueba.h"

namespace {
using namespace facturacion;
using Entidades::fac_ciclos;

// Builds a cycle in memory and writes nothing. Fin is not a parameter: it comes from
// dia_cierre(inicio), so a start of 15 closes on 14 and a start of 1 on 31. The tests without a
// database keep the id "C"; the fixture passes a key of its own so that its rows can be found and
// deleted.
fac_ciclos ciclo(int inicio, int med_inicio, int med_fin, int emision, int vcmto, const QString& id = "C") {
    fac_ciclos c;
    c.Id_Ciclo() = id;
    c.Desc_Larga() = "CICLO DE PRUEBA " + id;
    c.Desc_Corta() = "PRUEBA";
    c.Inicio() = inicio;
    c.Fin() = dia_cierre(inicio);
    c.MedInicio() = med_inicio;
    c.MedFin() = med_fin;
    c.DiaEmision() = emision;
    c.DiaVcmto() = vcmto;
    c.Estado() = 1;
    return c;
}

// Every day from `desde` to `hasta`, holidays as given.
calendario_trabajo calendario(QDate desde, const QDate& hasta, const QList<QDate>& feriados = {}) {
    // `desde` is taken by value because the loop advances it. Both ends are included, and a
    // `desde` later than `hasta` gives an empty calendar. The period id is the day's own year and
    // month, so 16/02/2026 belongs to "202602". Only the dates in `feriados` are flagged, which
    // leaves Saturdays and Sundays as working days.
    calendario_trabajo c;
    for (; desde <= hasta; desde = desde.addDays(1))
        c.agregar(desde, desde.toString("yyyyMM"), desde.toString("MMMM yyyy"), desde.month(), desde.year(),
                  feriados.contains(desde));
    return c;
}

// Day first, then month, then year, the reverse of QDate's constructor, so the tables below read
// like written dates.
QDate d(int dia, int mes, int anio) { return QDate(anio, mes, dia); }

TEST(ProgramacionCiclo, FechasDeCadaPeriodoSobreElCalendario) {
    // Without holidays, and long enough for the leap February of 2028 and for the December 2026
    // case, whose dates fall in January 2027.
    const calendario_trabajo cal = calendario(d(1, 1, 2025), d(31, 12, 2028));
    struct Caso {
        const char* nombre;
        fac_ciclos ciclo;
        calendario_trabajo cal;
        int anio, mes;
        fechas_corrida esperadas;
    };
    // The six expected dates go in order: start, close, reading start, reading end, issue, due.
    // For start 15 and period January 2026, the start is 15/01 and the other five fall in
    // February. A day the month lacks becomes its last one, so a due day 31 gives 28/02/2026 or
    // 29/02/2028. With 20/02 and 21/02 as holidays, the reading end moves to 22/02, a Sunday that
    // is not flagged. Start and close stay put even on a holiday, and the reading may begin before
    // the close, as with start 10 and reading day 1.
    const Caso casos[] = {
        {"el ejemplo: 15/14, lectura 16-20, emisión 22, vencimiento 28", ciclo(15, 16, 20, 22, 28), cal, 2026, 1,
         {d(15, 1, 2026), d(14, 2, 2026), d(16, 2, 2026), d(20, 2, 2026), d(22, 2, 2026), d(28, 2, 2026)}},
        {"el 16/02 feriado: la lectura empieza el 17", ciclo(15, 16, 20, 22, 28),
         calendario(d(1, 1, 2026), d(31, 3, 2026), {d(16, 2, 2026)}), 2026, 1,
         {d(15, 1, 2026), d(14, 2, 2026), d(17, 2, 2026), d(20, 2, 2026), d(22, 2, 2026), d(28, 2, 2026)}},
        {"feriados seguidos: avanza hasta el primer día hábil; inicio y cierre no se mueven", ciclo(15, 16, 20, 14, 28),
         calendario(d(1, 1, 2026), d(31, 3, 2026), {d(14, 2, 2026), d(20, 2, 2026), d(21, 2, 2026), d(15, 1, 2026)}),
         2026, 1, {d(15, 1, 2026), d(14, 2, 2026), d(16, 2, 2026), d(22, 2, 2026), d(15, 2, 2026), d(28, 2, 2026)}},
        {"un día que el calendario no tiene se queda", ciclo(15, 16, 20, 22, 28),
         calendario(d(1, 1, 2026), d(31, 1, 2026)), 2026, 1,
         {d(15, 1, 2026), d(14, 2, 2026), d(16, 2, 2026), d(20, 2, 2026), d(22, 2, 2026), d(28, 2, 2026)}},
        {"inicio 1: el periodo cierra el último día de su mes", ciclo(1, 1, 5, 8, 22), cal, 2026, 1,
         {d(1, 1, 2026), d(31, 1, 2026), d(1, 2, 2026), d(5, 2, 2026), d(8, 2, 2026), d(22, 2, 2026)}},
        {"inicio 1 en febrero bisiesto", ciclo(1, 1, 5, 8, 22), cal, 2028, 2,
         {d(1, 2, 2028), d(29, 2, 2028), d(1, 3, 2028), d(5, 3, 2028), d(8, 3, 2028), d(22, 3, 2028)}},
        {"vencimiento 31 en febrero", ciclo(10, 1, 5, 25, 31), cal, 2026, 1,
         {d(10, 1, 2026), d(9, 2, 2026), d(1, 2, 2026), d(5, 2, 2026), d(25, 2, 2026), d(28, 2, 2026)}},
        {"vencimiento 31 en febrero bisiesto", ciclo(10, 1, 5, 25, 31), cal, 2028, 1,
         {d(10, 1, 2028), d(9, 2, 2028), d(1, 2, 2028), d(5, 2, 2028), d(25, 2, 2028), d(29, 2, 2028)}},
        {"diciembre: el mes siguiente es enero del año siguiente", ciclo(20, 21, 25, 27, 30), cal, 2026, 12,
         {d(20, 12, 2026), d(19, 1, 2027), d(21, 1, 2027), d(25, 1, 2027), d(27, 1, 2027), d(30, 1, 2027)}},
        {"inicio 31 en un mes de 30 días", ciclo(31, 1, 5, 8, 30), cal, 2026, 4,
         {d(30, 4, 2026), d(30, 5, 2026), d(1, 5, 2026), d(5, 5, 2026), d(8, 5, 2026), d(30, 5, 2026)}},
    };
    for (const Caso& c : casos) {
        // The trace names the failing row. EXPECT rather than ASSERT lets the other dates and rows
        // still be compared, so one run shows every wrong date.
        SCOPED_TRACE(c.nombre);
        const fechas_corrida f = fechas_periodo(c.ciclo, c.anio, c.mes, c.cal);
        EXPECT_EQ(f.inicio, c.esperadas.inicio);
        EXPECT_EQ(f.cierre, c.esperadas.cierre);
        EXPECT_EQ(f.med_inicio, c.esperadas.med_inicio);
        EXPECT_EQ(f.med_final, c.esperadas.med_final);
        EXPECT_EQ(f.emision, c.esperadas.emision);
        EXPECT_EQ(f.vencimiento, c.esperadas.vencimiento);
    }
}

// The first period is the current month while today's day is not past the start day, otherwise the
// next month. Start 31 on 30 April stays in April because 30 is not past 31, although April has no
// day 31.
TEST(ProgramacionCiclo, PrimerPeriodoYDiaDeCierre) {
    struct Caso {
        int inicio;
        QDate hoy;
        const char* periodo;
    } casos[] = {
        {15, d(20, 12, 2025), "202601"},  // December after the start day: January of next year
        {15, d(15, 3, 2026), "202603"},   // on the start day: the current month
        {15, d(16, 3, 2026), "202604"},   // a day later: the next month
        {1, d(1, 3, 2026), "202603"},
        {1, d(2, 3, 2026), "202604"},
        {31, d(30, 4, 2026), "202604"},
    };
    for (const Caso& c : casos) EXPECT_EQ(periodo_inicial(c.inicio, c.hoy), c.periodo) << c.inicio << " " << c.hoy.toString().toStdString();
    // The closing day is the one before the start. Start 1 has none before it and wraps to 31,
    // which fechas_periodo then cuts to the length of the month, as in the 29/02/2028 case above.
    EXPECT_EQ(dia_cierre(1), 31);
    EXPECT_EQ(dia_cierre(10), 9);
    EXPECT_EQ(dia_cierre(31), 30);
}

TEST(ProgramacionCiclo, PeriodosConDiaHabilDesdeElPrimero) {
    // A period whose every day is a holiday is not programmed.
    QList<QDate> feriados;
    // Stops when x leaves March, so all 31 days are flagged without writing the month's length.
    for (QDate x = d(1, 3, 2026); x.month() == 3; x = x.addDays(1)) feriados << x;
    // January is in the calendar so that asking from "202602" has an earlier period to leave out.
    // The result must jump from February to April.
    const calendario_trabajo cal = calendario(d(1, 1, 2026), d(30, 4, 2026), feriados);
    QStringList ids;
    for (const auto& p : cal.periodos_desde("202602")) ids << p.id;
    EXPECT_EQ(ids, QStringList({"202602", "202604"}));
}

// ---- On the database, over the seed's calendar (to December 2030)

class ProgramacionEnBase : public ::testing::Test {
protected:
    // The server check goes first because the lines after it write to the database. Each test gets
    // a fresh key, which also names its rows in the receipt and instalment tables and keeps tests
    // from seeing each other's runs.
    void SetUp() override {
        REQUIERE_SERVIDOR();
        id = prueba::clave_unica("Y", 10);
        // Set up before the first insert, so a failure halfway still leaves the deletions
        // registered. It is a pointer because the statements need the id, known only here. A test
        // that writes to another table must tie its rows to this id and add the deletion to the
        // list.
        limpieza = std::make_unique<prueba::Limpieza>(QStringList{
            "Delete From fac_ciclos_programacion Where Id_Ciclo = '" + id + "'",
            "Delete From fac_ciclos Where Id_Ciclo = '" + id + "'",
            "Delete From ctb_docemitidos_cab Where Id_Ciclo = '" + id + "'",
            "Delete From fac_fraccionamiento_det Where Id_Fraccionamiento = '" + id + "'",
            "Drop Trigger If Exists prueba_falla_" + id,
        });
        // The same days as the first case of the date table, so January 2026 has known dates:
        // 15/01, 14/02, 16/02, 20/02, 22/02 and 28/02.
        c = ciclo(15, 16, 20, 22, 28, id);
        // A fatal failure in SetUp keeps the test body from running against a cycle that was not
        // saved.
        ASSERT_GT(Datos::Facturacion().ciclos_insertar(c), 0);
    }

    // The order by period is relied on: row 0 is the earliest run, and periodos() is compared with
    // lists in ascending order.
    Cursor corridas() {
        return prueba::Sql().ejecuta_sql_cursor(
            "Select * From fac_ciclos_programacion Where Id_Ciclo = ? Order By Id_Periodo", {Valor(id)});
    }
    // One entry per row, with repeats kept, so comparing it with a full list catches a missing
    // period and a duplicated one alike.
    QStringList periodos() {
        QStringList r;
        const Cursor k = corridas();
        for (int i = 0; i < k.filas(); ++i) r << k.texto(i, "Id_Periodo");
        return r;
    }
    // Both ends are included. Callers pass the first of the month, which addMonths never has to
    // shorten.
    static QStringList desde_hasta(QDate desde, const QDate& hasta) {
        QStringList r;
        for (; desde <= hasta; desde = desde.addMonths(1)) r << desde.toString("yyyyMM");
        return r;
    }
    // Writes a run directly, without planning. The dates of January 2000 and the user "ANTES" are
    // marks no programming here would produce, so a later read tells an untouched row from a
    // rewritten one. Returns the run's key, for checking that it survives or for naming it from
    // another table.
    QString agregar_corrida(const QString& periodo, const QString& estado) {
        Entidades::fac_ciclos_programacion e;
        e.Id_Registro() = prueba::clave_unica("Y", 10);
        e.Id_Ciclo() = id;
        e.Id_Periodo() = periodo;
        e.Fec_Inicio() = d(1, 1, 2000);
        e.Fec_Cierre() = d(2, 1, 2000);
        e.Fec_MedInicio() = d(3, 1, 2000);
        e.Fec_MedFinal() = d(4, 1, 2000);
        e.Fec_Emision() = d(5, 1, 2000);
        e.Fec_Vencm() = d(6, 1, 2000);
        e.Fec_Registro() = d(1, 1, 2000);
        e.User_Genera() = "ANTES";
        e.Estado() = estado;
        // EXPECT and not ASSERT, because the ASSERT macros can only be used in functions that
        // return void.
        EXPECT_GT(Datos::Facturacion().progcilclo_insertar(e), 0);
        return e.Id_Registro().t();
    }

    QString id;
    fac_ciclos c;
    std::unique_ptr<prueba::Limpieza> limpieza;
    // Lives as long as the test and gathers the notices shown meanwhile, which the test of two
    // simultaneous programmings counts and reads.
    mensajes::GuionActivo g;
};

// On 20/12/2025 the start day 15 has passed, so programming begins with 202601 and runs to 202012
// plus ten years, that is 203012: 60 runs. The second half checks that an existing run is skipped
// and a gap is filled.
TEST_F(ProgramacionEnBase, ProgramaCadaPeriodoYLaSegundaVezSoloLosQueFaltan) {
    const QDate hoy = d(20, 12, 2025);
    ASSERT_TRUE(ejecutar(planear(c, false, hoy), "U0001", hoy));
    const QStringList todos = desde_hasta(d(1, 1, 2026), d(1, 12, 2030));
    EXPECT_EQ(periodos(), todos);
    const Cursor k = corridas();
    // The checks below read row 0, so an empty result must stop the test here.
    ASSERT_GT(k.filas(), 0);
    const QList<QDate> esperadas = {d(15, 1, 2026), d(14, 2, 2026), d(16, 2, 2026),
                                    d(20, 2, 2026), d(22, 2, 2026), d(28, 2, 2026)};
    // Matched by position with `esperadas`; a column added to one list needs its date in the
    // other.
    const QStringList columnas = {"Fec_Inicio", "Fec_Cierre", "Fec_MedInicio", "Fec_MedFinal", "Fec_Emision", "Fec_Vencm"};
    for (int i = 0; i < columnas.size(); ++i) EXPECT_EQ(k.valor(0, columnas[i]).fecha(), esperadas[i]) << columnas[i].toStdString();
    EXPECT_EQ(k.valor(0, "Fec_Registro").fecha(), hoy);
    EXPECT_EQ(k.texto(0, "User_Genera"), "U0001");
    EXPECT_EQ(k.texto(0, "Estado"), "P");

    // Two runs gone: programming again (today later) adds those two only.
    prueba::Sql().ejecuta_sql("Delete From fac_ciclos_programacion Where Id_Ciclo = ? And Id_Periodo In ('202703', '202905')",
                                     {Valor(id)});
    // 10/01/2027 is not past day 15, so planning begins with 202701. Both gaps lie after it, and
    // the runs of 2026 are neither planned again nor touched.
    const plan_programacion otra = planear(c, false, d(10, 1, 2027));
    ASSERT_EQ(otra.corridas.size(), 2);
    EXPECT_EQ(otra.corridas[0].periodo.id, "202703");
    EXPECT_EQ(otra.corridas[1].periodo.id, "202905");
    ASSERT_TRUE(ejecutar(otra, "U0001", d(10, 1, 2027)));
    EXPECT_EQ(periodos(), todos);
}

TEST_F(ProgramacionEnBase, ReprogramarRespetaLoAprobadoYLoEmitidoYConservaLasClaves) {
    // One run for each treatment: before the first period, approved ("C"), with receipts, named by
    // an instalment, and free. All but the approved one are "P", so state alone does not decide
    // what is kept.
    const QString anterior = agregar_corrida("202512", "P");
    const QString aprobada = agregar_corrida("202601", "C");
    const QString emitida = agregar_corrida("202602", "P");
    const QString fraccionada = agregar_corrida("202603", "P");
    const QString libre = agregar_corrida("202604", "P");
    prueba::Sql f;
    // A receipt points to its run by cycle and period, not by the run's key.
    ASSERT_GT(f.ejecuta_sql("Insert Into ctb_docemitidos_cab (Id_Documento, Id_Ciclo, Id_PerFact) Values (?, ?, 202602)",
                            {Valor(prueba::clave_unica("Y", 10)), Valor(id)}),
              0);
    // An instalment names the run by its key. This is why reprogramming must keep Id_Registro: a
    // delete followed by an insert with a new key would leave this row pointing to nothing.
    ASSERT_GT(f.ejecuta_sql("Insert Into fac_fraccionamiento_det (Id_Registro, Id_Fraccionamiento, Id_ProgCiclo) Values (?, ?, ?)",
                            {Valor(prueba::clave_unica("Y", 10)), Valor(id), Valor(fraccionada)}),
              0);

    const QDate hoy = d(10, 1, 2026);
    // `true` asks for reprogramming. On 10/01/2026 the first period is 202601, which leaves 202512
    // out of reach. Only 202602 has receipts, hence the single entry in `emitidos`.
    const plan_programacion plan = planear(c, true, hoy);
    EXPECT_EQ(plan.emitidos.size(), 1);
    ASSERT_TRUE(ejecutar(plan, "U0002", hoy));

    const Cursor k = corridas();
    // Gives the row of a period, or -1 if it has none. The loops below assert on that before using
    // the row.
    auto fila = [&](const QString& periodo) {
        for (int i = 0; i < k.filas(); ++i)
            if (k.texto(i, "Id_Periodo") == periodo) return i;
        return -1;
    };
    EXPECT_EQ(periodos(), QStringList{"202512"} + desde_hasta(d(1, 1, 2026), d(1, 12, 2030)));
    // Earlier, approved and emitted runs keep everything.
    for (const auto& [periodo, clave] : {std::pair{"202512", anterior}, {"202601", aprobada}, {"202602", emitida}}) {
        const int i = fila(periodo);
        ASSERT_GE(i, 0) << periodo;
        EXPECT_EQ(k.texto(i, "Id_Registro"), clave);
        // The year 2000 date and the old user show the row was not rewritten, beyond its key being
        // the same.
        EXPECT_EQ(k.valor(i, "Fec_Inicio").fecha(), d(1, 1, 2000)) << periodo;
        EXPECT_EQ(k.texto(i, "User_Genera"), "ANTES");
    }
    // Pending runs keep their keys and take the cycle's dates.
    for (const auto& [periodo, clave, mes] : {std::tuple{"202603", fraccionada, 3}, {"202604", libre, 4}}) {
        const int i = fila(periodo);
        ASSERT_GE(i, 0) << periodo;
        EXPECT_EQ(k.texto(i, "Id_Registro"), clave);
        // The due date falls in the month after the period: the run of March starts on 15/03 and
        // is due on 28/04.
        EXPECT_EQ(k.valor(i, "Fec_Inicio").fecha(), d(15, mes, 2026)) << periodo;
        EXPECT_EQ(k.valor(i, "Fec_Vencm").fecha(), d(28, mes + 1, 2026)) << periodo;
        EXPECT_EQ(k.texto(i, "User_Genera"), "U0002");
    }
}

// Three pending runs of 2031 part ways: January has nothing pointing to it and is deleted,
// February stays for its instalment and March for its receipts.
TEST_F(ProgramacionEnBase, UnaCorridaPendienteDeUnPeriodoSinProgramarSeBorraSiNadaLaNombra) {
    // Periods past the calendar's end are no longer programmed.
    agregar_corrida("203101", "P");
    const QString fraccionada = agregar_corrida("203102", "P");
    agregar_corrida("203103", "P");
    ASSERT_GT(prueba::Sql().ejecuta_sql(
                  "Insert Into fac_fraccionamiento_det (Id_Registro, Id_Fraccionamiento, Id_ProgCiclo) Values (?, ?, ?)",
                  {Valor(prueba::clave_unica("Y", 10)), Valor(id), Valor(fraccionada)}),
              0);
    // The run of March 2031 already has its receipts: it stays, and the
    // notice names it with the other runs kept.
    ASSERT_GT(prueba::Sql().ejecuta_sql(
                  "Insert Into ctb_docemitidos_cab (Id_Documento, Id_Ciclo, Id_PerFact) Values (?, ?, 203103)",
                  {Valor(prueba::clave_unica("Y", 10)), Valor(id)}),
              0);
    const QDate hoy = d(10, 1, 2030);
    const plan_programacion plan = planear(c, true, hoy);
    // Only the run with receipts is listed. February is kept too, but an instalment does not put
    // it in `emitidos`.
    EXPECT_EQ(plan.emitidos, QStringList{"MARZO DEL 2031"});
    ASSERT_TRUE(ejecutar(plan, "U0002", hoy));
    // The twelve runs of 2030 are added in the same execution that removes 203101 and leaves the
    // two referenced ones.
    EXPECT_EQ(periodos(), desde_hasta(d(1, 1, 2030), d(1, 12, 2030)) + QStringList({"203102", "203103"}));
}

TEST_F(ProgramacionEnBase, DosProgramacionesALaVezNoDuplicanCorridas) {
    const QDate hoy = d(10, 1, 2030);
    // Both workstations read before either writes.
    const plan_programacion a = planear(c, false, hoy);
    const plan_programacion b = planear(c, false, hoy);
    // From 10/01/2030 to the end of the calendar there are twelve periods, and both plans hold all
    // of them because planning writes nothing.
    ASSERT_EQ(a.corridas.size(), 12);
    ASSERT_TRUE(ejecutar(a, "U0001", hoy));
    // The second plan is stale: its first run, January, already exists. The execution must return
    // false there instead of adding a second run for the period.
    EXPECT_FALSE(ejecutar(b, "U0002", hoy));
    EXPECT_EQ(periodos(), desde_hasta(d(1, 1, 2030), d(1, 12, 2030)));
    // One box, ours, with the reason.
    EXPECT_EQ(g.guion.contar("aviso"), 1) << g.guion.textos().join('|').toStdString();
    ASSERT_FALSE(g.guion.textos().isEmpty());
    // The notice names b.corridas[0] because the execution stops at the first refused run; a
    // notice for each of the twelve would fail the count above.
    EXPECT_EQ(g.guion.textos().last(), QString::fromUtf8("No se pudo grabar la programación del periodo ") +
                                          b.corridas[0].periodo.nombre.trimmed() +
                                          QString::fromUtf8(": el ciclo ya tiene una programación de ese periodo"));
}

TEST_F(ProgramacionEnBase, UnaGrabacionRechazadaDetieneLaProgramacionYLaSiguienteCompleta) {
    const QDate hoy = d(10, 1, 2030);
    const plan_programacion plan = planear(c, false, hoy);
    ASSERT_EQ(plan.corridas.size(), 12);
    // Another workstation writes April's run while this one is at it.
    prueba::OtraEstacion otra(id, "203004", plan.corridas[3].periodo.nombre.trimmed());
    EXPECT_FALSE(ejecutar(plan, "U0001", hoy));
    // January to March were written by this execution and April by the other workstation. Runs
    // saved before the refusal stay, and May onwards is not attempted.
    EXPECT_EQ(periodos(), desde_hasta(d(1, 1, 2030), d(1, 4, 2030)));
    // The notices are read from `otra` here, not from the fixture's own script.
    EXPECT_EQ(otra.contar("aviso"), 1) << otra.textos().join('|').toStdString();
    EXPECT_EQ(otra.textos().last(), QString::fromUtf8("No se pudo grabar la programación del periodo ") +
                                        plan.corridas[3].periodo.nombre.trimmed() +
                                        QString::fromUtf8(": el ciclo ya tiene una programación de ese periodo"));
    // A new plan is needed, as the old one still holds January to April. Planned again, only the
    // eight missing months are added.
    ASSERT_TRUE(ejecutar(planear(c, false, hoy), "U0001", hoy));
    EXPECT_EQ(periodos(), desde_hasta(d(1, 1, 2030), d(1, 12, 2030)));
}

}  // namespace
