#pragma once
// The one client of every outside call over HTTPS: TLS 1.2 at least, the
// peer's certificate and name verified, a time limit to connect and one for
// the whole call, and a redirect followed only to the same host over HTTPS.
// Header values (tokens) are never written anywhere by it.
#include <QByteArray>
#include <QString>
#include <utility>
#include <vector>

#include "core/ajustes_instalacion.h"

namespace red {

struct RespuestaHttp {
    bool recibida = false;  // an HTTP answer arrived (estado holds its status)
    long estado = 0;
    QByteArray cuerpo;
    QString error;          // why no answer arrived
};

using Cabeceras = std::vector<std::pair<QByteArray, QByteArray>>;

class ClienteHttps {
public:
    // Time limits and trusted authorities of the installation.
    explicit ClienteHttps(const ajustes::Instalacion& ajustes);
    ClienteHttps(int conexion_ms, int total_ms, QString certificados = {});

    RespuestaHttp get(const QString& direccion, const Cabeceras& cabeceras = {}) const;

private:
    int conexion_ms_;
    int total_ms_;
    QString certificados_;
};

// libcurl's process-wide set-up, done once; every user of libcurl calls it.
void iniciar_curl();

}  // namespace red
