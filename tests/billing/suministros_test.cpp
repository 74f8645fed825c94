// The service-connection windows and panels over a world of the test's own:
// the finder, the connection list, the roll, the meter chooser, the meter
// card and the connection summary.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTimer>

#include "billing/frm_buscar_suministro.h"
#include "billing/frm_generar_padron_suministro.h"
#include "billing/frm_seleccion_medidores_disponibles.h"
#include "billing/frm_suministro_datos.h"
#include "billing/frm_suministros_listado.h"
#include "core/ajustes.h"
#include "core/contexto.h"
#include "core/mensajes.h"
#include "datos/registry/datos_generales.h"
#include "reports/escritorio.h"
#include "reports/impresion.h"
#include "reports/libro_xlsx.h"
#include "tests/comun/ayuda_reportes.h"
#include "tests/comun/ayuda_ui.h"
#include "tests/comun/escritorio_prueba.h"
#include "tests/comun/sql_prueba.h"
#include "tests/comun/suministros_prueba.h"
#include "tests/comun/ventana_prueba.h"
#include "ui/base/frm_datos.h"
#include "ui/base/modelo_cursor.h"
#include "ui/base/ventanas.h"
#include "ui/listas/cntmedidor.h"
#include "ui/listas/cntpresum.h"

namespace {

using controles_base::frm_base;

// The texts of a grid's shown column, in the order shown.
QStringList columna(const controles_base::grd* g, int c) {
    // Read through the view's model, so the values follow the rows as displayed, with padding
    // trimmed. An empty grid gives an empty list.
    QStringList r;
    for (int i = 0; i < g->model()->rowCount(); ++i) r << g->model()->index(i, c).data().toString().trimmed();
    return r;
}

// The key of each shown row of a grid bound to a result set.
QStringList claves(const controles_base::grd* g, const char* col) {
    // The row position on screen and the row in the result set are separate numbers: fila_origen
    // maps the shown row to its source row before the cursor is read. The key need not be in a
    // visible column.
    QStringList r;
    for (int i = 0; i < g->model()->rowCount(); ++i) r << g->cursor().texto(g->modelo()->fila_origen(i), col).trimmed();
    return r;
}

// Chooses a value the way a user does. Qt does not emit activated when the index is set from code,
// so it is emitted here by hand; without it the slots that fill the dependent combos or search
// again would not run. The cast is unchecked, so the combo has to be a cmb. A value that is not in
// the list ends this helper alone, and the calling test goes on with a recorded failure.
void elegir(QComboBox* c, const QString& valor) {
    auto* l = static_cast<controles_base::cmb*>(c);
    ASSERT_TRUE(l->poner_valor(valor)) << valor.toStdString();
    emit c->activated(c->currentIndex());
}

// A window registered for one test instead of the real one.
struct Suplente {
    Suplente(const QString& nombre, std::function<QVariant(const QVariantList&)> respuesta) : nombre_(nombre) {
        // Held by shared pointer so that the factory and the windows it makes use one copy of the
        // answer, and a window can still call it whatever happens to the factory.
        auto r = std::make_shared<std::function<QVariant(const QVariantList&)>>(std::move(respuesta));
        // The factory keeps a raw pointer to this Suplente and writes into it when the window
        // opens. The object therefore has to stay alive, at the same address, for as long as a
        // test can open a window under this name.
        ventanas::registrar_ventana(nombre, [r, this] {
            struct W : frm_base {
                std::shared_ptr<std::function<QVariant(const QVariantList&)>> r;
                Suplente* s;
                // Notes the arguments and the count before asking for the answer, and puts the
                // answer in retorno before the window closes, which is where the caller picks it
                // up.
                bool iniciar(const QVariantList& a) override {
                    s->argumentos = a;
                    ++s->abierto;
                    retorno = (*r)(a);
                    // The zero timer fires from the event loop, so cerrar runs after iniciar has
                    // returned and not in the middle of opening. With the window as context
                    // object, the timer is dropped if the window is destroyed first.
                    QTimer::singleShot(0, this, [this] { cerrar(); });  // answers as soon as it shows
                    return true;
                }
            };
            auto* w = new W;
            w->r = r;
            w->s = this;
            // W is local to this lambda, so it is handed over as the base type, which is what the
            // registry's callers work with.
            return static_cast<frm_base*>(w);
        }, ventanas::Modo::Modal);
    }
    QString nombre_;
    // The arguments of the latest opening; an earlier call's are overwritten. Still empty when the
    // window was not opened, so a test that expects no arguments checks abierto as well.
    QVariantList argumentos;
    int abierto = 0;
};

class Suministros : public ::testing::Test {
protected:
    // The order matters: the context comes before the world, and the branch is loaded by the key
    // the world has just created. A fatal failure here keeps the test body from running.
    void SetUp() override {
        REQUIERE_SERVIDOR();
        ASSERT_TRUE(preparar_contexto());
        w = std::make_unique<prueba::MundoSuministros>();
        prueba_ui::usuario_de_prueba();
        // Makes the world's first branch the current one. The windows opened without arguments
        // start in it, which is why the tests put their main rows in suc and the ones that must
        // stay out in suc2.
        app().oSuc = std::make_shared<Entidades::gen_sucursal>(
            Datos::aa_clase_base_datos_aa().cargar<Entidades::gen_sucursal>(w->suc));
    }
    // Runs even when SetUp stopped early; resetting an empty pointer does nothing, so it needs no
    // checks. The user and branch are shared by the whole application and would otherwise carry
    // over into the next test.
    void TearDown() override {
        app().oUser.reset();
        app().oSuc.reset();
        w.reset();
    }
    // A connection of the world without a meter, held by a person of its own.
    QString conexion(const QString& apellido, const QString& sucursal, int agua = 1) {
        // A fresh 8-character key and an empty meter key. The holder is a new person per call, so
        // searching by surname can single out one connection even though they share the property.
        Entidades::gen_suministros s = w->registro(prueba::clave_unica("Z", 8), QString(), sucursal);
        s.Id_Titular() = w->persona(apellido);
        s.Agua() = agua;
        // EXPECT and not ASSERT, since gtest's fatal assertions need a function that returns void.
        // After a failed insert the key is still returned and the test fails further on too.
        EXPECT_GT(Datos::Generales().suministro_insertar(s), 0);
        return s.Id_Suministro().t();
    }

