/*
 * Sends mail through libcurl over SMTPS. A send checks its texts and files, fills a Mensaje, reads
 * the account with setear_configuracion and then hands both to enviar, which uses a fresh curl
 * handle for that one message. Failures travel as text: an empty string from enviar means the
 * server accepted the message, and enviar_correo keeps the text in error_ while prueba_correo
 * shows it to the user.
 */
#include "datos/security/datos_correos.h"

#include <curl/curl.h>

#include <QDateTime>
#include <QFileInfo>
#include <QRegularExpression>
#include <memory>

#include "core/ajustes_instalacion.h"
#include "core/cliente_https.h"
#include "core/contexto.h"
#include "core/mensajes.h"
#include "core/parametros.h"
#include "core/sistema.h"

namespace Datos {
namespace {

// Overwrites the characters before dropping them, since clear() alone would release the buffer
// with the text still in it. When the buffer is shared with another QString, fill() detaches
// first, so the other string keeps its text.
void borrar(QString& s) {
    s.fill(QChar(0));
    s.clear();
}

QString parametro(const char* id) { return app().oSet ? app().oSet->valor(id).t() : QString(); }

bool tiene_salto(const QString& s) { return s.contains('\r') || s.contains('\n'); }

// A header value outside ASCII goes as an encoded word.
QByteArray cabecera(const QString& s) {
    // One character above 0x7e is enough to encode the whole text: "Aviso" passes unchanged, while
    // "Envío" becomes "=?UTF-8?B?RW52w61v?=".
    for (const QChar c : s)
        if (c.unicode() > 0x7e) return "=?UTF-8?B?" + s.toUtf8().toBase64() + "?=";
    return s.toLatin1();
}

struct Mensaje {
    QString remitente;
    QString destino;
    QString asunto;
    QString cuerpo;
    bool html = true;
    QStringList adjuntos;
};

// One message through the server; empty text when it was accepted, otherwise why not.
QString enviar(const ConfiguracionCorreo& cfg, const Mensaje& m) {
    // Commas and semicolons both separate mailboxes and blank pieces are dropped: "uno; dos, "
    // gives two recipients, and separators alone give none, which is refused.
    QStringList buzones;
    for (const QString& parte : m.destino.split(QRegularExpression("[,;]"), Qt::SkipEmptyParts))
        if (!parte.trimmed().isEmpty()) buzones << parte.trimmed();
    if (buzones.isEmpty()) return QStringLiteral("El correo no tiene destinatario");
    if (cfg.servidor.isEmpty()) return QStringLiteral("No se ha configurado el servidor de correo (EML02)");

    red::iniciar_curl();
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> c(curl_easy_init(), &curl_easy_cleanup);
    if (!c) return QStringLiteral("No se pudo preparar el envío");
    CURL* h = c.get();
    const auto ajustes = ajustes::Instalacion::leer();

    // TLS from the first byte (the server's SSL port), verified like every outside call.
    const QByteArray url = "smtps://" + cfg.servidor.toUtf8() + ':' + QByteArray::number(cfg.puerto);
    const QByteArray usuario = cfg.usuario.toUtf8();
    QByteArray clave = cfg.clave.toUtf8();
    const QByteArray de = "<" + m.remitente.toUtf8() + ">";
    const QByteArray certificados = ajustes.certificados().toLocal8Bit();
    curl_easy_setopt(h, CURLOPT_URL, url.constData());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "smtps");
    curl_easy_setopt(h, CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2));
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    // With no certificate file configured, libcurl keeps its default source of authorities;
    // verification stays on either way.
    if (!certificados.isEmpty()) curl_easy_setopt(h, CURLOPT_CAINFO, certificados.constData());
    // The same seconds limit the connection phase and each wait for a server reply, not the whole
    // transfer. The option call is variadic and reads a long, hence the conversion.
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, long(cfg.tiempo_conexion_s));
    curl_easy_setopt(h, CURLOPT_SERVER_RESPONSE_TIMEOUT, long(cfg.tiempo_conexion_s));
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_USERNAME, usuario.constData());
    curl_easy_setopt(h, CURLOPT_PASSWORD, clave.constData());
    curl_easy_setopt(h, CURLOPT_MAIL_FROM, de.constData());

    curl_slist* rcpt = nullptr;
    // These mailboxes, not the To header, decide who receives the message. Each string is copied
    // into the list, so the temporary bytes may go, but libcurl does not copy the list itself:
    // guarda_rcpt has to outlive curl_easy_perform.
    for (const QString& b : buzones) rcpt = curl_slist_append(rcpt, b.toUtf8().constData());
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> guarda_rcpt(rcpt, &curl_slist_free_all);
    curl_easy_setopt(h, CURLOPT_MAIL_RCPT, rcpt);

    const QByteArray lineas[] = {
        "Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date).toLatin1(),
        "From: " + QByteArray(kRemitenteNombre) + " " + de,
        "To: " + m.destino.toUtf8(),
        "Subject: " + cabecera(m.asunto),
    };
    curl_slist* cabeceras = nullptr;
    for (const QByteArray& l : lineas) cabeceras = curl_slist_append(cabeceras, l.constData());
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> guarda_cab(cabeceras, &curl_slist_free_all);
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, cabeceras);

    std::unique_ptr<curl_mime, decltype(&curl_mime_free)> mime(curl_mime_init(h), &curl_mime_free);
    const QByteArray cuerpo = m.cuerpo.toUtf8();
    curl_mimepart* parte = curl_mime_addpart(mime.get());
    curl_mime_data(parte, cuerpo.constData(), size_t(cuerpo.size()));
    curl_mime_type(parte, m.html ? "text/html; charset=UTF-8" : "text/plain; charset=UTF-8");
    curl_mime_encoder(parte, "quoted-printable");
    for (const QString& ruta : m.adjuntos) {
        parte = curl_mime_addpart(mime.get());
        // Stores the path; libcurl reads the file during the transfer and names the attachment
        // after the last path component, without its folders.
        curl_mime_filedata(parte, QFile::encodeName(ruta).constData());
        curl_mime_type(parte, "application/octet-stream");
        curl_mime_encoder(parte, "base64");
    }
    curl_easy_setopt(h, CURLOPT_MIMEPOST, mime.get());

    // Starts empty so that, when libcurl leaves no detail here, the general text of the result
    // code is used instead. The buffer has to stay in place throughout curl_easy_perform.
    char error[CURL_ERROR_SIZE] = {0};
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, error);
    const CURLcode r = curl_easy_perform(h);
    clave.fill('\0');
    if (r == CURLE_OK) return {};
    return QStringLiteral("No se pudo enviar el correo: ") + QString::fromUtf8(error[0] ? error : curl_easy_strerror(r));
}

}  // namespace

