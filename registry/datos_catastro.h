#pragma once
// Data access of the cadastre.
#include "core/datos_base.h"
#include "core/entidades/entidades.h"

namespace Datos {

class Catastro : public aa_clase_base_datos_aa {
public:
    // Every water-supply schedule: Id_Horario, Descripcion, Estado ...
    Cursor horabas_listado() { return listado<Entidades::cat_horabast>(); }
    // Every entry of one common-code list, active or not: Id_Registro,
    // Id_Tabla, Codigo, Desc_Larga, Desc_Corta, Estado.
    Cursor tcomun_listado_x_idtabla(const QString& id_tabla) {
        return llamar_cursor("cat_tcomun_listado_x_idtabla", {id_tabla});
    }
    // Every service type: Id_TServic, Desc_Larga, Estado ...
    Cursor tserv_listado() { return listado<Entidades::cat_tservic>(); }
};

}  // namespace Datos