    // Created anew by SetUp and released by TearDown, so rows and keys are not shared between
    // tests.
    std::unique_ptr<prueba::MundoSuministros> w;
    // Collects the texts of the messages the windows raise, in order. A test reads the latest with
    // textos().last(), or joins them to explain a failed save.
    mensajes::GuionActivo g;
};

// ---------------------------------------------------------------- finder

TEST_F(Suministros, BuscadorFiltraDesdeElCuartoCaracter) {
    // Three connections in the current branch and one outside it. The second GARCIA must stay out
    // of both the total of 3 and the search results.
    const QString a = conexion("GARCIA", w->suc), b = conexion("GARCES", w->suc);
    conexion("QUISPE", w->suc);
    conexion("GARCIA", w->suc2);
    auto f = prueba_ui::crear<frm_buscar_suministro>("frm_buscar_suministro");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->windowTitle(), "Buscar Suministro");
    EXPECT_EQ(f->retorno.toString(), "X");
    // Without arguments: the current branch, which can be changed.
    EXPECT_EQ(f->CmbSucursal->valor(), w->suc);
    EXPECT_TRUE(f->CmbSucursal->isEnabled());
    EXPECT_EQ(f->LblTotal->text(), "3");
    EXPECT_EQ(f->CmbFiltro->valor(), "APT");
    EXPECT_EQ(f->LblMostrados->text(), "Doble click para seleccionar suministro - 0 Mostrados");

    f->TxtFiltro->setText("GAR");
    EXPECT_EQ(f->grilla->model()->rowCount(), 0);
    f->TxtFiltro->setText("GARC");
    EXPECT_EQ(claves(f->grilla, "Id_Suministro"), QStringList({b, a}));  // ordered by the text shown
    EXPECT_EQ(f->LblMostrados->text(), "Doble click para seleccionar suministro - 2 Mostrados");
    // The leading space does not spoil the match. The world's own suffix after the surname narrows
    // the two rows to one.
    f->TxtFiltro->setText(" GARCIA " + w->k);
    EXPECT_EQ(claves(f->grilla, "Id_Suministro"), QStringList({a}));
    f->TxtFiltro->setText("GAR");   // back to three: what is shown stays
    EXPECT_EQ(claves(f->grilla, "Id_Suministro"), QStringList({a}));
    // Four characters, so this search does run: no row matches, the grid empties and the box takes
    // the no-match colour. Clearing the text afterwards empties the grid too but restores the
    // colour, unlike going back to three characters, which leaves the last result alone.
    f->TxtFiltro->setText("ZZZZ");
    EXPECT_EQ(f->grilla->model()->rowCount(), 0);
    EXPECT_EQ(f->TxtFiltro->palette().color(QPalette::Base).red(), controles_base::kSinCoincidenciaRojo);
    f->TxtFiltro->setText("");
    EXPECT_EQ(f->grilla->model()->rowCount(), 0);
    EXPECT_NE(f->TxtFiltro->palette().color(QPalette::Base).red(), controles_base::kSinCoincidenciaRojo);

    // Owner, block and street search their column and show the owner.
    for (const auto& [filtro, texto] : {std::pair{"APP", "DUENO " + w->k}, std::pair{"MNZ", "MANZANA " + w->k},
                                        std::pair{"VIA", "CALLE " + w->k}}) {
        SCOPED_TRACE(filtro);
        // Some text is left in the box first, so that finding it empty after the filter changes
        // proves the change cleared it.
        f->TxtFiltro->setText("ALGO");
        elegir(f->CmbFiltro, filtro);
        EXPECT_TRUE(f->TxtFiltro->text().isEmpty());
        f->TxtFiltro->setText(texto);
        // The three connections of the branch hang from the same property, so its owner, block and
        // street each find all of them. The suc2 row stays out here as well.
        EXPECT_EQ(f->grilla->model()->rowCount(), 3);
        EXPECT_TRUE(f->grilla->isColumnHidden(0));
        EXPECT_TRUE(columna(f->grilla, 1).first().startsWith("DUENO"));
    }

    // A double-click hands back the row's key.
    elegir(f->CmbFiltro, "APT");
    f->TxtFiltro->setText("QUISPE");
    f->grilla->setCurrentIndex(f->grilla->model()->index(0, 0));
    // Called directly, so this covers what is handed back and not the signal's wiring. The row has
    // to be current beforehand, since elegir takes no row of its own.
    f->elegir();
    EXPECT_EQ(f->retorno.toString().size(), 8);
    EXPECT_NE(f->retorno.toString(), "X");
}

TEST_F(Suministros, BuscadorConLaSucursalFijada) {
    conexion("GARCIA", w->suc2);
    // The arguments are the branch and whether it is fixed. suc2 is not the current branch, so
    // seeing it selected, with a total of 1, shows that the argument wins over the default.
    auto f = prueba_ui::crear<frm_buscar_suministro>("frm_buscar_suministro", {w->suc2, true});
    ASSERT_TRUE(f);
    EXPECT_EQ(f->CmbSucursal->valor(), w->suc2);
    EXPECT_FALSE(f->CmbSucursal->isEnabled());
    EXPECT_EQ(f->LblTotal->text(), "1");
    // The filter text is entered only with a filter chosen.
    f->CmbFiltro->setCurrentIndex(-1);
    // A widget can hold the focus only in a shown and active window. The rounds of processEvents
    // let the focus changes, and whatever the window does in reply to them, settle before hasFocus
    // is read.
    f->show();
    f->activateWindow();
    f->CmbFiltro->setFocus();
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    f->TxtFiltro->setFocus();
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    EXPECT_FALSE(f->TxtFiltro->hasFocus());
    // The test does not set the focus again here: choosing a filter has to move it to the text box
    // on its own.
    elegir(f->CmbFiltro, "VIA");
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    EXPECT_TRUE(f->TxtFiltro->hasFocus());
}

