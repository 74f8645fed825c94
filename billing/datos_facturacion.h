#pragma once
// Data access of service connections, tariffs and billing.
#include "core/datos_base.h"
#include "core/entidades/entidades.h"

namespace Datos {

class Facturacion : public aa_clase_base_datos_aa {
public:
    // Every row of each catalogue, active or not; callers filter and order.
    // Tariff category types: Id_Tipo, Desc_Larga, Estado ...
    Cursor tipocat_listado() { return listado<Entidades::fac_tarifa_tipocategoria>(); }
    // Tariff categories: Id_Categoria, Id_Tipo, Desc_Larga, Estado ...
    Cursor categoriatarifa_listado() { return listado<Entidades::fac_tarifa_categoria>(); }
    // Tariffs: Id_Tarifa, Id_Categoria, Desc_Larga, Estado ...
    Cursor tarifa_listado() { return listado<Entidades::fac_tarifas>(); }
    // Billing concepts: Id_Concepto, Desc_Larga, Vinc_RecServ, Tipo_Monto ...
    Cursor concepto_listado() { return listado<Entidades::fac_conceptos>(); }
    // Work-price schedules: Id_tarifario, Descripcion, Estado ...
    Cursor tariftrab_listado() { return listado<Entidades::fac_tarifario_trabajos>(); }
    // Billing cycles: Id_Ciclo, Desc_Larga, Estado ...
    Cursor ciclos_listado() { return listado<Entidades::fac_ciclos>(); }

    // The consumption of the periods before `periodo` of a service
    // connection, one row a period: Per_Corto (short period name) and Consumo.
    Cursor hist_consumo(const QString& suministro, const QString& periodo);
};

}  // namespace Datos
