#pragma once
// The lines of one budget, for viewing only: a menu entry opens it with the
// budget's key, which it requires.
#include "ui/base/frm_listado.h"

class frm_detalle_presupuesto : public controles_base::frm_listado {
    Q_OBJECT
public:
    frm_detalle_presupuesto();
    bool iniciar(const QVariantList& argumentos) override;

private:
    QString clave_;
};
