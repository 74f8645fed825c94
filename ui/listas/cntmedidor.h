#pragma once
// The meter card: a meter chosen among those available in the warehouses,
// shown by serial, internal code, brand and model. It shows no message.
#include <QString>

#include "ui/base/cnt_selector.h"

namespace cntrs_especificos {

class cntmedidor : public controles_base::cnt_selector {
    Q_OBJECT
public:
    explicit cntmedidor(QWidget* padre = nullptr);

    // The meter shown; empty when none.
    QString Id_Medidor;
    // Shows the meter; an unknown key empties the card.
    void cargar_datos(const QString& medidor);
    void limpiar_datos();
    // The search button: the card emptied, then the meter chooser's answer loaded.
    void buscar() override;

    Valor valor_campo() const override { return Id_Medidor.trimmed(); }
    bool poner_campo(const Valor& v) override {
        Id_Medidor.clear();
        cargar_datos(v.t());
        return Id_Medidor == v.t();
    }

    controles_base::txt*& txtSerie{codigo};
    controles_base::btnimg*& Btnimg1{boton};
    controles_base::txt* txtCodInterno;
    controles_base::txt* txtMarca;
    controles_base::txt* txtModelo;

protected:
    void elegido(const QString& clave) override { cargar_datos(clave); }
};

}  // namespace cntrs_especificos
