#pragma once
// The dated prices of a fixed-amount concept: the price window with its
// entry dialog, and the amount-update window. Both change a price the same
// way: the row in force is closed first, and the new row is inserted only
// when that close was taken.
#include <QDate>
#include <QVariantMap>

#include "core/decimal.h"
#include "ui/base/controles.h"
#include "ui/base/frm_base.h"
#include "ui/base/frm_documento.h"

// A new price of a concept, split by tax kind.
struct precio_concepto {
    QDate inicio;
    Decimal afecto, inafecto, exonerado, gratuito, igv, total;
    QString anotacion;
};

// What a price change did: the key of the row it closed (empty when none was
// in force), whether that close was taken, and the insert's result code
// (0 when it was not tried).
struct cambio_precio {
    bool rechazado = false;  // refused before any call (a start not after the row in force)
    QString cerrada;
    bool cierre_tomado = true;
    int insercion = 0;
};
cambio_precio cambiar_precio(const QString& concepto, const precio_concepto& precio);

// IGV of the taxable part at the rate `CTB01` (percent), by the one price formula (core/precios.h).
Decimal igv_de(const Decimal& afecto);

// The concept is the header, its dated prices the lines; a new price is
// written at once, closing the one in force.
class frm_set_precios_conceptos : public controles_base::frm_documento {
    Q_OBJECT
public:
    frm_set_precios_conceptos();
    bool iniciar(const QVariantList& argumentos) override;
    // The picture button: the entry dialog, then the price change.
    void nuevo_precio();
    void cargar() { precios_->cargar(); }

    QLabel* lblconcepto;
    controles_base::grd* grdprecios;
    controles_base::btnimg* btneditar;

private:
    controles_base::lineas_documento* precios_;
    QString concepto_;
};

class frm_seteo_conceptos : public controles_base::frm_base {
    Q_OBJECT
public:
    frm_seteo_conceptos();
    bool iniciar(const QVariantList& argumentos) override;
    void recalcular();
    void registrar();

    controles_base::txt* txtafecto;
    controles_base::txt* txtexonerado;
    controles_base::txt* txtinafecto;
    controles_base::txt* txtgratuito;
    controles_base::txt* txtigv;
    controles_base::txt* txttotal;
    controles_base::txt* txtfecha;
    controles_base::edt* edtanotacion;
    controles_base::btn* btnregistrar;
};

class frm_configurar_concepto : public controles_base::frm_documento {
    Q_OBJECT
public:
    frm_configurar_concepto();
    bool iniciar(const QVariantList& argumentos) override;
    void actualizar();
    void cargar() { montos_->cargar(); }
    const QString& vigente() const { return vigente_; }

    controles_base::grd* grdmontos;
    controles_base::txt* txtfecha;
    controles_base::txt* txtmonto;
    controles_base::edt* edtanotacion;
    controles_base::btn* btnactualizar;

private:
    controles_base::lineas_documento* montos_;
    QString concepto_;
    QString vigente_ = QStringLiteral("X");
};

// An amount box of up to nine digits before the point.
controles_base::txt* caja_monto(QWidget* ventana, const char* nombre, int decimales);
// The amount typed; 0 when empty.
Decimal monto_de(const controles_base::txt* caja);

inline QString inicio_no_posterior(const QDate& vigente) {
    return QStringLiteral("La fecha de inicio de vigencia debe ser posterior al %1, inicio del precio vigente")
        .arg(vigente.toString(QStringLiteral("dd/MM/yyyy")));
}
