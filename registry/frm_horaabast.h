/*
 * Declares two list windows and two record dialogs on the shared list and dialog bases. Each
 * dialog publishes its input controls as plain pointers and adapts the common flow through
 * protected overrides. The schedule dialog also overrides the validation step, while the reservoir
 * dialog keeps the inherited one.
 */
#pragma once
// Supply schedules and reservoirs: each with its list (a menu entry) and its
// record dialog. A schedule's times are minutes after midnight, entered and
// shown as "HH:MM".
#include "ui/base/frm_datos.h"
#include "ui/base/frm_listado.h"
#include "ui/listas/lugares.h"

class frm_horaabast_listado : public controles_base::frm_listado {
    Q_OBJECT
public:
    frm_horaabast_listado();
};

class frm_horaabast_datos : public controles_base::frm_datos {
    Q_OBJECT
public:
    frm_horaabast_datos();

    controles_base::txt* TxtIdHorario;
    controles_base::txt* TxtDescripcion;
    // The six time boxes form three pairs of Ini and Fin. As minutes, "07:30" is 7 * 60 + 30 = 450
    // and "00:00" is 0.
    controles_base::txthora* TxtMnIni;
    controles_base::txthora* TxtMnFin;
    controles_base::txthora* TxtTdIni;
    controles_base::txthora* TxtTdFin;
    controles_base::txthora* TxtNcIni;
    controles_base::txthora* TxtNcFin;
    controles_base::chk* ChkActivo;

protected:
    bool preparar() override;
    bool validar() override;
    void completar() override;
    void grabado() override;
};

class frm_reservorio_listado : public controles_base::frm_listado {
    Q_OBJECT
public:
    frm_reservorio_listado();
};

class frm_reservorio_datos : public controles_base::frm_datos {
    Q_OBJECT
public:
    frm_reservorio_datos();

    controles_base::txt* TxtIdReservorio;
    controles_base::txt* TxtDescLarga;
    controles_base::txt* TxtDescCorta;
    controles_base::edt* EdtDireccion;
    cntrs_especificos::cntubigeo* CntUbigeo;
    controles_base::edt* EdtAnotacion;
    controles_base::txtdecimal* TxtCapacidad;
    controles_base::chk* ChkActivo;

protected:
    bool preparar() override;
    void completar() override;
    void grabado() override;
};
