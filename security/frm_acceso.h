#pragma once
// The login: the login name, the password and the branch. Result "X", or the
// user's Id_User, "|" and the chosen branch's Id_Sucursal. Wrong passwords
// are counted; at the limit (parameter SEG01) a failed login is recorded for
// the user and the dialog ends with "X".
#include "datos/security/acceso_usuario.h"
#include "ui/listas/listas.h"
#include "ui/base/controles.h"
#include "ui/base/frm_base.h"

class frm_acceso : public controles_base::frm_base {
    Q_OBJECT
public:
    static constexpr int kLargoUsuario = 20;
    static constexpr int kLargoClave = 20;

    frm_acceso();
    bool iniciar(const QVariantList& argumentos) override;

    int fallidos() const { return intentos_.fallidos(); }
    // The wrong passwords one dialog accepts: SEG01, at least 1.
    static int limite();

protected:
    // Only hands the result back: no audit entry, no menu rebuild.
    void cierre() override {}
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void habilitar();
    void acceder();

    controles_base::txt* txtUsuario;
    controles_base::txt* txtClave;
    cntrs_especificos::cmbsucursales* cmbsucursales;
    QLabel* version_;
    controles_base::btn* acceder_;
    Datos::acceso_usuario intentos_;
};
