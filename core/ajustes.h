#pragma once
// Where the installation keeps its files. The program folder is the working
// folder at start; its runtime folders sit beside the program.
#include <QByteArray>
#include <QString>

namespace ajustes {

QString carpeta_programa();                  // with a trailing "/"
QString ruta(const QString& relativa);       // a path inside the program folder

// The connection settings file, and the pass phrase of the encipherment: an
// installation setting of its own, readable only by the installing user,
// kept outside the code, the database and the settings file.
inline const char* kArchivoConexion = "Soporte/SetCnx.dll";
inline const char* kArchivoFrase = "Soporte/Frase.key";

QByteArray frase_clave();                    // empty when the installation has none

}  // namespace ajustes
