#pragma once
// The cashier's window: the open desk of the current user, its movements in
// force and the buttons of the desk; and the finder of documents to pay by
// service connection or customer.
#include "ui/base/controles.h"
#include "ui/base/frm_listado.h"
#include "ui/base/frm_seleccion.h"

class frm_movs_caja : public controles_base::frm_listado {
    Q_OBJECT
public:
    frm_movs_caja();
    bool iniciar(const QVariantList& argumentos) override;

    // "Buscar Documento a Cancelar": the finder, then the payment window on
    // the chosen document.
    void buscar_documento();
    // "Imprimir Tikets": the ticket of the current movement; nothing without one.
    void imprimir_ticket();
    // "Cuadre Ciego": the blind count of the desk.
    void cuadre_ciego();
    // "Cerrar Caja": the summary, the final count, the comparison of the
    // counted cash with the summary's, the desk closed with the summary's
    // total, its two reports, and this window closed. Any step the cashier
    // does not complete leaves the desk open.
    void cerrar_caja();
    const QString& caja() const { return caja_; }

    controles_base::txt* TxtIdCaja;
    controles_base::txt* TxtCajero;
    controles_base::txt* TxtFecApertura;
    controles_base::btn* BtnBuscar;
    controles_base::btn* BtnCuadre;
    controles_base::btn* BtnImprimir;
    controles_base::btn* BtnCerrar;

protected:
    QVariantList argumentos_nuevo() const override { return {caja_}; }

private:
    QString caja_;
};

class frm_buscar_recibos : public controles_base::frm_seleccion {
    Q_OBJECT
public:
    frm_buscar_recibos();
    bool iniciar(const QVariantList& argumentos) override;
    // A criterion chosen: the value and the results emptied, the value's limits set.
    void elegir_criterio();
    // Every change of the value searches again.
    void buscar(const QString& valor);

    controles_base::cmb* CmbBuscar;
    controles_base::txt* TxtValor;

protected:
    Cursor leer(const QVariantList&) override { return {}; }
};
