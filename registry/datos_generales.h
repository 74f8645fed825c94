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
