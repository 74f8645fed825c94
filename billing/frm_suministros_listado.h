#pragma once
// The service connections of each branch: the branches with their number of
// connections at the left, the chosen branch's connections at the right,
// with the search by holder, the connection dialog, the property dialog and
// the roll.
#include "ui/base/frm_listado.h"

class frm_suministros_listado : public controles_base::frm_listado {
    Q_OBJECT
public:
    frm_suministros_listado();
    bool iniciar(const QVariantList& argumentos) override;

    // Reads the branches again and stands on the first one.
    void cargar_sucursales();
    // The branch of the row becomes the one listed, standing on `clave`.
    void elegir_sucursal(int fila, const QString& clave = {});
    QString sucursal_actual() const;
    void buscar(const QString& texto);
    void editar_predio();
    void generar_padron();

    controles_base::grd* GrdSucursales;
    controles_base::txt* TxtBuscar;
    controles_base::btn* btnpredios;
    controles_base::btn* btnpadron;

protected:
    void recargar(const QString& clave) override;

private:
    bool eligiendo_ = false;
};
