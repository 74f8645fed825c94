#pragma once
// The vehicles of one work order: the window that lists them, adds one at a
// time and removes one at a time (each change written at once), and the
// dialog that picks a vehicle of the login branch by its plate together with
// its driver or operator.
#include "ui/base/controles.h"
#include "ui/base/frm_datos.h"
#include "ui/base/frm_documento.h"

// Argument: the order's key (required). The order is the header; its vehicle
// lines the document's lines, each saved or deleted as soon as it is chosen.
// The duplicate checks look at the lines as last loaded.
class frm_vehiculos_x_orden : public controles_base::frm_documento {
    Q_OBJECT
public:
    frm_vehiculos_x_orden();
    bool iniciar(const QVariantList& argumentos) override;

    // "Agregar Vehiculo": the vehicle dialog, the checks, the new line.
    void agregar_vehiculo();
    // "Quitar Vehiculo": the current line, after the question.
    void quitar_vehiculo();

    const QString& orden() const { return orden_; }

    controles_base::txt* TxtIdOrden;
    controles_base::lineas_documento* lineas;
    controles_base::grd* GrdVehiculos;
    controles_base::btn* BtnAgregar;
    controles_base::btn* BtnQuitar;

private:
    // Whether a line already holds the value in the column.
    bool en_lineas(const char* columna, const QString& valor) const;

    QString orden_;
};

// Result: the vehicle's Id_Vehiculo and the operator's Id_Personal joined by
// "|", or "X". It writes nothing: the order's window saves the line.
class frm_carga_vehic : public controles_base::frm_datos {
    Q_OBJECT
public:
    frm_carga_vehic();

    // The plate box was left: the vehicle of a complete plate, checked.
    void placa_dejada();
    // The operator's search button: the staff of the drivers' position.
    void buscar_operador();

    controles_base::txt* TxtPlaca;
    controles_base::txt* TxtDescripcion;
    controles_base::txt* TxtTipoModelo;
    controles_base::txt* TxtOperador;
    controles_base::btnimg* BtnBuscar;

protected:
    bool preparar() override;
    bool validar() override;
    QString nueva_clave() override;
    void completar() override;
    int escribir() override;
    void grabado() override;

private:
    void vaciar_vehiculo();
    void habilitar();

    QString vehiculo_;
    QString operador_;
};
