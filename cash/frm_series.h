#pragma once
// Document series: their list and the dialog of one series of a document
// type at a branch. The last correlative belongs to the issuing procedures:
// a new series starts at 0 and the dialog never moves it.
#include "ui/base/controles.h"
#include "ui/base/frm_datos.h"
#include "ui/base/frm_listado.h"
#include "ui/listas/listas.h"

class frm_series : public controles_base::frm_listado {
    Q_OBJECT
public:
    frm_series();
};

class frm_series_datos : public controles_base::frm_datos {
    Q_OBJECT
public:
    frm_series_datos();

    controles_base::txt* TxtIdSerie;
    cntrs_especificos::cmbdoctrib* cmbdoctrib;
    controles_base::txt* TxtSerie;
    cntrs_especificos::cmbsucursales* CmbSucursal;
    controles_base::edt* EdtDescripcion;
    controles_base::chk* ChkActivo;

protected:
    bool preparar() override;
    bool validar() override;
    void completar() override;
};
