#pragma once
// The tariff tree: tariff types, their categories and the categories'
// tariffs, every node expanded; each node's tag is its kind ("TP", "CT",
// "TF"), a "|" and its key. The buttons open the dialog of a level, empty or
// on the selected node, and the tree is read again when a dialog saves.
#include "ui/base/frm_arbol.h"

class frm_tarifas : public controles_base::frm_arbol {
    Q_OBJECT
public:
    frm_tarifas();

    void construir() override;

    controles_base::treew*& tvwtarifas{arbol};
    controles_base::btn* btnagregartipo;
    controles_base::btn* btnagregarcategoria;
    controles_base::btn* btnagregartarifa;
};
