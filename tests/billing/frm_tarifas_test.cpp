// The tariff tree, its three dialogs and the tariff chooser, over a tariff
// tree of their own on virl_aislada (the single-type and single-category
// rules read whole catalogues).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTreeWidgetItemIterator>
#include <map>

#include "billing/frm_select_tarifa.h"
#include "billing/frm_tarifas.h"
#include "billing/frm_tarifas_datos.h"
#include "core/contexto.h"
#include "core/datos_base.h"
#include "core/mensajes.h"
#include "core/sistema.h"
#include "tests/comun/ayuda_ui.h"
#include "tests/comun/base_aislada.h"
#include "tests/comun/sql_prueba.h"
#include "tests/comun/tablas_prueba.h"
#include "tests/comun/tarifas_prueba.h"
#include "tests/comun/ventana_prueba.h"
#include "ui/base/ventanas.h"

namespace {
using controles_base::treew;
using prueba_tarifas::items;

// Returned by value, so each call builds its own helper and a case keeps no helper alive between
// statements.
prueba::Sql bd() { return {}; }

// Common ground for the cases below. googletest builds a new fixture for each case, so each one
// starts with a rewritten tariff tree and an empty message record, and may insert, deactivate or
// move rows without preparing the next case's data.
class Tarifas : public ::testing::Test {
protected:
    // The order matters: the isolated base is chosen before the tree is written, so that the rows
    // land there. The icons come last but still before a case creates a window, since the tree's
    // image list is checked against three images.
    void SetUp() override {
        REQUIERE_SERVIDOR();
        prueba::usar_base_aislada();
        prueba_tarifas::escribir_arbol();
        prueba_ui::instalar_iconos({"CatTipos.ico", "Categoria.ico", "tarifas.ico"});
    }
    // googletest runs this even when an ASSERT has left the case early. When no code is hidden the
    // update matches no row and changes nothing; without it, later cases that save a new tariff
    // would find no FAC07 row to take a key from.
    void TearDown() override {
        // A case that hid a table code gives it back, whatever happened.
        bd().ejecuta_sql("Update prg_tablas Set Id_Tabla = 'FAC07' Where Id_Tabla = 'FAC7X'");
    }
    // Records the messages shown during the case. The checks compare the whole list of texts, so a
    // case that goes through several dialogs clears guion.mostrados between them.
    mensajes::GuionActivo g_;
};

// Walks the whole tree, whatever the depth, and returns the first node with that label, or null
// when there is none; several checks rely on the null to prove that a node is gone. The const_cast
// is there because Qt's iterator takes a non-const tree; nothing is modified here.
QTreeWidgetItem* nodo_de(const treew* t, const QString& etiqueta) {
    for (QTreeWidgetItemIterator it(const_cast<treew*>(t)); *it; ++it)
        if (treew::etiqueta(*it) == etiqueta) return *it;
    return nullptr;
}

// Compares the complete tree with the fixture's rows, then looks closer at four nodes. The orphan
// tariff is inserted before the window is created, because the tree must already hold it when it
// is first examined.
TEST_F(Tarifas, ElArbolMuestraCadaNivelBajoSuPadreConSuImagenYExpandido) {
    // A tariff whose category is not in the tree.
    Entidades::fac_tarifas huerfana;
    // NOHAY matches no category, so the tariff has a parent key but no node to hang from.
    huerfana.Id_Tarifa() = "FZ9";
    huerfana.Id_Categoria() = "NOHAY";
    huerfana.Desc_Larga() = "SIN CATEGORIA";
    huerfana.Estado() = 1;
    ASSERT_GT(Datos::Facturacion().tarifa_insertar(huerfana), 0);

    auto w = prueba_ui::crear<frm_tarifas>("frm_tarifas");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Control de Tipo | Categoria | Tafifas");
    EXPECT_EQ(ventanas::modo("frm_tarifas"), ventanas::Modo::NoModal);
    const treew* t = w->tvwtarifas;

    // Maps each node's label to its parent's label, with an empty string for a root. The prefix
    // keeps the levels apart: tariff FA2 of category CA1 becomes "TF|FA2" with parent "CT|CA1".
    // Comparing whole maps also catches surplus nodes, not just missing ones.
    std::map<QString, QString> esperados = {{"TF|FZ9", ""}};
    for (const auto& f : prueba_tarifas::kTipos) esperados[QString("TP|") + f.clave] = "";
    for (const auto& f : prueba_tarifas::kCategorias) esperados[QString("CT|") + f.clave] = QString("TP|") + f.padre;
    for (const auto& f : prueba_tarifas::kTarifas) esperados[QString("TF|") + f.clave] = QString("CT|") + f.padre;
    EXPECT_EQ(prueba_ui::nodos(t), esperados) << "every row, whatever its state; a missing parent leaves a root";

    const controles_base::imgtw* imagenes = t->imagenes();
    ASSERT_TRUE(imagenes);
    ASSERT_EQ(imagenes->cantidad(), 3);
    struct Caso {
        const char* etiqueta;
        const char* texto;
        const char* imagen;
        int posicion;
    };
    // One node per level, the first three being inactive rows, plus CC1, an active-looking branch
    // under the inactive type TC. Positions count from 1 in the image list: types 1, categories 2,
    // tariffs 3.
    for (const Caso& k : {Caso{"TP|TC", "ANTIGUO", "TipoCat", 1}, Caso{"CT|CA3", "ABANDONADA", "Categoria", 2},
                          Caso{"TF|FA2", "ALFA", "Tarifas", 3}, Caso{"CT|CC1", "DE TIPO INACTIVO", "Categoria", 2}}) {
        SCOPED_TRACE(k.etiqueta);
        prueba_ui::comprobar_nodo(nodo_de(t, k.etiqueta), k.texto, imagenes, k.imagen, k.posicion);
    }
    prueba_ui::comprobar_expandidos(t);
}

// Drives the tree's buttons with real dialogs. Each handler is handed to cuando_abra before the
// click, because the click returns only after the dialog has been dealt with; set afterwards it
// would come too late.
TEST_F(Tarifas, UnDialogoQueGrabaReconstruyeElArbolYUnoCanceladoLoDeja) {
    auto w = prueba_ui::crear<frm_tarifas>("frm_tarifas");
    ASSERT_TRUE(w);
    w->show();
    treew* t = w->tvwtarifas;

    // Nothing selected: "Editar Seleccionado" opens nothing.
    {
        prueba_ui::Vigia vigia;
        // Qt keeps the current item and the selection separately, so both are cleared to leave the
        // edit button with nothing to act on.
        t->setCurrentItem(nullptr);
        t->clearSelection();
        w->btneditar->click();
        EXPECT_TRUE(vigia.mostradas.empty());
    }

    // A cancelled dialog: the tree is not read again (a node of the test's own stays).
    t->agregar("", "PROPIO", "PROPIO", "XX|PROPIO");
    prueba_ui::cuando_abra([](QWidget* d) {
        EXPECT_STREQ(d->metaObject()->className(), "frm_tarifas_datos");
        d->close();
    });
    w->btnagregartarifa->click();
    EXPECT_TRUE(nodo_de(t, "XX|PROPIO"));

    // A new category of TB stands under its type once saved.
    QString clave;
    // The key is copied out inside the handler, while the dialog still exists. The cast relies on
    // this button opening the category dialog, and the captured locals outlive the handler because
    // the click ends within this scope.
    prueba_ui::cuando_abra([&](QWidget* d) {
        auto* c = static_cast<frm_cattarifa_datos*>(d);
        ASSERT_TRUE(c->cmbtipo->poner_valor("TB"));
        c->txtdesclarga->setText("COMERCIAL");
        c->txtdesccorta->setText("COM");
        c->btngrabar->click();
        clave = c->retorno.toString();
    });
    w->btnagregarcategoria->click();
    ASSERT_FALSE(clave.isEmpty());
    // "X" is what retorno holds before anything is saved, so a different value shows that a real
    // key came back.
    ASSERT_NE(clave, "X");
    EXPECT_FALSE(nodo_de(t, "XX|PROPIO")) << "rebuilt";
    QTreeWidgetItem* nueva = nodo_de(t, "CT|" + clave);
    ASSERT_TRUE(nueva);
    EXPECT_EQ(nueva->text(0), "COMERCIAL");
    EXPECT_EQ(treew::etiqueta(nueva->parent()), "TP|TB");
    EXPECT_TRUE(nueva->parent()->isExpanded());

    // "Editar Seleccionado" opens the dialog of the node's kind on its key.
    struct Caso {
        const char* etiqueta;
        const char* clase;
        const char* clave;
    };
    // The label's prefix decides which dialog opens and the rest is the key it loads: "CT|CA2"
    // must open the category dialog showing CA2.
    for (const Caso& k : {Caso{"TP|TA", "frm_tipocategoria_datos", "TA"}, Caso{"CT|CA2", "frm_cattarifa_datos", "CA2"},
                          Caso{"TF|FA2", "frm_tarifas_datos", "FA2"}}) {
        SCOPED_TRACE(k.etiqueta);
        t->setCurrentItem(nodo_de(t, k.etiqueta));
        QString clase, mostrada;
        // Both values are read before the dialog is closed. If no dialog opened, they would stay
        // empty and the comparisons below would fail.
        prueba_ui::cuando_abra([&](QWidget* d) {
            clase = d->metaObject()->className();
            mostrada = prueba_ui::hijo<QLineEdit>(d, "txtid")->text();
            d->close();
        });
        w->btneditar->click();
        EXPECT_EQ(clase, k.clase);
        EXPECT_EQ(mostrada, k.clave);
    }
    w->hide();
}

// The three dialogs share the base frm_nivel_tarifa, so one loop covers them: created without
// arguments they start a new record, with a key they edit the stored one.
TEST_F(Tarifas, CadaDialogoConSusTitulosYUnNuevoRegistroActivoYBloqueado) {
    struct Caso {
        const char* ventana;
        const char* clave;  // a stored inactive row
        const char* titulo_nuevo;
        const char* titulo_edicion;
        int maximo_larga, maximo_corta;
    };
    for (const Caso& k : {Caso{"frm_tipocategoria_datos", "TC", "Registro de nuevo tipo de categoria de tarifas",
                               "Tipo de Categoria", 40, 15},
                          Caso{"frm_cattarifa_datos", "CA3", "Registro de Nueva Categoria",
                               "Edición de registro de categoria", 40, 15},
                          Caso{"frm_tarifas_datos", "FA2", "Nuevo registro de tarifa", "Edición de registro de tafira", 60,
                               20}}) {
        SCOPED_TRACE(k.ventana);
        auto nuevo = prueba_ui::crear<frm_nivel_tarifa>(k.ventana);
        ASSERT_TRUE(nuevo);
        EXPECT_EQ(nuevo->windowTitle(), QString::fromUtf8(k.titulo_nuevo));
        EXPECT_EQ(nuevo->accion, "N");
        // The starting value of retorno, which a caller gets back when the dialog is closed
        // without saving.
        EXPECT_EQ(nuevo->retorno, QVariant(QStringLiteral("X")));
        EXPECT_TRUE(nuevo->chkactivo->isChecked());
        // A new record cannot be made inactive: the box is ticked and locked. Only an edited
        // record, below, has it enabled.
        EXPECT_FALSE(nuevo->chkactivo->isEnabled());
        EXPECT_EQ(nuevo->txtid->text(), "");
        EXPECT_TRUE(nuevo->txtid->isReadOnly());
        EXPECT_EQ(nuevo->txtdesclarga->maxLength(), k.maximo_larga);
        EXPECT_EQ(nuevo->txtdesccorta->maxLength(), k.maximo_corta);

        auto editado = prueba_ui::crear<frm_nivel_tarifa>(k.ventana, {QString(k.clave)});
        ASSERT_TRUE(editado);
        EXPECT_EQ(editado->windowTitle(), QString::fromUtf8(k.titulo_edicion));
        EXPECT_EQ(editado->accion, "E");
        EXPECT_EQ(editado->txtid->text(), k.clave);
        EXPECT_FALSE(editado->chkactivo->isChecked()) << "stored inactive";
        EXPECT_TRUE(editado->chkactivo->isEnabled());

        // Creation itself yields null here, so callers must check the pointer before using the
        // dialog.
        EXPECT_FALSE(prueba_ui::crear<frm_nivel_tarifa>(k.ventana, {QStringLiteral("NOHAY")})) << "an unknown key does not open";
    }
}

// Saves each dialog repeatedly, mending one omission per attempt. For a category the attempts ask
// for the type, the long text and the short text in turn, and the fourth one saves, leaving four
// messages in the record.
TEST_F(Tarifas, LasComprobacionesEnOrdenConservanLoEscrito) {
    // Each step fills what the message before it asked for.
    using Paso = std::function<void(frm_nivel_tarifa*)>;
    auto larga = [](frm_nivel_tarifa* w) { w->txtdesclarga->setText("NUEVA"); };
    auto corta = [](frm_nivel_tarifa* w) { w->txtdesccorta->setText("NVA"); };
    // The combo is looked up by its object name because the step receives only the common base.
    // ejecutar_eleccion must follow poner_valor so that the tariff dialog fills its category list;
    // otherwise the next step would not find CA2 there.
    auto tipo = [](frm_nivel_tarifa* w) {
        auto* l = w->findChild<cntrs_especificos::cmbtipocattar*>("cmbtipo");
        ASSERT_TRUE(l->poner_valor("TA"));
        l->ejecutar_eleccion();
    };
    // Works only after the type step, since CA2 belongs to TA. No ejecutar_eleccion is needed, as
    // this dialog has no list below the category.
    auto categoria = [](frm_nivel_tarifa* w) {
        ASSERT_TRUE(w->findChild<cntrs_especificos::cmbcattarifa*>("cmbcategoria")->poner_valor("CA2"));
    };
    // Types have no parent, so their columna_padre is null and the parent check is skipped for
    // them.
    struct Caso {
        const char* ventana;
        std::vector<std::pair<QString, Paso>> pasos;  // the message, then what answers it
        const char* tabla;
        const char* columna_padre;
        const char* padre;
    };
    const QString sin_tipo = "Seleccione tipo de categoria", sin_larga = QString::fromUtf8("Ingrese descripción larga"),
                  sin_corta = QString::fromUtf8("Ingrese descripción corta");
    const std::vector<Caso> casos = {
        {"frm_tipocategoria_datos", {{sin_larga, larga}, {sin_corta, corta}}, "fac_tarifa_tipocategoria", nullptr, ""},
        {"frm_cattarifa_datos", {{sin_tipo, tipo}, {sin_larga, larga}, {sin_corta, corta}}, "fac_tarifa_categoria",
         "Id_Tipo", "TA"},
        {"frm_tarifas_datos",
         {{sin_tipo, tipo}, {"Seleccione categoria", categoria}, {sin_larga, larga}, {sin_corta, corta}},
         "fac_tarifas", "Id_Categoria", "CA2"},
    };
    const std::map<QString, QString> exito = {
        {"frm_tipocategoria_datos", "Tipo de categoria grabado / actualizado"},
        {"frm_cattarifa_datos", "Datos de la categoria ha sido grabado / actualizado"},
        {"frm_tarifas_datos", "Datos de tarifa grabados / actualizados"}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.ventana);
        // The record spans the whole case, so the previous dialog's messages must go before this
        // one's are compared.
        g_.guion.mostrados.clear();
        auto w = prueba_ui::crear<frm_nivel_tarifa>(k.ventana);
        ASSERT_TRUE(w);
        QStringList esperados;
        for (const auto& [mensaje, responder] : k.pasos) {
            EXPECT_FALSE(w->grabar());
            esperados << mensaje;
            // The list grows by one text per attempt. Comparing all of it proves that a failed
            // save stops at its first complaint instead of listing several.
            EXPECT_EQ(g_.guion.textos(), esperados);
            EXPECT_EQ(w->txtid->text(), "") << "no key is taken before the checks pass";
            responder(w.get());
        }
        EXPECT_EQ(w->txtdesclarga->text(), "NUEVA") << "what was typed stays";
        ASSERT_TRUE(w->grabar());
        esperados << exito.at(k.ventana);
        EXPECT_EQ(g_.guion.textos(), esperados);
        const QString clave = w->retorno.toString();
        EXPECT_EQ(w->txtid->text(), clave);
        // The entity's first column is its key, which gives the column name for the query without
        // repeating it in each row of the table above. The reference belongs to the dialog, which
        // stays alive to the end of the loop body.
        const Entidades::aabasent& r = *w->oreg;
        const QString columna_clave = r.columna(0).nombre;
        // Table and column names cannot be bound as parameters, so they are spliced in from the
        // case's own constants; the key is bound.
        const Cursor guardado = bd().ejecuta_sql_cursor(QString("Select * From %1 Where %2 = ?").arg(k.tabla, columna_clave),
                                                       {Valor(clave)});
        ASSERT_EQ(guardado.filas(), 1);
        EXPECT_EQ(guardado.texto(0, "Desc_Larga"), "NUEVA");
        EXPECT_EQ(guardado.texto(0, "Desc_Corta"), "NVA");
        EXPECT_EQ(guardado.texto(0, "Estado"), "1");
        if (k.columna_padre) {
            EXPECT_EQ(guardado.texto(0, k.columna_padre), k.padre);
        }
    }
}

