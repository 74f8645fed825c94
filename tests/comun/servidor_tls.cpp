/*
 * Runs a small TLS server on one background thread. The constructor makes a key and a self-signed
 * certificate, loads them into the TLS context, binds a port and starts the thread; if a step
 * fails no thread starts and listo() stays false. The thread takes one connection at a time, and
 * the handler reads and writes it through a Canal, which buffers decrypted bytes between reads.
 * The destructor raises a flag the thread polls, and joins it before releasing what it uses.
 */
#include "tests/comun/servidor_tls.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

namespace prueba {

QString direccion_servidores() { return qEnvironmentVariable("VIRL_TEST_SERVIDORES_HOST", "127.0.0.47"); }

// Adds one read of up to 4096 bytes to the buffer. A closed connection and a read error both give
// false.
bool Canal::llenar() {
    char buf[4096];
    const int n = SSL_read(ssl_, buf, sizeof buf);
    if (n <= 0) return false;
    pendiente_.append(buf, n);
    return true;
}

// Bytes after `fin` stay buffered for the next call. With "GET / HTTP/1.1\r\nHost" pending and CR
// LF as `fin`, the match is at 14, `datos` gets 16 bytes and "Host" remains. On false, `datos` is
// unchanged.
bool Canal::leer_hasta(const QByteArray& fin, QByteArray& datos) {
    for (;;) {
        const qsizetype i = pendiente_.indexOf(fin);
        if (i >= 0) {
            datos = pendiente_.left(i + fin.size());
            pendiente_.remove(0, i + fin.size());
            return true;
        }
        if (!llenar()) return false;
    }
}

bool Canal::leer_linea(QByteArray& linea) {
    if (!leer_hasta("\r\n", linea)) return false;
    linea.chop(2);
    return true;
}

bool Canal::escribir(const QByteArray& datos) { return SSL_write(ssl_, datos.constData(), int(datos.size())) == datos.size(); }

namespace {

// A P-256 key and a self-signed certificate for the server's IP address.
bool hacer_certificado(const QString& ip, const QString& ruta, EVP_PKEY** clave, X509** cert) {
    *clave = EVP_EC_gen("P-256");
    *cert = X509_new();
    if (!*clave || !*cert) return false;
    // The field counts from zero: 2 means X.509 version 3, which extensions require.
    X509_set_version(*cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(*cert), 1);
    // Starting a minute in the past keeps the certificate valid for a clock slightly behind; it
    // expires an hour from now.
    X509_gmtime_adj(X509_getm_notBefore(*cert), -60);
    X509_gmtime_adj(X509_getm_notAfter(*cert), 3600);
    X509_set_pubkey(*cert, *clave);
    X509_NAME* nombre = X509_get_subject_name(*cert);
    X509_NAME_add_entry_by_txt(nombre, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("servidor de pruebas"), -1, -1, 0);
    X509_set_issuer_name(*cert, nombre);
    X509V3_CTX v3;
    X509V3_set_ctx_nodb(&v3);
    X509V3_set_ctx(&v3, *cert, *cert, nullptr, nullptr, 0);
    // A client that connects by IP address checks it against this entry, not against the common
    // name.
    const QByteArray san = "IP:" + ip.toLatin1();
    for (const auto& [nid, valor] : {std::pair<int, QByteArray>{NID_subject_alt_name, san},
                                     {NID_basic_constraints, "critical,CA:TRUE"}}) {
        X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &v3, nid, valor.constData());
        if (!ext) return false;
        X509_add_ext(*cert, ext, -1);
        X509_EXTENSION_free(ext);
    }
    // The signature covers everything set above, so any later change to the certificate would
    // invalidate it.
    if (!X509_sign(*cert, *clave, EVP_sha256())) return false;
    FILE* f = std::fopen(ruta.toLocal8Bit().constData(), "w");
    if (!f) return false;
    const bool ok = PEM_write_X509(f, *cert) == 1;
    std::fclose(f);
    return ok;
}

}  // namespace

ServidorTls::ServidorTls(Manejador manejador) : manejador_(std::move(manejador)) {
    // A client that gave up (a time-out) must not end the test process.
    std::signal(SIGPIPE, SIG_IGN);
    EVP_PKEY* clave = nullptr;
    X509* cert = nullptr;
    const bool hecho = hacer_certificado(direccion_servidores(), certificado(), &clave, &cert);
    if (hecho) {
        ctx_ = SSL_CTX_new(TLS_server_method());
        // The certificate goes first: loading the key then also checks that the two match.
        if (ctx_ && (SSL_CTX_use_certificate(ctx_, cert) != 1 || SSL_CTX_use_PrivateKey(ctx_, clave) != 1)) {
            SSL_CTX_free(ctx_);
            ctx_ = nullptr;
        }
    }
    // The context keeps its own references, so these can go. Both calls accept null, which covers
    // a failure halfway.
    X509_free(cert);
    EVP_PKEY_free(clave);
    if (!ctx_) return;

    escucha_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in dir{};
    dir.sin_family = AF_INET;
    dir.sin_port = 0;  // a free port of the system's choice
    inet_pton(AF_INET, direccion_servidores().toLatin1().constData(), &dir.sin_addr);
    socklen_t largo = sizeof dir;
    // With port 0 the system picks one at bind, and getsockname writes it back into `dir`.
    if (::bind(escucha_, reinterpret_cast<sockaddr*>(&dir), sizeof dir) != 0 || ::listen(escucha_, 8) != 0 ||
        ::getsockname(escucha_, reinterpret_cast<sockaddr*>(&dir), &largo) != 0) {
        ::close(escucha_);
        escucha_ = -1;
        return;
    }
    puerto_ = ntohs(dir.sin_port);
    // Started last, because the thread reads the context and the socket without a lock.
    hilo_ = std::thread([this] { atender(); });
}

// The join must come before the close and the free, since the thread still uses both. An idle
// thread notices the flag within about 100 ms; a running handler is waited for.
ServidorTls::~ServidorTls() {
    parar_ = true;
    if (hilo_.joinable()) hilo_.join();
    if (escucha_ >= 0) ::close(escucha_);
    if (ctx_) SSL_CTX_free(ctx_);
}

void ServidorTls::atender() {
    while (!parar_) {
        pollfd p{escucha_, POLLIN, 0};
        // A time-out returns to the loop condition, so the stop flag is seen even when nobody
        // connects.
        if (::poll(&p, 1, 100) <= 0) continue;
        const int s = ::accept(escucha_, nullptr, nullptr);
        if (s < 0) continue;
        SSL* ssl = SSL_new(ctx_);
        SSL_set_fd(ssl, s);
        if (SSL_accept(ssl) == 1) {
            Canal canal(ssl);
            manejador_(canal);
            SSL_shutdown(ssl);
        }
        // SSL_free does not close a socket given through SSL_set_fd, so it is closed separately. A
        // failed handshake also ends here, without reaching the handler.
        SSL_free(ssl);
        ::close(s);
    }
}

}  // namespace prueba
