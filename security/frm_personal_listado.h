#pragma once
// The staff list: every registered member, by surnames or by given names,
// with a search on the shown name; it opens the staff form to add or edit a
// member and the member's contracts window.
#include "ui/base/controles.h"
#include "ui/base/frm_listado.h"

class frm_personal_listado : public controles_base::frm_listado {
    Q_OBJECT
public:
    frm_personal_listado();

    // The first row whose shown name begins with the text, as typed; none:
    // the first row and a red box. An empty text moves nothing.
    void buscar(const QString& texto);
    void contratos();

    controles_base::opts* OptMostrar;
    controles_base::txt* TxtBuscar;
    controles_base::btn* BtnContratos;

private:
    // The rows in the chosen display, in its Spanish order.
    void mostrar();
    QString columna_nombre() const;
};
