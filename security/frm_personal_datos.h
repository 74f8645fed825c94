#pragma once
// The staff form: registers a new member of staff or edits one (opened with
// its Id_Personal). A document already registered for exactly one member
// offers to edit that member instead. Result: the member's Id_Personal after
// a save, "X" when cancelled.
#include "ui/base/frm_datos.h"
#include "ui/listas/listas.h"
#include "ui/listas/personas.h"

class frm_personal_datos : public controles_base::frm_datos {
    Q_OBJECT
public:
    frm_personal_datos();

    controles_base::txt* TxtIdPersonal;
    cntrs_especificos::cntdocident* CntDocumento;
    controles_base::txt* TxtApePat;
    controles_base::txt* TxtApeMat;
    controles_base::txt* TxtNombres;
    cntrs_especificos::cmbpaises* CmbNacionalidad;
    cntrs_especificos::cmbsexo* CmbSexo;
    controles_base::txt* TxtFecNac;
    cntrs_especificos::cmbestcivil* CmbEstCivil;

protected:
    bool preparar() override;
    void completar() override;
    void grabado() override;

private:
    // Leaving the number of a new member: the duplicate-document question.
    void revisar_documento();
};
