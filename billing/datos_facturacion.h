#pragma once
// Data access of billing.
#include "core/datos_base.h"

namespace Datos {

class Facturacion : public aa_clase_base_datos_aa {
public:
    // The consumption of the periods before `periodo` of a service
    // connection, one row a period: Per_Corto (short period name) and Consumo.
    Cursor hist_consumo(const QString& suministro, const QString& periodo);
};

}  // namespace Datos
