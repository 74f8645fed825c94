#pragma once
// A user profile: without an argument a new one, with a profile id that one.
#include "ui/base/controles.h"
#include "ui/base/frm_datos.h"

class frm_perfil_datos : public controles_base::frm_datos {
    Q_OBJECT
public:
    frm_perfil_datos();

    controles_base::txt* txtid;
    controles_base::txt* txtdesclarga;
    controles_base::txt* txtdesccorta;
    controles_base::edt* edtanotacion;
    controles_base::chk* chkactivo;

protected:
    bool preparar() override;
    void completar() override;
    void grabado() override;
};
