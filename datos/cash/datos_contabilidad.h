#pragma once
// Data access of accounting and tax documents.
#include "core/datos_base.h"
#include "core/entidades/entidades.h"

namespace Datos {

class Contabilidad : public aa_clase_base_datos_aa {
public:
    int doctrib_insertar(const Entidades::ctb_doctributario& e) { return insertar(e); }
    int doctrib_modificar(const Entidades::ctb_doctributario& e) { return modificar(e); }
    // Every tax-document type: Id_DocTrib, Desc_Larga, Calc_Inverso, Activo,
    // Emite, Recibe ...; callers filter on their side.
    Cursor doctrib_listado() { return listado<Entidades::ctb_doctributario>(); }

    // The documents issued in a period (year and month as six digits), one
    // row a document.
    Cursor documentos_emitidos_x_periodo(const QString& periodo);
};

}  // namespace Datos
