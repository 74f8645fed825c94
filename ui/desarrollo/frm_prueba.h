#pragma once
// The developers' test window: the meter-model picker alone, to try it out.
#include "ui/base/frm_base.h"
#include "ui/listas/medidores.h"

class frm_prueba : public controles_base::frm_base {
    Q_OBJECT
public:
    frm_prueba();

    cntrs_especificos::cntmodmedidor* cntmodmedidor;
};
