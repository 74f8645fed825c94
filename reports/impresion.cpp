/*
 * Prints a document on a named printer through one QPrinter kept between calls, and hands out the
 * installed windowing layer or a built-in default.
 */
#include "reports/impresion.h"

#include <QPrinter>
#include <memory>

#include "reports/renderizador.h"

namespace reportes {
namespace {

Impresion* g_instalada = nullptr;

}  // namespace

bool Impresion::imprimir(Renderizador& documento, const QString& impresora) {
    // The printer chosen last stays the program's printer.
    static std::unique_ptr<QPrinter> del_programa;
    if (!del_programa || del_programa->printerName() != impresora) {
        del_programa = std::make_unique<QPrinter>(QPrinter::HighResolution);
        del_programa->setPrinterName(impresora);
    }
    if (!del_programa->isValid()) return false;
    return documento.pintar(*del_programa);
}

Impresion& impresion() {
    static Impresion sin_ventanas;
    return g_instalada ? *g_instalada : sin_ventanas;
}

// Ownership stays with the caller, so the object must live until another one or nullptr is
// installed.
void instalar_impresion(Impresion* i) { g_instalada = i; }

}  // namespace reportes
