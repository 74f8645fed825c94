#pragma once
// Units of measure: the list (a menu entry) and the record dialog. The kind
// of a unit is stored as its letter; the time units ("T") are the ones the
// logistics services are counted in.
#include "ui/base/frm_datos.h"
#include "ui/base/frm_listado.h"

class frm_undmedidalistado : public controles_base::frm_listado {
    Q_OBJECT
public:
    frm_undmedidalistado();
};

class frm_undmedida : public controles_base::frm_datos {
    Q_OBJECT
public:
    frm_undmedida();

    controles_base::txt* TxtIdUnidad;
    controles_base::txt* TxtCodSunat;
    controles_base::txt* TxtDescLarga;
    controles_base::txt* TxtDescCorta;
    controles_base::cmb* CmbTipo;
    controles_base::chk* ChkActivo;

protected:
    bool preparar() override;
    void completar() override;
};