// ---------------------------------------------------------------- summary panel

TEST_F(Suministros, ResumenDelSuministroBuscaEnLaSucursalActualFijada) {
    // Both rows carry the same service dates from registro; only the water flag differs. That lets
    // the second load tell a hidden date from a missing one.
    const QString con_agua = conexion("GARCIA", w->suc), sin_agua = conexion("QUISPE", w->suc, 0);
    cntrs_especificos::cntpresum p;
    EXPECT_EQ(p.Btnimg1->toolTip(), "Buscar Suministro");
    QVariantList pedidos;
    // The action has to be in place before buscar is called, because buscar returns only once the
    // finder has closed. It plays the user: reads the branch, filters, picks the row and accepts.
    prueba_ui::cuando_abra([&](QWidget* v) {
        auto* f = dynamic_cast<frm_buscar_suministro*>(v);
        ASSERT_TRUE(f);
        pedidos << f->CmbSucursal->valor() << f->CmbSucursal->isEnabled();
        f->TxtFiltro->setText("GARCIA " + w->k);
        f->grilla->setCurrentIndex(f->grilla->model()->index(0, 0));
        f->elegir();
    });
    p.buscar();
    // The panel passes the current branch and fixes it, so a connection of another branch cannot
    // be picked from here.
    EXPECT_EQ(pedidos, QVariantList({w->suc, false}));
    EXPECT_EQ(p.valor_campo().t(), con_agua);
    EXPECT_EQ(p.txtIdSuministro->text(), con_agua);
    EXPECT_EQ(p.Id_Predio, w->predio);
    EXPECT_EQ(p.Id_Propietario, w->dueno);
    EXPECT_EQ(p.Id_Sucatencion, w->suc);
    EXPECT_TRUE(p.TxtTitular->text().startsWith("GARCIA " + w->k));
    EXPECT_TRUE(p.ChkAgua->isChecked());
    EXPECT_EQ(p.TxtFAgua->text(), "01/03/2026");
    // The address always keeps its place by line: street and number first, then two levels that
    // are empty in this world, then the reference. Empty levels leave a blank line and do not pull
    // the reference up.
    EXPECT_EQ(p.EdtDireccion->valor().split('\n'),
              QStringList({"CALLE " + w->k + " 120", "", "", "FRENTE AL PARQUE"}));

    // Water off: no date beside it, even when the row holds one.
    EXPECT_TRUE(p.cargar_datos(sin_agua));
    EXPECT_FALSE(p.ChkAgua->isChecked());
    EXPECT_TRUE(p.TxtFAgua->text().isEmpty());
    // The sewer date stays, so it is the water flag alone that blanks the water date; the panel is
    // not emptied as a whole.
    EXPECT_EQ(p.TxtSaneam->text(), "02/03/2026");
    // An unknown key leaves the summary on screen.
    EXPECT_FALSE(p.cargar_datos(prueba::clave_unica("Z", 8)));
    EXPECT_EQ(p.txtIdSuministro->text(), sin_agua);

    // A cancelled search: "X" and everything empty.
    prueba_ui::cuando_abra([](QWidget* v) { static_cast<QDialog*>(v)->done(0); });
    // The panel still shows sin_agua at this point, so the checks below prove that cancelling
    // clears it. This differs from an unknown key, which leaves it as it was.
    p.buscar();
    EXPECT_EQ(p.valor_campo().t(), "X");
    for (const QString* k : {&p.Id_Predio, &p.Id_Titular, &p.Id_Propietario, &p.Id_Sucatencion}) EXPECT_TRUE(k->isEmpty());
    EXPECT_TRUE(p.txtIdSuministro->text().isEmpty());
    EXPECT_TRUE(p.EdtDireccion->valor().isEmpty());
    EXPECT_FALSE(p.ChkDesag->isChecked());
}

// ---------------------------------------------------------------- meter chooser and card

