#pragma once
// The service-connection summary: a connection found with the connection
// finder (locked to the current branch) and shown read-only with its
// property, holder, tariff, use, services and address. It shows no message.
#include <QString>

#include "ui/base/cnt_selector.h"

namespace cntrs_especificos {

class cntpresum : public controles_base::cnt_selector {
    Q_OBJECT
public:
    explicit cntpresum(QWidget* padre = nullptr);

    // The keys of the property, holder, owner and attending branch of the
    // connection shown; all trimmed.
    QString Id_Predio;
    QString Id_Titular;
    QString Id_Propietario;
    QString Id_Sucatencion;

    // Shows the connection of the key, which the panel then holds; false,
    // and the panel's boxes as they were, when no connection has it.
    // Nothing happens for an empty key.
    bool cargar_datos(const QString& clave);
    void limpiar_control();
    // The search button: the panel emptied, then the finder's answer loaded.
    void buscar() override;

    // The connection held ("X" after a search that chose none).
    Valor valor_campo() const override { return suministro_.trimmed(); }
    bool poner_campo(const Valor& v) override {
        limpiar_control();
        return cargar_datos(v.t());
    }

    controles_base::txt*& txtIdSuministro{codigo};
    controles_base::btnimg*& Btnimg1{boton};
    controles_base::txt* TxtPropietario;
    controles_base::txt* TxtTitular;
    controles_base::txt* TxtTarifa;
    controles_base::txt* TxtPredioUso;
    controles_base::chk* ChkAgua;
    controles_base::txt* TxtFAgua;
    controles_base::chk* ChkDesag;
    controles_base::txt* TxtSaneam;
    controles_base::edt* EdtDireccion;
    controles_base::txt* TxtSuelo;
    controles_base::txt* TxtMConst;

protected:
    void elegido(const QString& clave) override;

private:
    QString suministro_;
};

}  // namespace cntrs_especificos
