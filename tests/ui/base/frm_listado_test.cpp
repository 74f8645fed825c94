// The list window over the vehicles, with the test record dialog: the grid
// bound to its data call with the widths of the model, and the saved key
// selected again after "Nuevo" and "Editar".
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>

#include "core/mensajes.h"
#include "core/texto.h"
#include "tests/comun/entorno.h"
#include "tests/ui/base/dialogo_prueba.h"
#include "ui/base/frm_listado.h"
#include "ui/base/modelo_cursor.h"

namespace {
using controles_base::frm_listado;
using prueba_ui::frm_vehiculo_prueba;

class frm_vehiculos_prueba : public frm_listado {
public:
    // The lambda runs the data call when the list is read, not here, so a later read sees vehicles
    // saved in between. Id_Vehiculo is given 110 as its width; the other two leave it out and take
    // one worked out by the list.
    frm_vehiculos_prueba()
        : frm_listado([] { return Datos::aa_clase_base_datos_aa().listado<Entidades::veh_vehiculos>(); },
                      {{"Id_Vehiculo", "Id.", 110}, {"Placa", "Placa"}, {"Descripcion", QString::fromUtf8("Descripción")}},
                      "Id_Vehiculo", "frm_vehiculo_prueba") {}
};

class Listado : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIERE_SERVIDOR();
        prueba_ui::registrar_claves_vehiculo_prueba();
        g_.guion.mostrados.clear();  // a key row another process wrote first is refused aloud
    }
    // As a member it is active before SetUp runs and until the test ends, so the notices of
    // dialogs opened inside the tests go to its script.
    mensajes::GuionActivo g_;
};

TEST_F(Listado, NuevoYEditarAbrenElDialogoYVuelvenALaClaveGrabada) {
    // Two vehicles so that the list has more than one row.
    for (const char* placa : {"LST01", "LST02"}) {
        // release() passes ownership to this loop, which is why it ends in a delete. The
        // static_cast is unchecked and relies on that name being registered for
        // frm_vehiculo_prueba.
        auto d = static_cast<frm_vehiculo_prueba*>(ventanas::crear("frm_vehiculo_prueba").release());
        d->placa->setText(placa);
        d->marca->poner_valor("T01");
        ASSERT_TRUE(d->grabar());
        delete d;
    }
    frm_vehiculos_prueba w;
    ASSERT_TRUE(w.iniciar({}));
    // The table is shared with other processes, so counts are compared with this starting value
    // and never with a fixed number.
    const int antes = w.grilla->model()->rowCount();
    EXPECT_GE(antes, 2);
    EXPECT_EQ(w.grilla->fila_actual(), 0) << "the first row is current";
    EXPECT_EQ(w.grilla->model()->headerData(1, Qt::Horizontal).toString(), "Placa");
    EXPECT_EQ(w.grilla->columnWidth(0), 110) << "a width given wins";
    EXPECT_GT(w.grilla->columnWidth(1), 0);

    QString titulo;
    // The callback has to be set before nuevo() is called: by the time nuevo() returns, the dialog
    // has been filled, saved and closed, and the checks below read what was captured by reference.
    prueba_ui::cuando_abra([&](QWidget* d) {
        auto* v = static_cast<frm_vehiculo_prueba*>(d);
        titulo = v->windowTitle();
        v->placa->setText("LST03");
        v->marca->poner_valor("N01");
        v->grabar();
    });
    w.nuevo();
    EXPECT_EQ(titulo, "Nuevo vehiculo");
    EXPECT_GE(w.grilla->model()->rowCount(), antes + 1) << "the list is read again (other processes add vehicles too)";
    // The key is kept, not the row number, because another read can put the same vehicle on a
    // different row.
    const QString nueva = w.clave_actual();
    EXPECT_EQ(w.grilla->cursor().texto(w.grilla->fila_actual(), "Placa"), "LST03") << "the saved key is current";

    // Cancelled: nothing moves. Saved: the edited key is current again.
    w.grilla->selectRow(0);
    const QString primera = w.clave_actual();
    QString editada;
    // The dialog's id is copied before cancelar(), while the dialog still exists. It must equal
    // the key of row 0, which proves that editar() passes on the current row's key.
    prueba_ui::cuando_abra([&](QWidget* d) {
        editada = static_cast<frm_vehiculo_prueba*>(d)->id->text();
        static_cast<frm_vehiculo_prueba*>(d)->cancelar();
    });
    w.editar();
    EXPECT_EQ(editada, primera);
    EXPECT_EQ(w.clave_actual(), primera);

    // Looks up the row that holds the saved key now. Selecting it first matters because editar()
    // works on whatever row is current, and the cancelled edit left row 0 current.
    const int fila = controles_base::fila_de_clave(w.grilla->cursor(), "Id_Vehiculo", nueva);
    w.grilla->selectRow(fila);
    prueba_ui::cuando_abra([&](QWidget* d) {
        auto* v = static_cast<frm_vehiculo_prueba*>(d);
        v->descripcion->poner_valor("EDITADO EN LISTA");
        v->grabar();
    });
    w.editar();
    EXPECT_EQ(w.clave_actual(), nueva);
    EXPECT_EQ(w.grilla->cursor().texto(w.grilla->fila_actual(), "Descripcion"), "EDITADO EN LISTA");
}

