#pragma once
// One connection or service request: registered new, edited while it is
// still registered ("01"), or shown read-only once processed. Every save
// leaves the request registered; the database refuses a save over a request
// that was admitted or rejected meanwhile.
#include "ui/base/frm_datos.h"
#include "ui/listas/listas.h"
#include "ui/listas/personas.h"
#include "ui/listas/predios.h"

class frm_solicitudes : public controles_base::frm_datos {
    Q_OBJECT
public:
    frm_solicitudes();

    controles_base::txt* TxtIdSolicitud;
    controles_base::txt* TxtFecha;
    cntrs_especificos::cmbtsolic* CmbTSolic;
    cntrs_especificos::cmbsucursales* CmbSucursal;
    cntrs_especificos::cmbtserv* CmbTServ;
    cntrs_especificos::cntpredio* CntPredio;
    controles_base::chk* ChkSinPredio;
    cntrs_especificos::cmbtcomun* CmbVinculo;
    cntrs_especificos::cntpersona* CntPersona;
    controles_base::edt* EdtContenido;
    controles_base::edt* EdtAnotacion;

    // "Sin Registro de Predio": ticked, no property and no relationship to
    // it; unticked, both open again with the cursor in the property key.
    void aplicar_sin_predio();
    // The relationship chosen: the property's owner's entry makes the owner
    // the applicant (none loaded: no applicant).
    void elegir_vinculo(const QString& vinculo);

protected:
    bool preparar() override;
    void completar() override;
};
