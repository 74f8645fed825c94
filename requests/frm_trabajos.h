#pragma once
// The works catalogue: the list by work type (a menu entry), the work dialog,
// the standard materials of a work, the dialog that adds one material line
// (also used by the budget templates) and the material picker behind it.
#include "ui/base/frm_datos.h"
#include "ui/base/frm_documento.h"
#include "ui/base/frm_listado.h"
#include "ui/base/frm_seleccion.h"
#include "ui/listas/listas.h"

// The key a material line carries until the work's materials are saved.
inline constexpr const char* kMaterialSinGrabar = "XXXXXXXXXX";

// The parameters naming the two material groups no work or template takes.
QString grupos_excluidos();

class frm_trabajos_listado : public controles_base::frm_listado {
    Q_OBJECT
public:
    frm_trabajos_listado();
    bool iniciar(const QVariantList& argumentos) override;

    // "Materiales": the materials window of the current work when it
    // requires materials; nothing without a work.
    void materiales();

    controles_base::lst* LstTipos;
    controles_base::btn* btnmateriales;

protected:
    QVariantList argumentos_nuevo() const override;
    QVariantList argumentos_editar(const QString& clave) const override;
};

// Work keys are ten characters long, as type keys are: the list names the
// edit with a second argument "E", so that a key is never taken for a type.
class frm_trabajos_datos : public controles_base::frm_datos {
    Q_OBJECT
public:
    frm_trabajos_datos();

    controles_base::txt* TxtIdTrabajo;
    cntrs_especificos::cmbtcomun* CmbTipo;
    controles_base::chk* ChkActivo;
    controles_base::txt* TxtDescLarga;
    controles_base::txt* TxtDescCorta;
    controles_base::txthora* TxtHoras;
    controles_base::spn* SpnPersonal;
    controles_base::chk* ChkMetraje;
    controles_base::chk* ChkPresupuesto;
    controles_base::chk* ChkOrdenTrabajo;
    controles_base::chk* ChkOrdenServicio;
    controles_base::chk* ChkMateriales;
    cntrs_especificos::cmbtserv* CmbServicio;

protected:
    bool leer_argumentos(const QVariantList& argumentos, QString& clave) override;
    bool preparar() override;
    void completar() override;

private:
    QString tipo_;
};

class frm_trabajos_detalle : public controles_base::frm_documento {
    Q_OBJECT
public:
    frm_trabajos_detalle();
    bool iniciar(const QVariantList& argumentos) override;

    // "Agregar item": a line from the add-material dialog's answer.
    void agregar_item();
    // "Eliminar Item": the current line, after the question.
    void eliminar_item();
    // The new lines as the work-materials save text.
    QString texto_grabacion() const;

    controles_base::txt* TxtIdTrabajo;
    controles_base::txt* TxtDescripcion;
    controles_base::lineas_documento* lineas;
    controles_base::btnimg* btnagregar;
    controles_base::btn* btneliminar;
    controles_base::btn* btnregistrar;

protected:
    bool validar() override;
    QString escribir() override;
    void grabado() override;

private:
    QString trabajo_;
};

class frm_add_material_trabajo : public controles_base::frm_base {
    Q_OBJECT
public:
    frm_add_material_trabajo();
    bool iniciar(const QVariantList& argumentos) override;

    // Leaving the material box: the material of the key typed, checked.
    void material_ingresado();
    // The search button: the picker, leaving out the opening's materials and the two groups.
    void buscar();
    // "Agregar": the checks, then the answer.
    bool agregar();

    controles_base::txt* TxtIdMaterial;
    controles_base::btnimg* btnbuscar;
    controles_base::txt* TxtDescripcion;
    controles_base::cmb* CmbUndMedida;
    controles_base::txtdecimal* TxtCantidad;
    controles_base::btn* btnagregar;

private:
    QString excluidos_;
};

class frm_seleccionar_material : public controles_base::frm_seleccion {
    Q_OBJECT
public:
    frm_seleccionar_material();

protected:
    Cursor leer(const QVariantList& argumentos) override;

private:
    Cursor materiales_;
};
