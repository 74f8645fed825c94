#pragma once
// The poll and close timers of the main window. About every five seconds the
// poll shows the current user's unread internal messages, one reading window
// after another, and then looks for a close order aimed at the current
// session: an accepted order is marked done, the poll stops for good and the
// one-shot close timer runs the program "cierreorden".
#include <QObject>

#include "ui/base/controles.h"

namespace pantalla {

// The poll timer: every 50 milliseconds, created stopped.
class tmrcrono : public controles_base::crono {
    Q_OBJECT
public:
    explicit tmrcrono(QObject* padre = nullptr) : crono(padre, 50) {}
};

// The close timer: every 10 milliseconds, created stopped; its first tick ends the run.
class tmrcierre : public controles_base::crono {
    Q_OBJECT
public:
    explicit tmrcierre(QObject* padre = nullptr) : crono(padre, 10) {}
};

class verificacion : public QObject {
    Q_OBJECT
public:
    static constexpr int kTicsPorRevision = 100;

    // Hosted by the main window, which owns it.
    explicit verificacion(QObject* principal = nullptr);

    bool Iniciar_verificacion = false;  // the polling switch, never turned off once on
    int Contador_verificacion = 0;      // 0 to 100
    tmrcrono* VerifTime;
    tmrcierre* Cierra;

    // Switches the polling on and starts the poll timer.
    void iniciar();

    // One tick of the poll timer. While a poll, or a window it opened, runs,
    // ticks are not counted: polls never overlap. Nor are they while a failed
    // connection is being put to the user.
    void tic();
    // The poll itself: unread messages first, then close orders.
    void revisar();
    // The close timer's tick: it stops for good and ends the run.
    void tic_cierre();

    bool revisando() const { return revisando_; }

private:
    bool revisando_ = false;
};

}  // namespace pantalla
