/*
 * Turns the JSON text of a report layout into a Diseno, or into a reason why it cannot be used.
 * leer only loads the bytes; desde_json reads the page settings itself and leaves bands, table and
 * elements to one Lector. Reading does not stop at a fault: the Lector notes it, returns a usable
 * value and goes on, and desde_json looks at the note once at the end. A new check therefore only
 * needs to call fallar.
 */
#include "reports/diseno.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace reportes {
namespace {

struct Lector {
    QString error;

    bool fallar(const QString& motivo) {
        // Only the first reason is kept, so the message names the earliest fault met and not one
        // that may follow from it.
        if (error.isEmpty()) error = motivo;
        return false;
    }

    Alineacion alineacion(const QJsonObject& o) {
        const QString a = o.value("alineacion").toString("izquierda");
        if (a == "izquierda") return Alineacion::Izquierda;
        if (a == "centro") return Alineacion::Centro;
        if (a == "derecha") return Alineacion::Derecha;
        fallar("alineación desconocida: " + a);
        return Alineacion::Izquierda;
    }

    // Keys that are absent keep the value of base, so an empty object returns base unchanged. A
    // size of zero or less is refused, whether it was read or inherited.
    Fuente fuente(const QJsonObject& o, Fuente base) {
        base.puntos = o.value("puntos").toDouble(base.puntos);
        base.negrita = o.value("negrita").toBool(base.negrita);
        base.cursiva = o.value("cursiva").toBool(base.cursiva);
        if (base.puntos <= 0) fallar("tamaño de letra no válido");
        return base;
    }

    QColor color(const QJsonObject& o, const char* clave, QColor base = {}) {
        // An absent key gives base, and the default base is an invalid colour, which means no
        // fill. A key that is present must name a real colour.
        if (!o.contains(clave)) return base;
        QColor c = QColor::fromString(o.value(clave).toString());
        if (!c.isValid()) fallar(QString("color no válido en ") + clave);
        return c;
    }

    QRectF caja(const QJsonObject& o) {
        return QRectF(o.value("x").toDouble(), o.value("y").toDouble(), o.value("ancho").toDouble(),
                      o.value("alto").toDouble(5));
    }

    QRectF cuatro(const QJsonValue& v, const char* clase) {
        const QJsonArray a = v.toArray();
        // Exactly four entries are required, and a missing or non-array value counts as none.
        // Entries that are not numbers are read as 0.
        if (a.size() != 4) {
            fallar(QString(clase) + " necesita cuatro números");
            return {};
        }
        return QRectF(a[0].toDouble(), a[1].toDouble(), a[2].toDouble(), a[3].toDouble());
    }

    Elemento elemento(const QJsonObject& o) {
        Elemento e;
        e.fuente = fuente(o, Fuente{});
        e.alineacion = alineacion(o);
        e.ajustar = o.value("ajustar").toBool();
        e.marco = o.value("marco").toBool();
        e.relleno = color(o, "relleno");
        e.grosor = o.value("grosor").toDouble(0.25);
        // The class follows from which key is present, tested in this order: an element with both
        // "texto" and "linea" is a text.
        if (o.contains("texto")) {
            e.clase = Elemento::Clase::Texto;
            e.texto = o.value("texto").toString();
            e.caja = caja(o);
        } else if (o.contains("imagen")) {
            e.clase = Elemento::Clase::Imagen;
            e.archivo = o.value("imagen").toString();
            e.caja = caja(o);
        } else if (o.contains("linea")) {
            e.clase = Elemento::Clase::Linea;
            const QRectF r = cuatro(o.value("linea"), "linea");
            // The four numbers are two points here, not a position and a size: [10, 5, 190, 5]
            // runs from (10, 5) to (190, 5), which makes a box 180 wide and 0 high.
            e.caja = QRectF(QPointF(r.x(), r.y()), QPointF(r.width(), r.height()));  // two points
        } else if (o.contains("rectangulo")) {
            e.clase = Elemento::Clase::Rectangulo;
            e.caja = cuatro(o.value("rectangulo"), "rectangulo");
        } else {
            fallar("elemento sin clase (texto, imagen, linea o rectangulo)");
        }
        return e;
    }

