#pragma once
// The splash window of the start: the product picture grows to 600 x 250 in
// the middle of the window, stays a moment and the window closes by itself
// with "S". No title bar; its closing only hands the result back.
#include "ui/base/controles.h"
#include "ui/base/frm_base.h"

class frm_ulmar : public controles_base::frm_base {
    Q_OBJECT
public:
    static constexpr int kAncho = 600, kAlto = 250;
    // The picture's size when the window opens.
    static constexpr int kAnchoInicial = 300, kAltoInicial = 125;

    frm_ulmar();
    bool iniciar(const QVariantList& argumentos) override;
    void reject() override {}

    // One tick of the 20-millisecond timer.
    void paso();
    controles_base::imagen* foto() const { return foto_; }
    controles_base::crono* reloj() const { return reloj_; }

protected:
    void cierre() override {}
    void showEvent(QShowEvent* e) override;

private:
    controles_base::imagen* foto_;
    controles_base::crono* reloj_;
    int inicio_ = 0;
    int espera_ = 0;
};
