#pragma once
// The person form: registers a natural or legal person with its identity
// document, or edits one. Opened with an Id_Persona it edits that person; a
// registered document typed into a new form turns it into the editing of that
// person. Result: the saved Id_Persona, or "X".
#include "ui/base/frm_datos.h"
#include "ui/listas/personas.h"

class frm_personas_datos : public controles_base::frm_datos {
    Q_OBJECT
public:
    frm_personas_datos();

    controles_base::txt* TxtIdPersona;
    controles_base::cmb* CmbPersoneria;
    cntrs_especificos::cntdocident* CntDocumento;
    controles_base::txt* TxtApePat;
    controles_base::txt* TxtApeMat;
    controles_base::txt* TxtNombres;
    controles_base::txt* TxtRazSocial;
    controles_base::chk* ChkActivo;

protected:
    bool preparar() override;
    bool validar() override;
    void grabado() override;

private:
    // The person kind's choice action: its document types, its name boxes.
    void elegir_personeria();
    void habilitar_nombres();
    // Leaving the number of a new person: a registered document edits that
    // person. True when it did.
    bool revisar_documento();
};
