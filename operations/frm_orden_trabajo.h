#pragma once
// Work orders of the login branch: the list (a menu entry), the new-order
// dialog and the chooser of a work-order type. An order is created in state
// "R" and never edited here; its vehicles are assigned in their own window,
// and the crew and properties of a service-cut order ("CTR") in the cut-order
// window.
#include "operations/cnttipoot.h"
#include "ui/base/controles.h"
#include "ui/base/frm_datos.h"
#include "ui/base/frm_listado.h"
#include "ui/base/frm_seleccion.h"

// The window keeps the base window's caption.
class listado_orden_trabajo : public controles_base::frm_listado {
    Q_OBJECT
public:
    listado_orden_trabajo();

    // "Trabajos de la Orden": the cut-order window of a service-cut order;
    // nothing for any other type.
    void trabajos_orden();
    // "Asignar Vehiculos": the vehicles of the current order, whatever its type and state.
    void asignar_vehiculos();

    controles_base::btn* BtnTrabajos;
    controles_base::btn* BtnVehiculos;

private:
    // A column of the current row; empty without one.
    QString actual(const char* columna) const;
};

// Result: the new order's key, or "X". Without a table code of its own it
// writes no audit entry. Each attempt to save draws a key of its own.
class frm_orden_trabajo : public controles_base::frm_datos {
    Q_OBJECT
public:
    frm_orden_trabajo();

    controles_base::txt* TxtSucursal;
    controles_base::txt* TxtFecEmision;
    controles_base::edt* EdtGenerado;
    controles_base::txt* TxtIdOrden;
    cntrs_especificos::cnttipoot* CntTipoOt;
    controles_base::edt* EdtAnotacion;

protected:
    bool preparar() override;
    bool validar() override;
    void completar() override;

private:
    // After the type chooser: the chosen type's row; the note takes the cursor.
    void tipo_elegido();
};

// The active work-order types by description; the answer is the type's code.
class frm_buscar_tipo_ot : public controles_base::frm_seleccion {
    Q_OBJECT
public:
    frm_buscar_tipo_ot();
};
