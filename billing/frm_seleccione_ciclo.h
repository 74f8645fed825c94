#pragma once
// The cycle chooser: every billing cycle, active or not, by its long
// description; returns the chosen Id_Ciclo, or "X" when closed without one.
#include "ui/base/frm_seleccion.h"

class frm_seleccione_ciclo : public controles_base::frm_seleccion {
    Q_OBJECT
public:
    frm_seleccione_ciclo();

protected:
    void llenar(Cursor filas) override;
};
