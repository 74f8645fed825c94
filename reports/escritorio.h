#pragma once
// The services of the desktop that windows use, behind an interface that
// tests answer: opening a file with the program associated with its kind or
// a web address with the browser, and the folder and file choosers.
#include <QString>
#include <QUrl>

namespace reportes {

class Escritorio {
public:
    virtual ~Escritorio() = default;
    // Opens the file with its associated program (xdg-open); false when no
    // program of the desktop opens its kind or it could not be started.
    virtual bool abrir_archivo(const QString& ruta);
    // Opens a web address with the workstation's browser; only http and
    // https addresses, false otherwise or when it could not be started.
    virtual bool abrir_direccion(const QUrl& direccion);
    // The chosen folder ending with "/", or empty when cancelled. Without
    // windows there is nothing to choose from.
    virtual QString elegir_carpeta(const QString& inicio, const QString& texto, const QString& titulo) { return {}; }
    // The chosen file among those matching `patrones` ("*.pdf *.PDF"), or
    // empty when cancelled; likewise nothing without windows.
    virtual QString elegir_archivo(const QString& titulo, const QString& boton, const QString& patrones) { return {}; }
};

Escritorio& escritorio();
void instalar_escritorio(Escritorio* e);  // nullptr restores the default

}  // namespace reportes
