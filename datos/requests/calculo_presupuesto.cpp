/*
 * Prices the lines of a budget and packs the budget into the text that is saved. linea_mano_obra
 * and linea_material make a Linea whose figures are already rounded, totales adds such lines up,
 * and texto_grabacion checks each figure's width before joining one header record and one record
 * per line. campos and desde_fila carry a line to named columns and back, so the two must agree on
 * the names. The helpers at the top fix how a number is rounded, written and measured, and nothing
 * here keeps state between calls.
 */
#include "datos/requests/calculo_presupuesto.h"

namespace presupuesto {
namespace {

// The places the line table keeps.
constexpr int kMontos = 2;
constexpr int kCantidades = 3;
// Unit prices are worked to six places before they are held at two.
constexpr int kPrecioTrabajo = 6;

// The widths of the save text's fields.
constexpr int kAnchoMonto = 10;
// Nine characters at three places leave room for 99999.999; an amount's ten at two places reach
// 9999999.99.
constexpr int kAnchoFactor = 9;
constexpr qint64 kMaxPersonas = 9999;
constexpr qint64 kMaxMinutos = 999999;

Decimal a(const Decimal& d, int escala) { return d.redondeado(escala).con_escala(escala); }

// An invalid number becomes empty text, which cabe then refuses.
QString fijo(const Decimal& d, int escala) { return d.valido() ? a(d, escala).texto() : QString(); }

// The width is that of the written text, so the point and a minus sign count: 9999999.99 fits in
// ten characters, while 10000000.00 needs eleven and does not.
bool cabe(const Decimal& d, int escala, int ancho) {
    const QString t = fijo(d, escala);
    return !t.isEmpty() && t.size() <= ancho;
}

bool caben(const Montos& m) {
    for (const Decimal* d : {&m.afecto, &m.inafecto, &m.exonerado, &m.gratuito, &m.impuesto, &m.total})
        if (!cabe(*d, kMontos, kAnchoMonto)) return false;
    return true;
}

// join only puts the bar between fields, so one more closes the last: the fields D and 5 give
// "D|5|" and then the carriage return.
QString registro(const QStringList& campos) { return campos.join('|') + '|' + QChar(13); }

Decimal numero(const Cursor& c, int fila, const char* columna) {
    const Valor& v = c.valor(fila, QString::fromLatin1(columna));
    return v.numero();
}

}  // namespace

Montos Montos::operator+(const Montos& o) const {
    return {afecto + o.afecto, inafecto + o.inafecto, exonerado + o.exonerado,
            gratuito + o.gratuito, impuesto + o.impuesto, total + o.total};
}

Montos Montos::por(const Decimal& f, int escala) const {
    return Montos{afecto * f, inafecto * f, exonerado * f, gratuito * f, impuesto * f, total * f}.redondeados(escala);
}

Montos Montos::redondeados(int escala) const {
    return {a(afecto, escala), a(inafecto, escala), a(exonerado, escala),
            a(gratuito, escala), a(impuesto, escala), a(total, escala)};
}

bool Montos::operator==(const Montos& o) const {
    return afecto == o.afecto && inafecto == o.inafecto && exonerado == o.exonerado && gratuito == o.gratuito &&
           impuesto == o.impuesto && total == o.total;
}

// The quantity stays 1 whatever the time, so the amounts are not quantity times unit price. An
// hour at 12.00 with factor 1.5, 90 minutes and 2 persons gives a unit price of 18.00, a scale of
// 1.5 x 90 x 2 = 270 and a total of 12.00 x 270 / 60 = 54.00. The description and the budget,
// template and work keys are left for the caller to fill.
Linea linea_mano_obra(const Montos& c, const Decimal& factor, int minutos, int personas, bool por_metros,
                      const Decimal& metros) {
    Linea l;
    l.und_med = QString::fromLatin1(kUnidadManoObra);
    l.id_material = QString::fromLatin1(kSinMaterial);
    l.id_undmed = QString::fromLatin1(kSinUnidad);
    l.cantidad = a(Decimal(1), kCantidades);
    // The factor is rounded before use, so the line's figures follow from the factor it stores.
    l.fx_tarifario = a(factor, kCantidades);
    l.precio_unit = a((c.total * l.fx_tarifario).redondeado(kPrecioTrabajo), kMontos);
    l.costo_real = a(c.total, kMontos);
    l.prec_unit_real = l.costo_real;
    // The whole product first, divided by the hour's 60 minutes and rounded
    // once: the line's amounts never carry a rounding of their own steps.
    Decimal escala = l.fx_tarifario * Decimal(minutos) * Decimal(personas);
    // Metres count only here: zero metres bring every amount to zero when priced by metres and
    // change nothing otherwise.
    if (por_metros) escala = escala * metros;
    auto monto = [&escala](const Decimal& v) { return a((v * escala).dividido(Decimal(60), kMontos), kMontos); };
    l.montos = {monto(c.afecto), monto(c.inafecto), monto(c.exonerado), monto(c.gratuito), monto(c.impuesto), monto(c.total)};
    return l;
}

// The amounts start from the sale price, not from the rounded unit price. A price of 12.35 with
// quantity 2.5 and factor 1.1 shows a unit price of 13.59 (from 13.585), but the total is 12.35 x
// 2.75 = 33.9625, held as 33.96, where 13.59 x 2.5 would give 33.98.
Linea linea_material(const Montos& precio, const Decimal& cantidad, const Decimal& factor) {
    Linea l;
    l.cantidad = a(cantidad, kCantidades);
    l.fx_tarifario = a(factor, kCantidades);
    l.precio_unit = a((precio.total * l.fx_tarifario).redondeado(kPrecioTrabajo), kMontos);
    l.costo_real = a(precio.total, kMontos);
    l.prec_unit_real = l.costo_real;
    l.montos = precio.por(l.cantidad * l.fx_tarifario, kMontos);
    return l;
}

Montos totales(const QList<Linea>& lineas) {
    // Starting from zeros already set to two places gives an empty list totals in the same form as
    // any other.
    Montos t = Montos{}.redondeados(kMontos);
    for (const Linea& l : lineas) t = t + l.montos.redondeados(kMontos);
    return t;
}

// The fields are read by position, so their order is part of the format. An invalid issue date
// leaves its field empty, and the flags travel as 1 or 0.
QString registro_cabecera(const Cabecera& c) {
    return registro({QStringLiteral("C"), c.id_presupuesto.trimmed(), c.prioridad.trimmed(), c.id_tarifario.trimmed(),
                     c.emision.toString(QStringLiteral("dd/MM/yyyy")), c.con_solicitud ? "1" : "0",
                     c.id_solicitud.trimmed(), fijo(c.metros, kMontos), c.id_persona.trimmed(), c.con_predio ? "1" : "0",
                     c.id_predio.trimmed(), fijo(c.totales.afecto, kMontos), fijo(c.totales.inafecto, kMontos),
                     fijo(c.totales.exonerado, kMontos), fijo(c.totales.gratuito, kMontos),
                     fijo(c.totales.impuesto, kMontos), fijo(c.totales.total, kMontos), c.id_usuario.trimmed(),
                     QString::number(c.personas), QString::number(c.minutos), c.tipo_servicio.trimmed()});
}

// The taxable amount and the tax each appear twice, first beside the total and again within the
// full tax split; both places must stay or the later fields shift. The quantity is written at two
// places and the factor at three.
QString registro_linea(const Linea& l) {
    const Montos& m = l.montos;
    return registro({QStringLiteral("D"), l.id_registro.trimmed(), l.id_plantilla.trimmed(), l.id_trabajo.trimmed(),
                     l.id_material.trimmed(), l.id_undmed.trimmed(), fijo(m.afecto, kMontos), fijo(m.impuesto, kMontos),
                     fijo(m.total, kMontos), fijo(l.cantidad, kMontos), fijo(l.precio_unit, kMontos),
                     fijo(m.afecto, kMontos), fijo(m.inafecto, kMontos), fijo(m.exonerado, kMontos),
                     fijo(m.gratuito, kMontos), fijo(m.impuesto, kMontos), fijo(l.costo_real, kMontos),
                     fijo(l.prec_unit_real, kMontos), fijo(l.fx_tarifario, kCantidades)});
}

// One value that does not fit refuses the whole budget, so no partial text ever comes out.
std::optional<QString> texto_grabacion(const Cabecera& c, const QList<Linea>& lineas) {
    if (!cabe(c.metros, kMontos, kAnchoMonto) || !caben(c.totales) || c.personas < 0 || c.personas > kMaxPersonas ||
        c.minutos < 0 || c.minutos > kMaxMinutos)
        return std::nullopt;
    QString t = registro_cabecera(c);
    for (const Linea& l : lineas) {
        // Each value is measured at the same number of places registro_linea writes; a change of
        // places there has to be made here too.
        if (!caben(l.montos) || !cabe(l.cantidad, kMontos, kAnchoMonto) || !cabe(l.precio_unit, kMontos, kAnchoMonto) ||
            !cabe(l.costo_real, kMontos, kAnchoMonto) || !cabe(l.prec_unit_real, kMontos, kAnchoMonto) ||
            !cabe(l.fx_tarifario, kCantidades, kAnchoFactor))
            return std::nullopt;
        t += registro_linea(l);
    }
    return t;
}

QList<QPair<QString, Valor>> campos(const Linea& l) {
    return {{"Descripcion", l.descripcion},      {"Total_Linea", l.montos.total},   {"Cantidad", l.cantidad},
            {"UndMed", l.und_med},               {"Precio_Unit", l.precio_unit},    {"Afecto", l.montos.afecto},
            {"Inafecto", l.montos.inafecto},     {"Exonerado", l.montos.exonerado}, {"Gratuito", l.montos.gratuito},
            {"Impuesto", l.montos.impuesto},     {"Id_Registro", l.id_registro},    {"Id_Presupuesto", l.id_presupuesto},
            {"Id_Plantilla", l.id_plantilla},    {"Id_Trabajo", l.id_trabajo},      {"Id_Material", l.id_material},
            {"Id_UndMed", l.id_undmed},          {"Costo_Real", l.costo_real},      {"Prec_Unit_Real", l.prec_unit_real},
            {"Fx_Tarifario", l.fx_tarifario}};
}

// Columns are found by name, so their order in the cursor does not matter. Figures are taken as
// they come, without rounding again, and the row's Id_Registro replaces the new-line key a Linea
// starts with.
Linea desde_fila(const Cursor& c, int f) {
    Linea l;
    auto texto = [&](const char* columna) { return c.valor(f, QString::fromLatin1(columna)).t(); };
    l.descripcion = texto("Descripcion");
    l.und_med = texto("UndMed");
    l.id_registro = texto("Id_Registro");
    l.id_presupuesto = texto("Id_Presupuesto");
    l.id_plantilla = texto("Id_Plantilla");
    l.id_trabajo = texto("Id_Trabajo");
    l.id_material = texto("Id_Material");
    l.id_undmed = texto("Id_UndMed");
    l.cantidad = numero(c, f, "Cantidad");
    l.precio_unit = numero(c, f, "Precio_Unit");
    // Total_Linea comes last because Montos is filled in the order of its fields, while campos
    // lists it second.
    l.montos = {numero(c, f, "Afecto"),   numero(c, f, "Inafecto"), numero(c, f, "Exonerado"),
                numero(c, f, "Gratuito"), numero(c, f, "Impuesto"), numero(c, f, "Total_Linea")};
    l.costo_real = numero(c, f, "Costo_Real");
    l.prec_unit_real = numero(c, f, "Prec_Unit_Real");
    l.fx_tarifario = numero(c, f, "Fx_Tarifario");
    return l;
}

}  // namespace presupuesto
