/*
 * Builds stored procedures and C++ source text from the database catalogue. estructura reads a
 * table's columns, columnas turns those rows into ColumnaCatalogo records, and the texto_
 * functions write SQL or C++ from them. crear_prcbasicos sends the SQL to the server one procedure
 * at a time and reports on each, while crear_cursor_codigo returns the C++ as rows of a cursor.
 * escribir_entidades walks the tables and writes their description to a file. The entity methods
 * at the end apply the same functions to the entity's own table.
 */
#include "core/generador.h"

#include <QDir>
#include <QFile>
#include <algorithm>

#include "core/ajustes.h"
#include "core/cnxbd.h"
#include "core/contexto.h"
#include "core/datos_base.h"
#include "core/entidades/aabasent.h"
#include "core/mensajes.h"
#include "core/sistema.h"

namespace generador {
namespace {

// Parts the lines of the generated SQL, C++ and result texts; the entity description uses '\n'
// instead.
const QChar CR(13);

QString unir(const QStringList& piezas) { return piezas.join(QString()); }

// Keeps the catalogue's column order. The calls pass their arguments by position, so this order
// has to match the one in which the fields are sent.
QString lista_parametros(const std::vector<ColumnaCatalogo>& cols) {
    QStringList p;
    for (const auto& c : cols) p << c.parametro() + ' ' + c.tipo_mostrar;
    return p.join(',');
}

QString texto_listado(const QString& T, const QString& t) {
    return unir({"Create Procedure ", t, "_listado()", CR, "Begin", CR, "Select * from ", T, ";", CR, "End;"});
}

QString texto_insertar(const QString& T, const QString& t, const std::vector<ColumnaCatalogo>& cols) {
    QStringList nombres, valores;
    // Names and values grow in the same pass, so the nth name always stands against the nth
    // parameter.
    for (const auto& c : cols) nombres << c.nombre, valores << c.parametro();
    return unir({"Create Procedure ", t, "_insertar(", lista_parametros(cols), ")", CR, "Begin", CR, "Insert Into ", T,
                 "(", nombres.join(','), ") Values (", valores.join(','), ");", CR, "End;"});
}

// Every column is a parameter, but key columns go to the Where and the rest to the Set. With key A
// and columns B and C, the update sets B and C where A matches; several keys are joined by "and".
// Without a key the Where would be empty and the update would reach every row, so
// procedimientos_basicos asks for this text only when a key exists.
QString texto_modificar(const QString& T, const QString& t, const std::vector<ColumnaCatalogo>& cols) {
    QStringList sets;
    QString where;
    for (const auto& c : cols) {
        if (!c.clave)
            sets << c.nombre + " = " + c.parametro();
        else
            where += (where.isEmpty() ? "Where " : unir({" and ", CR})) + c.nombre + " = " + c.parametro();
    }
    // Every column a key: nothing to set, and the server refuses the statement.
    const QString update = sets.isEmpty() ? unir({"Update ", T, " Set"}) : unir({"Update ", T, " Set ", CR, sets.join(unir({",", CR}))});
    return unir({"Create Procedure ", t, "_modificar(", lista_parametros(cols), ")", CR, "Begin", CR, update, CR, where,
                 ";", CR, "End;"});
}

// N is the finished procedure name and k the single key column searched, so a table with two keys
// gets two such procedures.
QString texto_obtener(const QString& T, const QString& N, const ColumnaCatalogo& k) {
    return unir({"Create Procedure ", N, "(", k.parametro(), " ", k.tipo_mostrar, ")", CR, "Begin", CR,
                 "Select * From ", T, " Where ", k.nombre, " = ", k.parametro(), ";", CR, "End;"});
}

// What happened to one procedure, in the order of the result texts below.
enum Resultado { kDropFallo, kReemplazoFallo, kReemplazado, kCreacionFallo, kAgregado };

QString linea(const Procedimiento& p, Resultado resultado) {
    static const char* kFijos[3][5] = {
        {"No se pudo elimianr el Procedimiento anterior de Listado", "No se pudo remplazar el procedimiento de Listado",
         "Se remplazo el procedimiento de Listado", "No se pudo actualizar el procedimiento de Listado",
         "Se Agrego el Procedimiento de Listado"},
        {"No se pudo elimianr el Procedimiento anterior de Insertar", "No se pudo remplazar el procedimiento de Insertar",
         "Se remplazo el procedimiento de Insertar", "No se pudo actualizar el procedimiento de insertar",
         "Se Agrego el Procedimiento de Insertar"},
        {"No se pudo elimianr el Procedimiento anterior de Modificar", "No se pudo remplazar el procedimiento de Modificar",
         "Se remplazo el procedimiento de Modificar", "No se pudo actualizar el procedimiento de Modificar",
         "Se Agrego el Procedimiento de Modificar"},
    };
    // The class picks the row and the result the column, so the order of both enums must match the
    // table. Obtener has no row here, as its messages end with the procedure's name.
    if (p.clase != Clase::Obtener) return QString::fromUtf8(kFijos[int(p.clase)][resultado]);
    static const char* kPorClave[5] = {"No se pudo elimianr el Procedimiento anterior de ",
                                       "No se pudo remplazar el procedimiento de ", "Se remplazo el procedimiento de ",
                                       "No se pudo actualizar el procedimiento ", "Se Agrego el Procedimiento de "};
    return QString::fromUtf8(kPorClave[resultado]) + p.nombre;
}

}  // namespace

// Uses the application's shared oSistema when there is one and a temporary data-access object
// otherwise, so the generator also works before oSistema is set.
Cursor estructura(const QString& tabla) {
    return app().oSistema ? app().oSistema->obtener_estructura_tabla(tabla)
                          : Datos::aa_clase_base_datos_aa().obtener_estructura_tabla(tabla);
}

namespace {

// The default an unset-to-null field travels as, by the column's type.
QString valor_por_defecto(const ColumnaCatalogo& c) {
    // Returns source text, not a value: a DECIMAL column with 3 decimals gives
    // "Valor(Decimal::desde_mantisa(0, 3))", ready to paste into the generated method.
    const QString t = c.tipo.toUpper();
    if (t == "DECIMAL") return QStringLiteral("Valor(Decimal::desde_mantisa(0, %1))").arg(c.decimales);
    if (t.startsWith("DATE")) return QStringLiteral("Valor(kFechaVacia)");
    // Matching the ending takes BIGINT and SMALLINT along with INT, just as the DATE prefix above
    // also takes DATETIME.
    if (t.endsWith("INT")) return QStringLiteral("Valor(0)");
    if (t.contains("BLOB") || t.contains("BINARY")) return QStringLiteral("Valor::bytes({})");
    return QStringLiteral("Valor(QString())");
}

// Writes a C++ method that calls the matching procedure: for t "clientes" and accion "insertar",
// insertar_clientes calls clientes_insertar. The parameters are added in the order of cols, the
// order lista_parametros gives the procedure. A null field is replaced by its type's default
// within the generated line.
QString texto_escribir(const QString& T, const QString& t, const QString& accion, const std::vector<ColumnaCatalogo>& cols) {
    QStringList l;
    l << "int " + accion + "_" + t + "(const Entidades::" + T + "& oReg) {";
    l << "    Gestor_bd::MySql m;";
    l << "    m.set_procedimiento(\"" + t + "_" + accion + "\");";
    for (const auto& c : cols)
        l << "    m.add_parametro(oReg[\"" + c.nombre + "\"].es_nulo() ? " + valor_por_defecto(c) + " : oReg[\"" + c.nombre +
                 "\"]);";
    l << "    auto& cnx = *app().oConexion;";
    l << "    cnx.conectar();";
    l << "    const int resultado = m.ejecuta(cnx.cnx);";
    l << "    cnx.desconectar();";
    l << "    return resultado;";
    l << "}";
    return l.join(CR);
}

// An empty parametro leaves out both the method's argument and the add_parametro line, which is
// how the listing method is made. Otherwise the same name is used in both places.
QString texto_leer(const QString& metodo, const QString& procedimiento, const QString& parametro) {
    QStringList l;
    l << "Cursor " + metodo + "(" + (parametro.isEmpty() ? QString() : "const QString& " + parametro) + ") {";
    l << "    const QString nombre = generar_nombre_cursor();";
    l << "    Gestor_bd::MySql m;";
    l << "    m.set_procedimiento(\"" + procedimiento + "\");";
    if (!parametro.isEmpty()) l << "    m.add_parametro(" + parametro + ");";
    l << "    auto& cnx = *app().oConexion;";
    l << "    cnx.conectar();";
    l << "    Cursor c = m.ejecuta(cnx.cnx, nombre);";
    l << "    cnx.desconectar();";
    l << "    return c;";
    l << "}";
    return l.join(CR);
}

}  // namespace

// A cursor without rows gives an empty vector, which crear_prcbasicos and crear_cursor_codigo take
// as nothing to generate.
std::vector<ColumnaCatalogo> columnas(const Cursor& e) {
    std::vector<ColumnaCatalogo> out;
    for (int i = 0; i < e.filas(); ++i) {
        ColumnaCatalogo c;
        c.nombre = e.texto(i, "Nom_Columna");
        c.tipo_mostrar = e.texto(i, "Tipo_Dato_Mostrar");
        // Stored in upper case because inicializar_clase compares it directly with upper-case type
        // names.
        c.tipo = e.texto(i, "Tipo_Datos").toUpper();
        c.ancho = e.texto(i, "Ancho_Numerico").toInt();
        c.decimales = e.texto(i, "Decimales").toInt();
        // The catalogue marks a key column with "*", and this flag decides which procedures are
        // made and what goes into a Where.
        c.clave = e.texto(i, "Indice") == "*";
        out.push_back(c);
    }
    return out;
}

// The order of this list is the order in which procedures are sent and reported. Underscores are
// removed from the table name but kept in the key column's, which is lowered: table Aa_Bb with key
// Cod_X gives AaBb_listado and AaBb_obtener_x_cod_x. aa_clase_base_datos_aa builds its calls by
// the same naming, so a change here has to be made there too.
std::vector<Procedimiento> procedimientos_basicos(const QString& T, const std::vector<ColumnaCatalogo>& cols) {
    const QString t = QString(T).remove('_');
    std::vector<Procedimiento> out;
    out.push_back({Clase::Listado, t + "_listado", texto_listado(T, t), "Drop Procedure " + t + "_listado;"});
    out.push_back({Clase::Insertar, t + "_insertar", texto_insertar(T, t, cols), "Drop Procedure " + t + "_insertar;"});
    const bool con_clave = std::any_of(cols.begin(), cols.end(), [](const auto& c) { return c.clave; });
    // A table without a key gets no modify procedure, since nothing would limit the update to one
    // row.
    if (con_clave)
        out.push_back({Clase::Modificar, t + "_modificar", texto_modificar(T, t, cols), "Drop Procedure " + t + "_modificar;"});
    for (const auto& k : cols) {
        if (!k.clave) continue;
        const QString N = t + "_obtener_x_" + k.nombre.toLower();
        out.push_back({Clase::Obtener, N, texto_obtener(T, N, k), "Drop Procedure " + N});
    }
    return out;
}

// Returns the report text, which starts with the title whatever happens. Names are looked up in
// lower case because MySQL ignores case in procedure names.
QString crear_prcbasicos(const QString& tabla) {
    const QString T = tabla.trimmed();
    const auto cols = columnas(estructura(T));
    // What the database holds, read once before anything changes.
    const Cursor lista = Datos::aa_clase_base_datos_aa().obtener_procedimientos_bd();
    QHash<QString, bool> existentes;  // name -> written by hand
    for (int i = 0; i < lista.filas(); ++i)
        existentes.insert(lista.texto(i, "Nombre_Procedimiento").toLower(),
                          lista.texto(i, "Comentario") == QLatin1String(kEscritoAMano));

    QString texto = QString::fromUtf8(kTituloResultado) + CR;
    // With no columns found, the title alone is returned and nothing is sent to the server.
    if (cols.empty()) return texto;
    const auto procs = procedimientos_basicos(T, cols);
    auto& cnx = *app().oConexion;
    for (const Procedimiento& p : procs) {
        const auto it = existentes.constFind(p.nombre.toLower());
        // A procedure whose comment marks it as written by hand is neither dropped nor created
        // again; the report says it was kept.
        if (it != existentes.cend() && it.value()) {
            texto += QString::fromUtf8(kConservado) + p.nombre + CR;
            continue;
        }
        cnx.conectar();
        odbc::Conexion* c = CnxBd::cnxmysql::conexion(cnx.cnx);
        // A missing connection counts as a failed statement, so it shows up in the report line for
        // this procedure.
        auto enviar = [&](const QString& s) { return c && c->ejecutar(s).ok; };
        // An existing procedure is dropped first, and the new one is sent only if that worked.
        // kDropFallo therefore means the old one is still there, and kReemplazoFallo that it was
        // dropped but the new one was refused. A name not yet in the database goes straight to the
        // create.
        Resultado resultado;
        if (it != existentes.cend())
            resultado = !enviar(p.eliminar) ? kDropFallo : enviar(p.crear) ? kReemplazado : kReemplazoFallo;
        else
            resultado = enviar(p.crear) ? kAgregado : kCreacionFallo;
        cnx.desconectar();
        texto += linea(p, resultado) + CR;
        // Added once, after the insert line, to explain why no modify line follows.
        if (p.clase == Clase::Insertar && std::none_of(cols.begin(), cols.end(), [](const auto& c) { return c.clave; }))
            texto += QString::fromUtf8(kSinClave) + CR;
    }
    return texto;
}

Cursor crear_cursor_codigo(const QString& tabla) {
    const QString T = tabla.trimmed(), t = QString(T).remove('_');
    const auto cols = columnas(estructura(T));
    Cursor c("qCodigo_" + T);
    // Each row pushed by fila must hold its two values in the order of these columns. They are set
    // before the check for an empty table, so the caller gets a cursor with its columns even when
    // it has no rows.
    c.columnas() = {{"Procedimiento", 0, 35, 0, true}, {"Codigo", 0, 0, 0, false}};
    auto fila = [&](const QString& nombre, const QString& codigo) {
        c.filas_mut().push_back({Valor(nombre), Valor(codigo)});
    };
    if (cols.empty()) return c;
    const bool con_clave = std::any_of(cols.begin(), cols.end(), [](const auto& k) { return k.clave; });
    fila("Insertar", texto_escribir(T, t, "insertar", cols));
    if (con_clave) fila("Modificar", texto_escribir(T, t, "modificar", cols));
    fila("Listado", texto_leer("listado_" + t, t + "_listado", {}));
    // One search method per key column. Key Cod_X gives the row Buscar_x_Cod_X, with a method
    // buscar_x_cod_x whose parameter is lcCodX.
    for (const auto& k : cols)
        if (k.clave)
            fila("Buscar_x_" + k.nombre,
                 texto_leer("buscar_x_" + k.nombre.toLower(), t + "_obtener_x_" + k.nombre.toLower(),
                            "lc" + QString(k.nombre).remove('_')));
    // Two templates for the developer to complete: Objeto fills a new record, with the right side
    // of each assignment left blank, and Igualar reads one back, with the left side blank.
    QStringList objeto{"oReg = Entidades::" + T + "();"}, igualar;
    for (const auto& k : cols) {
        objeto << "oReg[\"" + k.nombre + "\"] = ;";
        igualar << " = oReg[\"" + k.nombre + "\"];";
    }
    fila("Objeto", objeto.join(CR));
    fila("Igualar", igualar.join(CR));
    return c;
}

// Gives the short type word used in the entity description. A DECIMAL gets a mark only with 2, 3
// or 6 places, the ones TipoCol has a kind for; other counts fall through to "none".
QString marca(const ColumnaCatalogo& c) {
    const QString t = c.tipo.toUpper();
    if (t == "CHAR" || t == "VARCHAR" || t.endsWith("TEXT")) return QStringLiteral("text");
    if (t.endsWith("INT")) return QStringLiteral("int");
    if (t == "DECIMAL" && (c.decimales == 2 || c.decimales == 3 || c.decimales == 6)) return "dec" + QString::number(c.decimales);
    if (t.startsWith("DATE")) return QStringLiteral("date");
    if (t.contains("BLOB") || t.contains("BINARY")) return QStringLiteral("bytes");
    return QStringLiteral("none");
}

QString descripcion_entidades(const AntesDeTabla& antes_de_tabla) {
    Datos::aa_clase_base_datos_aa d;
    const Cursor tablas = d.obtener_tablas_bd();
    QStringList l;
    for (int i = 0; i < tablas.filas(); ++i) {
        const QString T = tablas.texto(i, "Nom_Tabla");
        // Called before the table's structure is read, so a caller showing progress names the
        // table being worked on.
        if (antes_de_tabla) antes_de_tabla(T);
        l << "table " + T;
        // Names are padded to 24 characters and marks to 5, so the columns line up; a longer name
        // is not cut. The "key" word is added for key columns only.
        for (const auto& c : columnas(estructura(T)))
            l << "    " + c.nombre.leftJustified(24) + ' ' + marca(c).leftJustified(5) + (c.clave ? "  key" : "");
        l << QString();
    }
    return l.join('\n');
}

// Removes the earlier file first and opens the new one only once the whole description is in
// memory. The result is the number of tables walked, not a sign that the file was written.
int escribir_entidades(const AntesDeTabla& antes_de_tabla) {
    QFile::remove(ajustes::ruta(kArchivoEntidades));
    int tablas = 0;
    // The caller's callback is wrapped to count tables, because descripcion_entidades returns only
    // the text.
    const QString descripcion = descripcion_entidades([&](const QString& T) {
        ++tablas;
        if (antes_de_tabla) antes_de_tabla(T);
    });
    QDir().mkpath(ajustes::ruta("Clases"));
    QFile f(ajustes::ruta(kArchivoEntidades));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(descripcion.toUtf8() + '\n');
    return tablas;
}

// Runs crear_prcbasicos on each table and drops its report; the caller gets the number of tables.
int crear_prcbasicos_todas(const AntesDeTabla& antes_de_tabla) {
    const Cursor tablas = Datos::aa_clase_base_datos_aa().obtener_tablas_bd();
    for (int i = 0; i < tablas.filas(); ++i) {
        const QString T = tablas.texto(i, "Nom_Tabla");
        if (antes_de_tabla) antes_de_tabla(T);
        crear_prcbasicos(T);
    }
    return tablas.filas();
}

int generar_entidades() {
    escribir_entidades();
    return crear_prcbasicos_todas();
}

}  // namespace generador