// Three attempts at saving one new tariff: the first meets a taken key, the second gets no key at
// all, the third succeeds. The typed data must survive both failures, and each attempt must ask
// for a key again rather than reuse the old one.
TEST_F(Tarifas, CadaIntentoFallidoTomaUnaClaveNuevaYUnaClaveXNoSeGraba) {
    // The next two keys of FAC07, the first of them already taken.
    const QString antes = prueba::primer_valor("Select Valor_Indice From prg_tablas Where Id_Tabla = 'FAC07'");
    // Drawing the keys moves the counter, so its earlier value is written back below. The dialog
    // will then draw the same two again, k1 first and k2 second.
    const QString k1 = app().oSistema->generar_indice("FAC07"), k2 = app().oSistema->generar_indice("FAC07");
    ASSERT_NE(k1, k2);
    ASSERT_GT(bd().ejecuta_sql("Update prg_tablas Set Valor_Indice = ? Where Id_Tabla = 'FAC07'", {Valor(antes)}), 0);
    Entidades::fac_tarifas ocupada;
    // Occupies k1, so that the dialog's first insert collides with an existing row.
    ocupada.Id_Tarifa() = k1;
    ocupada.Id_Categoria() = "CA1";
    ocupada.Desc_Larga() = "OCUPADA";
    ocupada.Estado() = 1;
    ASSERT_GT(Datos::Facturacion().tarifa_insertar(ocupada), 0);

    auto w = prueba_ui::crear<frm_tarifas_datos>("frm_tarifas_datos");
    ASSERT_TRUE(w);
    w->show();
    ASSERT_TRUE(w->cmbtipo->poner_valor("TB"));
    // Runs the reaction to the choice of type, which loads the categories; TB has just one active
    // category, so it is picked and locked without further action.
    w->cmbtipo->ejecutar_eleccion();
    EXPECT_EQ(w->cmbcategoria->valor(), "CB1") << "a single active category is chosen";
    EXPECT_FALSE(w->cmbcategoria->isEnabled());
    w->txtdesclarga->setText("RESIDENCIAL");
    w->txtdesccorta->setText("RES");

    EXPECT_FALSE(w->grabar()) << "the key is taken";
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->txtid->text(), k1);
    // Still a new record although txtid already shows k1. Were it to turn into an edit, the next
    // save would overwrite the row that owns that key.
    EXPECT_EQ(w->accion, "N");
    EXPECT_EQ(w->txtdesclarga->text(), "RESIDENCIAL");
    EXPECT_EQ(w->cmbcategoria->valor(), "CB1");
    EXPECT_EQ(g_.guion.contar("aviso"), 1) << "the gateway told the database's refusal";

    // The key registry hands out no key: nothing is written, the dialog stays.
    ASSERT_GT(bd().ejecuta_sql("Update prg_tablas Set Id_Tabla = 'FAC7X' Where Id_Tabla = 'FAC07'"), 0);
    g_.guion.mostrados.clear();
    EXPECT_FALSE(w->grabar());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(g_.guion.textos(), QStringList({QString::fromUtf8(Datos::kSinClave)}));
    EXPECT_EQ(prueba::primer_valor("Select Count(*) From fac_tarifas Where Id_Tarifa = 'X'"), "0");
    // Puts the code back before the last attempt. The failed one could not advance the counter, so
    // the next key is still k2.
    ASSERT_GT(bd().ejecuta_sql("Update prg_tablas Set Id_Tabla = 'FAC07' Where Id_Tabla = 'FAC7X'"), 0);

    EXPECT_TRUE(w->grabar());
    EXPECT_EQ(w->retorno, QVariant(k2));
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(prueba::primer_valor("Select Desc_Larga From fac_tarifas Where Id_Tarifa = '" + k2 + "'"), "RESIDENCIAL");
    EXPECT_EQ(prueba::primer_valor("Select Id_Categoria From fac_tarifas Where Id_Tarifa = '" + k2 + "'"), "CB1");
    // The row that held k1 keeps its own text: the refused insert did not alter it.
    EXPECT_EQ(prueba::primer_valor("Select Desc_Larga From fac_tarifas Where Id_Tarifa = '" + k1 + "'"), "OCUPADA");
}