TEST_F(Listado, EditarSinFilaNoAbreNada) {
    // The source returns a Cursor with no columns and no rows. iniciar() still succeeds with it,
    // so an empty list is a valid state and not a failed opening.
    frm_listado w([] { return Cursor(); }, {{"Id_Vehiculo", "Id."}}, "Id_Vehiculo", "frm_vehiculo_prueba");
    ASSERT_TRUE(w.iniciar({}));
    // Has to exist before editar() is called in order to notice a window opened by that call.
    prueba_ui::Vigia vigia;
    w.editar();
    EXPECT_TRUE(vigia.mostradas.empty());
    EXPECT_EQ(w.clave_actual(), "");
}

}  // namespace

namespace {

TEST(ListadoForma, LosBotonesPropiosVanAlPieBajoLaGrilla) {
    frm_listado w([] { return Cursor(); }, {{"Id", "Id."}}, "Id", "frm_vehiculo_prueba");
    auto* propio = w.agregar_boton("btnpropio", "Propio");
    // Positions are settled by the layout, which runs once the window is shown and its pending
    // events are processed; geometry read earlier would mean nothing.
    w.show();
    QApplication::processEvents();
    // The casts give the braced list a single element type. QRect::bottom() is top + height - 1,
    // so a grid at 0 with height 100 ends at 99 and a button directly below it starts at 100.
    for (QWidget* b : {static_cast<QWidget*>(w.btnnuevo), static_cast<QWidget*>(w.btneditar), static_cast<QWidget*>(propio)})
        EXPECT_GE(b->geometry().top(), w.grilla->geometry().bottom()) << b->objectName().toStdString();
    EXPECT_GT(propio->geometry().left(), w.btneditar->geometry().left());
}

}  // namespace

namespace {

// The pieces a list window adds around its grid.
class listado_forma : public frm_listado {
public:
    // The cursor carries three columns and the grid is given two. Apodo is held back so that the
    // test can ask for it later without changing the source.
    listado_forma()
        : frm_listado(
              [] {
                  Cursor c("NCA_FORMA");
                  c.columnas() = {{"Id"}, {"Nombre"}, {"Apodo"}};
                  // Values go in the order of columnas(): K1 is the Id, ANA the Nombre and ANITA
                  // the Apodo.
                  c.filas_mut().push_back({Valor("K1"), Valor("ANA"), Valor("ANITA")});
                  return c;
              },
              {{"Id", "Id."}, {"Nombre", "Nombre"}}, "Id", "frm_vehiculo_prueba") {}
    using frm_listado::como_imagen;
    using frm_listado::poner_columnas;
};

TEST(ListadoForma, LasCabecerasCompartenColumnaLasColumnasCambianAlLeerYUnBotonVaEnImagen) {
    listado_forma w;
    auto* corta = new controles_base::txt(&w);
    auto* larga = new controles_base::txt(&w);
    w.cabecera("Ver", corta);
    w.cabecera("Buscar por nombre", larga);
    ASSERT_TRUE(w.iniciar({}));
    w.show();
    QApplication::processEvents();
    EXPECT_EQ(corta->geometry().left(), larga->geometry().left()) << "the labels of the rows share one column";
    EXPECT_LT(corta->geometry().bottom(), w.grilla->geometry().top());

    EXPECT_EQ(w.grilla->model()->headerData(1, Qt::Horizontal).toString(), "Nombre");
    w.poner_columnas({{"Id", "Id."}, {"Apodo", "Apodo"}});
    EXPECT_EQ(w.grilla->model()->headerData(1, Qt::Horizontal).toString(), "Nombre") << "until the list is read again";
    // Reading again applies the columns set above and selects the row whose key is K1. Grid column
    // 1 then shows ANITA, the cursor's third column, so grid columns are matched by name and not
    // by position.
    w.cargar("K1");
    EXPECT_EQ(w.grilla->model()->headerData(1, Qt::Horizontal).toString(), "Apodo");
    EXPECT_EQ(w.grilla->model()->data(w.grilla->model()->index(0, 1)).toString(), "ANITA");
    EXPECT_EQ(w.clave_actual(), "K1");

    // The caption gives way to the picture and the description moves to the tooltip, so the button
    // can still be identified without text.
    w.como_imagen(w.btnnuevo, "add.png", "Agregar Registro");
    EXPECT_TRUE(w.btnnuevo->text().isEmpty());
    EXPECT_EQ(w.btnnuevo->toolTip(), "Agregar Registro");
    EXPECT_EQ(w.btnnuevo->size(), QSize(40, 36));
}

}  // namespace

