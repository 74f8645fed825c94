/*
 * Builds paths from the working directory at each call and rereads the phrase file, dropping
 * surrounding whitespace.
 */
#include "core/ajustes.h"

#include <QDir>
#include <QFile>

namespace ajustes {

QString carpeta_programa() { return QDir::currentPath() + '/'; }

QString ruta(const QString& relativa) { return carpeta_programa() + relativa; }

QByteArray frase_clave() {
    QFile f(ruta(kArchivoFrase));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll().trimmed();
}

}  // namespace ajustes
