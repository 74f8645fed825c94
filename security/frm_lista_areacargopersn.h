#pragma once
// The staff pickers. frm_lista_areacargopersn: the areas ("A"), the positions
// of an area ("C", area id), or the staff at the login branch in an area and
// position ("P", "area|position"). frm_selepersonal_x_cargo: the staff of one
// position at the login branch. frn_sel_personal_trabajo: several members of
// the login branch's staff for a kind of field work, with ids to leave out.
// Each hands back the chosen key (the last one: the keys, each followed by
// "|"), or "X".
#include "ui/base/frm_seleccion.h"

class frm_lista_areacargopersn : public controles_base::frm_seleccion {
    Q_OBJECT
public:
    frm_lista_areacargopersn();
    bool iniciar(const QVariantList& argumentos) override;

protected:
    Cursor leer(const QVariantList& argumentos) override;
};

class frm_selepersonal_x_cargo : public controles_base::frm_seleccion {
    Q_OBJECT
public:
    frm_selepersonal_x_cargo();
    bool iniciar(const QVariantList& argumentos) override;

protected:
    Cursor leer(const QVariantList& argumentos) override;
};

class frn_sel_personal_trabajo : public controles_base::frm_base {
    Q_OBJECT
public:
    frn_sel_personal_trabajo();
    bool iniciar(const QVariantList& argumentos) override;
    void seleccionar();

    controles_base::grd* GrdPersonal;
    controles_base::btn* BtnSeleccionar;
};
