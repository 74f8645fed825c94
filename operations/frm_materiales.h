#pragma once
// Materials: the list by material group (a menu entry), which also opens a
// material's prices, and the record dialog. A new material gets its row of
// the price list as soon as it is stored.
#include "ui/base/frm_datos.h"
#include "ui/base/frm_listado.h"
#include "ui/listas/listas.h"

class frm_materiales_listado : public controles_base::frm_listado {
    Q_OBJECT
public:
    frm_materiales_listado();
    bool iniciar(const QVariantList& argumentos) override;

    // "Precios": the price window of the current material; nothing without one.
    void precios();

    controles_base::lst* LstGrupos;
    controles_base::btn* btnprecios;

protected:
    QVariantList argumentos_nuevo() const override;
};

class frm_materiales_datos : public controles_base::frm_datos {
    Q_OBJECT
public:
    frm_materiales_datos();

    controles_base::txt* TxtIdMaterial;
    controles_base::txt* TxtCodBarra;
    cntrs_especificos::cmbtcomun* CmbGrupo;
    cntrs_especificos::cmbtcomun* CmbMarca;
    controles_base::txt* TxtDescLarga;
    controles_base::txt* TxtDescCorta;
    cntrs_especificos::cmbundmedida* CmbUndPrincipal;
    cntrs_especificos::cmbundmedida* CmbUndSecundaria;
    controles_base::txtdecimal* TxtFxConversion;
    controles_base::chk* ChkControlStock;
    controles_base::chk* ChkCui;
    controles_base::chk* ChkCalcMetraje;
    controles_base::chk* ChkComercializable;
    controles_base::chk* ChkActivo;

protected:
    bool leer_argumentos(const QVariantList& argumentos, QString& clave) override;
    bool preparar() override;
    void completar() override;
    int escribir() override;

private:
    // A unit chosen in one drop-down against the unit of the other one.
    void unidad_elegida(const QString& elegida, const cntrs_especificos::cmbundmedida* otra);

    QString grupo_;
    bool insertado_aqui_ = false;
};
