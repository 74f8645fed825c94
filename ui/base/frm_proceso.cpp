/*
 * Runs a job from a button or a direct call, with the window locked meanwhile. accion ties a
 * button to ejecutar, which goes through comprobar, disables the registered buttons and raises
 * ocupada_ around the job; closeEvent and a second ejecutar look at that counter and refuse. Grids
 * made by grilla leave their columns in columnas_, where mostrar and vaciar find them. Notices and
 * progress go to the current mensajes object.
 */
#include "ui/base/frm_proceso.h"

#include <QCloseEvent>
#include <QItemSelectionModel>
#include <QSignalBlocker>

#include "core/contexto.h"
#include "core/mensajes.h"
#include "core/sistema.h"
#include "ui/base/ventanas.h"

namespace controles_base {

frm_proceso::frm_proceso(QWidget* padre) : frm_base(padre) {}

void frm_proceso::accion(QAbstractButton* boton, QList<comprobacion> comprobaciones, std::function<void()> hacer) {
    botones_ << boton;
    connect(boton, &QAbstractButton::clicked, this,
            [this, comprobaciones = std::move(comprobaciones), hacer = std::move(hacer)] { ejecutar(comprobaciones, hacer); });
}

bool frm_proceso::comprobar(const QList<comprobacion>& comprobaciones) const {
    if (!parametros_.requeridos()) return false;
    for (const comprobacion& c : comprobaciones) {
        // A check with no function counts as failed, so an entry holding just a message stops the
        // action each time.
        if (c.cumple && c.cumple()) continue;
        if (!c.mensaje.isEmpty()) decir(c.mensaje);
        if (c.control) c.control->setFocus();
        return false;
    }
    return true;
}

void frm_proceso::ejecutar(const QList<comprobacion>& comprobaciones, const std::function<void()>& hacer) {
    // A job that lets the window answer while it runs must not be started
    // again from the same window before it ends.
    if (ocupada() || !comprobar(comprobaciones)) return;
    // Only buttons enabled at this moment are noted, so one that was already disabled stays so
    // afterwards: of three with one disabled, two come back. QPointer covers a button destroyed
    // while the job runs.
    QList<QPointer<QAbstractButton>> bloqueados;
    for (const auto& b : botones_)
        if (b && b->isEnabled()) {
            b->setEnabled(false);
            bloqueados << b;
        }
    ++ocupada_;
    hacer();
    --ocupada_;
    for (const auto& b : bloqueados)
        if (b) b->setEnabled(true);
}

void frm_proceso::closeEvent(QCloseEvent* e) {
    if (ocupada()) {
        e->ignore();
        return;
    }
    frm_base::closeEvent(e);
}

bool frm_proceso::preguntar(const QString& texto) {
    const QString r = app().oSistema ? app().oSistema->mensaje(texto, QStringLiteral("P"))
                                     : mensajes::actual().mensaje(texto, QStringLiteral("P"), QString());
    // Any answer other than S, an empty one included, is a no.
    return r == "S";
}

void frm_proceso::avance(const QString& texto) { mensajes::actual().aviso_progreso(texto); }

void frm_proceso::progreso(int i, int n) { mensajes::actual().progreso(i, n); }

void frm_proceso::pasajero(const QString& texto, int milisegundos) { mensajes::actual().aviso_pasajero(texto, milisegundos); }

grd* frm_proceso::grilla(const char* nombre, QList<columna_grilla> columnas) {
    auto* g = new grd(this);
    g->setObjectName(QString::fromLatin1(nombre));
    columnas_.insert(g, std::move(columnas));
    return g;
}

void frm_proceso::mostrar(grd* grilla, Cursor filas) {
    const QSignalBlocker quieto(grilla->selectionModel());
    // A grid that was not created through grilla has no entry in the hash and gets an empty column
    // list.
    mostrar_columnas(grilla, std::move(filas), columnas_.value(grilla));
    if (grilla->cursor().filas() > 0) grilla->selectRow(0);
}

void frm_proceso::vaciar(grd* grilla) {
    const QSignalBlocker quieto(grilla->selectionModel());
    mostrar_columnas(grilla, Cursor(), columnas_.value(grilla));
}

QString frm_proceso::en_fila_actual(const grd* grilla, const char* columna) {
    const int fila = grilla->fila_actual();
    return fila < 0 || fila >= grilla->cursor().filas() ? QString() : grilla->cursor().texto(fila, columna);
}

QVariant frm_proceso::resumen(const QString& ventana, const QVariantList& argumentos, const QString& aviso) {
    avance(aviso);
    // The notice stays on top of every window: the summary would show
    // under it for as long as it is open.
    const QVariant r = ventanas::abrir(ventana, argumentos, [](frm_base&) { avance(QString()); });
    // Takes the notice away also when the opening did not get as far as the callback.
    avance(QString());
    return r;
}

}  // namespace controles_base
