#pragma once
// The receipt viewer, opened with an issued document's key: the receipt's
// header from its water-consumption line and every line in a grid. It has
// no action of its own.
#include "core/cursor.h"
#include "ui/base/controles.h"
#include "ui/base/frm_base.h"

class frm_datos_recibo : public controles_base::frm_base {
    Q_OBJECT
public:
    frm_datos_recibo();
    // Refused without a document key.
    bool iniciar(const QVariantList& argumentos) override;

    // The row the header is read from: the first of the water-consumption
    // concept (parameter FAC01), else the first row; -1 without rows.
    static int fila_cabecera(const Cursor& filas, const QString& concepto_agua);

    controles_base::txt *txtsucursal, *txtdoctributario, *txtsernum, *txtfecemision, *txtfecvenc, *txttitular,
        *txtsuministro, *txtruta, *txttarifario, *txttarifa, *txtmedanterior, *txtmedactual, *txtconsumo, *txtperiodo,
        *txtrango, *txtsubtotal, *txtimpuesto, *txttotal;
    controles_base::edt* edtdireccion;
    controles_base::grd* grdlineas;
};
