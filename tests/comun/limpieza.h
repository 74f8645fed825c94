#pragma once
// Rows a test writes on the shared test server, removed before and after it.
#include <QString>
#include <QStringList>

#include "core/datos_base.h"
#include "tests/comun/sql_prueba.h"

namespace prueba {

// Runs its statements now and again when it goes out of scope.
class Limpieza {
public:
    explicit Limpieza(QStringList sentencias) : s_(std::move(sentencias)) { limpiar(); }
    ~Limpieza() { limpiar(); }
    Limpieza(const Limpieza&) = delete;
    Limpieza& operator=(const Limpieza&) = delete;

private:
    void limpiar() {
        prueba::Sql d;
        for (const auto& s : s_) d.ejecuta_sql(s);
    }
    QStringList s_;
};

}  // namespace prueba
