#pragma once
// Many rows of a few columns kept as their texts, compactly. A result set
// holds a 32-byte value per cell plus each text's own heap block, about 530
// bytes a row for seven short columns; a register of hundreds of thousands
// of rows shown or searched whole is kept here instead: each column's texts
// (UTF-8, trimmed, as a grid shows them) one after another, each ended by a
// zero byte, and where each row begins.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

#include "core/cursor.h"
#include "core/odbc.h"

namespace controles_base {

class almacen_textos {
public:
    almacen_textos() = default;
    // The columns kept, by the names of the read that fills them.
    explicit almacen_textos(const QStringList& columnas);

    int num_columnas() const { return int(nombres_.size()); }
    const QString& nombre(int columna) const { return nombres_[size_t(columna)]; }
    // Whatever the case; -1 when absent.
    int indice(const QString& nombre) const;
    // The column of the read behind a kept one (width, kind); what the first
    // row brought, blank before it.
    const Cursor::Columna& columna(int c) const { return columnas_[size_t(c)]; }
    // The column's values came as numbers (a grid aligns them right).
    bool es_numero(int c) const { return numeros_[size_t(c)]; }

    // The rows go; the columns stay.
    void vaciar();
    // A row of a read: each kept column by name, looked up on the first row;
    // a kept column the read lacks is a programming error and stays empty.
    void agregar(const odbc::Fila& fila);
    // A row of texts, in the order of the kept columns.
    void agregar(const QStringList& textos);

    int filas() const { return filas_; }
    QString texto(int fila, int columna) const;
    // The text of the named column; empty when the row or the column is absent.
    QString texto(int fila, const QString& columna) const { return texto(fila, indice(columna)); }
    // The first row whose column holds exactly `texto` (trimmed); -1 when none.
    int fila_de(int columna, const QString& texto) const;
    // Bytes held, the row starts included.
    qint64 bytes() const;

    // The rows whose text of the column contains `buscado` (exact in case),
    // from the row `desde`, in the order read; at most `maximo` rows are added
    // to `encontradas`. Returns the row the next call goes on from (filas()
    // when the whole store was walked).
    int buscar(int columna, const QByteArray& buscado, int desde, int maximo, std::vector<int>& encontradas) const;

private:
    void agregar_texto(int columna, QStringView texto);

    std::vector<QString> nombres_;
    std::vector<Cursor::Columna> columnas_;
    std::vector<bool> numeros_;
    std::vector<int> de_la_lectura_;  // where each kept column stands in the rows read, found once
    std::vector<QByteArray> textos_;
    std::vector<std::vector<quint32>> inicios_;
    int filas_ = 0;
};

}  // namespace controles_base
