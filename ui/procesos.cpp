/*
 * Defines construir_menu as a virtual no-op that ignores both arguments.
 */
#include "procesos.h"

namespace Pantalla {

void Procesos::construir_menu(const QString& modulo, bool recargar) {}

}  // namespace Pantalla
