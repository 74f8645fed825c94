#pragma once
// Operating routes: the routes window (a menu entry) with the sublots of the
// current route beside the list, the route dialog and the sublot picker. A
// sublot stands in one route at most; a line is written or deleted the
// moment the user adds or removes it.
#include "ui/base/frm_base.h"
#include "ui/base/frm_datos.h"
#include "ui/base/frm_listado.h"

class frm_rutas_operativas : public controles_base::frm_listado {
    Q_OBJECT
public:
    frm_rutas_operativas();
    bool iniciar(const QVariantList& argumentos) override;

    // The current route's sublots in the sublot grid (none without a route).
    void mostrar_sublotes();
    // The add button: a sublot from the picker, refused when it already
    // stands in a route, else written to the current route.
    void agregar_sublote();
    // The remove button: the sublot grid's current line, after the question.
    void quitar_sublote();

    controles_base::grd* GrdSublotes;
    controles_base::btnimg* btnagregar;
    controles_base::btnimg* btnquitar;

protected:
    void recargar(const QString& clave) override;
};

class frm_rutascab_datos : public controles_base::frm_datos {
    Q_OBJECT
public:
    frm_rutascab_datos();

    controles_base::txt* TxtIdRuta;
    controles_base::txt* TxtDescripcion;
    controles_base::txt* TxtCodigo;
    controles_base::edt* EdtAnotacion;
    controles_base::chk* ChkActivo;
    controles_base::chk* ChkMedicion;
    controles_base::chk* ChkReparto;
    controles_base::chk* ChkCorte;

protected:
    bool preparar() override;
    bool validar() override;
    void completar() override;
};

class frm_datos_ruta_detalle : public controles_base::frm_base {
    Q_OBJECT
public:
    frm_datos_ruta_detalle();
    bool iniciar(const QVariantList& argumentos) override;

    // A lot chosen: every sublot of it, by description, and the focus there.
    void lote_elegido();
    // "Registrar": the checks, then the chosen sublot handed back.
    bool registrar();

    controles_base::cmb* CmbLote;
    controles_base::cmb* CmbSubLote;
    controles_base::btn* btnregistrar;
};
