#pragma once
// The meter chooser: the meters available for installation, read once, chosen
// by brand, model and serial; clicking a serial shows where it is stocked, a
// double-click hands back its Id_Medidor. Closing hands back "X".
#include "ui/base/controles.h"
#include "ui/base/frm_seleccion.h"

class frm_seleccion_medidores_disponibles : public controles_base::frm_seleccion {
    Q_OBJECT
public:
    frm_seleccion_medidores_disponibles();
    bool iniciar(const QVariantList& argumentos) override;

    void elegir_marca();
    void elegir_modelo();
    // The stock location of the current serial.
    void mostrar_ubicacion();

    controles_base::cmb* CmbMarca;
    controles_base::cmb* CmbModelo;
    controles_base::txt* TxtSucursal;
    controles_base::txt* TxtAlmacen;
    controles_base::txt* TxtCantidad;

private:
    void limpiar_ubicacion();
};
