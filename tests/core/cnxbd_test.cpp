/*
 * Exercises the database connection from its settings file up to its behaviour under failure. The
 * ArchivoConexion tests write their own encrypted settings, build a fresh connection object from
 * them and check the connection string, or point it at a small loopback server that fails in a
 * chosen way. The Conexion tests need the real test server and call procedures there that provoke
 * deadlocks, lost connections and undone commits. A scripted messenger catches what the user would
 * see, and rows are counted through a separate ODBC connection.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <arpa/inet.h>
#include <atomic>
#include <netinet/in.h>
#include <optional>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

#include "core/ajustes.h"
#include "core/cifrado.h"
#include "core/cnxbd.h"
#include "core/comprobacion.h"
#include "core/contexto.h"
#include "core/datos_base.h"
#include "core/mensajes.h"
#include "core/sistema.h"
#include "tests/comun/entorno.h"
#include "tests/comun/sql_prueba.h"

namespace {

// Rewrites the settings file of the test folder with the given raw text, reads
// it through a fresh connection object, and puts the real settings back after.
class ArchivoConexion : public ::testing::Test {
protected:
    // Runs even after a failed assertion. The file goes back first, because a connection object
    // takes its values from it when built.
    void TearDown() override {
        instalacion::escribir_conexion(prueba::carpeta(), prueba::valores_servidor(), ajustes::frase_clave());
        prueba::recrear_conexion();
    }
    // The tests rely on this giving the form that the connection object deciphers from its file.
    QString cifrar(const QString& v) { return app().oSistema->encriptar(v); }
    // A failed ASSERT here leaves only this helper, not the test that called it.
    void escribir(const QByteArray& contenido) {
        QFile f(ajustes::ruta(ajustes::kArchivoConexion));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(contenido);
    }
    // Only the value is encrypted; the key word and the bar stay readable.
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
    // Building the object only reads the settings; no connection is opened until conectar().
    EXPECT_EQ(c.cnx, 0);
    // Port, option, character set and timeout are not in the file: the class adds them itself.
    EXPECT_EQ(c.cadena, "Driver={MariaDB Unicode};Server=srv1;Database=b1;UID=u1;PWD=p1;Port=3306;Option=3;CHARSET=utf8mb4;CONN_TIMEOUT=5;");
}

TEST_F(ArchivoConexion, MayusculasImportanYLaUltimaLineaGana) {
    escribir(linea("driver", "x") + "\n" + linea("Base_Datos", "primera") + "\n" + linea("Base_Datos", "segunda") + "\n" +
             linea("Servidores", "s") + "\n");
    CnxBd::cnxmysql c;
    EXPECT_EQ(c.driver, "") << "una clave en minúsculas no se reconoce";
    EXPECT_EQ(c.base_datos, "segunda");
    EXPECT_EQ(c.servidor, "s") << "una clave que empieza con la palabra cuenta como ella";
    // The server and the database are set, but driver, user and password are not, so the settings
    // do not count as complete.
    EXPECT_FALSE(c.configurada());
}

TEST_F(ArchivoConexion, LaCopiaTemporalNoQuedaEnTmpFiles) {
    CnxBd::cnxmysql c;
    // The constructor has already read the settings by now, so any working copy it made must be
    // gone.
    EXPECT_TRUE(QDir(ajustes::ruta("TmpFiles")).entryList(QDir::Files).isEmpty());
}

TEST_F(ArchivoConexion, ValoresRecortadosYValoresConSeparadoresEntreLlaves) {
    escribir(linea("Driver", "MariaDB Unicode") + "\n" + linea("Servidor", "srv ") + "\n" + linea("Usuario", "u") + "\n" +
             linea("Clave", "a;b}c") + "\n" + linea("Base_Datos", "b") + "\n");
    CnxBd::cnxmysql c;
    // The space after "srv" was inside the encrypted value and is still trimmed. A semicolon or a
    // closing brace would end a value early in an ODBC string, so the password goes between braces
    // with its own brace doubled: a;b}c becomes {a;b}}c}.
    EXPECT_EQ(c.cadena, "Driver={MariaDB Unicode};Server=srv;Database=b;UID=u;PWD={a;b}}c};Port=3306;Option=3;CHARSET=utf8mb4;CONN_TIMEOUT=5;");
}

TEST_F(ArchivoConexion, SinServidorNoIntentaNiPregunta) {
    escribir(linea("Driver", "MariaDB Unicode") + "\n");
    mensajes::GuionActivo g;
    CnxBd::cnxmysql c;
    // Zero means that no attempt was made, while a failed attempt gives a negative number, as the
    // tests below expect.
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
        // The low 16 bits of the process id fill the last two octets: 4660, which is 0x1234, gives
        // 127.200.18.52. Linux answers on the whole 127 network without any set-up.
        direccion_ = QString("127.200.%1.%2").arg((pid >> 8) & 0xff).arg(pid & 0xff);
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        // This side closes each connection first, so remains of an earlier run may linger on the
        // address; the option lets bind succeed despite them.
        const int si = 1;
        ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &si, sizeof si);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        // The connection string has this port fixed, so test servers can differ only in their
        // address.
        a.sin_port = htons(3306);
        ::inet_pton(AF_INET, direccion_.toLatin1().constData(), &a.sin_addr);
        // The thread starts only when both calls succeed; otherwise escuchando() stays false and
        // the test stops at its ASSERT.
        escuchando_ = ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 && ::listen(fd_, 64) == 0;
        if (escuchando_)
            hilo_ = std::thread([this] {
                for (;;) {
                    // Blocks until a client arrives or the destructor shuts the socket down, which
                    // makes it fail and ends the thread.
                    const int c = ::accept(fd_, nullptr, nullptr);
                    if (c < 0) return;
                    if (fin_) { ::close(c); return; }
                    // Counted before the close, so that by the time the driver notices the drop
                    // the number already includes this attempt.
                    ++conexiones;
                    ::close(c);
                }
            });
    }
    ~ServidorQueCorta() {
        // The flag goes up first, so a connection arriving during the shutdown is not counted.
        // Shutting down wakes the thread blocked in accept, and the join must come before the
        // members go, since destroying a joinable std::thread terminates the process.
        fin_ = true;
        ::shutdown(fd_, SHUT_RDWR);
        ::close(fd_);
        if (hilo_.joinable()) hilo_.join();
    }
    QString direccion() const { return direccion_; }
    bool escuchando() const { return escuchando_; }
    // Raised by the server's thread while the test's thread reads it.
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
        // One answer for each question expected, so the size of this list is also the expected
        // number of questions.
        std::vector<bool> respuestas;
        int intentos;
    };
    // No at once: ten attempts. Yes, then no: twenty, one question after each ten.
    for (const Caso& caso : {Caso{{false}, 10}, Caso{{true, false}, 20}}) {
        mensajes::GuionActivo g;
        g.guion.respuestas_pregunta.assign(caso.respuestas.begin(), caso.respuestas.end());
        // The server and its counter are shared by both cases, so each one measures only its own
        // increase.
        const int antes = servidor.conexiones;
        EXPECT_LT(c.conectar(), 0);
        EXPECT_LT(c.cnx, 0);
        EXPECT_EQ(servidor.conexiones - antes, caso.intentos);
        ASSERT_EQ(g.guion.contar("pregunta"), int(caso.respuestas.size()));
        EXPECT_EQ(g.guion.mostrados[0].texto, QString::fromUtf8(CnxBd::kPreguntaReintento));
    }
}

// A server that completes the TCP handshake and never says a word: the
// kernel accepts into the backlog, nobody reads. Its loopback address is made
// from the process id, as the one above.
class ServidorMudo {
public:
    ServidorMudo() {
        const unsigned pid = unsigned(::getpid());
        // The second octet differs from the other server's, so both can exist in one process.
        direccion_ = QString("127.201.%1.%2").arg((pid >> 8) & 0xff).arg(pid & 0xff);
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(3306);
        ::inet_pton(AF_INET, direccion_.toLatin1().constData(), &a.sin_addr);
        // Nobody accepts, so each attempt stays in this queue. A backlog of 64 has room for the
        // ten attempts before the question; with a full queue the handshake would no longer
        // complete and another kind of failure would be tested.
        escuchando_ = ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 && ::listen(fd_, 64) == 0;
    }
    ~ServidorMudo() { ::close(fd_); }
    bool escuchando() const { return escuchando_; }
    const QString& direccion() const { return direccion_; }

private:
    int fd_ = -1;
    bool escuchando_ = false;
    QString direccion_;
};

TEST_F(ArchivoConexion, ServidorQueNoRespondeCuentaComoIntentoFallido) {
    ServidorMudo mudo;
    ASSERT_TRUE(mudo.escuchando()) << mudo.direccion().toStdString();
    escribir(linea("Driver", "MariaDB Unicode") + "\n" + linea("Servidor", mudo.direccion()) + "\n" + linea("Usuario", "u") +
             "\n" + linea("Clave", "p") + "\n" + linea("Base_Datos", "b") + "\n");
    mensajes::GuionActivo g;
    // A single no ends it after the first round of ten attempts.
    g.guion.respuestas_pregunta = {false};
    CnxBd::cnxmysql c;
    // Guards the replacement below, which would silently change nothing if the text were absent.
    // Ten attempts would then take about 50 seconds at the 5 of the default string, instead of
    // about 10.
    ASSERT_TRUE(c.cadena.contains("CONN_TIMEOUT=" + QString::number(CnxBd::kEsperaConexion) + ";"));
    // One second a try keeps the test short; the key is the same.
    c.cadena.replace("CONN_TIMEOUT=" + QString::number(CnxBd::kEsperaConexion) + ";", "CONN_TIMEOUT=1;");
    EXPECT_LT(c.conectar(), 0);
    EXPECT_LT(c.cnx, 0);
    ASSERT_EQ(g.guion.contar("pregunta"), 1) << "las diez tentativas terminan y llega la pregunta";
    EXPECT_EQ(g.guion.mostrados[0].texto, QString::fromUtf8(CnxBd::kPreguntaReintento));
}

TEST(Conexion, AbreYCierraContraElServidor) {
    REQUIERE_SERVIDOR();
    auto& c = *app().oConexion;
    EXPECT_TRUE(c.configurada());
    const long h = c.conectar();
    EXPECT_GT(h, 0);
    EXPECT_EQ(c.cnx, h);
    // The handle is a number under which the class finds the open connection; after disconnecting,
    // the same number must find nothing.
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
    // The whole value is compared. Without a strict mode the server takes '' for a number or a
    // date, which calls with unset fields depend on, and without NO_BACKSLASH_ESCAPES a backslash
    // in a literal remains an escape character.
    EXPECT_EQ(r.texto(0, "Modo"), "NO_ENGINE_SUBSTITUTION");
}

// Rows of prueba_intentos, read around the gateway.
int veces(const QString& clave) {
    odbc::Conexion c;
    Cursor r;
    // Here -1 means that the query could not be made, which a test must not confuse with 0, no row
    // for the key.
    if (!c.abrir(prueba::cadena_directa()).ok ||
        !c.ejecutar_con_parametros("SELECT Veces FROM prueba_intentos WHERE Clave = ?", {Valor(clave)}, &r).ok)
        return -1;
    return r.vacio() ? 0 : int(r.valor(0, "Veces").entero());
}

TEST(Conexion, UnInterbloqueoSeRepiteEnUnaConexionNuevaHastaUnLimite) {
    REQUIERE_SERVIDOR();
    const int limite = CnxBd::kReintentosInterbloqueo;
    struct Caso {
        int fallos;        // times the call is refused as a deadlock victim
        bool con_filas;    // asks for a result set
        bool sale_bien;
        int llamadas;
    };
    // Two refusals need three calls. As many refusals as the limit still end well, on call limite
    // + 1; one more refusal fails after that same number of calls, because no retry is left. The
    // last three rows cover the boundary both with and without a result set.
    for (const Caso& caso : {Caso{0, true, true, 1}, Caso{2, true, true, 3}, Caso{limite, false, true, limite + 1},
                             Caso{limite + 1, true, false, limite + 1}, Caso{limite + 1, false, false, limite + 1}}) {
        SCOPED_TRACE(testing::Message() << "fallos " << caso.fallos << (caso.con_filas ? " con filas" : " sin filas"));
        // A fresh key for each case makes its count start from zero.
        const QString clave = prueba::clave_unica("IB", 12);
        mensajes::GuionActivo g;
        prueba::Sql d;
        bool bien;
        if (caso.con_filas) {
            const Cursor r = d.llamar_cursor("prueba_interbloqueo", {clave, caso.fallos});
            bien = !r.fallido();
            if (bien) { EXPECT_EQ(r.valor(0, "Veces").entero(), caso.fallos + 1); }
        } else {
            bien = d.llamar("prueba_interbloqueo", {clave, caso.fallos}) > 0;
        }
        EXPECT_EQ(bien, caso.sale_bien);
        // Refused calls are counted too, so this shows how often the procedure really ran, not
        // just how it ended.
        EXPECT_EQ(veces(clave), caso.llamadas);
        EXPECT_EQ(g.guion.contar("aviso"), caso.sale_bien ? 0 : 1) << "el usuario se entera solo al final";
        if (!caso.sale_bien && !g.guion.mostrados.empty()) { EXPECT_TRUE(g.guion.mostrados.back().texto.contains("Deadlock")); }
    }
}

TEST(Conexion, UnaConexionPerdidaSeInformaYNoSeRepite) {
    REQUIERE_SERVIDOR();
    const QString clave = prueba::clave_unica("CP", 12);
    mensajes::GuionActivo g;
    prueba::Sql d;
    EXPECT_LT(d.llamar("prueba_perder_conexion", {clave}), 0);
    // When the connection drops, the caller cannot know whether the work took effect, and a repeat
    // could apply it twice. The count of one shows that it did run here.
    EXPECT_EQ(veces(clave), 1) << "la llamada no se repite";
    ASSERT_EQ(g.guion.contar("aviso"), 1);
    EXPECT_TRUE(g.guion.mostrados[0].texto.startsWith(QString::fromUtf8(CnxBd::kConexionPerdida)));
    // The next operation gets a working connection.
    EXPECT_GT(d.llamar("prueba_interbloqueo", {clave, 0}), 0);
    // The key is the same, so the count goes from 1 to 2.
    EXPECT_EQ(veces(clave), 2);
}

// A job of one transaction that the server undid at its commit is told in
// the words its caller gave, the server's after them; without such words, or
// for any other refusal, the message is as before.
TEST(Conexion, UnTrabajoAnuladoAlConfirmarSeDiceConLasPalabrasDeQuienLlama) {
    REQUIERE_SERVIDOR();
    const QString propio = QStringLiteral("No se grabó nada; puede hacerse nuevamente.");
    struct Caso {
        int caso;
        bool con_palabras;
        QString empieza, contiene;
    };
    // Cases 1 to 3 are undone commits told in three different ways by the server, and the caller's
    // words must lead in each. Case 4 is another kind of refusal, so its own text leads although
    // words were given. Without words, case 2 reads as a lost connection and case 1 starts with
    // the bracketed text of the driver.
    for (const Caso& c : {Caso{1, true, propio, "during COMMIT"}, Caso{2, true, propio, "WSREP"},
                          Caso{3, true, propio, "Deadlock"}, Caso{4, true, "Rechazo propio", ""},
                          Caso{2, false, QString::fromUtf8(CnxBd::kConexionPerdida), "WSREP"},
                          Caso{1, false, "[", "during COMMIT"}}) {
        SCOPED_TRACE(testing::Message() << "caso " << c.caso << (c.con_palabras ? " con palabras" : ""));
        mensajes::GuionActivo g;
        Datos::aa_clase_base_datos_aa d;
        {
            // The words apply while this object lives, so it has to exist during the call; the
            // block ends it before the message is examined. The optional lets the cases without
            // words share the same path.
            std::optional<CnxBd::AnuladaAlConfirmar> trabajo;
            if (c.con_palabras) trabajo.emplace(propio);
            EXPECT_LT(d.llamar("prueba_anular_al_confirmar", {c.caso}), 0);
        }
        ASSERT_EQ(g.guion.contar("aviso"), 1);
        const QString texto = g.guion.mostrados[0].texto;
        EXPECT_TRUE(texto.startsWith(c.empieza)) << texto.toStdString();
        EXPECT_TRUE(texto.contains(c.contiene)) << texto.toStdString();
        if (c.con_palabras && c.caso != 4) { EXPECT_FALSE(texto.contains(QString::fromUtf8(CnxBd::kConexionPerdida))); }
    }
}

TEST(Conexion, LaConexionVuelveLimpiaAlPool) {
    REQUIERE_SERVIDOR();
    mensajes::GuionActivo g;
    prueba::Sql d;
    const QString dejada = prueba::clave_unica("TD", 12), siguiente = prueba::clave_unica("TS", 12);
    const QString candado = prueba::clave_unica("virl_prueba_", 24);
    // The server's number for this session, compared below to prove that the pool handed the same
    // one back.
    const Cursor antes = d.ejecuta_sql_cursor("SELECT CONNECTION_ID() AS Id");
    // A transaction left open with an insert in it, a variable and a named lock.
    ASSERT_GT(d.llamar("prueba_dejar_transaccion", {dejada}), 0);
    ASSERT_GT(d.ejecuta_sql("SET @virl_dejada = 'vista'"), 0);
    // A named lock belongs to the session and outlives commit and rollback, so undoing the open
    // transaction alone would not free it. The answer 1 means it was taken.
    ASSERT_EQ(d.ejecuta_sql_cursor("SELECT GET_LOCK(?, 0) AS Tomado", {Valor(candado)}).valor(0, "Tomado").entero(), 1);
    // The next operations see none of it, and what they write stays written.
    ASSERT_GT(d.llamar("prueba_interbloqueo", {siguiente, 0}), 0);
    const Cursor despues = d.ejecuta_sql_cursor(
        "SELECT CONNECTION_ID() AS Id, @virl_dejada AS Variable, @@in_transaction AS Transaccion, IS_USED_LOCK(?) AS Candado",
        {Valor(candado)});
    ASSERT_FALSE(despues.fallido());
    EXPECT_EQ(despues.valor(0, "Id").entero(), antes.valor(0, "Id").entero())
        << "el pool entregó otra conexión: la prueba no muestra nada";
    // A user variable never set in the session reads as null, and IS_USED_LOCK answers null when
    // nobody holds the lock.
    EXPECT_TRUE(despues.valor(0, "Variable").es_nulo());
    EXPECT_EQ(despues.valor(0, "Transaccion").entero(), 0);
    EXPECT_TRUE(despues.valor(0, "Candado").es_nulo());
    EXPECT_EQ(veces(dejada), 0) << "la transacción abierta se deshizo";
    // Had the transaction stayed open, this insert would have joined it and been lost with it.
    EXPECT_EQ(veces(siguiente), 1) << "la inserción siguiente no quedó dentro de la transacción abierta";
    EXPECT_TRUE(g.guion.mostrados.empty());
}

TEST(Conexion, FueraDelHiloPrincipalSoloConUnaConexionPropia) {
    REQUIERE_SERVIDOR();
    comprobacion::NoFatales como_en_produccion;
    mensajes::GuionActivo g;
    // Copied on the main thread, so the worker needs only the text to open a connection of its
    // own.
    const QString cadena = app().oConexion->cadena;
    CnxBd::cnxmysql* del_contexto = app().oConexion.get();
    // Starts at a value other than the expected 0, so the check proves that the call in the thread
    // answered it.
    long handle = 99;
    bool propia = false;
    std::thread trabajador([&] {
        handle = del_contexto->conectar();
        mensajes::actual().aviso_simple("desde un hilo");
        odbc::Conexion mia;
        Cursor r;
        propia = mia.abrir(cadena).ok && mia.ejecutar("SELECT 1 AS Uno", &r).ok && r.valor(0, "Uno").entero() == 1;
    });
    // The thread writes handle and propia without any lock; joining first is what makes reading
    // them here correct.
    trabajador.join();
    EXPECT_EQ(handle, 0) << "la conexión del contexto no se abre desde otro hilo";
    EXPECT_EQ(del_contexto->cnx, 0);
    EXPECT_TRUE(g.guion.mostrados.empty()) << "un hilo no habla con el usuario";
    EXPECT_TRUE(propia) << "un hilo trabaja con una conexión hecha con el texto de conexión";
}

}  // namespace
