#pragma once
// The review of the emitted billing runs: a billed cycle, its billed periods,
// the totals per branch of the period and the receipts of a branch. The
// billing of a run not yet approved can be deleted; a run can be approved
// (for good) and a receipt opened in the receipt viewer.
#include <QLabel>

#include "core/cursor.h"
#include "datos/billing/datos_facturacion.h"
#include "ui/base/controles.h"
#include "ui/base/frm_proceso.h"

class frm_gestion_facturacion : public controles_base::frm_proceso {
    Q_OBJECT
public:
    frm_gestion_facturacion();
    bool iniciar(const QVariantList& argumentos) override;

    // The billed cycles; a single one is chosen and the list locked.
    void cargar_ciclos();
    // The chosen cycle: its billed periods, the first one shown.
    void elegir_ciclo();
    // The current period: its totals per branch, the first branch shown.
    void mostrar_periodo();
    // The current branch: its receipts of the period.
    void mostrar_sucursal();

    void eliminar();
    void aprobar();
    void ver_recibo();

    QString ciclo() const;
    QString periodo() const;    // empty while no period is current
    QString documento() const;  // the current receipt; empty when none
    Datos::Corrida corrida() const { return {.ciclo = ciclo(), .periodo = periodo()}; }

    controles_base::lst* lstciclos;
    controles_base::grd* grdperiodos;
    controles_base::grd* grdsucursales;
    controles_base::grd* grdrecibos;
    QLabel* lblperiodo;
    controles_base::btnimg* btneliminar;
    controles_base::btnimg* btnaprobar;
    controles_base::btnimg* btnver;

private:
    // The run of the chosen cycle and the current period, read with a
    // bound statement; empty when there is none.
    Cursor leer_proceso() const;
    void borrar();
    void aprobar_proceso();
};
