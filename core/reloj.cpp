#include "core/reloj.h"

namespace reloj {

namespace {
// Read and set on the GUI thread only, as the saves that read it.
QDateTime fijado;
}  // namespace

QDateTime ahora() { return fijado.isValid() ? fijado : QDateTime::currentDateTime(); }

QDate hoy() { return ahora().date(); }

QString hora() { return ahora().time().toString(QStringLiteral("HH:mm")); }

void fijar(const QDateTime& momento) { fijado = momento; }

void soltar() { fijado = QDateTime(); }

}  // namespace reloj
