#pragma once
// Exact decimal number for money, prices and volumes: a whole mantissa and a
// count of decimal places (0 to 18). Never a binary float, so 0.10 + 0.20 is
// 0.30. Intermediate results are worked in 128 bits; a result that does not
// fit (or a division by zero) is an invalid number, never a wrapped one, and
// every operation on an invalid number gives an invalid number.
#include <QString>
#include <QtGlobal>
#include <optional>

class Decimal {
public:
    static constexpr int kEscalaMaxima = 18;

    Decimal() = default;
    Decimal(qint64 entero) : m_(entero), escala_(0) {}   // NOLINT: implicit on purpose
    static Decimal desde_mantisa(qint64 mantisa, int escala);
    static Decimal invalido();
    // Parses "-12.345", "12", " 0.50 "; nullopt for anything else.
    static std::optional<Decimal> leer(const QString& texto);
    // The number at the start of the text ("18%" gives 18, "x" gives 0).
    static Decimal leer_inicio(const QString& texto);

    bool valido() const { return valido_; }
    qint64 mantisa() const { return m_; }
    int escala() const { return escala_; }
    // Plain decimal text with "." and the places the value carries; empty
    // when invalid.
    QString texto() const;
    // The same with the digits before the point in groups of three joined
    // by "," (1,234.500), as the masks of amounts and volumes show them.
    QString con_miles() const;
    // Rounded half away from zero to the given places.
    Decimal redondeado(int escala) const;
    Decimal con_escala(int escala) const;   // exact when widening
    // This number divided by `divisor`, rounded half away from zero to
    // `escala` places; invalid when the divisor is zero.
    Decimal dividido(const Decimal& divisor, int escala) const;
    qint64 parte_entera() const;
    double aproximado() const;             // for display scaling only

    Decimal operator+(const Decimal& o) const;
    Decimal operator-(const Decimal& o) const;
    Decimal operator*(const Decimal& o) const;   // exact; trailing zeros dropped when it would not fit
    Decimal operator-() const;
    bool operator==(const Decimal& o) const { return comparar(o) == 0; }
    bool operator!=(const Decimal& o) const { return comparar(o) != 0; }
    bool operator<(const Decimal& o) const { return comparar(o) < 0; }
    bool operator>(const Decimal& o) const { return comparar(o) > 0; }
    bool operator<=(const Decimal& o) const { return comparar(o) <= 0; }
    bool operator>=(const Decimal& o) const { return comparar(o) >= 0; }
    // Invalid numbers equal each other and come before every valid one.
    int comparar(const Decimal& o) const;

private:
    qint64 m_ = 0;
    int escala_ = 0;
    bool valido_ = true;
};
