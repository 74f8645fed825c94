// The layout builder and the application style sheet: the controls it
// makes, where it puts them, and what each role looks like.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStyle>
#include <cstdlib>

#include "ui/base/estilo.h"
#include "ui/base/formulario.h"
#include "ui/base/frm_base.h"

namespace {
using namespace controles_base;

TEST(Formulario, FilasPieYControlesConNombre) {
    frm_base w;
    formulario f(&w);
    txt* nombre = f.fila("Nombre", f.caja("txtnombre", 30));
    edt* nota = f.fila("Nota", f.nota("edtnota", 60, true));
    txt* fijo = f.fila("Fijo", f.solo_lectura("txtfijo"));
    txt* clave = f.clave("txtclave");
    btn* grabar = f.boton("btngrabar", "&Grabar");
    f.pie({grabar}, {clave}, "Clave");

    EXPECT_EQ(w.layout(), f.rejilla());
    EXPECT_EQ(f.rejilla()->contentsMargins(), QMargins(kMargen, kMargen, kMargen, kMargenPie));
    EXPECT_EQ(w.findChild<txt*>("txtnombre"), nombre);
    EXPECT_EQ(nombre->maxLength(), 30);
    EXPECT_TRUE(nombre->mayusculas());
    EXPECT_TRUE(nota->isReadOnly());
    EXPECT_EQ(nota->focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(fijo->isReadOnly());
    EXPECT_EQ(fijo->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(f.fila_actual(), 4);

    // Labels in column 0, the label of a multi-line box at its top.
    auto etiqueta_de = [&](int fila) { return qobject_cast<QLabel*>(f.rejilla()->itemAtPosition(fila, 0)->widget()); };
    EXPECT_EQ(etiqueta_de(0)->text(), "Nombre");
    EXPECT_EQ(f.rejilla()->itemAtPosition(0, 0)->alignment() & Qt::AlignVertical_Mask, Qt::AlignVCenter);
    EXPECT_EQ(f.rejilla()->itemAtPosition(1, 0)->alignment() & Qt::AlignVertical_Mask, Qt::AlignTop);
    EXPECT_EQ(etiqueta_de(3)->text(), "Clave");

    // The footer: what goes left, a stretch, the buttons at the right.
    auto* pie = f.rejilla()->itemAtPosition(3, 1)->layout();
    ASSERT_TRUE(pie);
    ASSERT_EQ(pie->count(), 3);
    EXPECT_EQ(pie->itemAt(0)->widget(), clave);
    EXPECT_TRUE(pie->itemAt(1)->spacerItem());
    EXPECT_EQ(pie->itemAt(2)->widget(), grabar);
    EXPECT_EQ(grabar->size(), QSize(100, 32));
}

// Rows and blocks the windows lay out alike, measured once the window has a
// size: what keeps its own width, what takes the rest, what stacks from the top.
TEST(Formulario, FilaSeguidaColumnasDeSeccionesYGrillaConSusBotones) {
    frm_base w;
    formulario f(&w);
    txt* fecha = f.fecha("TxtFecha");
    fecha->setFixedWidth(100);
    txt* hora = f.caja("TxtHora");
    hora->setFixedWidth(60);
    f.fila_seguida("Fecha y Hora", {fecha, hora});
    auto* izquierda = new QWidget(&w);
    izquierda->setFixedHeight(40);
    auto* abajo = new QWidget(&w);
    abajo->setFixedHeight(30);
    auto* derecha = new QWidget(&w);
    derecha->setFixedHeight(90);
    f.columnas({izquierda, abajo}, {derecha});
    auto* grilla = new QWidget(&w);
    grilla->setMinimumHeight(200);
    btnimg* agregar = boton_imagen(&w, "btnagregar", "add.png", "Agregar línea");
    btnimg* quitar = boton_imagen(&w, "btnquitar", "cancelar.png", "Quitar");
    f.fila_entera(con_botones(grilla, {agregar, quitar}));
    w.resize(700, 500);
    w.show();
    w.layout()->activate();

    // The row: each box at its width, the house gap between, the rest empty.
    EXPECT_EQ(fecha->width(), 100);
    EXPECT_EQ(hora->width(), 60);
    EXPECT_EQ(hora->x(), fecha->geometry().right() + 1 + kEspacioEnFila);
    EXPECT_EQ(fecha->y(), hora->y());

    // The columns: the same width, both from the same top, one under another.
    EXPECT_EQ(izquierda->y(), derecha->y());
    EXPECT_GT(abajo->y(), izquierda->geometry().bottom());
    EXPECT_EQ(abajo->x(), izquierda->x());
    EXPECT_LE(std::abs(izquierda->width() - derecha->width()), 1);
    EXPECT_EQ(derecha->x() - izquierda->geometry().right() - 1, kEspacioColumnas);

    // The grid takes the width; its buttons stand at its right from its top.
    EXPECT_EQ(agregar->size(), QSize(40, 36));
    EXPECT_EQ(agregar->objectName(), "btnagregar");
    EXPECT_EQ(agregar->toolTip(), QString::fromUtf8("Agregar línea"));
    EXPECT_GT(agregar->x(), grilla->geometry().right());
    EXPECT_EQ(agregar->y(), grilla->y());
    EXPECT_EQ(quitar->x(), agregar->x());
    EXPECT_GT(quitar->y(), agregar->geometry().bottom());
    EXPECT_GT(grilla->width(), 500);
}

TEST(Formulario, LaCajaDeClaveMuestraAsteriscosYRespetaLoTecleado) {
    frm_base w;
    txt* c = caja_clave(&w, "txtclave");
    c->ensurePolished();
    EXPECT_EQ(c->echoMode(), QLineEdit::Password);
    EXPECT_FALSE(c->mayusculas());
    EXPECT_EQ(c->maxLength(), 20);
    EXPECT_EQ(estilo::rol(c), estilo::kClave);
    EXPECT_EQ(c->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, c), int('*'));
    EXPECT_EQ(caja_clave(&w, "txtotra", 8)->maxLength(), 8);
}

TEST(Estilo, CadaRolSePintaDesdeLaHojaDeLaAplicacion) {
    struct Caso {
        const char* rol;
        QColor letra;
        QColor fondo;  // invalid: the role leaves the background alone
    };
    const Caso casos[] = {
        {estilo::kActivo, Qt::blue, Qt::white},
        {estilo::kBloqueado, Qt::white, Qt::red},
        {estilo::kResaltado, Qt::blue, {}},
        {estilo::kTitulo, QColor(kAzulRojo, kAzulVerde, kAzulAzul), {}},
        {estilo::kAlerta, QColor(178, 10, 10), {}},
        {estilo::kTenue, QColor(128, 128, 128), {}},  // the sheet's grey, not Qt::gray
    };
    ASSERT_EQ(qApp->styleSheet(), estilo::hoja()) << "every start sets the sheet";
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.rol);
        QLabel l("ACTIVA");
        estilo::poner_rol(&l, c.rol);
        EXPECT_EQ(l.palette().color(QPalette::WindowText), c.letra);
        if (c.fondo.isValid()) { EXPECT_EQ(l.palette().color(QPalette::Window), c.fondo); }
    }
    // A role taken away gives the widget its plain look again.
    QLabel l("X");
    const QColor normal = l.palette().color(QPalette::WindowText);
    estilo::poner_rol(&l, estilo::kBloqueado);
    estilo::poner_rol(&l, nullptr);
    EXPECT_EQ(l.palette().color(QPalette::WindowText), normal);
    EXPECT_EQ(estilo::rol(&l), "");
}

}  // namespace
