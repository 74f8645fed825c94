#pragma once
// The service-connection dialog: creates a connection with its branch,
// tariff, use, property, holder, meter and services, or edits one. Opened
// without a key it creates; a key typed (padded to 8) or found that exists
// turns it into that connection's edit. Saving a new connection installs its
// meter in the same call.
#include "ui/base/controles.h"
#include "ui/base/frm_datos.h"
#include "ui/listas/cntmedidor.h"
#include "ui/listas/listas.h"
#include "ui/listas/personas.h"
#include "ui/listas/tarifas.h"
#include "ui/listas/usos_predio.h"
#include "ui/listas/predios.h"

class frm_suministro_datos : public controles_base::frm_datos {
    Q_OBJECT
public:
    static constexpr int kAnchoClave = 8;
    frm_suministro_datos();

    // Leaving the key box: the key padded and, when it exists, loaded.
    void buscar_clave();
    // The key box's search button: the connection finder.
    void buscar_suministro();
    void marcar_agua();
    void marcar_desague();

    controles_base::txt* txtIdSuministro;
    controles_base::btnimg* BtnBuscar;
    cntrs_especificos::cmbsucursales* CmbSucursal;
    cntrs_especificos::cntseltarifa* CntTarifa;
    cntrs_especificos::cntusosumin* CntUso;
    cntrs_especificos::cntpredtotal* CntPredio;
    cntrs_especificos::cntdatospersona* CntTitular;
    cntrs_especificos::cntmedidor* CntMedidor;
    controles_base::chk* ChkAgua;
    controles_base::txt* TxtFecAgua;
    controles_base::chk* ChkDesag;
    controles_base::txt* TxtFecDesag;
    controles_base::txt* TxtFecInicio;
    controles_base::chk* ChkVMA;

protected:
    bool preparar() override;
    void completar() override;

private:
    // The loaded connection shown: its key locked.
    void mostrar_conexion();
};
