#pragma once
// A cash supervisor's authorisation: user name, password and a written
// justification, checked by the login's rules; the user must hold the
// supervisor's attribute (CJA02), the cashier included. Kind "AM" annuls the
// movement of the key given and answers "S"; kind "RC" signs the blind
// count of the key given (the count header's) and answers the supervisor's
// Id_User, "|" and the justification; it cannot be closed otherwise. "X"
// when nothing was authorised.
#include "datos/security/acceso_usuario.h"
#include "ui/base/controles.h"
#include "ui/base/frm_datos.h"

class frm_anular_mov_caja : public controles_base::frm_datos {
    Q_OBJECT
public:
    static constexpr int kLargoUsuario = 20;
    static constexpr int kLargoClave = 20;
    // The shortest justification, trimmed.
    static constexpr int kJustificacionMinima = 20;

    frm_anular_mov_caja();

    const QString& tipo() const { return tipo_; }

    controles_base::txt* TxtUsuario;
    controles_base::txt* TxtClave;
    controles_base::edt* EdtJustificacion;

protected:
    bool leer_argumentos(const QVariantList& argumentos, QString& clave) override;
    bool preparar() override;
    bool validar() override;
    int escribir() override;
    void grabado() override;

private:
    void vaciar_usuario();

    QString tipo_, clave_;
    QString supervisor_, justificacion_;
    Datos::acceso_usuario intentos_;
};
