#pragma once
// The purchase requisition: a new requisition of the login branch laid out
// with its requester, priority, dates, note, justification and an empty grid
// of lines. It stores nothing: its line buttons and "Grabar" do nothing.
#include "ui/base/frm_documento.h"
#include "ui/listas/cnttcomun.h"
#include "ui/listas/lugares.h"

class frm_reqcompra : public controles_base::frm_documento {
    Q_OBJECT
public:
    frm_reqcompra();
    bool iniciar(const QVariantList& argumentos) override;

    controles_base::txt* TxtIdRequerimiento;
    controles_base::txt* TxtSucursal;
    controles_base::txt* TxtFecha;
    cntrs_especificos::cntareacargopers* CntSolicitante;
    cntrs_especificos::cnttcomun* CntPrioridad;
    controles_base::txt* TxtFecAtencion;
    controles_base::edt* EdtAnotacion;
    controles_base::edt* EdtJustificacion;
    controles_base::lineas_documento* lineas;
    controles_base::btnimg* btnagregar;
    controles_base::btnimg* btnquitar;
    controles_base::btn* btngrabar;
};
