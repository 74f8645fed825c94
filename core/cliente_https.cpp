/*
 * Performs a GET over HTTPS with libcurl and returns either an answer or the reason there is none.
 * get checks the address, sets up one handle with time limits, certificate checks and headers,
 * then repeats the request on that handle while the server redirects within the same host and
 * port. The client keeps only its settings, so each call builds its own handle and frees it on
 * return.
 */
#include "core/cliente_https.h"

#include <curl/curl.h>

#include <QUrl>
#include <memory>
#include <mutex>

namespace red {

void iniciar_curl() {
    static std::once_flag una_vez;
    // Global set-up has to come before other libcurl use; call_once makes concurrent first callers
    // wait until it is done.
    std::call_once(una_vez, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

namespace {

constexpr int kMaxRedirecciones = 5;

// libcurl delivers the body in pieces and takes a return other than the full byte count as a write
// error that stops the transfer.
size_t recibir(char* datos, size_t tam, size_t n, void* destino) {
    static_cast<QByteArray*>(destino)->append(datos, qsizetype(tam * n));
    return tam * n;
}

bool es_https(const QUrl& u) { return u.isValid() && u.scheme().compare("https", Qt::CaseInsensitive) == 0 && !u.host().isEmpty(); }

}  // namespace

ClienteHttps::ClienteHttps(const ajustes::Instalacion& a)
    : ClienteHttps(a.tiempo_conexion_ms(), a.tiempo_total_ms(), a.certificados()) {}

ClienteHttps::ClienteHttps(int conexion_ms, int total_ms, QString certificados)
    : conexion_ms_(conexion_ms), total_ms_(total_ms), certificados_(std::move(certificados)) {}

RespuestaHttp ClienteHttps::get(const QString& direccion, const Cabeceras& cabeceras) const {
    RespuestaHttp r;
    const QUrl origen(direccion);
    if (!es_https(origen)) {
        r.error = QStringLiteral("La dirección del servicio no es HTTPS");
        return r;
    }
    iniciar_curl();
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> c(curl_easy_init(), &curl_easy_cleanup);
    if (!c) {
        r.error = QStringLiteral("No se pudo preparar la conexión");
        return r;
    }
    curl_slist* lista = nullptr;
    for (const auto& [nombre, valor] : cabeceras) lista = curl_slist_append(lista, (nombre + ": " + valor).constData());
    // libcurl keeps only the pointer to the header list, so the list has to live through every
    // request of the loop.
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> guarda_lista(lista, &curl_slist_free_all);
    char error[CURL_ERROR_SIZE] = {0};
    const QByteArray certificados = certificados_.toLocal8Bit();

    CURL* h = c.get();
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(h, CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2));
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!certificados.isEmpty()) curl_easy_setopt(h, CURLOPT_CAINFO, certificados.constData());
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, long(conexion_ms_));
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, long(total_ms_));
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, lista);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &recibir);
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, error);

    // Redirects are followed here, not by libcurl: only to the same host, so
    // that the headers (a token) never reach another one.
    QUrl actual = origen;
    // Counts from 0, so the first request and five redirects are allowed; a sixth redirect ends in
    // the error below.
    for (int salto = 0; salto <= kMaxRedirecciones; ++salto) {
        const QByteArray url = actual.toEncoded();
        QByteArray cuerpo;
        curl_easy_setopt(h, CURLOPT_URL, url.constData());
        curl_easy_setopt(h, CURLOPT_WRITEDATA, &cuerpo);
        error[0] = 0;
        const CURLcode res = curl_easy_perform(h);
        if (res != CURLE_OK) {
            r.error = QString::fromUtf8(error[0] ? error : curl_easy_strerror(res));
            return r;
        }
        long estado = 0;
        curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &estado);
        char* destino = nullptr;
        curl_easy_getinfo(h, CURLINFO_REDIRECT_URL, &destino);
        if (estado >= 300 && estado < 400 && destino) {
            const QUrl siguiente(QString::fromUtf8(destino));
            // An omitted port counts as 443, so going from host to host:443 is accepted and to
            // host:8443 refused. The comparison is with the first address, not the previous hop.
            if (!es_https(siguiente) || siguiente.host().compare(origen.host(), Qt::CaseInsensitive) != 0 ||
                siguiente.port(443) != origen.port(443)) {
                r.error = QStringLiteral("El servicio redirige a otro servidor");
                return r;
            }
            actual = siguiente;
            continue;
        }
        // Any other status counts as received, 404 or 500 included, as does a 3xx without a
        // target; callers must look at estado.
        r.recibida = true;
        r.estado = estado;
        r.cuerpo = cuerpo;
        return r;
    }
    r.error = QStringLiteral("Demasiadas redirecciones");
    return r;
}

}  // namespace red
