#pragma once
// The chart of accounts: its tree (a menu entry) and the dialog that adds or
// edits one account. A title account has a code of two characters and no
// parent; any other account's code is its parent's code followed by its own
// characters. Only a detail account links a document and a movement cost
// centre. Every saved account takes the plan version active when the dialog
// opened. Accounts have no audited table code.
#include "ui/base/controles.h"
#include "ui/base/frm_base.h"
#include "ui/base/frm_arbol.h"
#include "ui/base/frm_datos.h"

class frm_plactas : public controles_base::frm_arbol {
    Q_OBJECT
public:
    frm_plactas();

    // Reads the accounts and builds the tree again, by code so that a parent
    // comes before its children; a node whose parent is missing stands at the top.
    void construir() override;

    controles_base::treew*& TrvPlanCuentas{arbol};
};

class frm_ctacontable : public controles_base::frm_datos {
    Q_OBJECT
public:
    frm_ctacontable();

    // The field rules, each run when its control is left (and callable alone).
    void aplicar_titulo();
    void revisar_padre();
    void revisar_cuenta();
    void aplicar_detalle();
    void aplicar_vinculo();
    // False when the code names a cost centre that takes no movements (the focus stays).
    bool revisar_ccosto();
    // The search button: the code emptied, the selector opened, its answer taken as typed.
    void buscar_ccosto();

    // The full code: the parent's code followed by "Id. Cuenta".
    QString codigo_completo() const;
    const QString& version_plan() const { return version_; }

    controles_base::chk* ChkTitulo;
    controles_base::txt* TxtPadre;
    controles_base::txt* TxtPadreDesc;
    controles_base::txt* TxtIdCuenta;
    controles_base::txt* TxtDescripcion;
    controles_base::chk* ChkDetalle;
    controles_base::chk* ChkDocumento;
    controles_base::chk* ChkVinculado;
    controles_base::txt* TxtCCosto;
    controles_base::btnimg* BtnBuscarCCosto;
    controles_base::txt* TxtCCostoDesc;

protected:
    bool preparar() override;
    bool validar() override;
    QString nueva_clave() override;
    void completar() override;

private:
    QString version_;
};
