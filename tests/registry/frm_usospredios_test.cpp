// The property-use tree and its three dialogs over a use tree of their own
// on virl_aislada (the tree and the class lists read the whole table).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTreeWidgetItemIterator>
#include <map>

#include "core/datos_base.h"
#include "core/mensajes.h"
#include "registry/frm_usospredios.h"
#include "tests/comun/ayuda_ui.h"
#include "tests/comun/base_aislada.h"
#include "tests/comun/sql_prueba.h"
#include "tests/comun/tablas_prueba.h"
#include "tests/comun/tarifas_prueba.h"
#include "tests/comun/usos_prueba.h"
#include "tests/comun/ventana_prueba.h"
#include "ui/base/ventanas.h"

namespace {
using controles_base::treew;
using prueba_tarifas::items;

// Exercises the property-use tree and its class, type and use dialogs, checking both the widgets
// and the rows of cat_usopredio. Keys nest by prefix: three characters for a class, six for a
// type, nine for a use, so 801911921 lies under 801911 and 801. Where a button of the tree window
// opens a dialog, a callback registered before the click fills it in and saves, and the dialog
// hands back the key in retorno. Other cases create the dialogs directly to check their lists,
// titles and refusals. The use tree is written again before a case runs, because cases add, change
// and delete rows.
prueba::Sql bd() { return {}; }

QString elegido(const treew* t) {
    const auto s = t->selectedItems();
    // The label is the kind letter, a bar and the key, such as C|801; without a selection the
    // result is an empty text.
    return s.isEmpty() ? QString() : treew::etiqueta(s.first());
}

class UsosDePredio : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIERE_SERVIDOR();
        prueba::usar_base_aislada();
        prueba_usos::escribir_arbol();
        // The tree's image list is expected to hold exactly three pictures, one for each kind of
        // node, so the icon files must be in place before the window is created.
        prueba_ui::instalar_iconos({"UsoClase.ico", "UsoSubClase.ico", "uso.ico"});
    }
    void TearDown() override {
        // A case that widened a counter gives it back, whatever happened.
        bd().ejecuta_sql("Update prg_tablas Set Ancho_Indice = 3 Where Id_Tabla In ('CAT13', 'CAT14')");
    }
    mensajes::GuionActivo g_;
};

TEST_F(UsosDePredio, ElArbolMuestraLasActivasBajoSuPadreExpandidoYConLaPrimeraElegida) {
    auto w = prueba_ui::crear<frm_usospredios>("frm_usospredios");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Control de Usos de Predios");
    EXPECT_EQ(ventanas::modo("frm_usospredios"), ventanas::Modo::NoModal);
    const treew* t = w->arbol;
    // Inactive entries are left out; an active one whose parent is not shown stands at the top.
    const std::map<QString, QString> esperados = {
        {"C|801", ""},
        {"C|802", ""},
        {"T|801911", "C|801"},
        {"T|801912", "C|801"},
        {"T|802914", "C|802"},
        {"T|803915", ""},
        {"U|801911921", "T|801911"},
        {"U|801911922", "T|801911"},
        {"U|801912924", "T|801912"},
        {"U|801913925", ""},
        {"U|802914926", "T|802914"},
    };
    // Both sides map a node's label to its parent's, so a missing, extra or misplaced node fails,
    // while the order of siblings is not tested. Type 801913 is not shown, for example, so its use
    // 801913925 has an empty parent.
    EXPECT_EQ(prueba_ui::nodos(t), esperados);
    EXPECT_EQ(elegido(t), "C|801") << "the first node is selected";

    const controles_base::imgtw* imagenes = t->imagenes();
    // Fatal, because the cases below look up images at positions 1 to 3.
    ASSERT_EQ(imagenes->cantidad(), 3);
    struct Caso {
        const char* clave;
        const char* texto;
        const char* imagen;
        int posicion;
    };
    for (const Caso& k : {Caso{"801", "DOMESTICO", "Clase", 1}, Caso{"801912", "DEPARTAMENTO", "SubClase", 2},
                          Caso{"801911921", "UNIFAMILIAR", "Uso", 3}}) {
        SCOPED_TRACE(k.clave);
        // nodo takes the bare key, without the kind letter that the labels carry.
        prueba_ui::comprobar_nodo(t->nodo(k.clave), k.texto, imagenes, k.imagen, k.posicion);
    }
    prueba_ui::comprobar_expandidos(t);
}

