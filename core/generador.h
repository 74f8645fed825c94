#pragma once
// The developer generators that travel inside the program: the basic stored
// procedures of a table (listing, insert, modify, one read per key column)
// and the texts of its data-access methods, both from the live catalogue; and
// the entity description of every table. tools/generar_modelo.py writes the
// committed procedures with the same statements.
#include <QString>
#include <functional>
#include <vector>

#include "core/cursor.h"

namespace generador {

// One column as the catalogue describes it (prg_obtener_estructura_tabla).
struct ColumnaCatalogo {
    QString nombre;        // Nom_Columna
    QString tipo_mostrar;  // Tipo_Dato_Mostrar: varchar(10), decimal(14,2) ...
    QString tipo;          // Tipo_Datos: VARCHAR, DECIMAL, INT ...
    int ancho = 0;         // Ancho_Numerico
    int decimales = 0;     // Decimales
    bool clave = false;    // Indice "*"

    QString parametro() const { return "p" + QString(nombre).remove('_'); }
};
std::vector<ColumnaCatalogo> columnas(const Cursor& estructura);
// The structure of a table from the catalogue (through the services object
// when the run has one).
Cursor estructura(const QString& tabla);

enum class Clase { Listado, Insertar, Modificar, Obtener };

struct Procedimiento {
    Clase clase;
    QString nombre;
    QString crear;     // lines joined by a carriage return
    QString eliminar;
};

// The basic set of a table, in the order it is written. A table without a key
// column gets no modify (an update needs a condition) and no read.
std::vector<Procedimiento> procedimientos_basicos(const QString& tabla, const std::vector<ColumnaCatalogo>& cols);

// Comment that marks a procedure written by hand: the generators never replace it.
inline const char* kEscritoAMano = "escrito a mano";

// Writes the table's basic procedures into the database, statement by
// statement (what succeeded before a failure stays) and returns the result
// text, one line per procedure.
QString crear_prcbasicos(const QString& tabla);

// The code result set "qCodigo_" + table: Procedimiento (35) and Codigo.
Cursor crear_cursor_codigo(const QString& tabla);

// The entity description of every base table of the database, in the form of
// db/modelo/tablas.txt: the class, its fields in column order and their marks.
// `antes_de_tabla`, when given, is called with each table's name before it
// is read (the generator's status notices).
using AntesDeTabla = std::function<void(const QString& tabla)>;
QString descripcion_entidades(const AntesDeTabla& antes_de_tabla = {});
// The type mark of a column in that description.
QString marca(const ColumnaCatalogo& c);

// Writes the entity description to Clases/ of the program folder and every
// table's basic procedures into the database; the number of tables.
inline const char* kArchivoEntidades = "Clases/entidades.txt";
int generar_entidades();
// Its two halves: the former description removed and the new one written;
// then every table's basic procedures. Each gives the number of tables.
int escribir_entidades(const AntesDeTabla& antes_de_tabla = {});
int crear_prcbasicos_todas(const AntesDeTabla& antes_de_tabla = {});

inline const char* kTituloResultado = "Proceso terminado,se efectuo lo siguiente:";
inline const char* kPreguntaCodigo = "¿Desea crear el Codigo para las clase de Datos?";
inline const char* kSinClave = "La tabla no tiene columna clave: no se genero el procedimiento de Modificar";
inline const char* kConservado = "Se conservo el procedimiento escrito a mano ";

}  // namespace generador
