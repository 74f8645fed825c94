/*
 * Users, locks and passwords are looked up through temporary Seguridad objects, while the only
 * state kept between calls is fallidos_, which lives as long as the caller's object.
 */
#include "datos/security/acceso_usuario.h"

#include "core/contexto.h"
#include "core/parametros.h"
#include "datos/security/datos_seguridad.h"

namespace Datos {

QString acceso_usuario::usuario_activo(const QString& nombre) {
    const QString n = nombre.trimmed();
    if (n.isEmpty()) return {};
    const Cursor u = Seguridad().usuario_obtener_x_nomuser(n);
    if (u.vacio() || u.valor(0, "Estado").entero() != 1) return {};
    return u.texto(0, "Id_User").trimmed();
}

bool acceso_usuario::bloqueado(const QString& id_user) {
    return Seguridad().cargar<Entidades::seg_usuarios>(id_user.trimmed()).Int_Fallido().entero() >= kIntentosBloqueo;
}

bool acceso_usuario::clave_correcta(const QString& id_user, const QString& tecleada) {
    return Seguridad().clave_usuario_correcta(id_user, tecleada);
}

int acceso_usuario::limite() {
    const qint64 n = app().oSet ? app().oSet->valor(QStringLiteral("SEG01")).entero() : 0;
    return n < 1 ? 1 : int(n);
}

bool acceso_usuario::clave_errada(const QString& id_user) {
    // With SEG01 at 3, the first two wrong passwords return false; the third resets the count and
    // records one failed login. The limit is read anew each time.
    if (++fallidos_ < limite()) return false;
    fallidos_ = 0;
    Seguridad().registrar_ingreso_fallido_usuario(id_user.trimmed());
    return true;
}

}  // namespace Datos
