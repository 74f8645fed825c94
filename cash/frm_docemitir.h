#pragma once
// The invoicing of a budget: its lines, totals and customer, and the
// document type, series, issue date and identity document under which the
// customer is named. "Emitir" has the document issued by its one stored
// procedure. Opened with the budget's key; result "R" when a document was
// issued, "X" otherwise.
#include <QList>

#include "cash/cntdocemitir.h"
#include "core/entidades/entidades.h"
#include "ui/base/controles.h"
#include "ui/base/frm_proceso.h"

class frm_docemitir : public controles_base::frm_proceso {
    Q_OBJECT
public:
    frm_docemitir();
    // Refuses to open without a key, or with one that names no budget.
    bool iniciar(const QVariantList& argumentos) override;

    // An identity-document type chosen in the drop-down.
    void elegir_docidentidad();
    // "Emitir" after its checks: the call, and its answer told.
    void emitir();

    QString Id_Presupuesto;
    Entidades::psp_presupuesto_cab presupuesto;
    Entidades::gen_personas cliente;

    controles_base::txt* TxtEmitirA;
    controles_base::cmb* CmbDocIdentidad;
    controles_base::txt* TxtNumDocumento;
    cntrs_especificos::cntdocemitir* CntDocEmitir;
    controles_base::txt* TxtFecEmision;
    controles_base::grd* grddetalle;
    controles_base::txt* TxtAfecto;
    controles_base::txt* TxtInafecto;
    controles_base::txt* TxtExonerado;
    controles_base::txt* TxtGratuito;
    controles_base::txt* TxtImpuesto;
    controles_base::txt* TxtTotal;
    controles_base::btn* BtnEmitir;

private:
    // The identity-document types offered: the customer's own first.
    struct DocIdentidad {
        QString id;
        int ancho = 0;
    };
    QList<DocIdentidad> docidentidad_;
};
