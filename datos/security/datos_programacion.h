#pragma once
// Data access of the program's own configuration: the system modules, the
// working calendar and the key registry.
#include "core/datos_base.h"
#include "core/entidades/entidades.h"

namespace Datos {

class Programacion : public aa_clase_base_datos_aa {
public:
    // A module is written with its id, description and state; its icon is
    // not among the arguments (a new module has none, a changed one keeps its own).
    int modulo_insertar(const Entidades::prg_modulos& e) { return insertar(e, kColumnasModulo); }
    int modulo_modificar(const Entidades::prg_modulos& e) { return modificar(e, kColumnasModulo); }
    Cursor modulo_listado() { return listado<Entidades::prg_modulos>(); }
    Cursor modulo_obtener_x_id(const QString& id) { return obtener_x<Entidades::prg_modulos>(id); }

    Cursor calendario_listado() { return listado<Entidades::prg_calendario>(); }
    int calendario_modificar(const Entidades::prg_calendario& e) { return modificar(e); }

    Cursor listado_tablas() { return listado<Entidades::prg_tablas>(); }

private:
    inline static const QStringList kColumnasModulo{"Id_Modulo", "Descripcion", "Estado"};
};

}  // namespace Datos
