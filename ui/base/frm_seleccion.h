#pragma once
// The selection window: a list or a grid of rows, each holding a key; a
// double-click or Enter on a row hands its key back, the close box hands back
// "X". With a filter box, the text typed is sent to the server once it has
// the given number of characters, and the rows come back for that text. With
// a locator box, the rows stay and the text typed moves to the first row
// whose text begins with it.
// The grid shows the rows a block at a time, as they are scrolled to.
#include <QList>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>

#include "core/cursor.h"
#include "ui/base/controles.h"
#include "ui/base/frm_base.h"
#include "ui/base/frm_listado.h"

namespace controles_base {

class frm_seleccion : public frm_base {
    Q_OBJECT
public:
    enum class Vista { Lista, Rejilla };
    // The data call; the filter is the text typed (empty without a filter box).
    using Fuente = std::function<Cursor(const QString& filtro)>;
    static constexpr int kBloque = 200;

    explicit frm_seleccion(Vista vista, QWidget* padre = nullptr);

    bool iniciar(const QVariantList& argumentos) override;

    // The key of the current row; empty when none.
    QString clave_actual() const;
    // Hands the current row's key back and closes; nothing without a row.
    void elegir();
    // Sends the filter now (the box waits a moment after each key).
    void filtrar();
    // Fills the view from rows (what the data call does). A list shows the
    // text column and holds the key column, in the order of the rows.
    virtual void llenar(Cursor filas);

    // The locator's step: the first row whose trimmed text of the locator's
    // column begins with the trimmed text becomes current and the box is
    // white; none does: the box turns red and the current row stays; an
    // empty box goes back to the first row (so by default: the options of
    // poner_localizador may send a miss to the first row, and leave the
    // current row where it is when the box is emptied).
    void localizar();

    lst* lista = nullptr;
    grd* grilla = nullptr;
    txt* filtro = nullptr;
    txt* localizador = nullptr;

protected:
    // The data call and the columns: the key column, and the text column of
    // a list or the columns of a grid.
    void poner_fuente(Fuente fuente, const QString& columna_clave, const QString& columna_texto);
    void poner_fuente(Fuente fuente, const QString& columna_clave, QList<columna_grilla> columnas);
    // A filter box above the rows: a call once the text has `minimo`
    // characters; below that the view stays empty. With 0, every text
    // calls, the empty one too (at the opening as well). With `marcar` the
    // box turns red when a text of that length brings no row, white otherwise.
    void poner_filtro(const char* texto, int minimo, bool marcar = false);
    // A locator box above the rows of a grid, over the result-set column
    // `columna`, with the locator's case, miss and emptied-box rules (ui/base/controles.h).
    void poner_localizador(const QString& columna, Localizar opciones = {});
    // The window's layout: the rows' view, below the filter box; a window
    // puts controls of its own around them.
    QVBoxLayout* capa() const;
    // The rows read for the opening's arguments; by default the data call
    // without filter, unless the window filters.
    virtual Cursor leer(const QVariantList& argumentos);

    bool eventFilter(QObject* o, QEvent* e) override;

private:
    Vista vista_;
    Fuente fuente_;
    QString columna_clave_, columna_texto_;
    QList<columna_grilla> columnas_;
    int minimo_ = 0;
    bool marcar_ = false;
    QString columna_localizador_;
    Localizar opciones_localizador_;
    QTimer espera_;
};

}  // namespace controles_base
