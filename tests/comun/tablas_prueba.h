#pragma once
// Checks of the per-table operations of the data-access classes against the
// test server: a record goes in and comes back field by field, and a list
// operation reads its own table whole.
#include <gtest/gtest.h>

#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "core/datos_base.h"
#include "core/entidades/entidades.h"
#include "tests/comun/entorno.h"
#include "tests/comun/llamadas_prueba.h"
#include "tests/comun/sql_prueba.h"

namespace prueba {

// The first column of the first row a query answers; empty without rows.
inline QString primer_valor(const QString& sql, const QVariantList& argumentos = {}) {
    std::vector<Valor> v;
    for (const QVariant& x : argumentos) v.push_back(Valor(x.toString()));
    const Cursor c = prueba::Sql().ejecuta_sql_cursor(sql, v);
    return c.filas() ? c.texto(0, c.columna(0).nombre) : QString();
}

inline QStringList columnas(const Cursor& c) {
    QStringList r;
    for (int i = 0; i < c.num_columnas(); ++i) r << c.columna(i).nombre;
    return r;
}

inline QStringList valores(const Cursor& c, const QString& columna) {
    QStringList r;
    for (int i = 0; i < c.filas(); ++i) r << c.texto(i, columna);
    return r;
}

// The first row whose column holds the value; -1 when none.
inline int fila_de(const Cursor& c, const QString& columna, const QString& valor) {
    return int(valores(c, columna).indexOf(valor));
}

// Every field but the first (the key) gets a value of its column's kind that
// no other field holds, and that changes with `ronda`. Texts are one
// character, so they fit every width.
inline void llenar(Entidades::aabasent& r, int ronda) {
    using Entidades::TipoCol;
    for (int i = 1; i < r.num_campos(); ++i) {
        switch (r.columna(i).tipo) {
        case TipoCol::Entero: r.campo(i) = 100 * ronda + 10 + i; break;
        case TipoCol::Dec2: r.campo(i) = Decimal::desde_mantisa(10000 * ronda + 100 * i + 25, 2); break;
        case TipoCol::Fecha: r.campo(i) = QDate(2001 + ronda, 1, 1).addDays(i); break;
        default: r.campo(i) = QString(QChar((ronda ? 'a' : 'A') + i)); break;
        }
    }
}

// A field in the form the record holds it, read back the same way.
inline QString como_texto(const Valor& v, Entidades::TipoCol tipo) {
    using Entidades::TipoCol;
    switch (tipo) {
    case TipoCol::Entero: return QString::number(v.entero());
    case TipoCol::Dec2: return v.numero().con_escala(2).texto();
    case TipoCol::Fecha: return v.fecha().toString(Qt::ISODate);
    default: return v.t();
    }
}

inline void comparar(const Cursor& c, const Entidades::aabasent& r) {
    ASSERT_EQ(c.filas(), 1) << r.tabla().toStdString();
    for (int i = 0; i < r.num_campos(); ++i) {
        const char* col = r.columna(i).nombre;
        EXPECT_EQ(como_texto(c.valor(0, col), r.columna(i).tipo), como_texto(r.campo(i), r.columna(i).tipo))
            << r.tabla().toStdString() << "." << col;
    }
}

// One table and its four operations, reached through the class that owns them.
struct OperacionesTabla {
    QString nombre;
    QStringList columnas;  // in the order the table lists them
    std::function<std::unique_ptr<Entidades::aabasent>()> nuevo;
    std::function<int(const Entidades::aabasent&)> insertar, modificar;
    std::function<Cursor()> listado;
    std::function<Cursor(const QString&)> obtener;
};

template <typename E, typename D>
OperacionesTabla operaciones(const QString& nombre, const QStringList& columnas, int (D::*ins)(const E&),
                             int (D::*mod)(const E&), Cursor (D::*lis)(), Cursor (D::*obt)(const QString&)) {
    return {nombre,
            columnas,
            [] { return std::make_unique<E>(); },
            [ins](const Entidades::aabasent& r) { D d; return (d.*ins)(static_cast<const E&>(r)); },
            [mod](const Entidades::aabasent& r) { D d; return (d.*mod)(static_cast<const E&>(r)); },
            [lis] { D d; return (d.*lis)(); },
            [obt](const QString& k) { D d; return (d.*obt)(k); }};
}

// Insert, read by key, modify, read again and list: every field travels to
// its own column and back, and the list holds the row, whose state the
// second round leaves at another value than 1.
inline void comprobar_operaciones(const std::vector<OperacionesTabla>& tablas) {
    for (const OperacionesTabla& t : tablas) {
        SCOPED_TRACE(t.nombre.toStdString());
        auto r = t.nuevo();
        ASSERT_EQ(r->num_campos(), t.columnas.size());
        r->campo(0) = clave_unica("Z", 10);
        const QString clave = r->campo(0).t();
        llenar(*r, 0);
        ASSERT_GT(t.insertar(*r), 0);
        const Cursor leido = t.obtener(clave);
        EXPECT_EQ(columnas(leido), t.columnas);
        comparar(leido, *r);

        llenar(*r, 1);
        ASSERT_GT(t.modificar(*r), 0);
        comparar(t.obtener(clave), *r);
        EXPECT_GE(fila_de(t.listado(), t.columnas.first(), clave), 0);
    }
}

// A key of `largo` characters that the table does not hold yet (the short
// keys of some catalogues leave few to choose from).
inline QString clave_libre(const QString& tabla, const QString& prefijo, int largo) {
    for (;;) {
        const QString k = clave_unica(prefijo, largo);
        if (!Datos::aa_clase_base_datos_aa().registro_a_objeto(tabla, k)->Valido) return k;
    }
}

// A catalogue's list operation, its table and the columns its callers read,
// the key column first.
struct ListaCatalogo {
    const char* operacion;
    std::function<Cursor()> listar;
    QString tabla;
    int largo_clave;
    QStringList columnas;
};

// Each list reads its own table, every row of it (an inactive one too), with
// the columns its callers read.
inline void comprobar_listas(const std::vector<ListaCatalogo>& listas) {
    for (const ListaCatalogo& l : listas) {
        SCOPED_TRACE(l.operacion);
        auto r = Entidades::crear(l.tabla);
        ASSERT_TRUE(r) << l.tabla.toStdString();
        const QString clave = clave_libre(l.tabla, "Z", l.largo_clave);
        r->campo(0) = clave;
        for (const char* col : {"Desc_Larga", "Descripcion"})
            if (r->tiene(col)) (*r)[col] = "PRUEBA " + clave;
        if (r->tiene("Estado")) (*r)["Estado"] = 0;
        ASSERT_GT(Datos::aa_clase_base_datos_aa().insertar(*r), 0);

        const Cursor lista = l.listar();
        ASSERT_FALSE(lista.fallido());
        for (const QString& col : l.columnas) EXPECT_GE(lista.indice(col), 0) << col.toStdString();
        EXPECT_GE(fila_de(lista, l.columnas.first(), clave), 0);
    }
}

// Every field gets a value that names its place: a text field its column's
// name in lower case, a number or a date its ordinal (from 1).
inline void llenar_por_nombre(Entidades::aabasent& r) {
    using Entidades::TipoCol;
    for (int i = 0; i < r.num_campos(); ++i) {
        const int n = i + 1;
        switch (r.columna(i).tipo) {
        case TipoCol::Entero: r.campo(i) = n; break;
        case TipoCol::Dec2: r.campo(i) = Decimal::desde_mantisa(n * 100 + 25, 2); break;
        case TipoCol::Dec3: r.campo(i) = Decimal::desde_mantisa(n * 1000 + 125, 3); break;
        case TipoCol::Dec6: r.campo(i) = Decimal::desde_mantisa(n * 1000000 + 500000, 6); break;
        case TipoCol::Fecha: r.campo(i) = QDate(2026, 1, n); break;
        default: r.campo(i) = QString(QLatin1String(r.columna(i).nombre)).toLower(); break;
        }
    }
}

// The statements of one table's family: insert and modify with every field
// set (`llenos`, the arguments of llenar_por_nombre), modify with every field
// null (`nulos`, the defaults) and never set (every argument ''), the list
// and the read by key "k". A family without a list passes nullptr.
struct Familia {
    QString prefijo;
    std::vector<LlamadaEsperada> casos;
};

template <typename E, typename D>
Familia familia(const QString& prefijo, int (D::*ins)(const E&), int (D::*mod)(const E&), Cursor (D::*lis)(),
                Cursor (D::*obt)(const QString&), const QString& obtener, const QString& llenos, const QString& nulos) {
    const QString proc = Datos::aa_clase_base_datos_aa::nombre_procedimiento(E().tabla());
    E lleno, sin_valor;
    llenar_por_nombre(lleno);
    const E nulo = con_nulos<E>("");
    QStringList vacios;
    for (int i = 0; i < sin_valor.num_campos(); ++i) vacios << "''";
    Familia f{prefijo,
              {
                  {"insertar", [=] { D d; (d.*ins)(lleno); }, "Call " + proc + "_insertar(" + llenos + ");"},
                  {"modificar", [=] { D d; (d.*mod)(lleno); }, "Call " + proc + "_modificar(" + llenos + ");"},
                  {"modificar con nulos", [=] { D d; (d.*mod)(nulo); }, "Call " + proc + "_modificar(" + nulos + ");"},
                  {"modificar sin valores", [=] { D d; (d.*mod)(sin_valor); },
                   "Call " + proc + "_modificar(" + vacios.join(',') + ");"},
                  {"obtener_x_id", [=] { D d; (d.*obt)("k"); }, "Call " + obtener + "('k');"},
              }};
    if (lis) f.casos.push_back({"listado", [=] { D d; (d.*lis)(); }, "Call " + proc + "_listado()"});
    return f;
}

inline void comprobar_familias(const std::vector<Familia>& familias) {
    for (const Familia& f : familias) {
        SCOPED_TRACE(f.prefijo.toStdString());
        comprobar_llamadas(f.casos);
    }
}

// Removes the rows the filled records of familia() may have left (their keys
// begin with "id_").
inline QString borrar_llenos(const Entidades::aabasent& r) {
    return "Delete From " + r.tabla() + " Where " + QLatin1String(r.columna(0).nombre) + " Like 'id\\_%'";
}

// Inserts a record with the given fields (the others never set) through
// its basic procedure; the test fails when it is not saved.
template <typename E>
E alta(std::initializer_list<std::pair<const char*, Valor>> campos) {
    E e;
    for (const auto& [col, v] : campos) e[col] = v;
    EXPECT_GT(Datos::aa_clase_base_datos_aa().insertar(e), 0) << e.tabla().toStdString();
    return e;
}

inline Decimal dec(const char* texto) { return *Decimal::leer(texto); }

}  // namespace prueba
