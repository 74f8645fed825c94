#pragma once
// The feasibility studies of the current branch's requests under study: the
// requests on the left, the studies of the chosen one beside them, both from
// one reading of the studies. A double click on a pending study registers
// its verdict; after every registered verdict the states of the listed
// requests are re-evaluated.
#include "core/cursor.h"
#include "ui/base/frm_listado.h"
#include "ui/listas/listas.h"

class frm_procesar_factibilidad : public controles_base::frm_listado {
    Q_OBJECT
public:
    frm_procesar_factibilidad();

    // The studies of the current request, from the window's study set.
    void mostrar_estudios();
    // The verdict dialog on the study of that row of the studies grid.
    void registrar(int fila);
    // Every request of the list as it stands now: the state its studies
    // give it, written while it is still under study.
    void reevaluar();

    cntrs_especificos::cmbsucursales* CmbSucursal;
    controles_base::grd* GrdFactibilidades;

private:
    // Reads the branch's studies into the study set; one row per request.
    Cursor solicitudes();

    Cursor estudios_;
};
