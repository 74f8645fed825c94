#pragma once
// The active staff by area: "P" every active member, "U" those who have no
// user yet. A double-click on a member hands back his Id_Personal.
#include "core/cursor.h"
#include "ui/base/controles.h"
#include "ui/base/frm_seleccion.h"

class frm_seleccion_personal_activo : public controles_base::frm_seleccion {
    Q_OBJECT
public:
    frm_seleccion_personal_activo();
    bool iniciar(const QVariantList& argumentos) override;

    controles_base::lst* lstareas;

private:
    void mostrar_area();

    Cursor personal_;
};
