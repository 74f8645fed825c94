#pragma once
// The development start: the run context for a developer who opens single
// windows one by one, without login, main screen or menu. The data side is
// built as in production, with the fixed user "US000", branch "S01", module
// "01" and the placeholder session "XXXXXXXXXX".
#include <QString>

class QWidget;

inline const char* kSinContrato = "EL usuario no tiene en este momento contrato vigente, no es posible iniciar el sistema";
inline const char* kUsuarioDesarrollo = "US000";

// Loads the user into the run context with its profile, staff record, active
// contract, area and post. Without an active contract it tells the user and
// returns false.
bool cargar_usuario_contexto(const QString& id_user);

// Prepares the run context of a development session and ends with the notice
// "Seteo Cargado"; false (after the message) when the user or its contract is
// missing. `principal` receives the development caption.
bool setdesarollo(QWidget* principal);