ConfiguracionCorreo& ConfiguracionCorreo::operator=(ConfiguracionCorreo&& o) noexcept {
    servidor = o.servidor;
    puerto = o.puerto;
    usuario = o.usuario;
    // The old password is wiped before it is replaced. Both strings then share one buffer until
    // borrar detaches the source, so the target keeps the password and the source ends empty.
    borrar(clave);
    clave = o.clave;
    borrar(o.clave);
    ssl = o.ssl;
    tiempo_conexion_s = o.tiempo_conexion_s;
    return *this;
}

ConfiguracionCorreo::~ConfiguracionCorreo() { borrar(clave); }

ConfiguracionCorreo Correos::setear_configuracion() const {
    ConfiguracionCorreo c;
    c.servidor = parametro("EML02");
    const int puerto = app().oSet ? int(app().oSet->valor("EML03").entero()) : 0;
    // A missing, zero or negative EML03 keeps the default port of ConfiguracionCorreo, 465.
    if (puerto > 0) c.puerto = puerto;
    c.usuario = parametro("EML05");
    const QString cifrada = parametro("EML06");
    // The password stays empty when EML06 is empty or oSistema is not set; both senders refuse an
    // empty one before calling enviar.
    if (!cifrada.isEmpty() && app().oSistema) c.clave = app().oSistema->desencriptar(cifrada);
    return c;
}

bool Correos::enviar_correo(const QString& destino_, const QString& asunto_, const QString& contenido_,
                            const QString& adjuntos) {
    error_.clear();
    destino = destino_;
    asunto = asunto_;
    ruta_adjunto = adjuntos;
    contenido = contenido_;
    numadjuntos = 0;
    if (destino.trimmed().isEmpty() || asunto.trimmed().isEmpty()) return false;
    // A line break would let the text add headers or recipients of its own.
    if (tiene_salto(destino) || tiene_salto(asunto)) {
        error_ = QString::fromUtf8(kSaltoDeLinea);
        return false;
    }
    // Paths are separated by "|" and blank pieces do not count: "a.pdf| |b.pdf" gives two paths
    // and numadjuntos 2.
    QStringList rutas;
    for (const QString& p : adjuntos.split('|', Qt::SkipEmptyParts))
        if (!p.trimmed().isEmpty()) rutas << p.trimmed();
    numadjuntos = int(rutas.size());
    if (contenido.trimmed().isEmpty()) return false;
    for (const QString& r : rutas) {
        // One missing path, or one that names a folder, stops the whole message before any
        // connection is made.
        if (!QFileInfo(r).isFile()) {
            error_ = QString::fromUtf8(kSinAdjunto) + r;
            return false;
        }
    }
    Mensaje m;
    m.remitente = ajustes::Instalacion::leer().correo_remitente();
    // The sender goes into both the envelope and the From header, so it must not hold a line break
    // either.
    if (m.remitente.isEmpty() || tiene_salto(m.remitente)) {
        error_ = QString::fromUtf8(kSinRemitente);
        return false;
    }
    m.destino = destino;
    m.asunto = asunto;
    m.cuerpo = contenido;
    m.adjuntos = rutas;
    // Read last, so the password is deciphered only for a message that has passed the other
    // checks.
    const ConfiguracionCorreo cfg = setear_configuracion();
    if (cfg.clave.isEmpty()) {
        error_ = QString::fromUtf8(kSinClaveCorreo);
        return false;
    }
    error_ = enviar(cfg, m);
    return error_.isEmpty();
}

bool prueba_correo(const QString& destinatario) {
    QString error;
    // The line break test sees the untrimmed text, so even a trailing one is refused although
    // trimming would remove it.
    if (destinatario.trimmed().isEmpty() || tiene_salto(destinatario)) {
        error = QStringLiteral("Indique una dirección de destino");
    } else {
        Mensaje m;
        m.remitente = ajustes::Instalacion::leer().correo_remitente();
        m.destino = destinatario.trimmed();
        m.asunto = QStringLiteral("Prueba SMTP directa");
        m.cuerpo = QStringLiteral("Mensaje de prueba");
        m.html = false;
        const ConfiguracionCorreo cfg = Correos().setear_configuracion();
        if (m.remitente.isEmpty() || tiene_salto(m.remitente))
            error = QString::fromUtf8(kSinRemitente);
        else if (cfg.clave.isEmpty())
            error = QString::fromUtf8(kSinClaveCorreo);
        else
            error = enviar(cfg, m);
    }
    mensajes::actual().mensaje(error.isEmpty() ? QStringLiteral("ENVIO OK") : error, "M", QString());
    return error.isEmpty();
}

}  // namespace Datos
