#pragma once
// The catalogue window: the list of every entry of one table at the left,
// active or not, and boxes that show the chosen one. Two picture buttons
// follow the mode: in view ("V") new and edit, in new ("N") and edit ("E")
// save and cancel. The boxes are bound to the entry's fields; a save checks
// the required boxes in order, gives a new entry its key, writes it, reads
// the list again and shows the saved entry; cancel shows the first entry.
// The fields are declared with `campo` (ui/base/campos.h); the save is the
// record editing object's sequence.
#include <memory>
#include <vector>

#include "core/cursor.h"
#include "core/entidades/aabasent.h"
#include "ui/base/controles.h"
#include "ui/base/frm_base.h"
#include "ui/base/campos.h"
#include "ui/base/frm_datos.h"

namespace controles_base {

class formulario;

class frm_catalogo : public frm_base {
    Q_OBJECT
public:
    // `tabla`: the table of the entries; `columna_texto`: what the list shows of each.
    frm_catalogo(const char* tabla, const char* columna_texto, QWidget* padre = nullptr);

    // The buttons' actions, as a click runs them.
    void primero();
    void segundo();

    lst* lista;
    btnimg* btnPrimero;  // new / save
    btnimg* btnSegundo;  // edit / cancel

protected:
    // A field in one statement (see ui/base/campos.h); an editable field is
    // locked in view mode.
    template <typename T>
    T* campo(formulario& f, T* control, const Campo& c) {
        agregar(&f, control, c);
        return control;
    }
    template <typename T>
    T* campo(T* control, const Campo& c) {
        agregar(nullptr, control, c);
        return control;
    }
    void enlazar(QWidget* control, const char* columna);
    void mostrar(QWidget* control, const char* columna);  // shown, never copied back
    // "Activo": ticked and locked for a new entry, open in edit mode.
    void poner_activo(chk* casilla, const char* columna = "Estado");
    // Checked by a save in the order given: an empty box shows its message,
    // takes the focus and stops the save.
    void requerir(QWidget* control, const QString& mensaje);
    // The two buttons, in the footer of the window's form.
    void poner_botones(formulario& f);

    // Reads the list and shows the first entry in view mode.
    void abrir();

    // Every entry, in the order shown.
    virtual Cursor leer() = 0;
    // Gives a new entry its key (and codes); false, after telling the user,
    // when none was issued.
    virtual bool dar_clave(Entidades::aabasent& entrada) = 0;
    // Inserts or modifies; the result code.
    virtual int escribir(Entidades::aabasent& entrada, bool nueva) = 0;
    // After a save the database took; `oreg` is the saved entry.
    virtual void grabado() {}

    // The captions of the three modes.
    QString titulo_vista, titulo_nuevo, titulo_edicion;

private:
    void nuevo();
    void editar();
    void cancelar();
    void grabar();
    void cargar_lista();
    // Shows the entry of that key (the first one when empty or missing).
    void mostrar_entrada(const QString& clave);
    void poner_vista();
    void poner_imagenes();
    void habilitar(bool editables, bool activo);
    void agregar(formulario* f, QWidget* control, const Campo& c);

    QString columna_texto_;
    edicion_registro edicion_;
    std::vector<QWidget*> editables_;
    chk* activo_ = nullptr;
    std::vector<std::shared_ptr<Entidades::aabasent>> entradas_;
};

}  // namespace controles_base
