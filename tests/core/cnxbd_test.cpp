#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "core/ajustes.h"
#include "core/cifrado.h"
#include "core/cnxbd.h"
#include "core/contexto.h"
#include "core/mensajes.h"
#include "core/sistema.h"
#include "tests/comun/entorno.h"

namespace {

// Rewrites the settings file of the test folder with the given raw text, reads
// it through a fresh connection object, and puts the real settings back after.
class ArchivoConexion : public ::testing::Test {
protected:
    void TearDown() override {
        instalacion::escribir_conexion(prueba::carpeta(), prueba::valores_servidor(), ajustes::frase_clave());
        prueba::recrear_conexion();
    }
    QString cifrar(const QString& v) { return app().oSistema->encriptar(v); }
    void escribir(const QByteArray& contenido) {
        QFile f(ajustes::ruta(ajustes::kArchivoConexion));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(contenido);
    }
    QByteArray linea(const char* clave, const QString& valor) { return QByteArray(clave) + "|" + cifrar(valor).toLatin1(); }
};

TEST_F(ArchivoConexion, BlancosEspaciosYClavesDesconocidasNoCambianNada) {
    escribir("\n   \n  " + linea("Driver", "MariaDB Unicode") + "  \r\n" + linea("Otra", "nada") + "\n" +
             linea("Servidor", "srv1") + "\n\n " + linea("Usuario", "u1") + "\n" + "Clave  |  " +
             cifrar("p1").toLatin1() + "  \n" + linea("Base_Datos", "b1") + "\n");
    CnxBd::cnxmysql c;
    EXPECT_TRUE(c.configurada());
    EXPECT_EQ(c.driver, "MariaDB Unicode");
    EXPECT_EQ(c.servidor, "srv1");
    EXPECT_EQ(c.user_bd, "u1");
    EXPECT_EQ(c.clave_user, "p1");
    EXPECT_EQ(c.base_datos, "b1");
    EXPECT_EQ(c.cnx, 0);
    EXPECT_EQ(c.cadena, "Driver={MariaDB Unicode};Server=srv1;Database=b1;UID=u1;PWD=p1;Port=3306;Option=3;CHARSET=utf8mb4;CONN_TIMEOUT=5;");
}

TEST_F(ArchivoConexion, MayusculasImportanYLaUltimaLineaGana) {
    escribir(linea("driver", "x") + "\n" + linea("Base_Datos", "primera") + "\n" + linea("Base_Datos", "segunda") + "\n" +
             linea("Servidores", "s") + "\n");
    CnxBd::cnxmysql c;
    EXPECT_EQ(c.driver, "") << "una clave en minúsculas no se reconoce";
    EXPECT_EQ(c.base_datos, "segunda");
    EXPECT_EQ(c.servidor, "s") << "una clave que empieza con la palabra cuenta como ella";
    EXPECT_FALSE(c.configurada());
}

TEST_F(ArchivoConexion, LaCopiaTemporalNoQuedaEnTmpFiles) {
    CnxBd::cnxmysql c;
    EXPECT_TRUE(QDir(ajustes::ruta("TmpFiles")).entryList(QDir::Files).isEmpty());
}

TEST_F(ArchivoConexion, ValoresRecortadosYValoresConSeparadoresEntreLlaves) {
    escribir(linea("Driver", "MariaDB Unicode") + "\n" + linea("Servidor", "srv ") + "\n" + linea("Usuario", "u") + "\n" +
             linea("Clave", "a;b}c") + "\n" + linea("Base_Datos", "b") + "\n");
    CnxBd::cnxmysql c;
    EXPECT_EQ(c.cadena, "Driver={MariaDB Unicode};Server=srv;Database=b;UID=u;PWD={a;b}}c};Port=3306;Option=3;CHARSET=utf8mb4;CONN_TIMEOUT=5;");
}

TEST_F(ArchivoConexion, SinServidorNoIntentaNiPregunta) {
    escribir(linea("Driver", "MariaDB Unicode") + "\n");
    mensajes::GuionActivo g;
    CnxBd::cnxmysql c;
    EXPECT_EQ(c.conectar(), 0);
    EXPECT_EQ(c.cnx, 0);
    EXPECT_TRUE(g.guion.mostrados.empty());
}

TEST_F(ArchivoConexion, ServidorInalcanzableUnaPreguntaPorCadaDiezIntentos) {
    // Nothing listens on this loopback address.
    escribir(linea("Driver", "MariaDB Unicode") + "\n" + linea("Servidor", "127.0.0.254") + "\n" + linea("Usuario", "u") +
             "\n" + linea("Clave", "p") + "\n" + linea("Base_Datos", "b") + "\n");
    mensajes::GuionActivo g;
    g.guion.respuestas_pregunta = {true, false};
    CnxBd::cnxmysql c;
    EXPECT_LT(c.conectar(), 0);
    EXPECT_LT(c.cnx, 0);
    ASSERT_EQ(g.guion.contar("pregunta"), 2);
    EXPECT_EQ(g.guion.mostrados[0].texto, QString::fromUtf8(CnxBd::kPreguntaReintento));
}

TEST(Conexion, AbreYCierraContraElServidor) {
    REQUIERE_SERVIDOR();
    auto& c = *app().oConexion;
    EXPECT_TRUE(c.configurada());
    const long h = c.conectar();
    EXPECT_GT(h, 0);
    EXPECT_EQ(c.cnx, h);
    EXPECT_NE(CnxBd::cnxmysql::conexion(h), nullptr);
    c.desconectar();
    EXPECT_EQ(c.cnx, 0);
    EXPECT_EQ(CnxBd::cnxmysql::conexion(h), nullptr);
}

TEST(Conexion, ModoSqlDelServidorAceptaVaciosYRespetaBarras) {
    REQUIERE_SERVIDOR();
    odbc::Conexion c;
    ASSERT_TRUE(c.abrir(prueba::cadena_directa()).ok);
    Cursor r;
    ASSERT_TRUE(c.ejecutar("SELECT @@sql_mode AS Modo", &r).ok);
    EXPECT_EQ(r.texto(0, "Modo"), "NO_ENGINE_SUBSTITUTION");
}

}  // namespace
