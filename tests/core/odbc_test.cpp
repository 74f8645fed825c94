/*
 * Runs statements on a live server through odbc::Conexion and checks the outcome and the rows.
 * Each test opens its own connection first. ejecutar returns an odbc::Resultado and can fill a
 * Cursor; ejecutar_por_filas hands each row to a callback as an odbc::Fila until the callback
 * returns false, and can be limited to some columns. Every test that provokes errors or stops a
 * reading then runs one more statement on the same connection, to prove it was left usable.
 */
#include <gtest/gtest.h>

#include <QDate>

#include "core/comprobacion.h"
#include "core/odbc.h"
#include "tests/comun/entorno.h"

namespace {

TEST(Odbc, ElResultadoLlevaElEstadoYElNumeroDelServidor) {
    REQUIERE_SERVIDOR();
    odbc::Conexion c;
    ASSERT_TRUE(c.abrir(prueba::cadena_directa()).ok);
    struct Caso {
        const char* sentencia;
        const char* sqlstate;
        int nativo;
        bool interbloqueo;
    };
    // Two cases share the state 42000 and differ only in the native number, 1064 for the misspelt
    // Selec and 1305 for the procedure that does not exist, so both fields must be carried. Only
    // the deadlock, 40001 with 1213, may answer true to interbloqueo().
    for (const Caso& caso : {Caso{"Call prueba_fallar()", "45000", 1644, false},
                             Caso{"Selec 1", "42000", 1064, false},
                             Caso{"Call prueba_no_existe()", "42000", 1305, false},
                             Caso{"Call prueba_interbloqueo('ODBC-SIEMPRE', 1000000)", "40001", 1213, true}}) {
        SCOPED_TRACE(caso.sentencia);
        const odbc::Resultado r = c.ejecutar(caso.sentencia);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.sqlstate, caso.sqlstate);
        EXPECT_EQ(r.nativo, caso.nativo);
        EXPECT_EQ(r.interbloqueo(), caso.interbloqueo);
        EXPECT_FALSE(r.conexion_perdida());
        EXPECT_FALSE(r.error.isEmpty());
        // Our own refusals reach the operator as their text alone; other errors keep the driver's tags.
        if (caso.sqlstate == std::string("45000")) EXPECT_EQ(r.error, "Falla provocada");
        else EXPECT_TRUE(r.error.startsWith(QLatin1Char('['))) << r.error.toStdString();
    }
    EXPECT_TRUE(c.ejecutar("SELECT 1").ok) << "la conexión sigue útil tras los errores";
}

TEST(Odbc, LasFilasSeEntreganUnaPorUnaYSePuedeParar) {
    REQUIERE_SERVIDOR();
    odbc::Conexion c;
    ASSERT_TRUE(c.abrir(prueba::cadena_directa()).ok);
    QList<qint64> vistas;
    const odbc::Resultado todas = c.ejecutar_por_filas("Call prueba_serie(?)", {Valor(2500)}, [&](const odbc::Fila& f) {
        // EXPECT rather than ASSERT, because a fatal assertion returns void and would not compile
        // in a callback that returns bool.
        EXPECT_EQ(f.num_columnas(), 1);
        vistas << f.valor("n").entero();
        return true;
    });
    ASSERT_TRUE(todas.ok) << todas.error.toStdString();
    ASSERT_EQ(vistas.size(), 2500);
    // The values must be 1 to 2500 in order, so a row lost, repeated or moved is caught. ASSERT
    // stops at the first mismatch instead of printing thousands.
    for (int i = 0; i < vistas.size(); ++i) ASSERT_EQ(vistas[i], i + 1);

    int entregadas = 0;
    // The count rises before the comparison: the tenth row makes it 10, the callback returns false
    // and no further row arrives. Stopping is not an error, so the result is still ok.
    EXPECT_TRUE(c.ejecutar_por_filas("Call prueba_serie(100000)", {}, [&](const odbc::Fila&) { return ++entregadas < 10; }).ok);
    EXPECT_EQ(entregadas, 10) << "falso detiene la lectura";
    Cursor r;
    ASSERT_TRUE(c.ejecutar("SELECT 7 AS Siete", &r).ok) << "la conexión queda libre para la siguiente sentencia";
    EXPECT_EQ(r.valor(0, "Siete").entero(), 7);
}

