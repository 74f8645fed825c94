#pragma once
// Data access of the warehouse: units, materials and materials by group,
// warehouses, stock-movement types, the meters in stock and the vehicles.
#include "core/datos_base.h"
#include "core/entidades/entidades.h"

namespace Datos {

class Almacen : public aa_clase_base_datos_aa {
public:
    // Every list below returns all rows, active or not; callers filter.

    int undmedida_insertar(const Entidades::alm_undmedida& e) { return insertar(e); }
    int undmedida_modificar(const Entidades::alm_undmedida& e) { return modificar(e); }
    // Every unit of measure: Id_UnidadMedida, Desc_Larga, Tipo_Unidad, Estado ...
    Cursor undmedida_listado() { return listado<Entidades::alm_undmedida>(); }
    Cursor undmedida_obtener_x_id(const QString& id) { return obtener_x<Entidades::alm_undmedida>(id); }

    int materiales_insertar(const Entidades::alm_materiales& e) { return insertar(e); }
    int materiales_modificar(const Entidades::alm_materiales& e) { return modificar(e); }
    Cursor materiales_listado() { return listado<Entidades::alm_materiales>(); }
    Cursor materiales_obtener_x_id(const QString& id) { return obtener_x<Entidades::alm_materiales>(id); }
    // The materials of a group: Id_Material, Desc_Larga, Und_Medida, Marca,
    // Control_Stock, cui, Estado, then the keys of the unit and the brand.
    Cursor lista_materiales_x_grupo(const QString& grupo);

    int almacen_insertar(const Entidades::alm_almacenes& e) { return insertar(e); }
    int almacen_modificar(const Entidades::alm_almacenes& e) { return modificar(e); }
    Cursor almacen_listado() { return listado<Entidades::alm_almacenes>(); }
    Cursor almacen_obtener_x_id(const QString& id) { return obtener_x<Entidades::alm_almacenes>(id); }

    // The meters that can be installed: Id_Medidor, Serie_Fabricante,
    // Id_Marca, Marca, Id_Modelo, Modelo.
    Cursor medidores_disponibles();
    // The stock rows of a meter serial, one per warehouse that holds it:
    // Sucursal, Almacen, Cantidad.
    Cursor obtener_medidor_x_serie(const QString& serie);

    // A vehicle also loads by its plate, key ordinal 2 (cargar, registro_a_objeto).
    int vehiculo_insertar(const Entidades::veh_vehiculos& e) { return insertar(e); }
    int vehiculo_modificar(const Entidades::veh_vehiculos& e) { return modificar(e); }
    Cursor vehiculo_listado() { return listado<Entidades::veh_vehiculos>(); }
    Cursor vehiculo_obtener_x_id(const QString& id) { return obtener_x<Entidades::veh_vehiculos>(id); }
    // The registered vehicles: plate, description, branch, model, brand,
    // then Id_Vehiculo.
    Cursor lista_vehiculos_registrados();

    int movimiento_insertar(const Entidades::alm_movimientos& e) { return insertar(e); }
    int movimiento_modificar(const Entidades::alm_movimientos& e) { return modificar(e); }
    // Every stock-movement type: Id_Movimiento, Tipo, Desc_Larga, Desc_Corta, Estado.
    Cursor movimiento_listado() { return listado<Entidades::alm_movimientos>(); }
    Cursor movimiento_obtener_x_id(const QString& id) { return obtener_x<Entidades::alm_movimientos>(id); }
};

}  // namespace Datos
