#pragma once
// A new attention request of the current branch: who presents it about
// which service connection, how to reach them, the problem, and the
// regulator's option of format "01" whose request days fix when it is due.
// One row of the interaction register; its key and its branch correlative
// are drawn by the save itself. Contacts added on the way are stored at
// once, whether or not the request is saved.
#include "customer_service/cntclasificacion.h"
#include "customer_service/cntsolictante.h"
#include "ui/base/frm_datos.h"
#include "ui/listas/cntpresum.h"
#include "ui/listas/cnttcomun.h"
#include "ui/listas/listas.h"

class frm_atc_solatencion : public controles_base::frm_datos {
    Q_OBJECT
public:
    frm_atc_solatencion();

    // "Presentado por ": the condition chosen (or "X"), then the presenter it
    // names: the connection's owner, its holder, or a person searched for.
    void elegir_presentante();
    // Which controls can be used, from what is shown.
    void refrescar();

    // "Datos Generales"
    controles_base::txt* TxtIdSolicitud;
    cntrs_especificos::cmbsucursales* CmbSucursal;
    controles_base::txt* TxtFecha;
    controles_base::txthora* TxtHora;
    cntrs_especificos::cnttcomun* CntModalidad;
    cntrs_especificos::cnttcomun* CntPrioridad;
    controles_base::txt* TxtRegistrador;
    // "Datos Predio | Suministro"
    cntrs_especificos::cntpresum* CntSuministro;
    // "Solicitante"
    cntrs_especificos::cnttcomun* CntVinculo;
    customer_service::CntSolictante* CntSolicitante;
    // "Problematica "
    cntrs_especificos::cntproblem* CntProblema;
    controles_base::edt* EdtDescripcion;
    // "Opción Sunass"
    cntrs_especificos::cntopcsunass* CntOpcSunass;

protected:
    bool leer_argumentos(const QVariantList& argumentos, QString& clave) override;
    bool preparar() override;
    bool validar() override;
    void completar() override;
    int escribir() override;

private:
    // The problem search was used since the group was chosen.
    bool problema_buscado_ = false;
};
