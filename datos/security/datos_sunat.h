#pragma once
// Data access of the tax authority's small code lists: zone types, street
// types and countries.
#include "core/datos_base.h"
#include "core/entidades/entidades.h"

namespace Datos {

class Sunat : public aa_clase_base_datos_aa {
public:
    int zona_insertar(const Entidades::snt_zonas& e) { return insertar(e); }
    int zona_modificar(const Entidades::snt_zonas& e) { return modificar(e); }
    // Every zone type, active or not.
    Cursor zona_listado() { return listado<Entidades::snt_zonas>(); }
    Cursor zona_obtener_x_id(const QString& id) { return obtener_x<Entidades::snt_zonas>(id); }

    int vias_insertar(const Entidades::snt_vias& e) { return insertar(e); }
    int vias_modificar(const Entidades::snt_vias& e) { return modificar(e); }
    // Every street type, active or not.
    Cursor vias_listado() { return listado<Entidades::snt_vias>(); }
    Cursor vias_obtener_x_id(const QString& id) { return obtener_x<Entidades::snt_vias>(id); }

    int pais_insertar(const Entidades::snt_paises& e) { return insertar(e); }
    int pais_modificar(const Entidades::snt_paises& e) { return modificar(e); }
    Cursor pais_listado() { return listado<Entidades::snt_paises>(); }
    Cursor pais_obtener_x_id(const QString& id) { return obtener_x<Entidades::snt_paises>(id); }
};

}  // namespace Datos
