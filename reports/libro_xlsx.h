#pragma once
// The spreadsheet-template filler: opens a workbook (.xlsx), writes cells of
// the sheet that is active when it opens, and saves it under another name.
// A written cell keeps the template's style (borders, fonts, number and date
// formats); numbers and dates are written as values, texts as texts.
#include <QByteArray>
#include <QColor>
#include <QString>
#include <QStringList>
#include <memory>

#include "core/valor.h"

namespace reportes {

class LibroXlsx {
public:
    LibroXlsx();
    ~LibroXlsx();
    LibroXlsx(LibroXlsx&&) noexcept;
    LibroXlsx& operator=(LibroXlsx&&) noexcept;

    // False, with the reason, when the file is not a workbook this filler reads.
    bool abrir(const QString& ruta, QString* error = nullptr);

    // "D15" and the like. Text (also an empty one) as a text cell, a number as
    // a number, a date as the spreadsheet's day number; an unset or null
    // value empties the cell. False for a cell reference that is not one.
    bool escribir(const QString& celda, const Valor& valor);

    // What a cell holds: its text, its number as plain text, or empty.
    QString leer(const QString& celda) const;
    // The cell's style index in the template (0: none).
    int estilo(const QString& celda) const;

    // Gives the cell the style of another cell of the template (its index,
    // as estilo() reads it); the value stays. False for a bad reference or
    // an index the workbook does not have.
    bool poner_estilo(const QString& celda, int estilo);
    // Fills the cell with a solid colour over the style it has (font,
    // borders and number format stay). False for a bad reference or a
    // workbook without styles.
    bool rellenar(const QString& celda, const QColor& color);
    // The solid fill colour of a cell; invalid when it has none.
    QColor relleno(const QString& celda) const;
    // Merges a range ("G5:H5"); false for a range that is not one.
    bool combinar(const QString& rango);
    // The merged ranges of the sheet, in the order they stand.
    QStringList combinadas() const;

    // Writes the workbook to `ruta` under a temporary name in the same folder
    // and renames it when complete, replacing a file of that name.
    bool guardar(const QString& ruta, QString* error = nullptr) const;

    // The letters of a column by its number (1: "A", 27: "AA").
    static QString letras_columna(int columna);

    // The spreadsheet's day number of a date (1900 date system).
    static qint64 numero_de_dia(const QDate& fecha);

private:
    struct Estado;
    std::unique_ptr<Estado> e_;
};

}  // namespace reportes
