#pragma once
// The meter pickers: a brand with one of its models, showing the model's
// technical data.
#include "ui/base/controles.h"
#include "ui/listas/lista_catalogo.h"
#include "ui/listas/listas.h"

namespace cntrs_especificos {

// The models of the brand the host sets, whatever their state, by long
// description. No model disables the list; a single one is chosen, locked
// and its choice action runs.
class cmbmodmedidor : public lista_catalogo {
    Q_OBJECT
public:
    explicit cmbmodmedidor(QWidget* padre = nullptr);
    QString& Id_Marca{props_.Id_Marca};
};

// A meter brand (common-code list CAT30) and one of its models, with the
// model's class, diameter, pressure, flows, material, standard and type.
// To show a stored meter the host sets CmbMarca and runs its choice action,
// then CmbModelo and its choice action (cargar does both; without a model
// only the brand).
// Bound through its two lists, brand then model, each a cascade level.
class cntmodmedidor : public controles_base::cnt {
    Q_OBJECT
public:
    explicit cntmodmedidor(QWidget* padre = nullptr);

    void cargar(const QString& marca, const QString& modelo);
    // The nine data boxes: texts empty, flows 0.00.
    void limpiar_datos();

    cmbtcomun* CmbMarca;
    cmbmodmedidor* CmbModelo;
    controles_base::txt* txtClase;
    controles_base::txt* TxtDiametro;
    controles_base::txt* TxtPresion;
    controles_base::txt* TxtCMin;
    controles_base::txt* TxtCMax;
    controles_base::txt* TxtCNom;
    controles_base::txt* TxtMaterial;
    controles_base::txt* TxtNorma;
    controles_base::txt* txtTipo;

private:
    void elegir_marca(const QString& marca);
    void elegir_modelo(const QString& modelo);
};

}  // namespace cntrs_especificos
