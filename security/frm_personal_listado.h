#pragma once
// The staff list: every registered member, by surnames or by given names,
// with a search on the shown name; it opens the staff form to add or edit a
// member and the member's contracts window.
#include "ui/base/controles.h"
#include "ui/base/frm_base.h"

class frm_personal_listado : public controles_base::frm_base {
    Q_OBJECT
public:
    frm_personal_listado();
    bool iniciar(const QVariantList& argumentos) override;

    // Reads the list in the chosen display; the row of `elegir` becomes current.
    void cargar(const QString& elegir = {});
    void buscar(const QString& texto);
    void nuevo();
    void editar();
    void contratos();
    QString clave_actual() const;

    controles_base::opts* OptMostrar;
    controles_base::txt* TxtBuscar;
    controles_base::grd* GrdListado;
    controles_base::btn* BtnNuevo;
    controles_base::btn* BtnEditar;
    controles_base::btn* BtnContratos;

private:
    void abrir_formulario(const QVariantList& argumentos);
    QString columna_nombre() const;
};
