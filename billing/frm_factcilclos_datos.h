#pragma once
// A billing cycle: its descriptions and its days. Result: the saved Id_Ciclo, or "X".
#include "ui/base/frm_datos.h"

class frm_factcilclos_datos : public controles_base::frm_datos {
    Q_OBJECT
public:
    frm_factcilclos_datos();

    controles_base::txt* txtid;
    controles_base::txt* txtlarga;
    controles_base::txt* txtcorta;
    controles_base::spn* spninicio;
    controles_base::spn* spnfin;
    controles_base::spn* spnmedinicio;
    controles_base::spn* spnmedfin;
    controles_base::spn* spnemision;
    controles_base::spn* spnvcmto;
    controles_base::chk* chkactivo;

protected:
    bool preparar() override;
    bool validar() override;
    void grabado() override;
};
