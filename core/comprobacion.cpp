/*
 * Both reports look at one shared atomic flag first: when it is set the message ends the process
 * through qFatal, otherwise it goes to one logging category, as critical or as a warning.
 */
#include "core/comprobacion.h"

#include <QLoggingCategory>
#include <atomic>

namespace comprobacion {
namespace {
Q_LOGGING_CATEGORY(kPrograma, "virl.programa")
std::atomic<bool> g_fatales{false};
}  // namespace

void error_programa(const QString& que) {
    if (g_fatales) qFatal("Error de programa: %s", qUtf8Printable(que));
    qCCritical(kPrograma).noquote() << "Error de programa:" << que;
}

void aviso_programa(const QString& que) {
    if (g_fatales) qFatal("Error de programa: %s", qUtf8Printable(que));
    qCWarning(kPrograma).noquote() << que;
}

void poner_fatales(bool fatales) { g_fatales = fatales; }
bool fatales() { return g_fatales; }

}  // namespace comprobacion
