#pragma once
// The service-connection finder: the connections of one branch, read once per
// branch and filtered on the workstation by the holder's or the owner's
// name, the block or the street, from the fourth character typed. A
// double-click hands back the connection's key; closing hands back "X".
// Arguments: a branch (empty: the current one) and true to lock the branch.
#include <QLabel>

#include "ui/base/controles.h"
#include "ui/base/frm_seleccion.h"
#include "ui/listas/listas.h"

class frm_buscar_suministro : public controles_base::frm_seleccion {
    Q_OBJECT
public:
    static constexpr int kMinimo = 4;
    frm_buscar_suministro();
    bool iniciar(const QVariantList& argumentos) override;
    void llenar(Cursor filas) override;

    void elegir_sucursal();
    void elegir_filtro();
    void filtrar_texto(const QString& texto);

    cntrs_especificos::cmbsucursales_todas* CmbSucursal;
    QLabel* LblTotal;
    controles_base::cmb* CmbFiltro;
    controles_base::txt* TxtFiltro;
    QLabel* LblMostrados;

protected:
    Cursor leer(const QVariantList& argumentos) override;

private:
    void mostrar(std::vector<int> filas);
};
