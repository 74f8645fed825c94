// The one price formula: the IGV of the taxable part and the sale block that
// follows from the margin factor.
#include <gtest/gtest.h>

#include "core/precios.h"

namespace {

Decimal d(const char* t) { return Decimal::leer(QString::fromLatin1(t)).value_or(Decimal::invalido()); }
std::string seis(const Decimal& v) { return v.valido() ? v.con_escala(6).texto().toStdString() : "invalido"; }

precios::precio_material compra(const char* afecto, const char* inafecto, const char* factor) {
    precios::precio_material p;
    p.compra = {d(afecto), d(inafecto), d("0"), d("0"), d("0"), d("0")};
    // What the sale block held when loaded: kept for a material that is not sold.
    p.venta = {d("7.1"), d("7.2"), d("7.3"), d("7.4"), d("7.5"), d("7.6")};
    p.factor = d(factor);
    return p;
}

TEST(Precios, IgvRedondeadoASeisDecimalesLejosDelCero) {
    struct Caso {
        const char* afecto;
        const char* tasa;
        const char* igv;
    };
    const Caso casos[] = {
        {"10.000000", "18", "1.800000"},
        {"0", "18", "0.000000"},          // no taxable part, whatever the rate
        {"25.5", "0", "0.000000"},        // no rate
        {"0.000003", "18", "0.000001"},   // 0.00000354 rounds to 0.000004, less 0.000003
        {"0.0000025", "20", "0.0000005"}, // 0.000003 less the unrounded afecto
        {"1.234567", "18", "0.222222"},   // 1.45678906 -> 1.456789
        {"3.333333", "18.5", "0.616667"}, // 3.9499996... -> 3.950000
        {"-10", "18", "-1.800000"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(seis(precios::igv(d(c.afecto), d(c.tasa))), seis(d(c.igv))) << c.afecto << " al " << c.tasa;
}

// Billing's concept prices took their IGV as (Afecto x (rate/100 + 1) - Afecto)
// rounded to six places: for amounts of up to six places the one formula
// gives the same.
TEST(Precios, IgvIgualAlDeLosPreciosDeConceptos) {
    const auto anterior = [](const Decimal& a, const Decimal& tasa) {
        return (a * (tasa.dividido(Decimal(100), 6) + Decimal(1)) - a).redondeado(6);
    };
    for (const char* tasa : {"18", "0", "19", "16.5", "7.25"})
        for (qint64 m = 1; m < 50'000'000'000; m = m * 7 + 3)
            for (int escala : {2, 6}) {
                const Decimal a = Decimal::desde_mantisa(m, escala);
                EXPECT_EQ(precios::igv(a, d(tasa)), anterior(a, d(tasa))) << seis(a) << " al " << tasa;
            }
}

TEST(Precios, PrecioDeMaterial) {
    struct Caso {
        const char* nombre;
        const char* afecto;
        const char* inafecto;
        const char* factor;
        const char* tasa;
        bool comercializable;
        const char* esperado[8];  // IGV, Total, then sale Afecto, Inafecto, Exonerado, Gratuito, IGV, Total
    };
    const Caso casos[] = {
        {"el ejemplo", "10.000000", "2.000000", "1.250", "18", true,
         {"1.8", "13.8", "12.5", "2.5", "0", "0", "2.25", "17.25"}},
        {"sin tasa", "10", "2", "1.250", "0", true, {"0", "12", "12.5", "2.5", "0", "0", "0", "15"}},
        {"sin afecto", "0", "2", "1.5", "18", true, {"0", "2", "0", "3", "0", "0", "0", "3"}},
        {"factor uno", "10", "2", "1.000", "18", true, {"1.8", "13.8", "10", "2", "0", "0", "1.8", "13.8"}},
        {"factor cero", "10", "2", "0.000", "18", true, {"1.8", "13.8", "0", "0", "0", "0", "0", "0"}},
        {"no se vende", "10", "2", "1.250", "18", false, {"1.8", "13.8", "7.1", "7.2", "7.3", "7.4", "7.5", "7.6"}},
        // Products keep every place: 1.234567 x 1.333 is not cut to six.
        {"sin redondeo", "0", "1.234567", "1.333", "18", true,
         {"0", "1.234567", "0", "1.645677811", "0", "0", "0", "1.645677811"}},
    };
    for (const auto& c : casos) {
        const auto r = precios::calcular(compra(c.afecto, c.inafecto, c.factor), d(c.tasa), c.comercializable);
        const Decimal valores[8] = {r.compra.igv,  r.compra.total,    r.venta.afecto, r.venta.inafecto,
                                    r.venta.exonerado, r.venta.gratuito, r.venta.igv,    r.venta.total};
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(valores[i], d(c.esperado[i])) << c.nombre << ", valor " << i << ": " << seis(valores[i]);
        EXPECT_EQ(r.factor, d(c.factor)) << c.nombre;
    }
    // The purchase parts entered stay as entered.
    const auto r = precios::calcular(compra("10.5", "2", "1"), d("18"), true);
    EXPECT_EQ(r.compra.afecto, d("10.5"));
    EXPECT_EQ(r.compra.inafecto, d("2"));
}

}  // namespace
