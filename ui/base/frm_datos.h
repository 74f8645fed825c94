#pragma once
// The record dialog: a window that creates or edits one record of one table.
// Opened without a key it starts a new record (mode "N"); with a key it loads
// that record (mode "E"). Its controls are bound to the record's fields; its
// save checks the required fields in order, gives a new record its key,
// inserts or modifies, and hands back the key; the base window's closing step
// then writes the audit entry. "Cancelar" and the close box hand back "X".
//
// A dialog declares its fields with `campo` (ui/base/campos.h), sets its
// captions and saved message by mode with `titulos` and `mensaje_grabado`,
// and keeps only its real rules in the hooks below.
#include <functional>
#include <memory>
#include <vector>

#include "core/entidades/aabasent.h"
#include "ui/base/campos.h"
#include "ui/base/controles.h"
#include "ui/base/frm_base.h"

namespace controles_base {

class frm_datos : public frm_base {
    Q_OBJECT
public:
    // `tabla`: the table of the record. `codigo_tabla`: the table code its new
    // keys come from. `auditar`: the code is also the window's table code, so
    // that closing after a save writes the audit entry; a window the system
    // does not audit leaves it out.
    frm_datos(const char* tabla, const char* codigo_tabla, bool auditar = true, QWidget* padre = nullptr);

    bool iniciar(const QVariantList& argumentos) override;

    // "Grabar": false when a check stopped it or the database refused it (the
    // window then stays open).
    bool grabar();
    // "Cancelar": hands back "X".
    void cancelar();

    // The key field of the record.
    QString clave() const;
    const QString& columna_clave() const { return edicion_.columna_clave(); }

    template <typename E>
    E& registro() {
        return static_cast<E&>(*oreg);
    }

    // "Grabar" and "Cancelar", made here and placed by the window (its
    // builder's footer).
    btn* btngrabar;
    btn* btncancelar;

    // The record editing object: the fields and the save sequence.
    const edicion_registro& edicion() const { return edicion_; }

protected:
    // A field in one statement: placed on the next row of `f` with its label,
    // named, bound and limited by its column (see ui/base/campos.h).
    template <typename T>
    T* campo(formulario& f, T* control, const Campo& c) {
        edicion_.agregar(&f, control, c);
        return control;
    }
    // The same, for a control the window places itself.
    template <typename T>
    T* campo(T* control, const Campo& c) {
        edicion_.agregar(nullptr, control, c);
        return control;
    }
    // The caption of each mode, set when the mode is fixed (before preparar()).
    void titulos(const QString& nuevo, const QString& edicion);
    // The notice after a save the database took, by mode (an empty `edicion`: the same).
    void mensaje_grabado(const QString& nuevo, const QString& edicion = {});
    // A write of the window's data class in place of the generic one.
    template <class D, class E>
    void escribir_con(int (D::*insertar)(const E&), int (D::*modificar)(const E&) = nullptr) {
        escritura_ = [insertar, modificar](Entidades::aabasent& r, bool nuevo) {
            D d;
            const auto& e = static_cast<const E&>(r);
            return nuevo || !modificar ? (d.*insertar)(e) : (d.*modificar)(e);
        };
    }

    // A dialog whose one button saves, under a caption and name of its own.
    void boton_unico(const QString& texto, const char* nombre, int ancho = 100);

    // The older forms of a field statement, without label or placement.
    void enlazar(QWidget* control, const char* columna);
    void mostrar(QWidget* control, const char* columna);  // shown, never copied back
    void requerir(QWidget* control, const QString& mensaje);
    void requerir(QWidget* control, const QString& mensaje, std::function<bool()> falta);

    // The key the arguments ask for: empty for a new record; false refuses
    // the opening. By default the first argument's text.
    virtual bool leer_argumentos(const QVariantList& argumentos, QString& clave);
    // The key asked for matches no record (the opening is refused).
    virtual void sin_registro(const QString& /*clave*/) {}
    // After the mode is fixed and the record shown (captions, defaults, the
    // controls a mode locks); false refuses the opening.
    virtual bool preparar() { return true; }
    // Rules of the window's own, after the required fields.
    virtual bool validar() { return true; }
    // The key of a new record, once the checks passed: by default the next
    // key of the table code; "X" when none was issued.
    virtual QString nueva_clave();
    // Fields the window sets itself, after the controls were copied in.
    virtual void completar() {}
    // Inserts in mode "N", modifies in mode "E" (or the write of
    // `escribir_con`); the result code.
    virtual int escribir();
    // After a save that the database took, before the window closes.
    virtual void grabado() {}

    // Called by a write whose insert was stored though a later step of the
    // same save failed (the save then fails): the dialog turns to mode "E"
    // on the stored record, its key shown and the edit caption, so that the
    // next "Grabar" modifies it instead of storing it a second time.
    void insercion_guardada();

    // A new record keeps the first key it took for every later attempt (by
    // default each attempt takes a new one).
    void conservar_clave() { conservar_clave_ = true; }
    // A new record's key is drawn by the write itself (a save procedure that
    // draws it inside its own transaction): none is asked before the write,
    // which puts the key it got into the record.
    void clave_al_escribir() { clave_al_escribir_ = true; }

    // A new blank record in mode "N", shown in the controls.
    void nuevo_registro();
    // Loads the record of the key in mode "E" and shows it; false when there is none.
    bool cargar_registro(const QString& clave);

private:
    void poner_titulo();

    QString tabla_;
    QString codigo_tabla_;
    edicion_registro edicion_;
    QString titulo_nuevo_, titulo_edicion_, grabado_nuevo_, grabado_edicion_;
    std::function<int(Entidades::aabasent&, bool)> escritura_;
    bool conservar_clave_ = false;
    bool insertado_ = false;  // a stored insert turned the dialog to mode "E"
    std::unique_ptr<Entidades::aabasent> guardado_;  // the record as that insert stored it
    bool clave_al_escribir_ = false;
    QString clave_tomada_;
};

// The text of an opening argument: a false or absent argument is empty.
QString texto_argumento(const QVariant& argumento);

}  // namespace controles_base
