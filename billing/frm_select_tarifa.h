#pragma once
// The tariff chooser: type, category and tariff in three cascading lists;
// "Seleccionar" hands back the tariff once all three hold one, the close box
// hands back "X". The tariff level offers every tariff of the category,
// active or not.
#include "ui/base/controles.h"
#include "ui/base/frm_base.h"
#include "ui/listas/listas.h"

class frm_select_tarifa : public controles_base::frm_base {
    Q_OBJECT
public:
    frm_select_tarifa();
    bool iniciar(const QVariantList& argumentos) override;
    // "Seleccionar": nothing while a level is empty.
    void seleccionar();

    cntrs_especificos::cmbtipocattar* cmbtipo;
    cntrs_especificos::cmbcattarifa* cmbcategoria;
    cntrs_especificos::cmbtarifa* cmbtarifa;
    controles_base::btn* btnseleccionar;

private:
    void elegir_tipo(const QString& tipo);
    void elegir_categoria(const QString& categoria);
};
