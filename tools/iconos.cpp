// Draws the program's icons and pictures and writes them under a Graficos
// folder (recursos/Graficos of the checkout by default):
//   Iconos/*.ico  16, 24, 32 and 48 pixels in one file, 32-bit with alpha
//   Pngs/*.png    button and list pictures
//   Jpgs/*.jpg    the logo, the product picture, the splash and the about picture
// Flat shapes on a 16-unit grid, so that every icon still reads at 16 x 16:
// the house blue for the shapes, a few accent colours, no pure white inside an
// icon (image lists may take white as their transparent colour).
//
//     QT_QPA_PLATFORM=offscreen virl-iconos [folder]
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>
#include <cmath>
#include <functional>
#include <vector>

namespace {

// Paints a fixed set of pictures with QPainter and saves them as ICO, PNG and JPEG files. The
// drawing functions for icons and buttons know nothing of pixels: pintar scales the painter so
// that 16 units span the image, and one function therefore serves 16 as well as 64 pixels. The
// jpg_ functions get an unscaled painter and place things in real pixels. Shapes are painted back
// to front, and the helpers leave their pen and brush set on the painter, so the order of calls
// inside a drawing matters. main holds the tables that tie file names to drawings, runs the
// writers over them and turns the number of failures into the exit code.
const QColor kAzul(10, 49, 97);          // the house blue
const QColor kAgua(0, 132, 201);         // water
const QColor kAguaClara(150, 205, 240);
const QColor kVerde(34, 139, 68);
const QColor kNaranja(232, 128, 20);
const QColor kRojo(196, 36, 36);
const QColor kGris(112, 124, 138);
const QColor kPapel(236, 242, 250);      // light fill: never pure white
const QColor kClaro(250, 250, 250);

using Dibujo = std::function<void(QPainter&)>;

// ---- shapes on the 16-unit grid --------------------------------------------

void relleno(QPainter& p, const QColor& c) {
    // Without a pen a shape covers exactly its own geometry; a pen would add half its width all
    // round.
    p.setPen(Qt::NoPen);
    p.setBrush(c);
}

// The counterpart of relleno: it clears the brush, so a path drawn next is only outlined. A caller
// that wants both outline and fill has to set the brush after this call, as png_buscar does.
void trazo(QPainter& p, const QColor& c, double ancho) {
    p.setPen(QPen(c, ancho, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
}

// The rectangle should be at least as tall as it is wide, or the round part rises above the tip.
// For QRectF(4.5, 2.8, 7, 10.6): cx is 8, radio 3.5 and cy 13.4 - 3.5 = 9.9, so the sides come
// down from (8, 2.8) to the circle's widest points at y 9.9.
QPainterPath gota(const QRectF& r) {
    // A drop whose round bottom fills the lower part of r and whose tip is the top centre.
    const double cx = r.center().x(), radio = r.width() / 2, cy = r.bottom() - radio;
    QPainterPath g;
    g.moveTo(cx, r.top());
    g.cubicTo(cx + radio * 0.35, r.top() + r.height() * 0.25, r.right(), cy - radio * 0.55, r.right(), cy);
    // Angle 0 is the right-hand end and a negative sweep runs clockwise on screen, so the arc
    // passes through the bottom and ends at the left, where the next curve starts. A positive
    // sweep would go over the top and cut through the drop.
    g.arcTo(QRectF(r.left(), cy - radio, 2 * radio, 2 * radio), 0, -180);
    g.cubicTo(r.left(), cy - radio * 0.55, cx - radio * 0.35, r.top() + r.height() * 0.25, cx, r.top());
    g.closeSubpath();
    return g;
}

// The outline is centred on the edge of r, so it reaches 0.6 units beyond it; leave that margin to
// the border of the picture. The fold takes 32% of the width: on a sheet 11 wide the corner is cut
// 3.52 units in and down.
void papel(QPainter& p, const QRectF& r, const QColor& borde = kAzul) {
    // A sheet with a folded corner.
    const double d = r.width() * 0.32;
    QPainterPath h;
    h.moveTo(r.left(), r.top());
    h.lineTo(r.right() - d, r.top());
    h.lineTo(r.right(), r.top() + d);
    h.lineTo(r.right(), r.bottom());
    h.lineTo(r.left(), r.bottom());
    h.closeSubpath();
    p.setPen(QPen(borde, 1.2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(kPapel);
    p.drawPath(h);
    // This path stays open so that only the two inner edges of the fold are stroked; the slanted
    // edge is already part of the sheet's outline.
    QPainterPath pliegue;
    pliegue.moveTo(r.right() - d, r.top());
    pliegue.lineTo(r.right() - d, r.top() + d);
    pliegue.lineTo(r.right(), r.top() + d);
    p.drawPath(pliegue);
}

void lineas(QPainter& p, double x0, double x1, double y0, int n, double paso, const QColor& c = kGris) {
    trazo(p, c, 1.2);
    for (int i = 0; i < n; ++i) p.drawLine(QPointF(x0, y0 + i * paso), QPointF(x1, y0 + i * paso));
}

void persona(QPainter& p, double cx, double top, double escala, const QColor& c) {
    relleno(p, c);
    p.drawEllipse(QPointF(cx, top + 3 * escala), 2.8 * escala, 2.8 * escala);
    QPainterPath cuerpo;
    const double y = top + 7.2 * escala, w = 5.6 * escala, h = 6.6 * escala;
    cuerpo.moveTo(cx - w, y + h);
    cuerpo.cubicTo(cx - w, y + 0.5 * escala, cx - w * 0.55, y, cx, y);
    cuerpo.cubicTo(cx + w * 0.55, y, cx + w, y + 0.5 * escala, cx + w, y + h);
    cuerpo.closeSubpath();
    p.drawPath(cuerpo);
}

void texto(QPainter& p, const QRectF& r, const QString& t, const QColor& c, double puntos, bool negrita = true,
           int alineacion = Qt::AlignCenter) {
    QFont f("DejaVu Sans");
    // The size is in the painter's units, not in typographic points, so it grows with the scale
    // like the shapes do. QFont takes whole pixels only: 8.5 is rounded to 9.
    f.setPixelSize(int(std::lround(puntos)));
    f.setBold(negrita);
    p.setFont(f);
    p.setPen(c);
    p.drawText(r, alineacion, t);
}

// ---- the icons --------------------------------------------------------------

void icono_sistema(QPainter& p) {
    relleno(p, kAzul);
    p.drawRoundedRect(QRectF(1, 1, 14, 14), 3, 3);
    relleno(p, kAguaClara);
    p.drawPath(gota(QRectF(4.5, 2.8, 7, 10.6)));
}

void icono_aplicacion(QPainter& p) {
    relleno(p, kAzul);
    p.drawEllipse(QRectF(0.5, 0.5, 15, 15));
    relleno(p, kAguaClara);
    p.drawPath(gota(QRectF(4.5, 2.6, 7, 10.8)));
    trazo(p, kAzul, 1.1);
    // drawArc counts in sixteenths of a degree, anticlockwise from the right. This one starts at
    // the left (180) and turns 80 degrees towards the bottom, a highlight along the lower left of
    // the drop.
    p.drawArc(QRectF(6, 8.4, 3.6, 3.6), 180 * 16, 80 * 16);
}

// With a scale of 1.05 the figure runs from 0.8 to about 15.3, close to the full height of the
// picture.
void icono_usuario(QPainter& p) { persona(p, 8, 0.8, 1.05, kAzul); }

void icono_personal(QPainter& p) {
    // The smaller figure goes first because the larger one in front has to cover part of it.
    persona(p, 10.8, 0.6, 0.78, kAgua);
    persona(p, 6.2, 2.6, 0.9, kAzul);
}

void icono_sucursales(QPainter& p) {
    relleno(p, kNaranja);
    QPainterPath techo;
    techo.moveTo(0.8, 7.2);
    techo.lineTo(8, 1.2);
    techo.lineTo(15.2, 7.2);
    techo.closeSubpath();
    p.drawPath(techo);
    relleno(p, kAzul);
    // The wall starts at 7.2, the height of the eaves, and ends at 15; the door below ends at 15
    // too (11.4 + 3.6), so both stand on the same ground line.
    p.drawRect(QRectF(2.4, 7.2, 11.2, 7.8));
    relleno(p, kPapel);
    p.drawRect(QRectF(4, 8.8, 2.6, 2.4));
    p.drawRect(QRectF(9.4, 8.8, 2.6, 2.4));
    relleno(p, kAguaClara);
    p.drawRect(QRectF(6.8, 11.4, 2.4, 3.6));
}

void icono_contratos(QPainter& p) {
    papel(p, QRectF(2.2, 0.8, 11, 14.4));
    // The strokes end at 9.2, left of the fold, which starts at 13.2 - 3.52 = 9.68, and the last
    // one at 9.8 leaves the bottom of the sheet free for the signature.
    lineas(p, 4.4, 9.2, 5, 3, 2.4);
    trazo(p, kVerde, 1.5);
    QPainterPath firma;
    firma.moveTo(4.2, 13);
    firma.cubicTo(5.5, 10.5, 6.5, 14.5, 8, 12);
    firma.cubicTo(9, 10.5, 9.5, 13.5, 11.2, 12.2);
    p.drawPath(firma);
}

void icono_descargar(QPainter& p) {
    relleno(p, kVerde);
    QPainterPath flecha;
    flecha.moveTo(6, 0.8);
    flecha.lineTo(10, 0.8);
    flecha.lineTo(10, 6);
    flecha.lineTo(13, 6);
    flecha.lineTo(8, 11);
    flecha.lineTo(3, 6);
    flecha.lineTo(6, 6);
    flecha.closeSubpath();
    p.drawPath(flecha);
    // The tray is an open path of three sides. It relies on trazo having cleared the brush, since
    // Qt fills an open path as if it were closed and would paint over the arrow's tip.
    trazo(p, kAzul, 2);
    QPainterPath bandeja;
    bandeja.moveTo(1.5, 10);
    bandeja.lineTo(1.5, 14.5);
    bandeja.lineTo(14.5, 14.5);
    bandeja.lineTo(14.5, 10);
    p.drawPath(bandeja);
}

void icono_imprimir(QPainter& p) {
    // The sheet behind reaches down to 6.3 and the printer's body starts at 5.5, so the body
    // painted next hides its lower edge and the sheet seems to come out of it.
    papel(p, QRectF(4, 0.8, 8, 5.5), kGris);
    relleno(p, kAzul);
    p.drawRoundedRect(QRectF(0.8, 5.5, 14.4, 6.5), 1.5, 1.5);
    relleno(p, kPapel);
    // relleno has just removed the pen; it is set again here so that the printed sheet gets a
    // border against the body.
    p.setPen(QPen(kGris, 1));
    p.drawRect(QRectF(4, 9.5, 8, 5.7));
    lineas(p, 5.5, 10.5, 11.5, 2, 2);
    relleno(p, kVerde);
    p.drawEllipse(QPointF(12.8, 7.6), 0.9, 0.9);
}

void icono_catalogo(QPainter& p) {
    relleno(p, kAzul);
    p.drawRoundedRect(QRectF(2.5, 0.8, 11, 14.4), 1.5, 1.5);
    relleno(p, kAgua);
    // The spine is 2.4 wide and ends at 4.9, which is where the strip of pages at the bottom
    // begins; change one and the other has to follow.
    p.drawRect(QRectF(2.5, 0.8, 2.4, 14.4));
    relleno(p, kPapel);
    p.drawRect(QRectF(6.5, 3.5, 5.5, 2.2));
    relleno(p, kPapel);
    p.drawRect(QRectF(4.9, 13, 8.6, 1.2));
}

// The teeth are rectangles from the rim to half the radius, and the disc of 0.78 r painted over
// them hides their inner part. With r = 7.2 the tips are at 7.2, the disc ends at about 5.6 and
// the hole has a radius of 2.3. The hole is paint in the colour centro, not transparency, so
// centro should suit the background.
void engranaje(QPainter& p, const QPointF& c, double r, const QColor& color, const QColor& centro) {
    relleno(p, color);
    QPainterPath g;
    const int dientes = 8;
    for (int i = 0; i < dientes; ++i) {
        // Saved and restored for each tooth, so that the turns (0, 45, 90 degrees and so on) do
        // not add up and the discs are drawn in the caller's coordinates again.
        p.save();
        p.translate(c);
        p.rotate(i * 360.0 / dientes);
        p.drawRect(QRectF(-r * 0.24, -r, r * 0.48, r * 0.5));
        p.restore();
    }
    p.drawEllipse(c, r * 0.78, r * 0.78);
    relleno(p, centro);
    p.drawEllipse(c, r * 0.32, r * 0.32);
}

void icono_operaciones(QPainter& p) { engranaje(p, QPointF(8, 8), 7.2, kAzul, kPapel); }

void icono_reportes(QPainter& p) {
    papel(p, QRectF(1.8, 0.8, 12.4, 14.4));
    relleno(p, kAgua);
    p.drawRect(QRectF(4, 9, 2, 4.4));
    relleno(p, kVerde);
    p.drawRect(QRectF(7, 6, 2, 7.4));
    relleno(p, kNaranja);
    p.drawRect(QRectF(10, 8, 2, 5.4));
}

void icono_modulos(QPainter& p) {
    const QColor c[] = {kAzul, kAgua, kVerde, kNaranja};
    for (int i = 0; i < 4; ++i) {
        relleno(p, c[i]);
        // i % 2 is the column and i / 2, an integer division, the row: i = 3 lands at (8.5, 8.5)
        // and ends at 15, which leaves a margin of 1 like the one at the top left.
        p.drawRoundedRect(QRectF(1 + (i % 2) * 7.5, 1 + (i / 2) * 7.5, 6.5, 6.5), 1.4, 1.4);
    }
}

void icono_seguridad(QPainter& p) {
    trazo(p, kGris, 2);
    // The upper half of an ellipse whose middle is at 1 + 4.5 = 5.5, where the two straight legs
    // take over. The legs go on to 7.5, under the body that starts at 7, so that no gap shows.
    p.drawArc(QRectF(4.2, 1, 7.6, 9), 0, 180 * 16);
    p.drawLine(QPointF(4.2, 5.5), QPointF(4.2, 7.5));
    p.drawLine(QPointF(11.8, 5.5), QPointF(11.8, 7.5));
    relleno(p, kAzul);
    p.drawRoundedRect(QRectF(2, 7, 12, 8.2), 1.5, 1.5);
    relleno(p, kNaranja);
    p.drawEllipse(QPointF(8, 10.4), 1.4, 1.4);
    p.drawRect(QRectF(7.4, 10.6, 1.2, 2.8));
}

void icono_catastro(QPainter& p) {
    // A folded map with a location pin.
    QPainterPath mapa;
    mapa.moveTo(0.8, 5);
    mapa.lineTo(5.5, 3.5);
    mapa.lineTo(10.5, 5);
    mapa.lineTo(15.2, 3.5);
    mapa.lineTo(15.2, 13.5);
    mapa.lineTo(10.5, 15);
    mapa.lineTo(5.5, 13.5);
    mapa.lineTo(0.8, 15);
    mapa.closeSubpath();
    // Filled and stroked in two passes, because relleno removes the pen and trazo the brush. The
    // two inner lines join corners of the outline, which makes them read as folds.
    relleno(p, kAguaClara);
    p.drawPath(mapa);
    trazo(p, kAzul, 1);
    p.drawPath(mapa);
    p.drawLine(QPointF(5.5, 3.5), QPointF(5.5, 13.5));
    p.drawLine(QPointF(10.5, 5), QPointF(10.5, 15));
    QPainterPath pin;
    pin.addEllipse(QRectF(5, 0.5, 6, 6));
    QPainterPath punta;
    punta.moveTo(5.4, 4.6);
    punta.lineTo(8, 10.5);
    punta.lineTo(10.6, 4.6);
    punta.closeSubpath();
    relleno(p, kRojo);
    // The circle and the point overlap. Put as two subpaths into one path, the default odd-even
    // rule would leave the overlap empty; united makes a single solid shape of them.
    p.drawPath(pin.united(punta));
    relleno(p, kClaro);
    p.drawEllipse(QPointF(8, 3.5), 1.3, 1.3);
}

void icono_facturacion(QPainter& p) {
    QPainterPath recibo;
    recibo.moveTo(2.5, 0.8);
    recibo.lineTo(13.5, 0.8);
    recibo.lineTo(13.5, 15.2);
    // The torn lower edge, from right to left: 11 units in four teeth of 2.75. The first goes up
    // to (12.125, 13.8) and down to (10.75, 15.2), and the fourth ends at x = 2.5, right under the
    // starting corner, so closing the path draws a straight left side.
    for (int i = 0; i < 4; ++i) {
        recibo.lineTo(13.5 - i * 2.75 - 1.375, 13.8);
        recibo.lineTo(13.5 - (i + 1) * 2.75, 15.2);
    }
    recibo.closeSubpath();
    p.setPen(QPen(kAzul, 1.2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(kPapel);
    p.drawPath(recibo);
    relleno(p, kAgua);
    p.drawPath(gota(QRectF(4.2, 2.5, 3.6, 5.2)));
    lineas(p, 9, 11.8, 4, 2, 2.4);
    lineas(p, 4.5, 11.8, 10, 2, 2.2);
}

void icono_caja(QPainter& p) {
    for (int i = 0; i < 3; ++i) {
        // Coins are stacked from the bottom up, at 11.5, 8.3 and 5.1, so that each one covers the
        // back of the coin below it.
        const double y = 11.5 - i * 3.2;
        relleno(p, QColor(176, 110, 10));
        // The rim is a dark ellipse centred 1.8 below the coin's face plus a rectangle joining the
        // two; the face painted last leaves only the front of the rim in sight. The lowest rim
        // ends at 15.3.
        p.drawEllipse(QRectF(2, y - 1.6 + 1.4, 12, 4));
        p.drawRect(QRectF(2, y, 12, 1.4));
        // Only the uppermost face is seen whole, and it gets the lighter colour.
        relleno(p, i == 2 ? QColor(250, 190, 60) : kNaranja);
        p.drawEllipse(QRectF(2, y - 2, 12, 4));
    }
}

void icono_logistica(QPainter& p) {
    relleno(p, kAzul);
    p.drawRect(QRectF(0.8, 3, 9.2, 8));
    relleno(p, kAgua);
    QPainterPath cabina;
    cabina.moveTo(10.6, 5.5);
    cabina.lineTo(13.2, 5.5);
    cabina.lineTo(15.2, 8.5);
    cabina.lineTo(15.2, 11);
    cabina.lineTo(10.6, 11);
    cabina.closeSubpath();
    p.drawPath(cabina);
    relleno(p, kPapel);
    p.drawRect(QRectF(11.6, 6.4, 1.8, 2));
    relleno(p, QColor(40, 40, 48));
    // The wheels come after the box and the cab, whose lower edges at y = 11 they have to cover.
    p.drawEllipse(QPointF(4, 12.5), 2.2, 2.2);
    p.drawEllipse(QPointF(12.3, 12.5), 2.2, 2.2);
    relleno(p, kGris);
    p.drawEllipse(QPointF(4, 12.5), 0.9, 0.9);
    p.drawEllipse(QPointF(12.3, 12.5), 0.9, 0.9);
}

void mas(QPainter& p, const QPointF& c, double r, const QColor& fondo) {
    relleno(p, fondo);
    p.drawEllipse(c, r, r);
    trazo(p, kClaro, r * 0.42);
    // Flat caps end the arms at exactly 0.55 r; round ones would lengthen both ends by half the
    // stroke, 0.21 r. With r = 7 the arms measure 7.7 across and 2.94 thick.
    p.setPen(QPen(kClaro, r * 0.42, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(c.x() - r * 0.55, c.y()), QPointF(c.x() + r * 0.55, c.y()));
    p.drawLine(QPointF(c.x(), c.y() - r * 0.55), QPointF(c.x(), c.y() + r * 0.55));
}

void icono_solicitudes(QPainter& p) {
    papel(p, QRectF(1.5, 0.8, 10.5, 13.4));
    lineas(p, 3.6, 8, 5, 3, 2.4);
    // The badge overlaps the lower right corner of the sheet and ends at 11.4 + 4.2 = 15.6, just
    // inside the picture.
    mas(p, QPointF(11.4, 11.4), 4.2, kVerde);
}

void icono_atencion(QPainter& p) {
    QPainterPath globo;
    globo.addRoundedRect(QRectF(0.8, 1.5, 14.4, 10), 3, 3);
    QPainterPath cola;
    cola.moveTo(3.5, 10);
    cola.lineTo(3, 15);
    cola.lineTo(8, 10);
    cola.closeSubpath();
    relleno(p, kAzul);
    // The tail starts at y = 10, inside the balloon that ends at 11.5; joining the two shapes
    // avoids both a seam and an odd-even hole in that overlap.
    p.drawPath(globo.united(cola));
    relleno(p, kAguaClara);
    for (int i = 0; i < 3; ++i) p.drawEllipse(QPointF(4.6 + i * 3.4, 6.5), 1.25, 1.25);
}

void icono_estaciones(QPainter& p) {
    relleno(p, kAzul);
    p.drawRoundedRect(QRectF(0.8, 1.2, 14.4, 10), 1.2, 1.2);
    relleno(p, kAguaClara);
    // The screen leaves a frame of 1.4 units on all sides, enough to remain visible at 16 pixels,
    // where one unit is one pixel.
    p.drawRect(QRectF(2.2, 2.6, 11.6, 7.2));
    relleno(p, kGris);
    p.drawRect(QRectF(6.6, 11.2, 2.8, 2));
    p.drawRoundedRect(QRectF(3.5, 13.2, 9, 2), 0.8, 0.8);
}

void icono_cierre(QPainter& p) {
    p.setPen(QPen(kRojo, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(2, 2.6, 12, 12), 125 * 16, -250 * 16);
    p.drawLine(QPointF(8, 1.2), QPointF(8, 8));
}

void icono_mensaje(QPainter& p) {
    p.setPen(QPen(kAzul, 1.2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(kPapel);
    p.drawRect(QRectF(1, 3, 14, 10));
    // The flap is painted after the bordered rectangle and so covers the inner half of its top
    // border.
    relleno(p, kAgua);
    QPainterPath solapa;
    solapa.moveTo(1, 3);
    solapa.lineTo(15, 3);
    solapa.lineTo(8, 9);
    solapa.closeSubpath();
    p.drawPath(solapa);
}

void icono_periodo(QPainter& p) {
    p.setPen(QPen(kAzul, 1.2));
    p.setBrush(kPapel);
    p.drawRect(QRectF(1.2, 2.5, 13.6, 12.5));
    relleno(p, kRojo);
    p.drawRect(QRectF(1.2, 2.5, 13.6, 3.5));
    relleno(p, kAzul);
    p.drawRoundedRect(QRectF(4, 0.8, 1.6, 3.4), 0.6, 0.6);
    p.drawRoundedRect(QRectF(10.4, 0.8, 1.6, 3.4), 0.6, 0.6);
    relleno(p, kAzul);
    // Three rows of four day cells. The last one starts at (11.4, 12.2) and ends at (13, 13.6),
    // within the sheet that reaches 14.8 and 15; another row or column would not fit at this
    // spacing.
    for (int f = 0; f < 3; ++f)
        for (int c = 0; c < 4; ++c) p.drawRect(QRectF(3 + c * 2.8, 7.4 + f * 2.4, 1.6, 1.4));
}

// The three levels of the tariff tree: a stack of tiles (the types), a tag
// (a category of a type), a coin with the sol sign (a tariff).
void icono_tipos_categoria(QPainter& p) {
    const QColor c[] = {kAguaClara, kAgua, kAzul};
    for (int i = 0; i < 3; ++i) {
        relleno(p, c[i]);
        // Each tile starts 2 units further right and 3.2 lower but keeps the right edge at 13,
        // because its width shrinks by the same 2. The last one spans 5 to 13 and 7.4 to 14.2, and
        // the two text bars below are placed on it.
        p.drawRoundedRect(QRectF(1 + i * 2, 1 + i * 3.2, 12 - i * 2, 6.8), 1.4, 1.4);
    }
    relleno(p, kPapel);
    p.drawRect(QRectF(7.2, 9.6, 5, 1.3));
    p.drawRect(QRectF(7.2, 11.8, 3.4, 1.3));
}

void icono_categoria(QPainter& p) {
    QPainterPath etiqueta;
    etiqueta.moveTo(1, 2.5);
    etiqueta.lineTo(9.5, 2.5);
    etiqueta.lineTo(15, 8);
    etiqueta.lineTo(9.5, 13.5);
    etiqueta.lineTo(1, 13.5);
    etiqueta.closeSubpath();
    relleno(p, kAgua);
    p.drawPath(etiqueta);
    // The outline comes after the fill; the other way round, the fill would hide its inner half.
    trazo(p, kAzul, 1.1);
    p.drawPath(etiqueta);
    relleno(p, kPapel);
    p.drawEllipse(QPointF(10.2, 8), 1.5, 1.5);
    relleno(p, kPapel);
    p.drawRect(QRectF(3, 6, 4.5, 1.3));
    p.drawRect(QRectF(3, 8.7, 3.2, 1.3));
}

void icono_tarifas(QPainter& p) {
    relleno(p, kNaranja);
    p.drawEllipse(QPointF(8, 8), 7.2, 7.2);
    trazo(p, QColor(160, 80, 10), 1);
    p.drawEllipse(QPointF(8, 8), 5.6, 5.6);
    // The box is centred on (8, 8), the middle of the coin, and is wider than the inner ring so
    // that the text is not constrained by it.
    texto(p, QRectF(0.5, 1.5, 15, 13), "S/", kAzul, 8.5);
}

// The three levels of the property-use tree: a house (a class of use), a
// house with a tag beside it (a type within the class), a drop over a
// tap (a use).
void casa(QPainter& p, const QRectF& r, const QColor& techo, const QColor& muro) {
    // The roof takes the upper 45% of r at full width and the wall the remaining 55%, set in by
    // 14% on both sides. For QRectF(0.8, 1, 14.4, 14) the eaves are at 7.3 and the wall goes from
    // about 2.8 to 13.2 and down to 15.
    relleno(p, techo);
    QPainterPath t;
    t.moveTo(r.left(), r.top() + r.height() * 0.45);
    t.lineTo(r.center().x(), r.top());
    t.lineTo(r.right(), r.top() + r.height() * 0.45);
    t.closeSubpath();
    p.drawPath(t);
    relleno(p, muro);
    p.drawRect(QRectF(r.left() + r.width() * 0.14, r.top() + r.height() * 0.45, r.width() * 0.72, r.height() * 0.55));
}

void icono_uso_clase(QPainter& p) {
    casa(p, QRectF(0.8, 1, 14.4, 14), kAgua, kAzul);
    relleno(p, kAguaClara);
    // The door ends at 10.2 + 4.8 = 15, the foot of the wall that casa draws for this rectangle.
    p.drawRect(QRectF(6.6, 10.2, 2.8, 4.8));
}

void icono_uso_subclase(QPainter& p) {
    casa(p, QRectF(0.6, 3.4, 10, 11.6), kAguaClara, kAzul);
    QPainterPath etiqueta;
    etiqueta.moveTo(9.2, 1);
    etiqueta.lineTo(15.2, 1);
    etiqueta.lineTo(15.2, 7);
    etiqueta.lineTo(12.2, 9.4);
    etiqueta.lineTo(9.2, 7);
    etiqueta.closeSubpath();
    relleno(p, kNaranja);
    p.drawPath(etiqueta);
    relleno(p, kPapel);
    p.drawEllipse(QPointF(12.2, 3.6), 1.1, 1.1);
}

void icono_uso(QPainter& p) {
    relleno(p, kGris);
    p.drawRoundedRect(QRectF(1, 2, 9, 3.4), 1, 1);
    p.drawRect(QRectF(7, 2, 3, 6));
    relleno(p, kAzul);
    p.drawRect(QRectF(3.2, 0.6, 2.2, 1.6));
    relleno(p, kAgua);
    // The tip at 8.4 hangs a little below the spout, which ends at 8, so the drop reads as
    // falling.
    p.drawPath(gota(QRectF(6.6, 8.4, 5.2, 7.2)));
}

// ---- button and list pictures ----------------------------------------------

void png_buscar(QPainter& p) {
    trazo(p, kAzul, 2);
    // Has to follow trazo, which clears the brush. The lens gets its outline and its fill in one
    // call.
    p.setBrush(kAguaClara);
    p.drawEllipse(QRectF(1.8, 1.8, 8.6, 8.6));
    p.setPen(QPen(kAzul, 3, Qt::SolidLine, Qt::RoundCap));
    // The handle starts on the rim of the lens, whose lower right point lies at about (9.1, 9.1),
    // so the thicker line joins it without a gap.
    p.drawLine(QPointF(9.6, 9.6), QPointF(14, 14));
}

void png_add(QPainter& p) { mas(p, QPointF(8, 8), 7, kVerde); }

// A map pin over a patch of map: the property's place on the web map.
void png_georeferencia(QPainter& p) {
    relleno(p, kAguaClara);
    p.drawRect(QRectF(1, 10, 14, 5));
    trazo(p, kAzul, 1);
    p.drawLine(QPointF(1, 12.5), QPointF(15, 12.5));
    relleno(p, kRojo);
    QPainterPath alfiler;
    alfiler.moveTo(8, 14.5);
    alfiler.cubicTo(4, 9, 3.2, 7.5, 3.2, 5.8);
    // From the left end of the circle (180) clockwise over the top to its right end at (12.8,
    // 5.8). The circle's centre is (8, 5.8), the same as that of the light dot painted later.
    alfiler.arcTo(QRectF(3.2, 1, 9.6, 9.6), 180, -180);
    alfiler.cubicTo(12.8, 7.5, 12, 9, 8, 14.5);
    alfiler.closeSubpath();
    p.drawPath(alfiler);
    relleno(p, kClaro);
    p.drawEllipse(QPointF(8, 5.8), 1.8, 1.8);
}

void png_cancelar(QPainter& p) {
    relleno(p, kRojo);
    p.drawEllipse(QPointF(8, 8), 7, 7);
    // The crossing lines stay well inside the disc: their ends lie about 4 units from the centre
    // and the caps add 1.1, against a radius of 7.
    p.setPen(QPen(kClaro, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(5.2, 5.2), QPointF(10.8, 10.8));
    p.drawLine(QPointF(10.8, 5.2), QPointF(5.2, 10.8));
}

void png_editar(QPainter& p) {
    p.save();
    // The pencil is drawn upright around the origin with its tip down at (0, 6.6), then turned by
    // 45 degrees clockwise about the middle of the picture. The tip ends up at the lower left,
    // near (3.3, 12.7).
    p.translate(8, 8);
    p.rotate(45);
    relleno(p, kNaranja);
    p.drawRect(QRectF(-1.9, -7, 3.8, 9.5));
    relleno(p, kRojo);
    p.drawRect(QRectF(-1.9, -7.6, 3.8, 1.8));
    relleno(p, QColor(240, 210, 160));
    QPainterPath punta;
    // The cone begins at 2.5, where the body ends (-7 + 9.5). The lead below has the same tip and
    // is 0.7 wide on each side at y = 5, where the cone measures about 0.74, so it does not stick
    // out.
    punta.moveTo(-1.9, 2.5);
    punta.lineTo(1.9, 2.5);
    punta.lineTo(0, 6.6);
    punta.closeSubpath();
    p.drawPath(punta);
    relleno(p, kAzul);
    QPainterPath mina;
    mina.moveTo(-0.7, 5);
    mina.lineTo(0.7, 5);
    mina.lineTo(0, 6.6);
    mina.closeSubpath();
    p.drawPath(mina);
    p.restore();
}

void png_grabar(QPainter& p) {
    relleno(p, kAzul);
    QPainterPath disco;
    disco.moveTo(1, 1);
    disco.lineTo(12.5, 1);
    disco.lineTo(15, 3.5);
    disco.lineTo(15, 15);
    disco.lineTo(1, 15);
    disco.closeSubpath();
    p.drawPath(disco);
    relleno(p, kAguaClara);
    // The parts of the disk are plain layers: the light shutter, a dark slot inside it, then the
    // label down to the lower edge at 15 with two strokes on it.
    p.drawRect(QRectF(4, 1, 7.5, 4.6));
    relleno(p, kAzul);
    p.drawRect(QRectF(8.8, 1.8, 1.6, 3));
    relleno(p, kPapel);
    p.drawRect(QRectF(3.2, 8.5, 9.6, 6.5));
    lineas(p, 4.6, 11.4, 10.6, 2, 2.2);
}

// A sheet with a green tick over it: the customer's answer to a document.
void png_aprobar(QPainter& p) {
    papel(p, QRectF(1.5, 0.8, 10, 13.6));
    lineas(p, 3.4, 8.6, 4.6, 3, 2.4);
    // The badge is painted over the sheet's lower right corner, so the sheet and its strokes have
    // to be finished before it.
    relleno(p, kVerde);
    p.drawEllipse(QPointF(11.2, 11.2), 4.4, 4.4);
    p.setPen(QPen(kClaro, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    QPainterPath v;
    v.moveTo(9, 11.3);
    v.lineTo(10.6, 12.9);
    v.lineTo(13.4, 9.6);
    p.drawPath(v);
}

void casilla(QPainter& p, bool marcada) {
    p.setPen(QPen(kAzul, 1.2));
    p.setBrush(kPapel);
    p.drawRoundedRect(QRectF(1.6, 1.6, 12.8, 12.8), 1.6, 1.6);
    // Both states share the box above this point, so the two pictures have the same frame and a
    // list can swap them without a jump.
    if (!marcada) return;
    p.setPen(QPen(kVerde, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath v;
    v.moveTo(4.2, 8.2);
    v.lineTo(7, 11);
    v.lineTo(12, 4.8);
    p.setBrush(Qt::NoBrush);
    p.drawPath(v);
}

void png_gota(QPainter& p) {
    // The gradient's end points are in grid units too, so the shading runs from the upper left to
    // the lower right of the drop at whatever size is drawn.
    QLinearGradient g(4, 1, 12, 15);
    g.setColorAt(0, kAguaClara);
    g.setColorAt(1, kAgua);
    p.setPen(QPen(kAzul, 0.6));
    p.setBrush(g);
    p.drawPath(gota(QRectF(3, 0.6, 10, 14.8)));
    // Alpha 200 of 255 lets some of the gradient show through the highlight.
    relleno(p, QColor(235, 246, 255, 200));
    p.drawEllipse(QRectF(5, 8.4, 1.8, 3.4));
}

void png_gota_pregunta(QPainter& p) {
    png_gota(p);
    // The box lies over the round part of the drop, whose centre is at 15.4 - 5 = 10.4, and not
    // over the whole drop; centred on the latter, the sign would climb into the narrow tip.
    texto(p, QRectF(3, 5.6, 10, 9.8), "?", kAzul, 8.5);
}

// ---- pictures ---------------------------------------------------------------

void emblema(QPainter& p, const QPointF& c, double r) {
    relleno(p, kAzul);
    p.drawEllipse(c, r, r);
    relleno(p, kAguaClara);
    // All measures are multiples of r, which lets the pictures use the emblem with radii from 46
    // to 78. The drop runs from 0.74 r above the centre to 0.64 r below it.
    p.drawPath(gota(QRectF(c.x() - r * 0.45, c.y() - r * 0.74, r * 0.9, r * 1.38)));
    p.setPen(QPen(kAgua, r * 0.07, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Two wave lines of three humps each. With r = 100 they lie 58 and 75 below the centre, start
    // 62 to its left and touch down at -21, +21 and +63; the control points 8 higher lift each
    // hump by 4.
    for (int i = 0; i < 2; ++i) {
        QPainterPath ola;
        const double y = c.y() + r * (0.58 + i * 0.17), x0 = c.x() - r * 0.62;
        ola.moveTo(x0, y);
        for (int k = 0; k < 3; ++k)
            ola.quadTo(x0 + r * (0.2 + k * 0.42), y - r * 0.08, x0 + r * (0.41 + k * 0.42), y);
        p.drawPath(ola);
    }
}

// Draws translucent bands of water that all reach down to the bottom of r, so the colour is
// densest where they overlap. A later layer starts higher and is more opaque: with a height of 150
// the first two surfaces lie 21 and 33 above the bottom, with alpha 90 and 140. The formula stays
// within 255 for up to four layers.
void olas(QPainter& p, const QRectF& r, const QColor& c, int capas) {
    for (int i = 0; i < capas; ++i) {
        QPainterPath ola;
        const double y = r.bottom() - r.height() * (0.14 + 0.08 * i), a = r.height() * 0.04;
        ola.moveTo(r.left(), r.bottom());
        ola.lineTo(r.left(), y);
        const int tramos = 6;
        const double w = r.width() / tramos;
        // Each of the six spans bends up by a in its first part and down in its second and comes
        // back to y, so neighbouring spans meet at the same height.
        for (int k = 0; k < tramos; ++k)
            ola.cubicTo(r.left() + k * w + w * 0.3, y - a, r.left() + k * w + w * 0.7, y + a, r.left() + (k + 1) * w, y);
        ola.lineTo(r.right(), r.bottom());
        ola.closeSubpath();
        QColor t = c;
        t.setAlpha(90 + 50 * i);
        relleno(p, t);
        p.drawPath(ola);
    }
}

void jpg_logo(QPainter& p, const QSize& s) {
    // A JPEG has no transparency, and the image arrives with undefined content, so the whole area
    // is painted before anything else.
    p.fillRect(QRect(QPoint(), s), Qt::white);
    // The emblem covers 22 to 178 and the text starts at 186. Only the horizontal placing follows
    // s; the heights are fixed and belong to the size given in main's table.
    emblema(p, QPointF(s.width() / 2.0, 100), 78);
    texto(p, QRectF(0, 186, s.width(), 44), "EPS", kAzul, 40);
    texto(p, QRectF(0, 232, s.width(), 26), "Agua Potable y Alcantarillado", kAgua, 19, false);
}

void banda(QPainter& p, const QSize& s) {
    QLinearGradient g(0, 0, 0, s.height());
    g.setColorAt(0, kAzul);
    g.setColorAt(1, QColor(18, 82, 150));
    p.fillRect(QRect(QPoint(), s), g);
    // Drawn over the whole picture, but the two layers stay in roughly its lowest quarter, since
    // olas measures from the bottom.
    olas(p, QRectF(0, 0, s.width(), s.height()), kAgua, 2);
}

void jpg_producto(QPainter& p, const QSize& s) {
    banda(p, s);
    emblema(p, QPointF(70, 64), 46);
    // The text starts at 132, to the right of the emblem that ends at 70 + 46 = 116, and its box
    // ends at 352 of the 360 pixels this picture has.
    texto(p, QRectF(132, 24, 220, 56), "VIRL 4.0", kClaro, 44, true, Qt::AlignLeft | Qt::AlignVCenter);
    texto(p, QRectF(134, 78, 220, 26), "Sistema Comercial", kAguaClara, 19, false, Qt::AlignLeft | Qt::AlignVCenter);
}

void jpg_inicio(QPainter& p, const QSize& s) {
    banda(p, s);
    emblema(p, QPointF(112, 100), 70);
    // The emblem ends at 182 and the text box at 582, which suits a width of 600.
    texto(p, QRectF(212, 36, 370, 84), "VIRL 4.0", kClaro, 72, true, Qt::AlignLeft | Qt::AlignVCenter);
    texto(p, QRectF(216, 118, 370, 34), "Sistema de Gestión Comercial", kAguaClara, 22, false, Qt::AlignLeft | Qt::AlignVCenter);
}

void jpg_acerca(QPainter& p, const QSize& s) {
    QLinearGradient g(0, 0, 0, s.height());
    g.setColorAt(0, QColor(232, 241, 250));
    g.setColorAt(1, QColor(196, 220, 240));
    p.fillRect(QRect(QPoint(), s), g);
    // Only the lower 55% is handed to olas. At a height of 400 the highest of the three surfaces
    // lies at about 334, below the text that ends at 260.
    olas(p, QRectF(0, s.height() * 0.45, s.width(), s.height() * 0.55), kAgua, 3);
    emblema(p, QPointF(s.width() / 2.0, 96), 66);
    texto(p, QRectF(0, 172, s.width(), 60), "VIRL 4.0", kAzul, 52);
    texto(p, QRectF(0, 230, s.width(), 30), "Sistema de Gestión Comercial", kAzul, 21, false);
}

// ---- writers ----------------------------------------------------------------

QImage pintar(const Dibujo& d, int lado) {
    // QPainter works best on premultiplied pixels; the result is converted at the end.
    QImage im(lado, lado, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels. Whatever the drawing leaves untouched must be
    // transparent, and mapa_de_bits derives the icon's mask from that.
    im.fill(Qt::transparent);
    QPainter p(&im);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Makes 16 units span the side: at 48 pixels the factor is 3 and a stroke of 1.2 becomes 3.6
    // pixels wide, at 16 pixels units and pixels are the same.
    p.scale(lado / 16.0, lado / 16.0);
    d(p);
    // Ends painting before the pixels are read for the conversion.
    p.end();
    // The writers need plain colour values with separate alpha. Left premultiplied,
    // half-transparent edges would be stored too dark in the icon files.
    return im.convertToFormat(QImage::Format_ARGB32);
}

// One image of an icon file: a 32-bit bottom-up bitmap with alpha, then the
// 1-bit mask (1 where the pixel is fully transparent).
QByteArray mapa_de_bits(const QImage& im) {
    // Mask rows are padded to a multiple of 4 bytes: widths 16, 24 and 32 take 4 bytes and 48
    // takes 8. The colour rows need no padding with 4 bytes per pixel. im must be in a 32-bit
    // format, as pintar returns it, because its rows are read as QRgb.
    const int w = im.width(), h = im.height(), ancho_mascara = ((w + 31) / 32) * 4;
    QByteArray b;
    QDataStream s(&b, QIODevice::WriteOnly);
    s.setByteOrder(QDataStream::LittleEndian);
    // The 40-byte bitmap header. Its height is doubled because the icon format counts the colour
    // rows and the mask rows together. For 16 x 16 the data takes 1024 + 64 = 1088 bytes, 1128
    // with the header.
    s << quint32(40) << qint32(w) << qint32(2 * h) << quint16(1) << quint16(32) << quint32(0)
      << quint32(w * h * 4 + ancho_mascara * h) << qint32(0) << qint32(0) << quint32(0) << quint32(0);
    for (int y = h - 1; y >= 0; --y) {
        // Bottom row first, as a positive height demands, and the bytes of a pixel in the order
        // blue, green, red, alpha.
        const auto* fila = reinterpret_cast<const QRgb*>(im.constScanLine(y));
        for (int x = 0; x < w; ++x)
            s << quint8(qBlue(fila[x])) << quint8(qGreen(fila[x])) << quint8(qRed(fila[x])) << quint8(qAlpha(fila[x]));
    }
    for (int y = h - 1; y >= 0; --y) {
        const auto* fila = reinterpret_cast<const QRgb*>(im.constScanLine(y));
        QByteArray m(ancho_mascara, '\0');
        // The leftmost pixel is the highest bit of its byte: x = 10 sets 0x20 in byte 1. Bits that
        // stay 0 mean that the pixel is drawn.
        for (int x = 0; x < w; ++x)
            if (qAlpha(fila[x]) == 0) m[x / 8] = char(uchar(m[x / 8]) | (0x80 >> (x % 8)));
        // Raw, because the << operator would put the array's length in front of its bytes.
        s.writeRawData(m.constData(), m.size());
    }
    return b;
}

bool escribir_ico(const QString& ruta, const Dibujo& d) {
    // comprobar_ico expects the same sizes in the same order, so the two lists have to change
    // together. A directory entry has one byte for each side, which holds up to 255 directly.
    const int lados[] = {16, 24, 32, 48};
    std::vector<QByteArray> imagenes;
    // All images are built before the file is opened, since the directory needs their lengths.
    for (int l : lados) imagenes.push_back(mapa_de_bits(pintar(d, l)));
    QFile f(ruta);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    QDataStream s(&f);
    s.setByteOrder(QDataStream::LittleEndian);
    // Icon file header: a reserved zero, type 1 for icons and the number of images.
    s << quint16(0) << quint16(1) << quint16(imagenes.size());
    // Offset of the first image, after the 6-byte header and 16 bytes per directory entry: 70 for
    // four images. The first one takes 1128 bytes, so the second starts at 1198.
    quint32 desplazamiento = 6 + 16 * quint32(imagenes.size());
    for (size_t i = 0; i < imagenes.size(); ++i) {
        s << quint8(lados[i]) << quint8(lados[i]) << quint8(0) << quint8(0) << quint16(1) << quint16(32)
          << quint32(imagenes[i].size()) << desplazamiento;
        desplazamiento += quint32(imagenes[i].size());
    }
    // In the order of the directory, with nothing in between; the offsets written above hold only
    // that way.
    for (const auto& im : imagenes) s.writeRawData(im.constData(), im.size());
    return s.status() == QDataStream::Ok;
}

bool escribir_png(const QString& ruta, const Dibujo& d, int lado) { return pintar(d, lado).save(ruta, "PNG"); }

bool escribir_jpg(const QString& ruta, const std::function<void(QPainter&, const QSize&)>& d, const QSize& tam) {
    // No alpha channel, and the pixels are not cleared here: each drawing has to begin by painting
    // the full area, as the four jpg_ functions do, directly or through banda.
    QImage im(tam, QImage::Format_RGB32);
    QPainter p(&im);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    d(p, tam);
    p.end();
    return im.save(ruta, "JPG", 92);
}

// Every size an icon file holds reads back.
bool comprobar_ico(const QString& ruta) {
    QImageReader r(ruta, "ico");
    // Also fails when Qt has no reader for icon files, as the count is then 0.
    if (r.imageCount() != 4) return false;
    for (int i = 0; i < 4; ++i) {
        if (!r.jumpToImage(i)) return false;
        const QImage im = r.read();
        // Compares widths by position, so it notices a missing image, a wrong offset that spoils
        // the reading, or a changed order.
        if (im.isNull() || im.width() != QList<int>({16, 24, 32, 48}).at(i)) return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // Must happen before the application object exists, which picks its platform then. It lets the
    // tool run without a display, while a platform chosen by the user is respected.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Fonts need a QGuiApplication; without one texto could not draw.
    QGuiApplication app(argc, argv);
    // The default is relative to the working directory, so without an argument the tool is meant
    // to be run from the top of the checkout.
    const QString base = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("recursos/Graficos");
    QTextStream err(stderr);
    for (const char* sub : {"Iconos", "Pngs", "Jpgs"}) {
        // mkpath also succeeds for a folder that already exists, so the tool can be run again over
        // its own output.
        if (!QDir().mkpath(base + "/" + sub)) {
            err << "No se pudo crear " << base << "/" << sub << "\n";
            return 1;
        }
    }

    // Names are written exactly as given, capitals included, which matters on file systems that
    // tell them apart.
    const std::vector<std::pair<const char*, Dibujo>> iconos = {
        {"Sistema.ico", icono_sistema},
        {"IconSistem.ico", icono_aplicacion},
        {"user.ico", icono_usuario},
        {"modrechum.ico", icono_personal},
        {"sucursales.ico", icono_sucursales},
        {"contratos.ico", icono_contratos},
        {"descargar.ico", icono_descargar},
        {"imprimir.ico", icono_imprimir},
        {"Catalogo.ico", icono_catalogo},
        {"Operaciones.ico", icono_operaciones},
        {"Reportes.ico", icono_reportes},
        {"Modulos.ico", icono_modulos},
        {"seguridad.ico", icono_seguridad},
        {"catastro.ico", icono_catastro},
        {"facturacion.ico", icono_facturacion},
        {"caja.ico", icono_caja},
        {"logistica.ico", icono_logistica},
        {"solicitudes.ico", icono_solicitudes},
        {"atencion.ico", icono_atencion},
        {"estaciones.ico", icono_estaciones},
        {"cierre.ico", icono_cierre},
        {"mensaje.ico", icono_mensaje},
        {"periodo.ico", icono_periodo},
        {"CatTipos.ico", icono_tipos_categoria},
        {"Categoria.ico", icono_categoria},
        {"tarifas.ico", icono_tarifas},
        {"UsoClase.ico", icono_uso_clase},
        {"UsoSubClase.ico", icono_uso_subclase},
        {"uso.ico", icono_uso},
    };
    // The third value is the side in pixels. The drawings are in grid units, so an icon's function
    // can serve here too, as icono_imprimir does.
    const std::vector<std::tuple<const char*, Dibujo, int>> pngs = {
        {"buscar.png", png_buscar, 24},
        {"add.png", png_add, 24},
        {"georeferencia.png", png_georeferencia, 24},
        {"editar.png", png_editar, 24},
        {"grabar.png", png_grabar, 24},
        {"cancelar.png", png_cancelar, 24},
        {"aprobar.png", png_aprobar, 24},
        {"imprimir.png", icono_imprimir, 24},
        {"marca_lista.png", [](QPainter& p) { casilla(p, true); }, 16},
        {"desmarca_lista.png", [](QPainter& p) { casilla(p, false); }, 16},
        {"gota_sistema.png", png_gota, 64},
        {"gotitaparada.png", png_gota_pregunta, 64},
    };
    // These drawings use pixel positions chosen for the sizes given here; another size needs the
    // drawing adjusted as well.
    const std::vector<std::tuple<const char*, std::function<void(QPainter&, const QSize&)>, QSize>> jpgs = {
        {"logo_eps.jpg", jpg_logo, QSize(420, 270)},
        {"virl_360_150.jpg", jpg_producto, QSize(360, 150)},
        {"ul600_250.jpg", jpg_inicio, QSize(600, 250)},
        {"acerca_500_400.jpg", jpg_acerca, QSize(500, 400)},
    };

    // A failure is counted and reported but does not stop the run, so one pass names all the files
    // that could not be made.
    int fallos = 0;
    for (const auto& [nombre, d] : iconos) {
        const QString ruta = base + "/Iconos/" + nombre;
        // The check is only reached once the file has been written, and writing has closed it by
        // then.
        if (!escribir_ico(ruta, d) || !comprobar_ico(ruta)) {
            err << "Falló " << ruta << "\n";
            ++fallos;
        }
    }
    for (const auto& [nombre, d, lado] : pngs) {
        const QString ruta = base + "/Pngs/" + nombre;
        if (!escribir_png(ruta, d, lado)) {
            err << "Falló " << ruta << "\n";
            ++fallos;
        }
    }
    for (const auto& [nombre, d, tam] : jpgs) {
        const QString ruta = base + "/Jpgs/" + nombre;
        if (!escribir_jpg(ruta, d, tam)) {
            err << "Falló " << ruta << "\n";
            ++fallos;
        }
    }
    // Any failure gives exit code 1, which lets a build step notice it.
    return fallos == 0 ? 0 : 1;
}
