// The menu editor and its entry dialog: the module's tree, the command each
// choice writes, the checks in their order, and an entry registered through
// the dialog whose command the menu engine then runs; a parameter text the
// command parser refuses is never stored.
#include <gtest/gtest.h>

#include <QApplication>

#include "core/contexto.h"
#include "core/mensajes.h"
#include "tests/comun/ayuda_ui.h"
#include "tests/comun/menu_prueba.h"
#include "tests/comun/ventana_prueba.h"
#include "ui/base/ventanas.h"
#include "ui/pantalla/frm_add_menu.h"
#include "ui/pantalla/frm_construir_menu.h"
#include "ui/pantalla/procesos.h"

namespace {
using prueba_menu::Menu;
using prueba_ui::hijo;

// Arguments of the latest run. A new run replaces them, so a test clears the list before the run
// it wants to check.
QVariantList g_corridas;
// Registered while static objects are built, before the tests start, so the chooser and the menu
// engine can both find the program by name.
ventanas::RegistroPrograma registro_programa("prg_prueba_editor", [](const QVariantList& a) {
    g_corridas = a;
    return QVariant(true);
});

// Several passes, because handling one event may post another that a single pass could leave
// waiting.
void atender() {
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

// The stored row of an entry; Valido false when there is none.
Entidades::prg_menu guardada(const QString& registro) {
    // The key is the module followed by the menu code: U4 and M0101 give U4M0101.
    return Menu::bd().cargar<Entidades::prg_menu>(registro);
}

// The chooser in front picks the name and presses "Seleccionar".
void elegir_en_selector(const QString& nombre) {
    // Must be called before the click that opens the chooser. The name is captured by value
    // because the lambda runs after this function has returned.
    prueba_ui::cuando_abra([nombre](QWidget* w) {
        auto* lista = hijo<controles_base::lst>(w, "lstseleccion");
        EXPECT_TRUE(lista->poner_valor(nombre)) << nombre.toStdString();
        EXPECT_EQ(hijo<controles_base::txt>(w, "txtnombre")->text(), nombre);
        hijo<controles_base::btn>(w, "btnseleccionar")->click();
    });
}

// The module is the dialog's only start argument; it becomes the front part of the key of an entry
// registered there.
std::unique_ptr<frm_add_menu> dialogo(const QString& modulo) {
    return prueba_ui::crear<frm_add_menu>("frm_add_menu", {modulo});
}

// Five entries of one module must become a tree of two roots and three levels, with the parent
// taken from the code: M010201 hangs from M0102, and M0102 from M01.
TEST(EditorDeMenu, ArbolDelModuloElegidoSinLasEntradasComunes) {
    REQUIERE_SERVIDOR();
    mensajes::GuionActivo g;
    Menu m({"U3"});
    m.modulo("U3", "MODULO U3");
    m.entrada("U3", "M01", "M", 1, "001", "Catalogo");
    m.entrada("U3", "M0101", "E", 0, "002", "Primero", " Do Form frm_acercade");
    m.entrada("U3", "M0102", "S", 1, "003", "Sub");
    m.entrada("U3", "M010201", "E", 0, "004", "Segundo", " Do Form frm_acercade");
    m.entrada("U3", "M02", "M", 1, "005", "Procesos");
    auto w = ventanas::crear("frm_construir_menu");
    ASSERT_TRUE(w);
    // A borrowed pointer: the window still belongs to w and lives as long as it does.
    auto* editor = static_cast<frm_construir_menu*>(w.get());
    EXPECT_EQ(editor->windowTitle(), "Construir Menu");
    EXPECT_TRUE(editor->cmbmodulo->valor().isEmpty());

    // No module chosen: the add button opens nothing.
    {
        // The watcher lists the windows shown while it exists, so its block ends before the module
        // is chosen.
        prueba_ui::Vigia vigia;
        editor->btnagregar->click();
        atender();
        EXPECT_TRUE(vigia.mostradas.empty());
    }

    // Setting the module is enough to load the tree; no further call is needed here.
    ASSERT_TRUE(editor->cmbmodulo->poner_valor("U3"));
    controles_base::treew* t = editor->arbol;
    // M01 and M02 are the roots. An entry of the common module would raise the count above two.
    ASSERT_EQ(t->topLevelItemCount(), 2) << "solo los menus del modulo, ninguno comun";
    QTreeWidgetItem* segundo = t->nodo("M010201");
    ASSERT_TRUE(segundo);
    EXPECT_EQ(segundo->text(0), "M010201 - Segundo");
    EXPECT_EQ(controles_base::treew::clave(segundo->parent()), "M0102");
    EXPECT_EQ(controles_base::treew::clave(segundo->parent()->parent()), "M01");
    // The colour tells the kind of entry: an executable one is blue, while its submenu parent on
    // the next line is green.
    EXPECT_EQ(segundo->foreground(0).color(), QColor(0, 128, 192));
    EXPECT_EQ(segundo->parent()->foreground(0).color(), QColor(0, 128, 64));
    EXPECT_TRUE(segundo->parent()->isExpanded());
    // After the load the current node is M01, although the test has selected nothing.
    EXPECT_EQ(controles_base::treew::clave(t->currentItem()), "M01");
}

// comando() builds the text from the fields alone, so this runs without REQUIERE_SERVIDOR. Kind 1
// gives " Do Form " and kind 2 " Do ", and " With " follows only when the tick is on and the
// parameter is not blank.
TEST(EditorDeMenu, ComandoSegunTipoArchivoYParametro) {
    mensajes::GuionActivo g;
    // One state of the dialog and the command it must give, compared with its leading space.
    struct Caso {
        const char* tipo;
        int archivo;  // 1 Formulario, 2 Programa, 0 none
        const char* nombre;
        bool con_parametro;
        const char* parametro;
        const char* comando;
    };
    // The third row has the tick on but only spaces as parameter, so no With is written. The
    // fourth has a name but no file kind, so there is no command. Rows of type S and M give an
    // empty command whatever was filled in before.
    const Caso casos[] = {
        {"E", 1, "frm_tcomun", true, "'CAT30'", " Do Form frm_tcomun With 'CAT30'"},
        {"E", 2, "prg_prueba_editor", false, "", " Do prg_prueba_editor"},
        {"E", 1, "frm_acercade", true, "   ", " Do Form frm_acercade"},
        {"E", 0, "frm_acercade", false, "", ""},
        {"S", 1, "frm_acercade", true, "'X'", ""},
        {"M", 2, "prg_prueba_editor", false, "", ""},
        {"M", 2, "prg_prueba_editor", false, "'suelto'", ""},
    };
    {
        // At opening: nothing chosen, both ticks off, every field enabled.
        auto d = dialogo("U3");
        ASSERT_TRUE(d);
        EXPECT_EQ(d->windowTitle(), QString::fromUtf8("Agregar Opción de Menú"));
        // "X" is the return value while nothing has been registered; it is replaced only when
        // registrar() succeeds.
        EXPECT_EQ(d->retorno.toString(), "X");
        EXPECT_TRUE(d->cmbtipo->valor().isEmpty());
        EXPECT_EQ(d->opttipoarchivo->valor(), 0);
        EXPECT_FALSE(d->chklibre->isChecked());
        EXPECT_FALSE(d->chkparametro->isChecked());
        // The list type is written out because the controls are of different classes and have to
        // be converted to QWidget* one by one.
        for (QWidget* c : std::initializer_list<QWidget*>{d->opttipoarchivo, d->btnbuscararchivo, d->chklibre, d->chkparametro,
                                                          d->txtparametro, d->btnbuscaricono})
            EXPECT_TRUE(c->isEnabled()) << c->objectName().toStdString();
        // The file name cannot be typed by the user: it comes from the search. The tests may still
        // set it with setText, which ignores the read-only state.
        EXPECT_TRUE(d->txtarchivo->isReadOnly());
        // A search with no file kind chosen opens nothing.
        prueba_ui::Vigia vigia;
        d->btnbuscararchivo->click();
        EXPECT_TRUE(vigia.mostradas.empty());
    }
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.comando);
        auto d = dialogo("U3");
        ASSERT_TRUE(d);
        // Type E comes first because it leaves the fields open for filling. The type of the case
        // is set last, so a change to S or M has something to empty.
        d->cmbtipo->poner_valor("E");
        d->opttipoarchivo->poner_valor(c.archivo);
        d->txtarchivo->setText(c.nombre);
        d->chkparametro->setChecked(c.con_parametro);
        d->txtparametro->setText(c.parametro);
        // For S and M this change clears the file kind and the parameter; for E it repeats the
        // current type and the fields stay as filled.
        d->cmbtipo->poner_valor(c.tipo);
        EXPECT_EQ(d->comando(), c.comando);
        // Entries that run nothing get free access ticked and locked, and their file kind and
        // parameter are reset, so no leftover can reach the command.
        if (QString(c.tipo) != "E") {
            EXPECT_TRUE(d->chklibre->isChecked());
            EXPECT_FALSE(d->chklibre->isEnabled());
            EXPECT_EQ(d->opttipoarchivo->valor(), 0);
            EXPECT_TRUE(d->txtparametro->text().isEmpty());
            EXPECT_FALSE(d->txtparametro->isEnabled());
            EXPECT_FALSE(d->chkparametro->isEnabled());
        }
    }

