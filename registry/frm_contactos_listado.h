#pragma once
// The contact means of one owner (table code and key: a person "GEN12", a
// supplier "GEN07"): the list, which adds and deletes, and the add dialog,
// whose value box follows the rules of the chosen means.
#include "ui/base/controles.h"
#include "ui/base/frm_base.h"
#include "ui/base/frm_listado.h"
#include "ui/listas/listas.h"

// Modal; its answer is always "X".
class frm_contactos_listado : public controles_base::frm_listado {
    Q_OBJECT
public:
    frm_contactos_listado();
    bool iniciar(const QVariantList& argumentos) override;

    // Asks, then deletes the current row's contact.
    void eliminar();

    controles_base::grd*& GrdContactos{grilla};
    controles_base::btn* BtnEliminar;

protected:
    QVariantList argumentos_nuevo() const override { return {id_tabla_, id_vinculo_}; }

private:
    QString id_tabla_, id_vinculo_;
};

// Opened with the owner and, optionally, a contact means that it then keeps
// fixed; answers the new contact's key or "X".
class frm_add_mcontacto : public controles_base::frm_base {
    Q_OBJECT
public:
    frm_add_mcontacto();
    bool iniciar(const QVariantList& argumentos) override;

    // The means' rules on the value box: its width, digits only, lower case kept.
    void aplicar_medio();
    bool registrar();

    cntrs_especificos::cmbmcontacto* CmbMedio;
    controles_base::txt* TxtDescripcion;
    controles_base::txt* TxtValor;
    controles_base::btn* BtnRegistrar;

private:
    QString id_tabla_, id_vinculo_;
};
