#pragma once
// Registration of this computer as a workstation of the system, opened by the
// workstation identification at start when no workstation has this
// computer's identity. Result: the new workstation's id, or "X" when it is
// closed without registering.
#include "ui/base/controles.h"
#include "ui/base/frm_datos.h"

class frm_registra_estacion : public controles_base::frm_datos {
    Q_OBJECT
public:
    frm_registra_estacion();
    // The registration step of the workstation identification: opens this
    // window and hands back its result.
    static QString registrar_estacion();

protected:
    bool preparar() override;
    void completar() override;
    void grabado() override;
    // Only hands the result back: no audit entry, no menu rebuild.
    void cierre() override {}

private:
    controles_base::txt* nombre_;
    controles_base::txt* descripcion_;
    controles_base::txt* responsable_;
    controles_base::edt* anotacion_;
    controles_base::txt* codigo_;
    controles_base::txt* fecha_;
};