TEST_F(Suministros, ElegirMedidorPorMarcaModeloYSerie) {
    // Two models of the brand; the serials of one, out of order.
    const QString otro_modelo = "Q" + w->k;
    // Named AAA so that it sorts first although it was added after the world's own model; the
    // check on the first item of the model combo depends on it.
    prueba::alta<Entidades::cat_modelos_medidor>(
        {{"Id_Modelo", otro_modelo}, {"Id_Marca", w->marca}, {"Desc_Larga", "AAA MODELO " + w->k}, {"Estado", 1}});
    const QString s2 = "S" + w->k + "2", s1 = "S" + w->k + "1", s3 = "S" + w->k + "3";
    // The second argument is the meter's state: 1 is available and 2 installed. The meter of s2 is
    // added before that of s1, so the list s1, s2 shows sorting and not insertion order.
    const QString m2 = w->medidor(s2, 1), m1 = w->medidor(s1, 1);
    w->medidor("S" + w->k + "9", 2);   // installed: not available
    for (const auto& [s, cant] : {std::pair{s1, "3"}, std::pair{s2, "1"}}) w->stock(s, w->alm, cant);
    // Written out in full because this meter belongs to the other model. Its stock is in the
    // second warehouse, so it must not show up among the serials of w->modelo.
    prueba::alta<Entidades::cat_medidores>({{"Id_Medidor", prueba::clave_unica("Z", 10)}, {"Serie_Fabricante", s3},
                                            {"Id_Marca", w->marca}, {"Id_Modelo", otro_modelo}, {"Estado", 1}});
    w->stock(s3, w->alm2, "1");

    auto c = prueba_ui::crear<frm_seleccion_medidores_disponibles>("frm_seleccion_medidores_disponibles");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->windowTitle(), QString::fromUtf8("Selección de Medidor"));
    EXPECT_EQ(c->grilla->model()->rowCount(), 0);
    elegir(c->CmbMarca, w->marca);
    EXPECT_EQ(c->CmbModelo->count(), 2);
    EXPECT_EQ(c->CmbModelo->itemText(0), "AAA MODELO " + w->k);
    elegir(c->CmbModelo, w->modelo);
    EXPECT_EQ(columna(c->grilla, 0), QStringList({s1, s2}));
    EXPECT_EQ(c->grilla->model()->headerData(0, Qt::Horizontal).toString(), "Series Disponibles");

    // A click shows where the serial is stocked.
    c->grilla->setCurrentIndex(c->grilla->model()->index(0, 0));
    // Making a row current is not a click, so the slot is called by hand. The row is s1, stocked
    // with 3 in the first warehouse, and the quantity is shown with three decimals.
    c->mostrar_ubicacion();
    EXPECT_EQ(c->TxtSucursal->text(), "SUCURSAL A " + w->k);
    EXPECT_EQ(c->TxtAlmacen->text(), "ALMACEN A " + w->k);
    EXPECT_EQ(c->TxtCantidad->text(), "3.000");
    // Another brand empties the models and the serials.
    elegir(c->CmbModelo, otro_modelo);
    EXPECT_EQ(columna(c->grilla, 0), QStringList({s3}));
    // The same brand is picked again: activated is emitted even though the value does not change,
    // and that is enough to drop the serials and the location shown for the old choice.
    elegir(c->CmbMarca, w->marca);
    EXPECT_EQ(c->grilla->model()->rowCount(), 0);
    EXPECT_TRUE(c->TxtSucursal->text().isEmpty());

    // The card: its search opens the chooser; a double-click hands back the meter.
    cntrs_especificos::cntmedidor card;
    // The card starts on m2 so that ending on m1 can only come from the search. Row 0 of the
    // chooser is s1, the serial of m1.
    card.cargar_datos(m2);
    ASSERT_EQ(card.Id_Medidor, m2);
    prueba_ui::cuando_abra([&](QWidget* v) {
        auto* e = dynamic_cast<frm_seleccion_medidores_disponibles*>(v);
        ASSERT_TRUE(e);
        elegir(e->CmbMarca, w->marca);
        elegir(e->CmbModelo, w->modelo);
        e->grilla->setCurrentIndex(e->grilla->model()->index(0, 0));
        // Here the signal itself is emitted, so the connection from the double-click to the answer
        // is tested, not just the method behind it.
        emit e->grilla->doubleClicked(e->grilla->currentIndex());
    });
    card.buscar();
    EXPECT_EQ(card.Id_Medidor, m1);
    EXPECT_EQ(card.txtSerie->text(), s1);
    EXPECT_EQ(card.txtCodInterno->text(), "CI-" + s1);
    EXPECT_EQ(card.txtMarca->text(), "MARCA " + w->k);
    EXPECT_EQ(card.txtModelo->text(), "MODELO " + w->k);
    EXPECT_FALSE(card.txtSerie->isEnabled());

    // Closed without a choice, or an unknown meter: an empty card.
    prueba_ui::cuando_abra([](QWidget* v) { static_cast<QDialog*>(v)->done(0); });
    // The card holds m1 when the search is cancelled, and it is emptied: a cancelled search does
    // not bring the earlier meter back.
    card.buscar();
    EXPECT_TRUE(card.Id_Medidor.isEmpty());
    EXPECT_TRUE(card.txtSerie->text().isEmpty());
    card.cargar_datos(prueba::clave_unica("Z", 10));
    EXPECT_TRUE(card.Id_Medidor.isEmpty());
}

// ---------------------------------------------------------------- list

TEST_F(Suministros, ListadoPorSucursalYBusquedaPorTitular) {
    const QString a = conexion("GARCIA", w->suc), b = conexion("QUISPE", w->suc);
    const QString otra = conexion("MENDOZA", w->suc2);
    auto l = prueba_ui::crear<frm_suministros_listado>("frm_suministros_listado");
    ASSERT_TRUE(l);
    EXPECT_EQ(l->windowTitle(), "Listado de Suministros");
    // The row found in the cursor is used below as a row of the view. A missing branch gives a
    // negative number, hence the check before it is used as an index.
    const int fila = controles_base::fila_de_clave(l->GrdSucursales->cursor(), "Id_Sucursal", w->suc);
    ASSERT_GE(fila, 0);
    EXPECT_EQ(l->GrdSucursales->model()->index(fila, 1).data().toString(), "2");
    // The count, which arrives as text, stands as a number.
    EXPECT_TRUE(l->GrdSucursales->model()->index(fila, 1).data(Qt::TextAlignmentRole).value<Qt::Alignment>().testFlag(
        Qt::AlignRight));
    // Changing the current branch is what loads the connections below. The one in suc2 is in
    // neither the list nor the count of 2.
    l->GrdSucursales->setCurrentIndex(l->GrdSucursales->model()->index(fila, 0));
    EXPECT_EQ(claves(l->grilla, "Id_Suministro"), QStringList({a, b}));
    EXPECT_EQ(l->grilla->model()->headerData(4, Qt::Horizontal).toString(), "Inicio");

    // The search moves the current row and does not filter. With a match it lands on QUISPE; with
    // none it goes back to the first row, GARCIA, and colours the box.
    l->TxtBuscar->setText("QUIS");
    EXPECT_EQ(l->clave_actual(), b);
    l->TxtBuscar->setText("XYZ");
    EXPECT_EQ(l->clave_actual(), a);
    EXPECT_EQ(l->TxtBuscar->palette().color(QPalette::Base).red(), controles_base::kSinCoincidenciaRojo);

    // "Editar Predios": the property dialog with the row's district and property.
    Suplente predio("frm_predio_datos", [](const QVariantList&) { return QVariant(QStringLiteral("X")); });
    l->editar_predio();
    EXPECT_EQ(predio.argumentos, QVariantList({QStringLiteral("150101"), w->predio}));

    // After a save the list shows the saved connection's branch, on its row.
    Suplente dialogo("frm_suministro_datos", [&](const QVariantList&) { return QVariant(otra); });
    l->TxtBuscar->setText("QUIS");
    l->editar();
    EXPECT_EQ(dialogo.argumentos, QVariantList({b}));
    EXPECT_EQ(l->sucursal_actual(), w->suc2);
    EXPECT_EQ(l->clave_actual(), otra);
    EXPECT_TRUE(l->TxtBuscar->text().isEmpty());
}

