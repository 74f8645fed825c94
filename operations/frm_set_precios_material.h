#pragma once
// The price of one material: the purchase price by tax category with its IGV
// and total, and, for a material sold to the customers of the service, the
// sale price through the margin factor. Always edits the material's one row
// of the price list; a save writes the row and its history together.
#include "core/precios.h"
#include "ui/base/frm_datos.h"

class QLabel;

class frm_set_precios_material : public controles_base::frm_datos {
    Q_OBJECT
public:
    frm_set_precios_material();

    // The derived values from what the boxes hold now.
    void calcular();

    QLabel* LblMaterial;
    QLabel* LblDetalle;
    controles_base::txtdecimal* TxtCompraAfecto;
    controles_base::txtdecimal* TxtCompraInafecto;
    controles_base::txtdecimal* TxtCompraExonerado;
    controles_base::txtdecimal* TxtCompraGratuito;
    controles_base::txtdecimal* TxtCompraIgv;
    controles_base::txtdecimal* TxtCompraTotal;
    controles_base::txtdecimal* TxtVentaAfecto;
    controles_base::txtdecimal* TxtVentaInafecto;
    controles_base::txtdecimal* TxtVentaExonerado;
    controles_base::txtdecimal* TxtVentaGratuito;
    controles_base::txtdecimal* TxtVentaIgv;
    controles_base::txtdecimal* TxtVentaTotal;
    controles_base::txtdecimal* TxtFactor;

    bool comercializable() const { return comercializable_; }

protected:
    bool leer_argumentos(const QVariantList& argumentos, QString& clave) override;
    void sin_registro(const QString& clave) override;
    bool preparar() override;
    int escribir() override;

private:
    bool comercializable_ = false;
    bool conectado_ = false;
};
