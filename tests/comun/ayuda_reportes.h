#pragma once
// Helpers of the report tests: working sets made from fixture rows, the
// installation files of the checkout, and the text of a PDF as pdftotext
// reads it.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <gtest/gtest.h>
#include <vector>

#include "core/ajustes.h"
#include "core/cursor.h"

namespace prueba_reportes {

inline Cursor filas(const QString& nombre, const QStringList& columnas, const std::vector<std::vector<Valor>>& datos) {
    Cursor c(nombre);
    for (const QString& col : columnas) c.columnas().push_back({col});
    for (const auto& fila : datos) {
        EXPECT_EQ(int(fila.size()), columnas.size()) << "fila de prueba mal formada";
        c.filas_mut().push_back(fila);
    }
    return c;
}

// Copies a folder of the checkout's recursos/ into the test's program folder.
inline void instalar_recursos(const QString& carpeta) {
    const QString origen = QStringLiteral(VIRL_FUENTES "/recursos/") + carpeta;
    const QString destino = ajustes::ruta(carpeta);
    QDir().mkpath(destino);
    for (const QString& f : QDir(origen).entryList(QDir::Files)) {
        QFile::remove(destino + '/' + f);
        QFile::copy(origen + '/' + f, destino + '/' + f);
    }
}

// The text of a PDF, page by page (pdftotext ends every page with a form feed).
inline QStringList paginas_pdf(const QString& ruta) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), ruta, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext no pudo leer " << ruta.toStdString();
        return {};
    }
    QStringList paginas = QString::fromUtf8(p.readAllStandardOutput()).split('\f');
    if (!paginas.isEmpty() && paginas.last().trimmed().isEmpty()) paginas.removeLast();
    return paginas;
}

// Keeps a copy of a PDF where VIRL_MUESTRAS names a folder, to look at it.
inline void guardar_muestra(const QString& ruta) {
    const QString muestras = qEnvironmentVariable("VIRL_MUESTRAS");
    if (muestras.isEmpty()) return;
    QDir().mkpath(muestras);
    const QString destino = muestras + '/' + QFileInfo(ruta).fileName();
    QFile::remove(destino);
    QFile::copy(ruta, destino);
}

}  // namespace prueba_reportes
