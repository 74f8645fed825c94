#pragma once
// The requests of the current branch, the newest first: registration, edit
// or view through the request window, and admission or rejection of a
// registered request by a user holding SOL01.
#include "ui/base/frm_listado.h"
#include "ui/listas/listas.h"

class frm_listado_solicitudes_x_sucursales : public controles_base::frm_listado {
    Q_OBJECT
public:
    frm_listado_solicitudes_x_sucursales();

    // "Admimitir - Rechazar" on the current row.
    void procesar();

    cntrs_especificos::cmbsucursales* CmbSucursal;
    controles_base::btn* btnprocesar;
};
