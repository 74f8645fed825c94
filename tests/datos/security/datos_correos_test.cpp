// The e-mail sender against a loopback SMTP server over TLS with a
// certificate of the test's own.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <mutex>

#include "core/ajustes.h"
#include "core/ajustes_instalacion.h"
#include "core/contexto.h"
#include "core/mensajes.h"
#include "core/parametros.h"
#include "core/sistema.h"
#include "datos/security/datos_correos.h"
#include "tests/comun/entorno.h"
#include "tests/comun/servidor_tls.h"
#include "tools/instalacion.h"

namespace {

// What one SMTP session delivered.
struct Sesion {
    // de and para keep what follows "MAIL FROM:" and "RCPT TO:", angle brackets included, which is
    // why the tests compare against "<...>".
    QByteArray usuario, clave, de;
    QList<QByteArray> para;
    QByteArray datos;
};

// A minimal SMTP server that accepts any login and recipient and records what it was given,
// leaving the tests to judge it. The counters and sessions are shared between the connection
// handler and the test, so both sides take m_ before touching them.
class ServidorSmtp {
public:
    ServidorSmtp() : servidor_([this](prueba::Canal& c) { atender(c); }) {}
    prueba::ServidorTls& servidor() { return servidor_; }
    // Returns a copy made under the lock, so the test can inspect it while the server goes on
    // running.
    std::vector<Sesion> sesiones() {
        std::lock_guard<std::mutex> l(m_);
        return sesiones_;
    }
    int conexiones() {
        std::lock_guard<std::mutex> l(m_);
        return conexiones_;
    }

private:
    void atender(prueba::Canal& c) {
        {
            std::lock_guard<std::mutex> l(m_);
            // Counted before the greeting, so a client that connects and then gives up still shows
            // in conexiones() though not in sesiones().
            ++conexiones_;
        }
        Sesion s;
        auto credenciales = [&](const QByteArray& b64) {
            // AUTH PLAIN packs identity, user and password separated by NUL bytes, so the user is
            // part 1 and the password part 2. With any other number of parts both stay empty, and
            // a test that checks them fails.
            const QList<QByteArray> p = QByteArray::fromBase64(b64).split('\0');
            if (p.size() == 3) s.usuario = p[1], s.clave = p[2];
        };
        // In SMTP the server speaks first; the client waits for this greeting before sending EHLO.
        c.escribir("220 prueba ESMTP\r\n");
        QByteArray linea;
        while (c.leer_linea(linea)) {
            const QByteArray orden = linea.left(4).toUpper();
            if (orden == "EHLO") {
                // A hyphen after the code means more lines follow and a space marks the last one.
                // PLAIN is the only login offered, because it is the only one credenciales can
                // decode.
                c.escribir("250-prueba\r\n250-AUTH PLAIN\r\n250 8BITMIME\r\n");
            } else if (linea.toUpper().startsWith("AUTH PLAIN")) {
                // The client may send the credentials on the same line, or send the bare command
                // and wait for a 334. Both forms end in the same decoding.
                QByteArray b64 = linea.mid(10).trimmed();
                if (b64.isEmpty()) {
                    c.escribir("334 \r\n");
                    if (!c.leer_linea(b64)) return;
                }
                credenciales(b64);
                c.escribir("235 2.7.0 Authentication successful\r\n");
            } else if (orden == "MAIL") {
                s.de = linea.mid(10);
                c.escribir("250 OK\r\n");
            } else if (orden == "RCPT") {
                s.para << linea.mid(8);
                c.escribir("250 OK\r\n");
            } else if (orden == "DATA") {
                c.escribir("354 End data with <CR><LF>.<CR><LF>\r\n");
                // The message ends at a line holding a single dot. If the connection drops earlier
                // nothing is recorded, so a stored session always holds a complete message.
                if (!c.leer_hasta("\r\n.\r\n", s.datos)) return;
                {
                    std::lock_guard<std::mutex> l(m_);
                    // Stored before the 250 is sent: once the client has its confirmation, the
                    // test can already find the session.
                    sesiones_.push_back(s);
                }
                c.escribir("250 OK queued\r\n");
            } else if (orden == "QUIT") {
                c.escribir("221 Bye\r\n");
                return;
            } else {
                c.escribir("500 unknown\r\n");
            }
        }
    }
    std::mutex m_;
    std::vector<Sesion> sesiones_;
    int conexiones_ = 0;
    // Declared last, so it is built after the mutex and the lists its callback uses, and destroyed
    // before them.
    prueba::ServidorTls servidor_;
};

// Contains punctuation often used as separators in settings, so a password cut or altered on its
// way to the login would fail the comparison.
const char* kClave = "cl@ve;Secreta}1";

class Correos : public ::testing::Test {
protected:
    // Splits the configuration as the sender reads it: the From address and the accepted
    // certificate go in the services file, while host, port, login user and enciphered password go
    // in the parameters. From and login user differ, so swapping them would be noticed.
    void SetUp() override {
        ASSERT_TRUE(smtp.servidor().listo());
        instalacion::ValoresServicios v;
        v.correo_remitente = "facturacion@aguas.example.pe";
        // The server's own certificate is given as the authority; without it the TLS connection is
        // refused, as a later case shows.
        v.certificados = smtp.servidor().certificado();
        ASSERT_TRUE(instalacion::escribir_servicios(prueba::carpeta(), v, ajustes::frase_clave()));
        app().oSet = std::make_unique<Proc_Sistema::Parametros>();
        app().oSet->poner("EML02", smtp.servidor().anfitrion());
        app().oSet->poner("EML03", Valor(smtp.servidor().puerto()));
        app().oSet->poner("EML05", "envios@aguas.example.pe");
        app().oSet->poner("EML06", app().oSistema->encriptar(kClave));
    }
    // Undoes both halves of SetUp, so neither parameters nor services file reach the next test.
    void TearDown() override {
        app().oSet.reset();
        QFile::remove(ajustes::ruta(ajustes::kArchivoServicios));
    }
    QString archivo(const QString& nombre, const QByteArray& contenido) {
        const QString ruta = dir.path() + '/' + nombre;
        QFile f(ruta);
        // EXPECT and not ASSERT, since ASSERT returns without a value and this function must
        // return the path.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenido);
        // The file closes as f goes out of scope, so its contents are on disk before the caller
        // attaches it.
        return ruta;
    }
    ServidorSmtp smtp;
    QTemporaryDir dir;
    mensajes::GuionActivo guion;
};

TEST_F(Correos, UnMensajeConDosAdjuntosLlegaAlServidor) {
    const QByteArray binario("%PDF-1.4\0\x01\x02\xff fin", 18);
    const QString a = archivo("recibo.txt", "Recibo 001-0000123\n");
    const QString b = archivo("estado cuenta.pdf", binario);
    Datos::Correos d;
    ASSERT_TRUE(d.enviar_correo("cliente@example.pe", QString::fromUtf8("Recibo de diciembre, señor"),
                                "<html><body><b>Adjuntamos su recibo</b></body></html>", a + "||" + b))
        << qPrintable(d.error());
    // The doubled "|" in the list leaves an empty piece between the two paths, which must not
    // count as an attachment.
    EXPECT_EQ(d.numadjuntos, 2);

    const auto s = smtp.sesiones();
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].usuario, "envios@aguas.example.pe");
    EXPECT_EQ(s[0].clave, kClave) << "the password deciphered for the login";
    EXPECT_EQ(s[0].de, "<facturacion@aguas.example.pe>");
    EXPECT_EQ(s[0].para, QList<QByteArray>{"<cliente@example.pe>"});
    const QByteArray& m = s[0].datos;
    EXPECT_TRUE(m.contains("\r\nFrom: TALMERO <facturacion@aguas.example.pe>\r\n")) << m.constData();
    EXPECT_TRUE(m.contains("\r\nTo: cliente@example.pe\r\n"));
    // The "ñ" cannot travel in a plain header, so the subject goes as a base64 encoded word in
    // UTF-8.
    EXPECT_TRUE(m.contains("Subject: =?UTF-8?B?" + QString::fromUtf8("Recibo de diciembre, señor").toUtf8().toBase64() + "?="));
    EXPECT_TRUE(m.contains("Content-Type: text/html; charset=UTF-8"));
    EXPECT_TRUE(m.contains("Adjuntamos su recibo"));
    const qsizetype pa = m.indexOf("filename=\"recibo.txt\""), pb = m.indexOf("filename=\"estado cuenta.pdf\"");
    ASSERT_GE(pa, 0);
    ASSERT_GE(pb, 0);
    EXPECT_LT(pa, pb) << "attachments in the order given";
    EXPECT_EQ(m.count("Content-Disposition: attachment"), 2);
    // The content is short enough for its base64 to fit on one line; a longer file could be
    // wrapped, and this search would then miss it.
    EXPECT_TRUE(m.contains(binario.toBase64())) << "the bytes of the file, whole";
    EXPECT_FALSE(m.contains(kClave));
}

