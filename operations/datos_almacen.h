#pragma once
// Data access of the warehouse.
#include "core/datos_base.h"
#include "core/entidades/entidades.h"

namespace Datos {

class Almacen : public aa_clase_base_datos_aa {
public:
    // Every unit of measure: Id_UnidadMedida, Desc_Larga, Tipo_Unidad, Estado ...
    Cursor undmedida_listado() { return listado<Entidades::alm_undmedida>(); }
};

}  // namespace Datos
