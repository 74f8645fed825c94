// The selection window over rows the test makes: the key handed back by a
// double-click or Enter, "X" from the close box, the filter sent from its
// number of characters, and the rows reaching the grid a block at a time.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QApplication>

#include "tests/comun/ayuda_ui.h"
#include "ui/base/frm_seleccion.h"
#include "ui/base/modelo_cursor.h"

namespace {
using controles_base::frm_seleccion;

// Keys are the prefix plus the row index padded to four digits: filas(3) gives K0000 to K0002,
// named FILA 0 to FILA 2. Key and name differ, so a test can tell which of them was handed back.
Cursor filas(int n, const QString& prefijo = "K") {
    Cursor c("NCA_PRUEBA");
    c.columnas() = {{"Id"}, {"Nombre"}};
    for (int i = 0; i < n; ++i)
        c.filas_mut().push_back({Valor(prefijo + QString::number(i).rightJustified(4, '0')), Valor("FILA " + QString::number(i))});
    return c;
}

class seleccion_prueba : public frm_seleccion {
public:
    // The list view takes the name of one column to show, the grid a set of columns with their
    // titles. With minimo at 0 no filter is set up and the rows are read on opening.
    explicit seleccion_prueba(Vista vista, int minimo = 0) : frm_seleccion(vista) {
        if (vista == Vista::Lista)
            poner_fuente([this](const QString& f) { return leida(f); }, "Id", "Nombre");
        else
            poner_fuente([this](const QString& f) { return leida(f); }, "Id", {{"Id", "Clave"}, {"Nombre", "Nombre"}});
        if (minimo > 0) poner_filtro("Buscar", minimo);
    }
    // Notes each request before answering, so pedidos shows both how many calls were made and the
    // exact text sent. An empty filter gives 3 rows; "ABC" gives 1000, from ABC0000 to ABC0999.
    Cursor leida(const QString& filtro) {
        pedidos << filtro;
        return filas(filtro.isEmpty() ? 3 : 1000, filtro.isEmpty() ? "K" : filtro);
    }
    QStringList pedidos;
};

// sendEvent delivers the key before returning, so the caller can check the effect on the next
// line, and it leaves ownership of the event here, which allows it to live on the stack.
void tecla(QWidget* w, int k) {
    QKeyEvent pulsada(QEvent::KeyPress, k, Qt::NoModifier);
    QApplication::sendEvent(w, &pulsada);
}

TEST(Seleccion, DobleClicOEnterDevuelvenLaClaveYCerrarDevuelveX) {
    struct Caso {
        const char* nombre;
        frm_seleccion::Vista vista;
        bool por_enter;
    };
    for (const Caso& c : {Caso{"lista, doble clic", frm_seleccion::Vista::Lista, false},
                          Caso{"lista, Enter", frm_seleccion::Vista::Lista, true},
                          Caso{"rejilla, doble clic", frm_seleccion::Vista::Rejilla, false},
                          Caso{"rejilla, Enter", frm_seleccion::Vista::Rejilla, true}}) {
        SCOPED_TRACE(c.nombre);
        seleccion_prueba w(c.vista);
        ASSERT_TRUE(w.iniciar({}));
        EXPECT_EQ(w.pedidos, QStringList({""})) << "without a filter the rows are read at the opening";
        EXPECT_EQ(w.retorno, QVariant(QString("X")));
        // The window has either a list or a grid depending on its view; the shared base class lets
        // the same steps serve both.
        QAbstractItemView* v = w.lista ? static_cast<QAbstractItemView*>(w.lista) : w.grilla;
        ASSERT_EQ(v->model()->rowCount(), 3);
        if (w.lista) { EXPECT_EQ(w.lista->item(1)->text(), "FILA 1"); }

        // Nothing chosen: nothing handed back, the window stays.
        tecla(v, Qt::Key_Return);
        EXPECT_EQ(w.retorno, QVariant(QString("X")));

        QVariant recibido;
        // Connected before the choice is made, because the key travels as the argument of this
        // signal when the window closes.
        QObject::connect(&w, &controles_base::frm_base::cerrado, [&](const QVariant& r) { recibido = r; });
        const QModelIndex i = v->model()->index(1, 0);
        // Enter acts on the current row, so one must be set first. Row 1 has to give K0001, its
        // key, and not the FILA 1 it displays.
        v->setCurrentIndex(i);
        // Key_Enter is the keypad key and Key_Return, sent above with nothing chosen, the main
        // one. The double-click is made by emitting the view's own signal, so no mouse position is
        // needed.
        if (c.por_enter)
            tecla(v, Qt::Key_Enter);
        else if (w.lista)
            emit w.lista->itemDoubleClicked(w.lista->item(1));
        else
            emit w.grilla->doubleClicked(i);
        EXPECT_EQ(recibido, QVariant(QString("K0001")));
    }
    // A new window is used because those above have already handed back a key; here retorno still
    // holds its initial "X" when the window closes.
    seleccion_prueba w(frm_seleccion::Vista::Lista);
    w.iniciar({});
    QVariant recibido;
    QObject::connect(&w, &controles_base::frm_base::cerrado, [&](const QVariant& r) { recibido = r; });
    w.show();
    w.close();
    EXPECT_EQ(recibido, QVariant(QString("X")));
}

TEST(Seleccion, ElFiltroVaAlServidorDesdeSuNumeroDeCaracteresYLaRejillaMuestraPorBloques) {
    seleccion_prueba w(frm_seleccion::Vista::Rejilla, 3);
    ASSERT_TRUE(w.iniciar({}));
    ASSERT_TRUE(w.filtro);
    EXPECT_TRUE(w.pedidos.isEmpty()) << "a window that filters reads nothing before the text";
    EXPECT_EQ(w.grilla->model()->rowCount(), 0);

    // Outer blanks do not count: "AB " has three characters but trims to two, below the minimum of
    // 3, while " ABC" trims to exactly three and is sent without its blank.
    w.filtro->setText("AB ");
    w.filtrar();
    EXPECT_TRUE(w.pedidos.isEmpty()) << "two characters are below the minimum";
    w.filtro->setText(" ABC");
    w.filtrar();
    EXPECT_EQ(w.pedidos, QStringList({"ABC"}));

    // The same model is checked again after the last filtrar(), so filtering has to refill this
    // model and not put another in its place.
    auto* m = w.grilla->model();
    EXPECT_EQ(m->rowCount(), frm_seleccion::kBloque) << "only the first block reaches the view";
    EXPECT_TRUE(m->canFetchMore({}));
    m->fetchMore({});
    EXPECT_EQ(m->rowCount(), 2 * frm_seleccion::kBloque);
    while (m->canFetchMore({})) m->fetchMore({});
    EXPECT_EQ(m->rowCount(), 1000);
    // Row 999 can be selected only after the loop above has brought in all the blocks.
    w.grilla->selectRow(999);
    EXPECT_EQ(w.clave_actual(), "ABC0999");

    // Back below the minimum: the rows go, no call is made.
    w.filtro->setText("AB");
    w.filtrar();
    EXPECT_EQ(w.pedidos.size(), 1);
    EXPECT_EQ(m->rowCount(), 0);
}

TEST(Seleccion, ElModeloLeePorPartesHastaQueNoHayMas) {
    controles_base::modelo_cursor m;
    int lecturas = 0;
    // The reader appends up to 150 rows to the cursor it is given and returns whether more remain,
    // stopping at 320. Each value is the row's own index, so a lost or repeated row would show in
    // the data.
    m.por_bloques(100, [&](Cursor& c) {
        ++lecturas;
        for (int i = 0; i < 150 && c.filas() < 320; ++i) c.filas_mut().push_back({Valor(QString::number(c.filas()))});
        return c.filas() < 320;
    });
    Cursor primera("NCA_PARTES");
    primera.columnas() = {{"Id"}};
    for (int i = 0; i < 50; ++i) primera.filas_mut().push_back({Valor(QString::number(i))});
    // The first part, 50 rows, is smaller than a block and is shown as it is, without calling the
    // reader.
    m.enlazar(std::move(primera));
    EXPECT_EQ(m.rowCount(), 50);
    std::vector<int> vistas;
    while (m.canFetchMore({})) {
        m.fetchMore({});
        vistas.push_back(m.rowCount());
    }
    // Going to 150 needs more than the 50 held, so the first read brings 200. Going to 250 needs
    // the second, which reaches 320 and reports the end. The last step shows the 70 rows already
    // held and calls nothing.
    EXPECT_EQ(vistas, (std::vector<int>{150, 250, 320}));
    EXPECT_EQ(lecturas, 2) << "the reader is asked only when the next block is not held yet";
    EXPECT_EQ(m.data(m.index(319, 0)).toString(), "319");
}

}  // namespace

