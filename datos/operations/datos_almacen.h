#pragma once
// Data access of the warehouse: units, stock-movement types, the meters in
// stock and the vehicles.
#include "core/datos_base.h"
#include "core/entidades/entidades.h"

namespace Datos {

class Almacen : public aa_clase_base_datos_aa {
public:
    // Every unit of measure: Id_UnidadMedida, Desc_Larga, Tipo_Unidad, Estado ...
    Cursor undmedida_listado() { return listado<Entidades::alm_undmedida>(); }

    // The meters that can be installed: Id_Medidor, Serie_Fabricante,
    // Id_Marca, Marca, Id_Modelo, Modelo.
    Cursor medidores_disponibles();
    // The stock rows of a meter serial: Sucursal, Almacen, Cantidad.
    Cursor obtener_medidor_x_serie(const QString& serie);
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
