#pragma once
// Interaction kinds: the list (a menu entry), the kind dialog and the window
// of a kind's counters at every branch.
#include "ui/base/frm_datos.h"
#include "ui/base/frm_listado.h"
#include "ui/listas/listas.h"

class frm_listado_interacc_usuarios : public controles_base::frm_listado {
    Q_OBJECT
public:
    frm_listado_interacc_usuarios();

    // "Correaltivos": the counters of the current kind; nothing without one.
    void correlativos();

    controles_base::btn* btncorrelativos;
};

class frm_atc_interacciones_datos : public controles_base::frm_datos {
    Q_OBJECT
public:
    frm_atc_interacciones_datos();

    controles_base::txt* TxtIdInteraccion;
    controles_base::txt* TxtDescLarga;
    controles_base::txt* TxtDescCorta;
    controles_base::txt* TxtSiglas;
    controles_base::chk* ChkRegSunnas;
    cntrs_especificos::cmbformatosunnas* CmbFormato;
    controles_base::chk* ChkEstado;

protected:
    bool preparar() override;
    void completar() override;

private:
    // "Supervisada Sunnas" ticked by the user: a format to choose; cleared:
    // none ("XXX").
    void supervisada(bool marcada);
};

class frm_interaccion_correlativos : public controles_base::frm_base {
    Q_OBJECT
public:
    frm_interaccion_correlativos();
    bool iniciar(const QVariantList& argumentos) override;

    controles_base::grd* GrdCorrelativos;
};
