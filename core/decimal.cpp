/*
 * Does the arithmetic on a number held as a 64-bit mantissa, a count of places and a validity
 * flag. The operators work in __int128 so that scaling and multiplying do not wrap, and their
 * results come back through desde_ancho, which makes an invalid number of a mantissa past 64 bits
 * or a place count outside 0 to 18. Narrowing and division share one rounding helper,
 * cociente_redondeado, so they treat ties alike. Text enters through leer, which refuses what it
 * cannot hold, and leaves through texto.
 */
#include "core/decimal.h"

#include <limits>

namespace {
using Ancho = __int128;

Ancho potencia10(int n) {
    Ancho p = 1;
    for (int i = 0; i < n; ++i) p *= 10;
    return p;
}

bool cabe(Ancho v) {
    return v >= Ancho(std::numeric_limits<qint64>::min()) && v <= Ancho(std::numeric_limits<qint64>::max());
}

Ancho absoluto(Ancho v) { return v < 0 ? -v : v; }

// n / d rounded half away from zero.
Ancho cociente_redondeado(Ancho n, Ancho d) {
    // Integer division truncates toward zero, so q moves one step outward when the remainder is at
    // least half the divisor. The test r >= ad - r says 2r >= ad without doubling r. For -5 / 2, q
    // is -2 and r is 1; 1 >= 1 holds and q becomes -3.
    Ancho q = n / d;
    const Ancho r = absoluto(n % d), ad = absoluto(d);
    if (r != 0 && r >= ad - r) q += ((n < 0) != (d < 0)) ? -1 : 1;
    return q;
}

bool escala_admitida(int e) { return e >= 0 && e <= Decimal::kEscalaMaxima; }

Decimal desde_ancho(Ancho m, int escala) {
    if (!cabe(m) || !escala_admitida(escala)) return Decimal::invalido();
    return Decimal::desde_mantisa(qint64(m), escala);
}
}  // namespace

Decimal Decimal::desde_mantisa(qint64 mantisa, int escala) {
    Decimal d;
    d.m_ = mantisa;
    d.escala_ = escala;
    d.valido_ = escala_admitida(escala);
    return d;
}

Decimal Decimal::invalido() {
    Decimal d;
    d.valido_ = false;
    return d;
}

std::optional<Decimal> Decimal::leer(const QString& texto) {
    const QString t = texto.trimmed();
    if (t.isEmpty()) return std::nullopt;
    int i = 0;
    bool negativo = false;
    if (t[0] == '-' || t[0] == '+') {
        negativo = t[0] == '-';
        i = 1;
    }
    qint64 m = 0;
    int escala = 0;
    bool punto = false, digitos = false;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c == '.' && !punto) {
            punto = true;
        } else if (c >= '0' && c <= '9') {
            const int cifra = c.digitValue();
            // Tested before multiplying, because a signed overflow could not be detected
            // afterwards. With m at 922337203685477580 a further 7 still fits and an 8 is refused.
            if (m > (std::numeric_limits<qint64>::max() - cifra) / 10) return std::nullopt;
            m = m * 10 + cifra;
            digitos = true;
            if (punto) ++escala;
        } else {
            return std::nullopt;
        }
    }
    // A digit on either side of the point is enough, so ".5" and "5." pass, while a lone sign or
    // point does not.
    if (!digitos || !escala_admitida(escala)) return std::nullopt;
    return desde_mantisa(negativo ? -m : m, escala);
}

Decimal Decimal::leer_inicio(const QString& texto) {
    const QString t = texto.trimmed();
    int fin = 0;
    if (fin < t.size() && (t[fin] == '-' || t[fin] == '+')) ++fin;
    bool punto = false;
    while (fin < t.size() && ((t[fin] >= '0' && t[fin] <= '9') || (t[fin] == '.' && !punto))) {
        if (t[fin] == '.') punto = true;
        ++fin;
    }
    auto d = leer(t.left(fin));
    return d ? *d : Decimal();
}

QString Decimal::con_miles() const {
    QString t = texto();
    const bool negativo = t.startsWith('-');
    if (negativo) t.remove(0, 1);
    const qsizetype punto = t.indexOf('.');
    // Works from right to left, so an inserted comma does not shift the positions still to come:
    // 1234567.89 gets one at 4, then one at 1. The sign is taken off first, or -123 would become
    // "-,123".
    for (qsizetype i = (punto < 0 ? t.size() : punto) - 3; i > 0; i -= 3) t.insert(i, ',');
    return negativo ? "-" + t : t;
}

