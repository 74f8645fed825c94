#pragma once
// Data access of customer service.
#include "core/datos_base.h"
#include "core/entidades/entidades.h"

namespace Datos {

class AtenClie : public aa_clase_base_datos_aa {
public:
    Cursor registrointeracc_obtener_x_id(const QString& id) {
        return obtener_x<Entidades::atc_interaccion_registros>(id);
    }
    // The interaction register of a branch.
    Cursor lista_interacciones_x_sucursal(const QString& sucursal) {
        return llamar_cursor("atc_lista_interacciones_x_Sucursal", {sucursal});
    }
};

}  // namespace Datos
