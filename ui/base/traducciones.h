#pragma once
// The texts Qt itself draws (the standard buttons, the folder and file
// choosers, the context menus of the boxes) in Spanish, as the rest of the
// program speaks.
namespace traducciones {

// Installs Qt's Spanish catalogue from the system's Qt translations folder
// (Debian's qt6-translations-l10n) into the running application; false, with
// the texts left in English, when the catalogue is not there.
bool cargar_qt();

}  // namespace traducciones
