#pragma once
// Data access of the security area: users, profiles, branches of a user,
// attributes, workstations, sessions, close orders, the audit log, failed
// logins, the toolbar and the profiles' menu permissions.
#include <functional>

#include "core/datos_base.h"
#include "core/entidades/entidades.h"

namespace Datos {

// Table and key column of a table code.
struct IndiceTabla {
    bool Valido = false;
    QString Tabla;
    QString Columna;
};

class Seguridad : public aa_clase_base_datos_aa {
public:
    int perfilusuario_insertar(const Entidades::seg_perfiles& e) { return insertar(e); }
    int perfilusuario_modificar(const Entidades::seg_perfiles& e) { return modificar(e); }
    Cursor perfilusuario_listado() { return listado<Entidades::seg_perfiles>(); }
    Cursor perfilusuario_obtener_x_id(const QString& id) { return obtener_x<Entidades::seg_perfiles>(id); }

    int usuario_insertar(const Entidades::seg_usuarios& e) { return insertar(e); }
    int usuario_modificar(const Entidades::seg_usuarios& e) { return modificar(e); }
    Cursor usuario_listado() { return listado<Entidades::seg_usuarios>(); }
    Cursor usuario_obtener_x_id(const QString& id) { return obtener_x<Entidades::seg_usuarios>(id); }

    int estacion_insertar(const Entidades::seg_estaciones& e) { return insertar(e); }
    int estacion_modificar(const Entidades::seg_estaciones& e) { return modificar(e); }
    Cursor estacion_listado() { return listado<Entidades::seg_estaciones>(); }
    Cursor estacion_obtener_x_id(const QString& id) { return obtener_x<Entidades::seg_estaciones>(id); }

    int sesiones_insertar(const Entidades::seg_sesiones& e) { return insertar(e); }
    int sesiones_modificar(const Entidades::seg_sesiones& e) { return modificar(e); }
    Cursor sesiones_listado() { return listado<Entidades::seg_sesiones>(); }
    Cursor sesiones_obtener_x_id(const QString& id) { return obtener_x<Entidades::seg_sesiones>(id); }

    int ordencierre_insertar(const Entidades::seg_ordencierre& e) { return insertar(e); }
    int ordencierre_modificar(const Entidades::seg_ordencierre& e) { return modificar(e); }
    Cursor ordencierre_listado() { return listado<Entidades::seg_ordencierre>(); }
    Cursor ordencierre_obtener_x_id(const QString& id) { return obtener_x<Entidades::seg_ordencierre>(id); }

    int bitacora_insertar(const Entidades::seg_bitacora& e) { return insertar(e); }
    int bitacora_modificar(const Entidades::seg_bitacora& e) { return modificar(e); }
    Cursor bitacora_listado() { return listado<Entidades::seg_bitacora>(); }
    Cursor bitacora_obtener_x_id(const QString& id) { return obtener_x<Entidades::seg_bitacora>(id); }

    Cursor usuario_obtener_x_nomuser(const QString& nombre) { return obtener_x<Entidades::seg_usuarios>(nombre, 2); }
    Cursor usuarios_x_perfil(const QString& perfil) { return llamar_cursor("seg_usuarios_x_periodo", {perfil}); }
    Cursor personal_activo_sin_usuario() { return llamar_cursor("seg_personal_activo_sin_usuario"); }
    Cursor sucursales_usuarios_accesos(const QString& usuario) { return llamar_cursor("seg_sucursales_x_usuarios", {usuario}); }
    int autoriza_user_sucursal(const QString& sucursal, const QString& usuario) {
        return llamar("seg_autoriza_user_sucursal", {sucursal, usuario});
    }
    int quitar_user_sucursal(const QString& sucursal, const QString& usuario) {
        return llamar("seg_quitar_user_sucursal", {sucursal, usuario});
    }
    Cursor estacion_obtener_x_serie(const QString& serie) { return obtener_x<Entidades::seg_estaciones>(serie, 2); }
    int registrar_ingreso_fallido_usuario(const QString& usuario) {
        return llamar("seg_registrar_ingreso_fallido_usuario", {usuario});
    }
    Cursor bitacora_x_usuario_periodo(const QString& usuario) { return llamar_cursor("seg_bitacora_x_usuario_periodo", {usuario}); }
    Cursor usuarios_activos() { return llamar_cursor("seg_usuarios_activos"); }
    Cursor estaciones_sesiones_activas() { return llamar_cursor("seg_estaciones_sesiones_activas"); }
    Cursor verificar_orden_cierre(const QString& sesion) { return llamar_cursor("seg_verificar_orden_cierre", {sesion}); }
    Cursor cargar_orden_cierre(const QString& orden) { return llamar_cursor("seg_cargar_orden_cierre", {orden}); }
    Cursor permisos_x_perfil(const QString& perfil) { return llamar_cursor("permisos_x_perfil", {perfil}); }
    // The list of chosen entries ("id|id|...|") is sent whole, as a bound
    // parameter: however long, and whatever quotes it holds.
    int actualizar_permisos_perfil(const QString& perfil, const QString& lista);
    Cursor barra_x_ususario();
    int actualizar_barra_usuario(const QString& usuario, const QString& lista);
    Cursor verificar_atributo_usuario(const QString& atributo);
    Cursor atributos_usuario(const QString& usuario) { return llamar_cursor("seg_atributos_x_usuario", {usuario}); }
    int agregar_atributo(const QString& atributo, const QString& usuario) { return llamar("seg_agregar_atributo", {atributo, usuario}); }
    int quitar_atributo(const QString& atributo, const QString& usuario) { return llamar("seg_quitar_atributo", {atributo, usuario}); }
    IndiceTabla obtener_indice_x_tabla(const QString& codigo);

    Cursor lista_tablas_x_basedatos() { return llamar_cursor("prg_tablas_x_basedatos", {base_datos()}); }
    Cursor contenido_prg_tablas(const QString& tabla) { return llamar_cursor("prg_datos_tablas", {tabla}); }

    // Identifies this workstation by its identity: the id of the first
    // workstation registered with it; when there is none, the registration
    // step's result (the new id, or "X" when it stays unregistered). The
    // workstation's state is not looked at here.
    QString obtener_id_estacion();
    // The registration step: the production start installs the registration
    // window here before it identifies the workstation; without one an
    // unregistered workstation stays "X".
    using RegistroEstacion = std::function<QString()>;
    static void poner_registro_estacion(RegistroEstacion registro);

    // The open sessions (Estado 1) of a workstation, Id_Sesion first; the id
    // travels as a bound parameter.
    Cursor sesiones_abiertas_estacion(const QString& id_estacion);

    // Whether a typed password, trimmed and enciphered, is whole and exactly
    // the stored one of the user, trimmed. The stored value never leaves this
    // call; a blank typed password never matches, nor does an unknown user.
    bool clave_usuario_correcta(const QString& id_user, const QString& tecleada);

private:
    // `llamada` is the whole statement, "Call name(?,?)", with its two marks.
    int guardar_lista(const QString& llamada, const QString& id, const QString& lista);
};

}  // namespace Datos
