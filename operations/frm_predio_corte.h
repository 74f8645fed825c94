#pragma once
// The chooser of one cut candidate of the login branch, narrowed by district,
// sector, zone and street (each chosen in the one-column chooser of its level,
// or all of a level at once) and searched by holder; and that one-column
// chooser, which takes its rows as a criteria text: "id-description|" per
// entry, in the order listed.
#include <array>

#include "core/cursor.h"
#include "ui/base/controles.h"
#include "ui/base/frm_seleccion.h"

// The answer is the candidate's Id_Suministro, or "X". The candidates are
// read once, at the opening; every narrowing works on that copy.
class frm_selecciona_predio_orden_corte : public controles_base::frm_seleccion {
    Q_OBJECT
public:
    enum Nivel { Distrito, Sector, Zona, Via };
    static constexpr int kNiveles = 4;

    frm_selecciona_predio_orden_corte();
    bool iniciar(const QVariantList& argumentos) override;

    // A level's search button.
    void elegir_nivel(int nivel);
    // A level's "Cargar Todos" ticked or unticked.
    void cargar_todos(int nivel, bool marcado);
    // "Buscar": the candidates of the chosen levels, by holder.
    void buscar();

    // The level's key: "X" while none of its values is chosen.
    const QString& clave_nivel(int nivel) const { return claves_[size_t(nivel)]; }
    // The criteria text of a level: its distinct values among the candidates
    // of the levels above, by description.
    QString criterios(int nivel) const;

    std::array<controles_base::txt*, kNiveles> TxtNivel{};
    std::array<controles_base::btnimg*, kNiveles> BtnNivel{};
    std::array<controles_base::chk*, kNiveles> ChkTodos{};
    controles_base::btn* BtnBuscar;

protected:
    Cursor leer(const QVariantList& argumentos) override;

private:
    // Empties the grid, and the texts and keys of the levels from `desde` down.
    void vaciar_desde(int desde);
    // The "Cargar Todos" boxes a level may use and the buttons a ticked box locks.
    void habilitar();
    // Whether a candidate row stands within the chosen levels above `nivel`.
    bool dentro(int fila, int nivel) const;

    Cursor candidatos_;
    std::array<QString, kNiveles> claves_;
};

// Arguments: the level code ("UBG", "SEC", "ZON" or "VIA") and the criteria
// text. It does not open without a code, nor on an empty list (which it says).
class frm_seleccion_criterios : public controles_base::frm_seleccion {
    Q_OBJECT
public:
    frm_seleccion_criterios();
    bool iniciar(const QVariantList& argumentos) override;

    // The entries of a criteria text: Clave (before the first "-") and Texto
    // (after it, up to the next "-"), in the text's order.
    static Cursor entradas(const QString& criterios);

protected:
    Cursor leer(const QVariantList& argumentos) override;
};
