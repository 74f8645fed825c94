#pragma once
// A claim on an attention request whose due moment has passed: the
// request's own row becomes a claim with the claim correlative of its
// branch, the fundament, the booklet and meter-test answers and the claim's
// deadline. The request is shown locked; the supporting files are added to
// the row at once, whether or not the claim is then registered.
#include "customer_service/cntsolictante.h"
#include "ui/base/frm_datos.h"
#include "ui/listas/cntarchivos.h"
#include "ui/listas/cntpresum.h"
#include "ui/listas/cnttcomun.h"
#include "ui/listas/listas.h"

class QGroupBox;

class frm_atc_reclamo : public controles_base::frm_datos {
    Q_OBJECT
public:
    frm_atc_reclamo();

    // "Datos Generales"
    controles_base::txt* TxtIdSolicitud;
    cntrs_especificos::cmbsucursales* CmbSucursal;
    controles_base::txt* TxtFecha;
    controles_base::txthora* TxtHora;
    cntrs_especificos::cnttcomun* CntModalidad;
    cntrs_especificos::cnttcomun* CntPrioridad;
    controles_base::txt* TxtIdReclamo;
    // "Registrado por:"
    controles_base::txt* TxtRegistrador;
    // "Datos de la Persona que Presenta"
    cntrs_especificos::cnttcomun* CntVinculo;
    customer_service::CntSolictante* CntSolicitante;
    // "Datos Predio | Suministro"
    cntrs_especificos::cntpresum* CntSuministro;
    // "Tipo de Reclamo - Problematica"
    controles_base::txt* TxtGrupo;
    controles_base::txt* TxtProblema;
    // "Descripción de Problema"
    controles_base::edt* EdtDescripcion;
    // The claim's own fields.
    controles_base::edt* EdtFundamento;
    controles_base::chk* ChkCartilla;
    controles_base::chk* ChkPrueba;
    // "Archivos /  Documentos Adjuntos - Sustento"
    controles_base::cntarchivos* CntArchivos;

protected:
    bool preparar() override;
    void completar() override;
    int escribir() override;

private:
    QGroupBox* generales_;
    QGroupBox* registrador_;
    QGroupBox* presentante_;
    QGroupBox* suministro_;
    QGroupBox* problema_;
    QGroupBox* descripcion_;
};
