#pragma once
// The menu editor: the stored entries of one module as a tree; the add
// button registers a new entry through the entry dialog.
#include "ui/base/controles.h"
#include "ui/base/frm_base.h"

class frm_construir_menu : public controles_base::frm_base {
    Q_OBJECT
public:
    frm_construir_menu();
    // No arguments from the menu; a module id, when given, is shown at once.
    bool iniciar(const QVariantList& argumentos) override;

    // The chosen module's entries, read again.
    void cargar_arbol();
    // Opens the entry dialog for the chosen module; nothing without one.
    void agregar();

    controles_base::cmb* cmbmodulo;
    controles_base::treew* arbol;
    controles_base::imgtw* imagenes;
    controles_base::btnimg* btnagregar;
};

inline const char* kMenuGenerado = "Menu Generado";
