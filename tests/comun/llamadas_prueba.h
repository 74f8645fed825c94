#pragma once
// Checks of the statement each data operation sends: the operation runs
// against the test server with a scripted messenger, and the one call text
// it built is compared with the expected one.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/entidades/aabasent.h"
#include "core/gestor_bd.h"
#include "core/mensajes.h"

namespace prueba {

struct LlamadaEsperada {
    const char* operacion;
    std::function<void()> ejecutar;
    QString sentencia;
};

inline void comprobar_llamadas(const std::vector<LlamadaEsperada>& casos) {
    for (const LlamadaEsperada& c : casos) {
        SCOPED_TRACE(c.operacion);
        mensajes::GuionActivo guion;   // an operation whose procedure refuses shows its text here
        QStringList enviadas;
        {
            Gestor_bd::LlamadasAnotadas anotadas;
            c.ejecutar();
            enviadas = anotadas.llamadas;
        }
        ASSERT_EQ(enviadas.size(), 1) << enviadas.join(" | ").toStdString();
        EXPECT_EQ(enviadas.first().toStdString(), c.sentencia.toStdString());
    }
}

// A record as the loader gives it for a row whose columns are all null but
// the key.
template <typename E>
E con_nulos(const QString& clave) {
    E e;
    for (int i = 0; i < e.num_campos(); ++i) e.campo(i) = Valor::nulo();
    e.campo(0) = clave;
    return e;
}

}  // namespace prueba
