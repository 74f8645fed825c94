#pragma once
// The summary of a desk before its closing: one row per means of payment
// (the float first) and their total. "Confirmar" answers the total and the
// cash (the rows of kind "E"), both with two decimals, joined by "|"
// ("1520.50|980.00"); closing otherwise answers "X".
#include "core/decimal.h"
#include "ui/base/controles.h"
#include "ui/base/frm_proceso.h"

class frm_resumen_caja : public controles_base::frm_proceso {
    Q_OBJECT
public:
    frm_resumen_caja();
    bool iniciar(const QVariantList& argumentos) override;
    void confirmar();

    controles_base::grd* GrdResumen;
    controles_base::txt* TxtTotal;
    controles_base::btn* BtnConfirmar;

private:
    Decimal total_, efectivo_;
};
