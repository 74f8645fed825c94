#pragma once
// The checked menu tree that the profile permissions and the toolbar set-up
// share: built from the tree rows the database returns (one row per node,
// parents first), every node with a check box, and read back as the list of
// checked entries that the save sends.
#include <QString>

#include "core/cursor.h"
#include "ui/base/controles.h"

namespace arbol_menu {

// Empties the tree and its image list and fills them from the rows:
// `Id_Menu` the key, `Descripcion` the text, `tipo` ("T" a module's root),
// `Id_Padre`, `Icono` and `Id_Linea` (the picture's number); the tag is the
// key and the type joined by "|". A node is checked when `columna_marca`
// holds 1. Every node ends expanded.
void llenar(controles_base::treew* arbol, const Cursor& filas, const QString& columna_marca);

// Selects the node of the key and scrolls to it; nothing when there is none.
void elegir(controles_base::treew* arbol, const QString& clave);

// The identifiers of the checked entry nodes ("E"), in tree order, each
// followed by "|": the key without its leading letter. Empty when none.
QString lista_entradas(const controles_base::treew* arbol);

}  // namespace arbol_menu
