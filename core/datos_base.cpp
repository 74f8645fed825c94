/*
 * Carries stored procedure calls and plain SQL to the database over the context's connection, and
 * hands back a status or a Cursor. Procedure calls load a Gestor_bd::MySql builder with the
 * arguments in order, and ejecutar_llamada then connects, runs and disconnects; the row by row
 * call uses a separate connection instead. Plain statements go to CnxBd::ejecutar with their
 * values bound. The record methods build on these two paths, taking procedure names from the table
 * and parameters from its columns.
 */
#include "core/datos_base.h"

#include <QRegularExpression>

#include "core/cnxbd.h"
#include "core/comprobacion.h"
#include "core/contexto.h"
#include "core/gestor_bd.h"
#include "core/mensajes.h"
#include "core/texto.h"

namespace Datos {
namespace {

// The callers ignore the result: the builder remembers a refused argument, and rechazo() is asked
// before anything is sent.
bool agregar(Gestor_bd::MySql& m, const Argumento& a) {
    if (a.ligado()) return m.add_ligado(a.valor());
    return a.entero() ? m.add_texto_entero(a.valor().texto()) : m.add_parametro(a.valor(), a.tipo());
}

// A table or column name cannot be bound to a "?", so it is held to this form before it joins the
// statement text: rhs_areas passes, "1a" and "a b" do not.
bool es_nombre(const QString& n) {
    static const QRegularExpression forma(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return forma.match(n).hasMatch();
}

// The context's connection; none means a start skipped preparar_contexto.
CnxBd::cnxmysql* conexion_del_contexto() {
    CnxBd::cnxmysql* cnx = app().oConexion.get();
    if (!cnx) comprobacion::error_programa(QStringLiteral("Operación de datos sin conexión: el contexto no se preparó"));
    return cnx;
}

// Connect, execute, disconnect. A call with a refused argument is not sent
// and opens no connection: the builder tells why.
int ejecutar_llamada(Gestor_bd::MySql& m) {
    CnxBd::cnxmysql* cnx = m.rechazo().isEmpty() ? conexion_del_contexto() : nullptr;
    // A refused argument and a missing connection both arrive here as null, and the builder gives
    // the result without a connection handle.
    if (!cnx) return m.ejecuta(0);
    cnx->conectar();
    // The handle is read after conectar(), and the result is kept until desconectar() has run.
    const int r = m.ejecuta(cnx->cnx);
    cnx->desconectar();
    return r;
}

Cursor ejecutar_llamada(Gestor_bd::MySql& m, const QString& nombre) {
    CnxBd::cnxmysql* cnx = m.rechazo().isEmpty() ? conexion_del_contexto() : nullptr;
    if (!cnx) return m.ejecuta(0, nombre);
    cnx->conectar();
    // The Cursor owns its rows, so they can still be read once the connection is closed.
    Cursor c = m.ejecuta(cnx->cnx, nombre);
    cnx->desconectar();
    return c;
}

}  // namespace

QString aa_clase_base_datos_aa::base_datos() { return app().oConexion ? app().oConexion->base_datos.trimmed() : QString(); }

int aa_clase_base_datos_aa::llamar(const QString& procedimiento, Argumentos argumentos) {
    Gestor_bd::MySql m;
    m.set_procedimiento(procedimiento);
    for (const auto& a : argumentos) agregar(m, a);
    return ejecutar_llamada(m);
}

Cursor aa_clase_base_datos_aa::llamar_cursor(const QString& procedimiento, Argumentos argumentos) {
    const QString nombre = generar_nombre_cursor();
    Gestor_bd::MySql m;
    m.set_procedimiento(procedimiento);
    for (const auto& a : argumentos) agregar(m, a);
    return ejecutar_llamada(m, nombre);
}

// The procedure receives the caller's arguments first and then the record's columns in table
// order: 2 arguments and a record of 5 columns make 7 parameters, and the procedure must declare
// them in that order.
Cursor aa_clase_base_datos_aa::llamar_cursor_con_registro(const QString& procedimiento, Argumentos argumentos,
                                                         const Entidades::aabasent& r) {
    const QString nombre = generar_nombre_cursor();
    // Nothing is sent for such a record; where errors are not fatal, the caller gets an empty set
    // marked failed.
    if (r.defectuoso()) {
        comprobacion::error_programa("No se guarda un registro de " + r.tabla() + " escrito en una columna que no tiene");
        Cursor c(nombre);
        c.marcar_fallido();
        return c;
    }
    Gestor_bd::MySql m;
    m.set_procedimiento(procedimiento);
    for (const auto& a : argumentos) agregar(m, a);
    for (int i = 0; i < r.num_campos(); ++i) {
        const Entidades::Columna& col = r.columna(i);
        m.add_parametro(r.campo(i), col.tipo, QLatin1String(col.nombre));
    }
    return ejecutar_llamada(m, nombre);
}

// Hands the rows to the receptor instead of gathering them in a Cursor. Once the command is under
// way, 1 means the call ran and -1 that the command, the connection or the execution failed.
int aa_clase_base_datos_aa::llamar_por_filas(const QString& procedimiento, Argumentos argumentos,
                                             const odbc::Receptor& receptor, const QStringList& columnas) {
    Gestor_bd::MySql m;
    m.set_procedimiento(procedimiento);
    for (const auto& a : argumentos) agregar(m, a);
    CnxBd::cnxmysql* cnx = m.rechazo().isEmpty() ? conexion_del_contexto() : nullptr;
    if (!cnx) return m.ejecuta(0);  // the builder tells why
    // Must come before the execution below, which reads the finished text from m.comando and takes
    // the bound values separately.
    if (!m.generar_comando()) return -1;
    const auto c = cnx->conectar_aparte();
    if (!c) {
        const CnxBd::AvisoDeConexion aviso;
        mensajes::actual().aviso_simple(QString::fromUtf8(Gestor_bd::kSinConexion));
        return -1;
    }
    const odbc::Resultado r = CnxBd::ejecutar_por_filas(*c, m.comando, m.ligados(), receptor, columnas);
    if (!r.ok) {
        mensajes::actual().aviso_simple(r.error);
        return -1;
    }
    return 1;
}

Cursor aa_clase_base_datos_aa::obtener_tablas_bd() { return llamar_cursor("prg_obtener_tablas_bd", {base_datos()}); }

Cursor aa_clase_base_datos_aa::obtener_estructura_tabla(const QString& tabla) {
    // A blank name makes no call; the caller gets the same empty, failed set as from a call that
    // went wrong.
    if (tabla.trimmed().isEmpty()) {
        Cursor c(generar_nombre_cursor());
        c.marcar_fallido();
        return c;
    }
    return llamar_cursor("prg_obtener_estructura_tabla", {base_datos(), tabla});
}

Cursor aa_clase_base_datos_aa::obtener_indices_bd() { return llamar_cursor("prg_obtener_indices_bd", {base_datos()}); }

Cursor aa_clase_base_datos_aa::obtener_procedimientos_bd() { return llamar_cursor("prg_obtener_procedimientos", {base_datos()}); }

Cursor aa_clase_base_datos_aa::obtener_estructura_campo(const QString& tabla, const QString& columna) {
    if (tabla.trimmed().isEmpty()) {
        Cursor c(generar_nombre_cursor());
        c.marcar_fallido();
        return c;
    }
    return llamar_cursor("prg_obtener_estructura_campo", {base_datos(), tabla, columna});
}

// Valido tells the outcomes apart: it is set here only after a row was found and copied. A blank
// or unknown table, or a blank key, gives the generic empty record; a known table without a match
// gives a record of its own type with no row copied into it.
std::unique_ptr<Entidades::aabasent> aa_clase_base_datos_aa::registro_a_objeto(const QString& tabla, const QString& clave,
                                                                               int ordinal) {
    if (tabla.trimmed().isEmpty() || clave.trimmed().isEmpty()) return Entidades::aabasent::vacio();
    if (ordinal <= 0) ordinal = 1;
    auto e = Entidades::crear(tabla.trimmed());
    if (!e) return Entidades::aabasent::vacio();

    // The table and key column names come from the catalogue only: nothing the
    // caller typed enters the statement except the quoted key value.
    const Cursor estructura = obtener_estructura_tabla(tabla.trimmed());
    QString columna_clave;
    int vistas = 0;
    for (int i = 0; i < estructura.filas(); ++i) {
        // The count moves only on key columns, because && stops at the first test. With marks "*",
        // "", "*" and ordinal 2, the first row makes it 1, the second is passed over and the third
        // makes it 2 and is taken.
        if (estructura.texto(i, "Indice") == "*" && ++vistas == ordinal) {
            columna_clave = estructura.texto(i, "Nom_Columna");
            break;
        }
    }
    // Also the way out when the catalogue call failed, since its set then has no rows.
    if (columna_clave.isEmpty()) return e;
    const QString sentencia = "Select * From " + e->tabla() + " Where " + columna_clave + " = " +
                              texto::literal(texto::sin_espacios(clave));
    const Cursor filas = ejecuta_sql_cursor(sentencia);
    if (filas.vacio()) return e;
    // Columns are matched by name and not by position, so one that the record or the result lacks
    // is skipped. Only the first row is used.
    for (int i = 0; i < estructura.filas(); ++i) {
        const QString col = estructura.texto(i, "Nom_Columna");
        const int destino = e->indice(col);
        const int origen = filas.indice(col);
        if (destino >= 0 && origen >= 0) e->campo(destino) = filas.valor(0, origen);
    }
    e->Valido = true;
    return e;
}

// Gives 0 for a blank statement, which is not sent, 1 when it ran and -1 when it failed or there
// is no connection; it does not count rows.
int aa_clase_base_datos_aa::ejecuta_sql(const QString& sentencia, const std::vector<Valor>& valores) {
    if (sentencia.trimmed().isEmpty()) return 0;
    CnxBd::cnxmysql* cnx = conexion_del_contexto();
    if (!cnx) return -1;
    cnx->conectar();
    const int r = CnxBd::ejecutar(cnx->cnx, sentencia.trimmed(), valores).ok ? 1 : -1;
    cnx->desconectar();
    return r;
}

int aa_clase_base_datos_aa::eliminar_fila(const QString& tabla, const QString& columna, const QString& clave) {
    if (!es_nombre(tabla) || !es_nombre(columna)) {
        comprobacion::error_programa("Borrado de una fila con un nombre que no es de tabla o columna: " + tabla + "." + columna);
        return -1;
    }
    // The names have passed the check above and the key travels as a bound value. A result of 1
    // says that the statement ran, not that a row was there to delete.
    return ejecuta_sql("Delete From " + tabla + " Where " + columna + " = ?", {Valor(clave)});
}

Cursor aa_clase_base_datos_aa::ejecuta_sql_cursor(const QString& sentencia, const std::vector<Valor>& valores) {
    Cursor c(generar_nombre_cursor());
    if (sentencia.trimmed().isEmpty()) {
        c.marcar_fallido();
        return c;
    }
    CnxBd::cnxmysql* cnx = conexion_del_contexto();
    if (!cnx) {
        c.marcar_fallido();
        return c;
    }
    cnx->conectar();
    if (!CnxBd::ejecutar(cnx->cnx, sentencia.trimmed(), valores, &c).ok) {
        // A fresh Cursor under the same name drops any columns or rows that arrived before the
        // failure.
        c = Cursor(c.nombre());
        c.marcar_fallido();
    }
    cnx->desconectar();
    revisar_cursor(c);
    return c;
}

void aa_clase_base_datos_aa::revisar_cursor(Cursor& c) { Gestor_bd::MySql::revisar_cursor(c); }

// Shared by insertar and modificar, which differ in the suffix: the procedure name is the one
// derived from the table plus "_insertar" or "_modificar".
int aa_clase_base_datos_aa::escribir(const QString& sufijo, const Entidades::aabasent& r, const QStringList& columnas) {
    if (r.defectuoso()) {
        comprobacion::error_programa("No se guarda un registro de " + r.tabla() + " escrito en una columna que no tiene");
        return -1;
    }
    Gestor_bd::MySql m;
    m.set_procedimiento(nombre_procedimiento(r.tabla()) + sufijo);
    for (int i = 0; i < r.num_campos(); ++i) {
        const Entidades::Columna& col = r.columna(i);
        // An empty list sends every column. Otherwise the list only selects, whatever the case,
        // and the order stays that of the table.
        if (!columnas.isEmpty() && !columnas.contains(QLatin1String(col.nombre), Qt::CaseInsensitive)) continue;
        m.add_parametro(r.campo(i), col.tipo, QLatin1String(col.nombre));
    }
    return ejecutar_llamada(m);
}

int aa_clase_base_datos_aa::insertar(const Entidades::aabasent& r, const QStringList& columnas) {
    for (int i = 0; i < r.num_campos(); ++i) {
        if (r.columna(i).clave) {
            // The text "X" in the first key column stops the insert with a message. Later key
            // columns are not looked at, and a table without a key column goes straight to the
            // write.
            if (r.campo(i).t() == "X") {
                mensajes::actual().mensaje(QString::fromUtf8(kSinClave), "M", QString());
                return -1;
            }
            break;
        }
    }
    return escribir("_insertar", r, columnas);
}

int aa_clase_base_datos_aa::modificar(const Entidades::aabasent& r, const QStringList& columnas) {
    return escribir("_modificar", r, columnas);
}

Cursor aa_clase_base_datos_aa::listado_de(const Entidades::aabasent& modelo) {
    return llamar_cursor(nombre_procedimiento(modelo.tabla()) + "_listado");
}

// The key column becomes part of the procedure name in lower case: a key column Id_Contrato gives
// the suffix "_obtener_x_id_contrato", with the key as the one argument.
Cursor aa_clase_base_datos_aa::obtener_x_de(const Entidades::aabasent& modelo, const QString& clave, int ordinal) {
    if (ordinal <= 0) ordinal = 1;   // as the record loader takes it
    int vistas = 0;
    for (int i = 0; i < modelo.num_campos(); ++i) {
        const Entidades::Columna& col = modelo.columna(i);
        if (col.clave && ++vistas == ordinal)
            return llamar_cursor(nombre_procedimiento(modelo.tabla()) + "_obtener_x_" + QString::fromLatin1(col.nombre).toLower(),
                                 {clave});
    }
    // Reached when the table has fewer key columns than the ordinal asks for, such as 2 on a table
    // with a single key.
    comprobacion::error_programa(modelo.tabla() + " no tiene una columna clave número " + QString::number(ordinal));
    Cursor c(generar_nombre_cursor());
    c.marcar_fallido();
    return c;
}

}  // namespace Datos
