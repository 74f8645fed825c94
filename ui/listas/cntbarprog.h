#pragma once
// A horizontal progress bar with its percentage label, driven by its host:
// iniciar_barra before a run, setear_barra as it advances.
#include <QFrame>

#include "ui/base/controles.h"

namespace cntrs_especificos {

class cntbarprog : public controles_base::cnt {
    Q_OBJECT
public:
    // The width of the full bar, in pixels.
    static constexpr int kAncho = 500;

    explicit cntbarprog(QWidget* padre = nullptr);

    // "0.00%" and an empty bar; the label keeps its colour.
    void iniciar_barra();
    // `valor` of `total` (greater than zero): the percentage with two
    // decimals, the bar's width, and the label's colour by how far the bar reached.
    void setear_barra(double valor, double total);

    QFrame* CdrBarra;
    controles_base::etiqueta* LbEtiqueta;
};

}  // namespace cntrs_especificos
