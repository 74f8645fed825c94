#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <arpa/inet.h>
#include <atomic>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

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
    EXPECT_EQ(c.cadena, "Driver={MariaDB Unicode};Server=srv1;Database=b1;UID=u1;PWD=p1;Port=3306;Option=3;CHARSET=utf8mb4;");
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
    EXPECT_EQ(c.cadena, "Driver={MariaDB Unicode};Server=srv;Database=b;UID=u;PWD={a;b}}c};Port=3306;Option=3;CHARSET=utf8mb4;");
}

TEST_F(ArchivoConexion, SinServidorNoIntentaNiPregunta) {
    escribir(linea("Driver", "MariaDB Unicode") + "\n");
    mensajes::GuionActivo g;
    CnxBd::cnxmysql c;
    EXPECT_EQ(c.conectar(), 0);
    EXPECT_EQ(c.cnx, 0);
    EXPECT_TRUE(g.guion.mostrados.empty());
}

// A server that takes every connection and drops it at once, counting them:
// each is one failed attempt of the driver. Its loopback address is made from
// the process id, so parallel test processes never share one.
class ServidorQueCorta {
public:
    ServidorQueCorta() {
        const unsigned pid = unsigned(::getpid());
        direccion_ = QString("127.200.%1.%2").arg((pid >> 8) & 0xff).arg(pid & 0xff);
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        const int si = 1;
        ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &si, sizeof si);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(3306);
        ::inet_pton(AF_INET, direccion_.toLatin1().constData(), &a.sin_addr);
        escuchando_ = ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 && ::listen(fd_, 64) == 0;
        if (escuchando_)
            hilo_ = std::thread([this] {
                for (;;) {
                    const int c = ::accept(fd_, nullptr, nullptr);
                    if (c < 0) return;
                    if (fin_) { ::close(c); return; }
                    ++conexiones;
                    ::close(c);
                }
            });
    }
    ~ServidorQueCorta() {
        fin_ = true;
        ::shutdown(fd_, SHUT_RDWR);
        ::close(fd_);
        if (hilo_.joinable()) hilo_.join();
    }
    QString direccion() const { return direccion_; }
    bool escuchando() const { return escuchando_; }
    std::atomic<int> conexiones{0};

private:
    QString direccion_;
    int fd_ = -1;
    bool escuchando_ = false;
    std::atomic<bool> fin_{false};
    std::thread hilo_;
};

TEST_F(ArchivoConexion, ServidorInalcanzableUnaPreguntaPorCadaDiezIntentos) {
    ServidorQueCorta servidor;
    ASSERT_TRUE(servidor.escuchando()) << servidor.direccion().toStdString();
    escribir(linea("Driver", "MariaDB Unicode") + "\n" + linea("Servidor", servidor.direccion()) + "\n" +
             linea("Usuario", "u") + "\n" + linea("Clave", "p") + "\n" + linea("Base_Datos", "b") + "\n");
    CnxBd::cnxmysql c;
    struct Caso {
        std::vector<bool> respuestas;
        int intentos;
    };
    // No at once: ten attempts. Yes, then no: twenty, one question after each ten.
    for (const Caso& caso : {Caso{{false}, 10}, Caso{{true, false}, 20}}) {
        mensajes::GuionActivo g;
        g.guion.respuestas_pregunta.assign(caso.respuestas.begin(), caso.respuestas.end());
        const int antes = servidor.conexiones;
        EXPECT_LT(c.conectar(), 0);
        EXPECT_LT(c.cnx, 0);
        EXPECT_EQ(servidor.conexiones - antes, caso.intentos);
        ASSERT_EQ(g.guion.contar("pregunta"), int(caso.respuestas.size()));
        EXPECT_EQ(g.guion.mostrados[0].texto, QString::fromUtf8(CnxBd::kPreguntaReintento));
    }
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
