#pragma once
// A field value as the system carries it: unset (the logical false every
// entity field starts with), a logical, text, an exact number, a date, bytes,
// or the database's null.
#include <QByteArray>
#include <QDate>
#include <QString>
#include <variant>

#include "core/decimal.h"

class Valor {
public:
    enum class Tipo { Logico, Nulo, Texto, Numero, Fecha, Bytes };

    Valor() : v_(false) {}                       // unset
    Valor(bool b) : v_(b) {}                     // NOLINT
    Valor(const QString& s) : v_(s) {}           // NOLINT
    Valor(const char* s) : v_(QString::fromUtf8(s)) {}  // NOLINT
    Valor(int n) : v_(Decimal(n)) {}             // NOLINT
    Valor(qint64 n) : v_(Decimal(n)) {}          // NOLINT
    Valor(const Decimal& d) : v_(d) {}           // NOLINT
    Valor(const QDate& f) : v_(f) {}             // NOLINT
    static Valor nulo() { Valor v; v.v_ = Nulo{}; return v; }
    static Valor bytes(const QByteArray& b) { Valor v; v.v_ = b; return v; }

    Tipo tipo() const { return static_cast<Tipo>(v_.index()); }
    bool es_falso() const { return tipo() == Tipo::Logico && !std::get<bool>(v_); }  // unset
    bool es_nulo() const { return tipo() == Tipo::Nulo; }
    bool es_texto() const { return tipo() == Tipo::Texto; }
    bool es_numero() const { return tipo() == Tipo::Numero; }
    bool es_fecha() const { return tipo() == Tipo::Fecha; }

    // Readers that convert as the windows do: a text of a number reads as that number,
    // an unset or null value reads as empty text, zero or the empty date.
    QString texto() const;            // untrimmed
    QString t() const { return texto().trimmed(); }
    Decimal numero() const;
    qint64 entero() const { return numero().parte_entera(); }
    QDate fecha() const;              // null QDate when empty or 1900-01-01
    bool logico() const;
    QByteArray contenido() const;     // bytes, or the UTF-8 of a text

    bool operator==(const Valor& o) const { return v_ == o.v_; }

private:
    struct Nulo {
        bool operator==(const Nulo&) const { return true; }
    };
    std::variant<bool, Nulo, QString, Decimal, QDate, QByteArray> v_;
};

// The empty date travels as 1900-01-01 and is shown blank.
inline const QDate kFechaVacia(1900, 1, 1);
bool es_fecha_vacia(const QDate& f);