TEST_F(Suministros, EditarEnSucursalSinSuministrosAbreUnoNuevo) {
    auto l = prueba_ui::crear<frm_suministros_listado>("frm_suministros_listado");
    ASSERT_TRUE(l);
    const int fila = controles_base::fila_de_clave(l->GrdSucursales->cursor(), "Id_Sucursal", w->suc);
    l->GrdSucursales->setCurrentIndex(l->GrdSucursales->model()->index(fila, 0));
    ASSERT_EQ(l->grilla->model()->rowCount(), 0);
    Suplente dialogo("frm_suministro_datos", [](const QVariantList&) { return QVariant(QStringLiteral("X")); });
    // With no row there is no key to pass, so the dialog opens with no arguments, which is how it
    // is opened for a new connection. The opening is counted too, as empty arguments alone would
    // also fit a dialog that did not open.
    l->editar();
    EXPECT_EQ(dialogo.abierto, 1);
    EXPECT_TRUE(dialogo.argumentos.isEmpty());
}

// ---------------------------------------------------------------- roll

class ImpresionPrueba : public reportes::Impresion {
public:
    // Installs itself for as long as it lives and leaves none installed afterwards, so it has to
    // be a local of the scope that prints, one at a time.
    ImpresionPrueba() { reportes::instalar_impresion(this); }
    ~ImpresionPrueba() override { reportes::instalar_impresion(nullptr); }
    reportes::OpcionesImpresion pedir_opciones() override {
        // Counts the request and answers with default options, which the roll takes as a cancelled
        // print, so nothing reaches a printer.
        ++pedidas;
        return {};
    }
    int pedidas = 0;
};


TEST_F(Suministros, PadronImpresoDeTodasYLibroDeUnaSucursal) {
    prueba_reportes::instalar_recursos("Plantillas");
    const QString a = conexion("GARCIA", w->suc), b = conexion("QUISPE", w->suc);
    // In the other branch: it must be missing from the workbook made for suc alone.
    conexion("MENDOZA", w->suc2);
    {
        auto p = prueba_ui::crear<frm_generar_padron_suministro>("frm_generar_padron_suministro");
        ASSERT_TRUE(p);
        EXPECT_EQ(p->windowTitle(), QString::fromUtf8("Padrón de Suministros"));
        EXPECT_TRUE(p->CmbTipo->valor().isEmpty());
        // Nothing is chosen yet, so the type is asked for first. With "E" the branch is required
        // next, while "I" sets the branch to "XXX", meaning all of them, and locks it.
        p->generar();
        EXPECT_EQ(g.guion.textos().last(), QString::fromUtf8("Seleccione modo de genearación"));
        elegir(p->CmbTipo, "E");
        EXPECT_TRUE(p->CmbSucursal->isEnabled());
        p->generar();
        EXPECT_EQ(g.guion.textos().last(), QString::fromUtf8("Seleccioen Sucursal de atención"));
        elegir(p->CmbTipo, "I");
        EXPECT_EQ(p->CmbSucursal->valor(), "XXX");
        EXPECT_EQ(p->CmbSucursal->currentText(), "TODAS LAS SUCURSALES");
        EXPECT_FALSE(p->CmbSucursal->isEnabled());
        ImpresionPrueba i;
        // Shown first, because a window that was not visible would pass the check that it closed.
        p->show();
        p->generar();
        EXPECT_EQ(i.pedidas, 1);
        EXPECT_FALSE(p->isVisible());   // closes, also after a cancelled print
    }
    auto p = prueba_ui::crear<frm_generar_padron_suministro>("frm_generar_padron_suministro");
    // Takes the place of the desktop and notes the paths it is asked to open. The workbook is then
    // read back from the noted path.
    prueba::EscritorioQueAnota e;
    elegir(p->CmbTipo, "E");
    elegir(p->CmbSucursal, w->suc);
    p->generar();
    ASSERT_EQ(e.abiertos.size(), 1);
    reportes::LibroXlsx libro;
    ASSERT_TRUE(libro.abrir(e.abiertos[0]));
    QStringList escritos;
    // Keys are read down column B from row 8 to the first empty cell. Two connections fill B8 and
    // B9, and the empty B10 ends the loop; an extra row would lengthen the list and fail the
    // comparison.
    for (int f = 8; !libro.leer("B" + QString::number(f)).isEmpty(); ++f) escritos << libro.leer("B" + QString::number(f));
    EXPECT_EQ(escritos, QStringList({a, b}));
}

// ---------------------------------------------------------------- connection dialog

class Dialogo : public Suministros {
protected:
    // w exists only after the base SetUp has run, so arboles has to come second.
    void SetUp() override {
        Suministros::SetUp();
        w->arboles();
    }
    // Without arguments the dialog starts a new connection; with a key it opens that one for
    // editing.
    std::unique_ptr<frm_suministro_datos> abrir(const QVariantList& a = {}) { return prueba_ui::crear<frm_suministro_datos>("frm_suministro_datos", a); }
    // Every control filled but the cards.
    void llenar(frm_suministro_datos& d) {
        // Rate and use are each chosen from the top level down, as a lower combo depends on the
        // one above it. The dates go in as text and leave the water and sewer boxes unticked; a
        // test that wants the services ticks them itself.
        elegir(d.CntTarifa->CmbTipo, w->tipo);
        elegir(d.CntTarifa->CmbCategoria, w->categoria);
        elegir(d.CntTarifa->CmbTarifa, w->tarifa);
        elegir(d.CntUso->CmbClase, w->clase);
        elegir(d.CntUso->CmbTipo, w->tipo_uso);
        elegir(d.CntUso->CmbUso, w->uso);
        d.TxtFecAgua->setText("01/04/2026");
        d.TxtFecDesag->setText("02/04/2026");
        d.TxtFecInicio->setText("03/04/2026");
    }
    // Fills the property, holder and meter cards directly, without going through their search
    // windows. The meter is a parameter because its state is what the tests vary.
    void cartas(frm_suministro_datos& d, const QString& medidor) {
        d.CntPredio->poner_campo(Valor(w->predio));
        d.CntTitular->poner_campo(Valor(w->titular));
        d.CntMedidor->cargar_datos(medidor);
    }
    // Reads the row from the database and not from the dialog, so it shows what was really stored.
    // When there is no such row, Valido is false.
    Entidades::gen_suministros leido(const QString& id) {
        return Datos::aa_clase_base_datos_aa().cargar<Entidades::gen_suministros>(id);
    }
};

