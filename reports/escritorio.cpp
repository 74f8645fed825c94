#include "reports/escritorio.h"

#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>

namespace reportes {
namespace {

Escritorio* g_instalado = nullptr;

}  // namespace

bool Escritorio::abrir_archivo(const QString& ruta) {
    // The path goes as one argument of its own, never through a shell.
    if (ruta.isEmpty() || !QFileInfo::exists(ruta)) return false;
    // Where no program opens the file's kind, xdg-open starts and fails
    // only after it has been handed the file: ask the desktop first.
    QProcess consulta;
    consulta.start(QStringLiteral("xdg-mime"),
                   {QStringLiteral("query"), QStringLiteral("default"), QMimeDatabase().mimeTypeForFile(ruta).name()});
    if (consulta.waitForStarted(2000) && consulta.waitForFinished(5000) &&
        consulta.readAllStandardOutput().trimmed().isEmpty())
        return false;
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
