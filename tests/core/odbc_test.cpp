#include <gtest/gtest.h>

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
        EXPECT_EQ(f.num_columnas(), 1);
        vistas << f.valor("n").entero();
        return true;
    });
    ASSERT_TRUE(todas.ok) << todas.error.toStdString();
    ASSERT_EQ(vistas.size(), 2500);
    for (int i = 0; i < vistas.size(); ++i) ASSERT_EQ(vistas[i], i + 1);

    int entregadas = 0;
    EXPECT_TRUE(c.ejecutar_por_filas("Call prueba_serie(100000)", {}, [&](const odbc::Fila&) { return ++entregadas < 10; }).ok);
    EXPECT_EQ(entregadas, 10) << "falso detiene la lectura";
    Cursor r;
    ASSERT_TRUE(c.ejecutar("SELECT 7 AS Siete", &r).ok) << "la conexión queda libre para la siguiente sentencia";
    EXPECT_EQ(r.valor(0, "Siete").entero(), 7);
}

}  // namespace
