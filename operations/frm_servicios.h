#pragma once
// Logistics services: the list (a menu entry) and the record dialog. A
// service carries its estimated time in a unit of time, unless it is marked
// as without estimated time, which clears and locks both.
#include "ui/base/frm_datos.h"
#include "ui/base/frm_listado.h"
#include "ui/listas/listas.h"

class frm_servicios_listado : public controles_base::frm_listado {
    Q_OBJECT
public:
    frm_servicios_listado();
};

class frm_servicios_datos : public controles_base::frm_datos {
    Q_OBJECT
public:
    frm_servicios_datos();

    // "Sin Tiempo Estimado" ticked: the unit and the time locked and cleared;
    // unticked: both open again.
    void sin_tiempo(bool marcado);

    controles_base::txt* TxtIdServicio;
    controles_base::edt* EdtDescLarga;
    controles_base::edt* EdtDescCorta;
    controles_base::chk* ChkNoTiempo;
    controles_base::spn* SpnTiempo;
    cntrs_especificos::cmbundmedida* CmbUndMedida;
    controles_base::chk* ChkActivo;

protected:
    bool preparar() override;
    void completar() override;
};
