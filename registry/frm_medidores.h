#pragma once
// Meter models and meters: each with its list (a menu entry) and its record
// dialog. Models and meters take their keys from one counter (CAT39) and are
// audited under it.
#include "ui/base/frm_datos.h"
#include "ui/base/frm_listado.h"
#include "ui/listas/listas.h"
#include "ui/listas/medidores.h"

class frm_modelos_medidor_listado : public controles_base::frm_listado {
    Q_OBJECT
public:
    frm_modelos_medidor_listado();
};

class frm_modelos_medidor : public controles_base::frm_datos {
    Q_OBJECT
public:
    frm_modelos_medidor();

    controles_base::txt* TxtIdModelo;
    cntrs_especificos::cmbtcomun* CmbMarca;
    controles_base::txt* TxtDescLarga;
    controles_base::txt* TxtDescCorta;
    cntrs_especificos::cmbtcomun* CmbClase;
    cntrs_especificos::cmbtcomun* CmbDiametro;
    cntrs_especificos::cmbtcomun* CmbPresion;
    cntrs_especificos::cmbtcomun* CmbMaterial;
    cntrs_especificos::cmbtcomun* CmbNorma;
    cntrs_especificos::cmbtcomun* CmbTipo;
    controles_base::txtdecimal* TxtCMin;
    controles_base::txtdecimal* TxtCMax;
    controles_base::txtdecimal* TxtCNom;
    controles_base::chk* ChkActivo;

protected:
    bool preparar() override;
    void completar() override;
};

class frm_medidores_listado : public controles_base::frm_listado {
    Q_OBJECT
public:
    frm_medidores_listado();
};

// A meter's state is the chosen option minus one. State 2 (installed at a
// property) is set only by the service connection: never offered here, and
// a meter in it keeps it.
class frm_medidores : public controles_base::frm_datos {
    Q_OBJECT
public:
    enum Estado { Inoperativo = 0, OperativoAlmacen = 1, OperativoEnPredio = 2 };
    frm_medidores();

    controles_base::txt* TxtIdMedidor;
    cntrs_especificos::cntmodmedidor* CntModMedidor;
    controles_base::txt* TxtSerie;
    controles_base::txt* TxtCodInterno;
    controles_base::spn* SpnAnio;
    cntrs_especificos::cmbsucursales* CmbSucursal;
    controles_base::opts* OptEstado;

protected:
    bool preparar() override;
    void completar() override;
};
