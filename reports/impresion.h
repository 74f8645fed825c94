#pragma once
// What the report runner asks of the windowing layer: the print options
// (the window frmimprimir), the preview window, printing on a named printer
// and the rebuild of the menu bar. The windowing layer installs the real
// ones; tests install their own. Until then nothing is asked and nothing is
// printed.
#include <QString>

namespace reportes {

class Renderizador;

// The choices of the print options window.
struct OpcionesImpresion {
    bool Valido = false;     // false: closed without printing
    QString Impresora;
    int Vista_Previa = 0;    // 1 preview, 0 printer
    int Copias = 1;          // 1 to 999
};

class Impresion {
public:
    virtual ~Impresion() = default;
    virtual OpcionesImpresion pedir_opciones() { return {}; }
    // Shows the document once in the preview window.
    virtual void vista_previa(Renderizador& documento) {}
    // One complete run of the document on the printer named `impresora`,
    // which becomes the program's printer for the rest of the run. False
    // when that printer cannot print.
    virtual bool imprimir(Renderizador& documento, const QString& impresora);
    // The menu bar of the current module, without reloading the side tree
    // and the toolbar.
    virtual void reconstruir_menu() {}
};

// The one in use.
Impresion& impresion();
void instalar_impresion(Impresion* i);  // nullptr restores the default

}  // namespace reportes
