#pragma once
// The lookup lists: drop-down lists bound to one catalogue of the database.
// Every member loads the same way, told once here and driven by its row of
// the members' table (listas.cpp): one list operation, then, on the
// workstation, keep rows, order, add items, add the sentinel item, apply the
// none-row and one-row rules.
#include <QString>

#include "core/cursor.h"
#include "ui/base/controles.h"

namespace cntrs_especificos {

// What a host may set on a list: filters, switches and the text choice. Each
// member shows the ones it reads as properties of its own.
struct Propiedades {
    QString Id_Area, Id_Tipo, Id_Categoria, Id_Marca, Id_User, Id_Tabla, Id_Vinculo, Tipo, Descripcion;
    // The key whose children a level of a tree lists.
    QString Id_Padre;
    bool Requiere_user = false, Mostrar_todos = false, Mostrar_negativos = false;
};

// A member's row of the table.
struct Definicion {
    // What the none-row and one-row rules do; "y accion" runs the choice
    // action as if the operator had picked.
    enum class SinFilas { Nada, Deshabilitar, DeshabilitarYAccion };
    enum class UnaFila { Nada, Elegir, ElegirYDeshabilitar, ElegirDeshabilitarYAccion };

    // At creation, or only when the host calls Cargar_datos after setting its filter.
    bool al_crear = true;
    // The one call; nullptr for a fixed list (`fijos`: "text,code,text,code").
    Cursor (*operacion)(const Propiedades&) = nullptr;
    const char* fijos = nullptr;
    // Filters that must hold a value; an empty one makes Cargar_datos return false.
    QString Propiedades::*requiere[2] = {nullptr, nullptr};
    // An empty filter still enables and empties the list before returning false.
    bool vaciar_sin_filtro = false;
    // Each load enables the list first.
    bool habilitar = false;

    // Rows kept: only Estado 1 when `activas`, and what `conservar` says.
    bool activas = true;
    bool (*conservar)(const Cursor&, int fila, const Propiedades&) = nullptr;
    // The column the items are ordered by (ascending); nullptr: as returned.
    // `ordenar`, when given, says whether this load orders.
    const char* orden = nullptr;
    bool (*ordenar)(const Propiedades&) = nullptr;

    // Text and key of an item, both trimmed; `texto` replaces the text column.
    const char* columna_texto = "Desc_Larga";
    QString (*texto)(const Cursor&, int fila, const Propiedades&) = nullptr;
    const char* columna_clave = nullptr;

    // The item after the catalogue's rows; `con_centinela` nullptr: always.
    const char* centinela_texto = nullptr;
    const char* centinela_clave = nullptr;
    bool (*con_centinela)(const Propiedades&) = nullptr;

    SinFilas sin_filas = SinFilas::Nada;
    UnaFila una_fila = UnaFila::Nada;
};

class lista_catalogo : public controles_base::cmb {
    Q_OBJECT
public:
    // Loads at once when the member loads at creation.
    lista_catalogo(const Definicion& definicion, QWidget* padre, Propiedades propiedades = {});

    // The load; false, and the list as it was, when a filter it needs is empty.
    bool Cargar_datos();
    // The same load over rows the host read before (a panel that reads its
    // catalogue once and keeps it), without the list operation.
    bool Cargar_datos(const Cursor& filas);
    // The chosen item's text; empty when none.
    QString texto_elegido() const;
    // The choice action, run from code after choosing an item: the member's
    // own step, then the hosts' steps (the signal).
    void ejecutar_eleccion();
    void campo_elegido() override { ejecutar_eleccion(); }

signals:
    // The hosts' steps of the choice action, with the chosen key.
    void eleccion(const QString& valor);

protected:
    // The member's own step of the choice action.
    virtual void al_elegir() {}

    Propiedades props_;

private:
    bool cargar(const Cursor* guardadas);
    void aplicar_reglas(int filas);

    const Definicion& def_;
    bool creando_ = false;
    bool accion_pendiente_ = false;
};

}  // namespace cntrs_especificos