    Banda banda(const QJsonValue& v) {
        Banda b;
        // A band left out of the layout is no fault: it stays without elements and with height 0.
        if (v.isUndefined()) return b;
        const QJsonObject o = v.toObject();
        b.alto = o.value("alto").toDouble();
        for (const QJsonValue& e : o.value("elementos").toArray()) b.elementos.push_back(elemento(e.toObject()));
        return b;
    }

    Tabla tabla(const QJsonValue& v) {
        Tabla t;
        if (v.isUndefined()) return t;
        const QJsonObject o = v.toObject();
        t.fuente = fuente(o, t.fuente);
        // Titles take the table's own size in bold unless "titulo" says otherwise, so a table with
        // "puntos" 8 has bold titles of 8. The table's font must be read first for this.
        t.fuente_titulo = fuente(o.value("titulo").toObject(), Fuente{t.fuente.puntos, true, false});
        t.alto_fila = o.value("alto_fila").toDouble(t.alto_fila);
        t.alto_titulo = o.value("alto_titulo").toDouble(t.alto_titulo);
        t.rejilla = o.value("rejilla").toBool(true);
        t.fondo_titulo = color(o, "fondo_titulo", t.fondo_titulo);
        for (const QJsonValue& c : o.value("columnas").toArray()) {
            const QJsonObject co = c.toObject();
            Columna col;
            col.titulo = co.value("titulo").toString();
            col.texto = co.value("texto").toString();
            col.ancho = co.value("ancho").toDouble(20);
            col.alineacion = alineacion(co);
            col.ajustar = co.value("ajustar").toBool();
            // Only a width written as zero or less is refused; a column without one gets 20.
            if (col.ancho <= 0) fallar("columna de ancho no válido: " + col.titulo);
            t.columnas.push_back(col);
        }
        if (t.alto_fila <= 0) fallar("alto de fila no válido");
        return t;
    }
};

}  // namespace

std::optional<Diseno> Diseno::desde_json(const QByteArray& contenido, QString* error) {
    QJsonParseError pe;
    const QJsonDocument doc = QJsonDocument::fromJson(contenido, &pe);
    if (doc.isNull() || !doc.isObject()) {
        if (error) *error = "no es un diseño: " + pe.errorString();
        return std::nullopt;
    }
    const QJsonObject o = doc.object();
    Lector l;
    Diseno d;
    d.conjunto = o.value("conjunto").toString();
    d.titulo = o.value("titulo").toString();
    const QJsonObject pagina = o.value("pagina").toObject();
    // A missing page size means A4 and a missing orientation means vertical, while an unknown word
    // for either refuses the layout.
    const QString tamano = pagina.value("tamano").toString("A4");
    if (tamano == "A4") d.tamano = QPageSize::A4;
    else if (tamano == "A5") d.tamano = QPageSize::A5;
    else if (tamano == "Carta") d.tamano = QPageSize::Letter;
    else l.fallar("tamaño de página desconocido: " + tamano);
    const QString orientacion = pagina.value("orientacion").toString("vertical");
    if (orientacion == "horizontal") d.orientacion = QPageLayout::Landscape;
    else if (orientacion != "vertical") l.fallar("orientación desconocida: " + orientacion);
    if (pagina.contains("margenes")) {
        const QRectF m = l.cuatro(pagina.value("margenes"), "margenes");
        // The four numbers are left, top, right and bottom, in that order; the rectangle only
        // carries them. [10, 15, 10, 20] leaves 20 at the bottom.
        d.margenes = QMarginsF(m.x(), m.y(), m.width(), m.height());
    }
    d.encabezado = l.banda(o.value("encabezado"));
    d.cabecera = l.banda(o.value("cabecera"));
    d.tabla = l.tabla(o.value("tabla"));
    d.resumen = l.banda(o.value("resumen"));
    d.pie = l.banda(o.value("pie"));
    if (d.conjunto.isEmpty()) l.fallar("falta el conjunto de datos");
    // This comes after every part has been read, since any of them may have noted a fault. A
    // layout with a fault is never returned in part.
    if (!l.error.isEmpty()) {
        if (error) *error = l.error;
        return std::nullopt;
    }
    return d;
}

std::optional<Diseno> Diseno::leer(const QString& ruta, QString* error) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error) *error = "no se encuentra el diseño " + ruta;
        return std::nullopt;
    }
    return desde_json(f.readAll(), error);
}

}  // namespace reportes