QString Decimal::texto() const {
    if (!valido_) return QString();
    const bool negativo = m_ < 0;
    // The magnitude as unsigned, so that the smallest mantissa prints too.
    QString digitos = QString::number(negativo ? 0 - quint64(m_) : quint64(m_));
    // Pads until at least one digit stands before the point: mantissa 5 with 3 places becomes
    // "0005", then "0.005".
    if (escala_ > 0) {
        while (digitos.size() <= escala_) digitos.prepend('0');
        digitos.insert(digitos.size() - escala_, '.');
    }
    return negativo ? "-" + digitos : digitos;
}

Decimal Decimal::con_escala(int escala) const {
    if (!valido_ || !escala_admitida(escala)) return invalido();
    // Widening by at most 18 places fits in 128 bits. redondeado sends back only equal or wider
    // scales, so the two methods do not call each other in a circle.
    if (escala >= escala_) return desde_ancho(Ancho(m_) * potencia10(escala - escala_), escala);
    return redondeado(escala);
}

Decimal Decimal::redondeado(int escala) const {
    if (!valido_ || !escala_admitida(escala)) return invalido();
    if (escala >= escala_) return con_escala(escala);
    return desde_ancho(cociente_redondeado(m_, potencia10(escala_ - escala)), escala);
}

Decimal Decimal::dividido(const Decimal& divisor, int escala) const {
    if (!valido_ || !divisor.valido_ || divisor.m_ == 0 || !escala_admitida(escala)) return invalido();
    // m / 10^e  /  (dm / 10^de)  =  m * 10^(escala + de - e) / dm  / 10^escala
    const int k = escala + divisor.escala_ - escala_;
    // A negative k moves the power of ten to the denominator, keeping both sides whole. 1.2345
    // divided by 1 at 2 places has k = -2, so 12345 / 100 rounds to 123, which is 1.23.
    Ancho numerador = m_, denominador = divisor.m_;
    if (k >= 0) {
        // Past 10^19 the product may not fit in 128 bits; the quotient would
        // not fit in 64 bits either.
        if (k > 19 && m_ != 0) return invalido();
        numerador *= potencia10(k);
    } else {
        denominador *= potencia10(-k);   // -k <= 18: fits
    }
    return desde_ancho(cociente_redondeado(numerador, denominador), escala);
}

qint64 Decimal::parte_entera() const { return valido_ ? qint64(Ancho(m_) / potencia10(escala_)) : 0; }

double Decimal::aproximado() const {
    if (!valido_) return std::numeric_limits<double>::quiet_NaN();
    return double(m_) / double(potencia10(escala_));
}

Decimal Decimal::operator+(const Decimal& o) const {
    if (!valido_ || !o.valido_) return invalido();
    const int e = qMax(escala_, o.escala_);
    return desde_ancho(Ancho(m_) * potencia10(e - escala_) + Ancho(o.m_) * potencia10(e - o.escala_), e);
}

Decimal Decimal::operator-(const Decimal& o) const { return *this + (-o); }

Decimal Decimal::operator-() const {
    if (!valido_) return invalido();
    // Negated in 128 bits because the smallest mantissa has no positive counterpart in 64; that
    // value gives an invalid number.
    return desde_ancho(-Ancho(m_), escala_);
}

Decimal Decimal::operator*(const Decimal& o) const {
    if (!valido_ || !o.valido_) return invalido();
    Ancho p = Ancho(m_) * Ancho(o.m_);
    int e = escala_ + o.escala_;
    // Zeros are dropped only while the product is too large or has too many places, so 0.5 * 0.2
    // stays 0.10. What is still beyond 18 places after this is rounded below.
    while (e > 0 && (!cabe(p) || e > kEscalaMaxima) && p % 10 == 0) {
        p /= 10;
        --e;
    }
    if (e > kEscalaMaxima) {
        p = cociente_redondeado(p, potencia10(e - kEscalaMaxima));
        e = kEscalaMaxima;
    }
    return desde_ancho(p, e);
}

int Decimal::comparar(const Decimal& o) const {
    if (!valido_ || !o.valido_) return int(valido_) - int(o.valido_);
    const int e = qMax(escala_, o.escala_);
    // Both sides are brought to the larger scale, so 1.5 and 1.50 compare as 150 and 150 and are
    // equal.
    const Ancho a = Ancho(m_) * potencia10(e - escala_), b = Ancho(o.m_) * potencia10(e - o.escala_);
    return a < b ? -1 : (a > b ? 1 : 0);
}
