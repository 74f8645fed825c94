#pragma once
// Loopback TLS servers for the tests of the outside calls: a certificate of
// the test's own, made at run time for the server's address, and a server
// that hands each accepted connection, after the TLS handshake, to the
// test's handler on a thread of its own.
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>

typedef struct ssl_st SSL;
typedef struct ssl_ctx_st SSL_CTX;

namespace prueba {

// Where the test servers listen (VIRL_TEST_SERVIDORES_HOST, else 127.0.0.47).
QString direccion_servidores();

class Canal {
public:
    explicit Canal(SSL* ssl) : ssl_(ssl) {}
    // A line without its CR LF; empty optional-like false when the peer left.
    bool leer_linea(QByteArray& linea);
    // Everything up to and including `fin`; false when the peer left first.
    bool leer_hasta(const QByteArray& fin, QByteArray& datos);
    bool escribir(const QByteArray& datos);

private:
    bool llenar();
    SSL* ssl_;
    QByteArray pendiente_;
};

class ServidorTls {
public:
    using Manejador = std::function<void(Canal&)>;
    explicit ServidorTls(Manejador manejador);
    ~ServidorTls();

    int puerto() const { return puerto_; }
    QString anfitrion() const { return direccion_servidores(); }
    // The PEM file of the server's certificate: the one authority the client trusts.
    QString certificado() const { return carpeta_.path() + "/servidor.pem"; }
    bool listo() const { return ctx_ != nullptr && escucha_ >= 0; }

private:
    void atender();
    Manejador manejador_;
    QTemporaryDir carpeta_;
    SSL_CTX* ctx_ = nullptr;
    int escucha_ = -1;
    int puerto_ = 0;
    std::atomic<bool> parar_{false};
    std::thread hilo_;
};

}  // namespace prueba
