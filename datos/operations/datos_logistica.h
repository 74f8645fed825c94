#pragma once
// Data access of logistics: the price list of the materials and its history,
// the lines of a purchase requisition and the logistics services.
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

    // Price rows, the margin factor ninth (between the first and the second
    // sale column).
    int logprecios_insertar(const Entidades::log_precios& e) { return insertar(e); }
    int logprecios_modificar(const Entidades::log_precios& e) { return modificar(e); }
    Cursor logprecios_listado() { return listado<Entidades::log_precios>(); }
    Cursor logprecios_obtener_x_id(const QString& id) { return obtener_x<Entidades::log_precios>(id); }

    // The price window's save, in one transaction: the thirteen values of
    // `precio` written and one history row per changed column (LOG02 keys
    // drawn inside), dated `fecha` at `hora` ("HH:MM") by `usuario`. All or
    // nothing; result code.
    int actualizar_precios_material(const Entidades::log_precios& precio, const QDate& fecha, const QString& hora,
                                    const QString& usuario);

    int histprecio_insertar(const Entidades::log_historial_precios& e) { return insertar(e); }
    int histprecio_modificar(const Entidades::log_historial_precios& e) { return modificar(e); }
    Cursor histprecio_listado() { return listado<Entidades::log_historial_precios>(); }
    Cursor histprecio_obtener_x_id(const QString& id) { return obtener_x<Entidades::log_historial_precios>(id); }

    // The lines of a purchase requisition: Tipo_Item, Id_Item, Descripcion,
    // Anotacion, UndMed, Cantidad, then Id_Registro. "X", a requisition not
    // saved yet, gives no row and the same columns.
    Cursor detalle_requerimiento(const QString& requerimiento);

    int servicios_insertar(const Entidades::log_servicios& e) { return insertar(e); }
    int servicios_modificar(const Entidades::log_servicios& e) { return modificar(e); }
    Cursor servicios_listado() { return listado<Entidades::log_servicios>(); }
    Cursor servicios_obtener_x_id(const QString& id) { return obtener_x<Entidades::log_servicios>(id); }
};

}  // namespace Datos
