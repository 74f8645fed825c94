#pragma once
// The login's rules for a user typed by name with a password, in one place:
// the login dialog, the production start and the cash supervisor's
// authorisation all take a user, his lock and his password through here.
//   - an inactive user is refused as one that does not exist;
//   - a user with kIntentosBloqueo recorded failed logins is locked;
//   - the password is checked only by Datos::Seguridad::clave_usuario_correcta;
//   - wrong passwords are counted; at the limit (parameter SEG01, at least
//     1) one failed login is recorded for the user.
#include <QString>

namespace Datos {

// Recorded failed logins from which a user is locked.
inline constexpr int kIntentosBloqueo = 10;
inline constexpr const char* kUsuarioBloqueado =
    "El usuario se encuentra bloqueado, favor comuniquese con el Administrador del Sistema";

class acceso_usuario {
public:
    // The Id_User of the active user of that login name (trimmed); empty
    // when no user has it or the user is inactive.
    static QString usuario_activo(const QString& nombre);
    // Whether the user has reached the recorded failed logins of the lock.
    static bool bloqueado(const QString& id_user);
    // Whether the typed password is the user's.
    static bool clave_correcta(const QString& id_user, const QString& tecleada);
    // The wrong passwords one dialog takes before a failed login is recorded: SEG01, at least 1.
    static int limite();

    // A wrong password of the user counted. True when the count reaches the
    // limit: one failed login is then recorded for the user and the count
    // starts again.
    bool clave_errada(const QString& id_user);
    int fallidos() const { return fallidos_; }

private:
    int fallidos_ = 0;
};

}  // namespace Datos
