#pragma once
// A property-use tree written over the emptied cat_usopredio of virl_aislada:
// active and inactive rows at every level, two types of one class whose keys
// differ only in their last character, and active rows under an inactive
// parent. Text order differs from key order.
#include <gtest/gtest.h>

#include "core/entidades/entidades.h"
#include "datos/registry/datos_catastro.h"
#include "tests/comun/sql_prueba.h"

namespace prueba_usos {

struct Fila {
    const char* clave;
    const char* tipo;
    const char* texto;
    int estado;
};

inline const Fila kArbol[] = {
    {"801", "C", "DOMESTICO", 1},
    {"802", "C", "COMERCIAL", 1},
    {"803", "C", "ANTIGUA", 0},
    {"801911", "T", "VIVIENDA", 1},
    {"801912", "T", "DEPARTAMENTO", 1},  // differs from 801911 only in its last character
    {"801913", "T", "ABANDONADO", 0},
    {"802914", "T", "TIENDA", 1},
    {"803915", "T", "DE CLASE INACTIVA", 1},
    {"801911921", "U", "UNIFAMILIAR", 1},
    {"801911922", "U", "MULTIFAMILIAR", 1},
    {"801911923", "U", "ANTIGUO", 0},
    {"801912924", "U", "DUPLEX", 1},
    {"801913925", "U", "DE TIPO INACTIVO", 1},
    {"802914926", "U", "BODEGA", 1},
};

inline void escribir_arbol() {
    Datos::Catastro d;
    ASSERT_GE(prueba::Sql().ejecuta_sql(QStringLiteral("Delete From cat_usopredio")), 0);
    for (const Fila& f : kArbol) {
        Entidades::cat_usopredio e;
        e.Id_Registro() = f.clave;
        e.Descripcion() = f.texto;
        e.Tipo() = f.tipo;
        e.Estado() = f.estado;
        ASSERT_GT(d.usopredio_insertar(e), 0) << f.clave;
    }
}

}  // namespace prueba_usos