namespace {

// A list kept as texts: the key's row is current after a read, the key is
// read back from the store, and a read that fails part-way lists nothing.
class frm_lista_compacta : public frm_listado {
public:
    explicit frm_lista_compacta(int resultado)
        : frm_listado({}, {{"Id", "Id.", 80}, {"Nombre", "Nombre", 0}}, "Id", "frm_vehiculo_prueba") {
        // The base gets an empty data call because this reader replaces it: it hands rows one at a
        // time to the receiver and reports the outcome in its return value.
        filas_compactas([resultado](const odbc::Receptor& r) {
            // The order is the reverse of the grid's, and Id is padded to four characters, as in
            // "B2  ". The checks expect "B2", so the padding must be gone from the key before it
            // is compared or returned.
            const std::vector<Cursor::Columna> columnas = {{"Nombre", 0, 30}, {"Id", 0, 4}};
            for (const char* id : {"A1", "B2", "C3"}) {
                const std::vector<Valor> valores = {Valor(QString("NOMBRE ") + id), Valor(QString(id) + "  ")};
                r(odbc::Fila(columnas, valores));
            }
            // The outcome is known after the three rows were already delivered. With -1 the list
            // must therefore drop rows it has received, not merely stop taking more.
            return resultado;
        });
    }
};

TEST(ListadoForma, LasFilasCompactasSeEligenPorClaveYUnaLecturaFallidaNoListaNada) {
    struct Caso {
        int resultado;
        QString elegir;
        int filas;
        QString actual;
    };
    // B2 is found and becomes current. Z9 does not exist and an empty key asks for nothing, so
    // both fall back to the first row, A1. The failed read leaves no rows and an empty key, even
    // though B2 had been delivered.
    for (const Caso& c : {Caso{1, "B2", 3, "B2"}, Caso{1, "Z9", 3, "A1"}, Caso{1, "", 3, "A1"}, Caso{-1, "B2", 0, ""}}) {
        SCOPED_TRACE(c.elegir.toStdString() + " " + std::to_string(c.resultado));
        frm_lista_compacta w(c.resultado);
        w.cargar(c.elegir);
        // Compact rows are not kept in the cursor, which stays empty even when three rows are
        // listed; values have to be read through the model.
        EXPECT_TRUE(w.grilla->cursor().vacio());
        EXPECT_EQ(w.grilla->model()->rowCount(), c.filas);
        EXPECT_EQ(w.clave_actual(), c.actual);
        if (c.filas > 0) {
            EXPECT_EQ(w.grilla->model()->data(w.grilla->model()->index(1, 1)).toString(), "NOMBRE B2") << "en el orden de las columnas";
            // Nombre has width 0 in the grid's definition, so its width comes from the column as
            // read, whose size is 30 characters.
            EXPECT_GE(w.grilla->columnWidth(1), QFontMetrics(w.grilla->font()).averageCharWidth() * 30)
                << "ancho de la columna leída";
        }
    }
}

}  // namespace
