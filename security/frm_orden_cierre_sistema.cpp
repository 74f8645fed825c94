/*
 * Sends an order to close a chosen open session. preparar lists the sessions with a combined key,
 * sesion_elegida takes the session id out of it, and completar writes both sides into the record:
 * the session, user and workstation giving the order, and those to be closed. grabado then logs
 * the order and tells the user.
 */
#include "security/frm_orden_cierre_sistema.h"


#include "core/contexto.h"
#include "core/entidades/entidades.h"
#include "core/sistema.h"
#include "datos/security/datos_seguridad.h"
#include "ui/base/formulario.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

ventanas::Registro<frm_orden_cierre_sistema> registro("frm_orden_cierre_sistema");

}  // namespace

// Its new keys come from "SEG09"; the system writes no audit entry of the
// window for it (the order has an entry of its own).
frm_orden_cierre_sistema::frm_orden_cierre_sistema() : frm_datos("seg_ordencierre", "SEG09", false) {
    setWindowTitle(QStringLiteral("Orden de Cierre de Sistema"));

    formulario f(this);
    // Has no column of its own, because the combined key is not a value to store; completar
    // derives the target fields from it.
    sesiones_ = campo(f, f.control<cmb>("cmbsesiones"), {.rotulo = "Seleccione Estación ", .requerido = "Seleccione Estación"});
    sesiones_->setMinimumWidth(340);
    mensaje_ = campo(f, f.nota("edtmensaje", 90),
                     {.rotulo = "Mensaje ", .columna = "Mensaje_Cierre",
                      .requerido = "Ingrese mensaje a replicar como aviso de pagado"});
    boton_unico(QStringLiteral("&Enviar Orden"), "btnenviar", 120);
    f.pie({btngrabar});
}

bool frm_orden_cierre_sistema::preparar() {
    // The open sessions of the other users, also those left open by runs
    // that ended without closing them.
    const QString yo = app().id_usuario();
    const Cursor c = Datos::Seguridad().estaciones_sesiones_activas();
    for (int i = 0; i < c.filas(); ++i) {
        // Compared by user, so one's own sessions at other workstations are left out too.
        if (c.texto(i, "Id_User") == yo) continue;
        sesiones_->agregar(c.texto(i, "Descripcion") + " - " + c.texto(i, "NomUser"),
                           c.texto(i, "Id_Sesion") + "|" + c.texto(i, "Id_Estacion"));
    }
    // No session is preselected, so an order cannot go to the first entry by default.
    sesiones_->setCurrentIndex(-1);
    return true;
}

// The key is "session|station": from "0012|005" this gives "0012". With nothing chosen it gives an
// empty string.
QString frm_orden_cierre_sistema::sesion_elegida() const { return sesiones_->valor().section('|', 0, 0).trimmed(); }

void frm_orden_cierre_sistema::completar() {
    auto& c = app();
    // The user and station to close are taken from the session's own record, so all three target
    // fields describe the same session.
    const auto destino = Datos::Seguridad().cargar<Entidades::seg_sesiones>(sesion_elegida());
    auto& o = registro<Entidades::seg_ordencierre>();
    o.Id_Sesion() = c.id_sesion();
    o.Id_User() = c.id_usuario();
    o.Id_Estacion() = c.id_estacion();
    o.Id_Sesion_Cerrar() = destino.Id_Sesion().t();
    o.Id_Estacion_Cerrar() = destino.Id_Estacion().t();
    o.Id_User_Cerrar() = destino.Id_User().t();
    o.Vigente() = 1;
    o.Estado() = 1;
}


void frm_orden_cierre_sistema::grabado() {
    // The entry ties the closed session to the order's key, as in "La sesión: 0012 Orden: 0034".
    app().oSistema->bitacora(QStringLiteral("0006"),
                             QString::fromUtf8("La sesión: ") + sesion_elegida() + " Orden: " + clave());
    decir(QStringLiteral("Orden de cierre enviada"));
}