// Lists offer only active parents, so a record hanging from an inactive one opens with that level
// blank and cannot be saved until another parent is picked. The stored row changes only then.
TEST_F(Tarifas, UnPadreInactivoDejaSuNivelVacioHastaQueSeEligeOtro) {
    // The category CC1 of the inactive type TC.
    auto c = prueba_ui::crear<frm_cattarifa_datos>("frm_cattarifa_datos", {QStringLiteral("CC1")});
    ASSERT_TRUE(c);
    EXPECT_EQ(c->cmbtipo->valor(), "");
    EXPECT_TRUE(c->cmbtipo->isEnabled());
    EXPECT_EQ(c->txtdesclarga->text(), "DE TIPO INACTIVO");
    EXPECT_FALSE(c->grabar());
    EXPECT_EQ(g_.guion.textos(), QStringList({"Seleccione tipo de categoria"}));
    // No ejecutar_eleccion here: the category dialog has no lower list to refill, and the value
    // alone is enough for saving.
    ASSERT_TRUE(c->cmbtipo->poner_valor("TB"));
    ASSERT_TRUE(c->grabar());
    EXPECT_EQ(c->retorno, QVariant(QStringLiteral("CC1")));
    EXPECT_EQ(prueba::primer_valor("Select Id_Tipo From fac_tarifa_categoria Where Id_Categoria = 'CC1'"), "TB");

    // The tariff FX1 of the inactive category CA3 of the active type TA.
    g_.guion.mostrados.clear();
    auto t = prueba_ui::crear<frm_tarifas_datos>("frm_tarifas_datos", {QStringLiteral("FX1")});
    ASSERT_TRUE(t);
    // The type is reached through the inactive category and is still shown, because TA itself is
    // active; only the category level is blank.
    EXPECT_EQ(t->cmbtipo->valor(), "TA");
    // Each entry reads "text=key" and they are ordered by text, which is why CA2 comes before CA1.
    // The inactive CA3 is left out.
    EXPECT_EQ(items(t->cmbcategoria), QStringList({"RURAL=CA2", "ZONA URBANA=CA1"}));
    EXPECT_EQ(t->cmbcategoria->valor(), "");
    EXPECT_TRUE(t->cmbcategoria->isEnabled());
    EXPECT_FALSE(t->grabar());
    EXPECT_EQ(g_.guion.textos(), QStringList({"Seleccione categoria"}));
    ASSERT_TRUE(t->cmbcategoria->poner_valor("CA2"));
    ASSERT_TRUE(t->grabar());
    EXPECT_EQ(prueba::primer_valor("Select Id_Categoria From fac_tarifas Where Id_Tarifa = 'FX1'"), "CA2");

    // A tariff of an active category shows its type and category.
    auto a = prueba_ui::crear<frm_tarifas_datos>("frm_tarifas_datos", {QStringLiteral("FA2")});
    ASSERT_TRUE(a);
    EXPECT_EQ(a->cmbtipo->valor(), "TA");
    EXPECT_EQ(a->cmbcategoria->valor(), "CA1");
    EXPECT_EQ(a->txtdesccorta->text(), "ALFA");
}

