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
    // The attribute confirmation dialog: "S" confirmed with the current
    // user's password, "X" cancelled or three wrong entries.
    virtual QString confirmar_atributo(const QString& id_atributo) = 0;
};

// The one in use; a quiet default (prints to stderr, answers no) until the
// windowing layer or a test installs its own.
Mensajero& actual();
void instalar(Mensajero* m);  // nullptr restores the default

// Scripted answers for tests: each box takes the next answer of its kind and
// records what it showed.
class MensajeroGuion : public Mensajero {
public:
    struct Mostrado {
        QString clase;  // "mensaje", "aviso", "pregunta"
        QString texto;
        QString tipo;
    };
    std::deque<QString> respuestas_mensaje;  // "A", "S", "N"
    std::deque<bool> respuestas_pregunta;
    std::deque<QString> respuestas_atributo;  // "S" or "X" 
    std::vector<Mostrado> mostrados;

    QString mensaje(const QString& texto, const QString& tipo, const QString& titulo) override;
    void aviso_simple(const QString& texto) override;
    bool pregunta_simple(const QString& texto) override;
    QString confirmar_atributo(const QString& id_atributo) override;

    int contar(const QString& clase) const;
    QStringList textos() const;
};

// Installs a scripted messenger for the life of a scope.
class GuionActivo {
public:
    GuionActivo() { instalar(&guion); }
    ~GuionActivo() { instalar(nullptr); }
    MensajeroGuion guion;
};

}  // namespace mensajes
