#pragma once
// Data access of the general registry: branches, marital states, periods and
// the internal messages between users.
#include "core/datos_base.h"
#include "core/entidades/entidades.h"

namespace Datos {

class Generales : public aa_clase_base_datos_aa {
public:
    // Every branch, active or not (Id_Sucursal, Desc_Larga, Estado ...).
    Cursor sucursal_listado() { return listado<Entidades::gen_sucursal>(); }
    // Every marital state, active or not (Id_EstadoCivil, Desc_Larga, Estado ...).
    Cursor estcivil_listado() { return listado<Entidades::snt_estadocivil>(); }

    int docidentidad_insertar(const Entidades::gen_docident& e) { return insertar(e); }
    int docidentidad_modificar(const Entidades::gen_docident& e) { return modificar(e); }
    Cursor docidentidad_listado() { return listado<Entidades::gen_docident>(); }
    Cursor docidentidad_obtener_x_id(const QString& id) { return obtener_x<Entidades::gen_docident>(id); }

    int persona_insertar(const Entidades::gen_personas& e) { return insertar(e); }
    int persona_modificar(const Entidades::gen_personas& e) { return modificar(e); }
    Cursor persona_listado() { return listado<Entidades::gen_personas>(); }
    Cursor persona_obtener_x_id(const QString& id) { return obtener_x<Entidades::gen_personas>(id); }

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
    // The person's contact means: kind, description, value.
    Cursor contactos_x_clientes(const QString& persona) { return llamar_cursor("gen_contactos_x_clientes", {persona}); }

    // One row per period (Id_Periodo YYYYMM, Per_Largo), in the database's order.
    Cursor listado_periodos() { return llamar_cursor("prg_listado_periodos"); }
    // The periods the database counts as active (NomPeriodo, Id_Periodo).
    Cursor periodos_activos() { return llamar_cursor("prg_periodos_activos"); }

    int mensaje_insertar(const Entidades::prg_mensajes& e) { return insertar(e); }
    int mensaje_modificar(const Entidades::prg_mensajes& e) { return modificar(e); }
    // The message as its reader sees it: Remitente, User_Remite, Fec_Emision,
    // Hor_Emision, Estacion_Origen, titulo, Mensaje.
    Cursor obtener_mensaje(const QString& id) { return llamar_cursor("msj_obtener_mensaje", {id}); }
    // The user's unread messages, at least Id_Mensaje; empty when none.
    Cursor mensajes_sin_leer_usuario(const QString& usuario) { return llamar_cursor("mensajes_sin_leer_usuario", {usuario}); }
};

}  // namespace Datos