// Changes a stored type and switches it off. The row count taken first tells an update from an
// insert under another key.
TEST_F(Tarifas, EditarUnTipoLoModificaYDevuelveSuClave) {
    const QString tipos = prueba::primer_valor("Select Count(*) From fac_tarifa_tipocategoria");
    auto w = prueba_ui::crear<frm_tipocategoria_datos>("frm_tipocategoria_datos", {QStringLiteral("TA")});
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Tipo de Categoria");
    EXPECT_EQ(w->txtdesclarga->text(), "SOCIAL");
    EXPECT_TRUE(w->chkactivo->isChecked());
    w->txtdesclarga->setText("SOCIAL MODIFICADO");
    w->chkactivo->setChecked(false);
    ASSERT_TRUE(w->grabar());
    EXPECT_EQ(w->retorno, QVariant(QStringLiteral("TA")));
    EXPECT_EQ(g_.guion.textos(), QStringList({"Tipo de categoria grabado / actualizado"}));
    // Joins text and state so that one query checks both.
    EXPECT_EQ(prueba::primer_valor("Select Concat(Desc_Larga, '|', Estado) From fac_tarifa_tipocategoria Where Id_Tipo = 'TA'"),
              "SOCIAL MODIFICADO|0");
    EXPECT_EQ(prueba::primer_valor("Select Count(*) From fac_tarifa_tipocategoria"), tipos) << "modified, not inserted";
}

