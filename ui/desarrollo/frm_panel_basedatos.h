#pragma once
// The developers' database panel: the base tables of the database and, for
// the table chosen, the table codes of the key registry that stand for it.
// It writes nothing.
#include "ui/base/controles.h"
#include "ui/base/frm_base.h"

class frm_panel_basedatos : public controles_base::frm_base {
    Q_OBJECT
public:
    frm_panel_basedatos();
    bool iniciar(const QVariantList& argumentos) override;

    // The codes of the chosen table; nothing without one.
    void mostrar_tabla();

    controles_base::lst* lsttablas;
    controles_base::txt* txttotal;
    controles_base::grd* grddetalle;
};