TEST_F(Dialogo, NuevoSuministroInstalaSuMedidor) {
    const QString serie = "S" + w->k + "N";
    const QString m = w->medidor(serie, 1);
    // Stock in two warehouses, 3 and 1. Installing takes a single unit from the first, leaving
    // 2.000, and the second keeps its 1.000.
    w->stock(serie, w->alm, "3");
    w->stock(serie, w->alm2, "1");
    auto d = abrir();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->windowTitle(), "Registro de Nuevo Suministro");
    EXPECT_EQ(d->accion, "N");
    EXPECT_EQ(d->CmbSucursal->valor(), w->suc);
    for (auto* c : {d->ChkAgua, d->ChkDesag, d->ChkVMA}) EXPECT_FALSE(c->isChecked());
    for (auto* t : {d->TxtFecAgua, d->TxtFecDesag, d->TxtFecInicio}) {
        EXPECT_TRUE(t->text().isEmpty());
        EXPECT_TRUE(t->isEnabled());
    }
    // The checks in their order, each met before the next save.
    const struct {
        // Supplies what the previous message asked for, so the next save gets one check further.
        // The first step does the reverse: it removes the branch the dialog had filled in by
        // itself.
        std::function<void()> paso;
        const char* mensaje;
    } pasos[] = {
        {[&] { d->CmbSucursal->setCurrentIndex(-1); }, "Seleccione sucursal de atención"},
        {[&] { d->CmbSucursal->poner_valor(w->suc); }, "Seleccione tipo de tarifa"},
        {[&] { elegir(d->CntTarifa->CmbTipo, w->tipo); }, "Seleccione Categoria"},
        {[&] { elegir(d->CntTarifa->CmbCategoria, w->categoria); }, "Seleccione tarifa"},
        {[&] { elegir(d->CntTarifa->CmbTarifa, w->tarifa); }, "Seleccione clase de Uso"},
        {[&] { elegir(d->CntUso->CmbClase, w->clase); }, "Seleccione Tipo de Uso"},
        {[&] { elegir(d->CntUso->CmbTipo, w->tipo_uso); }, "Seleccione uso"},
        {[&] { elegir(d->CntUso->CmbUso, w->uso); }, "Ingrese fecha de instalación de agua"},
        {[&] { d->TxtFecAgua->setText("01/04/2026"); }, "Ingrese fecha de instalación de Desagüe"},
        {[&] { d->TxtFecDesag->setText("02/04/2026"); }, "Ingrese fecha de instalación de servicio"},
        {[&] { d->TxtFecInicio->setText("03/04/2026"); }, "Seleccione Predio"},
        {[&] { d->CntPredio->poner_campo(Valor(w->predio)); }, "Seleccione Titular"},
        {[&] { d->CntTitular->poner_campo(Valor(w->titular)); }, "Seleccione o Vincule medidor al servicio"},
    };
    for (const auto& p : pasos) {
        SCOPED_TRACE(p.mensaje);
        p.paso();
        EXPECT_FALSE(d->grabar());
        EXPECT_EQ(g.guion.textos().last(), QString::fromUtf8(p.mensaje));
        // A save stopped by these checks does not take a key, so the box stays empty through the
        // thirteen steps.
        EXPECT_TRUE(d->txtIdSuministro->text().isEmpty());
    }
    d->CntMedidor->cargar_datos(m);
    // Ticked after the dates were typed: switching a service on keeps its date, as the stored
    // start date of 3 April confirms below.
    d->ChkAgua->click();
    d->ChkDesag->click();
    ASSERT_TRUE(d->grabar()) << g.guion.textos().join('|').toStdString();
    EXPECT_EQ(g.guion.textos().last(), "Datos de sumnistro registrado");
    const QString id = d->retorno.toString();
    ASSERT_EQ(id.size(), 8);
    const auto r = leido(id);
    ASSERT_TRUE(r.Valido);
    EXPECT_EQ(r.Id_Medidor().t(), m);
    EXPECT_EQ(r.Id_User_Alta().t(), app().oUser->Id_User().t());
    // The empty date, as it is stored.
    EXPECT_EQ(prueba::Sql()
                  .ejecuta_sql_cursor("Select Cast(Fec_Baja_Serv As Char) As F From gen_suministros Where Id_Suministro = ?",
                                      {Valor(id)})
                  .texto(0, "F"),
              "1900-01-01");
    EXPECT_EQ(r.Estado().entero(), 1);
    EXPECT_EQ(r.Agua().entero(), 1);
    EXPECT_EQ(r.Desag().entero(), 1);
    EXPECT_EQ(r.Id_UsoInmueb().t(), w->uso);
    EXPECT_EQ(r.FecInicio_Serv().fecha(), QDate(2026, 4, 3));
    // Saving the connection also moves its meter from available, 1, to installed, 2.
    EXPECT_EQ(w->estado_medidor(m), 2);
    EXPECT_EQ(w->cantidad(serie, w->alm), "2.000");
    EXPECT_EQ(w->cantidad(serie, w->alm2), "1.000");
}

