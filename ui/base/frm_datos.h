#pragma once
// The record dialog: a window that creates or edits one record of one table.
// Opened without a key it starts a new record (mode "N"); with a key it loads
// that record (mode "E"). Its controls are bound to the record's fields; its
// save checks the required fields in order, gives a new record its key,
// inserts or modifies, and hands back the key; the base window's closing step
// then writes the audit entry. "Cancelar" and the close box hand back "X".
#include <functional>
#include <memory>
#include <vector>

#include "core/entidades/aabasent.h"
#include "ui/base/controles.h"
#include "ui/base/frm_base.h"

namespace controles_base {

// Copies between controls and the fields of a record by the kind of each
// field's column, and limits each control's entry to what the column takes.
// Controls: txt (any single-line box), edt, chk, cmb, lst, spn.
class enlace {
public:
    // `solo_mostrar`: the control shows the field but is never copied back (a key).
    void agregar(QWidget* control, const Entidades::aabasent& modelo, const QString& columna, bool solo_mostrar = false);
    void a_controles(const Entidades::aabasent& registro) const;
    // False at the first control whose value the column does not take; the
    // user is told what it takes and the control gets the focus.
    bool a_registro(Entidades::aabasent& registro) const;

    // The text a field shows in a box: trimmed text, plain numbers, dates dd/mm/yyyy.
    static QString texto(const Valor& v, Entidades::TipoCol tipo);

private:
    struct Par {
        QWidget* control;
        QString columna;
        Entidades::TipoCol tipo;
        bool solo_mostrar;
    };
    std::vector<Par> pares_;
};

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
    const QString& columna_clave() const { return columna_clave_; }

    template <typename E>
    E& registro() {
        return static_cast<E&>(*oreg);
    }

    // "Grabar" and "Cancelar", made here and placed by the window (its
    // builder's footer).
    btn* btngrabar;
    btn* btncancelar;

protected:
    // A dialog whose one button saves, under a caption and name of its own.
    void boton_unico(const QString& texto, const char* nombre, int ancho = 100);

    void enlazar(QWidget* control, const char* columna);
    void mostrar(QWidget* control, const char* columna);  // shown, never copied back
    // Checked by "Grabar" in the order they were given: an empty control
    // shows its message, takes the focus and stops the save.
    void requerir(QWidget* control, const QString& mensaje);
    // A check of another kind in the same order: when `falta` holds, the
    // message is shown, the control takes the focus and the save stops.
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
    // Inserts in mode "N", modifies in mode "E"; the result code.
    virtual int escribir();
    // After a save that the database took, before the window closes.
    virtual void grabado() {}

    // A new record keeps the first key it took for every later attempt (by
    // default each attempt takes a new one).
    void conservar_clave() { conservar_clave_ = true; }

    // A new blank record in mode "N", shown in the controls.
    void nuevo_registro();
    // Loads the record of the key in mode "E" and shows it; false when there is none.
    bool cargar_registro(const QString& clave);

private:
    struct Requerido {
        QWidget* control;
        QString mensaje;
        std::function<bool()> falta;  // empty: the control is empty
    };
    static bool vacio(const QWidget* control);

    QString tabla_;
    QString codigo_tabla_;
    QString columna_clave_;
    std::unique_ptr<Entidades::aabasent> modelo_;
    enlace enlace_;
    std::vector<Requerido> requeridos_;
    bool conservar_clave_ = false;
    QString clave_tomada_;
};

// The text of an opening argument: a false or absent argument is empty.
QString texto_argumento(const QVariant& argumento);

}  // namespace controles_base
