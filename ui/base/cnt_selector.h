#pragma once
// The base of the picker panels: a code box, a search button that opens a
// selection window by name, and the description of the chosen entry. The
// panel holds a key only with its description; it signals every change of
// its key, whether typed, found or set by the host.
#include <QVariantList>

#include "ui/base/controles.h"

namespace controles_base {

class cnt_selector : public cnt {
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

    QVariantList argumentos_busqueda;
    txt* codigo;
    btnimg* boton;
    txt* descripcion;

signals:
    void cambiado(const QString& clave);

protected:
    // The description of a key; empty when the key is unknown.
    virtual QString describir(const QString& clave) = 0;
    // Whether a typed code is complete enough to be looked up when the box
    // is left; an incomplete one stays in the box and nothing is looked up.
    virtual bool completo(const QString& /*codigo*/) const { return true; }

private:
    QString ventana_;
    QString clave_;
};

}  // namespace controles_base
