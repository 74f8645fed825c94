#pragma once
// Data access of accounting and tax documents.
#include "core/datos_base.h"

namespace Datos {

class Contabilidad : public aa_clase_base_datos_aa {
public:
    // The documents issued in a period (year and month as six digits), one
    // row a document.
    Cursor documentos_emitidos_x_periodo(const QString& periodo);
};

}  // namespace Datos
