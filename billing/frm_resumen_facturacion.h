#pragma once
// The summary of an emitted run per branch, opened with the period and the
// cycle: the receipts, their amounts and the sums of every column. Its
// result is "S" from the moment the summary shows.
#include "ui/base/controles.h"
#include "ui/base/frm_base.h"

class frm_resumen_facturacion : public controles_base::frm_base {
    Q_OBJECT
public:
    frm_resumen_facturacion();
    bool iniciar(const QVariantList& argumentos) override;

    controles_base::grd* grdresumen;
    controles_base::txt *txtcantidad, *txtafecto, *txtigv, *txtsubtotal, *txtredondeo, *txttotal;
};
