#pragma once
// The quick-access toolbar set-up of the current user: his visible menu as a
// checked tree, the entries already on his toolbar checked; "Actualizar"
// makes the checked entries his toolbar, over all modules.
#include "ui/base/controles.h"
#include "ui/base/frm_base.h"

inline const char* kBarraActualizada = "Barra de acceso rapido actualzada";

class set_barra : public controles_base::frm_base {
    Q_OBJECT
public:
    set_barra();
    bool iniciar(const QVariantList& argumentos) override;

    // False when the database did not take the list: the window stays open.
    bool actualizar();

private:
    controles_base::treew* arbol_;
    controles_base::imgtw* imagenes_;
    controles_base::btn* actualizar_;
};
