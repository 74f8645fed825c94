#pragma once
// The opening of a cash desk: the current user, a cashier without an open
// desk, opens one with its float. Result "X" when nothing was opened, the
// new desk's key otherwise (the audit entry "0001" follows the save).
#include "ui/base/controles.h"
#include "ui/base/frm_datos.h"

class frm_apertura_caja : public controles_base::frm_datos {
    Q_OBJECT
public:
    frm_apertura_caja();

    controles_base::txt* TxtResponsable;
    controles_base::txt* TxtFecApertura;
    controles_base::txtdecimal* TxtMontoApertura;

protected:
    bool preparar() override;
    bool validar() override;
    void completar() override;
};
