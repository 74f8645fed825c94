#pragma once
// Data access of the cadastre: supply schedules, reservoirs, sectors, zones,
// blocks, streets, the property-use tree, service types, the common-code
// lists, meters, meter models, lots and sublots.
#include "core/datos_base.h"
#include "core/entidades/entidades.h"

namespace Datos {

class Catastro : public aa_clase_base_datos_aa {
public:
    // Every list below returns all rows, active or not; callers filter and sort.

    // Null times travel as 0 minutes.
    int horabas_insertar(const Entidades::cat_horabast& e) { return insertar(e); }
    int horabas_modificar(const Entidades::cat_horabast& e) { return modificar(e); }
    Cursor horabas_listado() { return listado<Entidades::cat_horabast>(); }
    Cursor horabas_obtener_x_id(const QString& id) { return obtener_x<Entidades::cat_horabast>(id); }

    int reservorio_insertar(const Entidades::cat_reservorios& e) { return insertar(e); }
    int reservorio_modificar(const Entidades::cat_reservorios& e) { return modificar(e); }
    Cursor reservorio_listado() { return listado<Entidades::cat_reservorios>(); }
    Cursor reservorio_obtener_x_id(const QString& id) { return obtener_x<Entidades::cat_reservorios>(id); }

    int sectores_insertar(const Entidades::cat_sectores& e) { return insertar(e); }
    int sectores_modificar(const Entidades::cat_sectores& e) { return modificar(e); }
    Cursor sectores_listado() { return listado<Entidades::cat_sectores>(); }
    Cursor sectores_obtener_x_id(const QString& id) { return obtener_x<Entidades::cat_sectores>(id); }

    int catzona_insertar(const Entidades::cat_zonas& e) { return insertar(e); }
    int catzona_modificar(const Entidades::cat_zonas& e) { return modificar(e); }
    Cursor catzona_listado() { return listado<Entidades::cat_zonas>(); }
    Cursor catzona_obtener_x_id(const QString& id) { return obtener_x<Entidades::cat_zonas>(id); }

    int manzana_insertar(const Entidades::cat_manzanas& e) { return insertar(e); }
    int manzana_modificar(const Entidades::cat_manzanas& e) { return modificar(e); }
    Cursor manzana_listado() { return listado<Entidades::cat_manzanas>(); }
    Cursor manzana_obtener_x_id(const QString& id) { return obtener_x<Entidades::cat_manzanas>(id); }

    int via_insertar(const Entidades::cat_vias& e) { return insertar(e); }
    int via_modificar(const Entidades::cat_vias& e) { return modificar(e); }
    Cursor via_listado() { return listado<Entidades::cat_vias>(); }
    Cursor via_obtener_x_id(const QString& id) { return obtener_x<Entidades::cat_vias>(id); }

    int usopredio_insertar(const Entidades::cat_usopredio& e) { return insertar(e); }
    int usopredio_modificar(const Entidades::cat_usopredio& e) { return modificar(e); }
    Cursor usopredio_listado() { return listado<Entidades::cat_usopredio>(); }
    Cursor usopredio_obtener_x_id(const QString& id) { return obtener_x<Entidades::cat_usopredio>(id); }

    int tserv_insertar(const Entidades::cat_tservic& e) { return insertar(e); }
    int tserv_modificar(const Entidades::cat_tservic& e) { return modificar(e); }
    Cursor tserv_listado() { return listado<Entidades::cat_tservic>(); }
    Cursor tserv_obtener_x_id(const QString& id) { return obtener_x<Entidades::cat_tservic>(id); }

    int tcomun_insertar(const Entidades::cat_tcomun& e) { return insertar(e); }
    int tcomun_modificar(const Entidades::cat_tcomun& e) { return modificar(e); }
    // Every entry of every list.
    Cursor tcomun_listado() { return listado<Entidades::cat_tcomun>(); }
    Cursor tcomun_obtener_x_id(const QString& id) { return obtener_x<Entidades::cat_tcomun>(id); }

