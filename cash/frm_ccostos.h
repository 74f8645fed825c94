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
#include "ui/base/frm_datos.h"

// The cost centres sorted by code, so that a parent's node is made before
// its children whatever order they came in.
Cursor ccostos_por_codigo(Cursor filas);

class frm_ccosto : public controles_base::frm_base {
    Q_OBJECT
public:
    frm_ccosto();
    bool iniciar(const QVariantList& argumentos) override;

    // Reads the cost centres and builds the tree again; a node whose parent
    // is missing stands at the top.
    void construir();
    // A double-click: a movement cost centre is the answer and the window
    // closes; any other node does nothing.
    void elegir(QTreeWidgetItem* nodo);
    bool es_movimiento(const QString& codigo) const { return movimiento_.contains(codigo); }

    controles_base::treew* TrvCCostos;

protected:
    explicit frm_ccosto(bool expandido);

private:
    bool expandido_;
    QSet<QString> movimiento_;
};

class frm_ccostos : public frm_ccosto {
    Q_OBJECT
public:
    frm_ccostos();

    // The add and edit buttons; edit without a selected node does nothing.
    void agregar();
    void editar();

    controles_base::btnimg* BtnAgregar;
    controles_base::btnimg* BtnEditar;

private:
    void abrir(const QVariantList& argumentos);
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