TEST_F(Dialogo, SinServiciosYConFechasGrabaCeroYDesmarcarAguaVaciaLasFechas) {
    const QString m = w->medidor("S" + w->k + "V", 1);   // no stock row: installed all the same
    auto d = abrir();
    llenar(*d);
    cartas(*d, m);
    ASSERT_TRUE(d->grabar()) << g.guion.textos().join('|').toStdString();
    const auto r = leido(d->retorno.toString());
    // The boxes decide what is stored, not the dates: all three dates are filled in, yet both
    // services are saved as 0.
    EXPECT_EQ(r.Agua().entero(), 0);
    EXPECT_EQ(r.Desag().entero(), 0);
    EXPECT_EQ(w->estado_medidor(m), 2);

    auto e = abrir();
    llenar(*e);
    e->ChkAgua->click();
    e->ChkDesag->click();
    ASSERT_TRUE(e->ChkDesag->isChecked());
    e->ChkAgua->click();   // water off: sewer off, the three dates emptied and locked
    EXPECT_FALSE(e->ChkDesag->isChecked());
    for (auto* t : {e->TxtFecAgua, e->TxtFecDesag, e->TxtFecInicio}) {
        EXPECT_TRUE(t->text().isEmpty());
        EXPECT_FALSE(t->isEnabled());
    }
    // The save stops at the first missing date. Rate and use come earlier in the checks, so
    // reaching this message also shows that they survived.
    EXPECT_FALSE(e->grabar());
    EXPECT_EQ(g.guion.textos().last(), QString::fromUtf8("Ingrese fecha de instalación de agua"));
    EXPECT_EQ(e->CntUso->CmbUso->valor(), w->uso);   // what was entered stays
    // Water back on unlocks its own date and the start date. The sewer box is still unticked, so
    // its date stays locked.
    e->ChkAgua->click();
    EXPECT_TRUE(e->TxtFecAgua->isEnabled());
    EXPECT_TRUE(e->TxtFecInicio->isEnabled());
    EXPECT_FALSE(e->TxtFecDesag->isEnabled());
}

TEST_F(Dialogo, ClaveEscritaSeRellenaYCargaElSuministro) {
    // At most seven digits, so padding to eight adds at least one zero: 1234567 becomes 01234567.
    // The test then types the number without its zeros.
    const qint32 n = prueba::numero_unico() % 10000000;
    const QString id = QString::number(n).rightJustified(8, '0');
    const QString m = w->medidor("S" + w->k + "K", 2);
    Entidades::gen_suministros s = w->registro(id, QString());
    ASSERT_GT(Datos::Generales().suministro_insertar(s), 0);
    // Written straight to the table so that, before the dialog loads it, the connection is
    // inactive and already holds a meter in state 2.
    ASSERT_TRUE(prueba::Sql().ejecuta_sql("Update gen_suministros Set Id_Medidor = ?, Estado = 0 Where Id_Suministro = ?", {Valor(m), Valor(id)}) > 0);
    auto d = abrir();
    d->txtIdSuministro->setText(QString::number(n));
    d->buscar_clave();
    EXPECT_EQ(d->txtIdSuministro->text(), id);
    EXPECT_EQ(d->accion, "E");
    EXPECT_EQ(d->windowTitle(), QString::fromUtf8("Edición de Datos de Suministro"));
    EXPECT_FALSE(d->txtIdSuministro->isEnabled());
    // The cascades set top down, the cards loaded.
    EXPECT_EQ(d->CntTarifa->CmbTipo->valor(), w->tipo);
    EXPECT_EQ(d->CntTarifa->CmbCategoria->valor(), w->categoria);
    EXPECT_EQ(d->CntTarifa->CmbTarifa->valor(), w->tarifa);
    EXPECT_EQ(d->CntUso->CmbClase->valor(), w->clase);
    EXPECT_EQ(d->CntUso->CmbTipo->valor(), w->tipo_uso);
    EXPECT_EQ(d->CntUso->CmbUso->valor(), w->uso);
    EXPECT_EQ(d->CntMedidor->Id_Medidor, m);
    EXPECT_EQ(d->CntPredio->valor_campo().t(), w->predio);
    EXPECT_EQ(d->CntTitular->valor_campo().t(), w->titular);
    EXPECT_TRUE(d->ChkAgua->isChecked());
    EXPECT_EQ(d->TxtFecAgua->text(), "01/03/2026");

    // Saving an inactive connection keeps it inactive; its meter is untouched.
    ASSERT_TRUE(d->grabar()) << g.guion.textos().join('|').toStdString();
    EXPECT_EQ(d->retorno.toString(), id);
    EXPECT_EQ(leido(id).Estado().entero(), 0);
    EXPECT_EQ(w->estado_medidor(m), 2);

    // Another meter on edit is installed like a new connection's.
    const QString serie = "S" + w->k + "E";
    const QString otro = w->medidor(serie, 1);
    w->stock(serie, w->alm, "2");
    auto e = abrir({id});
    ASSERT_TRUE(e);
    e->CntMedidor->cargar_datos(otro);
    ASSERT_TRUE(e->grabar()) << g.guion.textos().join('|').toStdString();
    EXPECT_EQ(leido(id).Id_Medidor().t(), otro);
    EXPECT_EQ(w->estado_medidor(otro), 2);
    // The replaced meter is not released: it stays in state 2 while the new one goes from 1 to 2
    // and its stock from 2 to 1.
    EXPECT_EQ(w->estado_medidor(m), 2);
    EXPECT_EQ(w->cantidad(serie, w->alm), "1.000");

    // A key that no connection has changes nothing: the save takes a new one.
    auto n2 = abrir();
    n2->txtIdSuministro->setText("9" + w->k.left(1));
    n2->buscar_clave();
    EXPECT_EQ(n2->accion, "N");
}

