#pragma once
// Data access of the cash desk.
#include "core/datos_base.h"
#include "core/entidades/entidades.h"

namespace Datos {

class Caja : public aa_clase_base_datos_aa {
public:
    // Every means of payment: Id_MedioPago, Descripcion ...
    Cursor mpago_listado() { return listado<Entidades::cja_medios_pago>(); }
    // Every financial entity, active or not: Id_Entidad, Desc_Larga, Estado ...
    Cursor entidfinac_listado() { return listado<Entidades::cja_snt_entfinac>(); }
};

}  // namespace Datos
