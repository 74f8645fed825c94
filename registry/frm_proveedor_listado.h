#pragma once
// Suppliers: the list (a menu entry) and the record dialog, which fills a new
// supplier's business name and address from the online taxpayer lookup.
#include "ui/base/frm_datos.h"
#include "ui/base/frm_listado.h"
#include "ui/listas/personas.h"

class frm_proveedor_listado : public controles_base::frm_listado {
    Q_OBJECT
public:
    frm_proveedor_listado();
    // The contact list of the current supplier.
    void contactos();

    controles_base::btn* btncontactos;
};

class frm_proveedor_datos : public controles_base::frm_datos {
    Q_OBJECT
public:
    frm_proveedor_datos();

    // Leaving the document box of a new supplier: a full taxpayer number is
    // looked up online.
    void consultar_ruc();

    controles_base::txt* TxtIdProveedor;
    cntrs_especificos::cntdocident* CntDocumento;
    controles_base::edt* EdtRazonSocial;
    controles_base::edt* EdtDireccion;
    controles_base::chk* ChkActivo;

protected:
    bool preparar() override;
    void completar() override;
    void grabado() override;
};
