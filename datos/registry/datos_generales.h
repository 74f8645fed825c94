#pragma once
// Data access of the general registry: branches, identity-document types,
// marital states, internal messages, geographic codes, persons, properties,
// service connections, periods, attachment file types and suppliers (the
// attached files themselves: Datos::Archivos of reports/).
#include "core/datos_base.h"
#include "core/entidades/entidades.h"

namespace Datos {

class Generales : public aa_clase_base_datos_aa {
public:
    // Every branch, active or not (Id_Sucursal, Desc_Larga, Estado ...).
    int sucursal_insertar(const Entidades::gen_sucursal& e) { return insertar(e); }
    int sucursal_modificar(const Entidades::gen_sucursal& e) { return modificar(e); }
    Cursor sucursal_listado() { return listado<Entidades::gen_sucursal>(); }
    Cursor sucursal_obtener_x_id(const QString& id) { return obtener_x<Entidades::gen_sucursal>(id); }

    int docidentidad_insertar(const Entidades::gen_docident& e) { return insertar(e); }
    int docidentidad_modificar(const Entidades::gen_docident& e) { return modificar(e); }
    Cursor docidentidad_listado() { return listado<Entidades::gen_docident>(); }
    Cursor docidentidad_obtener_x_id(const QString& id) { return obtener_x<Entidades::gen_docident>(id); }

    // Every marital state, active or not (Id_EstadoCivil, Desc_Larga, Estado ...).
    int estcivil_insertar(const Entidades::snt_estadocivil& e) { return insertar(e); }
    int estcivil_modificar(const Entidades::snt_estadocivil& e) { return modificar(e); }
    Cursor estcivil_listado() { return listado<Entidades::snt_estadocivil>(); }
    Cursor estcivil_obtener_x_id(const QString& id) { return obtener_x<Entidades::snt_estadocivil>(id); }

    int mensaje_insertar(const Entidades::prg_mensajes& e) { return insertar(e); }
    int mensaje_modificar(const Entidades::prg_mensajes& e) { return modificar(e); }
    Cursor mensaje_listado() { return listado<Entidades::prg_mensajes>(); }
    Cursor mensaje_obtener_x_id(const QString& id) { return obtener_x<Entidades::prg_mensajes>(id); }

    int persona_insertar(const Entidades::gen_personas& e) { return insertar(e); }
    int persona_modificar(const Entidades::gen_personas& e) { return modificar(e); }
    Cursor persona_listado() { return listado<Entidades::gen_personas>(); }
    Cursor persona_obtener_x_id(const QString& id) { return obtener_x<Entidades::gen_personas>(id); }

    // The property list is a special read (predio_listado, below).
    int predio_insertar(const Entidades::gen_predios& e) { return insertar(e); }
    int predio_modificar(const Entidades::gen_predios& e) { return modificar(e); }
    Cursor predio_obtener_x_id(const QString& id) { return obtener_x<Entidades::gen_predios>(id); }

    int suministro_insertar(const Entidades::gen_suministros& e) { return insertar(e); }
    int suministro_modificar(const Entidades::gen_suministros& e) { return modificar(e); }
    Cursor suministro_listado() { return listado<Entidades::gen_suministros>(); }
    Cursor suministro_obtener_x_id(const QString& id) { return obtener_x<Entidades::gen_suministros>(id); }

    int tipofile_insertar(const Entidades::gen_extenc_archivos& e) { return insertar(e); }
    int tipofile_modificar(const Entidades::gen_extenc_archivos& e) { return modificar(e); }
    Cursor tipofile_listado() { return listado<Entidades::gen_extenc_archivos>(); }
    Cursor tipofile_obtener_x_id(const QString& id) { return obtener_x<Entidades::gen_extenc_archivos>(id); }

    // The supplier list is a special read (proveedor_listado, below).
    int proveedor_insertar(const Entidades::gen_proveedores& e) { return insertar(e); }
    int proveedor_modificar(const Entidades::gen_proveedores& e) { return modificar(e); }
    Cursor proveedor_obtener_x_id(const QString& id) { return obtener_x<Entidades::gen_proveedores>(id); }

    // Special reads. Where grids show a result by position, its first
    // columns come in the order given here.

