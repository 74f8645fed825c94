#pragma once
// The work-order type picker of the new-order dialog: a read-only text and a
// search button that opens the type chooser. It holds the chosen type's code
// in Id_Tipo: empty at creation, "X" after a search that chose nothing.
#include <QString>

#include "ui/base/cnt_selector.h"

namespace cntrs_especificos {

class cnttipoot : public controles_base::cnt_selector {
    Q_OBJECT
public:
    explicit cnttipoot(QWidget* padre = nullptr);

    QString Id_Tipo;

    // The search button: empties the type and its text, opens the chooser,
    // keeps its answer and shows the chosen type's description; then the
    // host's own step (the signal tipo_buscado).
    void buscar() override;

    Valor valor_campo() const override { return Id_Tipo.trimmed(); }
    bool poner_campo(const Valor& v) override;
    // The host refuses to save while no description is shown.
    bool campo_vacio() const override { return txtTipoOrden->text().trimmed().isEmpty(); }

    controles_base::txt*& txtTipoOrden{descripcion};
    controles_base::btnimg*& Btnimg1{boton};

signals:
    void tipo_buscado();

protected:
    QString describir(const QString& clave) override;
};

}  // namespace cntrs_especificos
