#pragma once
// A member's employment contracts (frm_contratos_personal, opened with the
// member's Id_Personal; result "S") and the dialog that adds one
// (frm_agregar_contrato, same argument; result the new Id_Contrato or "X").
// A contract is added only while the member has no active one.
#include "ui/base/controles.h"
#include "ui/base/frm_base.h"
#include "ui/base/frm_documento.h"
#include "ui/listas/listas.h"

// The member is the header, the contracts its lines, each saved by the add dialog.
class frm_contratos_personal : public controles_base::frm_documento {
    Q_OBJECT
public:
    // The active contract when the member has none.
    static constexpr const char* kSinContrato = "XXXXXXXXXX";
    frm_contratos_personal();
    bool iniciar(const QVariantList& argumentos) override;
    void cargar(const QString& elegir = {}) { contratos_->cargar(elegir); }
    void agregar();
    const QString& contrato_activo() const { return activo_; }

    controles_base::grd* GrdContratos;
    controles_base::btnimg* BtnAgregar;

private:
    controles_base::lineas_documento* contratos_;
    QString personal_;
    QString activo_ = QString::fromLatin1(kSinContrato);
};

class frm_agregar_contrato : public controles_base::frm_base {
    Q_OBJECT
public:
    frm_agregar_contrato();
    bool iniciar(const QVariantList& argumentos) override;
    // "Registrar Contrato": false when a check stopped it or the database refused it.
    bool registrar();

    cntrs_especificos::cmbtcontrato* CmbTContrato;
    cntrs_especificos::cmbreglaboral* CmbRegLaboral;
    cntrs_especificos::cmbvinclaboral* CmbVincLaboral;
    cntrs_especificos::cmbttrabajador* CmbTTrabajador;
    cntrs_especificos::cmbareas* CmbAreas;
    cntrs_especificos::cmbcargos* CmbCargos;
    controles_base::txt* TxtDesde;
    controles_base::txt* TxtHasta;
    controles_base::chk* ChkIndefinido;
    controles_base::edt* EdtAnotacion01;
    controles_base::edt* EdtAnotacion02;
    cntrs_especificos::cmbsucursales* CmbSucursales;
    controles_base::btn* BtnRegistrar;

private:
    QString personal_;
};
