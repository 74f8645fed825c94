#pragma once
// What one user did: the periods he worked in, his sessions of the chosen
// period, the audit entries of the chosen session. Everything is read once,
// when the window opens; it changes nothing.
#include "core/cursor.h"
#include "ui/base/controles.h"
#include "ui/base/frm_base.h"

class bitacora_usuario : public controles_base::frm_base {
    Q_OBJECT
public:
    bitacora_usuario();
    // The user id; an empty one refuses the opening.
    bool iniciar(const QVariantList& argumentos) override;

    controles_base::lst* lstPeriodos;
    controles_base::grd* GrdSesiones;
    controles_base::grd* GrdAcciones;

private:
    void mostrar_periodo();
    void mostrar_sesion();

    Cursor filas_;
};
