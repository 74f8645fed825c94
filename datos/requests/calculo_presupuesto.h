#pragma once
// The pricing of a budget's lines and its save text, apart from any window
// or database: a labour line from the hourly labour price, a material line
// from a sale price, the totals, and the packed text the save procedure
// reads. Every amount is exact (Decimal). A line holds what its table
// holds: amounts, unit prices and real costs at two places, quantities and
// factors at three; each is rounded half away from zero once, when the line
// is made.
#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <optional>

#include "core/cursor.h"
#include "core/decimal.h"

namespace presupuesto {

// The key of a line not saved yet, and of the work of a template material
// line that no work line comes before.
inline constexpr const char* kLineaNueva = "0000000000";
inline constexpr const char* kSinTrabajo = "XXXXXXXXXX";
// A labour line names no material and no unit.
inline constexpr const char* kSinMaterial = "000000";
inline constexpr const char* kSinUnidad = "XXX";
inline constexpr const char* kUnidadManoObra = "NO REQUIERE";
inline constexpr const char* kPrefijoManoObra = "MANO DE OBRA: ";

// A tax-split amount: taxable, not subject, exempt, free, sales tax, total.
struct Montos {
    Decimal afecto{0}, inafecto{0}, exonerado{0}, gratuito{0}, impuesto{0}, total{0};

    Montos operator+(const Montos& o) const;
    // Each value times the factor, rounded to `escala` places.
    Montos por(const Decimal& factor, int escala) const;
    // Each value rounded to `escala` places.
    Montos redondeados(int escala) const;
    bool operator==(const Montos& o) const;
};

// One line of a budget, in the columns of its table.
struct Linea {
    QString descripcion, und_med;
    QString id_registro = QString::fromLatin1(kLineaNueva);
    QString id_presupuesto, id_plantilla, id_trabajo, id_material, id_undmed;
    Decimal cantidad{0}, precio_unit{0};
    Montos montos;
    Decimal costo_real{0}, prec_unit_real{0}, fx_tarifario{0};
};

// The labour line of a work: C the price of one hour of one person's labour,
// FL the labour factor. Quantity 1, unit price C.total x FL; each amount is
// C x FL x minutes x persons (x metres when the work is priced by metres)
// divided by 60, rounded once.
Linea linea_mano_obra(const Montos& precio_hora, const Decimal& factor, int minutos, int personas, bool por_metros,
                      const Decimal& metros);
// A material line: `precio` the sale price of one unit, FM the materials
// factor. Unit price precio.total x FM; each amount is the matching value
// times the quantity times FM.
Linea linea_material(const Montos& precio, const Decimal& cantidad, const Decimal& factor);

// The six totals: the sums of the lines' amounts as held.
Montos totales(const QList<Linea>& lineas);

// The budget's header as the save text carries it.
struct Cabecera {
    QString id_presupuesto, prioridad, id_tarifario;
    QDate emision;
    bool con_solicitud = false;
    QString id_solicitud;
    Decimal metros{0};
    QString id_persona;
    bool con_predio = false;
    QString id_predio;
    Montos totales;
    QString id_usuario;
    qint64 personas = 0;
    qint64 minutos = 0;
    QString tipo_servicio;
};

// The "C" record and a "D" record, each field followed by "|" and the
// record by a carriage return.
QString registro_cabecera(const Cabecera& c);
QString registro_linea(const Linea& l);
// The whole save text; nothing when a value is wider than its field (an
// amount of ten characters at most, a factor of nine, persons of four
// digits, minutes of six): such a budget is not sent, rather than cut.
std::optional<QString> texto_grabacion(const Cabecera& c, const QList<Linea>& lineas);

// A line as the window's list holds it (the columns of the budget's line
// list, in their order) and back.
QList<QPair<QString, Valor>> campos(const Linea& l);
Linea desde_fila(const Cursor& filas, int fila);

}  // namespace presupuesto
