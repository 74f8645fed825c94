#pragma once
// The billing cycles, every state, with their dialog and their yearly programming.
#include "ui/base/frm_listado.h"

class frm_factcilclos_listado : public controles_base::frm_listado {
    Q_OBJECT
public:
    frm_factcilclos_listado();

    // Opens the programming window of the current cycle; nothing without one.
    void programar();

    controles_base::btn* btnprogramacion;
};
