#pragma once
// The administrator's window for user accounts: the profiles, the users of
// the chosen profile, and the branches and attributes of the chosen user.
// From it profiles and users are created and edited, branches and attributes
// granted and withdrawn, passwords reset and locked users unblocked.
#include "core/cursor.h"
#include "core/entidades/entidades.h"
#include "datos/security/acceso_usuario.h"
#include "ui/base/controles.h"
#include "ui/base/frm_base.h"

class frm_panel_seguridad : public controles_base::frm_base {
    Q_OBJECT
public:
    static constexpr int kIntentosBloqueo = Datos::kIntentosBloqueo;

    frm_panel_seguridad();
    bool iniciar(const QVariantList& argumentos) override;

    // The profile list again, with `elegir` (else the first) chosen.
    void cargar_perfiles(const QString& elegir = {});
    // The users of the chosen profile again, with `elegir` (else the first) current.
    void cargar_usuarios(const QString& elegir = {});
    // The branches and attributes of the current user.
    void mostrar_usuario();

    void nuevo_perfil();
    void modificar_perfil();
    void nuevo_usuario();
    void editar_usuario();
    void permisos();
    void sesiones();
    void resetear();
    void desbloquear();
    void cambiar_sucursal(int fila);
    void cambiar_atributo(int fila);

    // The current user row's key and name; empty when none.
    QString usuario_actual() const;
    QString nombre_actual() const;

    controles_base::lst* lstPerfiles;
    controles_base::grd* GrdUsuarios;
    controles_base::lst* lstSucursales;
    controles_base::lst* lstAtributos;
    controles_base::btn* btnnuevoperfil;
    controles_base::btn* btnmodificarperfil;
    controles_base::btn* btnnuevousuario;
    controles_base::btn* btneditarusuario;
    controles_base::btn* btnpermisos;
    controles_base::btn* btnsesiones;
    controles_base::btn* btnresetear;
    controles_base::btn* btndesbloquear;

private:
    void cargar_sucursales();
    void cargar_atributos(const QString& elegir = {});
    void abrir_perfil(const QVariantList& argumentos);
    void abrir_usuario(const QString& argumento);
    // The user record of the current row, loaded whole; nothing when there
    // is no row or the account is out of the current user's reach.
    bool cuenta_actual(Entidades::seg_usuarios& cuenta) const;

    Cursor sucursales_;
    Cursor atributos_;
};
