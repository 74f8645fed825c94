#pragma once
// The development start: the run context for a developer who opens single
// windows one by one, without login, main screen or menu. The data side is
// built as in production, with the fixed user "US000", branch "S01", module
// "01" and the placeholder session "XXXXXXXXXX".
#include <QString>

#include "core/contexto.h"

class QWidget;

inline const char* kUsuarioDesarrollo = "US000";

// Prepares the run context of a development session and ends with the notice
// "Seteo Cargado"; false (after the message) when the connection settings,
// the user or its contract are missing. `principal` receives the development
// caption.
bool setdesarollo(QWidget* principal);
