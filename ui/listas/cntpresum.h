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

    // The connection shown ("X" after a search that chose none), and the keys
    // of its property, holder, owner and attending branch; all trimmed.
    QString Id_Suministro;
    QString Id_Predio;
    QString Id_Titular;
    QString Id_Propietario;
    QString Id_Sucatencion;

    // Shows Id_Suministro; false, and the panel as it was, when no
    // connection has it. Nothing happens for an empty key.
    bool cargar_datos();
    void limpiar_control();
    // The search button: the panel emptied, then the finder's answer loaded.
    void buscar() override;

    Valor valor_campo() const override { return Id_Suministro.trimmed(); }
    bool poner_campo(const Valor& v) override {
        limpiar_control();
        Id_Suministro = v.t();
        return cargar_datos();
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
};

}  // namespace cntrs_especificos
