#include "core/hilos.h"

#include <QCoreApplication>
#include <QThread>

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

}  // namespace hilos