// Blank fields return false with no error text, while line breaks and a missing file do set one.
// The counts show the order of the checks: a blank subject stops before the attachments are
// counted (0), empty content after (2). A line break in subject or recipient is refused because it
// could add a header such as Bcc.
TEST_F(Correos, RechazadosSinContactarAlServidor) {
    const QString a = archivo("a.txt", "a");
    struct Caso {
        const char* que;
        QString destino, asunto, contenido, adjuntos;
        int numadjuntos;
        bool con_error;
    };
    const Caso casos[] = {
        {"destino vacío", "", "Asunto", "<p>x</p>", "", 0, false},
        {"asunto vacío", "c@example.pe", "  ", "<p>x</p>", a, 0, false},
        {"contenido vacío", "c@example.pe", "Asunto", "", a + "|" + a, 2, false},
        {"asunto con salto de línea", "c@example.pe", "Hola\r\nBcc: otro@example.pe", "<p>x</p>", "", 0, true},
        {"asunto con LF", "c@example.pe", "Hola\nX-Otra: 1", "<p>x</p>", "", 0, true},
        {"destino con salto de línea", "c@example.pe\r\nBcc: otro@example.pe", "Asunto", "<p>x</p>", "", 0, true},
        {"adjunto que no existe", "c@example.pe", "Asunto", "<p>x</p>", a + "|" + dir.path() + "/no.pdf", 2, true},
    };
    for (const Caso& c : casos) {
        // A new sender for each row, so that neither the error nor the count carries over from the
        // previous one.
        Datos::Correos d;
        EXPECT_FALSE(d.enviar_correo(c.destino, c.asunto, c.contenido, c.adjuntos)) << c.que;
        EXPECT_EQ(d.numadjuntos, c.numadjuntos) << c.que;
        EXPECT_EQ(!d.error().isEmpty(), c.con_error) << c.que;
    }
    // Checks connections and not sessions, because a session is only recorded once a whole message
    // has arrived.
    EXPECT_EQ(smtp.conexiones(), 0);
}

