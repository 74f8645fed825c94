#include "aabasent.h"

#include <cassert>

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

aabasent::aabasent(const char* tabla, const Columna* columnas, int n)
    : tabla_(QString::fromLatin1(tabla)), columnas_(columnas), valores_(size_t(n)) {}

int aabasent::indice(const QString& nombre) const {
    for (int i = 0; i < num_campos(); ++i)
        if (nombre.compare(QLatin1String(columnas_[i].nombre), Qt::CaseInsensitive) == 0) return i;
    return -1;
}

Valor& aabasent::operator[](const QString& nombre) {
    const int i = indice(nombre);
    assert(i >= 0 && "column not in table");
    if (i < 0) return sobrante_ = Valor();
    return campo(i);
}

const Valor& aabasent::operator[](const QString& nombre) const {
    const int i = indice(nombre);
    assert(i >= 0 && "column not in table");
    return i < 0 ? sobrante_ : campo(i);
}

}  // namespace Entidades
