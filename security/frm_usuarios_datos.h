#pragma once
// A user account: with a profile id (3 characters) a new user of that
// profile, with a user id (5 characters) that user. Each account is linked
// to a staff member or to a collection agent.
#include "core/entidades/entidades.h"
#include "ui/base/controles.h"
#include "ui/base/frm_datos.h"

inline constexpr const char* kNombreNoGuardable =
    "El nombre de usuario tiene caracteres que no pueden formar su clave inicial; use letras y números del teclado";

// Only a super-user may reset, unblock or edit a super-user's account: true
// (after telling the current user so) when the account is out of his reach.
bool cuenta_fuera_de_alcance(const Entidades::seg_usuarios& cuenta);

class frm_usuarios_datos : public controles_base::frm_datos {
    Q_OBJECT
public:
    static constexpr int kDiasVigenciaClave = 45;

    frm_usuarios_datos();
    // The search button: the linked person is chosen again.
    void buscar_vinculo();

    controles_base::txt* txtid;
    controles_base::cmb* cmbperfil;
    controles_base::txt* txtnombre;
    controles_base::cmb* cmbtipo;
    controles_base::txt* txtidpersonal;
    controles_base::txt* txtpersona;
    controles_base::btnimg* btnbuscar;
    controles_base::chk* chksuper;
    controles_base::chk* chkactivo;
    controles_base::chk* chkcambia;
    controles_base::chk* chkbitacora;
    controles_base::txt* txtvence;
    controles_base::cmb* cmbmodulo;

protected:
    bool leer_argumentos(const QVariantList& argumentos, QString& clave) override;
    bool preparar() override;
    bool validar() override;
    void completar() override;
    void grabado() override;

private:
    void modo_edicion();
    void mostrar_vinculo(const QString& tipo, const QString& id);

    QString perfil_;
};
