#pragma once
// A service-cut order: its window with the crew and its chief and the
// properties to cut, and the chooser of a crew member. While the order is in
// state "R" lines are added and removed, each written at once; in any other
// state only the chief can still change. The duplicate checks look at the
// lines as last loaded.
#include "ui/base/controles.h"
#include "ui/base/frm_documento.h"
#include "ui/base/frm_seleccion.h"

// Argument: the order's key; the window does not open without its order.
class frm_detalle_orden_corte : public controles_base::frm_documento {
    Q_OBJECT
public:
    frm_detalle_orden_corte();
    bool iniciar(const QVariantList& argumentos) override;

    // A double-click on a crew row: that member becomes the crew chief, after the question.
    void asignar_jefe(int fila);
    void agregar_operador();
    void eliminar_operador();
    void agregar_predio();
    void eliminar_predio();

    const QString& orden() const { return orden_; }
    // The work every property line carries (parameter OPE02); empty when it is missing.
    const QString& trabajo() const { return trabajo_; }

    controles_base::txt* TxtTipoOrden;
    controles_base::txt* TxtIdOrden;
    controles_base::txt* TxtTrabajo;
    controles_base::lineas_documento* personal;
    controles_base::lineas_documento* predios;
    controles_base::btn* BtnAgregarOperador;
    controles_base::btn* BtnEliminarOperador;
    controles_base::btn* BtnAgregarPredio;
    controles_base::btn* BtnEliminarPredio;

private:
    static bool en_lineas(const controles_base::lineas_documento* l, const char* columna, const QString& valor);

    QString orden_;
    QString trabajo_;
};

// The staff of the login branch that may go to cut work; the answer is the
// person's Id_Personal, or "X".
class frm_seleccion_personal_corte : public controles_base::frm_seleccion {
    Q_OBJECT
public:
    frm_seleccion_personal_corte();

    controles_base::btn* BtnSeleccionar;
};
