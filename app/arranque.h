#pragma once
// The production start of VIRL 4.0 and its end: the environment and the main
// window, the run context, the workstation, the version, the login, the
// session row, the password rules, the user's menu, the polling timers and
// the shut-down handler. main() runs the event loop after it.
#include <QString>
#include <QVariantMap>
#include <functional>

#include "datos/security/acceso_usuario.h"

namespace pantalla { class ventana_principal; }

namespace arranque {

// The program's version text: the parameter PRG00 must begin with it.
inline constexpr const char* kVersion = "4.00.04042026";

inline constexpr const char* kEstacionBloqueada =
    "La Estacion actualmente esta bloqueada, comuniquese con el administrador del sistema";
inline constexpr const char* kVersionAntigua =
    "Esta tratando de ejecutar una versión no actualizada del sistema, Comuniquese con el Administrador del Sistema y "
    "Solicite la Version: ";
// The login's lock and its text are the login rules' (datos/security/acceso_usuario.h).
inline constexpr const char* kUsuarioBloqueado = Datos::kUsuarioBloqueado;
inline constexpr const char* kDebeCambiarClave = "El usuario debe de cambiar su password, este proceso es obligatorio";
inline constexpr const char* kClaveCaducada = "El password del usuario ha caducado, es oblitario su cambio";
inline constexpr const char* kPreguntaCierre = "¿Esta seguro de cerrar el Virl 4.0?";
inline constexpr int kIntentosBloqueo = Datos::kIntentosBloqueo;

// Whether a value of PRG00 lets this version start: it begins with kVersion.
bool version_vigente(const QString& prg00);

// The production start up to the event loop. True: the program goes on in
// the event loop. False: the start ended (no question, no further message)
// and the program ends at once.
bool main_sistema();

// The main window of the run; nullptr before a start and after liberar().
pantalla::ventana_principal* principal();
// The table codes of the key registry, as the menu engine loaded them.
const QVariantMap& oTablas();

// The shut-down handler "cerrar": asks for confirmation; on yes closes the
// session row and ends the program. True when it ended.
bool cerrar();
// The remote close "cierreorden": closes the session row and ends the
// program without asking.
void cierreorden();

// How the program ends once the session row is dealt with: by default every
// event loop is left. Tests put their own.
void poner_fin(std::function<void()> fin);

// Releases the main window and the run context: after the event loop.
void liberar();

}  // namespace arranque
