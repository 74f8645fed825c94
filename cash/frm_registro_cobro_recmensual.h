#pragma once
// The payment of a document at the desk: the payment window (the document
// is its header, its unpaid lines are toggled, the means of payment added
// until they add up to the total), the line-amount dialog, and the series
// and financial-entity choosers it opens.
#include <QList>

#include "core/decimal.h"
#include "ui/base/controles.h"
#include "ui/base/frm_base.h"
#include "ui/base/frm_documento.h"
#include "ui/base/frm_seleccion.h"

class frm_registro_cobro_recmensual : public controles_base::frm_documento {
    Q_OBJECT
public:
    frm_registro_cobro_recmensual();
    bool iniciar(const QVariantList& argumentos) override;

    // Leaving the series box; F3 in it; leaving the number box.
    void salir_serie();
    void elegir_serie();
    void salir_numero();
    // Shows the document, its customer and its unpaid lines; false when the
    // header is not found.
    bool cargar_documento(const QString& documento);
    // A double-click on a line: chosen becomes unchosen, unchosen asks its amount.
    void alternar_linea(int fila);
    // A means of payment chosen; the entity button.
    void elegir_medio();
    void elegir_entidad();
    // "Agregar" and "Registrar".
    void agregar_pago();
    void registrar();

    Decimal total_pagar() const;
    const QString& documento() const { return documento_; }

    controles_base::txt* TxtSerie;
    controles_base::txt* TxtNumero;
    controles_base::txtdecimal* TxtSaldo;
    controles_base::txt* TxtFecEmision;
    controles_base::txt* TxtFecVenc;
    controles_base::txt* TxtCliente;
    controles_base::grd* GrdLineas;
    controles_base::txtdecimal* TxtTotal;
    controles_base::cmb* CmbMedio;
    controles_base::btn* BtnEntidad;
    controles_base::txt* TxtEntidad;
    controles_base::txt* TxtOperacion;
    controles_base::txtdecimal* TxtMonto;
    controles_base::btn* BtnAgregar;
    controles_base::grd* GrdPagos;
    controles_base::btn* BtnRegistrar;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void limpiar_medio();
    void vaciar_pagos();

    controles_base::lineas_documento* lineas_ = nullptr;
    controles_base::lineas_documento* pagos_ = nullptr;
    QString caja_;
    QString documento_;
    QString id_serie_;
    QString tipo_medio_;
    QString entidad_;
};

class frm_modif_item_recibo : public controles_base::frm_base {
    Q_OBJECT
public:
    frm_modif_item_recibo();
    bool iniciar(const QVariantList& argumentos) override;
    void pago_total();
    void cargar();

    controles_base::txt* TxtConcepto;
    controles_base::txtdecimal* TxtMonto;
    controles_base::chk* ChkPagoTotal;
    controles_base::btn* BtnCargar;

private:
    Decimal saldo_;
};

class frm_seleccioar_serie : public controles_base::frm_seleccion {
    Q_OBJECT
public:
    frm_seleccioar_serie();
    bool iniciar(const QVariantList& argumentos) override;
};

class frm_seleccionar_endtidad : public controles_base::frm_seleccion {
    Q_OBJECT
public:
    frm_seleccionar_endtidad();
    bool iniciar(const QVariantList& argumentos) override;
    // The entities whose description holds the text; all for an empty one.
    void buscar(const QString& texto);

    controles_base::txt* TxtBuscar;

protected:
    Cursor leer(const QVariantList& argumentos) override;

private:
    Cursor todas_;
};
