#pragma once
// Cost centres: the selector (a tree, collapsed, that answers a movement
// cost centre), the tree window of the menu (the same tree, expanded, with
// the buttons that add and edit one) and the record dialog (table code
// CTB03, audited). The code is typed: two characters a level, at most
// four levels; a longer code is the child of the code without its last two.
#include <QSet>

#include "core/cursor.h"
#include "ui/base/controles.h"
#include "ui/base/frm_base.h"
#include "ui/base/frm_arbol.h"
#include "ui/base/frm_datos.h"

// The cost centres sorted by code, so that a parent's node is made before
// its children whatever order they came in.
Cursor ccostos_por_codigo(Cursor filas);

// Reads the cost centres and builds their tree again: a node whose parent
// is missing stands at the top, movement nodes below the top in the
// movement colour. The answer: the codes of movement cost centres.
QSet<QString> construir_ccostos(controles_base::treew* arbol, bool expandido);

// The selector: the tree collapsed; a double-click on a movement cost
// centre answers its code and closes it, on any other node does nothing.
class frm_ccosto : public controles_base::frm_base {
    Q_OBJECT
public:
    frm_ccosto();
    bool iniciar(const QVariantList& argumentos) override;
    void elegir(QTreeWidgetItem* nodo);

    controles_base::treew* TrvCCostos;

private:
    QSet<QString> movimiento_;
};

// The tree window: expanded, with the add and edit buttons; a double-click
// on a movement cost centre answers it and closes the window as the selector does.
class frm_ccostos : public controles_base::frm_arbol {
    Q_OBJECT
public:
    frm_ccostos();
    void construir() override;
    void elegir(QTreeWidgetItem* nodo);

    controles_base::treew*& TrvCCostos{arbol};

private:
    QSet<QString> movimiento_;
};

class frm_ccosto_datos : public controles_base::frm_datos {
    Q_OBJECT
public:
    frm_ccosto_datos();

    controles_base::txt* TxtIdCCosto;
    controles_base::txt* TxtDescripcion;
    controles_base::chk* ChkMovimiento;
    controles_base::chk* ChkActivo;

protected:
    bool preparar() override;
    bool validar() override;
    QString nueva_clave() override;
    void completar() override;
};

// The parent of a cost-centre code: the code without its last two characters; empty at the top.
QString padre_ccosto(const QString& codigo);
