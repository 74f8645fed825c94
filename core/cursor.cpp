#include "core/cursor.h"

#include <QDateTime>
#include <atomic>

#include "core/comprobacion.h"

QString Cursor::nuevo_nombre() {
    // Milliseconds since the epoch and a run counter, in base 36: unique within a run.
    static std::atomic<quint64> contador{0};
    const quint64 n = quint64(QDateTime::currentMSecsSinceEpoch()) * 1000 + (contador++ % 1000);
    QString s = QString::number(n, 36).toUpper().right(9).rightJustified(9, '0');
    return "NCA_" + s;
}

int Cursor::buscar_columna(const std::vector<Columna>& columnas, const QString& nombre) {
    for (size_t i = 0; i < columnas.size(); ++i)
        if (columnas[i].nombre == nombre) return int(i);
    for (size_t i = 0; i < columnas.size(); ++i)
        if (columnas[i].nombre.compare(nombre, Qt::CaseInsensitive) == 0) return int(i);
    return -1;
}

int Cursor::indice(const QString& nombre) const { return buscar_columna(columnas_, nombre); }

const Valor& Cursor::valor(int fila, const QString& col) const {
    static const Valor vacio;
    const int c = indice(col);
    // A set that has columns and lacks this one: a misspelt name reads as empty.
    if (c < 0 && !columnas_.empty()) comprobacion::aviso_programa("El resultado " + nombre_ + " no tiene la columna " + col);
    if (c < 0 || fila < 0 || fila >= filas()) return vacio;
    return filas_[size_t(fila)][size_t(c)];
}
