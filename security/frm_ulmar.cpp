/*
 * Plays a splash animation from a single timer. showEvent starts the timer, and paso moves through
 * a pause, the growth of the picture and a final wait, then stops the timer and closes. inicio_
 * and espera_ hold the progress of the two waits, while the growth is read back from the picture's
 * own size.
 */
#include "security/frm_ulmar.h"

#include <cmath>

#include "ui/base/estilo.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

ventanas::Registro<frm_ulmar> registro("frm_ulmar");

// Centred on the point 300, 125: each edge the whole part of the centre less half the size.
QRect centrado(int ancho, int alto) {
    // For 305 x 127 the corner is 147.5, 61.5, floored to 147, 61; whole-number halving would give
    // 148, 62.
    return QRect(int(std::floor(300 - ancho / 2.0)), int(std::floor(125 - alto / 2.0)), ancho, alto);
}

}  // namespace

frm_ulmar::frm_ulmar() {
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowTitle(QString());
    setFixedSize(kAncho, kAlto);
    estilo::poner_rol(this, estilo::kFondoBlanco);

    foto_ = new imagen(this, QStringLiteral("ul600_250.jpg"), true);
    foto_->setObjectName("imgul");
    foto_->setGeometry(centrado(kAnchoInicial, kAltoInicial));

    reloj_ = new crono(this, 20);
    connect(reloj_, &QTimer::timeout, this, &frm_ulmar::paso);
}

bool frm_ulmar::iniciar(const QVariantList&) {
    retorno = QStringLiteral("X");
    return true;
}

void frm_ulmar::showEvent(QShowEvent* e) {
    frm_base::showEvent(e);
    // Once the animation has ended with "S", showing the window again does not restart it.
    if (!reloj_->isActive() && retorno != QVariant(QStringLiteral("S"))) reloj_->start();
}

void frm_ulmar::paso() {
    // A short pause before the picture grows.
    if (inicio_ < 20) ++inicio_;
    // The twentieth tick brings inicio_ to 20 and already grows the picture, so 19 ticks pass
    // quietly.
    if (inicio_ < 20) return;

    int ancho = foto_->width(), alto = foto_->height();
    const bool lleno_antes = ancho >= kAncho && alto >= kAlto;
    if (!lleno_antes) {
        if (ancho < kAncho) ancho = std::min(ancho + 5, kAncho);
        if (alto < kAlto) alto = std::min(alto + 2, kAlto);
        foto_->setGeometry(centrado(ancho, alto));
    }
    if (ancho < kAncho || alto < kAlto) return;

    espera_ += 40;
    if (espera_ < 3000) return;
    reloj_->stop();
    retorno = QStringLiteral("S");
    cerrar();
}
