#pragma once
// Attached files: the files a record (a person, a property, a request ...)
// keeps in gen_archivos, stored from a workstation file and written back to
// TmpFiles. It sits beside the report runner because it opens what it writes
// through the opener of escritorio.h.
#include <QString>

#include "core/cursor.h"
#include "core/datos_base.h"
#include "core/entidades/entidades.h"

namespace Datos {

class Archivos : public aa_clase_base_datos_aa {
public:
    // Stores the record, whose Archivo holds the path of a workstation file:
    // the file is read and its bytes go as a bound parameter of one insert.
    // Above 0 when stored, negative otherwise (also for a file larger than
    // the server takes, refused before it is read); it shows nothing.
    int agregar_archivo(const Entidades::gen_archivos& registro);
    // Writes the stored file to TmpFiles as key "." extension, both reduced to
    // safe characters; "R" returns the path, "V" (or empty) opens it when its
    // extension is an attached-file type and returns empty.
    QString descargar_archivo(const QString& clave, const QString& accion = QString());
    // The files of one record (its table code and key): Titulo_Archivo, Id_Registro.
    Cursor archivos_x_origen(const QString& tabla_origen, const QString& id_origen);
    // Above 0 when the file was removed.
    int eliminar_archivo(const QString& clave);

    // The largest file the server takes in one statement (max_allowed_packet
    // of db/server.cnf, less room for the statement itself).
    static constexpr qint64 kTamanoMaximoArchivo = 63LL * 1024 * 1024;
    static bool excede_tamano(const QString& ruta);
};

inline const char* kArchivoExcedeTamano = "El archivo excede el tamaño permitido (%1 MB)";
inline const char* kArchivoNoEncontrado = "No se encontró el archivo";
inline const char* kArchivoNoEscrito = "No se pudo escribir el archivo en TmpFiles";

}  // namespace Datos
