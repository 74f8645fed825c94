#pragma once
// The billing concepts: their list, and the dialog of one concept.
#include "ui/base/controles.h"
#include "ui/base/frm_datos.h"
#include "ui/base/frm_listado.h"
#include "ui/listas/listas.h"

// Every concept by long description; "Configuración" opens the dated prices
// of a fixed-amount concept.
class frm_conceptos_listado : public controles_base::frm_listado {
    Q_OBJECT
public:
    frm_conceptos_listado();
    void configuracion();

    controles_base::btn* btnconfiguracion;
};

// One concept: without an argument a new one, with a concept key that one.
class frm_conceptos_datos : public controles_base::frm_datos {
    Q_OBJECT
public:
    frm_conceptos_datos();

    controles_base::txt* txtidconcepto;
    controles_base::txt* txtdesclarga;
    controles_base::txt* txtdesccorta;
    controles_base::edt* edtanotacion;
    controles_base::cmb* cmbvincrecserv;
    controles_base::cmb* cmbordenrecibo;
    controles_base::cmb* cmbtipomonto;
    controles_base::cmb* cmbtipo;
    cntrs_especificos::cmbundmedida* cmbundmedida;
    controles_base::chk* chkpermitecero;
    controles_base::chk* chkafectoigv;
    controles_base::chk* chkactivo;

protected:
    bool preparar() override;
    void completar() override;
    void grabado() override;

private:
    // "XX", then the positions no other concept holds.
    void llenar_posiciones(const QString& propia);
    void cambio_presencia();
    bool abierto_ = false;
};

inline constexpr const char* kNoEsMontoFijo = "El concepto no es del tipo para esta configuración";
