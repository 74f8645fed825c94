/*
 * Fills a checkable menu tree from database rows and reads the checked entries back, relying on
 * the "key|type" tag that llenar gives each node.
 */
#include "security/arbol_menu.h"

#include <QTreeWidgetItemIterator>

namespace arbol_menu {

using controles_base::treew;

namespace {
// The tag of a node: its key and its type joined by "|".
QString tipo_de(const QTreeWidgetItem* n) { return treew::etiqueta(n).section('|', 1); }
QString clave_de(const QTreeWidgetItem* n) { return treew::etiqueta(n).section('|', 0, 0); }
}  // namespace

void llenar(treew* arbol, controles_base::imgtw* imagenes, const Cursor& filas, const QString& columna_marca) {
    imagenes->limpiar();
    for (int i = 0; i < filas.filas(); ++i) {
        const QString linea = filas.texto(i, "Id_Linea");
        // A missing icon file leaves its node without a picture.
        imagenes->agregar(linea.toInt(), "ICONO " + linea, filas.texto(i, "Icono"));
    }
    arbol->poner_imagenes(imagenes);
    arbol->limpiar();
    arbol->poner_casillas(true);
    for (int i = 0; i < filas.filas(); ++i) {
        const QString clave = filas.texto(i, "Id_Menu"), tipo = filas.texto(i, "tipo");
        // Rows of type "T" are roots whatever their Id_Padre says; the others hang from a parent
        // that must already be in the tree.
        const QString padre = tipo == "T" ? QString() : filas.texto(i, "Id_Padre");
        QTreeWidgetItem* n = arbol->agregar(padre, clave, filas.texto(i, "Descripcion"), clave + "|" + tipo,
                                            "ICONO " + filas.texto(i, "Id_Linea"));
        arbol->marcar(n, filas.valor(i, columna_marca).entero() == 1);
    }
    arbol->expandAll();
}

QString entradas_marcadas(const treew* arbol) {
    QString lista;
    for (QTreeWidgetItemIterator it(const_cast<treew*>(arbol)); *it; ++it) {
        const QTreeWidgetItem* n = *it;
        // Only nodes of type "E" are listed, so checked nodes of other types add nothing. The key
        // is cut to 30 characters before its first letter is dropped, leaving at most 29: E0101
        // becomes 0101|.
        if (treew::marcado(n) && tipo_de(n) == "E") lista += clave_de(n).left(30).mid(1) + "|";
    }
    return lista;
}

}  // namespace arbol_menu
