#pragma once
// Workbook exports: a template of the Plantillas folder copied under a
// unique name into TmpFiles and filled there with the template filler; the
// filled copy is saved and opened with the program of its kind.
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "core/datos_base.h"
#include "reports/libro_xlsx.h"

namespace Datos {

class GenExcel : public aa_clase_base_datos_aa {
public:
    struct Libro {
        reportes::LibroXlsx libro;
        QString ruta;   // the copy in TmpFiles
    };

    // The template "Plantillas/<nombre>.xlsx" copied and opened. Nothing for
    // an empty name; a name that reaches outside the folder is refused, and a
    // missing template shows "El archivo no existe". No copy is left behind
    // when it cannot be opened.
    std::optional<Libro> abrir_archivo_plantilla(const QString& nombre);

    // The service-connection roll of a branch ("XXX": every branch), one row
    // per connection from row 8 of the roll template. An empty key does nothing.
    void padron_suministro(const QString& sucursal);

    // The summary of what a cycle billed, one row per concept in three
    // blocks: every receipt (row 6), measured connections (row 19) and
    // connections without a reading (row 32), the latter two split into base
    // and IGV at the rate CTB01; the counts of the water (FAC01) and sewer
    // (FAC02) concepts in H6:I7, the two totals in H13 and H14. Only the
    // cycle's key reaches the database; the names are written in B2 and D2.
    void facturado_x_ciclo_resumen(const QString& ciclo, const QString& nombre_ciclo, const QString& nombre_periodo);
    // The cycle's receipts, one row each from row 7 sorted by sector, zone
    // and address, with a quantity ("Mt3") and an amount ("Monto") column per
    // concept from column G and the receipt's total last.
    void facturado_detallado(const QString& ciclo, const QString& nombre_ciclo, const QString& nombre_periodo);

    // The issued-document list as the window shows it, into a copy of the
    // issued-documents template: each row of `filas` (Desc_Larga,
    // Fec_Emision, SerNum, Cliente, Total_Afecto, Total_IGV, Total_Documento)
    // in its order from row 12, columns A to G; then the filters' texts in
    // B5 to B9 and the four totals (taxable, tax, total, pending) in G6 to
    // G9. The copy is saved in TmpFiles and opened with the program of its
    // kind; none being there, its path is named. The copy's path; empty
    // when nothing was written (the filler's own messages tell why).
    QString documentos_emitidos(const Cursor& filas, const QStringList& filtros, const QList<Decimal>& totales);

    static constexpr int kConceptosPorBloque = 13;
    static constexpr int kPrimeraFilaEmitidos = 12;
};

inline const char* kPlantillaPadron = "Pln_Padron_Suministros";
inline const char* kArchivoNoExiste = "El archivo no existe";
inline const char* kPlantillaResumenCiclo = "PlResCiclo";
inline const char* kPlantillaFacturadoDetallado = "plFacDetallado";
inline const char* kPlantillaDocEmitidos = "pldocemitidos";
inline const char* kExcelGenerado = "Archivo en excel generado";
// The fill of the detailed export's concept headings.
inline constexpr int kEncabezadoRojo = 21, kEncabezadoVerde = 96, kEncabezadoAzul = 130;

}  // namespace Datos
