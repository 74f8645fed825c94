#pragma once
// A report layout: the declarative file of the Reportes folder that says
// where each text, picture and line of a printed document goes. Lengths are
// millimetres; a band's positions are taken from the band's top.
//
// Texts carry fields in braces, filled when the layout is painted:
//   {Columna}            the column of the current row (the first row outside the table)
//   {Columna|formato}    formatted: monto ("S/. 1,234.50"), decimal2 ("1,234.50"),
//                        entero, fecha (dd/MM/yyyy), hora (minutes as HH:MM)
//   {$NOMBRE}            a value of the run: PAGINA, PAGINAS, FILAS, EMPRESA, FECHA,
//                        HORA, and whatever the caller adds (lnMAnt, lnMAct ...)
//   {+Columna|formato}   the sum of the column over every row
#include <QByteArray>
#include <QColor>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QString>
#include <optional>
#include <vector>

namespace reportes {

enum class Alineacion { Izquierda, Centro, Derecha };

struct Fuente {
    double puntos = 9;
    bool negrita = false;
    bool cursiva = false;
};

struct Elemento {
    enum class Clase { Texto, Imagen, Linea, Rectangulo };
    Clase clase = Clase::Texto;
    QRectF caja;                  // a line runs from the top-left to the bottom-right corner
    QString texto;
    QString archivo;              // a picture, inside the program folder
    Fuente fuente;
    Alineacion alineacion = Alineacion::Izquierda;
    bool ajustar = false;         // word-wrap inside the box
    bool marco = false;           // a frame around a text
    QColor relleno;               // invalid: none
    double grosor = 0.25;
};

struct Banda {
    double alto = 0;
    std::vector<Elemento> elementos;
};

struct Columna {
    QString titulo;
    QString texto;
    double ancho = 20;
    Alineacion alineacion = Alineacion::Izquierda;
    bool ajustar = false;         // the row grows to hold the wrapped text
};

// The rows of the working set, one line each; its title row is repeated at
// the top of every page the table reaches.
struct Tabla {
    std::vector<Columna> columnas;
    Fuente fuente;
    Fuente fuente_titulo{9, true, false};
    double alto_fila = 5;
    double alto_titulo = 6;
    bool rejilla = true;
    QColor fondo_titulo{225, 230, 238};
    bool vacia() const { return columnas.empty(); }
};

struct Diseno {
    QString conjunto;             // the working result set the layout reads
    QString titulo;
    QPageSize::PageSizeId tamano = QPageSize::A4;
    QPageLayout::Orientation orientacion = QPageLayout::Portrait;
    QMarginsF margenes{12, 12, 12, 12};
    Banda encabezado;             // top of every page
    Banda cabecera;               // once, under the first page's heading
    Tabla tabla;
    Banda resumen;                // once, after the table
    Banda pie;                    // bottom of every page

    // Reads a layout file; nullopt with the reason when it is not a layout.
    static std::optional<Diseno> leer(const QString& ruta, QString* error = nullptr);
    static std::optional<Diseno> desde_json(const QByteArray& contenido, QString* error = nullptr);
};

}  // namespace reportes
