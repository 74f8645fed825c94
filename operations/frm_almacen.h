#pragma once
// Warehouses: the list (a menu entry) and the record dialog. A new warehouse
// starts at the current branch and may be saved inactive.
#include "ui/base/frm_datos.h"
#include "ui/base/frm_listado.h"
#include "ui/listas/listas.h"

class frm_almacen_listado : public controles_base::frm_listado {
    Q_OBJECT
public:
    frm_almacen_listado();
};

class frm_almacen_datos : public controles_base::frm_datos {
    Q_OBJECT
public:
    frm_almacen_datos();

    controles_base::txt* TxtIdAlmacen;
    cntrs_especificos::cmbsucursales* CmbSucursal;
    controles_base::txt* TxtDescLarga;
    controles_base::txt* TxtDescCorta;
    controles_base::spn* SpnValorizacion;
    controles_base::chk* ChkIngresoCompras;
    controles_base::chk* ChkHerramientas;
    controles_base::chk* ChkDespachoTerceros;
    controles_base::chk* ChkActivo;

protected:
    bool preparar() override;
    void completar() override;
};
