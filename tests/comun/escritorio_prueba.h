#pragma once
// The desktop of the tests that write files for the user: installed for the
// life of the object, it opens nothing and records what it was asked to open,
// and its file chooser answers what the test tells it.
#include <QStringList>

#include "reports/escritorio.h"

namespace prueba {

class EscritorioQueAnota : public reportes::Escritorio {
public:
    EscritorioQueAnota() { reportes::instalar_escritorio(this); }
    ~EscritorioQueAnota() override { reportes::instalar_escritorio(nullptr); }
    bool abrir_archivo(const QString& ruta) override {
        abiertos << ruta;
        return true;
    }
    // The file chooser answers `elegido` (empty: cancelled) and keeps the
    // prompt and the patterns it was asked with.
    QString elegir_archivo(const QString& titulo, const QString&, const QString& patrones) override {
        elecciones << titulo + "|" + patrones;
        return elegido;
    }
    QStringList abiertos;
    QString elegido;
    QStringList elecciones;
};

}  // namespace prueba
