// The PDF export of workbooks: a batch that runs past its time limit delivers
// nothing and leaves no process behind; a half-written PDF never takes the
// place of a file; a long list shared among batches keeps every PDF in its
// place. (The real spreadsheet application is run by the receipt tests.)
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <csignal>
#include <gtest/gtest.h>

#include "reports/exportador_pdf.h"
#include "tests/comun/ayuda_reportes.h"

namespace {

// A stand-in for the spreadsheet program: a shell script of the test.
QString programa(const QString& nombre, const QString& cuerpo) {
    const QString ruta = ajustes::ruta("TmpFiles/" + nombre);
    QFile f(ruta);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(("#!/bin/sh\n" + cuerpo).toUtf8());
    f.close();
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return ruta;
}

QString libro(const QString& carpeta, const QString& nombre) {
    QDir().mkpath(carpeta);
    const QString ruta = carpeta + '/' + nombre + ".xlsx";
    QFile::remove(ruta);
    EXPECT_TRUE(QFile::copy(QStringLiteral(VIRL_FUENTES "/recursos/Plantillas/plRecbMensual.xlsx"), ruta));
    return ruta;
}

bool vivo(qint64 pid) { return ::kill(pid_t(pid), 0) == 0; }

QStringList restos(const QString& carpeta) {
    return QDir(carpeta).entryList(QDir::Hidden | QDir::AllEntries | QDir::NoDotAndDotDot).filter(".pdf-");
}

// Converts each workbook into the output folder: complete, except the ones
// whose name says "mitad", which it leaves cut.
QString conversor_falso() {
    return programa("falso.sh", R"(
while [ $# -gt 0 ]; do
  case "$1" in --outdir) shift; out="$1";; *.xlsx) libros="$libros $1";; esac
  shift
done
for l in $libros; do
  b=$(basename "$l" .xlsx)
  case "$b" in
    *mitad*) printf '%%PDF-1.4 cortado antes de terminar ....................................' > "$out/$b.pdf";;
    *) printf '%%PDF-1.4\n1 0 obj << >> endobj ............................................\n%%%%EOF\n' > "$out/$b.pdf";;
  esac
done
)");
}

}  // namespace

TEST(ExportadorPdf, UnLoteQueExcedeSuTiempoTerminaConTodosSusProcesos) {
    const QString carpeta = ajustes::ruta("TmpFiles/lento");
    const QString pid = carpeta + "/hijo.pid";
    const QString lento = programa("lento.sh", "sleep 300 &\necho $! > '" + pid + "'\nsleep 300\n");
    reportes::ExportadorHojaCalculo exportador(lento, 1, 0);
    QElapsedTimer reloj;
    reloj.start();
    const QStringList pdfs = exportador.exportar({libro(carpeta, "R001-1"), libro(carpeta, "R001-2")});
    EXPECT_LT(reloj.elapsed(), 20000);
    EXPECT_EQ(pdfs, QStringList({"", ""}));
    QFile f(pid);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const qint64 hijo = f.readAll().trimmed().toLongLong();
    ASSERT_GT(hijo, 0);
    for (int i = 0; i < 40 && vivo(hijo); ++i) QThread::msleep(50);
    EXPECT_FALSE(vivo(hijo)) << "el proceso " << hijo << " sobrevivió a su lote";
    EXPECT_TRUE(restos(carpeta).isEmpty());
}

TEST(ExportadorPdf, UnPdfIncompletoNoReemplazaAlAnterior) {
    const QString carpeta = ajustes::ruta("TmpFiles/mitad");
    const QString falso = conversor_falso();
    QDir().mkpath(carpeta);
    QFile previo(carpeta + "/R001-mitad.pdf");
    ASSERT_TRUE(previo.open(QIODevice::WriteOnly));
    previo.write("anterior");
    previo.close();

    reportes::ExportadorHojaCalculo exportador(falso, 30, 1);
    const QStringList pdfs = exportador.exportar({libro(carpeta, "R001-bien"), libro(carpeta, "R001-mitad")});
    ASSERT_EQ(pdfs.size(), 2);
    EXPECT_EQ(pdfs[0], carpeta + "/R001-bien.pdf");
    EXPECT_TRUE(QFile::exists(pdfs[0]));
    EXPECT_EQ(pdfs[1], "");
    QFile leido(carpeta + "/R001-mitad.pdf");
    ASSERT_TRUE(leido.open(QIODevice::ReadOnly));
    EXPECT_EQ(leido.readAll(), "anterior");
    EXPECT_TRUE(restos(carpeta).isEmpty());
}

TEST(ExportadorPdf, UnaListaLargaSeRepartePeroCadaPdfQuedaEnSuLugar) {
    const QString carpeta = ajustes::ruta("TmpFiles/larga");
    QStringList libros, esperados;
    for (int i = 0; i < 3 * reportes::ExportadorHojaCalculo::kLibrosPorProceso; ++i) {
        libros << libro(carpeta, QString("R001-%1").arg(i, 4, 10, QChar('0')));
        esperados << carpeta + QString("/R001-%1.pdf").arg(i, 4, 10, QChar('0'));
    }
    libros << libro(carpeta, "R001-mitad");
    esperados << "";
    reportes::ExportadorHojaCalculo exportador(conversor_falso(), 30, 1);
    EXPECT_EQ(exportador.exportar(libros), esperados);
    EXPECT_TRUE(restos(carpeta).isEmpty());
}

// The spreadsheet program converts only the start of a very long command
// line: no batch is handed more than the cap, and a list of several waves of
// batches still gets every PDF.
TEST(ExportadorPdf, NingunLoteRecibeMasLibrosQueElMaximo) {
    using reportes::ExportadorHojaCalculo;
    const QString carpeta = ajustes::ruta("TmpFiles/muy_larga");
    const QString cuentas = ajustes::ruta("TmpFiles/cuentas.txt");
    QFile::remove(cuentas);
    // Like the real one past its limit: what is beyond the cap stays unconverted.
    const QString conversor = programa("recortado.sh", QString(R"(
n=0
while [ $# -gt 0 ]; do
  case "$1" in --outdir) shift; out="$1";; *.xlsx) n=$((n+1)); [ $n -le %1 ] && libros="$libros $1";; esac
  shift
done
echo $n >> '%2'
for l in $libros; do
  printf '%%PDF-1.4\n1 0 obj << >> endobj ............................................\n%%%%EOF\n' > "$out/$(basename "$l" .xlsx).pdf"
done
)").arg(ExportadorHojaCalculo::kMaximoPorProceso).arg(cuentas));
    const int total = (ExportadorHojaCalculo::kProcesosMaximos + 1) * ExportadorHojaCalculo::kMaximoPorProceso + 7;
    QStringList libros, esperados;
    for (int i = 0; i < total; ++i) {
        libros << libro(carpeta, QString("R002-%1").arg(i, 5, 10, QChar('0')));
        esperados << carpeta + QString("/R002-%1.pdf").arg(i, 5, 10, QChar('0'));
    }
    ExportadorHojaCalculo exportador(conversor, 30, 1);
    EXPECT_EQ(exportador.exportar(libros), esperados);
    QFile f(cuentas);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    int suma = 0;
    for (const QByteArray& linea : f.readAll().split('\n')) {
        if (linea.trimmed().isEmpty()) continue;
        EXPECT_LE(linea.toInt(), ExportadorHojaCalculo::kMaximoPorProceso);
        suma += linea.toInt();
    }
    EXPECT_EQ(suma, total);
    EXPECT_TRUE(restos(carpeta).isEmpty());
}
