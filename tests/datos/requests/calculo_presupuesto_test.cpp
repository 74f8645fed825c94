// The pricing of budget lines and the budget save text, without the
// database: labour and material lines rounded once, the totals as the lines
// hold them, the golden save text and the widths that refuse a text.
#include <gtest/gtest.h>

#include <functional>

#include "datos/requests/calculo_presupuesto.h"

namespace {

using presupuesto::Linea;
using presupuesto::Montos;

// The parsed value is taken with no check of its own, so a literal passed here has to read as a
// decimal.
Decimal d(const char* t) { return Decimal::leer(QString::fromLatin1(t)).value(); }
// Puts a unit price at two decimals before it is compared, whatever scale the line holds it at.
// The line totals below are read with plain texto() instead, which also proves that the line
// itself holds them at two.
QString dos(const Decimal& x) { return x.con_escala(2).texto(); }

// A price whose only value is its total (the others 0).
Montos solo_total(const char* total) {
    Montos m;
    m.total = d(total);
    return m;
}

TEST(CalculoPresupuesto, LineaDeManoDeObraSeRedondeaUnaSolaVez) {
    struct Caso {
        const char* nombre;
        const char* precio_hora;
        const char* factor;
        int minutos, personas;
        bool por_metros;
        const char* metros;
        const char* precio_unit;
        const char* total;
    } casos[] = {
        // 30 / 60 x 1.2 x 90 x 2: unit price x quantity is not the line's total.
        {"noventa minutos, dos personas", "30.000000", "1.200", 90, 2, false, "0", "36.00", "108.00"},
        {"duración 00:00", "30.000000", "1.200", 0, 2, false, "0", "36.00", "0.00"},
        {"por metros sin metros", "30.000000", "1.200", 90, 2, true, "0", "36.00", "0.00"},
        {"por metros con metros", "30.000000", "1.000", 60, 1, true, "10.50", "30.00", "315.00"},
        {"metros sin trabajo por metros", "30.000000", "1.000", 60, 1, false, "10.50", "30.00", "30.00"},
        // 25 x 1.1 x 7 x 3 / 60 = 9.625: rounded once; rounding 25 / 60 first would give 9.70.
        {"siete minutos, tres personas", "25.000000", "1.100", 7, 3, false, "0", "27.50", "9.63"},
        // The unit price is worked to six places before it is held at two:
        // 2.0049995 gives 2.005000, then 2.01; the amount, rounded once, 2.00.
        {"precio unitario a seis y luego a dos", "4.009999", "0.500", 60, 1, false, "0", "2.01", "2.00"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The flag decides whether metres count, not the metres: 30 x 1.000 x 60 / 60 x 1 person x
        // 10.50 gives 315.00 with it, the same 10.50 without it leaves 30.00, and the flag with 0
        // metres gives 0.00.
        const Linea l = presupuesto::linea_mano_obra(solo_total(c.precio_hora), d(c.factor), c.minutos, c.personas,
                                                     c.por_metros, d(c.metros));
        EXPECT_EQ(dos(l.precio_unit), c.precio_unit);
        EXPECT_EQ(l.montos.total.texto(), c.total);
        // Minutes, persons and metres go into the amount and never into the quantity, which stays
        // at 1.000. That is why the first case holds a unit price of 36.00 beside a total of
        // 108.00.
        EXPECT_EQ(l.cantidad.texto(), "1.000");
        // A labour line has no material, so these three fields carry fixed fillers instead of
        // staying empty.
        EXPECT_EQ(l.id_material, "000000");
        EXPECT_EQ(l.id_undmed, "XXX");
        EXPECT_EQ(l.und_med, "NO REQUIERE");
        // Both real costs are the hourly price before the factor, rounded to two places: 4.009999
        // is held as 4.01 although the factor 0.500 brings the unit price down to 2.01.
        EXPECT_EQ(l.costo_real, l.prec_unit_real);
        EXPECT_EQ(l.costo_real, d(c.precio_hora).redondeado(2));
        EXPECT_EQ(l.fx_tarifario, d(c.factor));
    }
}

// Each of the six values of the hourly price gives its own amount.
TEST(CalculoPresupuesto, CadaValorDelPrecioDaSuMonto) {
    // The six values are given by position, so the order of the fields in Montos matters here. The
    // first and the fifth, 25.423729 and 4.576271, add up to 30: times 3.6 they give 91.5254 and
    // 16.4746, rounded separately to 91.53 and 16.47, which still add up to 108.00.
    const Montos hora{d("25.423729"), d("1.000000"), d("2.000000"), d("0.500000"), d("4.576271"), d("30.000000")};
    const Linea l = presupuesto::linea_mano_obra(hora, d("1.200"), 90, 2, false, Decimal(0));
    // x 1.2 x 90 x 2 / 60 = x 3.6
    EXPECT_EQ(l.montos, (Montos{d("91.53"), d("3.60"), d("7.20"), d("1.80"), d("16.47"), d("108.00")}));

    // Here the common multiplier is 3.00 x 1.100 = 3.3: 10.593220 gives 34.9576, held as 34.96,
    // and 1.906780 gives 6.2924, held as 6.29. A zero price stays zero, but at two decimals.
    const Montos venta{d("10.593220"), Decimal(0), Decimal(0), Decimal(0), d("1.906780"), d("12.500000")};
    const Linea m = presupuesto::linea_material(venta, d("3.00"), d("1.100"));
    EXPECT_EQ(m.montos, (Montos{d("34.96"), d("0.00"), d("0.00"), d("0.00"), d("6.29"), d("41.25")}));
}

TEST(CalculoPresupuesto, LineaDeMaterial) {
    struct Caso {
        const char* total;
        const char* cantidad;
        const char* factor;
        const char* precio_unit;
        const char* linea;
    } casos[] = {
        {"12.500000", "3.00", "1.100", "13.75", "41.25"},
        // 0.15 x 1.1 x 3.333333 = 0.549999945: one rounding, never 0.15 x 3.67.
        {"3.333333", "0.15", "1.100", "3.67", "0.55"},
        {"12.500000", "0", "1.100", "13.75", "0.00"},
        {"8.000000", "2.500", "0.900", "7.20", "18.00"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.total + std::string(" x ") + c.cantidad);
        // The unit price is price x factor and does not depend on the quantity: 12.50 x 1.100 is
        // 13.75 for a quantity of 3.00 and for one of 0, where only the line's amount drops to
        // 0.00.
        const Linea l = presupuesto::linea_material(solo_total(c.total), d(c.cantidad), d(c.factor));
        EXPECT_EQ(dos(l.precio_unit), c.precio_unit);
        EXPECT_EQ(l.montos.total.texto(), c.linea);
        EXPECT_EQ(l.costo_real, d(c.total).redondeado(2));
        EXPECT_EQ(l.cantidad, d(c.cantidad));
    }
}

// The totals add the lines as held, never the unrounded products.
TEST(CalculoPresupuesto, TotalesSonLaSumaDeLasLineas) {
    QList<Linea> lineas;
    for (int i = 0; i < 3; ++i)
        lineas << presupuesto::linea_mano_obra(solo_total("25.000000"), d("1.100"), 7, 3, false, Decimal(0));
    EXPECT_EQ(presupuesto::totales(lineas).total.texto(), "28.89") << "3 x 9.63, not 3 x 9.625 = 28.875";
    // No lines at all still give a total at two decimals, so an empty budget needs no special case
    // in the caller.
    EXPECT_EQ(presupuesto::totales({}).total.texto(), "0.00");
}

// One labour and one material line: the text byte for byte.
TEST(CalculoPresupuesto, TextoDeGrabadoExacto) {
    const Montos hora{d("25.423729"), Decimal(0), Decimal(0), Decimal(0), d("4.576271"), d("30.000000")};
    Linea obra = presupuesto::linea_mano_obra(hora, d("1.200"), 90, 2, false, Decimal(0));
    // Pricing a line does not give it these ids, so they are filled in afterwards. The labour
    // line's id_registro is left alone on purpose: its record goes out with ten zeros there, while
    // the material line carries 0000000044.
    obra.id_plantilla = "0000000005";
    obra.id_trabajo = "0000000007";
    const Montos venta{d("10.593220"), Decimal(0), Decimal(0), Decimal(0), d("1.906780"), d("12.500000")};
    Linea material = presupuesto::linea_material(venta, d("3"), d("1.100"));
    material.id_registro = "0000000044";
    material.id_plantilla = "0000000005";
    material.id_trabajo = "0000000007";
    material.id_material = "000123";
    material.id_undmed = "0000000003";
    presupuesto::Cabecera c;
    c.prioridad = "M";
    c.id_tarifario = "0000000001";
    c.emision = QDate(2027, 1, 5);
    c.con_solicitud = true;
    c.id_solicitud = "0000000010";
    c.metros = d("12.5");
    c.id_persona = "0000000020";
    c.con_predio = true;
    // The header takes its totals from the same lines that follow it: 91.53 + 34.96 = 126.49,
    // 16.47 + 6.29 = 22.76 and 108.00 + 41.25 = 149.25.
    c.totales = presupuesto::totales({obra, material});
    c.id_usuario = "US001";
    c.personas = 2;
    c.minutos = 90;
    c.tipo_servicio = "0000000001";
    const std::optional<QString> t = presupuesto::texto_grabacion(c, {obra, material});
    ASSERT_TRUE(t);
    // Each record ends in a bar and a carriage return. The date goes day first, flags go as 1,
    // amounts and quantities at two decimals (1.000 is sent as 1.00) and the factor at three. The
    // header's second and eleventh fields are empty because nothing above sets them.
    EXPECT_EQ(*t,
              "C||M|0000000001|05/01/2027|1|0000000010|12.50|0000000020|1||126.49|0.00|0.00|0.00|22.76|149.25|US001|2|90|"
              "0000000001|\r"
              "D|0000000000|0000000005|0000000007|000000|XXX|91.53|16.47|108.00|1.00|36.00|91.53|0.00|0.00|0.00|16.47|"
              "30.00|30.00|1.200|\r"
              "D|0000000044|0000000005|0000000007|000123|0000000003|34.96|6.29|41.25|3.00|13.75|34.96|0.00|0.00|0.00|"
              "6.29|12.50|12.50|1.100|\r");
}

// A value wider than its field refuses the whole text; the widest that fits passes.
TEST(CalculoPresupuesto, ValoresDemasiadoAnchosNoSeEnvian) {
    // A header and a line that fit as they are, so a refusal in a case below can come only from
    // the one value that case changes.
    const Linea base = presupuesto::linea_material(solo_total("1.000000"), d("1"), d("1.000"));
    presupuesto::Cabecera cab;
    cab.emision = QDate(2027, 1, 5);
    struct Caso {
        const char* nombre;
        std::function<void(presupuesto::Cabecera&, Linea&)> cambiar;
        bool cabe;
    } casos[] = {
        {"lo común", [](auto&, auto&) {}, true},
        {"monto de 9999999.99", [](auto&, Linea& l) { l.montos.total = d("9999999.99"); }, true},
        {"monto de diez millones", [](auto&, Linea& l) { l.montos.total = d("10000000.00"); }, false},
        {"total de diez millones", [](presupuesto::Cabecera& c, auto&) { c.totales.afecto = d("10000000"); }, false},
        {"metros de diez millones", [](presupuesto::Cabecera& c, auto&) { c.metros = d("10000000"); }, false},
        {"precio unitario de diez millones", [](auto&, Linea& l) { l.precio_unit = d("10000000"); }, false},
        {"factor de 99999.999", [](auto&, Linea& l) { l.fx_tarifario = d("99999.999"); }, true},
        {"factor de cien mil", [](auto&, Linea& l) { l.fx_tarifario = d("100000"); }, false},
        {"9999 personas", [](presupuesto::Cabecera& c, auto&) { c.personas = 9999; }, true},
        {"10000 personas", [](presupuesto::Cabecera& c, auto&) { c.personas = 10000; }, false},
        {"999999 minutos", [](presupuesto::Cabecera& c, auto&) { c.minutos = 999999; }, true},
        {"un millón de minutos", [](presupuesto::Cabecera& c, auto&) { c.minutos = 1000000; }, false},
        {"un monto que no es número", [](auto&, Linea& l) { l.montos.impuesto = Decimal::invalido(); }, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Fresh copies for each case: a change made by one must not reach the next.
        presupuesto::Cabecera h = cab;
        Linea l = base;
        c.cambiar(h, l);
        // The limit lies in the digits before the point: seven for amounts, metres and unit price,
        // five for the factor, four for persons and six for minutes. So 9999999.99 passes and
        // 10000000 refuses the text, as does a value that is no number.
        EXPECT_EQ(presupuesto::texto_grabacion(h, {l}).has_value(), c.cabe);
    }
}

}  // namespace