    int medidor_insertar(const Entidades::cat_medidores& e) { return insertar(e); }
    int medidor_modificar(const Entidades::cat_medidores& e) { return modificar(e); }
    Cursor medidor_listado() { return listado<Entidades::cat_medidores>(); }
    Cursor medidor_obtener_x_id(const QString& id) { return obtener_x<Entidades::cat_medidores>(id); }

    int modmedidor_insertar(const Entidades::cat_modelos_medidor& e) { return insertar(e); }
    int modmedidor_modificar(const Entidades::cat_modelos_medidor& e) { return modificar(e); }
    Cursor modmedidor_listado() { return listado<Entidades::cat_modelos_medidor>(); }
    Cursor modmedidor_obtener_x_id(const QString& id) { return obtener_x<Entidades::cat_modelos_medidor>(id); }

    int lotes_insertar(const Entidades::cat_lotes& e) { return insertar(e); }
    int lotes_modificar(const Entidades::cat_lotes& e) { return modificar(e); }
    // Id_Lote, Descripcion, Estado first: the lot list shows them by position.
    Cursor lotes_listado() { return listado<Entidades::cat_lotes>(); }
    Cursor lotes_obtener_x_id(const QString& id) { return obtener_x<Entidades::cat_lotes>(id); }

    int sublote_insertar(const Entidades::cat_sublote& e) { return insertar(e); }
    int sublote_modificar(const Entidades::cat_sublote& e) { return modificar(e); }
    Cursor sublote_listado() { return listado<Entidades::cat_sublote>(); }
    Cursor sublote_obtener_x_id(const QString& id) { return obtener_x<Entidades::cat_sublote>(id); }

    // Special reads; grids show their first columns by position.

    // Every schedule with its shift totals in minutes: Id_Horario,
    // Descripcion, Mn_HorIni, Mn_HorFin, Tot_Mañana, Td_HorIni, Td_HorFin,
    // Tot_Tarde, Nc_HorIni, Nc_HorFin, Tot_Noche, Total_Horas, Estado.
    Cursor listado_hora_abastecimiento() { return llamar_cursor("cat_listado_hora_abastecimiento"); }
    // Every sector: Id_Sector, its description, the attending branch's name, Estado.
    Cursor sectores_listado_total() { return llamar_cursor("cat_listado_sectores"); }
    // Every entry of one common-code list, active or not: Id_Registro,
    // Id_Tabla, Codigo, Desc_Larga, Desc_Corta, Estado.
    Cursor tcomun_listado_x_idtabla(const QString& id_tabla) {
        return llamar_cursor("cat_tcomun_listado_x_idtabla", {id_tabla});
    }
    // The model's attributes for display: Clase, Diametro, Presion, Material,
    // Norma_Fab, Tipo (texts), Caudal_Min, Caudal_Max, Caudal_Nom.
    Cursor datos_modelos_medidor(const QString& modelo) { return llamar_cursor("cat_datos_x_modelo", {modelo}); }
    // Every meter: Id_Medidor, serial, Cod_Interno, brand, model, state.
    Cursor lista_medidores() { return llamar_cursor("cat_lista_medidores"); }
    // Id_Medidor, Serie_Fabricante, Cod_Interno, Marca_Medidor, Modelo.
    Cursor datos_medidor(const QString& medidor) { return llamar_cursor("cat_datos_medidor", {medidor}); }

    // The levels of the cadastre browser, by code: "DEP" departments, "PRV"
    // provinces, "DST" districts (the covered ones and their parents),
    // "SEC" sectors, "ZON" zones, "MZA" blocks, "VIA" streets.
    //
    // The elements of a level under the parent's key (the departments take
    // none): Codigo, Descripcion, by description. Failed for an unknown level.
    Cursor elementos_nivel(const QString& nivel, const QString& padre);
    // One element's Descripcion by its key; no row when it is not there.
    Cursor descripcion_elemento(const QString& nivel, const QString& clave);
};

}  // namespace Datos
