#pragma once
// The one table model through which grids show a result set, or the same
// rows kept as texts in a compact store (almacen_textos). It owns what it is
// bound to, so that the rows live as long as the grid and its window.
#include <QAbstractTableModel>
#include <QHash>
#include <QSet>
#include <QStringList>
#include <QVector>
#include <functional>
#include <vector>

#include "core/cursor.h"
#include "ui/base/almacen_textos.h"

namespace controles_base {

class modelo_cursor : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit modelo_cursor(QObject* padre = nullptr);

    // `columnas` chooses and orders the columns shown; all of them when empty.
    // A name the result set lacks shows an empty column.
    void enlazar(Cursor cursor, const QStringList& columnas = {});
    // Bound to a compact store instead (a register too large for a result
    // set): the result set is then empty, and the rows are read through
    // filas_leidas(), texto() and fila_de(), which serve either binding.
    void enlazar(almacen_textos filas, const QStringList& columnas = {});
    const Cursor& cursor() const { return cursor_; }
    Cursor& cursor() { return cursor_; }
    const almacen_textos& almacen() const { return almacen_; }
    bool compacto() const { return compacto_; }
    // The rows bound, shown or not.
    int filas_leidas() const { return compacto_ ? almacen_.filas() : cursor_.filas(); }
    // The trimmed text of a bound row's column; empty when absent.
    QString texto(int fila, const QString& columna) const;
    // The first bound row whose column holds the text (trimmed); -1 when
    // none or when the text is empty.
    int fila_de(const QString& columna, const QString& texto) const;
    void refrescar();
    void encabezado(int columna, const QString& texto);
    // The shown column's values read as 1 (checked) or anything else
    // (unchecked) and show as a check box that cannot be changed; until the
    // next binding.
    void casilla(int columna);
    // The shown column's numbers (and texts that read as numbers) show with
    // that many places and their thousands grouped (1,234.500000), as its
    // mask, aligned right; until the next binding.
    void mascara(int columna, int decimales);
    // The shown column's texts keep their leading blanks (an indented
    // outline); until the next binding. Bound to a store, whose texts are
    // kept trimmed, it changes nothing.
    void sangria(int columna);
    // The result-set column behind a shown column; -1 when none.
    int columna_origen(int columna) const;
    bool es_casilla(int columna) const { return casillas_.contains(columna); }

    // Rows reach the view a block at a time, as it scrolls to them. With
    // `traer`, a read in parts: when the rows held run out it appends the
    // next ones to the result set and answers false once there are no more.
    // A block of 0 shows every row at once (the default).
    using Lector = std::function<bool(Cursor&)>;
    void por_bloques(int filas, Lector traer = {});
    bool canFetchMore(const QModelIndex& padre) const override;
    void fetchMore(const QModelIndex& padre) override;

    // A filter held on the workstation: only these rows of the result set
    // are shown, in this order, until the next binding or mostrar_todas().
    // Rows are then not read in blocks.
    void mostrar_filas(std::vector<int> filas);
    void mostrar_todas();
    // The result-set row behind a shown row; -1 when none.
    int fila_origen(int fila) const;

    int rowCount(const QModelIndex& padre = {}) const override;
    int columnCount(const QModelIndex& padre = {}) const override;
    QVariant data(const QModelIndex& i, int rol = Qt::DisplayRole) const override;
    QVariant headerData(int seccion, Qt::Orientation o, int rol = Qt::DisplayRole) const override;

    // The text a value shows: trimmed text, plain decimal numbers, dates as
    // dd/mm/yyyy, the empty date blank.
    static QString texto(const Valor& v);

private:
    int mostradas() const;

    void enlazar_columnas(const QStringList& columnas);
    QVariant dato_compacto(const QModelIndex& i, int columna, int rol) const;

    Cursor cursor_;
    almacen_textos almacen_;
    bool compacto_ = false;
    int bloque_ = 0;
    int mostradas_ = 0;
    Lector traer_;
    bool agotado_ = true;
    QVector<int> origen_;
    QStringList encabezados_;
    QSet<int> casillas_;
    QHash<int, int> mascaras_;
    QSet<int> sangrias_;
    bool filtrado_ = false;
    std::vector<int> filas_;
};

// The rows of a result set whose column `buscada` holds `texto` anywhere
// (whatever the case), ordered by the text of column `orden` as the
// workstation's language orders it.
std::vector<int> filas_que_contienen(const Cursor& filas, const QString& buscada, const QString& texto,
                                     const QString& orden);

}  // namespace controles_base
