#pragma once
// Installation of a program folder: its runtime folders, the pass phrase of
// the encipherment and the enciphered connection settings. The program only
// reads what this writes.
#include <QByteArray>
#include <QString>

namespace instalacion {

struct ValoresConexion {
    QString driver = QStringLiteral("MariaDB Unicode");
    QString servidor;
    QString usuario;
    QString clave;
    QString base_datos = QStringLiteral("virl");
};

void crear_carpetas(const QString& carpeta);
// The phrase of the folder, made (13 random characters, readable only by
// this user) when the folder has none yet.
QByteArray asegurar_frase(const QString& carpeta);
// Writes Soporte/SetCnx.dll: one "Key|enciphered value" line per setting.
bool escribir_conexion(const QString& carpeta, const ValoresConexion& v, const QByteArray& frase);

}  // namespace instalacion