TEST_F(UsosDePredio, ClaseTipoYUsoNuevosTomanSusClavesYElUsoQuedaElegido) {
    auto w = prueba_ui::crear<frm_usospredios>("frm_usospredios");
    ASSERT_TRUE(w);
    w->show();

    // Kept outside the callbacks, because the values are needed after the click, when the dialog
    // and its boxes may be gone.
    QString clase, tipo, uso, titulo;
    // The callback must be registered before the click: the title and the key are read right after
    // it, so the dialog has to be filled in and saved while the click is still being handled.
    prueba_ui::cuando_abra([&](QWidget* d) {
        auto* v = static_cast<frm_usoclase_datos*>(d);
        titulo = v->windowTitle();
        EXPECT_TRUE(v->ChkActivo->isChecked());
        // A new entry starts active and cannot be changed here; in an edit the same box is
        // enabled.
        EXPECT_FALSE(v->ChkActivo->isEnabled());
        EXPECT_EQ(v->TxtDescripcion->maxLength(), 240);
        v->TxtDescripcion->setText("INDUSTRIAL");
        EXPECT_TRUE(v->grabar());
        clase = v->retorno.toString();
    });
    w->btnagregarclase->click();
    EXPECT_EQ(titulo, "Registro nueva clase");
    // Fatal, since the type and use steps below select this class and test their keys against it.
    ASSERT_EQ(clase.size(), 3);
    EXPECT_EQ(elegido(w->arbol), "C|" + clase);

    prueba_ui::cuando_abra([&](QWidget* d) {
        auto* v = static_cast<frm_usotipo_datos*>(d);
        titulo = v->windowTitle();
        ASSERT_TRUE(v->CmbClase->poner_valor(clase));
        v->TxtDescripcion->setText("FABRICA");
        EXPECT_TRUE(v->grabar());
        tipo = v->retorno.toString();
        // The box shows only the type's own three characters, while retorno holds all six, class
        // included.
        EXPECT_EQ(v->TxtCodigo->text(), tipo.mid(3));
    });
    w->btnagregartipo->click();
    EXPECT_EQ(titulo, "Registro nuevo tipo de uso");
    ASSERT_EQ(tipo.size(), 6);
    EXPECT_TRUE(tipo.startsWith(clase));

    prueba_ui::cuando_abra([&](QWidget* d) {
        auto* v = static_cast<frm_usouso_datos*>(d);
        titulo = v->windowTitle();
        ASSERT_TRUE(v->CmbClase->poner_valor(clase));
        // Runs what follows a user's choice of class. CmbTipo has to be filled with the types of
        // that class before one can be set.
        v->CmbClase->ejecutar_eleccion();
        EXPECT_EQ(items(v->CmbTipo), QStringList({"FABRICA=" + tipo}));
        ASSERT_TRUE(v->CmbTipo->poner_valor(tipo));
        v->TxtDescripcion->setText("TEXTIL");
        EXPECT_TRUE(v->grabar());
        uso = v->retorno.toString();
    });
    w->btnagregaruso->click();
    EXPECT_EQ(titulo, "Registro nuevo uso");
    ASSERT_EQ(uso.size(), 9);
    EXPECT_TRUE(uso.startsWith(tipo));
    // Types and uses draw from one counter: their own codes never repeat.
    EXPECT_EQ(uso.mid(6).toInt(), tipo.mid(3).toInt() + 1);
    // One text covers three columns: kind U, state 1 and the description.
    EXPECT_EQ(prueba::primer_valor("Select Concat(Tipo, Estado, Descripcion) From cat_usopredio Where Id_Registro = '" + uso + "'"),
              "U1TEXTIL");

    // Rebuilt, expanded, the new use selected under its type, the tree focused.
    QTreeWidgetItem* n = w->arbol->nodo(uso);
    ASSERT_TRUE(n);
    EXPECT_EQ(treew::etiqueta(n->parent()), "T|" + tipo);
    EXPECT_TRUE(n->parent()->isExpanded());
    EXPECT_TRUE(n->parent()->parent()->isExpanded());
    EXPECT_EQ(elegido(w->arbol), "U|" + uso);
    // focusWidget names the child that last asked for the focus inside this window, so the check
    // does not depend on the window being the active one.
    EXPECT_EQ(w->focusWidget(), w->arbol);
    // One message for each save, in the order of the saves, and nothing else in between.
    EXPECT_EQ(g_.guion.textos(), QStringList({"Registro de clase de uso grabado / actualizado",
                                              "Registro de tipo de uso grabado / actualizado",
                                              "Registro de uso grabado / actualizado"}));
    w->hide();
}

