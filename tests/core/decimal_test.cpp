/*
 * Table-driven checks of a fixed-point decimal: rounding, division to a chosen scale, exact sums
 * and products, and the range of an amount column. Operands are mostly written as text, read by
 * d(), and results go back to text through txt(), so the number of decimal places is compared as
 * well as the value. A failed operation is expected to give an invalid value instead of a wrapped
 * one; txt() turns it into "invalido", which lets failures share the tables with ordinary results.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/decimal.h"

namespace {

// EXPECT_TRUE records a text that does not parse but does not leave the function, so an invalid
// Decimal is handed back and the remaining cases still run.
Decimal d(const char* t) {
    const auto v = Decimal::leer(QString::fromLatin1(t));
    EXPECT_TRUE(v.has_value()) << t;
    return v.value_or(Decimal::invalido());
}

// The text of a result; "invalido" when it failed.
std::string txt(const Decimal& v) { return v.valido() ? v.texto().toStdString() : "invalido"; }

TEST(Decimal, RedondeoMitadLejosDelCero) {
    struct Caso {
        const char* valor;
        int escala;
        const char* esperado;
    };
    // Rounding a half moves away from zero on both sides, and a negative that rounds to nothing
    // loses its sign: -0.004 gives "0.00". A larger scale pads with zeros. The last two cases
    // overflow: 1 with 19 places needs a mantissa of 10^19, above the qint64 maximum of about 9.22
    // × 10^18.
    const Caso casos[] = {
        {"2.345", 2, "2.35"},     {"-2.345", 2, "-2.35"},   {"2.344", 2, "2.34"},   {"-2.344", 2, "-2.34"},
        {"0.5", 0, "1"},          {"-0.5", 0, "-1"},        {"2.5", 0, "3"},        {"-2.5", 0, "-3"},
        {"0.049", 1, "0.0"},      {"-0.05", 1, "-0.1"},     {"-0.004", 2, "0.00"},  {"12", 2, "12.00"},
        {"1.18", 6, "1.180000"},  {"0.004999", 2, "0.00"},  {"0.005", 2, "0.01"},   {"-0.005", 2, "-0.01"},
        {"999999999999.995", 2, "1000000000000.00"},       {"-999999999999.994", 2, "-999999999999.99"},
        {"9223372036854775807", 2, "invalido"},            {"1", 19, "invalido"},
    };
    for (const auto& c : casos) EXPECT_EQ(txt(d(c.valor).redondeado(c.escala)), c.esperado) << c.valor << " a " << c.escala;
}

TEST(Decimal, DivisionAUnaEscala) {
    struct Caso {
        const char* dividendo;
        const char* divisor;
        int escala;
        const char* esperado;
    };
    // The quotient is rounded once, from its exact value: 0.005 / 1.18 is about 0.00424 and gives
    // 0.00, while 0.0059 / 1.18 is exactly 0.005 and gives 0.01.
    const Caso casos[] = {
        // The base of an amount that includes the 18 % tax.
        {"118.00", "1.18", 2, "100.00"},
        {"1.00", "1.18", 2, "0.85"},
        {"10.00", "1.18", 2, "8.47"},
        {"35.40", "1.18", 2, "30.00"},
        {"0.59", "1.18", 2, "0.50"},
        {"0.0059", "1.18", 2, "0.01"},   // exactly 0.005: away from zero
        {"-0.0059", "1.18", 2, "-0.01"},
        {"0.005", "1.18", 2, "0.00"},
        {"100", "1.18", 6, "84.745763"},
        {"-118", "1.18", 2, "-100.00"},
        {"999999999999.99", "1.18", 2, "847457627118.64"},
        {"-999999999999.99", "1.18", 2, "-847457627118.64"},
        // Signs and mixed scales.
        {"1", "3", 2, "0.33"},
        {"2", "3", 2, "0.67"},
        {"-2", "3", 2, "-0.67"},
        {"2", "-3", 2, "-0.67"},
        {"-2", "-3", 2, "0.67"},
        {"1", "0.000001", 2, "1000000.00"},
        {"999999999999.99", "0.01", 2, "99999999999999.00"},
        {"0.000001", "1000000", 6, "0.000000"},
        // Failures: never a wrapped number.
        {"1", "0", 2, "invalido"},
        {"0", "0.00", 2, "invalido"},
        {"9223372036854775807", "0.1", 0, "invalido"},
        {"1", "1", 19, "invalido"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(txt(d(c.dividendo).dividido(d(c.divisor), c.escala)), c.esperado)
            << c.dividendo << " / " << c.divisor << " a " << c.escala;
}

TEST(Decimal, SumasYProductosExactosODesbordados) {
    const qint64 maximo = std::numeric_limits<qint64>::max();
    struct Caso {
        Decimal resultado;
        const char* esperado;
    };
    // A sum keeps the larger scale of its operands and a product adds them: 1.5 * 1.18 has 1 + 2
    // places, "1.770". In the trimmed product, 10^16 with two places is a mantissa of 10^18; a
    // third place would no longer fit.
    const Caso casos[] = {
        {d("0.1") + d("0.20"), "0.30"},
        {d("12.345") - d("0.3450"), "12.0000"},
        {d("1.5") * d("1.18"), "1.770"},
        {d("-999999999999.99") - d("0.01"), "-1000000000000.00"},
        {d("999999999999.99") * d("0.18"), "179999999999.9982"},
        // Exact product that only fits once some of its trailing zeros go.
        {d("100000000000.000000") * d("100000.000000"), "10000000000000000.00"},
        {Decimal(maximo) + Decimal(1), "invalido"},
        {-Decimal::desde_mantisa(std::numeric_limits<qint64>::min(), 0), "invalido"},
        {Decimal(maximo) * Decimal(2), "invalido"},
        {d("999999999999.99") * d("999999999999.99"), "invalido"},
        {Decimal::invalido() + Decimal(1), "invalido"},
        {Decimal::invalido() * Decimal(0), "invalido"},
    };
    for (size_t i = 0; i < std::size(casos); ++i) EXPECT_EQ(txt(casos[i].resultado), casos[i].esperado) << "caso " << i;
    // The lowest qint64 has no positive counterpart, so its text cannot be obtained by negating
    // the mantissa first.
    EXPECT_EQ(Decimal::desde_mantisa(std::numeric_limits<qint64>::min(), 2).texto(), "-92233720368547758.08");
}

TEST(Decimal, LimitesDeUnaColumnaDeImportes) {
    // DECIMAL(14,2): twelve whole digits and two places, both signs.
    for (const char* t : {"999999999999.99", "-999999999999.99", "0.01", "-0.01", "0.00"}) {
        const Decimal v = d(t);
        EXPECT_EQ(v.texto(), t);
        EXPECT_EQ(v.redondeado(2), v);
        EXPECT_EQ((v + Decimal(0)).texto(), t);
    }
    EXPECT_LT(d("-999999999999.99"), d("999999999999.99"));
    // Equality goes by value, not by scale.
    EXPECT_EQ(d("1.50"), d("1.5"));
    EXPECT_NE(Decimal::invalido(), Decimal(0));
    EXPECT_EQ(Decimal::invalido().texto(), "");
    // These texts go through fromUtf8 because the last one holds non-Latin digits, which must be
    // refused too.
    for (const char* malo : {"1,50", "1.2.3", "", "-", "12a", "١٢"}) EXPECT_FALSE(Decimal::leer(QString::fromUtf8(malo))) << malo;
}

}  // namespace
