#pragma once
// The process window: a job run over parameters the operator chooses. The
// parameters are record fields of no record (ui/base/campos.h): each action
// checks the required ones in the order declared, then its own checks (the
// first that fails says its message, puts the cursor in its control and
// stops the action),
// run with the window busy (the action buttons locked, the window not
// closable) while the notice tells how the job goes ("Procesando i de N"),
// and end with a passing notice. Grids show the job's preview or results with
// their first row current; a summary window opened at the end shows with no
// notice left over it.
#include <QAbstractButton>
#include <QHash>
#include <QList>
#include <QPointer>
#include <functional>

#include "core/cursor.h"
#include "ui/base/campos.h"
#include "ui/base/controles.h"
#include "ui/base/frm_base.h"
#include "ui/base/frm_listado.h"

namespace controles_base {

// One check of an action: while `cumple` answers false, `mensaje` is said
// (an action without a message stops silently) and `control`, when given,
// takes the cursor.
struct comprobacion {
    std::function<bool()> cumple = {};
    QString mensaje = {};
    QWidget* control = nullptr;
};

class frm_proceso : public frm_base {
    Q_OBJECT
public:
    explicit frm_proceso(QWidget* padre = nullptr);

    // The button runs the action: the required parameters and then its own
    // checks, in their order, then `hacer` with the window busy.
    void accion(QAbstractButton* boton, QList<comprobacion> comprobaciones, std::function<void()> hacer);
    // The same without a button (a choice in a list that starts a job).
    void ejecutar(const QList<comprobacion>& comprobaciones, const std::function<void()>& hacer);
    // The required parameters, then the checks, in their order; false once
    // the first that fails is said.
    bool comprobar(const QList<comprobacion>& comprobaciones) const;
    // True while an action runs.
    bool ocupada() const { return ocupada_ > 0; }

    // A yes/no question of the job; true for yes.
    static bool preguntar(const QString& texto);
    // The notice that stays while the job runs; an empty text takes it away.
    static void avance(const QString& texto);
    // "Procesando i de N".
    static void progreso(int i, int n);
    // The notice that ends a job and vanishes by itself.
    static void pasajero(const QString& texto, int milisegundos = 200);

    // A grid of the window with the columns it shows its rows with.
    grd* grilla(const char* nombre, QList<columna_grilla> columnas);
    // The rows in the grid with their first row current; the grid's own row
    // change does not act, so the caller acts on that row itself.
    void mostrar(grd* grilla, Cursor filas);
    void vaciar(grd* grilla);
    // The column of the grid's current row; empty when no row is current.
    static QString en_fila_actual(const grd* grilla, const char* columna);

    // The summary window of a finished job: `aviso` shows while the summary
    // reads its data, and is gone before the summary shows. Its result.
    static QVariant resumen(const QString& ventana, const QVariantList& argumentos, const QString& aviso);

protected:
    // A parameter in one statement: placed on the next row of `f` with its
    // label and named; with `.requerido`, every action checks it first.
    template <typename T>
    T* campo(formulario& f, T* control, const Campo& c) {
        parametros_.agregar(&f, control, c);
        return control;
    }
    // The same, for a control the window places itself.
    template <typename T>
    T* campo(T* control, const Campo& c) {
        parametros_.agregar(nullptr, control, c);
        return control;
    }

    void closeEvent(QCloseEvent* e) override;

private:
    edicion_registro parametros_{QString()};
    QHash<grd*, QList<columna_grilla>> columnas_;
    QList<QPointer<QAbstractButton>> botones_;
    int ocupada_ = 0;
};

}  // namespace controles_base
