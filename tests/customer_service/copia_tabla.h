#pragma once
// The rows of a table of the database of its own (virl_aislada), put back
// as they were when the test ends: for the cases that empty a catalogue.
#include <QString>

#include "core/cursor.h"
#include "core/entidades/entidades.h"
#include "tests/comun/sql_prueba.h"

namespace prueba {

class CopiaTabla {
public:
    explicit CopiaTabla(QString tabla) : tabla_(std::move(tabla)) {
        filas_ = prueba::Sql().ejecuta_sql_cursor("Select * From " + tabla_);
    }
    ~CopiaTabla() {
        prueba::Sql d;
        d.ejecuta_sql("Delete From " + tabla_);
        for (int f = 0; f < filas_.filas(); ++f) {
            auto e = Entidades::crear(tabla_);
            for (int i = 0; i < e->num_campos(); ++i) e->campo(i) = filas_.valor(f, QLatin1String(e->columna(i).nombre));
            d.insertar(*e);
        }
    }
    CopiaTabla(const CopiaTabla&) = delete;
    CopiaTabla& operator=(const CopiaTabla&) = delete;

private:
    QString tabla_;
    Cursor filas_;
};

}  // namespace prueba