TEST_F(Dialogo, NivelInactivoQuedaVacioYDetieneLaGrabacion) {
    for (const auto& [campo, mensaje] : {std::pair{"Id_TipoCatTf", "Seleccione tipo de tarifa"},
                                         std::pair{"Id_UsoInmueb", "Seleccione clase de Uso"}}) {
        SCOPED_TRACE(campo);
        const QString id = prueba::clave_unica("Z", 8);
        Entidades::gen_suministros s = w->registro(id, QString());
        // Each round spoils one field. The use key begins with the inactive class, so the combos
        // stay empty from the top level and the message is about the class, not about the use
        // itself.
        s[campo] = QString(campo) == "Id_TipoCatTf" ? w->tipo_inactivo : w->clase_inactiva + "001001";
        ASSERT_GT(Datos::Generales().suministro_insertar(s), 0);
        auto d = abrir({id});
        ASSERT_TRUE(d);
        // The fourth character of the field name, T or U, keeps the serials of the two rounds
        // apart.
        d->CntMedidor->cargar_datos(w->medidor("S" + w->k + campo[3], 2));
        EXPECT_FALSE(d->grabar());
        EXPECT_EQ(g.guion.textos().last(), QString::fromUtf8(mensaje));
    }
}

TEST_F(Dialogo, UnMedidorQueYaNoEstaDisponibleDejaElDialogoAbierto) {
    const QString m = w->medidor("S" + w->k + "D", 1);
    auto d = abrir();
    llenar(*d);
    cartas(*d, m);
    // Another workstation installs it meanwhile.
    ASSERT_GT(Datos::Generales().suministro_insertar(w->registro(prueba::clave_unica("Z", 8), m)), 0);
    EXPECT_FALSE(d->grabar());
    EXPECT_TRUE(g.guion.textos().join('|').contains(QString::fromUtf8("El medidor seleccionado ya no está disponible")));
    // The failed save had already taken a key, and it stays on screen although no row was stored
    // under it. The action is still "N", so the next save is again an insert.
    const QString tomada = d->txtIdSuministro->text();
    EXPECT_EQ(tomada.size(), 8);
    EXPECT_EQ(d->accion, "N");
    EXPECT_EQ(d->CntMedidor->Id_Medidor, m);
    EXPECT_EQ(d->TxtFecAgua->text(), "01/04/2026");
    EXPECT_FALSE(leido(tomada).Valido);
    // The next attempt takes another key.
    d->CntMedidor->cargar_datos(w->medidor("S" + w->k + "F", 1));
    ASSERT_TRUE(d->grabar()) << g.guion.textos().join('|').toStdString();
    EXPECT_NE(d->retorno.toString(), tomada);
}

TEST_F(Dialogo, BuscadorDesdeElDialogo) {
    const QString id = prueba::clave_unica("Z", 8);
    Entidades::gen_suministros s = w->registro(id, QString());
    s.Id_Titular() = w->persona("BUSCADO");
    ASSERT_GT(Datos::Generales().suministro_insertar(s), 0);
    auto d = abrir();
    QVariantList pedido;
    prueba_ui::cuando_abra([&](QWidget* v) {
        auto* f = dynamic_cast<frm_buscar_suministro*>(v);
        ASSERT_TRUE(f);
        pedido << f->CmbSucursal->valor() << f->CmbSucursal->isEnabled();
        f->TxtFiltro->setText("BUSCADO " + w->k);
        f->grilla->setCurrentIndex(f->grilla->model()->index(0, 0));
        f->elegir();
    });
    d->buscar_suministro();
    // Unlike the summary panel, the dialog opens the finder on the current branch but lets it be
    // changed.
    EXPECT_EQ(pedido, QVariantList({w->suc, true}));
    EXPECT_EQ(d->accion, "E");
    EXPECT_EQ(d->txtIdSuministro->text(), id);
    // An edit whose finder chose nothing keeps its connection.
    prueba_ui::cuando_abra([](QWidget* v) { static_cast<QDialog*>(v)->done(0); });
    d->buscar_suministro();
    EXPECT_EQ(d->txtIdSuministro->text(), id);
    EXPECT_EQ(d->accion, "E");
}

// The order in which the dialog's controls are entered: each waits for the one before.
TEST_F(Dialogo, CadaControlEsperaAlAnterior) {
    auto d = abrir();
    ASSERT_TRUE(d);
    d->show();
    d->activateWindow();
    // Focus moved from `desde` to `hacia`; whether `hacia` kept it.
    const auto entra = [&](QWidget* desde, QWidget* hacia) {
        desde->setFocus();
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
        hacia->setFocus();
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
        return hacia->hasFocus();
    };
    // A new connection stays in the current branch.
    EXPECT_FALSE(entra(d->txtIdSuministro, d->CmbSucursal));
    // With something in the key box the branch can be entered. The focus comes from the water date
    // this time, so the key box is not the control being left while it holds "1".
    d->txtIdSuministro->setText("1");
    EXPECT_TRUE(entra(d->TxtFecAgua, d->CmbSucursal));
    d->txtIdSuministro->clear();
    d->CmbSucursal->setCurrentIndex(-1);
    EXPECT_FALSE(entra(d->txtIdSuministro, d->CntTarifa->CmbTipo));
    d->CmbSucursal->poner_valor(w->suc);
    EXPECT_TRUE(entra(d->txtIdSuministro, d->CntTarifa->CmbTipo));
    // The use waits for the rate type alone: once that is chosen it can be entered, with category
    // and rate still empty.
    EXPECT_FALSE(entra(d->txtIdSuministro, d->CntUso->CmbClase));
    elegir(d->CntTarifa->CmbTipo, w->tipo);
    EXPECT_TRUE(entra(d->txtIdSuministro, d->CntUso->CmbClase));
    EXPECT_FALSE(entra(d->txtIdSuministro, d->ChkDesag));
    d->ChkAgua->click();
    EXPECT_TRUE(entra(d->txtIdSuministro, d->ChkDesag));
    // Ticking water is not enough for the start date; the water date has to be filled in first.
    EXPECT_FALSE(entra(d->txtIdSuministro, d->TxtFecInicio));
    d->TxtFecAgua->setText("01/04/2026");
    EXPECT_TRUE(entra(d->txtIdSuministro, d->TxtFecInicio));
}

}  // namespace
