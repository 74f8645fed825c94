/*
 * Declares a window in which the list selection drives the fields beside it and the button's
 * meaning.
 */
#pragma once
// The registered workstations with their connection state; blocks and
// enables them.
#include "ui/base/controles.h"
#include "ui/base/frm_base.h"

class frm_estaciones : public controles_base::frm_base {
    Q_OBJECT
public:
    frm_estaciones();
    bool iniciar(const QVariantList& argumentos) override;

private:
    // elegir is the station to select after loading; empty selects the first.
    void cargar_lista(const QString& elegir = {});
    void mostrar();
    void cambiar_estado();

    controles_base::lst* lista_;
    controles_base::txt* id_;
    controles_base::txt* descripcion_;
    controles_base::txt* codigo_;
    controles_base::txt* fecha_;
    controles_base::edt* anotacion_;
    controles_base::txt* responsable_;
    QLabel* estado_;
    QLabel* conexion_;
    controles_base::btn* boton_;
    // Estado as last read by mostrar, or -1 while no valid station is shown.
    int estado_mostrado_ = -1;
};
