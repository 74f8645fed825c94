#pragma once
// The property panels: the short property card chosen by its key, typed or
// found in frm_buscar_predio, and the full read-only property card found
// there only. Both read the property anew at every load.
#include <QString>

#include "ui/base/cnt_selector.h"

namespace cntrs_especificos {

// A property by its 10-character key: address with its reference, type,
// construction type, state and owner.
class cntpredio : public controles_base::cnt_selector {
    Q_OBJECT
public:
    static constexpr int kLargo = 10;
    explicit cntpredio(QWidget* padre = nullptr);

    // The owner (person key) of the property last loaded; emptied by limpiar.
    QString Id_Propitario;
    // Shows the property of the key; the key box does not change.
    void cargar_datos(const QString& Id_Predio);
    void limpiar();
    void buscar() override;

    // The key is the code box's.
    Valor valor_campo() const override { return codigo->text().trimmed(); }
    // No key (a record without property): an empty card, not an unknown property's.
    bool poner_campo(const Valor& v) override {
        if (v.t().trimmed().isEmpty())
            limpiar();
        else
            elegido(v.t());
        return true;
    }

    controles_base::txt*& txtIdPredio{codigo};
    controles_base::btnimg*& Btnimg1{boton};
    controles_base::edt* EdtDireccion;
    controles_base::txt* TxtTipo;
    controles_base::txt* TxtTConst;
    controles_base::txt* TxtEstado;
    controles_base::txt* TxtPropietario;

protected:
    void codigo_dejado() override;
    void elegido(const QString& clave) override;
};

// The full card of one property, found through the property search.
class cntpredtotal : public controles_base::cnt_selector {
    Q_OBJECT
public:
    explicit cntpredtotal(QWidget* padre = nullptr);

    // Nothing when no property is held; otherwise the card of the property held.
    void cargar_predio();
    // Empties the twelve boxes; the property held stays.
    void limpiar_datos();
    void buscar() override;

    // The key of the property shown; empty when none.
    Valor valor_campo() const override { return predio_.trimmed(); }
    bool poner_campo(const Valor& v) override {
        predio_ = v.t();
        limpiar_datos();
        cargar_predio();
        return true;
    }

    controles_base::txt*& txtIdPredio{codigo};
    controles_base::btnimg*& Btnimg1{boton};
    controles_base::txt* txtUbigeo;
    controles_base::edt* EdtDireccion;
    controles_base::txt* txtTPredio;
    controles_base::txt* TxtEstPredio;
    controles_base::txt* TxtPiscina;
    controles_base::txt* TxtPozo;
    controles_base::txt* txtPisos;
    controles_base::txt* TxtTSuelo;
    controles_base::txt* TxtVereda;
    controles_base::txt* TxtPropietario;
    controles_base::txt* TxtDocIdentidad;

protected:
    void elegido(const QString& clave) override;

private:
    QString predio_;
};

}  // namespace cntrs_especificos
