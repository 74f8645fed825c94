/*
 * Turns a value and its total into a pixel width for the inner frame, a percentage text and a
 * style role for the label. The label lies on top of the bar at full width, so its role has to
 * follow how much of the bar has passed beneath it.
 */
#include "ui/listas/cntbarprog.h"

#include <algorithm>
#include <cmath>

#include "ui/base/estilo.h"

namespace cntrs_especificos {

cntbarprog::cntbarprog(QWidget* padre) : cnt(padre) {
    setFrameShape(QFrame::Box);
    setFixedSize(kAncho + 2 * frameWidth(), 24 + 2 * frameWidth());
    CdrBarra = new QFrame(this);
    CdrBarra->setObjectName(QStringLiteral("CdrBarra"));
    CdrBarra->setGeometry(frameWidth(), frameWidth(), 0, 24);
    estilo::poner_rol(CdrBarra, estilo::kBarraAvance);
    // The label stands over the middle of the bar, so the bar grows under it.
    LbEtiqueta = new controles_base::etiqueta(this, QStringLiteral("50.00%"));
    LbEtiqueta->setObjectName(QStringLiteral("LbEtiqueta"));
    LbEtiqueta->setAlignment(Qt::AlignCenter);
    LbEtiqueta->setGeometry(frameWidth(), frameWidth(), kAncho, 24);
    estilo::poner_rol(LbEtiqueta, estilo::kAvanceBajo);
    LbEtiqueta->raise();
}

void cntbarprog::iniciar_barra() {
    LbEtiqueta->setText(QStringLiteral("0.00%"));
    CdrBarra->resize(0, CdrBarra->height());
}

void cntbarprog::setear_barra(double valor, double total) {
    // Written as a negation so that NaN is turned away along with zero and negative totals; the
    // bar then stays as it was.
    if (!(total > 0)) return;
    const double x = kAncho * valor / total;
    LbEtiqueta->setText(QString::number(valor / total * 100.0, 'f', 2) + QLatin1Char('%'));
    CdrBarra->resize(std::clamp(static_cast<int>(std::floor(x)), 0, kAncho), CdrBarra->height());
    // The limits are pixels of the 500: 225 is 45% and 270 is 54%, either side of the centred
    // text. For 1 of 4, x is 125 and the role is kAvanceBajo; for 1 of 2, x is 250 and it is
    // kAvanceMedio. Outside 0 to 500 the role is left alone.
    if (x >= 0 && x < 225)
        estilo::poner_rol(LbEtiqueta, estilo::kAvanceBajo);
    else if (x >= 225 && x < 270)
        estilo::poner_rol(LbEtiqueta, estilo::kAvanceMedio);
    else if (x >= 270 && x <= kAncho)
        estilo::poner_rol(LbEtiqueta, estilo::kAvanceAlto);
}

}  // namespace cntrs_especificos
