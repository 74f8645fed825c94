#include "decimal.h"

#include <limits>

namespace {
qint64 potencia10(int n) {
    qint64 p = 1;
    for (int i = 0; i < n; ++i) p *= 10;
    return p;
}
}  // namespace

Decimal Decimal::desde_mantisa(qint64 mantisa, int escala) {
    Decimal d;
    d.m_ = mantisa;
    d.escala_ = escala;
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
        } else if (c.isDigit()) {
            if (m > (std::numeric_limits<qint64>::max() - 9) / 10) return std::nullopt;
            m = m * 10 + c.digitValue();
            digitos = true;
            if (punto) ++escala;
        } else {
            return std::nullopt;
        }
    }
    if (!digitos) return std::nullopt;
    return desde_mantisa(negativo ? -m : m, escala);
}

Decimal Decimal::leer_inicio(const QString& texto) {
    const QString t = texto.trimmed();
    int fin = 0;
    if (fin < t.size() && (t[fin] == '-' || t[fin] == '+')) ++fin;
    bool punto = false;
    while (fin < t.size() && (t[fin].isDigit() || (t[fin] == '.' && !punto))) {
        if (t[fin] == '.') punto = true;
        ++fin;
    }
    auto d = leer(t.left(fin));
    return d ? *d : Decimal();
}

QString Decimal::texto() const {
    const bool negativo = m_ < 0;
    QString digitos = QString::number(negativo ? -m_ : m_);
    if (escala_ > 0) {
        while (digitos.size() <= escala_) digitos.prepend('0');
        digitos.insert(digitos.size() - escala_, '.');
    }
    return negativo ? "-" + digitos : digitos;
}

Decimal Decimal::con_escala(int escala) const {
    if (escala >= escala_) return desde_mantisa(m_ * potencia10(escala - escala_), escala);
    return redondeado(escala);
}

Decimal Decimal::redondeado(int escala) const {
    if (escala >= escala_) return con_escala(escala);
    const qint64 div = potencia10(escala_ - escala);
    qint64 q = m_ / div;
    const qint64 r = m_ % div;
    if (2 * (r < 0 ? -r : r) >= div) q += (m_ < 0 ? -1 : 1);
    return desde_mantisa(q, escala);
}

qint64 Decimal::parte_entera() const { return m_ / potencia10(escala_); }

double Decimal::aproximado() const { return double(m_) / double(potencia10(escala_)); }

Decimal Decimal::operator+(const Decimal& o) const {
    const int e = qMax(escala_, o.escala_);
    return desde_mantisa(con_escala(e).m_ + o.con_escala(e).m_, e);
}

Decimal Decimal::operator-(const Decimal& o) const { return *this + (-o); }

Decimal Decimal::operator*(const Decimal& o) const { return desde_mantisa(m_ * o.m_, escala_ + o.escala_); }

int Decimal::comparar(const Decimal& o) const {
    const int e = qMax(escala_, o.escala_);
    const qint64 a = con_escala(e).m_, b = o.con_escala(e).m_;
    return a < b ? -1 : (a > b ? 1 : 0);
}
