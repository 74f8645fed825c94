#pragma once
// The cadastre browser: one row per level from department down to street,
// each chosen with frm_buscar_variado among the children of the level above,
// and for sector, zone, block and street an add button that creates one under
// it. Only covered districts and the places above them can be reached.
#include <QList>
#include <array>

#include "registry/frm_geografia_catastral.h"
#include "ui/base/controles.h"
#include "ui/base/frm_base.h"

class frm_catastro : public controles_base::frm_base {
    Q_OBJECT
public:
    enum Nivel { Departamento, Provincia, Distrito, Sector, Zona, Manzana, Calle, kNiveles };

    frm_catastro();
    bool iniciar(const QVariantList& argumentos) override;

    // The search and add buttons of a level; nothing when the level above is empty.
    void buscar(int nivel);
    void agregar(int nivel);
    // The key of the level, empty or "X" when none was chosen.
    const QString& clave(int nivel) const { return claves_[size_t(nivel)]; }

    std::array<controles_base::txt*, kNiveles> cajas{};
    std::array<controles_base::btnimg*, kNiveles> botones_buscar{};
    std::array<controles_base::btnimg*, kNiveles> botones_agregar{};  // nullptr above the sector

private:
    bool usable(int nivel) const;
    void limpiar_desde(int nivel);
    void mostrar(int nivel, const QVariant& resultado);
    void habilitar();

    std::array<QString, kNiveles> claves_;
};

// The chooser of one level of the browser: "DEP", "PRV", "DST", "SEC", "ZON",
// "MZA" or "VIA", with the parent's key (none for "DEP"). A double-click
// hands back the entry's code; closing, "X". The edit button opens the
// level's dialog for the selected entry and then reads the level again.
class frm_buscar_variado : public controles_base::frm_base {
    Q_OBJECT
public:
    frm_buscar_variado();
    bool iniciar(const QVariantList& argumentos) override;
    void filtrar();
    void elegir();
    void editar();

    QString Elemento;
    QString Filtro;
    controles_base::txt* TxtFiltro;
    controles_base::lst* LstElementos;
    controles_base::btnimg* BtnEditar;

private:
    void cargar();

    QList<fila_catastral> filas_;
};