// Follows one chooser window through incomplete, automatic and complete choices. The window stays
// open until a tariff is set, and changing the type must discard what was chosen below it.
TEST_F(Tarifas, ElSelectorOfreceTodaTarifaDeLaCategoriaYSoloDevuelveUnaEleccionCompleta) {
    auto w = prueba_ui::crear<frm_select_tarifa>("frm_select_tarifa");
    ASSERT_TRUE(w);
    w->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Selección de Tarifa"));
    EXPECT_EQ(w->retorno, QVariant(QStringLiteral("X")));
    // Ordered by text. The inactive TC is missing, whereas TD is offered although it has no
    // categories.
    EXPECT_EQ(items(w->cmbtipo), QStringList({"DOMESTICO=TB", "SIN CATEGORIAS=TD", "SOCIAL=TA"}));
    EXPECT_EQ(w->cmbtipo->valor(), "");
    EXPECT_TRUE(w->cmbtipo->isEnabled());

    // Takes the common list base, so it serves both the type and the category combos. Setting the
    // value and running the reaction together imitates a user's pick, which reloads the levels
    // below.
    auto elegir = [](cntrs_especificos::lista_catalogo* l, const char* clave) {
        ASSERT_TRUE(l->poner_valor(clave)) << clave;
        l->ejecutar_eleccion();
    };
    elegir(w->cmbtipo, "TA");
    EXPECT_EQ(items(w->cmbcategoria), QStringList({"RURAL=CA2", "ZONA URBANA=CA1"}));
    EXPECT_TRUE(w->cmbcategoria->isEnabled());
    elegir(w->cmbcategoria, "CA1");
    // Unlike types and categories, tariffs are not filtered by state: FA2 is inactive and still
    // listed. With three entries none is chosen automatically.
    EXPECT_EQ(items(w->cmbtarifa), QStringList({"ALFA=FA2", "MEDIO=FA3", "ZETA=FA1"})) << "the inactive one too";
    EXPECT_EQ(w->cmbtarifa->valor(), "");

    // Type and category only: nothing happens, and nothing is said.
    w->btnseleccionar->click();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->retorno, QVariant(QStringLiteral("X")));

    // A single category and its single tariff are chosen and locked.
    elegir(w->cmbtipo, "TB");
    EXPECT_EQ(w->cmbcategoria->valor(), "CB1");
    EXPECT_FALSE(w->cmbcategoria->isEnabled());
    EXPECT_EQ(w->cmbtarifa->valor(), "FB1");
    EXPECT_FALSE(w->cmbtarifa->isEnabled());

    // Another type unlocks and empties both levels.
    elegir(w->cmbtipo, "TD");
    EXPECT_EQ(items(w->cmbcategoria), QStringList());
    EXPECT_EQ(items(w->cmbtarifa), QStringList());
    // The lock left by TB's single tariff must be lifted, or the combo would stay disabled after
    // going back to a type with several.
    EXPECT_TRUE(w->cmbtarifa->isEnabled());
    w->btnseleccionar->click();
    EXPECT_TRUE(w->isVisible());

    elegir(w->cmbtipo, "TA");
    elegir(w->cmbcategoria, "CA1");
    // The last level has nothing below it, so setting the value suffices.
    ASSERT_TRUE(w->cmbtarifa->poner_valor("FA2"));
    w->btnseleccionar->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->retorno, QVariant(QStringLiteral("FA2")));
    EXPECT_TRUE(g_.guion.textos().isEmpty());

    // Closed otherwise: "X".
    prueba_ui::cuando_abra([](QWidget* d) { d->close(); });
    // Opens a second chooser, so the FA2 returned by the first one cannot leak into this result.
    EXPECT_EQ(ventanas::abrir("frm_select_tarifa"), QVariant(QStringLiteral("X")));
}

