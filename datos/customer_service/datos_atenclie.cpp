/*
 * Saves an interaction with one procedure call and returns the key and correlative that the
 * database answers.
 */
#include "datos/customer_service/datos_atenclie.h"

namespace Datos {

GrabacionInteraccion AtenClie::registrointeracc_grabar(const Entidades::atc_interaccion_registros& e,
                                                      const QString& tipo, bool nuevo) {
    GrabacionInteraccion g;
    const Cursor r = llamar_cursor_con_registro("atc_grabar_interaccion", {nuevo ? 1 : 0, tipo}, e);
    if (r.fallido() || r.vacio()) return g;
    g.Id_Registro = r.texto(0, "Id_Registro").trimmed();
    g.Correlativo = r.texto(0, "Correlativo").trimmed();
    // A row without a key counts as failure, like the early return above that leaves codigo at -1.
    g.codigo = g.Id_Registro.isEmpty() ? -1 : 1;
    return g;
}

}  // namespace Datos
