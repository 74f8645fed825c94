#pragma once
// The base of the picker panels: a code box, a search button that opens a
// selection window by name, and the description of the chosen entry. The
// panel holds a key only with its description; it signals every change of
// its key, whether typed, found or set by the host.
//
// A card panel shows its entry in read-only boxes below the code row instead
// of one description (a property card, a meter card); it keeps its key in the
// way its hosts expect and takes the search result and the left code box
// through the two hooks below.
//
// A panel of levels (a group then one of its entries; a format, a title, a
// subtitle, an option) shows each level in a read-only box with its search
// button, all opening the same selection window: the first level with no
// argument, each other one with the key of the level above. The answer
// becomes the level's key ("X" when nothing was chosen) and a key other than
// "X" shows its description. A level's button works only while the level
// above shows a text, and choosing a level empties every level below it. The
// panel's key is its last level's, held only with its description.
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVariantList>
#include <vector>

#include "ui/base/controles.h"

namespace controles_base {

class cnt_selector : public cnt, public enlazable {
    Q_OBJECT
public:
    // `ventana`: the selection window the search button opens; its result
    // other than "X" becomes the panel's key.
    cnt_selector(const QString& ventana, QWidget* padre = nullptr);

    // The key shown; empty when none.
    QString valor() const { return clave_; }
    // Shows the key with its description; a key without one empties the panel.
    void poner_valor(const QString& clave);
    // The search button: opens the selection window with `argumentos_busqueda`.
    virtual void buscar();

    // ---- A panel of levels
    // What the button of level `n` (from 0) does, with its rule: a host that
    // replaces the button's rule with one of its own calls this from it.
    void elegir_nivel(int n);
    // Whether the button of level `n` works: the first level unless it is
    // fixed, another while the level above shows a text and holds a key.
    bool nivel_abierto(int n) const;
    // The grid of the levels (label, box, button), for a host's own rows below them.
    QGridLayout* rejilla_niveles() const { return niveles_capa_; }

    // The binding: the panel's key (a card panel keeps it its own way).
    Valor valor_campo() const override { return valor(); }
    bool poner_campo(const Valor& v) override {
        poner_valor(v.t());
        return valor() == v.t();
    }
    bool campo_vacio() const override {
        const QString k = valor_campo().t();
        return k.isEmpty() || k == QLatin1String("X");
    }

    QVariantList argumentos_busqueda;
    txt* codigo;
    btnimg* boton;
    txt* descripcion;

signals:
    void cambiado(const QString& clave);

protected:
    // The description of a key; empty when the key is unknown.
    virtual QString describir(const QString& /*clave*/) { return {}; }
    // Whether a typed code is complete enough to be looked up when the box
    // is left; an incomplete one stays in the box and nothing is looked up.
    virtual bool completo(const QString& /*codigo*/) const { return true; }
    // A search that answered a key (not "X").
    virtual void elegido(const QString& clave) { poner_valor(clave); }
    // The code box was left: a complete code other than the key is looked up.
    virtual void codigo_dejado();

    // The card: the code row gets `rotulo` as its label, the description
    // box goes, and the rows of `dato` follow, `pares` label-and-box pairs a
    // row. The card's boxes only show data, so they are disabled.
    // `ancho_rotulo`: the width of the labels of the first column.
    void como_tarjeta(const char* rotulo, int pares = 1, int ancho_rotulo = 96);
    // A box of the card in the next free pair; `ancho` pairs wide.
    txt* dato(const char* rotulo, const char* nombre, int ancho = 1);
    edt* dato_nota(const char* rotulo, const char* nombre, int alto, int ancho = 1);
    // A check box of the card, captioned `texto`, that only shows a 0/1 value.
    chk* dato_casilla(const char* rotulo, const char* nombre, const QString& texto, int ancho = 1);
    // Empties every box of the card and unticks its check boxes.
    void vaciar_datos();

    // A level, below the ones before: its label, the names of its box and
    // button, the key property the host reads and sets (it must outlive the
    // panel's use, a member of the panel) and the length of its keys, the
    // first characters of the keys below it. The first level takes the
    // panel's own description box and search button; the code box goes.
    void nivel(const char* rotulo, const char* caja, const char* boton, QString& clave, int largo, txt*& t,
               btnimg*& b);
    // The first level locked to one entry for the panel's life: its key and
    // description shown, its button disabled, kept when the panel is emptied.
    void fijar_primer_nivel(const QString& clave);

private:
    void poner_dato(const char* rotulo, QWidget* caja, int ancho);

    struct Nivel {
        QString* clave;
        txt* caja;
        btnimg* boton;
        int largo;
    };
    // Levels `desde` and below lose their keys and texts (a fixed first level stays).
    void vaciar_niveles(int desde);
    // A stored last-level key shown with the levels above it; a level whose
    // key has no description is left empty, with those below.
    void mostrar_niveles(const QString& clave);
    // The panel's key follows its last level (only with its description).
    void seguir_ultimo_nivel();

    QString ventana_;
    QString clave_;
    QHBoxLayout* fila_codigo_;
    QGridLayout* tarjeta_ = nullptr;
    int pares_ = 1;
    int celda_ = 0;  // next free pair of the card, counted row by row
    int ancho_rotulo_ = 96;
    QList<QWidget*> datos_;
    std::vector<Nivel> niveles_;
    QGridLayout* niveles_capa_ = nullptr;
    bool primero_fijo_ = false;
};

}  // namespace controles_base
