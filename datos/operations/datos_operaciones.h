#pragma once
// Data access of field operations: the works catalogue and its standard
// materials, operating routes and their sublots, cut candidates, work-order
// types, work orders and the crew, property and vehicle lines of an order.
#include "core/datos_base.h"
#include "core/entidades/entidades.h"

namespace Datos {

class Operaciones : public aa_clase_base_datos_aa {
public:
    // Works catalogue. The list holds inactive works too; callers filter.
    int trabajo_insertar(const Entidades::ope_trabajos& e) { return insertar(e); }
    int trabajo_modificar(const Entidades::ope_trabajos& e) { return modificar(e); }
    Cursor trabajo_obtener_x_id(const QString& id) { return obtener_x<Entidades::ope_trabajos>(id); }
    Cursor trabajo_listado() { return listado<Entidades::ope_trabajos>(); }
    // The standard-material lines of a work: Id_Material, Desc_Larga, UndMed,
    // Cantidad, Id_Registro, Id_UndMed, Tipo_UM, then the unit sale price
    // split by tax (Afecto ... Total). No row, the same columns, for a work
    // without lines.
    Cursor detalle_x_trabajo(const QString& trabajo);
    // Stores the new material lines of a work, sent as records of six
    // "|"-separated fields each ended by a carriage return; one row whose
    // text OK is "1" when they were stored. The text travels whole, however
    // long, as one bound value.
    Cursor actualiza_detalle_trabajo(const QString& texto);
    // Deletes one stored material line of a work by its key, at once (the
    // materials window's removal, which stands whether or not it saves).
    int trabajo_detalle_eliminar(const QString& registro) {
        return eliminar_fila(QStringLiteral("ope_trabajos_detalle"), QStringLiteral("Id_Registro"), registro);
    }
    Cursor datos_doc_para_orden(const QString& tipo_documento);

    // Operating routes and their sublots.
    int rutacab_insertar(const Entidades::ope_rutas_cab& e) { return insertar(e); }
    int rutacab_modificar(const Entidades::ope_rutas_cab& e) { return modificar(e); }
    Cursor rutacab_listado() { return listado<Entidades::ope_rutas_cab>(); }
    Cursor rutacab_obtener_x_id(const QString& id) { return obtener_x<Entidades::ope_rutas_cab>(id); }
    // A sublot stands in one route: a second line for it is refused.
    int rutasdet_insertar(const Entidades::ope_rutas_det& e) { return insertar(e); }
    // Moves the line's sublot to the line's route.
    int rutadet_modificar(const Entidades::ope_rutas_det& e) { return modificar(e); }
    Cursor rutasdet_listado() { return listado<Entidades::ope_rutas_det>(); }
    // The route's lines: Lote and SubLote (descriptions), then Id_Ruta,
    // Id_SubLote and Id_Lote.
    Cursor sublotes_x_ruta(const QString& ruta);
    // The route lines of a sublot, in whatever route: Id_Ruta, Id_SubLote.
    // The routes window asks it right before it adds the sublot.
    Cursor rutasdet_x_sublote(const QString& sublote);
    // Deletes the line of that route and that sublot, at once; above 0 when
    // the statement ran.
    int rutasdet_eliminar(const QString& ruta, const QString& sublote);

    // Cut candidates of a branch: Id_Suministro, Titular, Id_Ubigeo,
    // Distrito, Id_Sector, Sector, Id_Zona, Zona, Id_Via, Via, Numeracion,
    // NumRecibo (the oldest owed receipt) and Total_Saldo (the debt).
    Cursor datos_padron_corte(const QString& sucursal);
    int generar_padron_corte(const QString& usuario, const QString& descripcion);

    // Work-order types: the writes take the id, the description and the state.
    int tipoorden_insertar(const Entidades::ope_tipo_ots& e) { return insertar(e, columnas_tipo_ot()); }
    int tipoorden_modificar(const Entidades::ope_tipo_ots& e) { return modificar(e, columnas_tipo_ot()); }
    Cursor tipoorden_listado() { return listado<Entidades::ope_tipo_ots>(); }
    Cursor tipoorden_obtener_x_id(const QString& id) { return obtener_x<Entidades::ope_tipo_ots>(id); }

