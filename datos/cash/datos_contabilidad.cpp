#include "datos/cash/datos_contabilidad.h"

namespace Datos {

Cursor Contabilidad::documentos_emitidos_x_periodo(const QString& periodo) {
    return llamar_cursor("ctb_documentos_emitidos_x_periodo", {periodo});
}

}  // namespace Datos
