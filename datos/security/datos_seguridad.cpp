/*
 * Holds the parts of Seguridad that need more than one inherited database call or the running
 * program's context. The current user and the machine's identity come from app(), and values reach
 * the database as bound parameters. The registration step is shared by the whole process, so it
 * has to be installed before obtener_id_estacion meets an unregistered workstation.
 */
#include "datos/security/datos_seguridad.h"

#include "core/cnxbd.h"
#include "core/contexto.h"
#include "core/sistema.h"

namespace Datos {

int Seguridad::guardar_lista(const QString& llamada, const QString& id, const QString& lista) {
    return ejecuta_sql(llamada, {Valor(id.trimmed()), Valor(lista)});
}

int Seguridad::actualizar_permisos_perfil(const QString& perfil, const QString& lista) {
    return guardar_lista("Call seg_actualizar_permisos(?,?)", perfil, lista);
}

int Seguridad::actualizar_barra_usuario(const QString& usuario, const QString& lista) {
    return guardar_lista("Call prg_actualizar_barra_usuario(?,?)", usuario, lista);
}

Cursor Seguridad::barra_x_ususario() { return llamar_cursor("prg_barra_super_x_usuario", {app().id_usuario()}); }

Cursor Seguridad::verificar_atributo_usuario(const QString& atributo) {
    return llamar_cursor("seg_verificar_atributo_usuario", {atributo, app().id_usuario()});
}

IndiceTabla Seguridad::obtener_indice_x_tabla(const QString& codigo) {
    const Cursor c = llamar_cursor("prg_obtener_indice_x_tabla", {base_datos(), codigo});
    IndiceTabla r;
    // An unknown code gives Valido false and empty names, so callers have to test Valido first.
    if (c.vacio()) return r;
    r.Valido = true;
    r.Tabla = c.texto(0, "Tabla");
    r.Columna = c.texto(0, "Columna");
    return r;
}

namespace {
Seguridad::RegistroEstacion& registro_estacion() {
    // Built on first use and empty until poner_registro_estacion fills it; a later call replaces
    // the earlier step.
    static Seguridad::RegistroEstacion r;
    return r;
}
}  // namespace

void Seguridad::poner_registro_estacion(RegistroEstacion registro) { registro_estacion() = std::move(registro); }

QString Seguridad::obtener_id_estacion() {
    // Computers with the same identity (a cloned disk) are one workstation:
    // the first registration found gives the id.
    {
        const Cursor c = estacion_obtener_x_serie(app().oSistema->obtener_serie_discoduro());
        if (!c.vacio()) return c.texto(0, "Id_Estacion");
    }
    // The step runs only when no registration was found, and a blank result from it also counts as
    // "X".
    if (!registro_estacion()) return QStringLiteral("X");
    const QString id = registro_estacion()().trimmed();
    return id.isEmpty() ? QStringLiteral("X") : id;
}

Cursor Seguridad::sesiones_abiertas_estacion(const QString& id_estacion) {
    return ejecuta_sql_cursor("Select Id_Sesion from seg_sesiones Where Id_Estacion = ? and Estado = 1",
                              {Valor(id_estacion.trimmed())});
}

bool Seguridad::clave_usuario_correcta(const QString& id_user, const QString& tecleada) {
    // A blank id or an unset oSistema counts as a wrong password, before any user is loaded.
    if (id_user.trimmed().isEmpty() || !app().oSistema) return false;
    const auto u = cargar<Entidades::seg_usuarios>(id_user.trimmed());
    return u.Valido && app().oSistema->clave_coincide(tecleada, u.Clave_User().t());
}

}  // namespace Datos
