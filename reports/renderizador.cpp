/*
 * Lays out a report on pages and paints it on a paged device. pintar sets the page layout, has
 * paginar place the title rows, data rows and summary in millimetres, then paints them page by
 * page, with the bands around them, through Pintor, which turns millimetres into pixels. Texts
 * pass through llenar, which replaces their fields by run values, column sums or row values
 * printed by formatear. The order matters: heights are measured on the device that paints, after
 * its layout is set, and PAGINAS is stored before the first text is painted. exportar_pdf runs the
 * same path into a file.
 */
#include "reports/renderizador.h"

#include <QDateTime>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImageReader>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSaveFile>

#include "core/ajustes.h"
#include "core/sistema.h"

namespace reportes {
namespace {

constexpr double kRelleno = 1.0;  // mm between a cell's frame and its text

// Used both for measuring in alto_fila and for painting in texto; if the two fonts differed,
// wrapped rows would get the wrong height.
QFont fuente_qt(const Fuente& f) {
    QFont q(QStringLiteral("DejaVu Sans"));
    q.setStyleHint(QFont::SansSerif);
    q.setPointSizeF(f.puntos);
    q.setBold(f.negrita);
    q.setItalic(f.cursiva);
    return q;
}

Qt::Alignment alinear(Alineacion a) {
    switch (a) {
    case Alineacion::Centro: return Qt::AlignHCenter;
    case Alineacion::Derecha: return Qt::AlignRight;
    case Alineacion::Izquierda: break;
    }
    return Qt::AlignLeft;
}

// Painting in millimetres on a device that counts pixels.
class Pintor {
public:
    // There are 25.4 mm to the inch, so at 600 dpi kx_ is about 23.6 and a cell 10 mm wide takes
    // some 236 pixels.
    Pintor(QPainter& p, QPagedPaintDevice& d) : p_(p), kx_(d.logicalDpiX() / 25.4), ky_(d.logicalDpiY() / 25.4) {}

    QRectF px(const QRectF& mm) const { return QRectF(mm.x() * kx_, mm.y() * ky_, mm.width() * kx_, mm.height() * ky_); }

    void texto(const QRectF& mm, const QString& t, const Fuente& f, Alineacion a, bool ajustar, bool elidir) {
        p_.setFont(fuente_qt(f));
        p_.setPen(Qt::black);
        const QRectF r = px(mm.adjusted(kRelleno, 0, -kRelleno, 0));
        int banderas = int(alinear(a)) | (ajustar ? int(Qt::AlignTop | Qt::TextWordWrap) : int(Qt::AlignVCenter));
        QString mostrado = t;
        // The metrics take the painter's device; measured at screen resolution, the text would be
        // cut at the wrong width. Wrapped text is never shortened.
        if (elidir && !ajustar) mostrado = QFontMetricsF(p_.font(), p_.device()).elidedText(t, Qt::ElideRight, r.width());
        p_.drawText(r, banderas, mostrado);
    }

    // The fill goes first so that the frame stays on top. An invalid colour means no fill and a
    // thickness of 0 no frame; the test is needed because Qt draws a pen of width 0 as a one-pixel
    // line.
    void marco(const QRectF& mm, double grosor, const QColor& relleno = {}) {
        if (relleno.isValid()) p_.fillRect(px(mm), relleno);
        if (grosor > 0) {
            p_.setPen(QPen(Qt::black, grosor * kx_));
            p_.drawRect(px(mm));
        }
    }

    void linea(const QPointF& a, const QPointF& b, double grosor) {
        p_.setPen(QPen(Qt::black, grosor * kx_));
        p_.drawLine(QPointF(a.x() * kx_, a.y() * ky_), QPointF(b.x() * kx_, b.y() * ky_));
    }

