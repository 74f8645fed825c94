#pragma once
// The prices of a branch's active schedule: the control window with its
// details (one per tariff) and each detail's consumption blocks, the detail
// dialog and the block dialog. Blocks are entered in rising order: a new
// block starts at or above the highest end of the detail's blocks.
#include "ui/base/controles.h"
#include "ui/base/frm_base.h"
#include "ui/base/frm_datos.h"
#include "ui/base/frm_documento.h"
#include "ui/listas/listas.h"
#include "ui/listas/tarifas.h"

// The branch and schedule are the header; the details its lines, each saved
// by the detail dialog, and the current detail's blocks lines of their own,
// each saved by the block dialog and removed by one bound deletion.
class frm_control_tarifario : public controles_base::frm_documento {
    Q_OBJECT
public:
    frm_control_tarifario();

    bool iniciar(const QVariantList& argumentos) override;

    // A branch chosen: its active schedules offered; a single one is taken at once and locked.
    void elegir_sucursal(const QString& sucursal);
    // A schedule chosen: its details, the first one's blocks.
    void cargar_detalles(const QString& elegir = {}) { detalles_->cargar(elegir); }
    // The current detail's blocks.
    void cargar_bloques() { bloques_->cargar(); }

    void agregar_detalle();
    void editar_detalle();
    void agregar_bloque();
    void eliminar_bloque();

    // The chosen schedule, the current detail and block; empty when none.
    QString tarifario() const;
    QString detalle_actual() const;
    QString bloque_actual() const;

    cntrs_especificos::cmbsucursales* cmbsucursal;
    controles_base::cmb* cmbtarifario;
    controles_base::grd* grddetalle;
    controles_base::grd* grdbloques;
    controles_base::btn* btnagregar;
    controles_base::btn* btneditar;
    controles_base::btnimg* btnagregarbloque;
    controles_base::btnimg* btneliminarbloque;

private:
    controles_base::lineas_documento* detalles_;
    controles_base::lineas_documento* bloques_;
};

// Result: the saved detail's Id_Registro, or "X". Arguments: the schedule
// (required) and the detail to edit, or none to create one.
class frm_detalle_tarifario_datos : public controles_base::frm_datos {
    Q_OBJECT
public:
    frm_detalle_tarifario_datos();

    cntrs_especificos::cnttarrifa* cnttarifa;
    controles_base::txtdecimal* txtcargofijo;
    controles_base::txtdecimal* txtvma;
    controles_base::txtdecimal* txtfactorvma;
    controles_base::txtdecimal* txtporcdesgue;
    controles_base::txtdecimal* txtmtasigna;

protected:
    bool leer_argumentos(const QVariantList& argumentos, QString& clave) override;
    void completar() override;

private:
    void valores_a_cero();
    QString tarifario_;
};

// Result: the new block's Id_Registro, or "X". Argument: the detail (required).
class frm_bloque_detalle_tarifa : public controles_base::frm_datos {
    Q_OBJECT
public:
    frm_bloque_detalle_tarifa();

    controles_base::txtdecimal* txtdesde;
    controles_base::txtdecimal* txthasta;
    controles_base::txtdecimal* txtagua;
    controles_base::txtdecimal* txtsaneamiento;

protected:
    bool leer_argumentos(const QVariantList& argumentos, QString& clave) override;
    bool validar() override;
    void completar() override;

private:
    QString detalle_;
};
