#pragma once
// The cut candidates of a branch, narrowed by district and then sector: a
// process window whose parameter is the branch, whose preview is the
// candidate grid and whose summary is their count. The candidates are read
// once per branch chosen or refreshed; the lists work on that copy.
#include "core/cursor.h"
#include "ui/base/controles.h"
#include "ui/base/frm_proceso.h"
#include "ui/listas/listas.h"

class frm_listado_x_corte : public controles_base::frm_proceso {
    Q_OBJECT
public:
    frm_listado_x_corte();

    // The refresh button: the chosen branch's candidates, its first district
    // and that district's first sector; nothing without a branch.
    void refrescar();
    // The district list's action: its sectors, the first one chosen.
    void elegir_distrito();
    // The sector list's action: its candidates in the grid, and their count.
    void elegir_sector();

    cntrs_especificos::cmbsucursales* CmbSucursal;
    controles_base::btn* BtnRefrescar;
    controles_base::lst* LstDistritos;
    controles_base::lst* LstSectores;
    controles_base::grd* GrdSuministros;
    controles_base::txt* TxtTotal;
    controles_base::btn* BtnImprimir;

private:
    // The distinct values of a column pair among the candidates that `tomar` keeps, by text.
    void llenar_lista(controles_base::lst* lista, const char* clave, const char* texto,
                      const std::function<bool(int)>& tomar);
    void poner_total(int n);

    Cursor candidatos_;
};
