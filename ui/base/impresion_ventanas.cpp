/*
 * Serves the report code's print and desktop requests with modal windows, so each call returns
 * once its window is closed. A cancelled window gives a false Valido or an empty path, which
 * callers must test before using the rest.
 */
#include "ui/base/impresion_ventanas.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "reports/renderizador.h"
#include "ui/base/frm_base.h"
#include "ui/base/ventanas.h"

namespace controles_base {
reportes::OpcionesImpresion ImpresionVentanas::pedir_opciones() {
    // An answer that is not a map turns into an empty one, whose missing Valido reads as false: a
    // cancel.
    const QVariantMap r = ventanas::abrir(QStringLiteral("frmimprimir")).toMap();
    reportes::OpcionesImpresion o;
    o.Valido = r.value("Valido").toBool();
    if (!o.Valido) return o;
    o.Impresora = r.value("Impresora").toString();
    o.Vista_Previa = r.value("Vista_Previa").toBool() ? 1 : 0;
    o.Copias = r.value("Copias").toInt();
    return o;
}

void ImpresionVentanas::vista_previa(reportes::Renderizador& documento) {
    // Declared before the dialog, which only points to it, so that it is destroyed after it.
    QPrinter impresora(QPrinter::HighResolution);
    QPrintPreviewDialog ventana(&impresora, ventanas::padre_actual());
    ventana.setWindowTitle(QString::fromUtf8("Vista Previa"));
    // The dialog may ask for the pages several times, so pintar has to be able to draw the whole
    // document again. The captured reference holds because exec() blocks until the preview closes.
    QObject::connect(&ventana, &QPrintPreviewDialog::paintRequested, &ventana,
                     [&documento](QPrinter* p) { documento.pintar(*p); });
    ventana.resize(900, 700);
    ventana.exec();
}

void ImpresionVentanas::reconstruir_menu() { frm_base::reconstruir_menu(); }

QString EscritorioVentanas::elegir_carpeta(const QString& inicio, const QString& texto, const QString& titulo) {
    QFileDialog ventana(ventanas::padre_actual(), titulo, QDir(inicio).exists() ? inicio : QDir::homePath());
    ventana.setFileMode(QFileDialog::Directory);
    ventana.setOption(QFileDialog::ShowDirsOnly);
    ventana.setLabelText(QFileDialog::LookIn, texto);
    if (ventana.exec() != QDialog::Accepted || ventana.selectedFiles().isEmpty()) return {};
    const QString carpeta = ventana.selectedFiles().constFirst();
    // The result ends in one slash, ready for a file name: /home/docs becomes /home/docs/, and the
    // root / stays as it is.
    return carpeta.endsWith('/') ? carpeta : carpeta + '/';
}

QString EscritorioVentanas::elegir_archivo(const QString& titulo, const QString& boton, const QString& patrones) {
    QFileDialog ventana(ventanas::padre_actual(), titulo, QDir::homePath(), patrones);
    ventana.setFileMode(QFileDialog::ExistingFile);
    ventana.setLabelText(QFileDialog::Accept, boton);
    if (ventana.exec() != QDialog::Accepted || ventana.selectedFiles().isEmpty()) return {};
    return ventana.selectedFiles().constFirst();
}

void instalar_impresion() {
    // Static, because only their addresses are handed over and must stay valid after this function
    // returns.
    static ImpresionVentanas impresion;
    static EscritorioVentanas escritorio;
    reportes::instalar_impresion(&impresion);
    reportes::instalar_escritorio(&escritorio);
}

}  // namespace controles_base
