#include "reports/escritorio.h"

#include <QFileInfo>
#include <QProcess>

namespace reportes {
namespace {

Escritorio* g_instalado = nullptr;

}  // namespace

bool Escritorio::abrir_archivo(const QString& ruta) {
    // The path goes as one argument of its own, never through a shell.
    if (ruta.isEmpty() || !QFileInfo::exists(ruta)) return false;
    return QProcess::startDetached(QStringLiteral("xdg-open"), {QFileInfo(ruta).absoluteFilePath()});
}

bool Escritorio::abrir_direccion(const QUrl& direccion) {
    const QString esquema = direccion.scheme().toLower();
    if (!direccion.isValid() || direccion.host().isEmpty() || (esquema != "http" && esquema != "https")) return false;
    return QProcess::startDetached(QStringLiteral("xdg-open"), {direccion.toString(QUrl::FullyEncoded)});
}

Escritorio& escritorio() {
    static Escritorio del_sistema;
    return g_instalado ? *g_instalado : del_sistema;
}

void instalar_escritorio(Escritorio* e) { g_instalado = e; }

}  // namespace reportes
