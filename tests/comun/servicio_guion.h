#pragma once
// A loopback HTTPS service of the tests: it answers each request with the
// next scripted answer (status, body, a delay, an extra header line) and
// keeps the requests it received.
#include <QByteArray>
#include <QString>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include "tests/comun/servidor_tls.h"

namespace prueba {

struct Contestacion {
    Contestacion(int e, QByteArray c, int d = 0, QByteArray x = {})
        : estado(e), cuerpo(std::move(c)), demora_ms(d), cabecera_extra(std::move(x)) {}
    int estado;
    QByteArray cuerpo;
    int demora_ms;
    QByteArray cabecera_extra;  // e.g. a Location line
};

// An HTTPS server that answers each request with the next scripted answer
// and keeps what it received.
class ServicioGuion {
public:
    ServicioGuion()
        : servidor_([this](prueba::Canal& c) { atender(c); }) {}

    void contestar(std::vector<Contestacion> c) {
        std::lock_guard<std::mutex> l(m_);
        guion_ = std::move(c);
    }
    std::vector<QByteArray> peticiones() {
        std::lock_guard<std::mutex> l(m_);
        return peticiones_;
    }
    prueba::ServidorTls& servidor() { return servidor_; }
    QString base() const { return "https://" + servidor_.anfitrion() + ':' + QString::number(servidor_.puerto()); }

private:
    void atender(prueba::Canal& c) {
        QByteArray peticion;
        if (!c.leer_hasta("\r\n\r\n", peticion)) return;
        Contestacion r{404, "{}"};
        {
            std::lock_guard<std::mutex> l(m_);
            peticiones_.push_back(peticion);
            if (!guion_.empty()) {
                r = guion_.front();
                guion_.erase(guion_.begin());
            }
        }
        if (r.demora_ms) std::this_thread::sleep_for(std::chrono::milliseconds(r.demora_ms));
        c.escribir("HTTP/1.1 " + QByteArray::number(r.estado) + " X\r\nContent-Type: application/json\r\n" +
                   r.cabecera_extra + "Content-Length: " + QByteArray::number(r.cuerpo.size()) +
                   "\r\nConnection: close\r\n\r\n" + r.cuerpo);
    }
    std::mutex m_;
    std::vector<Contestacion> guion_;
    std::vector<QByteArray> peticiones_;
    prueba::ServidorTls servidor_;
};

}  // namespace prueba
