#pragma once
// Data access of connection requests, feasibility and budgets.
#include "core/datos_base.h"
#include "core/entidades/entidades.h"

namespace Datos {

class SolPsp : public aa_clase_base_datos_aa {
public:
    // Every connection-request type: Id_Tipo, Desc_Larga, Estado ...
    Cursor tiposol_listado() { return listado<Entidades::psp_tiposolicitud>(); }
};

}  // namespace Datos
