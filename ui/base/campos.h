#pragma once
// Record fields and the record editing object a window owns.
//
// A window declares each field in one statement: its label, its column, its
// control and, when it is required, the message. The statement names the
// control, places it on the next row of the window's builder with its label,
// binds it to the column and gives it the column's entry limit:
//
//     TxtDescLarga = campo(f, f.caja("TxtDescLarga"),
//                          {.rotulo = "Desc. Larga", .columna = "Desc_Larga",
//                           .requerido = "Ingrese descripción larga"});
//     campo(TxtCMin, {.rotulo = "Minimo", .columna = "Caudal_Min"});   // placed by the window
//     campo(CntModMedidor->CmbMarca, {.requerido = "Seleccione Marca"}); // a check only
//
// (frm_datos, frm_catalogo and the document editor forward `campo` to their
// edicion_registro.) Fields are copied in the order they were declared, so a
// cascade (type, then category, then tariff) is declared top down with
// `.eleccion = true`: each level's choice action fills the next before the
// next level's key is put. Every control and picker takes part through
// `enlazable` (ui/base/enlazable.h).
//
// The save sequence is the object's too (`grabar`): the required fields in
// the order declared, the window's own checks, the controls copied in (a
// value a field does not take is refused naming the field's label, the
// cursor put in it), the key of a new record, the fields the window sets
// itself, the write. A refusal at any step leaves the record as it was.
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "core/entidades/aabasent.h"
#include "ui/base/enlazable.h"

class QWidget;

namespace controles_base {

class formulario;

// One field statement. Designated initializers in this order.
struct Campo {
    // The label: placed before the control by the builder form of `campo`
    // and named when the field refuses a value. A check-only field may leave it.
    const char* rotulo = "";
    // The record's column; none: the field is a check only (a picker whose
    // key the window stores itself, a list of a cascade it does not store).
    const char* columna = nullptr;
    // Shown when the field is empty at a save, which stops it; empty: not required.
    QString requerido = {};
    // A check of another kind in place of emptiness: when it holds, the
    // message is shown and the save stops (a flow that is 0).
    std::function<bool()> falta = {};
    // Shown, never copied back (a key the save gives).
    bool solo_mostrar = false;
    // A level of a cascade: its choice action runs once its key was put; an
    // empty stored key leaves the level as its own rules set it.
    bool eleccion = false;
    // The control's object name, when the control was made without one.
    const char* nombre = nullptr;
};

class edicion_registro {
public:
    // An empty `tabla`: fields that edit no record (a job's parameters),
    // each a check only.
    explicit edicion_registro(const QString& tabla);

    const QString& tabla() const { return tabla_; }
    const QString& columna_clave() const { return columna_clave_; }
    const Entidades::aabasent& modelo() const { return *modelo_; }
    // A blank record of the table, or a copy of `origen` (blank when null).
    std::unique_ptr<Entidades::aabasent> copia(const Entidades::aabasent* origen = nullptr) const;

    // Declares a field (see the top of this file); `f`: the builder the
    // control is placed in, null when the window places it.
    void agregar(formulario* f, QWidget* control, const Campo& c);

    // The record shown in the bound controls, in the order declared.
    void a_controles(const Entidades::aabasent& registro) const;
    // One column of the record shown in the controls bound to it.
    void mostrar_columna(const Entidades::aabasent& registro, const QString& columna) const;
    // The controls copied into the record; false, the record untouched, when
    // a field does not take its value: one message names every such field
    // by its label and says what it takes, the cursor goes to the first.
    bool a_registro(Entidades::aabasent& registro) const;
    // The required fields in the order declared: at the first empty one its
    // message is shown, it takes the cursor and the answer is false.
    bool requeridos() const;

    // The controls that edit a column (not the shown-only ones).
    std::vector<QWidget*> editables() const;
    // The label a control was declared with; empty when none.
    QString rotulo(const QWidget* control) const;

    // The steps a window adds to the save; each may be left empty.
    struct Pasos {
        std::function<bool()> validar;                          // rules of the window's own
        std::function<bool(Entidades::aabasent&)> clave;        // a new record's key; false stops
        std::function<void(Entidades::aabasent&)> completar;    // fields the window sets itself
        std::function<int(Entidades::aabasent&)> escribir;      // the write; its result code
    };
    // The save sequence over `registro`; true when written (result code > 0).
    bool grabar(Entidades::aabasent& registro, bool nuevo, const Pasos& pasos) const;

    // The text a field shows in a box: trimmed text, plain numbers, dates dd/mm/yyyy.
    static QString texto(const Valor& v, Entidades::TipoCol tipo);
    // The control's binding, or null (with a programming error logged) for
    // a control that does not implement it.
    static enlazable* enlace_de(QWidget* control);

private:
    struct Enlazado {
        QWidget* control;
        enlazable* enlace;
        QString rotulo;
        QString columna;  // empty: check only
        Entidades::TipoCol tipo;
        QString requerido;
        std::function<bool()> falta;
        bool solo_mostrar;
        bool eleccion;
    };

    QString tabla_;
    QString columna_clave_;
    std::unique_ptr<Entidades::aabasent> modelo_;
    std::vector<Enlazado> campos_;
};

}  // namespace controles_base
