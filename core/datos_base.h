#pragma once
// The base of every data-access class: result-set names, the catalogue
// requests, the record loader, plain statements, and the one pattern every
// data operation follows (make a name when rows are expected, build the call,
// connect, execute, disconnect, return the code or the rows).
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <memory>
#include <vector>

#include "core/cursor.h"
#include "core/entidades/aabasent.h"
#include "core/odbc.h"

namespace Datos {

// One typed argument of a call: text, exact number, logical, date or an
// entity field. Any other kind does not compile.
class Argumento {
public:
    Argumento(const QString& v) : v_(v) {}                      // NOLINT
    Argumento(const char* v) : v_(QString::fromUtf8(v)) {}      // NOLINT
    Argumento(const Decimal& v) : v_(v) {}                      // NOLINT
    Argumento(int v) : v_(Decimal(v)) {}                        // NOLINT
    Argumento(qint64 v) : v_(Decimal(v)) {}                     // NOLINT
    Argumento(bool v) : v_(v) {}                                // NOLINT
    Argumento(const QDate& v) : v_(v) {}                        // NOLINT
    Argumento(const Valor& v, Entidades::TipoCol t = Entidades::TipoCol::Ninguno) : v_(v), tipo_(t) {}  // NOLINT
    template <typename T>
    Argumento(const T&) = delete;
    // A text that travels whole, however long, bound to the call (the lines
    // of a document as one text); ordinary texts are cut at 240 characters.
    static Argumento texto_entero(const QString& v) {
        Argumento a(v);
        a.entero_ = true;
        return a;
    }

    // A value bound to the call as it is, bytes included (a document's
    // contents, bound as binary), never written into the statement.
    static Argumento ligado(const Valor& v) {
        Argumento a(QString{});
        a.v_ = v;
        a.ligado_ = true;
        return a;
    }

    const Valor& valor() const { return v_; }
    Entidades::TipoCol tipo() const { return tipo_; }
    bool entero() const { return entero_; }
    bool ligado() const { return ligado_; }

private:
    Valor v_;
    Entidades::TipoCol tipo_ = Entidades::TipoCol::Ninguno;
    bool entero_ = false;
    bool ligado_ = false;
};
using Argumentos = std::initializer_list<Argumento>;

class aa_clase_base_datos_aa {
public:
    virtual ~aa_clase_base_datos_aa() = default;

    static QString generar_nombre_cursor() { return Cursor::nuevo_nombre(); }

    Cursor obtener_tablas_bd();
    Cursor obtener_estructura_tabla(const QString& tabla);   // failed when the name is empty
    Cursor obtener_indices_bd();
    Cursor obtener_procedimientos_bd();
    Cursor obtener_estructura_campo(const QString& tabla, const QString& columna);

    // The row of `tabla` whose key column (the ordinal-th of the key columns,
    // 1 by default) equals `clave`, in its entity, with Valido. An empty table
    // name or key gives a plain record whose only member is Valido (false).
    std::unique_ptr<Entidades::aabasent> registro_a_objeto(const QString& tabla, const QString& clave, int ordinal = 1);
    template <typename E>
    E cargar(const QString& clave, int ordinal = 1);

    static void revisar_cursor(Cursor& c);
    // A saved line of a document removed: one plain statement deleting the
    // row of `tabla` whose `columna` equals the key, the key bound to it, on a
    // connection opened for it and closed after it. The names are the
    // system's own (letters, digits and "_"; any other is a programming
    // error and nothing is sent). The result code of ejecuta_sql.
    int eliminar_fila(const QString& tabla, const QString& columna, const QString& clave);

    // The shared shape of every stored-procedure operation.
    int llamar(const QString& procedimiento, Argumentos argumentos = {});
    Cursor llamar_cursor(const QString& procedimiento, Argumentos argumentos = {});
    // The rows of the call's first result set handed to `receptor` one by one
    // and never held together (the billing preview, large searches); the
    // reading has a connection of its own, so `receptor` may run other data
    // operations. With `columnas`, only those are read from each row. The
    // result code of llamar; a failure is shown as there.
    // A save that writes one record together with what it draws inside
    // (keys, correlatives): the arguments given, then the record's fields in
    // column order as insertar sends them; the call's first result set.
    Cursor llamar_cursor_con_registro(const QString& procedimiento, Argumentos argumentos,
                                      const Entidades::aabasent& registro);
    int llamar_por_filas(const QString& procedimiento, Argumentos argumentos, const odbc::Receptor& receptor,
                         const QStringList& columnas = {});

    // The per-table operations of every area class, table and key column
    // taken from the entity: the table name without underscores and
    // "_insertar", "_modificar", "_listado" or "_obtener_x_" and the key
    // column (the ordinal-th key column of the table, the first by default).
    // Insert and modify send the entity's fields in column order (only the
    // named columns, in their column order, when given: a few tables'
    // procedures take fewer arguments than the table has columns). A record
    // whose key is "X" (no key was handed out) is not inserted: the user is told.
    int insertar(const Entidades::aabasent& registro, const QStringList& columnas = {});
    int modificar(const Entidades::aabasent& registro, const QStringList& columnas = {});
    template <typename E>
    Cursor listado() { return listado_de(E()); }
    template <typename E>
    Cursor obtener_x(const QString& clave, int ordinal = 1) { return obtener_x_de(E(), clave, ordinal); }

    static QString nombre_procedimiento(const QString& tabla) { return QString(tabla).remove('_'); }
    static QString base_datos();

protected:
    // A plain statement of the system's own; no message when it fails. Values
    // that come from outside go in `valores`, bound to the "?" marks of the
    // statement, never into its text. Only the data-access classes send SQL:
    // a window or a tool asks one of them by a named method.
    int ejecuta_sql(const QString& sentencia, const std::vector<Valor>& valores = {});
    Cursor ejecuta_sql_cursor(const QString& sentencia, const std::vector<Valor>& valores = {});

private:
    Cursor listado_de(const Entidades::aabasent& modelo);
    Cursor obtener_x_de(const Entidades::aabasent& modelo, const QString& clave, int ordinal);
    int escribir(const QString& sufijo, const Entidades::aabasent& registro, const QStringList& columnas);
};

template <typename E>
E aa_clase_base_datos_aa::cargar(const QString& clave, int ordinal) {
    E e;
    auto r = registro_a_objeto(e.tabla(), clave, ordinal);
    if (r && r->Valido && r->num_campos() == e.num_campos()) {
        for (int i = 0; i < e.num_campos(); ++i) e.campo(i) = r->campo(i);
        e.Valido = true;
    }
    return e;
}

inline const char* kSinClave = "No se obtuvo un código nuevo para el registro; no se ha guardado.";

}  // namespace Datos
