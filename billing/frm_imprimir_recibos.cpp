/*
 * Lists the receipts of an approved billing run and has one or all of them written as PDFs.
 * Opening the window reads the approved runs once into aprobados_; choosing a period filters that
 * cursor in memory, and choosing a run reads its receipts into recibos_. The grid and recibos_ are
 * filled and emptied together, because the grid's current row serves as the index into the cursor.
 */
#include "billing/frm_imprimir_recibos.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QSignalBlocker>

#include "core/ajustes.h"
#include "datos/billing/datos_facturacion.h"
#include "reports/datos_reportes.h"
#include "reports/escritorio.h"
#include "ui/base/formulario.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

ventanas::Registro<frm_imprimir_recibos> registro("frm_imprimir_recibos", ventanas::Modo::NoModal);

// Opens a receipt's PDF; one the desktop cannot open is named, so the
// operator knows where it was written.
void abrir_pdf(const QString& pdf) {
    // An empty path stands for a receipt without a PDF: there is nothing to open, and no message
    // is given here.
    if (pdf.isEmpty() || reportes::escritorio().abrir_archivo(pdf)) return;
    decir(QString::fromUtf8("No se pudo abrir el archivo %1: ningún programa del equipo abre archivos PDF").arg(pdf));
}

}  // namespace

frm_imprimir_recibos::frm_imprimir_recibos() {
    setWindowTitle(QString::fromUtf8("Impresión de Recibos Emitidos"));
    formulario f(this);
    cmbperiodo = f.fila("Seleccione Periodo", f.control<cmb>("cmbperiodo"));
    cmbciclo = f.fila("Seleccione Cliclo", f.control<cmb>("cmbciclo"));
    cmbciclo->setEnabled(false);
    // The amounts through the mask "99,999.99".
    constexpr int kMonto = 2;
    grdrecibos = grilla("grdrecibos", {{"NumDoc", "Recibo", 120},
                                       {"RazonSocial", QString::fromUtf8("Razón Social"), 260},
                                       {"Total_Afecto", "Afecto", 80, false, kMonto},
                                       {"Total_Igv", "Impuesto", 80, false, kMonto},
                                       {"Total_Documento", "Total", 80, false, kMonto}});
    grdrecibos->setMinimumSize(640, 320);
    f.fila_entera(grdrecibos, true);
    btnimprimir = f.boton("btnimprimir", QStringLiteral("Imprimir Recibo &Seleccionado"), 200);
    btngenerar = f.boton("btngenerar", QStringLiteral("Generar &Archivos de Recibos"), 200);
    f.pie({btnimprimir, btngenerar});
    f.ancho_controles(520);
    // currentIndexChanged also fires on changes made from code. elegir_periodo relies on that to
    // have a single run read, and the fills that must stay quiet hold the signals with a
    // QSignalBlocker.
    connect(cmbperiodo, &QComboBox::currentIndexChanged, this, [this] { elegir_periodo(); });
    connect(cmbciclo, &QComboBox::currentIndexChanged, this, [this] { elegir_ciclo(); });
    // While no receipt is listed the buttons do nothing, and say nothing.
    const comprobacion con_fila = {[this] {
        // The row must exist in the cursor as well as in the grid, since escribir_seleccionado
        // reads recibos_ at that position.
        const int fila = grdrecibos->fila_actual();
        return fila >= 0 && fila < recibos_.filas();
    }};
    const comprobacion con_recibos = {[this] { return recibos_.filas() > 0; }};
    accion(btnimprimir, {con_fila}, [this] { escribir_seleccionado(); });
    accion(btngenerar, {con_recibos}, [this] { escribir_todos(); });
}

bool frm_imprimir_recibos::iniciar(const QVariantList& argumentos) {
    if (!frm_base::iniciar(argumentos)) return false;
    // The procedure answers newest period first; each period once.
    aprobados_ = Datos::Facturacion().ciclos_periodos_facturados_x_aprobar(QString::fromLatin1(kEstadoAprobado));
    const QSignalBlocker callado(cmbperiodo);
    cmbperiodo->clear();
    QSet<QString> vistos;
    for (int i = 0; i < aprobados_.filas(); ++i) {
        const QString periodo = aprobados_.texto(i, "Id_Periodo").trimmed();
        // The cursor has a row per run, so a period billed for two cycles comes twice. Rows of
        // periods A, A, B give the combo A and B, in the order read.
        if (vistos.contains(periodo)) continue;
        vistos.insert(periodo);
        cmbperiodo->agregar(aprobados_.texto(i, "Nom_Periodo").trimmed(), periodo);
    }
    // A combo makes the first item added current by itself. Put back to none, it shows no period
    // as chosen, and picking the first one counts as a change and fires the signal.
    cmbperiodo->setCurrentIndex(-1);
    return true;
}

