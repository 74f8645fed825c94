#pragma once
// The vehicle register: the list (a menu entry) and the record dialog. Brand,
// type, model, use and fuel are entries of the common-code lists VEH02,
// VEH01, VEH05, VEH03 and VEH04. A vehicle without a plate carries "000000".
#include "ui/base/frm_datos.h"
#include "ui/base/frm_listado.h"
#include "ui/listas/cnttcomun.h"
#include "ui/listas/listas.h"

class frm_lista_vehiculos : public controles_base::frm_listado {
    Q_OBJECT
public:
    frm_lista_vehiculos();
};

// Argument: a vehicle id, or none for a new vehicle. Result: the saved key or "X".
class frm_vehiculo_datos : public controles_base::frm_datos {
    Q_OBJECT
public:
    frm_vehiculo_datos();

    // The plate a vehicle without one carries.
    static constexpr const char* kSinPlaca = "000000";

    controles_base::txt* TxtIdVehiculo;
    controles_base::txt* TxtPlaca;
    controles_base::chk* ChkSinPlaca;
    cntrs_especificos::cnttcomun* CntMarca;
    cntrs_especificos::cnttcomun* CntTipo;
    cntrs_especificos::cnttcomun* CntModelo;
    cntrs_especificos::cnttcomun* CntUso;
    controles_base::txt* TxtDescripcion;
    cntrs_especificos::cnttcomun* CntCombustible;
    controles_base::spn* SpnPasajeros;
    cntrs_especificos::cmbsucursales* CmbSucursal;
    controles_base::spn* SpnAnio;
    controles_base::txt* TxtFecAdquision;
    controles_base::chk* ChkActivo;

protected:
    bool preparar() override;
    bool validar() override;
    void completar() override;

private:
    // "Sin Placa" ticked or not: the plate "000000" locked, or the plate open
    // again (emptied for a new vehicle).
    void sin_placa(bool marcado);
    cntrs_especificos::cnttcomun* lista_comun(controles_base::formulario& f, const char* nombre, const char* lista,
                                              const char* rotulo, const char* columna, const char* mensaje);
};
