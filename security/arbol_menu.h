#pragma once
// The checked menu tree that the profile permissions and the toolbar set-up
// share: built from the tree rows of the database (parents before children)
// and read back as the entry list the save sends.
#include "core/cursor.h"
#include "ui/base/controles.h"

namespace arbol_menu {

// Empties the tree and its image list and fills them from the rows: one node
// per row, checked when the row's `columna_marca` is 1; every node expanded.
void llenar(controles_base::treew* arbol, controles_base::imgtw* imagenes, const Cursor& filas,
            const QString& columna_marca);

// The identifiers of the checked entry nodes ("E") in tree order, each
// followed by "|": the node's key without its leading letter. Empty when none.
QString entradas_marcadas(const controles_base::treew* arbol);

}  // namespace arbol_menu
