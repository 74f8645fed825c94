#pragma once
// The choice of one of the periods the database counts as active. Returns
// the chosen Id_Periodo, or "X" when closed without a choice.
#include "ui/base/controles.h"
#include "ui/base/frm_base.h"

class frm_seleccionar_periodo_activo : public controles_base::frm_base {
    Q_OBJECT
public:
    frm_seleccionar_periodo_activo();
    bool iniciar(const QVariantList& argumentos) override;

    controles_base::lst* lstPeriodos;
};
