/*
 * Lists the documents issued in a chosen period and prints the report of that period. The picker
 * drives both: its search signal refills the grid, and the print button reads the picker again
 * when clicked. No copy of the period is kept between the two, and both stop early when the picker
 * holds no real choice.
 */
#include "cash/frm_docemitidos_x_periodo.h"

#include "datos/cash/datos_contabilidad.h"
#include "reports/datos_reportes.h"
#include "ui/base/formulario.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

ventanas::Registro<frm_docemitidos_x_periodo> registro("frm_docemitidos_x_periodo", ventanas::Modo::NoModal);

// A cancelled chooser leaves this in the picker.
bool elegido(const QString& periodo) { return !periodo.isEmpty() && periodo != "X"; }

}  // namespace

frm_docemitidos_x_periodo::frm_docemitidos_x_periodo() {
    setWindowTitle(QStringLiteral("Documentos Emitidos por Periodo"));
    retorno = QStringLiteral("X");
    formulario f(this);
    CntPeriodo = f.control<cntrs_especificos::cntperiodo>("CntPeriodo");
    btnimprimir = new btnimg(this, QStringLiteral("imprimir.ico"), QStringLiteral("Imprimir"));
    btnimprimir->setObjectName(QStringLiteral("btnimprimir"));
    btnimprimir->setFixedSize(40, 40);
    f.fila("Seleccione Periodo Emisión", CntPeriodo, {{"", btnimprimir}});
    CntPeriodo->setFixedWidth(280);
    grddocumentos = grilla("grddocumentos", {
                                                {"Doc_Emitido", "Documento Emitido", 170},
                                                {"SerNum", "Serie | Numero", 120},
                                                {"Fec_Emision", QString::fromUtf8("Fecha Emisión"), 90},
                                                {"Cliente", "Cliente", 300},
                                                {"Total_Documento", "Total Documento", 100, false, 2},
                                                {"FecVenc", "Fecha Vencimiento", 100},
                                            });
    grddocumentos->setMinimumSize(900, 360);
    f.fila_entera(grddocumentos, true);
    vaciar(grddocumentos);
    // The query hangs on the picker's own search signal, so opening the window runs none.
    connect(CntPeriodo, &cntrs_especificos::cntperiodo::buscado, this, &frm_docemitidos_x_periodo::buscado);
    connect(btnimprimir, &QPushButton::clicked, this, &frm_docemitidos_x_periodo::imprimir);
}

// The period is tested before the query and the query's outcome before the grid is touched, so a
// failed query leaves the earlier rows in place. A query that succeeds without rows still reaches
// the grid.
void frm_docemitidos_x_periodo::buscado() {
    const QString periodo = CntPeriodo->valor_campo().t();
    if (!elegido(periodo)) return;
    const Cursor filas = Datos::Contabilidad().documentos_emitidos_x_periodo(periodo);
    if (filas.fallido()) return;
    mostrar(grddocumentos, filas);
}

// Passes on just the period's key; the rows on screen play no part, so printing does not need a
// list loaded first.
void frm_docemitidos_x_periodo::imprimir() {
    const QString periodo = CntPeriodo->valor_campo().t();
    if (!elegido(periodo)) return;
    Datos::Reportes().doc_emidtos_x_periodo(periodo);
}
