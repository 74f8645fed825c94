#pragma once
// The documents issued in one period, chosen with the period picker, and
// their printed report.
#include "ui/base/controles.h"
#include "ui/base/frm_proceso.h"
#include "ui/listas/lugares.h"

class frm_docemitidos_x_periodo : public controles_base::frm_proceso {
    Q_OBJECT
public:
    frm_docemitidos_x_periodo();

    // After the picker's search: a chosen period's documents replace the
    // list; a cancelled choice keeps it.
    void buscado();
    // The period's report, through the print dialog; nothing before a period
    // was chosen or after a cancelled choice.
    void imprimir();

    cntrs_especificos::cntperiodo* CntPeriodo;
    controles_base::grd* grddocumentos;
    controles_base::btnimg* btnimprimir;
};
