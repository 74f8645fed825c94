#pragma once
// Base of every entity: one record of one table, a field per column in column
// order, every field unset at creation. The generated classes (entidades.h)
// only name their table and columns; everything else lives here.
#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <optional>
#include <vector>

#include "core/cursor.h"
#include "core/valor.h"

namespace Entidades {

// The kind of value the system stores in a column (its type in the database:
// text, int, decimal(14,2), decimal(14,3), decimal(18,6), date, bytes).
// Ninguno: a plain argument of no column.
enum class TipoCol { Ninguno, Texto, Entero, Dec2, Dec3, Dec6, Fecha, Bytes };

struct Columna {
    const char* nombre;
    TipoCol tipo;
    int max_entrada;  // characters the windows accept, 0 when not limited
    bool clave;       // a column by which one row is read
};

// The value sent for a null field of a column of this kind (empty text, a zero
// with the column's decimals, 1900-01-01).
Valor valor_por_defecto(TipoCol tipo);

// A value as a column of this kind takes it: a date column a date, or a text
// in dd/mm/yyyy or yyyy-mm-dd; a number column a number, or a text that reads
// as one ("." or "," as decimal mark), rounded half away from zero to the
// column's places and within its range. Unset stays unset, a blank text stays
// blank and a null becomes the kind's default; a text column takes any value
// but bytes. nullopt when the value does not convert; `esperado` then says
// what the column takes.
std::optional<Valor> convertir(const Valor& valor, TipoCol tipo, QString* esperado = nullptr);

struct ResultadoBasicos;

class aabasent {
public:
    virtual ~aabasent() = default;

    const QString& tabla() const { return tabla_; }
    int num_campos() const { return int(valores_.size()); }
    const Columna& columna(int i) const { return columnas_[i]; }
    Valor& campo(int i) { return valores_[size_t(i)]; }
    const Valor& campo(int i) const { return valores_[size_t(i)]; }
    // Index of a column by name, whatever its case; -1 when the table has none.
    int indice(const QString& nombre) const;
    bool tiene(const QString& nombre) const { return indice(nombre) >= 0; }
    // Field by name, whatever its case. Asking for a column the table does not
    // have is a programming error: it is logged, the caller gets a scratch
    // value, and a record written through that name is not saved.
    Valor& operator[](const QString& nombre);
    const Valor& operator[](const QString& nombre) const;
    bool defectuoso() const { return defectuoso_; }

    // Added at run time: true when the record loader found the row.
    bool Valido = false;
    // Records hung on this one at run time (oPerfil, oPersonal ... on the current user).
    QHash<QString, std::shared_ptr<aabasent>> anexos;
    std::shared_ptr<aabasent> anexo(const QString& nombre) const { return anexos.value(nombre); }

    // Developer operations on the entity's table, from the live catalogue
    // (core/generador.cpp): a new result-set name, the table's structure, its
    // basic procedures written into the database (silently, or showing the
    // result and offering the code), the texts of its data-access methods, and
    // every field set to the empty value of its column's type.
    static QString generar_nombre_cursor();
    Cursor estructura_tabla() const;
    ResultadoBasicos crear_prcbasicos_tabla(bool silencioso) const;
    Cursor crear_cursor_codigo() const;
    void inicializar_clase();

    std::unique_ptr<aabasent> clonar() const { return std::unique_ptr<aabasent>(new aabasent(*this)); }
    // A record of no table whose only member is Valido (false): what the record
    // loader hands back for an empty table name or key.
    static std::unique_ptr<aabasent> vacio() { return std::unique_ptr<aabasent>(new aabasent("", nullptr, 0)); }

protected:
    aabasent(const char* tabla, const Columna* columnas, int n);

private:
    QString tabla_;
    const Columna* columnas_;
    std::vector<Valor> valores_;
    Valor sobrante_;
    bool defectuoso_ = false;
};

// What the generator of basic procedures did: one line per procedure, and
// the code result set when the developer asked for it.
struct ResultadoBasicos {
    QString texto;
    std::optional<Cursor> codigo;
};

// A blank record of the named table (case-insensitive); nullptr for a table
// the model does not know.
std::unique_ptr<aabasent> crear(const QString& tabla);
// Every table of the model, in alphabetical order.
const QStringList& tablas();

}  // namespace Entidades
