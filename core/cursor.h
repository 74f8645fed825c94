#pragma once
// A result set: the rows of one call, owned by whoever received it and
// released with it. It carries the "NCA" name the system gives every result
// set; a call that failed hands back an empty one marked failed.
#include <QString>
#include <vector>

#include "core/valor.h"

class Cursor {
public:
    struct Columna {
        QString nombre;
        int tipo_sql = 0;
        int ancho = 0;
        int decimales = 0;
        bool texto_corto = false;  // fixed-width text of at most 254 characters
    };

    // The column named `nombre` whatever the case; -1 when absent. Rows read
    // by name look their columns up once per value, so the name as the
    // server spelt it is tried first: a plain comparison, which a different
    // length ends at once.
    static int buscar_columna(const std::vector<Columna>& columnas, const QString& nombre);

    Cursor() = default;
    explicit Cursor(QString nombre) : nombre_(std::move(nombre)) {}
    // "NCA" and a time-based suffix: "_" and nine letters or digits.
    static QString nuevo_nombre();

    const QString& nombre() const { return nombre_; }
    bool fallido() const { return fallido_; }
    void marcar_fallido() { fallido_ = true; }

    int filas() const { return int(filas_.size()); }
    bool vacio() const { return filas_.empty(); }
    int num_columnas() const { return int(columnas_.size()); }
    const Columna& columna(int i) const { return columnas_[size_t(i)]; }
    int indice(const QString& nombre) const;  // whatever the case; -1 when absent
    const Valor& valor(int fila, int col) const { return filas_[size_t(fila)][size_t(col)]; }
    // An absent row or column reads as unset.
    const Valor& valor(int fila, const QString& col) const;
    QString texto(int fila, const QString& col) const { return valor(fila, col).t(); }

    // Filled by the gateway.
    std::vector<Columna>& columnas() { return columnas_; }
    std::vector<std::vector<Valor>>& filas_mut() { return filas_; }

private:
    QString nombre_;
    bool fallido_ = false;
    std::vector<Columna> columnas_;
    std::vector<std::vector<Valor>> filas_;
};
