#pragma once
// The documents a branch issued up to a date, filtered by document type and
// payment state, in a chosen order, with their totals and a workbook
// export of what is shown. The filters are entered in screen order; the
// list loads only when all five hold values.
#include <QDate>
#include <QList>

#include "core/cursor.h"
#include "core/decimal.h"
#include "ui/base/controles.h"
#include "ui/base/frm_proceso.h"
#include "ui/listas/listas.h"

class frm_listado_comprob_emitidos : public controles_base::frm_proceso {
    Q_OBJECT
public:
    frm_listado_comprob_emitidos();
    bool iniciar(const QVariantList& argumentos) override;

    // The branch chosen: its document types refill "Comprobante", then the list loads.
    void elegir_sucursal();
    // Reads the branch's documents and keeps, orders and totals them; does
    // nothing while a filter is empty.
    void cargar();
    // "Generar Excel" over the current list.
    void generar_excel();

    // The current list: the rows shown, in their order.
    const Cursor& actual() const { return actual_; }

    cntrs_especificos::cmbsucursales* CmbSucursal;
    controles_base::cmb* CmbComprobante;
    controles_base::txt* TxtFecha;
    controles_base::cmb* CmbEstado;
    controles_base::cmb* CmbOrden;
    controles_base::grd* grddocumentos;
    controles_base::txt* TxtTotalDocs;
    controles_base::txt* TxtAfecto;
    controles_base::txt* TxtImpuesto;
    controles_base::txt* TxtTotal;
    controles_base::txt* TxtPendiente;
    controles_base::btn* btnexcel;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void habilitar();
    void mostrar_totales();

    Cursor actual_;
    bool cargado_ = false;
    // Afecto, Impuesto, Total, Monto Pendiente de Cobro.
    QList<Decimal> totales_;
};