    // Parameters typed while "Con parametro" is off are not stored.
    auto d = dialogo("U3");
    d->cmbtipo->poner_valor("E");
    d->opttipoarchivo->poner_valor(2);
    d->txtarchivo->setText("prg_prueba_editor");
    // The text is there but chkparametro was never ticked, and the tick decides.
    d->txtparametro->setText("'suelto'");
    EXPECT_EQ(d->comando(), " Do prg_prueba_editor");

    // An empty module id: the dialog does not open.
    EXPECT_FALSE(ventanas::crear("frm_add_menu", {QString()}));
}

// Follows one entry from the typed fields to the stored row and back through the menu engine, so
// what the dialog writes has to be readable by the command parser.
TEST(EditorDeMenu, EntradaRegistradaCuyoComandoLuegoCorre) {
    REQUIERE_SERVIDOR();
    mensajes::GuionActivo g;
    Menu m({"U4"});
    m.modulo("U4", "MODULO U4");
    m.entrada("U4", "M01", "M", 1, "001", "Catalogo");
    Menu::icono("Catalogo.ico");
    m.entrar();
    // The cast makes Max compare numbers: as text, 99 would come out above 100. The value is read
    // before registering, to be compared with the new line number.
    const Cursor antes = Menu::bd().ejecuta_sql_cursor("Select Max(Cast(Id_Linea As Unsigned)) As L From prg_menu");
    const qint64 mayor = antes.valor(0, "L").entero();

    auto w = ventanas::crear("frm_construir_menu");
    auto* editor = static_cast<frm_construir_menu*>(w.get());
    ASSERT_TRUE(editor->cmbmodulo->poner_valor("U4"));
    // Checked beforehand, so that finding the node later proves that the editor reloaded its tree.
    ASSERT_FALSE(editor->arbol->nodo("M0101"));

    // The editor's add button opens the dialog, which registers the entry.
    prueba_ui::cuando_abra([](QWidget* v) {
        // The callback receives a plain QWidget; if some other window opened, the cast gives null
        // and the ASSERT stops before it is used.
        auto* d = qobject_cast<frm_add_menu*>(v);
        ASSERT_TRUE(d);
        // Typed in lower case on purpose: the row is later looked up and compared as M0101.
        d->txtcodigo->setText("m0101");
        d->txttexto->setText("Corre la Prueba");
        d->cmbtipo->poner_valor("E");
        // The file kind has to be chosen before the search, which opens nothing without one.
        d->opttipoarchivo->poner_valor(2);
        d->chklibre->setChecked(true);
        // A second callback is set inside the first, for the chooser that the next click brings up
        // in front of the dialog.
        elegir_en_selector("prg_prueba_editor");
        d->btnbuscararchivo->click();
        EXPECT_EQ(d->txtarchivo->text(), "prg_prueba_editor");
        d->chkparametro->setChecked(true);
        d->txtparametro->setText("'uno', 2");
        // The field receives what the file search returned, while the row must hold just the name
        // Catalogo.ico.
        d->txticono->setText(ventanas::buscar_archivo("Catalogo.ico"));
        d->btnregistrar->click();
    });
    // The callback above was set first because the result is checked as soon as this call returns,
    // when the dialog has been filled and closed.
    editor->agregar();
    EXPECT_TRUE(g.guion.mostrados.empty()) << g.guion.textos().join(" / ").toStdString();
    EXPECT_TRUE(editor->arbol->nodo("M0101")) << "el arbol se carga de nuevo";

    const auto e = guardada("U4M0101");
    ASSERT_TRUE(e.Valido);
    EXPECT_EQ(e.Id_Menu().t(), "M0101");
    EXPECT_EQ(e.Tipo_Menu().t(), "E");
    EXPECT_EQ(e.Texto_Mostrar().t(), "Corre la Prueba");
    // The command builder trims every text it sends.
    EXPECT_EQ(e.Comando().t().toStdString(), "Do prg_prueba_editor With 'uno', 2");
    EXPECT_EQ(e.Libre_Acceso().entero(), 1);
    EXPECT_EQ(e.Icono().t(), "Catalogo.ico");
    EXPECT_EQ(e.Id_Linea().t().size(), 3);
    // The new line number keeps three characters and lies above the highest one in the table, so
    // the entry is placed after the existing ones.
    EXPECT_GT(e.Id_Linea().t().toInt(), mayor);

    // The stored command runs through the menu engine.
    g_corridas.clear();
    // The stored text has lost its leading space and must still parse: 'uno' arrives as a string
    // without its quotes and 2 as an integer.
    EXPECT_TRUE(Pantalla::Procesos().ejecutar_comando(e.Comando().texto()));
    EXPECT_EQ(g_corridas, QVariantList({QStringLiteral("uno"), qlonglong(2)}));
}