TEST_F(UsosDePredio, LosDialogosOfrecenClasesActivasYEnEdicionBloqueanClaseYTipo) {
    auto tipo = prueba_ui::crear<frm_usotipo_datos>("frm_usotipo_datos");
    ASSERT_TRUE(tipo);
    // Sorted by description, so 802 comes before 801.
    EXPECT_EQ(items(tipo->CmbClase), QStringList({"COMERCIAL=802", "DOMESTICO=801"})) << "no inactive class";

    auto uso = prueba_ui::crear<frm_usouso_datos>("frm_usouso_datos");
    ASSERT_TRUE(uso);
    EXPECT_EQ(items(uso->CmbClase), QStringList({"COMERCIAL=802", "DOMESTICO=801"}));
    ASSERT_TRUE(uso->CmbClase->poner_valor("801"));
    uso->CmbClase->ejecutar_eleccion();
    // Every type of the class, the inactive one too, in the order read.
    EXPECT_EQ(items(uso->CmbTipo), QStringList({"VIVIENDA=801911", "DEPARTAMENTO=801912", "ABANDONADO=801913"}));
    // A type is chosen first so that the change of class has something to empty.
    ASSERT_TRUE(uso->CmbTipo->poner_valor("801912"));
    ASSERT_TRUE(uso->CmbClase->poner_valor("802"));
    uso->CmbClase->ejecutar_eleccion();
    EXPECT_EQ(items(uso->CmbTipo), QStringList({"TIENDA=802914"}));
    EXPECT_EQ(uso->CmbTipo->valor(), "") << "another class empties the type";

    struct Caso {
        const char* ventana;
        const char* clave;
        const char* titulo;
        const char* codigo;
        const char* clase;
        const char* tipo;  // empty: no type list
    };
    // The code box shows only the last three characters of the key: 801912924 gives code 924,
    // class 801 and type 801912. An empty class or type means that the dialog is not asked for
    // that list.
    for (const Caso& k : {Caso{"frm_usoclase_datos", "802", "Edición de registro de clase de usos", "802", "", ""},
                          Caso{"frm_usotipo_datos", "801912", "Edición de registro de tipo de uso", "912", "801", ""},
                          Caso{"frm_usouso_datos", "801912924", "Edición de registro de uso", "924", "801", "801912"}}) {
        SCOPED_TRACE(k.clave);
        // The three dialogs are handled through their common base class, so the lists that only
        // some of them have are found by object name below.
        auto d = prueba_ui::crear<frm_uso_datos>(k.ventana, {QString(k.clave)});
        ASSERT_TRUE(d);
        EXPECT_EQ(d->windowTitle(), QString::fromUtf8(k.titulo));
        EXPECT_EQ(d->TxtCodigo->text(), k.codigo);
        EXPECT_TRUE(d->ChkActivo->isEnabled());
        EXPECT_TRUE(d->ChkActivo->isChecked());
        if (*k.clase) {
            auto* c = prueba_ui::hijo<cntrs_especificos::lista_catalogo>(d.get(), "CmbClase");
            EXPECT_EQ(c->valor(), k.clase);
            // Class and type are the leading parts of the key, so another choice would no longer
            // agree with the key of the entry being edited.
            EXPECT_FALSE(c->isEnabled());
        }
        if (*k.tipo) {
            auto* t = prueba_ui::hijo<cntrs_especificos::lista_catalogo>(d.get(), "CmbTipo");
            EXPECT_EQ(t->valor(), k.tipo);
            EXPECT_FALSE(t->isEnabled());
        }
    }
}

