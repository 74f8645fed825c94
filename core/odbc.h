#pragma once
// A small RAII layer over the ODBC C API: one environment for the run, a
// connection, and the execution of one statement into a result set or, row by
// row, into a receiver.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

#include "core/cursor.h"

namespace odbc {

struct Resultado {
    bool ok = false;
    QString error;     // the driver's text when not ok
    QString sqlstate;  // of the first diagnostic record
    int nativo = 0;    // the server's (or the client library's) error number

    // The server chose this statement as a deadlock victim (a certification
    // conflict of a cluster reads the same): its transaction was rolled back
    // whole, so the statement may be sent again.
    bool interbloqueo() const { return nativo == 1213 || sqlstate == QLatin1String("40001"); }
    // The connection broke while the statement ran (the network, the server
    // gone or restarted, the connection killed): whether the server completed
    // the statement is unknown.
    bool conexion_perdida() const {
        return sqlstate.startsWith(QLatin1String("08")) || nativo == 1927 || nativo == 2006 || nativo == 2013 ||
               nativo == 2055 || nativo == 5014;
    }
    // The server answered that it undid the transaction when it came to
    // commit it: a certification conflict of a cluster or a deadlock (after
    // the repeats), an error during the commit, a cluster node that lost its
    // primary component. Nothing of the transaction stays.
    bool anulada_al_confirmar() const {
        return interbloqueo() || nativo == 1180 || nativo == 1047 ||
               error.contains(QLatin1String("Primary Component"), Qt::CaseInsensitive);
    }
};

// One row of a result set read row by row; valid only during the call that
// hands it over.
class Fila {
public:
    // `leidas`, when given, marks the columns read from the row; the others
    // hold no value. `pedidas` lists the positions of the read ones.
    Fila(const std::vector<Cursor::Columna>& columnas, const std::vector<Valor>& valores,
         const std::vector<bool>* leidas = nullptr, const std::vector<int>* pedidas = nullptr)
        : columnas_(columnas), valores_(valores), leidas_(leidas), pedidas_(pedidas) {}
    int num_columnas() const { return int(columnas_.size()); }
    const Cursor::Columna& columna(int i) const { return columnas_[size_t(i)]; }
    int indice(const QString& nombre) const;  // whatever the case; -1 when absent
    const Valor& valor(int col) const { return valores_[size_t(col)]; }
    // An absent column, or one the reading left out, reads as unset.
    const Valor& valor(const QString& col) const;
    QString texto(const QString& col) const { return valor(col).t(); }

private:
    const std::vector<Cursor::Columna>& columnas_;
    const std::vector<Valor>& valores_;
    const std::vector<bool>* leidas_;
    const std::vector<int>* pedidas_;
};

// Receives each row as the driver hands it over; false stops the reading.
using Receptor = std::function<bool(const Fila&)>;

class Conexion {
public:
    Conexion();
    ~Conexion();
    Conexion(const Conexion&) = delete;
    Conexion& operator=(const Conexion&) = delete;

    // No prompt; returns the driver's error on failure. The connection text
    // bounds the wait for a server that does not answer.
    Resultado abrir(const QString& cadena);
    bool abierta() const { return abierta_; }
    // Hands the connection back clean: an open transaction is rolled back,
    // named locks are released and user variables are emptied, so that the
    // next user of the pooled connection sees none of it.
    void cerrar();
    // Hands the connection back clean as cerrar does, but keeps it open for
    // the next operation of this process; false (and closed) when the clean-up
    // found it broken.
    bool devolver();
    // The text it was opened with.
    const QString& cadena() const { return cadena_; }
    // Closes and opens again with the same text: a fresh connection.
    Resultado reabrir();

    // Runs one statement. When `filas` is given, the first result set is read
    // into it; any further results are drained.
    Resultado ejecutar(const QString& sql, Cursor* filas = nullptr);
    // The same with the values bound as parameters ("?" in the text).
    Resultado ejecutar_con_parametros(const QString& sql, const std::vector<Valor>& valores, Cursor* filas = nullptr);
    // Runs one statement and hands the rows of its first result set to
    // `receptor` one by one, without keeping them. With `columnas`, only those
    // columns are read from each row (a wide result read for a few columns
    // costs a few columns); asking the row for another is a programming error.
    Resultado ejecutar_por_filas(const QString& sql, const std::vector<Valor>& valores, const Receptor& receptor,
                                 const QStringList& columnas = {});

private:
    struct Destino;
    Resultado correr(const QString& sql, const std::vector<Valor>& valores, Destino& destino);
    bool limpiar_sesion();

    void* dbc_ = nullptr;  // SQLHDBC
    bool abierta_ = false;
    bool perdida_ = false;  // a statement found the connection broken
    // A statement sent on this connection named a user variable, a named lock
    // or autocommit: the hand-back must look for what it left behind. The
    // procedures of the database never do (the check ProcedimientosSinEstado).
    bool pudo_dejar_estado_ = false;
    // Handed back clean and not used since: closing it needs no clean-up.
    bool limpia_ = false;
    QString cadena_;
};

}  // namespace odbc
