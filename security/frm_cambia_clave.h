#pragma once
// The current user replaces his own password. Argument: true for the forced
// change of the start (no close box: the only way out is a change), anything
// else for a voluntary change that the close box abandons. Result "K" after a
// change; otherwise false.
#include "ui/base/controles.h"
#include "ui/base/frm_base.h"

inline constexpr const char* kCaracteresNoGuardables =
    "La nueva clave tiene caracteres que el sistema no puede guardar; use letras, números y signos del teclado";

class frm_cambia_clave : public controles_base::frm_base {
    Q_OBJECT
public:
    // What the start-up and the login accept.
    static constexpr int kLargoClave = 20;

    frm_cambia_clave();
    bool iniciar(const QVariantList& argumentos) override;
    void reject() override;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void habilitar();
    void mostrar_claves(bool si);
    void actualizar();

    controles_base::txt* usuario_;
    controles_base::txt* actual_;
    controles_base::txt* nueva_;
    controles_base::txt* confirma_;
    controles_base::chk* mostrar_;
    controles_base::btn* actualizar_;
    bool forzado_ = false;
};
