#pragma once
// The tariff pickers: the three cascading lists of type, category and tariff
// that a service connection stores, and the one tariff shown by its long
// description and chosen in the tariff chooser. Neither shows a message.
#include <QString>

#include "ui/base/controles.h"
#include "ui/listas/lista_catalogo.h"

namespace cntrs_especificos {

// The panel's category list: the active categories of the type it is given.
class cmbcategorias_activas : public lista_catalogo {
    Q_OBJECT
public:
    explicit cmbcategorias_activas(QWidget* padre = nullptr);
    QString& Id_Tipo{props_.Id_Tipo};
};

// The panel's tariff list: the active tariffs of the category it is given,
// in the order the catalogue returns them.
class cmbtarifas_activas : public lista_catalogo {
    Q_OBJECT
public:
    explicit cmbtarifas_activas(QWidget* padre = nullptr);
    QString& Id_Categoria{props_.Id_Categoria};
};

// Type, category and tariff. The panel locks and preselects nothing; a host
// shows a stored tariff by setting CmbTipo and running its choice action,
// then CmbCategoria and its choice action, then CmbTarifa.
class cntseltarifa : public controles_base::cnt {
    Q_OBJECT
public:
    explicit cntseltarifa(QWidget* padre = nullptr);

    lista_catalogo* CmbTipo;
    cmbcategorias_activas* CmbCategoria;
    cmbtarifas_activas* CmbTarifa;

private:
    void elegir_tipo(const QString& tipo);
    void elegir_categoria(const QString& categoria);
};

// One tariff, shown by its long description; the search button opens the
// tariff chooser.
class cnttarrifa : public controles_base::cnt, public controles_base::enlazable {
    Q_OBJECT
public:
    explicit cnttarrifa(QWidget* padre = nullptr);

    // The tariff: the key put is kept, and its description shown (an empty
    // box when no tariff has it); "X" after a search that chose none.
    Valor valor_campo() const override { return tarifa_.trimmed(); }
    bool poner_campo(const Valor& v) override {
        tarifa_ = v.t();
        cargar_tarifa();
        return true;
    }
    bool campo_vacio() const override { return tarifa_.trimmed().isEmpty() || tarifa_.trimmed() == "X"; }

    // Shows the description of the tariff held.
    void cargar_tarifa();
    // The search button: the chooser's answer becomes the tariff held.
    void buscar();

    controles_base::txt* txtTarifa;
    controles_base::btnimg* Btnimg1;

signals:
    // The host's step after the panel's own search step.
    void buscado();

private:
    QString tarifa_;
};

}  // namespace cntrs_especificos