// A wide row read for a few columns: those arrive typed as in a full reading
// (the narrow read of numbers and dates, the wide one of text), the others
// hold no value.
TEST(Odbc, LaLecturaDeAlgunasColumnasTraeSoloEsas) {
    REQUIERE_SERVIDOR();
    odbc::Conexion c;
    ASSERT_TRUE(c.abrir(prueba::cadena_directa()).ok);
    const QString sql = QString::fromUtf8(
        "SELECT 'ÑANDÚ €' AS Texto, CAST(-12.345600 AS DECIMAL(18,6)) AS Monto, 42 AS Entero, "
        "CAST('2099-01-05' AS DATE) AS Fecha, CAST(NULL AS DECIMAL(18,6)) AS Nulo, 'fuera' AS Otra");
    std::vector<std::vector<Valor>> completas, parciales;
    ASSERT_TRUE(c.ejecutar_por_filas(sql, {}, [&](const odbc::Fila& f) {
        completas.emplace_back();
        for (int i = 0; i < f.num_columnas(); ++i) completas.back().push_back(f.valor(i));
        return true;
    }).ok);
    // Stays in scope to the end of the test, so it covers the partial reading, whose callback asks
    // for Otra although that column was not requested.
    comprobacion::NoFatales como_en_produccion;
    ASSERT_TRUE(c.ejecutar_por_filas(sql, {}, [&](const odbc::Fila& f) {
        parciales.emplace_back();
        // Column names match without regard to case, both here (texto for Texto) and in the
        // requested list (MONTO for Monto). This order fixes the positions used below, with Nulo
        // at 4 and Otra at 5.
        for (const char* col : {"texto", "Monto", "Entero", "Fecha", "Nulo", "Otra"}) parciales.back().push_back(f.valor(col));
        return true;
    }, {"Texto", "MONTO", "Entero", "Fecha", "Nulo"}).ok);
    ASSERT_EQ(completas.size(), 1u);
    ASSERT_EQ(parciales.size(), 1u);
    const auto& t = completas[0];
    EXPECT_EQ(t[0].texto(), QString::fromUtf8("ÑANDÚ €"));
    // Equality goes by value, so -12.345600 from the server equals -12.3456.
    EXPECT_EQ(t[1].numero(), *Decimal::leer("-12.3456"));
    EXPECT_EQ(t[2].entero(), 42);
    EXPECT_EQ(t[3].fecha(), QDate(2099, 1, 5));
    EXPECT_TRUE(t[4].es_nulo());
    const auto& p = parciales[0];
    for (int i = 0; i < 5; ++i) EXPECT_EQ(p[size_t(i)].t(), t[size_t(i)].t()) << i;
    // A null that was read and a column that was never read must stay distinct: the first answers
    // es_nulo(), the second es_falso().
    EXPECT_TRUE(p[4].es_nulo());
    EXPECT_TRUE(p[5].es_falso()) << "una columna no pedida no se lee";
}

// The numbers and dates of a partial reading are written by the driver into
// buffers kept for the whole reading: each row shows its own value or its own
// null, never the previous row's, also when the reading stops early.
TEST(Odbc, LaLecturaParcialDaACadaFilaSusPropiosValores) {
    REQUIERE_SERVIDOR();
    odbc::Conexion c;
    ASSERT_TRUE(c.abrir(prueba::cadena_directa()).ok);
    // Nulls follow values and values follow nulls in each requested column. In row 4 the null
    // Monto comes right after -1234567890.123456 while its Fecha has a value, so a leftover from
    // row 3 would show.
    const QString sql = QStringLiteral(
        "SELECT 1 AS N, 'uno' AS Texto, CAST(1.5 AS DECIMAL(18,6)) AS Monto, CAST('2099-01-05' AS DATE) AS Fecha "
        "UNION ALL SELECT 2, NULL, NULL, NULL "
        "UNION ALL SELECT 3, 'tres', -1234567890.123456, '2099-12-31' "
        "UNION ALL SELECT 4, 'cuatro', NULL, '2099-02-01' "
        "UNION ALL SELECT 5, NULL, 0, NULL");
    // Neither the order of the SELECT nor all its columns: N is left out and Monto comes before
    // Texto, so values must be found by name and not by their place in this list.
    const QStringList pedidas = {"Monto", "Texto", "Fecha"};
    std::vector<std::vector<Valor>> completas, parciales;
    ASSERT_TRUE(c.ejecutar_por_filas(sql, {}, [&](const odbc::Fila& f) {
        completas.push_back({f.valor("Texto"), f.valor("Monto"), f.valor("Fecha")});
        return true;
    }).ok);
    ASSERT_TRUE(c.ejecutar_por_filas(sql, {}, [&](const odbc::Fila& f) {
        parciales.push_back({f.valor("Texto"), f.valor("Monto"), f.valor("Fecha")});
        return true;
    }, pedidas).ok);
    ASSERT_EQ(completas.size(), 5u);
    ASSERT_EQ(parciales.size(), 5u);
    for (size_t i = 0; i < completas.size(); ++i)
        for (size_t j = 0; j < 3; ++j) {
            SCOPED_TRACE(QStringLiteral("fila %1, columna %2").arg(i + 1).arg(j).toStdString());
            // The type is compared on its own, so a column that arrives as another type fails even
            // where t() agrees.
            EXPECT_EQ(parciales[i][j].tipo(), completas[i][j].tipo());
            EXPECT_EQ(parciales[i][j].t(), completas[i][j].t());
        }
    EXPECT_TRUE(parciales[1][1].es_nulo() && parciales[3][1].es_nulo());
    EXPECT_EQ(parciales[2][1].numero(), *Decimal::leer("-1234567890.123456"));
    EXPECT_EQ(parciales[3][2].fecha(), QDate(2099, 2, 1));

    int vistas = 0;
    // Stops at row 2 of 5, with three rows still unread when the next statement runs.
    ASSERT_TRUE(c.ejecutar_por_filas(sql, {}, [&](const odbc::Fila&) { return ++vistas < 2; }, pedidas).ok);
    EXPECT_EQ(vistas, 2);
    Cursor r;
    ASSERT_TRUE(c.ejecutar("SELECT 7.5 AS Siete, 'x' AS Equis", &r).ok) << "la conexión queda libre";
    EXPECT_EQ(r.valor(0, "Siete").numero(), *Decimal::leer("7.5"));
    EXPECT_EQ(r.texto(0, "Equis"), "x");
}

}  // namespace
