#pragma once
// Every budget of every branch: a new budget or an existing one through the
// budget window, the customer's answer to a registered budget (approved or
// rejected, once), and the printed budget whatever its state.
#include "ui/base/frm_listado.h"

class frm_presupuesto_listado : public controles_base::frm_listado {
    Q_OBJECT
public:
    frm_presupuesto_listado();

    // The approve button: the customer's answer to the current budget.
    void aprobar();
    // The print button: the current budget through the print options.
    void imprimir();

    controles_base::btn* btnaprobar;
    controles_base::btn* btnimprimir;
};