    // The user's unread messages, at least Id_Mensaje; empty when none.
    Cursor mensajes_sin_leer_usuario(const QString& usuario) { return llamar_cursor("mensajes_sin_leer_usuario", {usuario}); }
    // The message as its reader sees it: Remitente, User_Remite, Fec_Emision,
    // Hor_Emision, Estacion_Origen, titulo, Mensaje.
    Cursor obtener_mensaje(const QString& id) { return llamar_cursor("msj_obtener_mensaje", {id}); }
    // Every geographic code: Id_Ubigeo, Descripcion, Tipo ("DP", "PV", "DT") ...
    Cursor ubigeo() { return llamar_cursor("genubigeo_listado"); }
    // Desc_Ubigeo, the text shown for the code; no row when not registered.
    Cursor obtener_ubigeo(const QString& ubigeo) { return llamar_cursor("gen_obtener_ubigeo", {ubigeo}); }
    // Id_Persona, Tipo_Personeria, Nombres, ApePat, ApeMat, RazSocial; no row when none.
    Cursor obtener_persona_x_iddoc_numdoc(const QString& documento, const QString& numero) {
        return llamar_cursor("gen_obtener_persona_x_iddoc_numdoc", {documento, numero});
    }
    // Display name, document short name, number, active flag; then Nombres
    // (the display name) and Id_Persona.
    Cursor listado_personas() { return llamar_cursor("gen_lista_personas"); }
    // The covered districts with their provinces and departments, a parent
    // before its children: Id_Linea, Id_Padre, Descripcion, Tipo, Codigo.
    Cursor ubigeos_coberturado() { return llamar_cursor("gen_ubigeo_coberturado"); }
    // Property id, district, zone, street, owner, property type, habitable
    // flag; then Id_Predio.
    Cursor predio_listado() { return llamar_cursor("gen_listado_predios"); }
    // The same rows handed to `receptor` one by one (the property list keeps
    // them in a compact store).
    int predio_listado(const odbc::Receptor& receptor) { return llamar_por_filas("gen_listado_predios", {}, receptor); }
    // The properties of a district: Id_Predio, Calle, Numeracion, Zona,
    // Propietario, NomCalle.
    Cursor predios_x_ubigeo(const QString& ubigeo) { return llamar_cursor("gen_listado_predios_x_ubigeo", {ubigeo}); }
    // Direccion, Referencia, Tipo_Predio, Id_TConstruccion, Estado_Habitable,
    // Propietario, Id_Propietario.
    Cursor datos_predio(const QString& predio) { return llamar_cursor("gen_datos_predio", {predio}); }
    // Every property, with the columns of predios_x_ubigeo.
    Cursor todos_predios() { return llamar_cursor("gen_listado_predios_all"); }
    // The same two reads with their rows handed to `receptor` one by one
    // (the property search keeps them in a compact store of its own).
    int todos_predios(const odbc::Receptor& receptor) { return llamar_por_filas("gen_listado_predios_all", {}, receptor); }
    int predios_x_ubigeo(const QString& ubigeo, const odbc::Receptor& receptor) {
        return llamar_por_filas("gen_listado_predios_x_ubigeo", {ubigeo}, receptor);
    }
    // The property card: Id_Predio, Ubigeo, TipVia, NomVia, NumOperacion,
    // TipZona, NomZona, Sector, Tipo_Predio, Estado_Habitable, Piscina, Pozo,
    // Num_Pisos, Tipo_Suelo, Mat_Vereda, NomsPropietario, Doc_Identidad.
    Cursor datos_total_predio(const QString& predio) { return llamar_cursor("gen_datos_total_predio", {predio}); }
    // The person's contact means: kind, description, value.
    Cursor contactos_x_clientes(const QString& persona) { return llamar_cursor("gen_contactos_x_clientes", {persona}); }
    // Connections attended by the branch: connection id, holder, tariff,
    // use, start of service; then Id_Suministro, Titular, Id_Ubigeo, Id_Predio.
    Cursor listado_suministro_x_sucursal(const QString& sucursal) {
        return llamar_cursor("gen_suministro_listado_x_sucatencion", {sucursal});
    }
    // One row per branch: Desc_Larga, Cantd (its connections, as text), Id_Sucursal.
    Cursor sucursales_suministros() { return llamar_cursor("gen_suministros_x_sucursal"); }
    // The periods the database counts as active (NomPeriodo, Id_Periodo).
    Cursor periodos_activos() { return llamar_cursor("prg_periodos_activos"); }
    // One row per period (Id_Periodo YYYYMM, Per_Largo), in the database's order.
    Cursor listado_periodos() { return llamar_cursor("prg_listado_periodos"); }
    // The connections of a branch for searching: Id_Suministro, Tit_Servicio,
    // Propietario, NomManzana, NomVia.
    Cursor listado_suministros_buscar(const QString& sucursal) {
        return llamar_cursor("gen_listado_suministros_buscar", {sucursal});
    }
    // Supplier id, document short name, number, business name, active flag.
    Cursor proveedor_listado() { return llamar_cursor("gen_proveedor_listado"); }
};

}  // namespace Datos
