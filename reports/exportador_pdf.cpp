#include "reports/exportador_pdf.h"

#include <QDir>
#include <QElapsedTimer>
#include <QThread>
#include <memory>
#include <vector>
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

namespace {

// One spreadsheet process over some workbooks of one folder: a profile of its
// own and an output folder beside the workbooks, both gone with the batch.
struct Lote {
    QStringList libros;
    std::unique_ptr<QTemporaryDir> perfil, convertidos;
    std::unique_ptr<QProcess> proceso;
    qint64 grupo = 0;
    bool a_tiempo = false;
};

bool arrancar(Lote& l, const QString& programa, const QString& carpeta) {
    l.perfil = std::make_unique<QTemporaryDir>();
    l.convertidos = std::make_unique<QTemporaryDir>(carpeta + "/.pdf-XXXXXX");
    if (!l.perfil->isValid() || !l.convertidos->isValid()) return false;
    l.proceso = std::make_unique<QProcess>();
    QProcess& p = *l.proceso;
    p.setProgram(programa);
    QStringList argumentos{"--headless", "--invisible", "--norestore", "--nologo", "--nodefault", "--nolockcheck",
                           "--nofirststartwizard",
                           "-env:UserInstallation=" + QUrl::fromLocalFile(l.perfil->path() + "/perfil").toString(),
                           "--convert-to", "pdf", "--outdir", l.convertidos->path()};
    argumentos += l.libros;
    p.setArguments(argumentos);
    auto entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert("HOME", l.perfil->path());
    entorno.insert("SAL_USE_VCLPLUGIN", "svp");
    p.setProcessEnvironment(entorno);
    // What it says is not read: unread, it would fill the pipe and stop
    // the process while another batch is being waited for.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.setStandardOutputFile(QProcess::nullDevice());
    // A process group of its own, so that every process the launcher starts
    // is ended with the batch.
    p.setChildProcessModifier([] { ::setpgid(0, 0); });
    p.start();
    if (!p.waitForStarted(10000)) return false;
    l.grupo = p.processId();
    return true;
}

void terminar(Lote& l) {
    if (l.grupo > 0) ::kill(pid_t(-l.grupo), SIGKILL);
    if (l.proceso) l.proceso->waitForFinished(5000);
}

}  // namespace

QStringList ExportadorHojaCalculo::exportar_carpeta(const QString& carpeta, const QStringList& libros) {
    QStringList salida;
    for (int i = 0; i < libros.size(); ++i) salida << QString();
    // A long list is shared among a few processes that run at once, each a
    // batch of many workbooks; a short one is one batch. No batch holds more
    // than kMaximoPorProceso workbooks: the spreadsheet program leaves the
    // rest of a much longer command line unconverted, and says nothing. The
    // batches of a very long list run a few at a time, one wave after another.
    const int n = int(libros.size());
    const int procesos = std::clamp(std::min(QThread::idealThreadCount() / 2, n / kLibrosPorProceso), 1,
                                    kProcesosMaximos);
    const int por_lote = std::min(kMaximoPorProceso, (n + procesos - 1) / procesos);
    std::vector<Lote> lotes(static_cast<size_t>((n + por_lote - 1) / por_lote));
    for (int i = 0; i < n; ++i) lotes[size_t(i / por_lote)].libros << libros[i];

    for (size_t ola = 0; ola < lotes.size(); ola += size_t(procesos)) {
        const size_t fin = std::min(lotes.size(), ola + size_t(procesos));
        bool arrancados = true;
        for (size_t k = ola; k < fin; ++k) arrancados = arrancar(lotes[k], programa_, carpeta) && arrancados;
        // Every batch of a wave within the same limit, counted from its start.
        const qint64 limite = (segundos_base_ + qint64(segundos_por_libro_) * lotes[ola].libros.size()) * 1000;
        QElapsedTimer reloj;
        reloj.start();
        for (size_t k = ola; k < fin; ++k) {
            Lote& l = lotes[k];
            if (!l.proceso || l.grupo <= 0) continue;
            const qint64 queda = std::max<qint64>(0, limite - reloj.elapsed());
            l.a_tiempo = l.proceso->waitForFinished(int(queda)) && l.proceso->exitStatus() == QProcess::NormalExit;
        }
        for (size_t k = ola; k < fin; ++k) terminar(lotes[k]);
        if (!arrancados) continue;

        for (size_t k = ola; k < fin; ++k) {
            const Lote& l = lotes[k];
            if (!l.a_tiempo) continue;  // a batch cut short delivers nothing
            for (const QString& libro : l.libros) {
                const QString hecho = l.convertidos->path() + '/' + QFileInfo(libro).completeBaseName() + ".pdf";
                const QString final = pdf_de(libro);
                if (pdf_completo(hecho) &&
                    std::rename(QFile::encodeName(hecho).constData(), QFile::encodeName(final).constData()) == 0)
                    salida[int(libros.indexOf(libro))] = final;
            }
        }
        // The wave's profiles and output folders go before the next starts.
        for (size_t k = ola; k < fin; ++k) {
            lotes[k].proceso.reset();
            lotes[k].convertidos.reset();
            lotes[k].perfil.reset();
        }
    }
    return salida;
}

ExportadorPdf& exportador() {
    static ExportadorHojaCalculo hoja_calculo;
    return g_instalado ? *g_instalado : hoja_calculo;
}

void instalar_exportador(ExportadorPdf* e) { g_instalado = e; }

}  // namespace reportes
