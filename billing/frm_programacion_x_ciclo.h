#pragma once
// The billing runs of one cycle, and the button that programs one run for
// each coming period of the working calendar. Result: the cycle id.
#include <QDate>

#include "core/entidades/entidades.h"
#include "ui/base/controles.h"
#include "ui/base/frm_base.h"

class frm_programacion_x_ciclo : public controles_base::frm_base {
    Q_OBJECT
public:
    frm_programacion_x_ciclo();
    bool iniciar(const QVariantList& argumentos) override;

    // The button: programs (mode "N") or reprograms (mode "R") the cycle.
    void programar();

    controles_base::grd* grdprogramacion;
    controles_base::btn* btnprogramar;
    // The day the programming counts from; today unless a caller fixes it.
    QDate hoy;

private:
    void cargar();

    Entidades::fac_ciclos ciclo_;
};
