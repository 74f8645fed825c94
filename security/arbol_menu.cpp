#include "security/arbol_menu.h"

#include <QTreeWidgetItemIterator>

namespace arbol_menu {

void llenar(controles_base::treew* arbol, const Cursor& filas, const QString& columna_marca) {
    controles_base::imgtw* imagenes = arbol->imagenes();
    if (imagenes) imagenes->limpiar();
    // A picture that cannot be read leaves its node without one.
    for (int i = 0; imagenes && i < filas.filas(); ++i) {
        const QString linea = filas.texto(i, "Id_Linea");
        imagenes->agregar(linea.toInt(), "ICONO " + linea, filas.texto(i, "Icono"));
    }

    const QSignalBlocker quieto(arbol);
    arbol->limpiar();
    arbol->poner_casillas(true);
    for (int i = 0; i < filas.filas(); ++i) {
        const QString clave = filas.texto(i, "Id_Menu");
        const QString tipo = filas.texto(i, "tipo");
        const QString padre = tipo == "T" ? QString() : filas.texto(i, "Id_Padre");
        QTreeWidgetItem* n = arbol->agregar(padre, clave, filas.texto(i, "Descripcion"), clave + '|' + tipo,
                                            "ICONO " + filas.texto(i, "Id_Linea"));
        arbol->marcar(n, filas.valor(i, columna_marca).texto().trimmed() == "1");
    }
    arbol->expandAll();
}

void elegir(controles_base::treew* arbol, const QString& clave) {
    QTreeWidgetItem* n = arbol->nodo(clave);
    if (!n) return;
    arbol->setCurrentItem(n);
    arbol->scrollToItem(n);
}

QString lista_entradas(const controles_base::treew* arbol) {
    QString lista;
    for (QTreeWidgetItemIterator it(const_cast<controles_base::treew*>(arbol)); *it; ++it) {
        const QStringList etiqueta = controles_base::treew::etiqueta(*it).split('|');
        if (etiqueta.value(1) != "E" || !controles_base::treew::marcado(*it)) continue;
        lista += etiqueta.value(0).left(30).mid(1) + '|';
    }
    return lista;
}

}  // namespace arbol_menu
