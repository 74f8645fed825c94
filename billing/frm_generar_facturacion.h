#pragma once
// The generation of a billing run: the cycle and one of its available
// periods, the preview of the pre-billing summed per billing concept with
// IGV added, and the emission of the monthly receipts, whose summary per
// branch shows at the end. Its result is "X" throughout.
#include <QHash>

#include "core/cursor.h"
#include "core/decimal.h"
#include "datos/billing/datos_facturacion.h"
#include "ui/base/controles.h"
#include "ui/base/frm_proceso.h"

class frm_generar_facturacion : public controles_base::frm_proceso {
    Q_OBJECT
public:
    frm_generar_facturacion();

    // The search button: clears the choice, opens the cycle chooser and
    // takes the cycle it returns.
    void buscar_ciclo();
    // The cycle chosen: its description and its available periods.
    void poner_ciclo(const QString& ciclo);
    // "Mostrar Datos" and "Emitir Facturación", as their buttons.
    void mostrar_datos();
    void emitir();

    // One row per concept on a receipt (Vinc_RecServ not "N"), in receipt
    // order: Desc_Larga, SubTotal, IGV, Total, Id_Concepto. The SubTotal is
    // the concept's sum in `sumas`, two decimals; IGV at `tasa` percent only
    // on a concept that bears it (Afecto_Igv 1).
    static Cursor armar_vista_previa(const Cursor& conceptos, const QHash<QString, Decimal>& sumas, const Decimal& tasa);

    QString ciclo() const { return ciclo_; }
    QString periodo() const;
    Datos::Corrida corrida() const { return {.ciclo = ciclo_, .periodo = periodo()}; }
    const Cursor& vista_previa() const { return vista_previa_; }

    controles_base::txt* txtciclo;
    controles_base::btn* btnbuscar;
    controles_base::cmb* cmbperiodo;
    controles_base::btn* btnmostrar;
    controles_base::btn* btnemitir;
    controles_base::grd* grdprevia;

private:
    void previsualizar();
    void generar();

    QString ciclo_;
    Cursor vista_previa_;
    // The run the preview on screen was made for, and how many pre-billing
    // rows it summed (-1: no preview yet).
    Datos::Corrida previa_;
    qint64 previa_filas_ = -1;
};

// An amount as the masks "99,999,999.99" and "99,999" show it.
QString con_mascara(const Decimal& monto, int decimales = 2);
