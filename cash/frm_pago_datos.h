#pragma once
// The data of one payment: its means, the amount received and, by the
// means' kind, the financial entity and the operation number. Nothing is
// written: the answer is "means|amount|entity|operation", the entity "XXXX"
// and the operation twenty "X" when the means takes none, or "X".
#include "ui/base/controles.h"
#include "ui/base/frm_base.h"
#include "ui/listas/listas.h"

class frm_pago_datos : public controles_base::frm_base {
    Q_OBJECT
public:
    frm_pago_datos();
    bool iniciar(const QVariantList& argumentos) override;

    // The choice of a means: the other three emptied and locked, then opened by its kind.
    void aplicar_medio();
    void registrar();

    cntrs_especificos::cmbmpago* CmbMedioPago;
    cntrs_especificos::cmbentidfinac* CmbEntidad;
    controles_base::txt* TxtOperacion;
    controles_base::txtdecimal* TxtMonto;
    controles_base::btn* BtnRegistrar;
};
