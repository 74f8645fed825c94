#pragma once
// The tariff tree: tariff types, their categories and the categories'
// tariffs, every node expanded; each node's tag is its kind ("TP", "CT",
// "TF"), a "|" and its key. The buttons open the dialog of a level, empty or
// on the selected node, and the tree is read again when a dialog saves.
#include "ui/base/controles.h"
#include "ui/base/frm_base.h"

class frm_tarifas : public controles_base::frm_base {
    Q_OBJECT
public:
    frm_tarifas();
    bool iniciar(const QVariantList& argumentos) override;

    // Reads the tree rows and builds the tree again.
    void construir();
    // "Editar Seleccionado": the dialog of the selected node's kind on its
    // key; nothing without a selected node.
    void editar_seleccionado();

    controles_base::treew* tvwtarifas;
    controles_base::btn* btnagregartipo;
    controles_base::btn* btnagregarcategoria;
    controles_base::btn* btnagregartarifa;
    controles_base::btn* btneditar;

private:
    // Opens a dialog; a key handed back rebuilds the tree.
    void abrir_dialogo(const QString& ventana, const QString& clave = {});

    controles_base::imgtw* imagenes_;
};
