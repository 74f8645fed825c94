#pragma once
// A close order aimed at an open session of another user: that user's
// program shows the close notice at its next poll and ends.
#include "ui/base/controles.h"
#include "ui/base/frm_datos.h"

class frm_orden_cierre_sistema : public controles_base::frm_datos {
    Q_OBJECT
public:
    frm_orden_cierre_sistema();

protected:
    bool preparar() override;
    void completar() override;
    void grabado() override;

private:
    QString sesion_elegida() const;

    controles_base::cmb* sesiones_;
    controles_base::edt* mensaje_;
};
