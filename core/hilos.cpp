#include "hilos.h"

#include <QCoreApplication>
#include <QThread>
#include <QtGlobal>

namespace hilos {

bool en_hilo_principal() {
    const QCoreApplication* a = QCoreApplication::instance();
    return !a || QThread::currentThread() == a->thread();
}

bool comprobar_hilo_principal(const char* que) {
    if (en_hilo_principal()) return true;
    qCritical("%s fuera del hilo principal: rechazado", que);
    return false;
}

}  // namespace hilos