TEST_F(UsosDePredio, LasNegativasDejanSinGrabarYUnaDescripcionVaciaCierraElDialogo) {
    // Taken before any attempt and compared at the end, so a single row slipping in from any
    // refusal is noticed.
    const QString antes = prueba::primer_valor("Select Count(*) From cat_usopredio");

    // An empty description ends the dialog unsaved, with "X".
    for (const char* ventana : {"frm_usoclase_datos", "frm_usotipo_datos", "frm_usouso_datos"}) {
        SCOPED_TRACE(ventana);
        auto d = prueba_ui::crear<frm_uso_datos>(ventana);
        ASSERT_TRUE(d);
        d->show();
        // The texts add up over the whole case; clearing them leaves only those of this attempt.
        g_.guion.mostrados.clear();
        // Blanks alone count as an empty description.
        d->TxtDescripcion->setText("  ");
        EXPECT_FALSE(d->grabar());
        EXPECT_FALSE(d->isVisible());
        EXPECT_EQ(d->retorno, QVariant(QStringLiteral("X")));
        EXPECT_EQ(g_.guion.textos(), QStringList({QString::fromUtf8("Ingrese descripción larga")}));
    }

    // A type without a class and a use without a type are refused; the dialog keeps what was typed.
    struct Caso {
        const char* ventana;
        const char* clase;
        const char* mensaje;
    };
    // With neither class nor type chosen, the use dialog still asks for the type, so its last two
    // rows expect the same message.
    for (const Caso& k : {Caso{"frm_usotipo_datos", "", "Seleccione clase de uso"},
                          Caso{"frm_usouso_datos", "801", "Seleccione tipo de uso"},
                          Caso{"frm_usouso_datos", "", "Seleccione tipo de uso"}}) {
        SCOPED_TRACE(k.mensaje);
        auto d = prueba_ui::crear<frm_uso_datos>(k.ventana);
        ASSERT_TRUE(d);
        d->show();
        if (*k.clase) {
            auto* c = prueba_ui::hijo<cntrs_especificos::lista_catalogo>(d.get(), "CmbClase");
            ASSERT_TRUE(c->poner_valor(k.clase));
            c->ejecutar_eleccion();
        }
        g_.guion.mostrados.clear();
        d->TxtDescripcion->setText("SIN PADRE");
        EXPECT_FALSE(d->grabar());
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(d->TxtDescripcion->text(), "SIN PADRE");
        // Still in new mode, so the missing choice can be made and the save tried again.
        EXPECT_EQ(d->accion, "N");
        EXPECT_EQ(g_.guion.textos(), QStringList({k.mensaje}));
    }

    // A code that does not come back with three characters is no key.
    for (const char* ventana : {"frm_usoclase_datos", "frm_usotipo_datos"}) {
        SCOPED_TRACE(ventana);
        // The counters now hand out codes of four characters, which do not fit the three that each
        // level of the key takes. TearDown sets the width back to 3.
        ASSERT_GT(bd().ejecuta_sql("Update prg_tablas Set Ancho_Indice = 4 Where Id_Tabla In ('CAT13', 'CAT14')"), 0);
        auto d = prueba_ui::crear<frm_uso_datos>(ventana);
        ASSERT_TRUE(d);
        d->show();
        // Only the type dialog has this list; for the class dialog findChild gives null and the
        // step is skipped. Without a class, the type would be refused for that reason before a
        // code is asked for.
        if (auto* c = d->findChild<cntrs_especificos::lista_catalogo*>("CmbClase")) { ASSERT_TRUE(c->poner_valor("801")); }
        d->TxtDescripcion->setText("CLAVE LARGA");
        g_.guion.mostrados.clear();
        EXPECT_FALSE(d->grabar());
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(d->TxtDescripcion->text(), "CLAVE LARGA");
        EXPECT_EQ(g_.guion.textos(), QStringList({QString::fromUtf8(Datos::kSinClave)}));
    }
    EXPECT_EQ(prueba::primer_valor("Select Count(*) From cat_usopredio"), antes) << "nothing was saved";
}

TEST_F(UsosDePredio, UnaEntradaDesactivadaSaleDelArbolYSinNodoEditarNoAbreNada) {
    auto w = prueba_ui::crear<frm_usospredios>("frm_usospredios");
    ASSERT_TRUE(w);
    w->show();
    // The first node is selected on opening; clearing it makes the use the only selected node,
    // whatever the selection mode.
    w->arbol->clearSelection();
    w->arbol->nodo("801911922")->setSelected(true);
    QString clase, titulo;
    prueba_ui::cuando_abra([&](QWidget* d) {
        auto* v = static_cast<frm_usouso_datos*>(d);
        // Read at run time, because the cast above would accept any dialog. It shows that editing
        // a node of kind U opens the dialog for uses.
        clase = v->metaObject()->className();
        titulo = v->windowTitle();
        v->ChkActivo->setChecked(false);
        EXPECT_TRUE(v->grabar());
    });
    w->btneditar->click();
    EXPECT_EQ(clase, "frm_usouso_datos");
    EXPECT_EQ(titulo, QString::fromUtf8("Edición de registro de uso"));
    EXPECT_FALSE(w->arbol->nodo("801911922")) << "inactive: out of the tree";
    EXPECT_EQ(elegido(w->arbol), "C|801") << "the first node is selected";
    EXPECT_EQ(prueba::primer_valor("Select Estado From cat_usopredio Where Id_Registro = '801911922'"), "0");

    // Without a selected node, and with an empty tree, "Editar Seleccionado" opens nothing.
    prueba_ui::Vigia vigia;
    w->arbol->clearSelection();
    w->btneditar->click();
    ASSERT_GE(bd().ejecuta_sql("Delete From cat_usopredio"), 0);
    // The rows were deleted behind the window's back, so the tree must be rebuilt by hand to
    // become empty.
    w->construir();
    EXPECT_EQ(w->arbol->topLevelItemCount(), 0);
    w->btneditar->click();
    // vigia was created after the first dialog had closed, so it covers just the two clicks that
    // must open nothing.
    EXPECT_TRUE(vigia.mostradas.empty());
    w->hide();
}

}  // namespace
