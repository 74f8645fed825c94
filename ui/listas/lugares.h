#pragma once
// The place, organisation and period pickers: a district by its six-digit
// code (any, or only a covered one), an area then a position then a member
// of staff at the login branch, and a period.
#include <QString>

#include "ui/base/cnt_selector.h"
#include "ui/base/controles.h"

namespace cntrs_especificos {

// A district of the whole country, typed or chosen in frm_ubigeo.
class cntubigeo : public controles_base::cnt_selector {
    Q_OBJECT
public:
    static constexpr int kLargo = 6;
    explicit cntubigeo(QWidget* padre = nullptr, bool Sin_selector = false);
    bool Sin_selector;
    bool Cargar_ubigeo();
    void Setear_control();
    void buscar() override;

    controles_base::txt*& TxtIdUbigeo{codigo};
    controles_base::txt*& LbUbigeo{descripcion};

protected:
    QString describir(const QString& clave) override;
    bool completo(const QString& codigo) const override { return codigo.size() == kLargo; }
};

// A district the utility serves, typed or chosen in frm_sel_ubigeo_coberturado.
class cntubgcobertura : public controles_base::cnt_selector {
    Q_OBJECT
public:
    explicit cntubgcobertura(QWidget* padre = nullptr);
    bool Cargar_ubigeo();
    void buscar() override;

    controles_base::txt*& txtIdUbigeo{codigo};
    controles_base::txt*& txtDescripcion{descripcion};

protected:
    QString describir(const QString& clave) override;
    bool completo(const QString& codigo) const override { return codigo.size() == cntubigeo::kLargo; }
};

// An area, then a position of it, then a member of staff holding it at the
// login branch, each chosen in frm_lista_areacargopersn.
// Bound by its last level: the member of staff chosen.
class cntareacargopers : public controles_base::cnt, public controles_base::enlazable {
    Q_OBJECT
public:
    explicit cntareacargopers(QWidget* padre = nullptr);
    // The area and the position chosen ("X" when a choice was cancelled).
    QString Id_Area, Id_Cargo;
    Valor valor_campo() const override { return personal_.trimmed(); }
    // The member of staff is shown only when chosen through the panel.
    bool poner_campo(const Valor& v) override {
        personal_ = v.t();
        return true;
    }
    void elegir_area();
    void elegir_cargo();
    void elegir_personal();

    controles_base::txt* txtArea;
    controles_base::txt* TxtCargo;
    controles_base::txt* TxtPersonal;
    controles_base::btnimg* BtnArea;
    controles_base::btnimg* BtnCargo;
    controles_base::btnimg* BtnPersonal;

private:
    QString personal_;  // the member of staff chosen; "X" when the choice was cancelled
};

// A period chosen in frm_sel_periodo.
class cntperiodo : public controles_base::cnt, public controles_base::enlazable {
    Q_OBJECT
public:
    explicit cntperiodo(QWidget* padre = nullptr);
    Valor valor_campo() const override { return periodo_.trimmed(); }
    bool poner_campo(const Valor& v) override {
        periodo_ = v.t();
        if (periodo_.isEmpty()) txtNomPeriodo->clear();
        return Cargar_periodo();
    }
    bool Permitir_futuros = false;
    bool Cargar_periodo();
    void buscar();

    controles_base::txt* txtNomPeriodo;
    controles_base::btnimg* BtnBuscar;

signals:
    // After the panel's own steps of the search button.
    void buscado();

private:
    QString periodo_;  // the period shown; "X" after a search that chose none
};

}  // namespace cntrs_especificos
