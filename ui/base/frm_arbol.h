#pragma once
// The tree window: a tree of keyed nodes with its image list, a footer of
// buttons that each open the record dialog of one level, and "Editar
// Seleccionado", which opens the dialog of the selected node's kind on its
// key. Each node's tag is its kind, "|" and the key its dialog opens with.
// When a dialog hands back a key the tree is built again.
//
// A tree of one kind of entry (a catalogue whose entries nest) has one
// dialog: each node's tag is the key alone, and the footer holds the two
// picture buttons "add.png" (a new entry) and "editar.png" (the selected one).
#include <QList>

#include "ui/base/controles.h"
#include "ui/base/frm_base.h"

namespace controles_base {

class frm_arbol : public frm_base {
    Q_OBJECT
public:
    // A kind of node and the record dialog that creates and edits it.
    struct nivel {
        QString tipo;
        QString dialogo;
    };

    // `nombre`: the tree's object name.
    frm_arbol(const char* nombre, QList<nivel> niveles, QWidget* padre = nullptr);
    // The tree of one kind of entry, edited in `dialogo`.
    frm_arbol(const char* nombre, const QString& dialogo, QWidget* padre = nullptr);

    bool iniciar(const QVariantList& argumentos) override;

    // Reads the rows and fills the tree again.
    virtual void construir() = 0;
    // "Editar Seleccionado": nothing without a selected node.
    void editar_seleccionado();

    treew* arbol;
    imgtw* imagenes;
    // The tree of one kind: the add button ("add.png"); null otherwise.
    btn* btnagregar = nullptr;
    btn* btneditar;

protected:
    // A footer button, before "Editar Seleccionado", that opens the dialog
    // of the kind for a new record.
    btn* boton_agregar(const char* nombre, const QString& texto, const QString& tipo, int ancho = 120, int alto = 40);
    // After a dialog handed back a key and the tree was built again.
    virtual void grabado(const QString& /*clave*/) {}

private:
    void abrir_dialogo(const QString& tipo, const QString& clave);

    QList<nivel> niveles_;
    QString dialogo_;  // the tree of one kind
    QHBoxLayout* pie_;
};

}  // namespace controles_base
