#pragma once
// The desktop of the tests that write files for the user: installed for the
// life of the object, it opens nothing and records what it was asked to open.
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
    QStringList abiertos;
};

}  // namespace prueba
