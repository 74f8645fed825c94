#pragma once
// The roll of service connections: printed (every branch, through the print
// options) or written into the roll workbook for one branch or for all.
#include "ui/base/controles.h"
#include "ui/base/frm_proceso.h"
#include "ui/listas/listas.h"

class frm_generar_padron_suministro : public controles_base::frm_proceso {
    Q_OBJECT
public:
    frm_generar_padron_suministro();
    bool iniciar(const QVariantList& argumentos) override;

    void elegir_tipo();
    void generar();

    controles_base::cmb* CmbTipo;
    cntrs_especificos::cmbsucursales* CmbSucursal;
    controles_base::btn* btngenerar;

private:
    void escribir_padron();
};
