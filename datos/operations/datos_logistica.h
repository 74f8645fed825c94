#pragma once
// Data access of logistics: the price list of the materials.
#include "core/datos_base.h"
#include "core/entidades/entidades.h"

namespace Datos {

class Logistica : public aa_clase_base_datos_aa {
public:
    // Gives every material a row in the price list; result code.
    int sincroniza_tabla_lista_precio_materiales();
    // One row describing a material: Id_Material, Desc_Larga, Marca,
    // Und_Medida, Comercializable.
    Cursor obtener_precio_material(const QString& material);
    int logprecios_insertar(const Entidades::log_precios& e) { return insertar(e); }
};

}  // namespace Datos
