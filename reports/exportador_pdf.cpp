#include "reports/exportador_pdf.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>
#include <cstdio>
#include <csignal>
#include <unistd.h>

namespace reportes {
namespace {

ExportadorPdf* g_instalado = nullptr;

QString pdf_de(const QString& libro) {
    const QFileInfo i(libro);
    return i.absolutePath() + '/' + i.completeBaseName() + ".pdf";
}

// A PDF written to its end.
bool pdf_completo(const QString& ruta) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly) || f.size() < 64) return false;
    if (f.read(5) != "%PDF-") return false;
    f.seek(std::max<qint64>(0, f.size() - 1024));
    return f.readAll().contains("%%EOF");
}

}  // namespace

ExportadorHojaCalculo::ExportadorHojaCalculo(QString programa, int segundos_base, int segundos_por_libro)
    : programa_(std::move(programa)), segundos_base_(segundos_base), segundos_por_libro_(segundos_por_libro) {}

QStringList ExportadorHojaCalculo::exportar(const QStringList& libros) {
    // One batch per folder: the converted files are first written to a
    // private folder beside their final place, then renamed.
    QHash<QString, QStringList> por_carpeta;
    QStringList orden;
    for (const QString& l : libros) {
        const QString carpeta = QFileInfo(l).absolutePath();
        if (!por_carpeta.contains(carpeta)) orden << carpeta;
        por_carpeta[carpeta] << QFileInfo(l).absoluteFilePath();
    }
    QHash<QString, QString> hechos;
    for (const QString& carpeta : orden) {
        const QStringList propios = por_carpeta.value(carpeta);
        const QStringList pdfs = exportar_carpeta(carpeta, propios);
        for (int i = 0; i < propios.size(); ++i) hechos.insert(propios[i], pdfs.value(i));
    }
    QStringList salida;
    for (const QString& l : libros) salida << hechos.value(QFileInfo(l).absoluteFilePath());
    return salida;
}

QStringList ExportadorHojaCalculo::exportar_carpeta(const QString& carpeta, const QStringList& libros) {
    QStringList salida;
    for (int i = 0; i < libros.size(); ++i) salida << QString();
    QTemporaryDir perfil;
    QTemporaryDir convertidos(carpeta + "/.pdf-XXXXXX");
    if (!perfil.isValid() || !convertidos.isValid()) return salida;

    QProcess p;
    p.setProgram(programa_);
    QStringList argumentos{"--headless", "--invisible", "--norestore", "--nologo", "--nodefault", "--nolockcheck",
                           "--nofirststartwizard",
                           "-env:UserInstallation=" + QUrl::fromLocalFile(perfil.path() + "/perfil").toString(),
                           "--convert-to", "pdf", "--outdir", convertidos.path()};
    argumentos += libros;
    p.setArguments(argumentos);
    auto entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert("HOME", perfil.path());
    entorno.insert("SAL_USE_VCLPLUGIN", "svp");
    p.setProcessEnvironment(entorno);
    p.setProcessChannelMode(QProcess::MergedChannels);
    // A process group of its own, so that every process the launcher starts
    // is ended with the batch.
    p.setChildProcessModifier([] { ::setpgid(0, 0); });
    p.start();
    if (!p.waitForStarted(10000)) return salida;
    const qint64 grupo = p.processId();
    const int limite = (segundos_base_ + segundos_por_libro_ * int(libros.size())) * 1000;
    const bool a_tiempo = p.waitForFinished(limite) && p.exitStatus() == QProcess::NormalExit;
    if (grupo > 0) ::kill(pid_t(-grupo), SIGKILL);
    p.waitForFinished(5000);
    if (!a_tiempo) return salida;  // a batch cut short delivers nothing

    for (int i = 0; i < libros.size(); ++i) {
        const QString hecho = convertidos.path() + '/' + QFileInfo(libros[i]).completeBaseName() + ".pdf";
        const QString final = pdf_de(libros[i]);
        if (pdf_completo(hecho) &&
            std::rename(QFile::encodeName(hecho).constData(), QFile::encodeName(final).constData()) == 0)
            salida[i] = final;
    }
    return salida;
}

ExportadorPdf& exportador() {
    static ExportadorHojaCalculo hoja_calculo;
    return g_instalado ? *g_instalado : hoja_calculo;
}

void instalar_exportador(ExportadorPdf* e) { g_instalado = e; }

}  // namespace reportes
