#pragma once
// The one renderer of report layouts: paints a layout over the rows of its
// working set on any paged device (a printer, the preview's printer, a PDF).
// Each call of pintar is one complete print run: every page, page numbers
// counted before the first page is painted.
#include <QHash>
#include <QPagedPaintDevice>
#include <QString>

#include "core/cursor.h"
#include "reports/diseno.h"

namespace reportes {

class Renderizador {
public:
    // `valores` are the run's own values ({$NOMBRE} in the layout).
    Renderizador(const Diseno& diseno, const Cursor& filas, QHash<QString, QString> valores = {});

    bool pintar(QPagedPaintDevice& dispositivo);
    int paginas() const { return paginas_; }

    // A PDF of the whole document: written under a temporary name and renamed
    // when complete, so that a failure leaves no half-written file.
    bool exportar_pdf(const QString& ruta);

    // A value as the layouts print it (see diseno.h for the formats).
    static QString formatear(const Valor& valor, const QString& formato);
    // A layout text with its fields filled from `fila` (-1: none).
    QString llenar(const QString& plantilla, int fila) const;

private:
    struct Ubicada {
        int fila;        // -1: the table's title row; -2: the summary band
        double y;        // mm from the top of the printable area
        double alto;
    };
    struct Pagina {
        std::vector<Ubicada> partes;
    };
    std::vector<Pagina> paginar(QPagedPaintDevice& d) const;
    double alto_fila(QPagedPaintDevice& d, int fila) const;

    const Diseno& diseno_;
    const Cursor& filas_;
    QHash<QString, QString> valores_;
    int paginas_ = 0;
};

}  // namespace reportes
