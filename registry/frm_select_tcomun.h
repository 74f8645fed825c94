#pragma once
// The choice of one entry of a common-code list: opened with the list id and
// the description kind ("L" long, the default, or "C" short), it shows the
// active entries sorted by that description under a search box. A double
// click returns the entry's Id_Registro; closing otherwise returns "X".
#include "core/cursor.h"
#include "ui/base/controles.h"
#include "ui/base/frm_seleccion.h"

class frm_select_tcomun : public controles_base::frm_seleccion {
    Q_OBJECT
public:
    frm_select_tcomun();

    // Keeps the active entries of a list read (Id_Registro, Desc_Larga,
    // Desc_Corta, Estado) as rows of Descripcion and Id_Registro, sorted
    // by the description in the Spanish order.
    static Cursor entradas_activas(const Cursor& lista, bool larga);

    // The search box: the first row whose description begins with its text
    // becomes current and the box white; with none, the first row and a dark red box.
    controles_base::txt*& txtBuscar{localizador};
    controles_base::grd*& grdRegistros{grilla};

protected:
    Cursor leer(const QVariantList& argumentos) override;
};
