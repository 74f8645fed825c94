#pragma once
// The report runner: one method per printed document. A method fetches the
// document's rows with one stored procedure, keeps them as a working set
// under the set's fixed name (the name its layout reads), adds the amounts in
// words its layout prints, and hands the set to the layout through the print
// options: preview, or a printer with a number of copies. The monthly
// receipt is a workbook filled from a template and exported to PDF instead.
#include <QString>
#include <QStringList>

#include "core/cursor.h"
#include "core/datos_base.h"

namespace Datos {

class Reportes : public aa_clase_base_datos_aa {
public:
    void presupuesto(const QString& id_presupuesto);
    // False when the print options were closed without printing (or the
    // layout could not be read).
    bool imprimir(const QString& conjunto, const QString& diseno);
    void impirmir_constancia_cobro(const QString& id_movimiento);
    void cierre_caja(const QString& id_caja);
    void caja_detallada(const QString& id_caja);
    void padron_suministros();
    void generar_recibo_servicios(const QString& id_documento);
    // The full path of the receipt's PDF, written into `carpeta` (ending with
    // a path separator) or, when it is empty, into TmpFiles; empty when no
    // PDF was written.
    QString genera_recibo_mensual(const QString& id_documento, const QString& carpeta = {});
    // The same for a list of receipts: every workbook is filled first
    // ("Procesando i de N"), then all go to PDF in one batch, the program
    // answering all along. One path per receipt, in the list's order, empty
    // where it failed; the receipts that failed are named in one message
    // ("No se pudo generar el recibo ...") and the others are written. A
    // file of the same name is replaced; each workbook stays beside its PDF.
    QStringList genera_recibo_mensual(const QStringList& ids_documento, const QString& carpeta = {});
    void doc_emidtos_x_periodo(const QString& periodo);
    void fomato01_datos_x_solicitud(const QString& id_registro);
    void acuse_regi_nteraccion(const QString& id_registro);

    // A working set by its fixed name (qRptPsp, qRptRS ...): it stays after
    // printing and is replaced when its method runs again. Empty when no
    // method made it yet.
    static const Cursor& conjunto(const QString& nombre);
    // The readings of the printed receipt, kept for the run: empty until a
    // receipt with a previous reading above zero was printed.
    static QString lnMAnt();
    static QString lnMAct();

    // Letters, digits, "-" and "_" of a text that names a file.
    static QString nombre_seguro(const QString& texto);

    // Receipt lines the template holds (rows 15 to 28, above the totals).
    static constexpr int kLineasRecibo = 14;
    static constexpr int kPeriodosHistorial = 12;

private:
    // Steps 1 to 3 of every print method: the call, the working set, the words.
    Cursor& preparar(const QString& conjunto, const QString& procedimiento, Argumentos argumentos,
                     const QStringList& palabras = {}, const QStringList& montos = {});
    Cursor& guardar(const QString& nombre, Cursor filas);
    void agregar_palabras(Cursor& c, const QString& columna, const QString& monto);
    // Step 5, unless the call failed.
    void imprimir_si(const Cursor& c, const QString& diseno);
    // Step 6: the menu of the current module, in a production start only.
    void reconstruir_menu();
};

inline const char* kPlantillaRecibo = "Plantillas/plRecbMensual.xlsx";

}  // namespace Datos