void frm_imprimir_recibos::elegir_periodo() {
    const QString periodo = cmbperiodo->valor();
    {
        // Without this the first run added would become current and have its receipts read. The
        // blocker ends with the block, so the single choice made further down is heard.
        const QSignalBlocker callado(cmbciclo);
        cmbciclo->clear();
        cmbciclo->setEnabled(true);
        recibos_ = Cursor();
        grdrecibos->enlazar(Cursor());
        // The item's value is the run's Id_Registro, which is all elegir_ciclo needs to read the
        // receipts.
        for (int i = 0; i < aprobados_.filas(); ++i)
            if (aprobados_.texto(i, "Id_Periodo").trimmed() == periodo)
                cmbciclo->agregar(aprobados_.texto(i, "Desc_Ciclo").trimmed(), aprobados_.texto(i, "Id_Registro").trimmed());
        cmbciclo->setCurrentIndex(-1);
    }
    // No run leaves the combo locked and empty, one run is chosen and locked, two or more leave it
    // open with none chosen.
    if (cmbciclo->count() == 0) {
        cmbciclo->setEnabled(false);
    } else if (cmbciclo->count() == 1) {
        cmbciclo->setEnabled(false);
        cmbciclo->setCurrentIndex(0);  // the run is read at once
    }
}

void frm_imprimir_recibos::elegir_ciclo() {
    avance(QString::fromUtf8("Cargado Información"));
    recibos_ = Cursor();
    grdrecibos->enlazar(Cursor());
    const QString run = cmbciclo->valor();
    // Without a run the grid is already empty, so just the progress text has to be taken down.
    if (run.isEmpty()) {
        avance(QString());
        return;
    }
    recibos_ = Datos::Facturacion().ciclos_facturados_x_aprobar(run, QString::fromLatin1(kEstadoAprobado));
    mostrar(grdrecibos, recibos_);
    pasajero(QString::fromUtf8("Información Mostrada"));
}

void frm_imprimir_recibos::imprimir_seleccionado() { btnimprimir->click(); }

void frm_imprimir_recibos::generar_archivos() { btngenerar->click(); }

void frm_imprimir_recibos::escribir_seleccionado() {
    const QString id = recibos_.texto(grdrecibos->fila_actual(), "Id_Documento").trimmed();
    // value(0) gives an empty text when the answer has no entries, and abrir_pdf passes over that.
    // The empty folder sends the file to TmpFiles.
    abrir_pdf(Datos::Reportes()
                  .genera_recibo_mensual(QStringList{id}, QString())
                  .value(0));
}

void frm_imprimir_recibos::escribir_todos() {
    // The home folder stands where the workstation's first drive stood; a
    // cancelled chooser leaves the folder empty, and the files go to TmpFiles.
    const QString carpeta = reportes::escritorio().elegir_carpeta(
        QDir::homePath(), QString::fromUtf8("Seleccione la carpeta donde se guardarán los archivos"),
        QStringLiteral("Seleccionar carpeta"));
    QStringList ids;
    for (int i = 0; i < recibos_.filas(); ++i) ids << recibos_.texto(i, "Id_Documento").trimmed();
    const QStringList pdfs = Datos::Reportes().genera_recibo_mensual(ids, carpeta);
    pasajero(QString::fromUtf8("Creación terminada"));
    // Entries without a path are receipts that gave no PDF. For the answers a.pdf, empty, c.pdf,
    // two are counted, c.pdf is opened and the message says 2 de 3.
    QString ultimo;
    int escritos = 0;
    for (const QString& pdf : pdfs)
        if (!pdf.isEmpty()) {
            ultimo = pdf;
            ++escritos;
        }
    abrir_pdf(ultimo);
    const QString destino = carpeta.isEmpty() ? ajustes::ruta("TmpFiles") + "/" : carpeta;
    decir(QStringLiteral("Recibos generados: %1 de %2, en la carpeta %3").arg(escritos).arg(pdfs.size()).arg(destino));
}
