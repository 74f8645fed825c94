#pragma once
// A tariff tree written over the emptied tariff tables of virl_aislada:
// active and inactive rows at every level, a type with a single active
// category that has a single tariff, a type without categories, and rows
// whose parent became inactive. Text order differs from key order.
#include <gtest/gtest.h>

#include <QComboBox>

#include "datos/billing/datos_facturacion.h"
#include "core/entidades/entidades.h"
#include "tests/comun/sql_prueba.h"

namespace prueba_tarifas {

struct Fila {
    const char* clave;
    const char* padre;  // empty for a type
    const char* texto;
    int estado;
};

// Types: TA and TB and TD active, TC inactive.
inline const Fila kTipos[] = {
    {"TA", "", "SOCIAL", 1},
    {"TB", "", "DOMESTICO", 1},
    {"TC", "", "ANTIGUO", 0},
    {"TD", "", "SIN CATEGORIAS", 1},
};
// TA: two active categories and an inactive one; TB: one active, one inactive;
// TC (inactive): one active.
inline const Fila kCategorias[] = {
    {"CA1", "TA", "ZONA URBANA", 1}, {"CA2", "TA", "RURAL", 1},       {"CA3", "TA", "ABANDONADA", 0},
    {"CB1", "TB", "UNICA", 1},       {"CB2", "TB", "VIEJA", 0},       {"CC1", "TC", "DE TIPO INACTIVO", 1},
};
// CA1: two active tariffs and an inactive one between them; CB1: one;
// CA3 (inactive): one active.
inline const Fila kTarifas[] = {
    {"FA1", "CA1", "ZETA", 1},
    {"FA2", "CA1", "ALFA", 0},
    {"FA3", "CA1", "MEDIO", 1},
    {"FB1", "CB1", "SOLA", 1},
    {"FX1", "CA3", "DE CATEGORIA INACTIVA", 1},
};

inline void escribir_arbol() {
    Datos::Facturacion d;
    for (const char* tabla : {"fac_tarifas", "fac_tarifa_categoria", "fac_tarifa_tipocategoria"})
        ASSERT_GE(prueba::Sql().ejecuta_sql(QStringLiteral("Delete From ") + tabla), 0) << tabla;
    for (const Fila& f : kTipos) {
        Entidades::fac_tarifa_tipocategoria e;
        e.Id_Tipo() = f.clave;
        e.Desc_Larga() = f.texto;
        e.Desc_Corta() = QString(f.texto).left(15);
        e.Estado() = f.estado;
        ASSERT_GT(d.tipocat_insertar(e), 0) << f.clave;
    }
    for (const Fila& f : kCategorias) {
        Entidades::fac_tarifa_categoria e;
        e.Id_Categoria() = f.clave;
        e.Id_Tipo() = f.padre;
        e.Desc_Larga() = f.texto;
        e.Desc_Corta() = QString(f.texto).left(15);
        e.Estado() = f.estado;
        ASSERT_GT(d.categoriatarifa_insertar(e), 0) << f.clave;
    }
    for (const Fila& f : kTarifas) {
        Entidades::fac_tarifas e;
        e.Id_Tarifa() = f.clave;
        e.Id_Categoria() = f.padre;
        e.Desc_Larga() = f.texto;
        e.Desc_Corta() = QString(f.texto).left(20);
        e.Estado() = f.estado;
        ASSERT_GT(d.tarifa_insertar(e), 0) << f.clave;
    }
}

// Text=key of every item of a list, in its order.
inline QStringList items(const QComboBox* c) {
    QStringList r;
    for (int i = 0; i < c->count(); ++i) r << c->itemText(i) + "=" + c->itemData(i).toString();
    return r;
}

}  // namespace prueba_tarifas
