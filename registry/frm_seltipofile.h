#pragma once
// The choice of an attached-file type: every type, active or not, in the
// order the database lists them. A double click returns the type's key;
// closing otherwise returns "X".
#include "ui/base/frm_seleccion.h"

class frm_seltipofile : public controles_base::frm_seleccion {
    Q_OBJECT
public:
    frm_seltipofile();
};
