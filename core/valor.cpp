#include "core/valor.h"

bool es_fecha_vacia(const QDate& f) { return !f.isValid() || f == kFechaVacia; }

QString Valor::texto() const {
    switch (tipo()) {
    case Tipo::Texto: return std::get<QString>(v_);
    case Tipo::Numero: return std::get<Decimal>(v_).texto();
    case Tipo::Fecha: {
        const QDate f = std::get<QDate>(v_);
        return es_fecha_vacia(f) ? QString() : f.toString("dd/MM/yyyy");
    }
    case Tipo::Logico: return std::get<bool>(v_) ? QStringLiteral("1") : QString();
    case Tipo::Bytes: return QString::fromUtf8(std::get<QByteArray>(v_));
    case Tipo::Nulo: return QString();
    }
    return QString();
}

Decimal Valor::numero() const {
    switch (tipo()) {
    case Tipo::Numero: return std::get<Decimal>(v_);
    case Tipo::Texto: return Decimal::leer_inicio(std::get<QString>(v_));
    case Tipo::Logico: return Decimal(std::get<bool>(v_) ? 1 : 0);
    default: return Decimal();
    }
}

QDate Valor::fecha() const {
    if (tipo() == Tipo::Fecha) {
        const QDate f = std::get<QDate>(v_);
        return es_fecha_vacia(f) ? QDate() : f;
    }
    if (tipo() == Tipo::Texto) {
        const QString s = std::get<QString>(v_).trimmed();
        QDate f = QDate::fromString(s, "yyyy-MM-dd");
        if (!f.isValid()) f = QDate::fromString(s, "dd/MM/yyyy");
        return es_fecha_vacia(f) ? QDate() : f;
    }
    return QDate();
}

bool Valor::logico() const {
    switch (tipo()) {
    case Tipo::Logico: return std::get<bool>(v_);
    case Tipo::Numero: return std::get<Decimal>(v_) != Decimal(0);
    case Tipo::Texto: {
        const QString s = std::get<QString>(v_).trimmed();
        return !s.isEmpty() && s != "0";
    }
    default: return false;
    }
}

QByteArray Valor::contenido() const {
    if (tipo() == Tipo::Bytes) return std::get<QByteArray>(v_);
    return texto().toUtf8();
}
