#pragma once
// The document editor: a header above one or more grids of lines, with the
// totals the lines add up to. Lines read from the database are saved lines,
// each with its key; a line added in the window carries the placeholder key
// until the document is saved. Removing a saved line deletes it at once, by
// one statement with its key bound; an unsaved line is only dropped from the
// list. A document is saved either whole, by one procedure that takes the
// header and the lines as one text, or line by line, each line written by
// the dialog that edits it.
#include <QLineEdit>
#include <QList>
#include <QPair>
#include <QSize>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "core/cursor.h"
#include "core/decimal.h"
#include "ui/base/campos.h"
#include "ui/base/controles.h"
#include "ui/base/formulario.h"
#include "ui/base/frm_base.h"
#include "ui/base/frm_listado.h"

namespace controles_base {

// The key a line carries until its document is saved.
inline constexpr const char* kLineaNueva = "0000000000";

class lineas_documento : public QObject {
    Q_OBJECT
public:
    using Fuente = std::function<Cursor()>;
    using Campos = QList<QPair<QString, Valor>>;

    // `tabla` and `columna_clave`: where the saved lines are stored; the
    // grid's rows hold the key in the column of that name. `fuente`: the
    // data call that reads the lines (none: no lines).
    lineas_documento(grd* grilla, QList<columna_grilla> columnas, QString tabla, QString columna_clave, Fuente fuente = {},
                     QString provisional = QString::fromLatin1(kLineaNueva));

    grd* grilla() const { return grilla_; }
    void poner_fuente(Fuente fuente) { fuente_ = std::move(fuente); }
    // The deletion of a saved line by its key, a data operation of the
    // document's own in place of the generic one; its result code.
    void poner_eliminacion(std::function<int(const QString& clave)> eliminar) { eliminar_ = std::move(eliminar); }
    // Loaded lines show without a current line until the user picks one
    // (by default a load makes a line current).
    void sin_linea_actual() { sin_actual_ = true; }
    const QString& provisional() const { return provisional_; }

    // Runs the data call again; the line of `elegir` becomes current (the
    // first one when it is empty or absent).
    void cargar(const QString& elegir = {});
    // Shows these rows as the saved lines.
    void mostrar(Cursor filas, const QString& elegir = {});

    int filas() const { return grilla_->cursor().filas(); }
    int fila_actual() const { return grilla_->fila_actual(); }
    // The line's key: the placeholder for an unsaved line; empty for no line.
    QString clave(int fila) const;
    QString clave_actual() const { return clave(fila_actual()); }
    bool guardada(int fila) const;
    const Valor& valor(int fila, const QString& columna) const { return grilla_->cursor().valor(fila, columna); }

    // A new line at the end, with the placeholder key and these values; it
    // becomes the current line. Its row.
    int agregar(const Campos& campos);
    // New values for a line; its key stays.
    void modificar(int fila, const Campos& campos);
    // Drops an unsaved line; deletes a saved one at once and drops it when
    // the database took the deletion. False when nothing was removed.
    bool quitar(int fila);
    // The current line, after the question when one is given ("S" removes).
    bool quitar_actual(const QString& pregunta = {});

    // The sum of a column over the lines (a value that is no number counts 0).
    Decimal suma(const QString& columna) const;
    // The lines as one text: a JSON array with one object per line holding
    // the named columns (texts trimmed, numbers as exact decimals, dates
    // yyyy-mm-dd), for a procedure that reads it with JSON_TABLE.
    QString json(const QStringList& columnas) const;
    // The lines as one text in a packed form of the caller's: each line's
    // record, in list order.
    QString texto(const std::function<QString(int fila)>& registro) const;

signals:
    // Lines loaded, added, changed or removed: the totals follow.
    void cambiadas();
    // Another line became current (-1: none).
    void elegida(int fila);

private:
    void volver_a_enlazar(Cursor filas, int fila);

    grd* grilla_;
    QList<columna_grilla> columnas_;
    QString tabla_;
    QString columna_clave_;
    Fuente fuente_;
    std::function<int(const QString&)> eliminar_;
    QString provisional_;
    bool sin_actual_ = false;
    bool enlazando_ = false;
};

class frm_documento : public frm_base {
    Q_OBJECT
public:
    explicit frm_documento(QWidget* padre = nullptr);

    // Saving a document whole: the header's required fields and the
    // window's checks, the header's fields copied into its record, then the
    // one call that writes the header and its lines, then every grid of
    // lines read again. False when a check stopped it or the database
    // refused it: the header record and the lines stay as they were,
    // unsaved lines and all.
    bool grabar();
    // The document's key; empty until it is saved (or loaded).
    const QString& clave_documento() const { return clave_; }

    template <typename E>
    E& registro() {
        return static_cast<E&>(*oreg);
    }

protected:
    // The layout: header rows, grids of lines, totals and the footer.
    formulario& forma() { return forma_; }

    // The header as a record of `tabla` (the window's `oreg`, blank until
    // shown), its fields declared with `campo` as in a record dialog
    // (ui/base/campos.h). Without it the header is the window's own controls.
    void cabecera(const char* tabla);
    template <typename T>
    T* campo(formulario& f, T* control, const Campo& c) {
        edicion_->agregar(&f, control, c);
        return control;
    }
    template <typename T>
    T* campo(T* control, const Campo& c) {
        edicion_->agregar(nullptr, control, c);
        return control;
    }
    // A header record shown in its fields (a document read back); its key
    // becomes the document's.
    void mostrar_cabecera(const Entidades::aabasent& registro);
    // A grid of lines across the next row of the layout, with `botones`
    // standing at its right, from the top; `provisional`: the key its
    // unsaved lines carry.
    lineas_documento* agregar_lineas(const char* nombre, QList<columna_grilla> columnas, const QString& tabla,
                                     const QString& columna_clave, lineas_documento::Fuente fuente, QSize minimo,
                                     std::initializer_list<QWidget*> botones = {},
                                     const QString& provisional = QString::fromLatin1(kLineaNueva));
    // A box showing the sum of a column of the lines, with those places;
    // written again whenever the lines change.
    void total(QLineEdit* caja, lineas_documento* lineas, const QString& columna, int decimales);
    // Saving line by line: opens the window that writes one line; when it
    // hands back a key, the lines are read again standing on it. The key;
    // empty for "X" or a window that did not open.
    QString abrir_linea(lineas_documento* lineas, const QString& ventana, const QVariantList& argumentos);
    void poner_clave_documento(const QString& clave) { clave_ = clave; }

    // The window's checks before a whole save, in its order (after the
    // header's required fields).
    virtual bool validar() { return true; }
    // The one call that writes the header (the record, its fields copied in)
    // and its lines; the document's key, empty when the database refused it.
    virtual QString escribir() { return {}; }
    // After a whole save the database took, once the lines were read again.
    virtual void grabado() {}

private:
    void totalizar(lineas_documento* lineas);

    struct Total {
        QLineEdit* caja;
        lineas_documento* lineas;
        QString columna;
        int decimales;
    };
    formulario forma_;
    std::unique_ptr<edicion_registro> edicion_;
    std::vector<lineas_documento*> lineas_;
    std::vector<Total> totales_;
    QString clave_;
};

}  // namespace controles_base
