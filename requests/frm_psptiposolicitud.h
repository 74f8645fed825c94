#pragma once
// Request types: the list (a menu entry) and the record dialog. A type says
// which feasibility studies its requests need at admission and whether they
// end in a budget; a new type is active, and only an edit makes it inactive.
#include "ui/base/frm_datos.h"
#include "ui/base/frm_listado.h"

class frm_psptiposolicitud_listado : public controles_base::frm_listado {
    Q_OBJECT
public:
    frm_psptiposolicitud_listado();
};

class frm_psptiposolicitud : public controles_base::frm_datos {
    Q_OBJECT
public:
    frm_psptiposolicitud();

    controles_base::txt* TxtIdTipo;
    controles_base::txt* TxtDescLarga;
    controles_base::txt* TxtDescCorta;
    controles_base::chk* ChkPresupuesto;
    controles_base::chk* ChkTecnica;
    controles_base::chk* ChkOperativa;
    controles_base::chk* ChkComercial;
    controles_base::chk* ChkLegal;
    controles_base::chk* ChkAprobacion;
    controles_base::chk* ChkActivo;

protected:
    bool preparar() override;
    void completar() override;
};