// ------------------------------------------------ the entities' own operations

namespace Entidades {

QString aabasent::generar_nombre_cursor() { return Cursor::nuevo_nombre(); }

Cursor aabasent::estructura_tabla() const { return generador::estructura(tabla()); }

ResultadoBasicos aabasent::crear_prcbasicos_tabla(bool silencioso) const {
    ResultadoBasicos r;
    r.texto = generador::crear_prcbasicos(tabla());
    // Silent mode returns before any question is asked, so codigo stays empty; otherwise it is
    // filled only when the user accepts.
    if (silencioso) return r;
    if (mensajes::actual().pregunta_simple(r.texto + QString::fromUtf8(generador::kPreguntaCodigo)))
        r.codigo = crear_cursor_codigo();
    return r;
}

Cursor aabasent::crear_cursor_codigo() const { return generador::crear_cursor_codigo(tabla()); }

// Sets fields according to the live catalogue, not the compiled column list. Catalogue columns the
// entity lacks are skipped, and fields of types other than the four tested keep their value.
void aabasent::inicializar_clase() {
    const auto cols = generador::columnas(estructura_tabla());
    for (const auto& c : cols) {
        const int i = indice(c.nombre);
        if (i < 0) continue;
        // The values are stored as text, even for numbers and dates. A DECIMAL of width 14 with 2
        // decimals becomes "0.00" with ten spaces before it.
        if (c.tipo == "CHAR" || c.tipo == "VARCHAR")
            campo(i) = Valor(QString());
        else if (c.tipo == "DECIMAL")
            campo(i) = Valor(Decimal::desde_mantisa(0, c.decimales).texto().rightJustified(c.ancho));
        else if (c.tipo == "DATE")
            campo(i) = Valor(QStringLiteral("{}"));
    }
}

}  // namespace Entidades
