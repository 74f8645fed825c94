#pragma once
// Prices split by tax category: the sales tax (IGV) of the taxable part and
// the totals that follow from it. One formula for every window that shows a
// price (billing's concept prices, the material price list).
#include "core/decimal.h"

namespace precios {

// IGV of the taxable part at `tasa` percent: Afecto × (1 + tasa/100) rounded
// to six places (halves away from zero), minus Afecto.
Decimal igv(const Decimal& afecto, const Decimal& tasa);

// One block of a price: the four entered parts, the tax and the total.
struct bloque {
    Decimal afecto, inafecto, exonerado, gratuito, igv, total;
};

// The price of a material: what it is bought for, what it is sold for to the
// customers of the service, and the margin factor between them.
struct precio_material {
    bloque compra, venta;
    Decimal factor;
};

// The derived values of a material's price: the purchase IGV and Total from
// the four purchase parts; for a saleable material each sale value is the
// purchase value of its column times the factor, unrounded (the columns keep
// six places); otherwise the sale block is handed back as it came.
precio_material calcular(const precio_material& p, const Decimal& tasa, bool comercializable);

}  // namespace precios
