/*
 * Declares a list window built on frm_listado and a record dialog built on frm_datos; the dialog's
 * public pointers name its input controls, and its four overrides plug its own preparation,
 * checks, final values and closing message into the base dialog.
 */
#pragma once
// Identity-document types: the list (a menu entry) and the record dialog.
#include "ui/base/frm_datos.h"
#include "ui/base/frm_listado.h"
#include "ui/listas/listas.h"

class frm_docidentidad_listado : public controles_base::frm_listado {
    Q_OBJECT
public:
    frm_docidentidad_listado();
};

class frm_docidentidad_datos : public controles_base::frm_datos {
    Q_OBJECT
public:
    frm_docidentidad_datos();

    controles_base::txt* TxtIdDocumento;
    controles_base::txt* TxtDescLarga;
    controles_base::txt* TxtDescCorta;
    controles_base::spn* SpnAncho;
    cntrs_especificos::cmbpaises* CmbPais;
    controles_base::chk* ChkNatural;
    controles_base::chk* ChkJuridica;
    controles_base::chk* ChkActivo;

protected:
    bool preparar() override;
    bool validar() override;
    void completar() override;
    void grabado() override;
};
