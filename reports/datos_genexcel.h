#pragma once
// Workbook exports: a template of the Plantillas folder copied under a
// unique name into TmpFiles and filled there with the template filler; the
// filled copy is saved and opened with the program of its kind.
#include <QString>
#include <optional>

#include "core/datos_base.h"
#include "reports/libro_xlsx.h"

namespace Datos {

class GenExcel : public aa_clase_base_datos_aa {
public:
    struct Libro {
        reportes::LibroXlsx libro;
        QString ruta;   // the copy in TmpFiles
    };

    // The template "Plantillas/<nombre>.xlsx" copied and opened. Nothing for
    // an empty name; a name that reaches outside the folder is refused, and a
    // missing template shows "El archivo no existe". No copy is left behind
    // when it cannot be opened.
    std::optional<Libro> abrir_archivo_plantilla(const QString& nombre);

    // The service-connection roll of a branch ("XXX": every branch), one row
    // per connection from row 8 of the roll template. An empty key does nothing.
    void padron_suministro(const QString& sucursal);
};

inline const char* kPlantillaPadron = "Pln_Padron_Suministros";
inline const char* kArchivoNoExiste = "El archivo no existe";

}  // namespace Datos
