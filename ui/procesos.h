#pragma once
// The menu engine: builds the menu bar of the current module and runs the
// commands of its entries. One instance lives for a production run as
// app().oMenu; the development start has none.
#include <QString>

#include "core/datos_base.h"

namespace Pantalla {

class Procesos : public Datos::aa_clase_base_datos_aa {
public:
    // Builds the menu bar of the module; with `recargar` the side tree and
    // the toolbar are reloaded as well.
    virtual void construir_menu(const QString& modulo, bool recargar = false);
};

}  // namespace Pantalla
