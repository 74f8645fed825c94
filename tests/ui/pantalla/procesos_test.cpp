// The menu engine against the test server: the menu bar of a module built
// from the user's menu, the commands of its entries run through the
// registries only, the rebuild after a modal window, the module switch, and
// the data access of the menu tables.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include "core/contexto.h"
#include "core/decimal.h"
#include "core/entidades/entidades.h"
#include "core/mensajes.h"
#include "tests/comun/entorno.h"
#include "tests/comun/ayuda_ui.h"
#include "tests/comun/menu_prueba.h"
#include "ui/base/frm_base.h"
#include "ui/pantalla/pantalla.h"
#include "ui/pantalla/pantalla_objetos.h"
#include "ui/pantalla/procesos.h"
#include "ui/base/ventanas.h"

namespace {
using prueba_menu::Menu;

// A window that keeps the arguments it was opened with.
QVariantList g_argumentos_ventana;
// Counts openings, so a test can tell that no window opened from one that opened with no
// arguments.
int g_ventanas_abiertas = 0;
// The smallest window the registry can open: it keeps what it was given and shows nothing of its
// own.
class frm_prueba_menu : public controles_base::frm_base {
public:
    // Returning true lets the window open; the arguments are copied because the caller's list may
    // not outlive the call.
    bool iniciar(const QVariantList& a) override {
        ++g_ventanas_abiertas;
        g_argumentos_ventana = a;
        return true;
    }
};
// Makes the name known to the registry before the tests run. Commands can open this window only
// through that name.
ventanas::Registro<frm_prueba_menu> registro_ventana("frm_prueba_menu");

QVariantList g_argumentos_programa;
// Kept apart from the window counter, so a test can tell which of the two registries a command
// reached.
int g_programas = 0;
// The program side of the same idea: it counts the call, keeps the arguments and reports success.
ventanas::RegistroPrograma registro_programa("prg_prueba_menu", [](const QVariantList& a) {
    ++g_programas;
    g_argumentos_programa = a;
    return QVariant(true);
});

// Has to be called before each opening: the window is modal, so the opening call does not return
// until something closes it. It serves the window opened next, which is why the tests repeat it.
void cerrar_al_abrir() {
    prueba_ui::cuando_abra([](QWidget* w) { static_cast<controles_base::frm_base*>(w)->cerrar(); });
}

// Runs what the menu bar, the tree and the toolbar asked for.
void atender() {
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

// The main window of a production run, with its objects and menu engine.
struct Principal {
    pantalla::ventana_principal ventana;
    mensajes::GuionActivo g;
    Pantalla::Procesos* menu;
    // Production is the default because the menu bar is rebuilt after a modal window only in that
    // state.
    explicit Principal(bool produccion = true) {
        // Set before the window and its engine do any work, so the whole run sees the same state.
        app().lProduccion = produccion;
        ventana.resize(1200, 800);
        ventana.agregar_objetos();
        ventana.show();
        menu = ventana.crear_menu();
    }
    ~Principal() {
        // Both values live in the application context and would otherwise change how the following
        // tests behave.
        app().lProduccion = false;
        app().pcModulo.clear();
    }
    // Asks the window each time. A rebuild replaces the bar, so a pointer kept from before may be
    // dead.
    QMenuBar* barra() const { return ventana.MenSistema(); }
};

// The bar as text: every pad, popup and bar with its name, text and state,
// in order.
QStringList describir(const QMenu* popup, const QString& sangria = {}) {
    // One line per action, then its submenu two spaces deeper, so two menus can be compared as
    // plain string lists.
    QStringList r;
    const auto acciones = popup->actions();
    for (const QAction* a : acciones) {
        // For example "M0102 Sin permiso (inactiva)": code, text as Qt holds it, and a mark only
        // when disabled.
        r << sangria + a->objectName() + " " + a->text() + (a->isEnabled() ? "" : " (inactiva)");
        if (a->menu()) r << describir(a->menu(), sangria + "  ");
    }
    return r;
}
// Null gives an empty list. Each action on the bar is expected to have a popup, since its name is
// taken from there.
QStringList describir(const QMenuBar* barra) {
    QStringList r;
    if (!barra) return r;
    const auto pads = barra->actions();
    for (const QAction* p : pads) {
        r << p->menu()->objectName() + " " + p->text();
        r << describir(p->menu(), "  ");
    }
    return r;
}

// Searches all levels below the bar, so a submenu such as M0104 is found as easily as a pad. Null
// when the bar or the name is missing.
QMenu* popup(const QMenuBar* barra, const QString& nombre) {
    return barra ? barra->findChild<QMenu*>(nombre) : nullptr;
}
// Looks at the direct entries only. It accepts null, so bar(popup(...), ...) can be chained and
// checked once at the end.
QAction* bar(const QMenu* popup, const QString& nombre) {
    if (!popup) return nullptr;
    const auto acciones = popup->actions();
    for (QAction* a : acciones)
        if (a->objectName() == nombre) return a;
    return nullptr;
}
// Codes in menu order; a missing popup gives an empty list, so the caller checks separately that
// the popup exists when that matters.
QStringList nombres(const QMenu* p) {
    QStringList r;
    if (p)
        for (const QAction* a : p->actions()) r << a->objectName();
    return r;
}
// The visible pad texts, used to tell which module's menu is on the bar.
QStringList pads(const QMenuBar* barra) {
    QStringList r;
    if (barra)
        for (const QAction* a : barra->actions()) r << a->text();
    return r;
}

// Builds three modules one after the other from the same user menu. Common entries of module 00
// stay, the entries of the module come and go, and the switch to the current module is left out.
TEST(MenuDelModulo, LasEntradasComunesYLasDelModuloNuncaLasDeOtro) {
    REQUIERE_SERVIDOR();
    Menu m({"W1"});
    m.modulo("W1", "MODULO W1");
    m.entrada("W1", "M01", "M", 1, "001", "PAD DE W1");
    m.entrada("W1", "M0101", "E", 1, "002", "ENTRADA DE W1", " Do Form frm_prueba_menu");
    m.entrar();
    Principal p;
    p.menu->obtener_menu_usuario(m.usuario());
    // The name starts with MSOS and continues, as the next check requires.
    ASSERT_TRUE(p.menu->cursor_menu.startsWith("MSOS")) << p.menu->cursor_menu.toStdString();
    ASSERT_GT(p.menu->cursor_menu.size(), 4);

    // Module "02" of the seed: the common pads and its own, the switch to
    // "02" left out, the switch to "03" kept, module W1 nowhere.
    p.menu->construir_menu("02", true);
    EXPECT_EQ(app().pcModulo, "02");
    // A QPointer turns null when its object is deleted, which is how the end of the old bar is
    // seen further down.
    QPointer<QMenuBar> primera = p.barra();
    ASSERT_TRUE(primera);
    EXPECT_EQ(primera->objectName(), "MenSistema");
    const QStringList en_02 = pads(primera);
    for (const char* t : {"Módulos", "Sistema", "Catalogo de Datos", "Operaciones", "Reportes"})
        EXPECT_TRUE(en_02.contains(QString::fromUtf8(t))) << t;
    EXPECT_FALSE(en_02.contains("PAD DE W1"));
    EXPECT_FALSE(en_02.contains("Estaciones y Sesiones")) << "pad del módulo 01";
    // M00 is the popup with the module switches: in module 02 it must lack M0002 and keep M0003.
    QStringList modulos = nombres(popup(primera, "M00"));
    EXPECT_FALSE(modulos.contains("M0002"));
    EXPECT_TRUE(modulos.contains("M0003"));
    // The same rule checked on the data behind the bar, where an entry of another module would
    // show up even if it had no visible place.
    for (const auto& e : p.menu->entradas_barra()) {
        EXPECT_TRUE(e.Id_Modulo == "00" || e.Id_Modulo == "02") << e.Id_Modulo.toStdString();
        EXPECT_NE(e.Id_Menu, "M0002");
    }

    // Module "03": the other way round. The previous bar does not survive.
    p.menu->construir_menu("03");
    EXPECT_EQ(app().pcModulo, "03");
    modulos = nombres(popup(p.barra(), "M00"));
    EXPECT_TRUE(modulos.contains("M0002"));
    EXPECT_FALSE(modulos.contains("M0003"));
    // The old bar is deleted with a deferred delete. Those events are sent explicitly here;
    // otherwise it could still exist at the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(primera.isNull()) << "la barra anterior se descarta entera";

    // The module's own rows, in the bar and in the user menu.
    p.menu->construir_menu("W1");
    EXPECT_TRUE(pads(p.barra()).contains("PAD DE W1"));
    EXPECT_EQ(nombres(popup(p.barra(), "M01")), QStringList({"M0101"}));
    // The pad and its one entry, in the user's menu without the common rows.
    ASSERT_EQ(p.menu->entradas_de("W1").size(), 2u);
}

// Covers the order, the disabled state, the icons and the running of one popup, with codes that
// deliberately do not follow the line numbers.
TEST(MenuDelModulo, BarrasEnOrdenInactivasSinAccesoEIconoDelSistema) {
    REQUIERE_SERVIDOR();
    Menu m({"W2"});
    m.modulo("W2", "MODULO W2");
    m.entrada("W2", "M01", "M", 1, "001", "Tablas");
    // Bar numbers follow the line numbers, not the codes.
    m.entrada("W2", "M0103", "E", 1, "002", "Sin icono", " Do Form frm_prueba_menu With 'SIN'");
    // Free access is 0 here and in the next entry; only this one gets a permission below, so only
    // this one ends up enabled.
    m.entrada("W2", "M0101", "E", 0, "003", "Con permiso", " Do Form frm_prueba_menu With 'CAT30'", "w2_tabla.ico");
    m.entrada("W2", "M0102", "E", 0, "004", "Sin permiso", " Do Form frm_prueba_menu With 'NO'", "w2_tabla.ico");
    m.entrada("W2", "M0104", "S", 1, "005", "Más tablas", {}, "w2_sub.ico");
    m.entrada("W2", "M010401", "E", 1, "006", "Dentro", " Do prg_prueba_menu");
    // The & must be doubled for Qt, which would otherwise take it as the mark of a shortcut key.
    m.entrada("W2", "M0105", "E", 1, "007", "Cobros & Pagos", " Do prg_prueba_menu");
    // Granted before m.entrar() and before the user's menu is read, so the access is already part
    // of what the engine loads.
    m.permiso("W2M0101");
    m.entrar();
    Menu::icono("Sistema.ico");
    Principal p;
    p.menu->obtener_menu_usuario(m.usuario());
    p.menu->construir_menu("W2");

    QMenu* tablas = popup(p.barra(), "M01");
    ASSERT_TRUE(tablas);
    // The chained lookups below use these entries without checking, so a missing one stops the
    // test here.
    for (const char* n : {"M0101", "M0102", "M0103", "M0104", "M0105"}) ASSERT_TRUE(bar(tablas, n)) << n;
    ASSERT_TRUE(bar(popup(p.barra(), "M0104"), "M010401"));
    EXPECT_EQ(tablas->title(), "Tablas");
    // M0103 comes first because its line is 002, before M0101 with 003 and M0102 with 004.
    EXPECT_EQ(describir(tablas), QStringList({"M0103 Sin icono", "M0101 Con permiso", "M0102 Sin permiso (inactiva)",
                                              QString::fromUtf8("M0104 Más tablas"), "  M010401 Dentro",
                                              "M0105 Cobros && Pagos"}));
    EXPECT_EQ(bar(tablas, "M0105")->iconText(), "Cobros & Pagos") << "el & se ve, no marca una tecla";
    // The entry has no icon of its own and receives Sistema.ico; the property keeps the file name,
    // which a QIcon would not give back.
    EXPECT_EQ(bar(tablas, "M0103")->property("icono").toString(), "Sistema.ico");
    EXPECT_EQ(bar(tablas, "M0101")->property("icono").toString(), "w2_tabla.ico");
    EXPECT_EQ(bar(tablas, "M0104")->property("icono").toString(), "w2_sub.ico");
    EXPECT_FALSE(bar(tablas, "M0103")->icon().pixmap(16, 16).isNull()) << "Sistema.ico está en Graficos/Iconos";

    // The entry without access cannot be chosen; the one with access opens its window.
    g_ventanas_abiertas = 0;
    {
        prueba_ui::Vigia vigia;
        // Qt ignores trigger() on a disabled action, so no access check or message is expected
        // afterwards.
        bar(tablas, "M0102")->trigger();
        atender();
        EXPECT_TRUE(vigia.mostradas.empty());
    }
    EXPECT_EQ(g_ventanas_abiertas, 0);
    // Set before the trigger: the window opens while atender() handles events, and nothing else
    // would close it.
    cerrar_al_abrir();
    bar(tablas, "M0101")->trigger();
    atender();
    EXPECT_EQ(g_ventanas_abiertas, 1);
    // Only M0101 passes 'CAT30', so the argument also proves which of the entries ran.
    EXPECT_EQ(g_argumentos_ventana, QVariantList({QString("CAT30")}));
    EXPECT_TRUE(p.g.guion.mostrados.empty()) << p.g.guion.textos().join(" / ").toStdString();

    // The submenu's own entries run from inside it.
    g_programas = 0;
    // The submenu entry is reached through its own popup and runs a program, not a window.
    bar(popup(p.barra(), "M0104"), "M010401")->trigger();
    atender();
    EXPECT_EQ(g_programas, 1);
}

// Commands are given to an engine without a main window: parsing and running depend only on the
// registries.
TEST(ComandosDelMenu, SoloAbrenVentanasOCorrenProgramasRegistrados) {
    mensajes::GuionActivo g;
    Pantalla::Procesos menu;

    g_ventanas_abiertas = 0;
    cerrar_al_abrir();
    // Lower-case keywords, an upper-case window name and double quotes are accepted like the usual
    // form; the argument keeps its case.
    EXPECT_TRUE(menu.ejecutar_comando(" do form FRM_PRUEBA_MENU with \"CAT30\""));
    EXPECT_EQ(g_ventanas_abiertas, 1);
    EXPECT_EQ(g_argumentos_ventana, QVariantList({QString("CAT30")}));

    g_programas = 0;
    // One literal of each kind: 'x' becomes a string, -2.5 a Decimal, 7 an integer and .T. a true
    // value, in that order.
    EXPECT_TRUE(menu.ejecutar_comando(" Do prg_prueba_menu With 'x', -2.5, 7, .T."));
    EXPECT_EQ(g_programas, 1);
    // An ASSERT, because the positions 0 to 3 are read next.
    ASSERT_EQ(g_argumentos_programa.size(), 4);
    EXPECT_EQ(g_argumentos_programa[0], QVariant(QString("x")));
    // Compared as Decimal, so the fraction is checked exactly and not as a floating-point value.
    EXPECT_EQ(g_argumentos_programa[1].value<Decimal>(), Decimal::leer("-2.5").value());
    EXPECT_EQ(g_argumentos_programa[2].toLongLong(), 7);
    EXPECT_EQ(g_argumentos_programa[3], QVariant(true));
    EXPECT_TRUE(g.guion.mostrados.empty());
}

// Anything that is not one registered name with literal arguments is refused as a whole: nothing
// runs, not even a valid first half, and one message tells the user.
TEST(ComandosDelMenu, LoQueNoEsUnaAccionRegistradaNoCorreYSeAvisa) {
    // The rows fall into two groups: texts that do not parse, such as a variable, an expression or
    // a second statement, and texts that parse but whose name is not in the registry asked for.
    const char* const comandos[] = {
        " Do Form frm_prueba_menu With lcCodigo",                  // a variable
        " Do Form frm_prueba_menu With 'CAT' + '30'",              // an expression
        " Do Form frm_prueba_menu With &lcMacro",                  // a macro
        " Do Form (lcVentana)",                                    // a name computed
        " Do Form frm_prueba_menu With 'A'; Do prg_prueba_menu",   // a second statement
        " Do Form frm_prueba_menu\n Do prg_prueba_menu",           // another one, on a line of its own
        " Do prg_prueba_menu With 'A' Name lo",                    // a clause after the arguments
        " Form frm_prueba_menu",
        " Quit",
        "",
        " Do Form frm_no_registrada With 'CAT30'",                 // names nothing registered
        " Do prg_no_registrado",
        " Do frm_prueba_menu",                                     // a window is not a program
        " Do Form prg_prueba_menu",                                // nor a program a window
    };
    Pantalla::Procesos menu;
    for (const char* c : comandos) {
        SCOPED_TRACE(c);
        // Script, watcher and counters start afresh for each command, so one row cannot hide what
        // another did.
        mensajes::GuionActivo g;
        prueba_ui::Vigia vigia;
        g_ventanas_abiertas = 0;
        g_programas = 0;
        EXPECT_FALSE(menu.ejecutar_comando(QString::fromUtf8(c)));
        EXPECT_EQ(g_ventanas_abiertas, 0);
        EXPECT_EQ(g_programas, 0);
        EXPECT_TRUE(vigia.mostradas.empty());
        // One message per refused command, even for the empty one; the next lines read it by
        // index.
        ASSERT_EQ(g.guion.mostrados.size(), 1u);
        EXPECT_EQ(g.guion.mostrados[0].tipo, "M");
        EXPECT_TRUE(g.guion.mostrados[0].texto.startsWith(QString::fromUtf8(Pantalla::kComandoNoEjecutable)))
            << g.guion.mostrados[0].texto.toStdString();
        // Longer than the fixed beginning, so a reason has to follow it.
        EXPECT_GT(g.guion.mostrados[0].texto.size(), QString::fromUtf8(Pantalla::kComandoNoEjecutable).size())
            << "el aviso dice por qué";
    }
}

// The state that a rebuild must leave as it was: the bar's entries, the
// module, and the tree and toolbar of the last reload.
struct Estado {
    QStringList barra;
    QString modulo;
    QStringList arbol;
    // Identities, not names: new buttons with the same names would differ from these, and a
    // deleted one turns null.
    QList<QPointer<pantalla::btnbarra>> botones;
};

// Copies texts and guarded pointers, so the result can still be compared after the widgets
// themselves have been replaced.
Estado tomar(const Principal& p) {
    Estado e;
    e.barra = describir(p.barra());
    e.modulo = app().pcModulo;
    auto* arbol = p.ventana.MenLat()->TMenu();
    // Writes " marcado" after a node that carries the test's mark. A node created by a reload
    // would come without it and the lists would differ.
    for (QTreeWidgetItemIterator it(arbol); *it; ++it)
        e.arbol << controles_base::treew::clave(*it) + ((*it)->data(0, Qt::UserRole + 99).isValid() ? " marcado" : "");
    for (auto* b : p.ventana.BarSup()->findChildren<pantalla::btnbarra*>()) e.botones << b;
    return e;
}

// After a modal window closes, the menu bar is defined anew with the same content, while tree and
// toolbar are left alone. This is tried from code, from the bar itself and from the toolbar.
TEST(ReconstruccionDelMenu, UnaVentanaModalDejaLaMismaBarraElModuloElArbolYLaBarraDeBotones) {
    REQUIERE_SERVIDOR();
    Menu m({"W3"});
    m.modulo("W3", "MODULO W3");
    m.entrada("W3", "M01", "M", 1, "001", "Procesos");
    m.entrada("W3", "M0101", "E", 1, "002", "Abrir", " Do Form frm_prueba_menu With 'W3'");
    m.entrada("W3", "M0102", "E", 0, "003", "Cerrado", " Do Form frm_prueba_menu");
    m.en_barra("W3M0101");
    m.en_barra("W3M0102");
    m.entrar();
    Principal p;
    p.menu->obtener_menu_usuario(m.usuario());
    // Loaded with true, so tree and toolbar have content that a needless reload would replace.
    p.menu->construir_menu("W3", true);

    // Marks that a reload of the tree would not carry over.
    auto* arbol = p.ventana.MenLat()->TMenu();
    // The mark sits under a data role away from the first user roles, so it does not disturb what
    // the node itself keeps.
    for (QTreeWidgetItemIterator it(arbol); *it; ++it) (*it)->setData(0, Qt::UserRole + 99, true);
    const Estado antes = tomar(p);
    // Both marked entries have a button, M0102 too although the user has no access to it. An empty
    // toolbar would make the later comparison meaningless.
    ASSERT_EQ(antes.botones.size(), 2);
    ASSERT_FALSE(antes.barra.isEmpty());

    auto comprobar = [&](const char* como) {
        SCOPED_TRACE(como);
        // Objects waiting to be deleted go first. Otherwise a replaced button could still look
        // alive and the old bar would not yet be null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const Estado despues = tomar(p);
        EXPECT_EQ(despues.barra, antes.barra);
        EXPECT_EQ(despues.modulo, "W3");
        EXPECT_EQ(despues.arbol, antes.arbol) << "el árbol no se recarga";
        // If the toolbar had been reloaded, the earlier list would now hold nulls and the new one
        // other buttons.
        EXPECT_EQ(despues.botones, antes.botones) << "la barra de botones no se recarga";
        for (const auto& b : despues.botones) EXPECT_FALSE(b.isNull());
        EXPECT_EQ(p.ventana.BarSup()->contador_botones, 2);
    };

    // A modal window opened from code.
    QPointer<QMenuBar> barra = p.barra();
    cerrar_al_abrir();
    ventanas::abrir("frm_prueba_menu", {QString("X")});
    comprobar("ventana abierta por código");
    EXPECT_TRUE(barra.isNull()) << "la barra se definió de nuevo";

    // A modal window opened from the very bar it rebuilds.
    barra = p.barra();
    g_ventanas_abiertas = 0;
    ASSERT_TRUE(bar(popup(p.barra(), "M01"), "M0101"));
    cerrar_al_abrir();
    // The delicate path: the action belongs to a bar that is replaced while its own command is
    // still in progress.
    bar(popup(p.barra(), "M01"), "M0101")->trigger();
    atender();
    EXPECT_EQ(g_ventanas_abiertas, 1);
    comprobar("ventana abierta desde la barra");
    EXPECT_TRUE(barra.isNull());

    // And from the toolbar.
    ASSERT_TRUE(p.ventana.BarSup()->boton("btnW3M0101"));
    cerrar_al_abrir();
    p.ventana.BarSup()->boton("btnW3M0101")->click();
    atender();
    // The counter was not reset, so this is the bar's opening plus this one.
    EXPECT_EQ(g_ventanas_abiertas, 2);
    comprobar("ventana abierta desde la barra de botones");

    // Outside a production run nothing is rebuilt.
    app().lProduccion = false;
    barra = p.barra();
    cerrar_al_abrir();
    ventanas::abrir("frm_prueba_menu", {QString("X")});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The deferred deletes have been sent and the bar is still alive, so it was not replaced.
    EXPECT_FALSE(barra.isNull());
    EXPECT_TRUE(p.g.guion.mostrados.empty()) << p.g.guion.textos().join(" / ").toStdString();
}

// Two modules, each with an entry that switches to the other. Going there from the bar and back
// from the toolbar covers both places that are torn down by the command they start.
TEST(CambioDeModulo, ElProgramaCambiarModuloRecargaTodoParaElOtroModulo) {
    REQUIERE_SERVIDOR();
    Menu m({"W4", "W5"});
    m.modulo("W4", "MODULO W4");
    m.modulo("W5", "MODULO W5");
    m.entrada("W4", "M01", "M", 1, "001", "De W4");
    // The switch is an ordinary program command, so it goes through the same parser and registry
    // as the others.
    m.entrada("W4", "M0101", "E", 1, "002", "Ir a W5", " Do cambiar_modulo With 'W5'");
    m.entrada("W5", "M01", "M", 1, "003", "De W5");
    m.entrada("W5", "M0101", "E", 1, "004", "Volver a W4", " Do cambiar_modulo With 'W4'");
    m.en_barra("W4M0101");
    m.en_barra("W5M0101");
    m.entrar();
    Principal p;
    p.menu->obtener_menu_usuario(m.usuario());
    p.menu->construir_menu("W4", true);
    EXPECT_EQ(p.ventana.MenLat()->lbltitulo()->text(), "MODULO W4");

    // Chosen in the menu bar: the bar, the tree, the toolbar and the clock
    // panel move to W5.
    ASSERT_TRUE(bar(popup(p.barra(), "M01"), "M0101"));
    // Triggered from the bar that the switch discards; p.barra() is asked again afterwards and
    // returns the one of W5.
    bar(popup(p.barra(), "M01"), "M0101")->trigger();
    atender();
    EXPECT_EQ(app().pcModulo, "W5");
    EXPECT_TRUE(pads(p.barra()).contains("De W5"));
    EXPECT_FALSE(pads(p.barra()).contains("De W4"));
    EXPECT_EQ(p.ventana.MenLat()->lbltitulo()->text(), "MODULO W5");
    // Checked before its text is read, since an empty tree returns null here.
    ASSERT_TRUE(p.ventana.MenLat()->TMenu()->topLevelItem(0));
    EXPECT_EQ(p.ventana.MenLat()->TMenu()->topLevelItem(0)->text(0), "De W5");
    ASSERT_TRUE(p.ventana.BarSup()->boton("btnW5M0101"));
    EXPECT_FALSE(p.ventana.BarSup()->boton("btnW4M0101"));
    // The panel puts "Modulo de " before the description, which here is "MODULO W5".
    EXPECT_EQ(prueba_ui::hijo<QLabel>(p.ventana.Reloj(), "lblmodulo")->text(), "Modulo de MODULO W5");

    // From the toolbar button that the reload itself replaces.
    p.ventana.BarSup()->boton("btnW5M0101")->click();
    atender();
    EXPECT_EQ(app().pcModulo, "W4");
    EXPECT_TRUE(p.ventana.BarSup()->boton("btnW4M0101"));
    EXPECT_TRUE(p.g.guion.mostrados.empty()) << p.g.guion.textos().join(" / ").toStdString();
}

// Writes, changes and reads back one row through the engine, then looks for it in the lists that
// other screens use.
TEST(DatosDelMenu, AltaCambioYLecturaDeEntradasYTablas) {
    REQUIERE_SERVIDOR();
    Menu m({"W6"});
    m.modulo("W6", "MODULO W6");
    // The data methods work on an engine made by itself, without a main window.
    Pantalla::Procesos menu;

    // Unset fields travel as empty text and the free-access flag as 0.
    Entidades::prg_menu e;
    // The key is given in full by the caller and has to match module plus code, W6 and M01.
    e.Id_Registro() = "W6M01";
    e.Id_Modulo() = "W6";
    e.Id_Menu() = "M01";
    e.Tipo_Menu() = "E";
    e.Texto_Mostrar() = "Nueva entrada";
    e.Id_Linea() = "001";
    // A positive result means the row was written; the reads that follow depend on it.
    ASSERT_GT(menu.menu_insertar(e), 0);
    Cursor c = menu.menu_obtener_x_id("W6M01");
    ASSERT_EQ(c.filas(), 1);
    EXPECT_EQ(c.texto(0, "Texto_Mostrar"), "Nueva entrada");
    // Libre_Acceso was never set in e, so the 0 comes from the insert.
    EXPECT_EQ(c.valor(0, "Libre_Acceso").entero(), 0);
    EXPECT_EQ(c.texto(0, "Comando"), "");

    e.Texto_Mostrar() = "Entrada cambiada";
    e.Comando() = " Do Form frm_prueba_menu";
    e.Libre_Acceso() = 1;
    // The same object goes back with three fields changed and the key kept, so the row is updated
    // in place.
    ASSERT_GT(menu.menu_modificar(e), 0);
    c = menu.menu_obtener_x_id("W6M01");
    EXPECT_EQ(c.texto(0, "Texto_Mostrar"), "Entrada cambiada");
    EXPECT_EQ(c.valor(0, "Libre_Acceso").entero(), 1);

    bool en_listado = false;
    const Cursor todas = menu.menu_listado();
    // The whole menu is listed and other rows are expected, so the flag only gathers whether this
    // key is among them.
    for (int i = 0; i < todas.filas(); ++i) en_listado |= todas.texto(i, "Id_Registro") == "W6M01";
    EXPECT_TRUE(en_listado);
    // Asking for one module also returns the common entries, so both W6 and 00 must appear.
    const Cursor del_modulo = menu.menu_x_modulo("W6");
    QStringList modulos;
    for (int i = 0; i < del_modulo.filas(); ++i) modulos << del_modulo.texto(i, "Id_Modulo");
    EXPECT_TRUE(modulos.contains("W6"));
    EXPECT_TRUE(modulos.contains("00"));

    // Code and description have to match in the same row; two separate searches could be satisfied
    // by different modules.
    bool hay_w6 = false;
    const Cursor modulos_sistema = menu.obtener_modulos_sistema();
    for (int i = 0; i < modulos_sistema.filas(); ++i)
        hay_w6 |= modulos_sistema.texto(i, "Id_Modulo") == "W6" && modulos_sistema.texto(i, "Descripcion") == "MODULO W6";
    EXPECT_TRUE(hay_w6);

    // The key registry as named entries: each code is its own value.
    const QVariantMap tablas = menu.cargar_idtablas();
    // Checked first because the loop below would pass on an empty map.
    ASSERT_TRUE(tablas.contains("SEG05"));
    EXPECT_EQ(tablas.value("SEG05").toString(), "SEG05");
    for (auto it = tablas.begin(); it != tablas.end(); ++it) EXPECT_EQ(it.value().toString(), it.key());
}

}  // namespace
