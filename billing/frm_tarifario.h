#pragma once
// The tariff schedules of the branches: the list of every schedule and the
// schedule dialog. A branch has one active schedule at a time; the saves
// refuse a second one.
#include "ui/base/controles.h"
#include "ui/base/frm_datos.h"
#include "ui/base/frm_listado.h"
#include "ui/listas/listas.h"

class frm_tarifario_listado : public controles_base::frm_listado {
    Q_OBJECT
public:
    frm_tarifario_listado();
};

// Result: the saved Id_Tarifario, or "X".
class frm_tarifario_datos : public controles_base::frm_datos {
    Q_OBJECT
public:
    frm_tarifario_datos();

    controles_base::txt* txtid;
    cntrs_especificos::cmbsucursales* cmbsucursal;
    controles_base::txt* txtdesclarga;
    controles_base::txt* txtdesccorta;
    controles_base::txt* txtresolucion;
    controles_base::txt* txtinicio;
    controles_base::txt* txtfin;
    controles_base::chk* chkactivo;

protected:
    bool preparar() override;
    bool validar() override;
    void completar() override;
    void grabado() override;
};
