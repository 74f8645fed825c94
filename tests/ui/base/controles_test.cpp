/*
 * Drives the house controls as an operator would, with key, mouse and focus events, and checks the
 * values and texts they give back. Ventana puts the control under test beside a second box so that
 * focus has somewhere to go; teclear, salir_de and raton send the events directly, so their
 * effects are complete on return. Messages are caught either as real windows or by a script that
 * records them, and the catcher has to be in place before the event that raises the message. Grids
 * are fed from cursor_de_prueba, whose two rows hold padded text, a decimal and an empty date.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMessageBox>
#include <QRadioButton>
#include <QVBoxLayout>
#include <optional>

#include "core/mensajes.h"
#include "tests/comun/ayuda_ui.h"
#include "ui/base/almacen_textos.h"
#include "ui/base/controles.h"
#include "ui/base/modelo_cursor.h"

namespace {
using namespace controles_base;

// A window holding the box under test and a second box to which the focus moves.
struct Ventana {
    // Declared before otro, which takes it as parent. Members are destroyed in reverse, so otro
    // leaves its parent first and w then deletes just the control under test; that control must
    // therefore come from new.
    QWidget w;
    txt otro{&w};
    explicit Ventana(QWidget* probado) {
        probado->setParent(&w);
        auto* l = new QVBoxLayout(&w);
        l->addWidget(probado);
        l->addWidget(&otro);
        // Focus moves only within an active window, so the window is shown and activated and the
        // pending events are run before a test starts.
        w.show();
        w.activateWindow();
        QApplication::processEvents();
    }
};

// Each character goes as a key press with its text and key code 0, so it passes through the box's
// own input handling, which setText would skip. Keys without text, such as Backspace, cannot be
// sent this way.
void teclear(QWidget* w, const QString& texto) {
    for (const QChar c : texto) {
        QKeyEvent pulsada(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &pulsada);
    }
}

// Tells the box that it is being left without moving the real focus, so it suits checks on the
// text but not on where the focus ends.
void salir_de(QWidget* w) {
    QFocusEvent e(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(w, &e);
}

TEST(CajaDeHora, AlSalirValidaYReescribe) {
    prueba_ui::MensajeroDeVentanas ventanas;
    struct Caso {
        const char* contenido;
        const char* queda;
        bool aviso;
    };
    // Blanks are dropped and each half is padded: "7 :3 " gives 7 and 3, hence "07:03", and an
    // all-blank box counts as "00:00" without a notice. Hour 24 or minute 60 is out of range,
    // which brings the notice and resets the text to "00:00".
    for (const Caso c : {Caso{"24:00", "00:00", true}, Caso{"12:60", "00:00", true}, Caso{"7 :3 ", "07:03", false},
                         Caso{" 7:30", "07:30", false}, Caso{"23:59", "23:59", false}, Caso{"  :  ", "00:00", false},
                         Caso{"99:99", "00:00", true}}) {
        SCOPED_TRACE(c.contenido);
        auto* hora = new txthora;
        Ventana v(hora);
        hora->setFocus();
        QApplication::processEvents();
        hora->setText(c.contenido);
        // displayText keeps the blank positions of the mask, whereas text() strips them and would
        // hide what is being tested.
        ASSERT_EQ(hora->displayText(), c.contenido) << "la máscara debe aceptar posiciones en blanco";

        QString titulo, texto;
        QMessageBox::Icon icono = QMessageBox::NoIcon;
        bool visto = false;
        // Exists only in the cases that expect no notice, where it records any window shown; the
        // other cases register a handler that answers the notice instead.
        std::optional<prueba_ui::Vigia> vigia;
        if (!c.aviso)
            vigia.emplace();
        else
            prueba_ui::cuando_abra([&](QWidget* w) {
                auto* caja = qobject_cast<QMessageBox*>(w);
                // A fatal failure inside the lambda leaves just the lambda; visto then stays
                // false, so the check after the focus change fails too.
                ASSERT_NE(caja, nullptr);
                visto = true;
                titulo = caja->windowTitle();
                texto = caja->text();
                icono = caja->icon();
                caja->accept();
            });
        // A real focus change, not salir_de, because the test also checks which box holds the
        // focus afterwards.
        v.otro.setFocus();  // the operator leaves the box
        QApplication::processEvents();
        EXPECT_EQ(visto, c.aviso);
        if (vigia) {
            EXPECT_TRUE(vigia->mostradas.empty());
        }
        EXPECT_EQ(hora->text(), c.queda);
        if (c.aviso) {
            EXPECT_EQ(titulo, "Error");
            EXPECT_EQ(texto, "Hora fuera de rango (00:00 - 23:59).");
            EXPECT_EQ(icono, QMessageBox::Warning);
            EXPECT_EQ(v.w.focusWidget(), hora) << "el foco se queda en la caja";
        } else {
            EXPECT_EQ(v.w.focusWidget(), &v.otro);
        }
    }
}

TEST(CajaDeHora, SeValidaAlDejarlaNoAlCambiarDeVentana) {
    prueba_ui::MensajeroDeVentanas ventanas;
    auto* hora = new txthora;
    Ventana v(hora);
    EXPECT_EQ(hora->text(), "00:00");
    EXPECT_EQ(hora->maxLength(), 5);
    hora->setText("7 :3 ");
    // Going to another window is also a FocusOut, told apart by its reason. The half-typed "7 :3 "
    // must survive it, so the operator can come back and finish.
    QFocusEvent otra_ventana(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(hora, &otra_ventana);
    EXPECT_EQ(hora->displayText(), "7 :3 ");
    salir_de(hora);
    EXPECT_EQ(hora->text(), "07:03");
}

// Typed letters are converted, accented ones included, while setText is left as given. Turning the
// conversion off applies to keys typed from then on.
TEST(CajaDeTexto, MayusculasAlTeclearSalvoQueSeApaguen) {
    auto* t = new txt;
    Ventana v(t);
    t->setFocus();
    teclear(t, QString::fromUtf8("año 2026 ñandú"));
    EXPECT_EQ(t->text(), QString::fromUtf8("AÑO 2026 ÑANDÚ"));
    v.otro.setFocus();
    t->setText("puesto por el programa");
    EXPECT_EQ(t->text(), "puesto por el programa") << "solo se convierte lo que entra el operador";

    t->setFocus();
    t->poner_mayusculas(false);
    t->clear();
    teclear(t, "Secreto1");
    EXPECT_EQ(t->text(), "Secreto1");
}

TEST(CajaMultilinea, AlSalirRecortaYPasaAMayusculas) {
    auto* e = new edt;
    Ventana v(e);
    // Only the outer blanks go; the one between the words stays.
    e->setPlainText("   pago parcial  ");
    salir_de(e);
    EXPECT_EQ(e->valor(), "PAGO PARCIAL");

    e->setPlainText(QString(230, 'a'));
    // setPlainText leaves the cursor at the start, so without this the b's would go in front of
    // the a's.
    e->moveCursor(QTextCursor::End);
    e->insertPlainText(QString(25, 'b'));
    // 230 a's and 25 b's would make 255; the insertion is cut to what fits, so 10 b's enter and
    // the length stops at 240, rather than the whole insertion being refused.
    EXPECT_EQ(e->valor().size(), edt::kMaximo);
    EXPECT_EQ(e->valor(), QString(230, 'a') + QString(10, 'b'));
}

// The decimal box grouped by thousands (the mask 999,999,999.99): what may be typed, the exact
// value read, and the text it shows once set or left.
TEST(CajaDecimal, AgrupadaPorMilesValorExactoYTextoAlSalir) {
    auto* n = new txtdecimal(nullptr, 9, 2, true);
    Ventana v(n);
    EXPECT_EQ(n->text(), "0.00");
    struct Caso {
        const char* tecleado;
        bool admitido;
    };
    // The box was built for 9 whole digits and 2 decimals: "123456789" fits, "1234567890" has one
    // digit too many and "1.234" one decimal too many. Grouping commas do not count as digits, and
    // an empty text is accepted.
    for (const Caso& c : {Caso{"999,999,999.99", true}, Caso{"123456789", true}, Caso{".5", true}, Caso{"", true},
                          Caso{"1234567890", false}, Caso{"1.234", false}, Caso{"1.2.3", false}, Caso{"-5", false},
                          Caso{"12a", false}}) {
        SCOPED_TRACE(c.tecleado);
        QString t = QString::fromLatin1(c.tecleado);
        int pos = 0;
        // An Intermediate answer counts as not admitted, the same as Invalid.
        EXPECT_EQ(n->validator()->validate(t, pos) == QValidator::Acceptable, c.admitido);
    }
    n->setText("999,999,999.99");
    EXPECT_EQ(n->valor(), Decimal::leer("999999999.99").value());
    n->setText("1234.5");
    salir_de(n);
    EXPECT_EQ(n->text(), "1,234.50");
    // Emptied, the box reads as zero instead of failing.
    n->setText("");
    EXPECT_EQ(n->valor(), Decimal(0));
    n->poner_valor(Decimal::leer("1000000").value());
    EXPECT_EQ(n->text(), "1,000,000.00");

    // Without the grouping flag the decimals are still filled in, 3.1 becoming "3.10", but a comma
    // is not acceptable to the validator.
    txtdecimal sin_miles(nullptr, 9, 2);
    sin_miles.poner_valor(Decimal::leer("3.1").value());
    EXPECT_EQ(sin_miles.text(), "3.10");
    QString coma = "1,000";
    int pos = 0;
    EXPECT_NE(sin_miles.validator()->validate(coma, pos), QValidator::Acceptable);
}

// A comma typed into a decimal box never vanishes: where it cannot group
// thousands it is the decimal mark, shown as the point; a text that is no
// number is refused when the box is left and stays as typed.
TEST(CajaDecimal, UnaComaQueNoAgrupaMilesEsLaMarcaDecimal) {
    struct Caso {
        bool miles;
        const char* tecleado;
        const char* valor;
        const char* al_salir;   // the text once the box is left
        bool avisa;
    };
    // When grouping, three digits after the comma make it a separator, so "12,500" is 12500, while
    // one digit makes it the decimal mark, so "12,5" is 12.5. In "1,234,5" neither reading holds:
    // the value is 0 and the text stays. Leaving the grouped box fills in the decimals ("12.50");
    // the plain one keeps "12.5" as typed.
    for (const Caso& c : {Caso{false, "12,5", "12.5", "12.5", false}, Caso{false, "0,75", "0.75", "0.75", false},
                          Caso{false, "1,000", "1", "1.00", false},   // the third place does not fit: "1.00" typed
                          Caso{true, "12,5", "12.5", "12.50", false}, Caso{true, "1234,5", "1234.5", "1,234.50", false},
                          Caso{true, "12,500", "12500", "12,500.00", false}, Caso{true, "1,234.5", "1234.5", "1,234.50", false},
                          Caso{true, "1,234,5", "0", "1,234,5", true}}) {
        SCOPED_TRACE(std::string(c.miles ? "agrupada " : "") + c.tecleado);
        // One script per case, so the count of messages below belongs to that case alone.
        mensajes::GuionActivo g;
        auto* n = new txtdecimal(nullptr, 9, 2, c.miles);
        Ventana v(n);
        // The box starts with a text of its own, "0.00" when grouped, and the typed keys would mix
        // with it.
        n->clear();
        n->setFocus();
        teclear(n, QString::fromLatin1(c.tecleado));
        EXPECT_EQ(n->valor(), Decimal::leer(QString::fromLatin1(c.valor)).value()) << n->text().toStdString();
        salir_de(n);
        EXPECT_EQ(n->text(), QString::fromLatin1(c.al_salir));
        EXPECT_EQ(g.guion.mostrados.size(), c.avisa ? 1u : 0u);
        // EXPECT_EQ does not stop the test, so the list is checked again before its first entry is
        // read.
        if (c.avisa && !g.guion.mostrados.empty()) {
            EXPECT_EQ(g.guion.mostrados[0].texto, QString::fromUtf8("El valor %1 no es un número válido").arg(c.al_salir));
        }
    }
}

TEST(Listas, MuestranElTextoYGuardanElCodigo) {
    cmb combo;
    // The list alternates text and code, so these six parts make three rows.
    combo.llenar(QString::fromUtf8("Menú,M,Sub Menú,S,Ejecutable,E"));
    ASSERT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.itemText(0), QString::fromUtf8("Menú"));
    EXPECT_EQ(combo.itemText(1), QString::fromUtf8("Sub Menú"));
    EXPECT_FALSE(combo.isEditable());
    combo.setCurrentIndex(1);
    EXPECT_EQ(combo.valor(), "S");
    EXPECT_EQ(combo.currentText(), QString::fromUtf8("Sub Menú"));
    EXPECT_TRUE(combo.poner_valor("M"));
    EXPECT_EQ(combo.currentText(), QString::fromUtf8("Menú"));
    // An unknown code does more than return false: it also drops the earlier choice of "M", so
    // valor() becomes empty.
    EXPECT_FALSE(combo.poner_valor("Z"));
    EXPECT_EQ(combo.valor(), "");

    lst lista;
    lista.agregar("CAJA CENTRAL", "C01");
    lista.agregar("AGENCIA NORTE", "C02");
    EXPECT_EQ(lista.valor(), "") << "sin elección no hay valor";
    lista.setCurrentRow(1);
    EXPECT_EQ(lista.valor(), "C02");
    EXPECT_EQ(lista.texto_elegido(), "AGENCIA NORTE");
    // The blank after the code does not prevent the match.
    EXPECT_TRUE(lista.poner_valor("C01 "));
    EXPECT_EQ(lista.texto_elegido(), "CAJA CENTRAL");
}

// A move is caused by no button, so its own button is NoButton, while botones tells which ones are
// held down; that is what makes a move a drag. The point is in the coordinates of the viewport.
void raton(QWidget* vista, QEvent::Type tipo, const QPoint& punto, Qt::MouseButtons botones) {
    QMouseEvent e(tipo, QPointF(punto), vista->mapToGlobal(QPointF(punto)),
                  tipo == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, botones, Qt::NoModifier);
    QApplication::sendEvent(vista, &e);
}

// A window that refills itself when the current row changes reads the row
// the operator clicked or dragged to, never an empty value.
TEST(Listas, ElValorDeUnaFilaElegidaConElRatonYaEstaAlCambiarLaFila) {
    auto* lista = new lst;
    for (const char* c : {"C01", "C02", "C03"}) lista->agregar(QStringLiteral("CAJA ") + c, c);
    Ventana v(lista);
    QStringList leidos;
    // The value is read inside the signal, since reading it after the event would not show whether
    // it was ready in time.
    QObject::connect(lista, &QListWidget::currentRowChanged, lista, [&] { leidos << lista->valor(); });
    QWidget* vista = lista->viewport();
    const auto centro = [&](int fila) { return lista->visualItemRect(lista->item(fila)).center(); };

    raton(vista, QEvent::MouseButtonPress, centro(1), Qt::LeftButton);
    raton(vista, QEvent::MouseButtonRelease, centro(1), Qt::NoButton);
    // One entry means that the press changes the row and the release adds no second change.
    EXPECT_EQ(leidos, QStringList{"C02"}) << "un clic";

    leidos.clear();
    raton(vista, QEvent::MouseButtonPress, centro(0), Qt::LeftButton);
    raton(vista, QEvent::MouseMove, centro(2), Qt::LeftButton);
    raton(vista, QEvent::MouseButtonRelease, centro(2), Qt::NoButton);
    // The move jumps from row 0 to row 2 without touching row 1, so C02 is not read.
    EXPECT_EQ(leidos, (QStringList{"C01", "C03"})) << "pulsar y arrastrar";
    EXPECT_EQ(lista->valor(), "C03");

    leidos.clear();
    raton(vista, QEvent::MouseButtonPress, centro(2), Qt::LeftButton);
    raton(vista, QEvent::MouseButtonRelease, centro(2), Qt::NoButton);
    EXPECT_TRUE(leidos.isEmpty()) << "la fila ya elegida no cambia";
    EXPECT_EQ(lista->valor(), "C03");
}

// The first row carries the awkward values: a code padded with blanks, mantissa 12550 with 2
// decimals for 125.50, and the empty date. The second has plain ones to compare with.
Cursor cursor_de_prueba() {
    Cursor c("NCA_PRUEBA");
    c.columnas() = {{"Id_Recibo"}, {"Fecha"}, {"Importe"}, {"Vencido"}};
    c.filas_mut().push_back({Valor("R001      "), Valor(QDate(2026, 4, 4)), Valor(Decimal::desde_mantisa(12550, 2)), Valor(kFechaVacia)});
    c.filas_mut().push_back({Valor("R002"), Valor(QDate(2026, 12, 31)), Valor(Decimal(7)), Valor(QDate(2027, 1, 2))});
    return c;
}

TEST(Grilla, MuestraElCursorConLaFormaDeLaCasa) {
    grd g;
    // The shown columns follow this list, not the order of the result set. A name the result set
    // lacks still takes a column, with blank cells, so the count is 5.
    g.enlazar(cursor_de_prueba(), {"Id_Recibo", "Importe", "Fecha", "Vencido", "NoExiste"});
    auto* m = g.model();
    ASSERT_EQ(m->rowCount(), 2);
    ASSERT_EQ(m->columnCount(), 5);
    EXPECT_EQ(m->data(m->index(0, 0)).toString(), "R001");
    EXPECT_EQ(m->data(m->index(0, 1)).toString(), "125.50");
    EXPECT_EQ(m->data(m->index(0, 2)).toString(), "04/04/2026");
    EXPECT_EQ(m->data(m->index(0, 3)).toString(), "") << "la fecha vacía se muestra en blanco";
    EXPECT_EQ(m->data(m->index(1, 3)).toString(), "02/01/2027");
    EXPECT_EQ(m->data(m->index(1, 4)).toString(), "");
    g.encabezado(1, "Importe S/.");
    EXPECT_EQ(m->headerData(1, Qt::Horizontal).toString(), "Importe S/.");

    EXPECT_EQ(g.horizontalHeader()->height(), grd::kAltoEncabezado);
    EXPECT_EQ(g.verticalHeader()->defaultSectionSize(), grd::kAltoFila);
    EXPECT_EQ(g.verticalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
    EXPECT_EQ(g.horizontalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
    EXPECT_FALSE(g.verticalHeader()->isVisibleTo(&g));
    EXPECT_EQ(g.selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_EQ(g.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_TRUE(g.horizontalHeader()->styleSheet().contains("rgb(10,49,97)"));

    // The grid owns its result set: the host changes a row and refreshes.
    g.cursor().filas_mut()[1][0] = Valor("R999");
    g.refrescar();
    EXPECT_EQ(m->data(m->index(1, 0)).toString(), "R999");
    g.selectRow(1);
    EXPECT_EQ(g.fila_actual(), 1);
}

// A register too large for a result set is bound as a compact store of its
// texts: every cell shows, checks and aligns as it does from the result set,
// and the rows are found and read through the model alike.
TEST(Grilla, UnAlmacenDeTextosSeMuestraComoElCursor) {
    Cursor filas = cursor_de_prueba();
    // The two added columns give the check box a 1 and a 0, and the mask one text that is a number
    // within blanks and one that is not.
    filas.columnas().push_back({"Activo"});
    filas.columnas().push_back({"Cantidad"});
    filas.filas_mut()[0].insert(filas.filas_mut()[0].end(), {Valor(1), Valor(" 1234.5 ")});
    filas.filas_mut()[1].insert(filas.filas_mut()[1].end(), {Valor(0), Valor("SIN DATO")});
    QStringList nombres;
    for (int c = 0; c < filas.num_columnas(); ++c) nombres << filas.columna(c).nombre;
    almacen_textos almacen(nombres);
    // The store takes the values by position, so nombres had to be gathered in the same column
    // order.
    for (int f = 0; f < filas.filas(); ++f) almacen.agregar(odbc::Fila(filas.columnas(), filas.filas_mut()[size_t(f)]));

    const QStringList mostradas = {"Vencido", "Id_Recibo", "Importe", "Activo", "Cantidad", "Fecha", "NoExiste"};
    grd del_cursor, del_almacen;
    del_cursor.enlazar(filas, mostradas);
    // The store is moved into the grid, so almacen is not used after this.
    del_almacen.enlazar(std::move(almacen), mostradas);
    for (grd* g : {&del_cursor, &del_almacen}) {
        // These positions count the shown columns: 3 is Activo and 4 is Cantidad in mostradas,
        // though they stand at 4 and 5 in the result set.
        g->modelo()->casilla(3);
        g->modelo()->mascara(4, 2);
    }
    EXPECT_TRUE(del_almacen.cursor().vacio());
    auto* a = del_almacen.model();
    auto* c = del_cursor.model();
    ASSERT_EQ(a->rowCount(), 2);
    ASSERT_EQ(a->columnCount(), c->columnCount());
    // Two rows, seven columns and three roles give 42 comparisons, with the grid bound to the
    // result set as the reference.
    for (int f = 0; f < 2; ++f)
        for (int col = 0; col < c->columnCount(); ++col)
            for (int rol : {int(Qt::DisplayRole), int(Qt::CheckStateRole), int(Qt::TextAlignmentRole)}) {
                SCOPED_TRACE(QString("fila %1, columna %2, rol %3").arg(f).arg(col).arg(rol).toStdString());
                EXPECT_EQ(a->data(a->index(f, col), rol), c->data(c->index(f, col), rol));
            }
    EXPECT_EQ(a->data(a->index(0, 4)).toString(), "1,234.50") << "un texto que es número, con su máscara";
    EXPECT_EQ(a->data(a->index(0, 3), Qt::CheckStateRole).toInt(), int(Qt::Checked));

    struct Caso {
        const char* columna;
        const char* texto;
        int fila;
    };
    for (const modelo_cursor* m : {del_cursor.modelo(), del_almacen.modelo()}) {
        EXPECT_EQ(m->filas_leidas(), 2);
        EXPECT_EQ(m->texto(0, "id_recibo"), "R001") << "recortado, la columna sin distinguir mayúsculas";
        // A row past the end answers an empty text.
        EXPECT_EQ(m->texto(5, "Id_Recibo"), "");
        // The text sought is trimmed, so " R001 " finds row 0. An empty text finds no row, and the
        // number 0 in Activo is found by its text "0".
        for (const Caso& k : {Caso{"Id_Recibo", "R002", 1}, Caso{"Id_Recibo", " R001 ", 0}, Caso{"Id_Recibo", "R404", -1},
                              Caso{"Id_Recibo", "", -1}, Caso{"Activo", "0", 1}}) {
            SCOPED_TRACE(std::string(k.columna) + " " + k.texto);
            EXPECT_EQ(m->fila_de(k.columna, k.texto), k.fila);
        }
    }
}

TEST(Grilla, SinColumnasNoMuestraLaCabeceraYRespetaLaQueElAnfitrionOculta) {
    grd g;
    EXPECT_TRUE(g.horizontalHeader()->isHidden()) << "sin enlazar no hay columnas";
    g.enlazar(cursor_de_prueba());
    EXPECT_FALSE(g.horizontalHeader()->isHidden());
    g.enlazar(Cursor("NCA_VACIO"));
    EXPECT_TRUE(g.horizontalHeader()->isHidden());
    g.enlazar(cursor_de_prueba());
    EXPECT_FALSE(g.horizontalHeader()->isHidden());

    // A header the host hides stays hidden whatever is bound next.
    g.horizontalHeader()->hide();
    // Binding no columns hides the header on the grid's own account; the next binding would show
    // it again if the grid did not tell its own hiding from the host's.
    g.enlazar(Cursor("NCA_VACIO"));
    g.enlazar(cursor_de_prueba());
    EXPECT_TRUE(g.horizontalHeader()->isHidden());
}

TEST(Arbol, NodosBajoSuPadreYEventoDeMarcaSoloDelOperador) {
    treew arbol;
    imgtw imagenes;
    QPixmap cuadrado(32, 32);
    cuadrado.fill(Qt::red);
    ASSERT_TRUE(imagenes.agregar(1, "IconoM01", cuadrado));
    EXPECT_EQ(imagenes.icono("IconoM01").availableSizes().value(0, QSize(16, 16)), QSize(16, 16));
    // A file that cannot be loaded is refused, and its key is used below for a node that must then
    // have no icon.
    EXPECT_FALSE(imagenes.agregar(2, "IconoM02", QStringLiteral("no_existe.png")));
    arbol.poner_imagenes(&imagenes);
    arbol.poner_casillas(true);

    auto* m01 = arbol.agregar("", "M01", "Catastro", "M", "IconoM01", QColor(178, 10, 10), true);
    auto* e01 = arbol.agregar("M01", "E01", "Predios", "E", "IconoM02", azul_casa());
    // A node whose parent key is unknown is placed at the top level instead of being lost.
    auto* suelto = arbol.agregar("NOHAY", "E02", "Sin padre", "E");
    EXPECT_EQ(e01->parent(), m01);
    EXPECT_EQ(suelto->parent(), nullptr);
    EXPECT_EQ(arbol.nodo("E01"), e01);
    EXPECT_EQ(treew::etiqueta(e01), "E");
    EXPECT_FALSE(m01->icon(0).isNull());
    EXPECT_TRUE(e01->icon(0).isNull()) << "un icono que no cargó deja el nodo sin icono";
    EXPECT_TRUE(m01->isExpanded());
    EXPECT_EQ(e01->foreground(0).color(), QColor(10, 49, 97));

    QStringList marcas;
    QObject::connect(&arbol, &treew::nodo_check, [&](QTreeWidgetItem* n, bool si) { marcas << treew::clave(n) + (si ? "+" : "-"); });
    arbol.marcar(e01, true);
    EXPECT_TRUE(marcas.isEmpty()) << "marcar desde el programa no es un evento";
    EXPECT_TRUE(treew::marcado(e01));
    // Unlike marcar, a direct setCheckState counts as the operator's act and is signalled, so code
    // that must stay silent has to go through marcar.
    e01->setCheckState(0, Qt::Unchecked);  // what a click on the box does
    m01->setCheckState(0, Qt::Checked);
    // QTreeWidget reports text and check changes through the same itemChanged signal, so the tree
    // has to tell them apart.
    m01->setText(0, "Catastro y predios");  // no check change, no event
    EXPECT_EQ(marcas, QStringList({"E01-", "M01+"}));
}

TEST(Controles, UnaOpcionPorDefectoYRangos) {
    opts o;
    EXPECT_EQ(o.cantidad(), 1);
    EXPECT_EQ(o.valor(), 1);
    o.agregar("Por recibo");
    o.agregar("Por periodo");
    // Options count from 1 and one exists from the start, so the two added make 3 the last.
    o.poner_valor(3);
    EXPECT_EQ(o.valor(), 3);
    EXPECT_TRUE(o.styleSheet().contains("rgb(10,49,97)"));

    spn s;
    EXPECT_EQ(s.minimum(), 0);
    EXPECT_EQ(s.maximum(), 2147483647);
    chk c;
    EXPECT_EQ(c.text(), "Chk");
    c.poner_valor(1);
    EXPECT_EQ(c.valor(), 1);
}

}  // namespace

namespace {

// The grid locator: the first row beginning with the text, its case rule,
// its miss and empty-text rules, and the search box white or dark red.
TEST(Localizador, PrimeraFilaQueEmpiezaConElTextoSegunSusReglas) {
    using controles_base::Localizar;
    struct Caso {
        const char* texto;
        Localizar opciones;
        int fila;      // the row answered
        int elegida;   // the row chosen afterwards
        bool blanca;   // the box's mark
    };
    // By default case matters, a miss answers -1 and moves nothing, and an empty text goes to the
    // first row.
    const Localizar distingue{}, ignora{.caso = Localizar::Caso::Ignora};
    const Localizar primera{.al_fallar = Localizar::Fallo::Primera};
    const Localizar quieta{.al_fallar = Localizar::Fallo::Primera, .al_vaciar = Localizar::Vacio::Queda};
    // Row 2 is chosen before each search, so a 2 in the fourth column without a match means that
    // nothing moved. "ZZ" with primera answers 0 like a real match on the first row would, and the
    // box's colour is what tells them apart. Leading blanks are ignored, so "  LUI" finds LUIS.
    const Caso casos[] = {
        {"ROSA", distingue, 1, 1, true},
        {"rosa", distingue, -1, 2, false},  // a miss leaves the row chosen before
        {"rosa", ignora, 1, 1, true},
        {"ZZ", primera, 0, 0, false},       // a miss chooses the first row
        {"", distingue, 0, 0, true},
        {"  ", quieta, -1, 2, true},        // an emptied box moves nothing
        {"ZZ", quieta, 0, 0, false},
        {"  LUI", distingue, 2, 2, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        Cursor filas("NCA_PRUEBA");
        filas.columnas() = {{"Nombre"}};
        for (const char* n : {"ANA", "ROSA MARIA", "LUIS"}) filas.filas_mut().push_back({Valor(n)});
        grd g;
        g.enlazar(std::move(filas));
        g.selectRow(2);
        txt caja;
        // The text sought is passed on its own; caja stays empty here and serves to receive the
        // colour.
        EXPECT_EQ(controles_base::localizar(&g, &caja, "Nombre", c.texto, c.opciones), c.fila);
        EXPECT_EQ(g.fila_actual(), c.elegida);
        EXPECT_EQ(caja.palette().color(QPalette::Base) == QColor(Qt::white), c.blanca);
    }
}

}  // namespace