// Each case fills a new dialog and calls registrar() directly. A refusal shows one message,
// returns false and leaves "X"; the last case is accepted.
TEST(EditorDeMenu, ComprobacionesEnOrdenYParametroQueElAnalizadorRechaza) {
    REQUIERE_SERVIDOR();
    Menu m({"U5"});
    m.modulo("U5", "MODULO U5");
    m.entrada("U5", "M01", "M", 1, "001", "Catalogo");
    // An entry whose parent M02 does not exist yet. It is there so that the last case can add M02
    // although a code beginning with M02 is already taken.
    m.entrada("U5", "M0201", "E", 1, "002", "Suelta", " Do Form frm_acercade");
    struct Caso {
        const char* codigo;
        const char* texto;
        const char* tipo;
        const char* archivo;
        const char* parametro;
        const char* icono;
        const char* mensaje;  // empty: registered
    };
    // The first five rows each leave one field empty. M01 is refused as already registered. The
    // next two have all fields filled but a parameter that cannot be run: a second statement after
    // the semicolon, then a bare name in place of a literal. The row of type M needs no file.
    const Caso casos[] = {
        {"", "Texto", "E", "frm_acercade", "", "a.ico", "Ingtese Codigo de Menu"},
        {"M0202", "", "E", "frm_acercade", "", "a.ico", "Ingrese texto a mostar"},
        {"M0202", "Texto", "", "frm_acercade", "", "a.ico", "Seleccione tipo de Linea"},
        {"M0202", "Texto", "E", "", "", "a.ico", "Seleccione archivo a ejeuctar"},
        {"M0202", "Texto", "E", "frm_acercade", "", "", "Seleccione icono a asignar"},
        {"M01", "Texto", "M", "", "", "a.ico", "El código de menu ingresado ya esta registrado"},
        {"M0202", "Texto", "E", "frm_acercade", "'a'; Do Form frm_acercade",
         "a.ico", "La opción de menú no se puede ejecutar: "},
        {"M0202", "Texto", "E", "frm_acercade", "lcVariable", "a.ico", "La opción de menú no se puede ejecutar: "},
        {"M02", "Otro Menu", "M", "", "", "a.ico", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.codigo) + " " + c.mensaje);
        // A new message script for each case, so the count of one below refers to this case alone.
        mensajes::GuionActivo g;
        auto d = dialogo("U5");
        d->txtcodigo->setText(c.codigo);
        d->txttexto->setText(c.texto);
        d->cmbtipo->poner_valor(c.tipo);
        // The file kind is set only for E; the other types have just reset that control.
        if (QString(c.tipo) == "E") d->opttipoarchivo->poner_valor(1);
        d->txtarchivo->setText(c.archivo);
        // Compares the first character with the terminator, so an empty parameter leaves the tick
        // off.
        d->chkparametro->setChecked(*c.parametro != 0);
        d->txtparametro->setText(c.parametro);
        d->txticono->setText(c.icono);
        const bool registrado = d->registrar();
        EXPECT_EQ(registrado, *c.mensaje == 0);
        if (*c.mensaje) {
            // An ASSERT and not an EXPECT, because the next lines read the first message.
            ASSERT_EQ(g.guion.mostrados.size(), 1u);
            // Only the beginning is compared: the message about an entry that cannot be run goes
            // on after the colon.
            EXPECT_TRUE(g.guion.mostrados[0].texto.startsWith(QString::fromUtf8(c.mensaje)))
                << g.guion.mostrados[0].texto.toStdString();
            EXPECT_EQ(d->retorno.toString(), "X");
        } else {
            EXPECT_TRUE(g.guion.mostrados.empty()) << g.guion.textos().join(" / ").toStdString();
            // On success the return value is the full key of the new row, module U5 plus code M02.
            EXPECT_EQ(d->retorno.toString(), "U5M02");
        }
    }
    // Nothing refused reached the table; M02 with only M0201 beside it was taken.
    EXPECT_FALSE(guardada("U5M0202").Valido);
    const auto pad = guardada("U5M02");
    ASSERT_TRUE(pad.Valido);
    EXPECT_EQ(pad.Comando().t(), "");
    // The test never ticks free access; the value 1 comes from choosing type M.
    EXPECT_EQ(pad.Libre_Acceso().entero(), 1);
}

}  // namespace
