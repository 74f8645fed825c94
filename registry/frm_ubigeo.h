#pragma once
// The two district choosers. frm_ubigeo: the tree of every department,
// province and district; a double-click on a district hands back its code,
// closing hands back "X". frm_sel_ubigeo_coberturado: the tree of the covered
// districts; a click on a district makes its code the result, a click on any
// other node makes it empty; a double-click closes once the result holds a
// code; closing without a click hands back "X".
#include "ui/base/controles.h"
#include "ui/base/frm_base.h"

class frm_ubigeo : public controles_base::frm_base {
    Q_OBJECT
public:
    frm_ubigeo();
    bool iniciar(const QVariantList& argumentos) override;
    void doble_click(QTreeWidgetItem* nodo);

    controles_base::treew* TvUbigeo;
};

class frm_sel_ubigeo_coberturado : public controles_base::frm_base {
    Q_OBJECT
public:
    frm_sel_ubigeo_coberturado();
    bool iniciar(const QVariantList& argumentos) override;
    void click(QTreeWidgetItem* nodo);
    void doble_click(QTreeWidgetItem* nodo);

    controles_base::treew* TvUbigeo;
};
