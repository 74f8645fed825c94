#pragma once
// The PDF export of workbooks, behind an interface so that tests run without
// the spreadsheet application. The real one runs LibreOffice headless in
// batches: one process converts every workbook of a call, with a profile of
// its own that lives only for that batch, a time limit per batch, and the
// whole process group ended when the batch ends, so that no spreadsheet
// process outlives it.
#include <QString>
#include <QStringList>

namespace reportes {

class ExportadorPdf {
public:
    virtual ~ExportadorPdf() = default;
    // Each workbook to a PDF beside it, with ".pdf" in place of ".xlsx". The
    // PDF's path for each workbook, in the same order; an empty path where
    // that one failed. A PDF is there complete or not at all, and replaces a
    // file of the same name only once complete.
    virtual QStringList exportar(const QStringList& libros) = 0;
};

class ExportadorHojaCalculo : public ExportadorPdf {
public:
    // A batch holds at least this many workbooks before the list is shared.
    static constexpr int kLibrosPorProceso = 25;
    static constexpr int kProcesosMaximos = 4;
    // A batch never holds more workbooks than this.
    static constexpr int kMaximoPorProceso = 100;
    // A batch may take `segundos_base` plus `segundos_por_libro` for each of its workbooks.
    explicit ExportadorHojaCalculo(QString programa = QStringLiteral("soffice"), int segundos_base = 60,
                                   int segundos_por_libro = 3);
    QStringList exportar(const QStringList& libros) override;

private:
    QStringList exportar_carpeta(const QString& carpeta, const QStringList& libros);
    QString programa_;
    int segundos_base_;
    int segundos_por_libro_;
};

// The one in use; the spreadsheet application until a test installs its own.
ExportadorPdf& exportador();
void instalar_exportador(ExportadorPdf* e);  // nullptr restores the default

}  // namespace reportes
