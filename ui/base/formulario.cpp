/*
 * Lays out a window as a grid of two columns, captions in column 0 and controls in column 1, with
 * fila_ as the next free row. The row methods fill that row and advance it by one, so the order of
 * calls is the order on screen. Most composite rows build a horizontal layout and hand it to the
 * fila() or fila_entera() that takes a layout. The free functions create preset controls or group
 * existing ones, and leave placing the result to the caller.
 */
#include "ui/base/formulario.h"

#include <QAbstractScrollArea>

#include "core/reloj.h"
#include "ui/base/estilo.h"
#include "ui/base/frm_base.h"

namespace controles_base {

formulario::formulario(QWidget* ventana, QWidget* al_lado) : ventana_(ventana), rejilla_(new QGridLayout) {
    rejilla_->setHorizontalSpacing(kEspacioColumnas);
    rejilla_->setVerticalSpacing(kEspacioFilas);
    // Without a side widget the grid is the window's own layout and carries the margins. With one,
    // an outer row takes over both jobs, and the grid gets the width left beside the widget.
    if (!al_lado) {
        ventana->setLayout(rejilla_);
        rejilla_->setContentsMargins(kMargen, kMargen, kMargen, kMargenPie);
        return;
    }
    auto* todo = new QHBoxLayout(ventana);
    todo->setContentsMargins(kMargen, kMargen, kMargen, kMargenPie);
    todo->setSpacing(kMargen);
    todo->addWidget(al_lado);
    todo->addLayout(rejilla_, 1);
}

void formulario::poner_fila(const char* texto, QWidget* control) {
    // Scroll areas, such as text editors and item views, can be many lines tall, so their caption
    // stays at the top; beside other controls it is centred.
    const bool alto = qobject_cast<QAbstractScrollArea*>(control) != nullptr;
    rejilla_->addWidget(new etiqueta(ventana_, QString::fromUtf8(texto)), fila_, 0, alto ? Qt::AlignTop : Qt::AlignVCenter);
    // The row advances only here, after the caption has used it: with fila_ at 2, caption and
    // control go to (2,0) and (2,1), and fila_ becomes 3.
    rejilla_->addWidget(control, fila_++, 1);
}

// A row of the window's own inherits no gap from the grid (its two spacings
// differ), so its controls would touch: it gets the house gap unless it set one.
namespace {
void con_espacio(QLayout* capa) {
    // A box layout with no spacing set and no parent yet reports a negative value, so this must
    // run before the layout joins the grid. A spacing of 0 set by the caller is kept, and layouts
    // other than boxes pass untouched.
    if (auto* b = qobject_cast<QBoxLayout*>(capa); b && b->spacing() < 0) b->setSpacing(kEspacioEnFila);
}
}  // namespace

void formulario::fila(const char* texto, QLayout* capa) {
    con_espacio(capa);
    rejilla_->addWidget(new etiqueta(ventana_, QString::fromUtf8(texto)), fila_, 0, Qt::AlignVCenter);
    rejilla_->addLayout(capa, fila_++, 1);
}

// The first control and those that follow share the width with equal stretch, while their captions
// keep their own size. The spacing is set here, so con_espacio() leaves it alone.
void formulario::fila(const char* texto, QWidget* control, std::initializer_list<al_lado> siguientes) {
    auto* capa = new QHBoxLayout;
    capa->setSpacing(kEspacioColumnas);
    capa->addWidget(control, 1);
    for (const auto& [rotulo, otro] : siguientes) {
        capa->addSpacing(kEspacioColumnas);
        capa->addWidget(new etiqueta(ventana_, QString::fromUtf8(rotulo)));
        capa->addWidget(otro, 1);
    }
    fila(texto, capa);
}

// Each box gets the same fixed width, and the final stretch takes the rest of the row, which keeps
// the pairs together at the left. No spacing is set, so fila() supplies the house gap.
void formulario::fila_de_cajas(const char* texto, std::initializer_list<al_lado> cajas, int ancho) {
    auto* capa = new QHBoxLayout;
    for (const auto& [rotulo, caja] : cajas) {
        capa->addWidget(new etiqueta(ventana_, QString::fromUtf8(rotulo)));
        caja->setFixedWidth(ancho);
        capa->addWidget(caja);
    }
    capa->addStretch();
    fila(texto, capa);
}

void formulario::fila_seguida(const char* texto, std::initializer_list<QWidget*> controles) {
    auto* capa = new QHBoxLayout;
    for (QWidget* c : controles) capa->addWidget(c);
    capa->addStretch(1);
    fila(texto, capa);
}

void formulario::fila_entera(QWidget* control, bool crece) {
    // The stretch must be set before fila_ advances, or it would go to the row below. A growing
    // row takes the spare height of the window.
    if (crece) rejilla_->setRowStretch(fila_, 1);
    rejilla_->addWidget(control, fila_++, 0, 1, 2);
}

void formulario::fila_entera(QLayout* capa) {
    con_espacio(capa);
    rejilla_->addLayout(capa, fila_++, 0, 1, 2);
}

void formulario::columnas(std::initializer_list<QWidget*> izquierda, std::initializer_list<QWidget*> derecha) {
    auto* capa = new QHBoxLayout;
    capa->setSpacing(kEspacioColumnas);
    for (const auto& secciones : {izquierda, derecha}) {
        auto* columna = new QVBoxLayout;
        for (QWidget* s : secciones) columna->addWidget(s);
        // The stretch under each column keeps its sections at the top when the other column is
        // taller.
        columna->addStretch(1);
        capa->addLayout(columna, 1);
    }
    fila_entera(capa);
}

// The stretch between the two groups pushes `izquierda` to the left edge and `botones` to the
// right. With a caption the bar starts in column 1; without one it spans both columns. The
// returned layout already belongs to the grid, so a caller may add to it but must not delete it.
QHBoxLayout* formulario::pie(std::initializer_list<QWidget*> botones, std::initializer_list<QWidget*> izquierda,
                             const char* texto) {
    auto* p = new QHBoxLayout;
    for (QWidget* w : izquierda) p->addWidget(w);
    p->addStretch();
    for (QWidget* b : botones) p->addWidget(b);
    // The footer keeps its buttons side by side.
    if (texto) {
        rejilla_->addWidget(new etiqueta(ventana_, QString::fromUtf8(texto)), fila_, 0, Qt::AlignVCenter);
        rejilla_->addLayout(p, fila_++, 1);
    } else {
        rejilla_->addLayout(p, fila_++, 0, 1, 2);
    }
    return p;
}

txt* formulario::caja(const char* nombre, int maximo) {
    auto* t = control<txt>(nombre);
    // A limit of zero or less leaves the box with the length it already had.
    if (maximo > 0) t->setMaxLength(maximo);
    return t;
}

txt* caja_solo_lectura(QWidget* ventana, const char* nombre) {
    auto* t = new txt(ventana);
    t->setObjectName(QString::fromLatin1(nombre));
    t->setReadOnly(true);
    // Without a focus policy, Tab and clicks pass over the box; code can still set its text.
    t->setFocusPolicy(Qt::NoFocus);
    return t;
}

btnimg* boton_buscar(QWidget* ventana, const char* nombre) {
    auto* b = new btnimg(ventana, QStringLiteral("buscar.png"), QStringLiteral("Buscar"));
    b->setObjectName(QString::fromLatin1(nombre));
    b->setFixedSize(26, 24);
    return b;
}

btnimg* boton_imagen(QWidget* ventana, const char* nombre, const char* imagen, const char* ayuda) {
    auto* b = new btnimg(ventana, QString::fromLatin1(imagen), QString::fromUtf8(ayuda));
    b->setObjectName(QString::fromLatin1(nombre));
    b->setFixedSize(40, 36);
    return b;
}

// The grid takes the spare width and the buttons stack from the top at its right. The layout comes
// back without a parent, so the caller has to place it, for example with fila_entera().
QHBoxLayout* con_botones(QWidget* grilla, std::initializer_list<QWidget*> botones) {
    auto* capa = new QHBoxLayout;
    capa->addWidget(grilla, 1);
    auto* columna = new QVBoxLayout;
    for (QWidget* b : botones) columna->addWidget(b);
    columna->addStretch(1);
    capa->addLayout(columna);
    return capa;
}

QHBoxLayout* con_boton(QWidget* caja, QWidget* boton) {
    auto* capa = new QHBoxLayout;
    capa->addWidget(caja, 1);
    // A null button is allowed and leaves the box alone in the row.
    if (boton) capa->addWidget(boton);
    return capa;
}

txt* caja_fecha(QWidget* ventana, const char* nombre) {
    auto* t = new txt(ventana);
    t->setObjectName(QString::fromLatin1(nombre));
    t->setPlaceholderText(QStringLiteral("dd/mm/aaaa"));
    // Ten characters are exactly dd/mm/aaaa: 2 + 1 + 2 + 1 + 4.
    t->setMaxLength(10);
    t->setFixedWidth(100);
    return t;
}

// Empty or unreadable text gives an invalid QDate, which callers must test for.
QDate fecha_de(const txt* caja) { return QDate::fromString(caja->text().trimmed(), QString::fromLatin1(kFormatoFecha)); }

bool fecha_no_futura(txt* caja, const QString& mensaje) {
    const QDate fecha = fecha_de(caja);
    // Only a readable date after today is refused: today passes, tomorrow brings the message,
    // returns the focus to the box and gives false. An empty or malformed date also passes, so
    // whether a date is required has to be checked elsewhere.
    if (!fecha.isValid() || fecha <= reloj::hoy()) return true;
    decir(mensaje);
    caja->setFocus();
    return false;
}

txtdecimal* caja_decimal(QWidget* ventana, const char* nombre, int enteros, int decimales) {
    auto* t = new txtdecimal(ventana, enteros, decimales);
    t->setObjectName(QString::fromLatin1(nombre));
    t->setFixedWidth(130);
    return t;
}

chk* formulario::casilla(const char* nombre, const QString& texto) {
    auto* c = control<chk>(nombre);
    c->setText(texto);
    return c;
}

edt* formulario::nota(const char* nombre, int alto, bool de_lectura) {
    auto* e = control<edt>(nombre);
    e->setFixedHeight(alto);
    if (de_lectura) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
    }
    return e;
}

txt* caja_clave(QWidget* ventana, const char* nombre, int maximo) {
    auto* t = new txt(ventana);
    t->setObjectName(QString::fromLatin1(nombre));
    t->poner_mayusculas(false);
    // The sheet's mask character shows only in this echo mode, so the role below depends on it.
    t->setEchoMode(QLineEdit::Password);
    t->setMaxLength(maximo);
    estilo::poner_rol(t, estilo::kClave);
    return t;
}

btn* formulario::boton(const char* nombre, const QString& texto, int ancho, int alto) {
    auto* b = new btn(ventana_, texto);
    b->setObjectName(QString::fromLatin1(nombre));
    b->setFixedSize(ancho, alto);
    return b;
}

QLabel* formulario::rotulo(const char* nombre) { return control<QLabel>(nombre); }

}  // namespace controles_base