namespace {

// A grid with a locator of the given rules over the three rows FILA 0..2.
class localizador_prueba : public frm_seleccion {
public:
    explicit localizador_prueba(controles_base::Localizar reglas) : frm_seleccion(Vista::Rejilla) {
        // The column list's type is written out so that the call takes the grid form of
        // poner_fuente. The key column Id is not among the visible ones.
        poner_fuente([](const QString&) { return filas(3); }, "Id", QList<controles_base::columna_grilla>{{"Nombre", "Nombre"}});
        poner_localizador("Nombre", reglas);
    }
};

TEST(Seleccion, ElLocalizadorSigueSusReglasDeMayusculasYDeFallo) {
    using controles_base::Localizar;
    // The default rules distinguish case and leave the current row alone on a failure; the second
    // set ignores case and goes to the first row.
    const Localizar distingue{}, ignora_y_primera{.caso = Localizar::Caso::Ignora, .al_fallar = Localizar::Fallo::Primera};
    struct Caso {
        const char* nombre;
        Localizar reglas;
        const char* texto;
        int fila;  // after standing on the last row
        bool rojo;
    };
    for (const Caso& c : {Caso{"igual", distingue, "FILA 1", 1, false}, Caso{"minusculas", distingue, "fila 1", 2, true},
                          Caso{"minusculas sin distinguir", ignora_y_primera, "fila 1", 1, false},
                          Caso{"ninguna, a la primera", ignora_y_primera, "OTRA", 0, true}}) {
        SCOPED_TRACE(c.nombre);
        localizador_prueba w(c.reglas);
        ASSERT_TRUE(w.iniciar({}));
        ASSERT_TRUE(w.localizador);
        // Starting on the last row separates the outcomes: a failed search that stays gives 2, one
        // that goes to the first row gives 0, and a match gives 1.
        w.grilla->selectRow(2);
        w.localizador->setText(QString::fromLatin1(c.texto));
        EXPECT_EQ(w.grilla->fila_actual(), c.fila);
        // A failure is recognised by a base colour other than white, so the check does not depend
        // on the exact shade. Going to the first row still counts as a failure and is marked.
        EXPECT_EQ(w.localizador->palette().color(QPalette::Base) != QColor(Qt::white), c.rojo);
    }
}

}  // namespace
