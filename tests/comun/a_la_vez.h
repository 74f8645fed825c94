#pragma once
// Two workstations at the same moment: the call text the program sends for a
// record's procedure, and two such calls run at once, each on a connection
// of its own.
#include <gtest/gtest.h>
#include <latch>
#include <thread>
#include <utility>

#include "core/entidades/aabasent.h"
#include "core/gestor_bd.h"
#include "core/odbc.h"
#include "tests/comun/entorno.h"

namespace prueba {

inline QString llamada(const char* procedimiento, const Entidades::aabasent& e) {
    Gestor_bd::MySql m;
    m.set_procedimiento(procedimiento);
    for (int i = 0; i < e.num_campos(); ++i) m.add_parametro(e.campo(i), e.columna(i).tipo);
    EXPECT_TRUE(m.generar_comando());
    return m.comando;
}

// Both calls leave together; their results in the order given.
inline std::pair<odbc::Resultado, odbc::Resultado> a_la_vez(const QString& a, const QString& b) {
    odbc::Conexion ca, cb;
    const bool abiertas = ca.abrir(cadena_directa()).ok && cb.abrir(cadena_directa()).ok;
    EXPECT_TRUE(abiertas) << "sin conexiones al servidor de pruebas";
    if (!abiertas) return {};
    std::latch salida(2);
    odbc::Resultado ra, rb;
    std::thread ta([&] { salida.arrive_and_wait(); ra = ca.ejecutar(a); });
    std::thread tb([&] { salida.arrive_and_wait(); rb = cb.ejecutar(b); });
    ta.join();
    tb.join();
    return {ra, rb};
}

}  // namespace prueba
