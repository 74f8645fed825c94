#include "core/precios.h"

namespace precios {

Decimal igv(const Decimal& afecto, const Decimal& tasa) {
    // tasa/100 exactly: the same digits two places further right.
    const Decimal factor = Decimal(1) + Decimal::desde_mantisa(tasa.mantisa(), tasa.escala() + 2);
    return (afecto * factor).redondeado(6) - afecto;
}

precio_material calcular(const precio_material& p, const Decimal& tasa, bool comercializable) {
    precio_material r = p;
    bloque& c = r.compra;
    c.igv = igv(c.afecto, tasa);
    c.total = c.afecto + c.inafecto + c.exonerado + c.gratuito + c.igv;
    if (comercializable) {
        bloque& v = r.venta;
        v.afecto = c.afecto * p.factor;
        v.inafecto = c.inafecto * p.factor;
        v.exonerado = c.exonerado * p.factor;
        v.gratuito = c.gratuito * p.factor;
        v.igv = c.igv * p.factor;
        v.total = c.total * p.factor;
    }
    return r;
}

}  // namespace precios
