#pragma once
// The notice of a remote close: it names who required it and his message,
// counts 20 seconds down and cannot be refused. Argument: the order id (an
// empty one does not open). Result "S" when it closes, by the countdown or
// by its button.
#include "ui/base/controles.h"
#include "ui/base/frm_base.h"

class frm_cierre : public controles_base::frm_base {
    Q_OBJECT
public:
    static constexpr int kSegundos = 20;

    frm_cierre();
    bool iniciar(const QVariantList& argumentos) override;
    void reject() override {}

    // One second of the countdown.
    void paso();
    controles_base::crono* reloj() const { return reloj_; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    void terminar();

    QLabel* titulo_;
    QLabel* remitente_;
    controles_base::edt* mensaje_;
    controles_base::btn* cerrar_;
    controles_base::crono* reloj_;
    int cuenta_ = kSegundos;
};
