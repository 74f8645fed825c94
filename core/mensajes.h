#pragma once
// Everything the core says to the user goes through one interface: the
// windowing layer implements it with real boxes, tests with scripted answers.
#include <QString>
#include <QStringList>
#include <deque>

namespace mensajes {

class Mensajero {
public:
    virtual ~Mensajero() = default;
    // The message service: kind "M" information (answer "A"), "P" yes/no
    // question ("S" or "N"), "S" a single yes ("S"). Closes only through its buttons.
    virtual QString mensaje(const QString& texto, const QString& tipo, const QString& titulo) = 0;
    // Plain box with an OK button and an empty title (gateway errors, input checks).
    virtual void aviso_simple(const QString& texto) = 0;
    // Plain yes/no box with an empty title and no icon; true for yes.
    virtual bool pregunta_simple(const QString& texto) = 0;
    // A box with an OK button under a title of its own, with the icon of
    // what it tells (a value refused, a part missing). By default a plain box.
    enum class Icono { Ninguno, Advertencia, Error };
    virtual void aviso_titulado(const QString& texto, const QString& titulo, Icono icono) {
        (void)titulo;
        (void)icono;
        aviso_simple(texto);
    }
    // The attribute confirmation dialog: "S" confirmed with the current
    // user's password, "X" cancelled or three wrong entries.
    virtual QString confirmar_atributo(const QString& id_atributo) = 0;
    // A one-line notice that does not wait for the user and stays until the
    // next notice; an empty text takes it away. Long jobs show their progress with it.
    virtual void aviso_progreso(const QString& texto) = 0;
    // "Procesando i de N".
    void progreso(int i, int n) { aviso_progreso(texto_progreso(i, n)); }
    static QString texto_progreso(int i, int n);
    // A notice that does not wait for the user and vanishes by itself after
    // the given time; it replaces the notice shown before it.
    virtual void aviso_pasajero(const QString& texto, int milisegundos) = 0;
};

// The one in use; a quiet default (prints to stderr, answers no) until the
// windowing layer or a test installs its own. Off the GUI thread it is
// always the quiet default (a worker never talks to the user).
Mensajero& actual();
void instalar(Mensajero* m);  // nullptr restores the default

// Scripted answers for tests: each box takes the next answer of its kind and
// records what it showed.
class MensajeroGuion : public Mensajero {
public:
    struct Mostrado {
        QString clase;  // "mensaje", "aviso", "pregunta", "atributo", "progreso", "pasajero"
        QString texto;
        QString tipo;   // the kind of a message; the milliseconds of a transient notice
    };
    std::deque<QString> respuestas_mensaje;  // "A", "S", "N"
    std::deque<bool> respuestas_pregunta;
    std::deque<QString> respuestas_atributo;  // "S" or "X" 
    std::vector<Mostrado> mostrados;

    QString mensaje(const QString& texto, const QString& tipo, const QString& titulo) override;
    void aviso_simple(const QString& texto) override;
    bool pregunta_simple(const QString& texto) override;
    // Recorded as an "aviso" whose kind is its title.
    void aviso_titulado(const QString& texto, const QString& titulo, Icono icono) override;
    QString confirmar_atributo(const QString& id_atributo) override;
    void aviso_progreso(const QString& texto) override;
    void aviso_pasajero(const QString& texto, int milisegundos) override;

    int contar(const QString& clase) const;
    QStringList textos() const;
};

// While it lives, the plain boxes (aviso_simple) of the messenger in use are
// kept in `retenidos` instead of shown, for a caller that tells the user in
// one message of its own what went wrong; everything else goes through.
class AvisosRetenidos : public Mensajero {
public:
    AvisosRetenidos() : anterior_(&actual()) { instalar(this); }
    ~AvisosRetenidos() override { instalar(anterior_); }
    AvisosRetenidos(const AvisosRetenidos&) = delete;
    AvisosRetenidos& operator=(const AvisosRetenidos&) = delete;

    QStringList retenidos;

    QString mensaje(const QString& texto, const QString& tipo, const QString& titulo) override {
        return anterior_->mensaje(texto, tipo, titulo);
    }
    void aviso_simple(const QString& texto) override { retenidos << texto; }
    bool pregunta_simple(const QString& texto) override { return anterior_->pregunta_simple(texto); }
    QString confirmar_atributo(const QString& id_atributo) override { return anterior_->confirmar_atributo(id_atributo); }
    void aviso_progreso(const QString& texto) override { anterior_->aviso_progreso(texto); }
    void aviso_pasajero(const QString& texto, int milisegundos) override { anterior_->aviso_pasajero(texto, milisegundos); }

private:
    Mensajero* anterior_;
};

// Installs a scripted messenger for the life of a scope.
class GuionActivo {
public:
    GuionActivo() { instalar(&guion); }
    ~GuionActivo() { instalar(nullptr); }
    MensajeroGuion guion;
};

}  // namespace mensajes