// With TA and TD switched off and TC already inactive, only TB remains. The cascade then runs on
// opening and the select button returns FB1 without a single choice being made.
TEST_F(Tarifas, UnUnicoTipoActivoSeEligeYBloqueaAlAbrirElSelector) {
    ASSERT_GT(bd().ejecuta_sql("Update fac_tarifa_tipocategoria Set Estado = 0 Where Id_Tipo In ('TA', 'TD')"), 0);
    QString tipo, categoria, tarifa;
    bool tipo_bloqueado = false;
    // The values are copied out before the button is pressed, since that closes the chooser; they
    // are checked once abrir has returned.
    prueba_ui::cuando_abra([&](QWidget* d) {
        auto* w = static_cast<frm_select_tarifa*>(d);
        tipo = w->cmbtipo->valor();
        tipo_bloqueado = !w->cmbtipo->isEnabled();
        categoria = w->cmbcategoria->valor();
        tarifa = w->cmbtarifa->valor();
        w->btnseleccionar->click();
    });
    EXPECT_EQ(ventanas::abrir("frm_select_tarifa"), QVariant(QStringLiteral("FB1")));
    EXPECT_EQ(tipo, "TB");
    EXPECT_TRUE(tipo_bloqueado);
    EXPECT_EQ(categoria, "CB1");
    EXPECT_EQ(tarifa, "FB1");
}

}  // namespace
