/*
 * Keeps the messenger that the core talks to and supplies two of them: a quiet one that prints to
 * stderr, and a scripted one that records what it is shown and takes its answers from queues.
 * Callers get theirs from actual(), which reads the pointer that instalar sets; off the GUI thread
 * the quiet one answers instead. Neither of the two waits for a user.
 */
#include "core/mensajes.h"

#include <cstdio>

#include "core/hilos.h"

namespace mensajes {
namespace {

class Silencioso : public Mensajero {
public:
    QString mensaje(const QString& texto, const QString& tipo, const QString&) override {
        std::fprintf(stderr, "%s\n", texto.toLocal8Bit().constData());
        // A yes/no question gets N, a single-yes box has no other answer than S, and the rest get
        // A.
        return tipo == "P" ? QStringLiteral("N") : (tipo == "S" ? QStringLiteral("S") : QStringLiteral("A"));
    }
    void aviso_simple(const QString& texto) override { std::fprintf(stderr, "%s\n", texto.toLocal8Bit().constData()); }
    bool pregunta_simple(const QString& texto) override {
        aviso_simple(texto);
        return false;
    }
    QString confirmar_atributo(const QString&) override { return QStringLiteral("X"); }
    void aviso_progreso(const QString&) override {}
    void aviso_pasajero(const QString&, int) override {}
};

Silencioso g_silencioso;
// Not null at any time: instalar puts the quiet one back when given a null pointer.
Mensajero* g_actual = &g_silencioso;

}  // namespace

Mensajero& actual() {
    if (!hilos::comprobar_hilo_principal("mensajes::actual")) return g_silencioso;
    return *g_actual;
}

QString Mensajero::texto_progreso(int i, int n) {
    return QStringLiteral("Procesando ") + QString::number(i) + QStringLiteral(" de ") + QString::number(n);
}
// The pointer is not owned, so m must live until another is installed.
void instalar(Mensajero* m) { g_actual = m ? m : &g_silencioso; }

QString MensajeroGuion::mensaje(const QString& texto, const QString& tipo, const QString&) {
    mostrados.push_back({"mensaje", texto, tipo});
    QString r = tipo == "P" ? "N" : (tipo == "S" ? "S" : "A");
    // One queue serves all kinds: with only "S" queued, the first "P" box answers S and the second
    // falls back to N.
    if (!respuestas_mensaje.empty()) {
        r = respuestas_mensaje.front();
        respuestas_mensaje.pop_front();
    }
    return r;
}

void MensajeroGuion::aviso_simple(const QString& texto) { mostrados.push_back({"aviso", texto, {}}); }

// contar finds these under "aviso" together with the plain boxes; the icon is not recorded.
void MensajeroGuion::aviso_titulado(const QString& texto, const QString& titulo, Icono) {
    mostrados.push_back({"aviso", texto, titulo});
}

bool MensajeroGuion::pregunta_simple(const QString& texto) {
    mostrados.push_back({"pregunta", texto, {}});
    bool r = false;
    if (!respuestas_pregunta.empty()) {
        r = respuestas_pregunta.front();
        respuestas_pregunta.pop_front();
    }
    return r;
}

QString MensajeroGuion::confirmar_atributo(const QString& id_atributo) {
    mostrados.push_back({"atributo", id_atributo, {}});
    QString r = "X";
    if (!respuestas_atributo.empty()) {
        r = respuestas_atributo.front();
        respuestas_atributo.pop_front();
    }
    return r;
}

void MensajeroGuion::aviso_progreso(const QString& texto) { mostrados.push_back({"progreso", texto, {}}); }

void MensajeroGuion::aviso_pasajero(const QString& texto, int milisegundos) {
    mostrados.push_back({"pasajero", texto, QString::number(milisegundos)});
}

int MensajeroGuion::contar(const QString& clase) const {
    int n = 0;
    for (const auto& m : mostrados) n += m.clase == clase;
    return n;
}

QStringList MensajeroGuion::textos() const {
    QStringList l;
    for (const auto& m : mostrados) l << m.texto;
    return l;
}

}  // namespace mensajes
