#pragma once
// A close order aimed at an open session of another user: that user's
// program shows the close notice at its next poll and ends.
#include "ui/base/controles.h"
#include "ui/base/frm_base.h"

class frm_orden_cierre_sistema : public controles_base::frm_base {
    Q_OBJECT
public:
    frm_orden_cierre_sistema();
    bool iniciar(const QVariantList& argumentos) override;

private:
    void enviar();

    controles_base::cmb* sesiones_;
    controles_base::edt* mensaje_;
    controles_base::btn* enviar_;
};