    // Work orders.
    int ot_insertar(const Entidades::ope_ordentrabajo& e) { return insertar(e); }
    int ot_modificar(const Entidades::ope_ordentrabajo& e) { return modificar(e); }
    Cursor ot_listado() { return listado<Entidades::ope_ordentrabajo>(); }
    Cursor ot_obtener_x_id(const QString& id) { return obtener_x<Entidades::ope_ordentrabajo>(id); }
    // The branch's orders, newest first: Id_Orden, Fec_Registro, Descripcion
    // (the order type's), Usuario, Estado (its text), then Origen_Orden.
    Cursor listado_ots_x_sucursal(const QString& sucursal);

    // Crew lines. The staff a branch may send to cut work: ApeNom, Cargo,
    // Id_Personal.
    Cursor personal_corte_sucursal(const QString& sucursal);
    // The order's crew: Id_Personal, ApeNom, Cargo, Jf_Cuadrilla, Id_Registro.
    Cursor ot_personal_x_orden(const QString& orden);
    // A new line: a property link or chief flag left unset goes as '' and 0.
    // One line per person and order: a second one is refused.
    int otpers_insertar(const Entidades::ope_ordentrabajo_personal& e);
    int otpers_modificar(const Entidades::ope_ordentrabajo_personal& e) { return modificar(e); }
    Cursor otpers_listado() { return listado<Entidades::ope_ordentrabajo_personal>(); }
    Cursor otpers_obtener_x_id(const QString& id) { return obtener_x<Entidades::ope_ordentrabajo_personal>(id); }
    // Makes the crew line the chief of its order, and no other line.
    int ot_asignar_jefe_cuadrilla(const QString& linea);
    // Removes one crew line of an order at once, by its key.
    int otpers_eliminar(const QString& registro) {
        return eliminar_fila(QStringLiteral("ope_ordentrabajo_personal"), QStringLiteral("Id_Registro"), registro);
    }

    // Property lines: Id_Predio, Id_Suministro, Titular, Distrito, Sector,
    // Zona, Via, Numeracion, then Id_Registro and Id_Trabajo.
    Cursor ot_predios_orden_corte_servicio(const QString& orden);
    int ot_trabajos_orden_insertar(const Entidades::ope_ordentrabajo_trabajos& e) { return insertar(e); }
    int ot_trabajos_orden_modificar(const Entidades::ope_ordentrabajo_trabajos& e) { return modificar(e); }
    Cursor ot_trabajos_orden_listado() { return listado<Entidades::ope_ordentrabajo_trabajos>(); }
    Cursor ot_trabajos_orden_obtener_x_id(const QString& id) {
        return obtener_x<Entidades::ope_ordentrabajo_trabajos>(id);
    }
    // Removes one property line of an order at once, by its key.
    int ot_trabajos_orden_eliminar(const QString& registro) {
        return eliminar_fila(QStringLiteral("ope_ordentrabajo_trabajos"), QStringLiteral("Id_Registro"), registro);
    }

    // Vehicle lines, one row an assignment; a vehicle, and an operator, stands
    // once in an order: a second line for either is refused.
    Cursor ot_vehiculos_x_orden(const QString& orden) { return llamar_cursor("ope_vehics_x_orden", {orden}); }
    int otvehics_insertar(const Entidades::ope_ordentrabajo_vehiculo& e) { return insertar(e); }
    int otvehics_modificar(const Entidades::ope_ordentrabajo_vehiculo& e) { return modificar(e); }
    Cursor otvehics_listado() { return listado<Entidades::ope_ordentrabajo_vehiculo>(); }
    Cursor otvehics_obtener_x_id(const QString& id) { return obtener_x<Entidades::ope_ordentrabajo_vehiculo>(id); }
    // Removes one vehicle line of an order at once, by its key.
    int otvehics_eliminar(const QString& registro) {
        return eliminar_fila(QStringLiteral("ope_ordentrabajo_vehiculo"), QStringLiteral("Id_Registro"), registro);
    }

private:
    static QStringList columnas_tipo_ot() { return {"Id_Origen", "Descripcion", "Estado"}; }
};

}  // namespace Datos
