/*
 * Feeds table views from a result set or a compact text store. A shown cell is found through two
 * mappings: fila_origen takes the shown row to the bound row, through the filter if one is set,
 * and origen_ takes the shown column to the source column. Binding clears the filter, headers,
 * check boxes, masks and indents, so those are set after enlazar; the block size and the reader
 * outlast it. Changes to the rows shown run between the begin and end calls that keep views in
 * step.
 */
#include "ui/base/modelo_cursor.h"

#include <algorithm>

#include "core/texto.h"
#include "ui/base/controles.h"
#include "ui/base/frm_base.h"

namespace controles_base {

modelo_cursor::modelo_cursor(QObject* padre) : QAbstractTableModel(padre) {}

void modelo_cursor::enlazar(Cursor cursor, const QStringList& columnas) {
    beginResetModel();
    cursor_ = std::move(cursor);
    // The source not in use is emptied. compacto_ has to be set before enlazar_columnas, which
    // chooses the source by it.
    almacen_ = {};
    compacto_ = false;
    enlazar_columnas(columnas);
    endResetModel();
}

void modelo_cursor::enlazar(almacen_textos filas, const QStringList& columnas) {
    beginResetModel();
    cursor_ = Cursor();
    almacen_ = std::move(filas);
    compacto_ = true;
    enlazar_columnas(columnas);
    endResetModel();
}

// Runs inside the callers' model reset, with the new source already in place.
void modelo_cursor::enlazar_columnas(const QStringList& columnas) {
    // A store is not read in parts: the reader appends to a result set.
    agotado_ = compacto_ || !traer_;
    // With blocks of 200, a set of 1000 rows starts with 200 shown and one of 90 with 90. Without
    // blocks this count is not used: mostradas() answers with all the rows read.
    mostradas_ = bloque_ > 0 ? std::min(bloque_, filas_leidas()) : 0;
    filtrado_ = false;
    filas_.clear();
    origen_.clear();
    encabezados_.clear();
    casillas_.clear();
    mascaras_.clear();
    sangrias_.clear();
    if (columnas.isEmpty()) {
        const int n = compacto_ ? almacen_.num_columnas() : cursor_.num_columnas();
        for (int i = 0; i < n; ++i) {
            origen_ << i;
            encabezados_ << (compacto_ ? almacen_.nombre(i) : cursor_.columna(i).nombre);
        }
    } else {
        for (const QString& c : columnas) {
            // A name not found keeps its place with a negative index, which data() turns into
            // blank cells.
            origen_ << (compacto_ ? almacen_.indice(c) : cursor_.indice(c.trimmed()));
            encabezados_ << c.trimmed();
        }
    }
}

QString modelo_cursor::texto(int fila, const QString& columna) const {
    if (compacto_) return almacen_.texto(fila, columna);
    if (fila < 0 || fila >= cursor_.filas()) return {};
    return cursor_.texto(fila, columna);
}

int modelo_cursor::fila_de(const QString& columna, const QString& texto) const {
    // A blank text would otherwise match the first row whose cell is blank.
    if (texto.trimmed().isEmpty()) return -1;
    if (compacto_) return almacen_.fila_de(almacen_.indice(columna), texto);
    const QString buscado = texto.trimmed();
    for (int f = 0; f < cursor_.filas(); ++f)
        if (cursor_.texto(f, columna) == buscado) return f;
    return -1;
}

void modelo_cursor::refrescar() {
    beginResetModel();
    // For use after the result set changed through cursor(). What was already scrolled to stays
    // shown, as far as rows remain: 400 shown and 300 left gives 300.
    if (bloque_ > 0) mostradas_ = std::min(std::max(mostradas_, bloque_), filas_leidas());
    endResetModel();
}

// Works before or after binding, as both work out the shown count again. A negative block counts
// as 0.
void modelo_cursor::por_bloques(int filas, Lector traer) {
    beginResetModel();
    bloque_ = std::max(0, filas);
    traer_ = std::move(traer);
    agotado_ = compacto_ || !traer_;
    mostradas_ = bloque_ > 0 ? std::min(bloque_, filas_leidas()) : 0;
    endResetModel();
}

int modelo_cursor::mostradas() const {
    // The filter goes first: its rows are all shown at once, whatever the block size.
    if (filtrado_) return int(filas_.size());
    return bloque_ > 0 ? mostradas_ : filas_leidas();
}

void modelo_cursor::mostrar_filas(std::vector<int> filas) {
    beginResetModel();
    // Drops rows outside the bound set, so that fila_origen gives data() only rows that exist.
    std::erase_if(filas, [this](int f) { return f < 0 || f >= filas_leidas(); });
    filas_ = std::move(filas);
    filtrado_ = true;
    endResetModel();
}

void modelo_cursor::mostrar_todas() {
    beginResetModel();
    // The filter left mostradas_ alone, so a view in blocks returns to as many rows as it had
    // before.
    filtrado_ = false;
    filas_.clear();
    endResetModel();
}

int modelo_cursor::fila_origen(int fila) const {
    if (fila < 0 || fila >= mostradas()) return -1;
    // With the filter 7, 2, 5, shown row 1 is bound row 2; without a filter both numbers are the
    // same.
    return filtrado_ ? filas_[size_t(fila)] : fila;
}

std::vector<int> filas_que_contienen(const Cursor& filas, const QString& buscada, const QString& texto,
                                     const QString& orden) {
    std::vector<int> r;
    const int b = filas.indice(buscada), o = filas.indice(orden);
    // An unknown search column finds nothing, while an unknown order column just leaves the rows
    // in result-set order. An empty text is contained in every value and so keeps every row.
    if (b < 0) return r;
    for (int i = 0; i < filas.filas(); ++i)
        if (filas.valor(i, b).t().contains(texto, Qt::CaseInsensitive)) r.push_back(i);
    if (o >= 0) {
        // Sort keys are read once per match and stored under the row's own number, so the
        // comparison does not go back to the result set. The slots of other rows stay empty.
        std::vector<QString> claves(size_t(filas.filas()));
        for (int i : r) claves[size_t(i)] = filas.valor(i, o).t().trimmed();
        // Stable, so rows with equal keys keep their result-set order.
        std::stable_sort(r.begin(), r.end(), [&](int x, int y) {
            return texto::comparar_local(claves[size_t(x)], claves[size_t(y)]) < 0;
        });
    }
    return r;
}

void modelo_cursor::mascara(int columna, int decimales) {
    if (columna >= 0 && columna < origen_.size()) mascaras_.insert(columna, decimales);
}

bool modelo_cursor::canFetchMore(const QModelIndex& padre) const {
    if (padre.isValid() || bloque_ <= 0 || filtrado_) return false;
    // More can come from rows held but not yet shown, or from a reader that has not reported its
    // end.
    return mostradas_ < filas_leidas() || !agotado_;
}

void modelo_cursor::fetchMore(const QModelIndex& padre) {
    if (!canFetchMore(padre)) return;
    // Reads only when the rows held cannot fill the next block: with 200 shown, blocks of 200 and
    // 300 held, 400 is over 300 and the reader is called. The rows it appends stay out of
    // rowCount() until mostradas_ grows below.
    if (mostradas_ + bloque_ > filas_leidas() && !agotado_) {
        const int antes = cursor_.filas();
        agotado_ = !traer_(cursor_);
        // Nothing new read is the end too, whatever the reader said.
        if (cursor_.filas() == antes) agotado_ = true;
    }
    const int hasta = std::min(mostradas_ + bloque_, filas_leidas());
    // beginInsertRows needs at least one row, so an empty read ends here.
    if (hasta <= mostradas_) return;
    // The last row is inclusive: going from 200 to 400 shown announces rows 200 to 399.
    beginInsertRows({}, mostradas_, hasta - 1);
    mostradas_ = hasta;
    endInsertRows();
}

void modelo_cursor::encabezado(int columna, const QString& texto) {
    if (columna < 0 || columna >= encabezados_.size()) return;
    encabezados_[columna] = texto;
    emit headerDataChanged(Qt::Horizontal, columna, columna);
}

void modelo_cursor::sangria(int columna) {
    if (columna >= 0 && columna < origen_.size()) sangrias_ << columna;
}

void modelo_cursor::casilla(int columna) {
    if (columna < 0 || columna >= origen_.size() || casillas_.contains(columna)) return;
    casillas_ << columna;
    // Makes views redraw the column; with no rows there is no valid index to announce.
    if (mostradas() > 0) emit dataChanged(index(0, columna), index(mostradas() - 1, columna));
}

int modelo_cursor::columna_origen(int columna) const {
    return columna >= 0 && columna < origen_.size() ? origen_[columna] : -1;
}

// A flat table: a cell has no child rows, so a valid parent answers 0.
int modelo_cursor::rowCount(const QModelIndex& padre) const { return padre.isValid() ? 0 : mostradas(); }

int modelo_cursor::columnCount(const QModelIndex& padre) const { return padre.isValid() ? 0 : int(origen_.size()); }

QString modelo_cursor::texto(const Valor& v) {
    if (v.es_fecha()) {
        const QDate f = v.fecha();
        return f.isValid() ? f.toString(QString::fromLatin1(kFormatoFecha)) : QString();
    }
    return v.t();
}

QVariant modelo_cursor::data(const QModelIndex& i, int rol) const {
    if (!i.isValid() || i.row() >= mostradas()) return {};
    const int c = columna_origen(i.column());
    if (c < 0) return rol == Qt::DisplayRole ? QVariant(QString()) : QVariant();
    if (compacto_) return dato_compacto(i, c, rol);
    const Valor& v = cursor_.valor(fila_origen(i.row()), c);
    // Tested before the mask, so a column given both shows as a check box. The blank display text
    // leaves only the box visible.
    if (casillas_.contains(i.column())) {
        if (rol == Qt::CheckStateRole) return QVariant(int(texto(v).trimmed() == "1" ? Qt::Checked : Qt::Unchecked));
        return rol == Qt::DisplayRole ? QVariant(QString()) : QVariant();
    }
    // With a mask of 2 places, the text 1234.5 shows as 1,234.50 aligned right, while abc shows
    // unchanged and aligned left.
    if (const auto m = mascaras_.constFind(i.column()); m != mascaras_.cend()) {
        // A count that arrives as text shows as the number it is.
        const bool numero = v.es_numero() || (v.es_texto() && Decimal::leer(v.t()));
        if (rol == Qt::DisplayRole) return numero ? numero_con_mascara(v.numero(), *m) : texto(v);
        if (rol == Qt::TextAlignmentRole)
            return QVariant::fromValue(Qt::Alignment((numero ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter));
        return {};
    }
    if (rol == Qt::DisplayRole) {
        if (!sangrias_.contains(i.column()) || !v.es_texto()) return texto(v);
        // Takes the text with its leading blanks, which the usual path trims, and cuts only those
        // at the end.
        QString t = v.texto();
        while (!t.isEmpty() && t.back().isSpace()) t.chop(1);
        return t;
    }
    if (rol == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment((v.es_numero() ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter));
    return {};
}

QVariant modelo_cursor::dato_compacto(const QModelIndex& i, int c, int rol) const {
    // The store keeps the texts as shown; a number is told by its column's kind.
    const QString t = almacen_.texto(fila_origen(i.row()), c);
    if (casillas_.contains(i.column())) {
        if (rol == Qt::CheckStateRole) return QVariant(int(t == "1" ? Qt::Checked : Qt::Unchecked));
        return rol == Qt::DisplayRole ? QVariant(QString()) : QVariant();
    }
    // The column's kind decides the alignment unless there is a mask; then each text is judged by
    // itself, and one that does not read as a number goes left.
    bool numero = almacen_.es_numero(c);
    if (const auto m = mascaras_.constFind(i.column()); m != mascaras_.cend()) {
        const std::optional<Decimal> d = Decimal::leer(t);
        numero = d.has_value();
        if (rol == Qt::DisplayRole) return numero ? numero_con_mascara(*d, *m) : t;
    } else if (rol == Qt::DisplayRole) {
        return t;
    }
    if (rol == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment((numero ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter));
    return {};
}

QVariant modelo_cursor::headerData(int seccion, Qt::Orientation o, int rol) const {
    // Vertical headers get no data, so rows carry no numbers.
    if (o != Qt::Horizontal) return {};
    if (rol == Qt::DisplayRole) return seccion >= 0 && seccion < encabezados_.size() ? encabezados_[seccion] : QString();
    // Long headers wrap onto the second line the header height leaves them.
    if (rol == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    return {};
}

}  // namespace controles_base
