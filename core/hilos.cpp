/*
 * Compares the current thread with that of the application object, and by that answer refuses an
 * operation, moves work to a second thread or serves waiting events.
 */
#include "core/hilos.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <memory>

#include "core/comprobacion.h"

namespace hilos {

bool en_hilo_principal() {
    const QCoreApplication* a = QCoreApplication::instance();
    return !a || QThread::currentThread() == a->thread();
}

bool comprobar_hilo_principal(const char* que) {
    if (en_hilo_principal()) return true;
    comprobacion::error_programa(QString::fromUtf8(que) + " fuera del hilo principal");
    return false;
}

void en_segundo_plano(const std::function<void()>& trabajo) {
    if (!QCoreApplication::instance() || !en_hilo_principal()) {
        trabajo();
        return;
    }
    std::unique_ptr<QThread> hilo(QThread::create(trabajo));
    QEventLoop espera;
    // Queued to this thread: an end that comes before exec() still ends the wait.
    QObject::connect(hilo.get(), &QThread::finished, &espera, &QEventLoop::quit, Qt::QueuedConnection);
    hilo->start();
    // Slots of this thread can run here, so the caller may be entered again before trabajo ends.
    espera.exec();
    // finished is emitted just before the thread really ends, and destroying a QThread that still
    // runs aborts the program.
    hilo->wait();
}

void atender_eventos() {
    if (QCoreApplication::instance() && en_hilo_principal()) QCoreApplication::processEvents();
}

}  // namespace hilos
