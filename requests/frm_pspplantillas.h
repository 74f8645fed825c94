#pragma once
// Budget templates: the template window (a menu entry) with the lines of the
// chosen template, the header dialog, the work picker that adds a work line
// and the chooser the budget window takes a template from. A line is stored
// the moment it is added.
#include "ui/base/frm_datos.h"
#include "ui/base/frm_listado.h"
#include "ui/base/frm_seleccion.h"
#include "ui/listas/listas.h"

class frm_pspplantillas : public controles_base::frm_listado {
    Q_OBJECT
public:
    frm_pspplantillas();

    // The chosen template's dates, users and lines.
    void mostrar_plantilla();
    // "Agregar Trabajo": a work line from the work picker.
    void agregar_trabajo();
    // "Agragar Material": a material line from the add-material dialog.
    void agregar_material();

    controles_base::txt* TxtFecCreacion;
    controles_base::txt* TxtFecActualiza;
    controles_base::txt* TxtCreadoPor;
    controles_base::txt* TxtActualizadoPor;
    controles_base::grd* GrdLineas;
    controles_base::btnimg* btntrabajo;
    controles_base::btnimg* btnmaterial;
    controles_base::btnimg* btneliminar;

private:
    // A new line of the chosen template; the lines read again when stored.
    void insertar_linea(const QString& tipo, const QString& item, const Decimal& cantidad, const QString& unidad,
                        const QString& tipo_um);
};

class frm_pspplantilla_cab : public controles_base::frm_datos {
    Q_OBJECT
public:
    frm_pspplantilla_cab();

    controles_base::txt* TxtIdPlantilla;
    controles_base::txt* TxtDescripcion;
    controles_base::chk* ChkActivo;

protected:
    bool leer_argumentos(const QVariantList& argumentos, QString& clave) override;
    bool preparar() override;
    void completar() override;
};

class frm_add_trab_plantilla : public controles_base::frm_seleccion {
    Q_OBJECT
public:
    frm_add_trab_plantilla();

    // A type chosen: its active works by description, the search emptied.
    void tipo_elegido();

    cntrs_especificos::cmbtcomun* CmbTipo;

private:
    Cursor trabajos_;
};

class frm_selplantilla_psp : public controles_base::frm_seleccion {
    Q_OBJECT
public:
    frm_selplantilla_psp();
};
