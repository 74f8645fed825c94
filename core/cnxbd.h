#pragma once
// The database connection: reads the workstation's connection settings once,
// builds the ODBC connection text, and opens and closes one connection per
// data operation.
#include <QString>
#include <QStringList>
#include <memory>

#include "core/odbc.h"

namespace CnxBd {

class cnxmysql {
public:
    cnxmysql();  // reads the settings at once
    ~cnxmysql();

    QString driver, servidor, base_datos, user_bd, clave_user;
    QString cadena;
    long cnx = 0;  // 0 none, > 0 open, < 0 the last attempt failed

    void set_conexion();
    void generar_cadena();
    long conectar();  // 0 without trying when no server is configured
    void desconectar();

    // All five settings were present in the file.
    bool configurada() const { return leidos_ == 5; }
    // The settings the file lacks, and those whose value does not decipher
    // (a damaged value, or another installation's pass phrase).
    const QStringList& faltantes() const { return faltantes_; }
    const QStringList& ilegibles() const { return ilegibles_; }

    // The open connection behind a handle, or nullptr.
    static odbc::Conexion* conexion(long handle);

private:
    int leidos_ = 0;
    QStringList faltantes_, ilegibles_;
    std::unique_ptr<odbc::Conexion> actual_;
};

// A value that would break the connection text (";", "{", "}") is braced,
// with "}" doubled; every other value goes in as it is.
QString valor_en_cadena(const QString& valor);

inline const char* kPreguntaReintento =
    "Se hicieron 10 intentos de conexión sin éxito. ¿Desea volver a intentar?";

}  // namespace CnxBd
