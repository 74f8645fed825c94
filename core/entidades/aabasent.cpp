/*
 * Converts loose values into what a column of a given kind takes, and finds an entity's fields by
 * column name. convertir first settles unset values, nulls, bytes and invalid numbers, then dates,
 * then numbers; whatever is left passes unchanged. Its limits come from numerica, whose empty
 * answer also tells it that a kind is not numeric. Both forms of operator[] search through indice
 * and report an unknown name rather than fail.
 */
#include "core/entidades/aabasent.h"

#include "core/comprobacion.h"
#include "core/texto.h"

namespace Entidades {

Valor valor_por_defecto(TipoCol tipo) {
    switch (tipo) {
    case TipoCol::Entero: return Valor(Decimal(0));
    case TipoCol::Dec2: return Valor(Decimal::desde_mantisa(0, 2));
    case TipoCol::Dec3: return Valor(Decimal::desde_mantisa(0, 3));
    case TipoCol::Dec6: return Valor(Decimal::desde_mantisa(0, 6));
    case TipoCol::Fecha: return Valor(kFechaVacia);
    default: return Valor(QString());
    }
}

namespace {

struct Numerica {
    int escala;
    Decimal minimo, maximo;
};

std::optional<Numerica> numerica(TipoCol tipo) {
    auto decimal = [](int escala, const char* maximo) {
        const Decimal m = *Decimal::leer(QString::fromLatin1(maximo));
        return Numerica{escala, -m, m};
    };
    switch (tipo) {
    // The minimum is written as a subtraction because 2147483648 does not fit in an int literal.
    case TipoCol::Entero: return Numerica{0, Decimal(-2147483647 - 1), Decimal(2147483647)};
    case TipoCol::Dec2: return decimal(2, "999999999999.99");
    case TipoCol::Dec3: return decimal(3, "99999999999.999");
    case TipoCol::Dec6: return decimal(6, "999999999999.999999");
    default: return std::nullopt;
    }
}

std::optional<Decimal> numero_de_texto(const QString& s) {
    QString t = texto::sin_espacios(s);
    // A lone comma is the decimal mark, so "12,5" reads as 12.5 and "1,234" as 1.234. With a point
    // also present the comma stays, and leer refuses the text.
    if (t.count(',') == 1 && !t.contains('.')) t.replace(',', '.');
    return Decimal::leer(t);
}

QDate fecha_de_texto(const QString& s) {
    const QString t = texto::sin_espacios(s);
    QDate f = QDate::fromString(t, "d/M/yyyy");
    if (!f.isValid()) f = QDate::fromString(t, "yyyy-MM-dd");
    return f;
}

}  // namespace

std::optional<Valor> convertir(const Valor& v, TipoCol tipo, QString* esperado) {
    if (v.es_falso()) return v;
    if (v.es_nulo()) return valor_por_defecto(tipo);
    const bool blanco = v.es_texto() && texto::sin_espacios(v.texto()).isEmpty();
    auto no = [&](const char* que) -> std::optional<Valor> {
        if (esperado) *esperado = QString::fromUtf8(que);
        return std::nullopt;
    };
    // Must come before the last return, which would otherwise let bytes through for a text column.
    if (v.tipo() == Valor::Tipo::Bytes) return no("un valor que viaje en una llamada");
    if (v.es_numero() && !v.numero().valido()) return no("un número dentro de su rango");
    if (tipo == TipoCol::Fecha) {
        if (blanco || v.es_fecha()) return v;
        if (!v.es_texto()) return no("una fecha");
        const QDate f = fecha_de_texto(v.texto());
        if (!f.isValid()) return no("una fecha (dd/mm/aaaa o aaaa-mm-dd)");
        return Valor(f);
    }
    if (const auto n = numerica(tipo)) {
        if (blanco) return v;
        std::optional<Decimal> d;
        // A false value has already been returned at the top, so a logical that gets here counts
        // as 1.
        if (v.es_numero()) d = v.numero();
        else if (v.tipo() == Valor::Tipo::Logico) d = Decimal(1);
        else if (v.es_texto()) d = numero_de_texto(v.texto());
        if (!d || !d->valido()) return no("un número");
        // The range is checked after rounding: for Dec2, 999999999999.994 becomes the maximum and
        // passes, while 999999999999.995 rounds up past it and is refused. A number with fewer
        // places is not padded.
        const Decimal r = d->escala() > n->escala ? d->redondeado(n->escala) : *d;
        if (!r.valido() || r > n->maximo || r < n->minimo) return no("un número dentro del rango de la columna");
        return Valor(r);
    }
    return v;
}

// The column array is pointed to, not copied, and clones share it, so it must outlive the records
// and hold n entries.
aabasent::aabasent(const char* tabla, const Columna* columnas, int n)
    : tabla_(QString::fromLatin1(tabla)), columnas_(columnas), valores_(size_t(n)) {}

int aabasent::indice(const QString& nombre) const {
    for (int i = 0; i < num_campos(); ++i)
        if (nombre.compare(QLatin1String(columnas_[i].nombre), Qt::CaseInsensitive) == 0) return i;
    return -1;
}

Valor& aabasent::operator[](const QString& nombre) {
    const int i = indice(nombre);
    if (i >= 0) return campo(i);
    comprobacion::error_programa(tabla_ + " no tiene la columna " + nombre);
    defectuoso_ = true;
    // Emptied at each miss, so a value stored through an earlier wrong name is not read back.
    // References from earlier misses point to this same field.
    return sobrante_ = Valor();
}

const Valor& aabasent::operator[](const QString& nombre) const {
    const int i = indice(nombre);
    if (i >= 0) return campo(i);
    comprobacion::error_programa(tabla_ + " no tiene la columna " + nombre);
    static const Valor vacio;
    return vacio;
}

}  // namespace Entidades
