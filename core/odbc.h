#pragma once
// A small RAII layer over the ODBC C API: one environment for the run, a
// connection, and the execution of one statement into a result set.
#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

#include "core/cursor.h"

namespace odbc {

struct Resultado {
    bool ok = false;
    QString error;  // the driver's text when not ok
};

class Conexion {
public:
    Conexion();
    ~Conexion();
    Conexion(const Conexion&) = delete;
    Conexion& operator=(const Conexion&) = delete;

    // No prompt, a bounded login wait; returns the driver's error on failure.
    Resultado abrir(const QString& cadena);
    bool abierta() const { return abierta_; }
    void cerrar();

    // Runs one statement. When `filas` is given, the first result set is read
    // into it; any further results are drained.
    Resultado ejecutar(const QString& sql, Cursor* filas = nullptr);
    // The same with the values bound as parameters ("?" in the text).
    Resultado ejecutar_con_parametros(const QString& sql, const std::vector<Valor>& valores, Cursor* filas = nullptr);

private:
    void* dbc_ = nullptr;  // SQLHDBC
    bool abierta_ = false;
};

}  // namespace odbc
