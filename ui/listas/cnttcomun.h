#pragma once
// One entry of a common-code list, chosen in frm_select_tcomun and shown by
// its long ("L") or short ("C") description. The host names the list; a
// panel without one is never made.
#include <QString>
#include <functional>

#include "ui/base/cnt_selector.h"

namespace cntrs_especificos {

// Shown, followed by the panel's name, when a panel is placed without its list.
inline constexpr const char* kFaltaTablaControl = "Debe de Seleccionar tabla para el control: ";

class cnttcomun : public controles_base::cnt_selector {
    Q_OBJECT
public:
    // The panel `nombre` on list `Id_Tabla`; without a list the user is told,
    // naming the panel, and nullptr comes back. An empty `Tdesc` is "L".
    static cnttcomun* crear(QWidget* padre, const QString& nombre, const QString& Id_Tabla,
                            const QString& Tdesc = QStringLiteral("L"));

    QString Id_Tabla;
    QString Tdesc;
    // The entry shown: empty before a choice, "X" after a search that chose none.
    QString Id_Registro;

    // Shows the entry of Id_Registro; an unknown key leaves the text empty
    // and Id_Registro as it was. The entry's list is not compared with Id_Tabla.
    void cargar_valor();
    // The search button: the panel emptied, then the chooser's answer shown.
    void buscar() override;
    // The host's own rule for the search button: it is usable only while
    // `regla` holds. The host calls refrescar() when what the rule reads changes.
    void condicion_busqueda(std::function<bool()> regla);
    void refrescar();

    Valor valor_campo() const override { return Id_Registro.trimmed(); }
    bool poner_campo(const Valor& v) override;
    bool campo_vacio() const override;

    controles_base::txt*& txtDescripcion{descripcion};
    controles_base::btnimg*& Btnimg1{boton};

signals:
    // After every use of the search button, whether an entry was chosen or
    // not: the host's own step after the panel's selection.
    void buscado();

private:
    cnttcomun(QWidget* padre, const QString& id_tabla, const QString& tdesc);
    void poner_clave(const QString& clave);
    std::function<bool()> regla_;
};

}  // namespace cntrs_especificos
