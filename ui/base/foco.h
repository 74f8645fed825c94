#pragma once
// The entry rules of a control: it takes the focus only while a condition
// holds (the fields of a form filled one after another), and lets it go
// only while another holds (a number of the exact width). A refused entry
// sends the focus back where it came from; a refused exit keeps it. Moves to
// another window (a message box, a popup) are neither entry nor exit.
#include <QWidget>
#include <functional>

namespace controles_base {

// The control takes the focus only while `puede` holds.
void entrar_si(QWidget* control, std::function<bool()> puede);
// The control lets the focus go only while `puede` holds.
void salir_si(QWidget* control, std::function<bool()> puede);
// `paso` runs each time the focus leaves the control for another control of
// its window (after the exit rule let it go).
void al_salir(QWidget* control, std::function<void()> paso);

}  // namespace controles_base
