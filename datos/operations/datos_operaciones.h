#pragma once
// Data access of field operations.
#include "core/datos_base.h"
#include "core/entidades/entidades.h"

namespace Datos {

class Operaciones : public aa_clase_base_datos_aa {
public:
    // The vehicles and operators assigned to a work order, one row an assignment.
    Cursor ot_vehiculos_x_orden(const QString& orden) { return llamar_cursor("ope_vehics_x_orden", {orden}); }
    int otvehics_insertar(const Entidades::ope_ordentrabajo_vehiculo& e) { return insertar(e); }
    int otvehics_modificar(const Entidades::ope_ordentrabajo_vehiculo& e) { return modificar(e); }
    Cursor otvehics_listado() { return listado<Entidades::ope_ordentrabajo_vehiculo>(); }
    Cursor otvehics_obtener_x_id(const QString& id) { return obtener_x<Entidades::ope_ordentrabajo_vehiculo>(id); }
};

}  // namespace Datos