    void imagen(const QRectF& mm, const QString& archivo) {
        QImageReader lector(ajustes::ruta(archivo));
        const QImage i = lector.read();
        if (i.isNull()) return;  // a missing picture leaves its place blank
        const QRectF caja = px(mm);
        // Scaled to fit and centred: a picture of 400 x 200 in a box of 100 x 100 pixels becomes
        // 100 x 50 and starts 25 pixels down.
        QSizeF s = QSizeF(i.size()).scaled(caja.size(), Qt::KeepAspectRatio);
        p_.drawImage(QRectF(caja.topLeft() + QPointF((caja.width() - s.width()) / 2, (caja.height() - s.height()) / 2), s), i);
    }

private:
    QPainter& p_;
    double kx_, ky_;
};

}  // namespace

// The layout and the rows are kept by reference, so both must outlive this object. A caller's
// FECHA and HORA win over the clock, but FILAS is overwritten with the real row count.
Renderizador::Renderizador(const Diseno& diseno, const Cursor& filas, QHash<QString, QString> valores)
    : diseno_(diseno), filas_(filas), valores_(std::move(valores)) {
    const QDateTime ahora = QDateTime::currentDateTime();
    if (!valores_.contains("FECHA")) valores_.insert("FECHA", ahora.toString("dd/MM/yyyy"));
    if (!valores_.contains("HORA")) valores_.insert("HORA", ahora.toString("HH:mm"));
    valores_.insert("FILAS", QString::number(filas_.filas()));
}

// Without a format the value's own kind decides, and null or false prints as nothing. An unknown
// format name falls back to the plain text.
QString Renderizador::formatear(const Valor& v, const QString& formato) {
    if (formato.isEmpty()) {
        if (v.es_fecha()) return v.fecha().isValid() ? v.fecha().toString("dd/MM/yyyy") : QString();
        if (v.es_falso() || v.es_nulo()) return {};
        return v.t();
    }
    if (formato == "monto") return "S/. " + v.numero().redondeado(2).con_miles();
    if (formato == "decimal2") return v.numero().redondeado(2).con_miles();
    if (formato == "entero") return QString::number(v.numero().redondeado(0).parte_entera());
    if (formato == "fecha") return v.fecha().isValid() ? v.fecha().toString("dd/MM/yyyy") : QString();
    if (formato == "hora") return Proc_Sistema::Sistema::numeros_a_hora(v.numero());
    return v.t();
}

QString Renderizador::llenar(const QString& plantilla, int fila) const {
    // Group 1 is the optional $ or +, group 2 the name, group 3 the optional format:
    // {+Total|monto} gives "+", "Total" and "monto". Braces that do not match stay in the text as
    // written.
    static const QRegularExpression campo(QStringLiteral("\\{([$+]?)([^{}|]+)(?:\\|([^{}]*))?\\}"));
    QString salida;
    qsizetype desde = 0;
    for (auto it = campo.globalMatch(plantilla); it.hasNext();) {
        const auto m = it.next();
        salida += plantilla.mid(desde, m.capturedStart() - desde);
        desde = m.capturedEnd();
        const QString clase = m.captured(1), nombre = m.captured(2).trimmed(), formato = m.captured(3).trimmed();
        if (clase == "$") {
            salida += valores_.value(nombre);
        } else if (clase == "+") {
            // The sum runs over every row of the set, not just those of the page being painted,
            // and is worked out again each time the field is met.
            Decimal suma;
            for (int r = 0; r < filas_.filas(); ++r) suma = suma + filas_.valor(r, nombre).numero();
            salida += formatear(suma, formato.isEmpty() ? QStringLiteral("decimal2") : formato);
        } else {
            salida += formatear(fila >= 0 ? filas_.valor(fila, nombre) : Valor(), formato);
        }
    }
    salida += plantilla.mid(desde);
    return salida;
}

double Renderizador::alto_fila(QPagedPaintDevice& d, int fila) const {
    const Tabla& t = diseno_.tabla;
    double alto = t.alto_fila;
    const QFontMetricsF fm(fuente_qt(t.fuente), &d);
    const double kx = d.logicalDpiX() / 25.4, ky = d.logicalDpiY() / 25.4;
    for (const Columna& c : t.columnas) {
        if (!c.ajustar) continue;
        // The wrapping width leaves out the same two margins as texto does, and the huge height
        // lets the text run down as far as it needs.
        const QRectF r = fm.boundingRect(QRectF(0, 0, (c.ancho - 2 * kRelleno) * kx, 1e6), Qt::TextWordWrap,
                                         llenar(c.texto, fila));
        // pintar starts wrapped text 0.6 mm below the top of the cell, so 1.2 mm leaves as much
        // below it: a text 9 mm high asks for a row of 10.2 mm.
        alto = std::max(alto, r.height() / ky + 1.2);
    }
    return alto;
}

// Rows must end above fondo, where the footer begins: with 277 mm printable and a footer of 10, at
// 267. The first page also leaves room for cabecera, which later pages do not repeat, so nueva
// starts right below encabezado.
std::vector<Renderizador::Pagina> Renderizador::paginar(QPagedPaintDevice& d) const {
    const double alto_pagina = d.pageLayout().paintRect(QPageLayout::Millimeter).height();
    const double fondo = alto_pagina - diseno_.pie.alto;
    const Tabla& t = diseno_.tabla;
    std::vector<Pagina> paginas(1);
    double y = diseno_.encabezado.alto + diseno_.cabecera.alto;
    auto nueva = [&] {
        paginas.emplace_back();
        y = diseno_.encabezado.alto;
    };
    if (!t.vacia()) {
        paginas.back().partes.push_back({-1, y, t.alto_titulo});
        y += t.alto_titulo;
        for (int r = 0; r < filas_.filas(); ++r) {
            const double alto = alto_fila(d, r);
            // A row never splits; the next page repeats the title row. A page
            // holds at least one row, however tall.
            if (y + alto > fondo && paginas.back().partes.size() > 1) {
                // More than one part means a data row already follows the title here. Without that
                // test, a row taller than the page would leave behind a page holding only its
                // title.
                nueva();
                paginas.back().partes.push_back({-1, y, t.alto_titulo});
                y += t.alto_titulo;
            }
            paginas.back().partes.push_back({r, y, alto});
            y += alto;
        }
    }
    if (diseno_.resumen.alto > 0 || !diseno_.resumen.elementos.empty()) {
        if (y + diseno_.resumen.alto > fondo) nueva();
        paginas.back().partes.push_back({-2, y, diseno_.resumen.alto});
    }
    return paginas;
}

bool Renderizador::pintar(QPagedPaintDevice& d) {
    const QPageLayout pagina(QPageSize(diseno_.tamano), diseno_.orientacion, diseno_.margenes, QPageLayout::Millimeter);
    d.setPageLayout(pagina);
    const std::vector<Pagina> paginas = paginar(d);
    paginas_ = int(paginas.size());
    valores_.insert("PAGINAS", QString::number(paginas_));

    QPainter p;
    if (!p.begin(&d)) return false;
    Pintor pintor(p, d);
    // Bands outside the table take their fields from the first row on every page, or from none
    // when the set is empty.
    const int primera = filas_.vacio() ? -1 : 0;
    const double alto_pagina = d.pageLayout().paintRect(QPageLayout::Millimeter).height();
    const double ancho_tabla = [this] {
        double a = 0;
        for (const Columna& c : diseno_.tabla.columnas) a += c.ancho;
        return a;
    }();

    auto banda = [&](const Banda& b, double y0, int fila) {
        for (const Elemento& e : b.elementos) {
            const QRectF caja = e.caja.translated(0, y0);
            switch (e.clase) {
            case Elemento::Clase::Texto:
                if (e.relleno.isValid() || e.marco) pintor.marco(caja, e.marco ? e.grosor : 0, e.relleno);
                pintor.texto(caja, llenar(e.texto, fila), e.fuente, e.alineacion, e.ajustar, false);
                break;
            case Elemento::Clase::Imagen: pintor.imagen(caja, e.archivo); break;
            case Elemento::Clase::Linea: pintor.linea(caja.topLeft(), caja.bottomRight(), e.grosor); break;
            case Elemento::Clase::Rectangulo: pintor.marco(caja, e.grosor, e.relleno); break;
            }
        }
    };

    for (int n = 0; n < paginas_; ++n) {
        // The painter's begin already opened the first page, so newPage is called from the second
        // on.
        if (n > 0 && !d.newPage()) return false;
        valores_.insert("PAGINA", QString::number(n + 1));
        banda(diseno_.encabezado, 0, primera);
        if (n == 0) banda(diseno_.cabecera, diseno_.encabezado.alto, primera);
        for (const Ubicada& u : paginas[size_t(n)].partes) {
            if (u.fila == -2) {
                banda(diseno_.resumen, u.y, primera);
                continue;
            }
            const Tabla& t = diseno_.tabla;
            const bool titulo = u.fila == -1;
            if (titulo) pintor.marco(QRectF(0, u.y, ancho_tabla, u.alto), 0, t.fondo_titulo);
            double x = 0;
            for (const Columna& c : t.columnas) {
                const QRectF celda(x, u.y, c.ancho, u.alto);
                if (t.rejilla) pintor.marco(celda, 0.15);
                if (titulo) pintor.texto(celda, c.titulo, t.fuente_titulo, Alineacion::Centro, false, true);
                else pintor.texto(celda.adjusted(0, c.ajustar ? 0.6 : 0, 0, 0), llenar(c.texto, u.fila), t.fuente,
                                  c.alineacion, c.ajustar, true);
                x += c.ancho;
            }
        }
        banda(diseno_.pie, alto_pagina - diseno_.pie.alto, primera);
    }
    return p.end();
}

bool Renderizador::exportar_pdf(const QString& ruta) {
    QSaveFile archivo(ruta);
    if (!archivo.open(QIODevice::WriteOnly)) return false;
    {
        // The writer lives in its own block so that it is destroyed before commit renames the file
        // under it.
        QPdfWriter pdf(&archivo);
        pdf.setResolution(600);
        pdf.setTitle(diseno_.titulo);
        pdf.setCreator(QStringLiteral("VIRL 4.0"));
        if (!pintar(pdf)) {
            archivo.cancelWriting();
            return false;
        }
    }
    return archivo.commit();
}

}  // namespace reportes