TEST_F(Correos, SinAdjuntosYConDestinoVerificado) {
    Datos::Correos d;
    ASSERT_TRUE(d.enviar_correo("uno@example.pe; dos@example.pe", "Aviso", "<p>Corte programado</p>", ""))
        << qPrintable(d.error());
    EXPECT_EQ(d.numadjuntos, 0);
    const auto s = smtp.sesiones();
    ASSERT_EQ(s.size(), 1u);
    // Two addresses separated by ";" become two recipients of a single message, with the space
    // after the separator removed.
    EXPECT_EQ(s[0].para, (QList<QByteArray>{"<uno@example.pe>", "<dos@example.pe>"}));
    EXPECT_FALSE(s[0].datos.contains("Content-Disposition: attachment"));
    EXPECT_FALSE(d.verifica_outlook());

    // Without the server's authority the peer is not trusted: nothing is delivered.
    instalacion::ValoresServicios v;
    v.correo_remitente = "facturacion@aguas.example.pe";
    // Rewrites the services file without a certificate while the parameters still point to the
    // same server. The same sender object is used again, so the new file must take effect on the
    // next send.
    ASSERT_TRUE(instalacion::escribir_servicios(prueba::carpeta(), v, ajustes::frase_clave()));
    EXPECT_FALSE(d.enviar_correo("uno@example.pe", "Aviso", "<p>x</p>", ""));
    EXPECT_FALSE(d.error().isEmpty());
    EXPECT_FALSE(d.error().contains(kClave));
    // Still the one session from the first send.
    EXPECT_EQ(smtp.sesiones().size(), 1u);
}

TEST_F(Correos, PruebaDeEnvio) {
    ASSERT_TRUE(Datos::prueba_correo("soporte@example.pe"));
    // The outcome is shown as a message, which the fixture's script captures; the exact list also
    // rules out any second message.
    EXPECT_EQ(guion.guion.textos(), QStringList{"ENVIO OK"});
    const auto s = smtp.sesiones();
    ASSERT_EQ(s.size(), 1u);
    // A subject in plain ASCII is sent as it is, without the encoded form used for accents.
    EXPECT_TRUE(s[0].datos.contains("\r\nSubject: Prueba SMTP directa\r\n"));
    EXPECT_TRUE(s[0].datos.contains("Content-Type: text/plain; charset=UTF-8"));
    EXPECT_TRUE(s[0].datos.contains("Mensaje de prueba"));
}

}  // namespace
