#pragma once
// Stock-movement types: the list (a menu entry) and the record dialog. A
// type is an entry ("I") or an exit (any other letter, "S" as the dialog
// stores it); a new type starts active and cannot be saved inactive.
#include "ui/base/frm_datos.h"
#include "ui/base/frm_listado.h"

class frm_almmovimientos_listado : public controles_base::frm_listado {
    Q_OBJECT
public:
    frm_almmovimientos_listado();
};

class alm_almmovimientos_datos : public controles_base::frm_datos {
    Q_OBJECT
public:
    alm_almmovimientos_datos();

    controles_base::txt* TxtIdMovimiento;
    controles_base::cmb* CmbTipo;
    controles_base::txt* TxtDescLarga;
    controles_base::txt* TxtDescCorta;
    controles_base::chk* ChkActivo;

protected:
    bool preparar() override;
    void completar() override;
};
