#pragma once
// The menu entries the users of one profile may run: the whole menu as a
// checked tree; "Actualizar" makes the checked entries the profile's
// permissions, all of them at once.
#include "ui/base/controles.h"
#include "ui/base/frm_base.h"

class frm_permisos_x_perfil : public controles_base::frm_base {
    Q_OBJECT
public:
    frm_permisos_x_perfil();
    // The profile id; an empty one refuses the opening.
    bool iniciar(const QVariantList& argumentos) override;
    // False when the database refused the list (the window stays open).
    bool actualizar();

    controles_base::treew* arbol;
    controles_base::btn* btnactualizar;

private:
    controles_base::imgtw* imagenes_;
    QString perfil_;
};
