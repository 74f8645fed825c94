// The main screen: its objects and their places, the side tree and the
// toolbar of the current module with their access messages, the clock and
// user panel, and the close request handed to the shut-down handler.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDate>
#include <QRegularExpression>
#include <QTime>
#include <QTreeWidgetItemIterator>

#include "core/contexto.h"
#include "core/entidades/entidades.h"
#include "core/mensajes.h"
#include "core/sistema.h"
#include "tests/comun/entorno.h"
#include "tests/comun/ayuda_ui.h"
#include "tests/comun/menu_prueba.h"
#include "ui/pantalla/pantalla.h"
#include "ui/pantalla/pantalla_objetos.h"
#include "ui/pantalla/procesos.h"
#include "ui/base/ventanas.h"

namespace {
using prueba_menu::Menu;

// Collects the first argument of each run in order, so a test can check both which commands ran
// and in what sequence.
QStringList g_corridas;
// Runs are appended, not replaced. Called without arguments, value(0) is an invalid QVariant and
// an empty string is added, so the run still counts.
ventanas::RegistroPrograma registro_programa("prg_prueba_pantalla", [](const QVariantList& a) {
    g_corridas << a.value(0).toString();
    return QVariant(true);
});

// Commands chosen in the tree or the toolbar are checked only after this; the repeated passes also
// deliver events posted by earlier ones.
void atender() {
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

// Brings the window to the state the menu tests need: sized, with its objects, shown, and with a
// menu engine. The test then loads the user's menu and builds a module.
struct Principal {
    pantalla::ventana_principal ventana;
    mensajes::GuionActivo g;
    // Borrowed: the engine belongs to the window and goes away with it.
    Pantalla::Procesos* menu;
    Principal() {
        ventana.resize(1200, 800);
        // Creates the side tree, toolbar and clock panel that the accessors below return; before
        // this call Reloj() is null.
        ventana.agregar_objetos();
        ventana.show();
        menu = ventana.crear_menu();
        // The list is shared by the tests of this file, so runs from an earlier one are dropped
        // here.
        g_corridas.clear();
    }
    // The current module is kept in the application context, which outlives the window; without
    // this the next test would start inside the old module.
    ~Principal() { app().pcModulo.clear(); }
    pantalla::cntmenu* lateral() const { return ventana.MenLat(); }
    controles_base::treew* arbol() const { return ventana.MenLat()->TMenu(); }
    pantalla::cntbarrra* barra() const { return ventana.BarSup(); }
};

// Checks the objects' order and places at two window sizes, with the same formulas, so a position
// fixed for one size would fail at the other.
TEST(PantallaPrincipal, ObjetosEnSuLugarYTituloDelSistema) {
    mensajes::GuionActivo g;
    // The pictures are prepared before the objects are created, because the logo takes its size
    // from its file: 420 by 270 here.
    Menu::imagen("Graficos/Jpgs", "logo_eps.jpg", QSize(420, 270), QColor(10, 49, 97));
    Menu::imagen("Graficos/Jpgs", "virl_360_150.jpg", QSize(360, 150), QColor(0, 132, 201));
    pantalla::ventana_principal v;
    EXPECT_EQ(v.windowTitle(), "VIRL 4.0");
    // Constructing the window is enough to make it the principal one; no separate registration is
    // needed.
    EXPECT_EQ(ventanas::principal(), &v);
    EXPECT_EQ(v.Reloj(), nullptr);
    v.resize(1200, 800);
    v.agregar_objetos();
    v.show();
    atender();

    // Each under its name; the pictures behind the panels.
    QStringList orden;
    // Qt keeps child widgets in stacking order, the last on top, so this list also proves that the
    // two pictures lie behind the panels. Unnamed children and non-widgets are left out.
    for (QObject* o : v.fondo()->children())
        if (!o->objectName().isEmpty() && o->isWidgetType()) orden << o->objectName();
    EXPECT_EQ(orden, QStringList({"LogoCliente", "FlagSist", "Reloj", "MenLat", "BarSup"}));
    EXPECT_TRUE(v.Reloj()->isVisible());
    EXPECT_TRUE(v.LogoCliente()->isVisible());
    EXPECT_EQ(v.MenLat()->lbltitulo()->text(), "VIRL 4.0") << "antes de la primera carga";

    // Sizes are read again on each call. With a background 1200 wide, the toolbar runs from 300 to
    // 1200, the clock ends at 1195 and the logo is centred on 600.
    auto comprobar = [&] {
        const int ancho = v.fondo()->width(), alto = v.fondo()->height();
        const QRect menu = v.MenLat()->geometry();
        EXPECT_EQ(menu.topLeft(), QPoint(0, 0));
        EXPECT_EQ(menu.height(), alto - 2);
        // The tree leaves 55 pixels of the side panel for what is not tree, such as the title.
        EXPECT_EQ(v.MenLat()->TMenu()->height(), menu.height() - 55);
        const QRect barra = v.BarSup()->geometry();
        EXPECT_EQ(barra.topLeft(), QPoint(300, 1));
        // Written as left plus width because QRect::right() is one less than that sum.
        EXPECT_EQ(barra.left() + barra.width(), ancho);
        const QRect reloj = v.Reloj()->geometry();
        EXPECT_EQ(reloj.top(), 50);
        EXPECT_EQ(reloj.left() + reloj.width(), ancho - 5);
        const QRect logo = v.LogoCliente()->geometry();
        EXPECT_EQ(logo.size(), QSize(420, 270)) << "logo_eps.jpg a su propio tamaño";
        // One pixel of tolerance, since both the centre of a QRect and the halved width are
        // rounded to integers.
        EXPECT_LE(std::abs(logo.center().x() - ancho / 2), 1);
        EXPECT_LE(std::abs(logo.center().y() - alto / 2), 1);
        const QRect flag = v.FlagSist()->geometry();
        EXPECT_EQ(flag.size(), QSize(360, 150)) << "virl_360_150.jpg";
        EXPECT_EQ(flag.left() + flag.width(), ancho - 5);
        // The flag picture keeps 35 pixels free below it and 5 at its right.
        EXPECT_EQ(flag.top() + flag.height(), alto - 35);
    };
    comprobar();
    // The places follow the window when it takes another size.
    v.resize(1366, 740);
    // The resize takes effect through events, so they are handled before measuring again.
    atender();
    comprobar();
}

// With a handler set, a close request is passed to it and the window stays open; once the handler
// is gone, the same request closes the window.
TEST(PantallaPrincipal, ElCierreLoDecideElManejadorDeApagado) {
    pantalla::ventana_principal v;
    v.show();
    int pedidos = 0;
    // The handler captures by reference, which works because the counter and the window both
    // outlive its use.
    v.poner_cierre([&] {
        ++pedidos;
        v.poner_cierre({});  // the handler may remove itself
    });
    // close() returns false because the event was not accepted: the handler has been told, and
    // closing is left to it.
    EXPECT_FALSE(v.close());
    EXPECT_EQ(pedidos, 1);
    EXPECT_TRUE(v.isVisible());
    EXPECT_FALSE(v.tiene_cierre());
    EXPECT_TRUE(v.close());
    // Still one: the second request did not reach the removed handler.
    EXPECT_EQ(pedidos, 1);
    EXPECT_FALSE(v.isVisible());
}

// Ownership of the helpers: the inner block destroys the window, and the context must not keep a
// pointer to the engine that went with it.
TEST(PantallaPrincipal, ElMotorDeMenuEsDeLaVentana) {
    {
        pantalla::ventana_principal v;
        Pantalla::Procesos* m = v.crear_menu();
        EXPECT_EQ(app().oMenu, m);
        // A second call returns the existing engine, so pointers taken earlier stay valid.
        EXPECT_EQ(v.crear_menu(), m) << "uno solo por corrida";
        auto* verificacion = new QObject;
        v.poner_verificacion(verificacion);
        // Becoming a child of the window means Qt deletes the object with it; the test must not
        // delete it itself.
        EXPECT_EQ(verificacion->parent(), &v);
    }
    EXPECT_EQ(app().oMenu, nullptr);
    EXPECT_EQ(ventanas::principal(), nullptr);
}

// Loads one module with each kind of entry, with and without access and icon, then checks the tree
// node by node before double-clicking through it.
TEST(MenuLateral, NodosDelModuloConSusIconosColoresYAcceso) {
    REQUIERE_SERVIDOR();
    Menu m({"V1"});
    Menu::icono("v1_pad.png", QColor(200, 30, 30));
    Menu::icono("v1_tres.png", QColor(30, 30, 200));
    Menu::icono("v1_modulo.png", QColor(30, 200, 30));
    m.modulo("V1", "MODULO V1", "v1_modulo.png");
    m.entrada("V1", "M01", "M", 1, "001", "Registros", {}, "v1_pad.png");
    // No icon was prepared under the name v1_falta.png, so this node must end up without one and
    // still load.
    m.entrada("V1", "M0101", "E", 1, "002", "Uno", " Do prg_prueba_pantalla With 'arbol'", "v1_falta.png");
    // Free access is 0 and no permission is granted, so the user sees the entry but may not run
    // it.
    m.entrada("V1", "M0102", "E", 0, "003", "Dos", " Do prg_prueba_pantalla With 'sin acceso'", "v1_tres.png");
    m.entrada("V1", "M0103", "S", 1, "004", "Tres");
    m.entrada("V1", "M010301", "E", 1, "005", "Cuatro", " Do prg_prueba_pantalla With 'sub'");
    // The name given here is the one that appears in the refusal message below.
    m.entrar("ANA TORRES");
    Principal p;
    // The user's menu has to be read first: construir_menu picks the module's entries out of it.
    // The second argument asks for the tree and toolbar to be loaded as well as the menu bar.
    p.menu->obtener_menu_usuario(m.usuario());
    p.menu->construir_menu("V1", true);

    EXPECT_TRUE(p.lateral()->isVisible());
    EXPECT_EQ(p.lateral()->lbltitulo()->text(), "MODULO V1");
    EXPECT_FALSE(p.lateral()->imgmodulo()->pixmap().isNull());

    // Only the module's own entries, each under its parent, all open.
    QStringList nodos;
    // The iterator visits a parent before its children, so the expected list gives both order and
    // nesting: "M0103/M010301" is M010301 under M0103.
    for (QTreeWidgetItemIterator it(p.arbol()); *it; ++it) {
        const QTreeWidgetItem* n = *it;
        nodos << (n->parent() ? controles_base::treew::clave(n->parent()) + "/" : QString()) + controles_base::treew::clave(n);
        if (n->childCount()) {
            EXPECT_TRUE(n->isExpanded()) << n->text(0).toStdString();
        }
        // Double-click is taken for running entries, so it must not start editing the text.
        EXPECT_FALSE(n->flags() & Qt::ItemIsEditable);
    }
    EXPECT_EQ(nodos, QStringList({"M01", "M01/M0101", "M01/M0102", "M01/M0103", "M0103/M010301"}));

    // The icon of each entry whose file is there; none for the missing one.
    auto* uno = p.arbol()->nodo("M0101");
    auto* dos = p.arbol()->nodo("M0102");
    auto* pad = p.arbol()->nodo("M01");
    // These pointers are used down to the end of the test, so a missing node stops it here.
    ASSERT_TRUE(uno && dos && pad);
    EXPECT_FALSE(pad->icon(0).isNull());
    EXPECT_TRUE(uno->icon(0).isNull());
    EXPECT_FALSE(dos->icon(0).isNull());
    EXPECT_EQ(pad->foreground(0).color(), QColor(178, 10, 10));
    // A submenu has the same colour as a pad; only entries that run something differ.
    EXPECT_EQ(p.arbol()->nodo("M0103")->foreground(0).color(), QColor(178, 10, 10));
    EXPECT_EQ(uno->foreground(0).color(), QColor(10, 49, 97));
    // The command travels with the node, so the double-click needs no new query.
    EXPECT_EQ(pantalla::cntmenu::comando(uno).trimmed().toStdString(), "Do prg_prueba_pantalla With 'arbol'");
    EXPECT_EQ(pantalla::cntmenu::acceso(dos), 0);

    // "M01" is chosen after the load.
    EXPECT_EQ(p.arbol()->currentItem(), pad);
    EXPECT_TRUE(pad->isSelected());

    // Double-click: a pad or a submenu does nothing; an entry without access
    // is refused; one with access runs.
    auto doble_click = [&](QTreeWidgetItem* n) {
        p.arbol()->setCurrentItem(n);
        emit p.arbol()->itemDoubleClicked(n, 0);
        atender();
    };
    doble_click(pad);
    doble_click(p.arbol()->nodo("M0103"));
    EXPECT_TRUE(p.g.guion.mostrados.empty());
    EXPECT_TRUE(g_corridas.isEmpty());
    doble_click(dos);
    // Exactly one: the pad and the submenu before it produced no message.
    ASSERT_EQ(p.g.guion.mostrados.size(), 1u);
    EXPECT_EQ(p.g.guion.mostrados[0].texto, QString::fromUtf8("El usuario: ANA TORRES no tiene acceso a esta opción"));
    EXPECT_EQ(p.g.guion.mostrados[0].tipo, "M");
    EXPECT_TRUE(g_corridas.isEmpty());
    doble_click(uno);
    doble_click(p.arbol()->nodo("M010301"));
    EXPECT_EQ(g_corridas, QStringList({"arbol", "sub"}));
    // Running the two permitted entries added no message to the one from the refusal.
    EXPECT_EQ(p.g.guion.mostrados.size(), 1u);
}

// The node chosen after a load is looked up by the code M01. Here the module starts at M02, and
// nothing is selected in its place.
TEST(MenuLateral, SinEntradaM01NoQuedaNodoElegido) {
    REQUIERE_SERVIDOR();
    Menu m({"V2"});
    m.modulo("V2", "MODULO V2");
    m.entrada("V2", "M02", "M", 1, "001", "Consultas");
    m.entrada("V2", "M0201", "E", 1, "002", "Consulta", " Do prg_prueba_pantalla");
    m.entrar();
    Principal p;
    p.menu->obtener_menu_usuario(m.usuario());
    p.menu->construir_menu("V2", true);
    EXPECT_EQ(p.arbol()->topLevelItemCount(), 1);
    EXPECT_TRUE(p.arbol()->selectedItems().isEmpty());
}

// Loads two modules in turn and checks that buttons, names and counter describe the last one only.
TEST(BarraDeBotones, BotonesEnSuPosicionYSoloLosDeLaUltimaCarga) {
    REQUIERE_SERVIDOR();
    Menu m({"V3", "V4"});
    m.modulo("V3", "MODULO V3");
    m.modulo("V4", "MODULO V4");
    m.entrada("V3", "M01", "M", 1, "001", "Procesos");
    m.entrada("V3", "M0101", "E", 1, "002", "Primero", " Do prg_prueba_pantalla With 'primero'");
    m.entrada("V3", "M0102", "E", 0, "003", "Segundo", " Do prg_prueba_pantalla With 'segundo'");
    m.entrada("V3", "M0103", "E", 1, "004", "Tercero", " Do prg_prueba_pantalla With 'tercero'");
    m.entrada("V4", "M01", "M", 1, "005", "Procesos");
    m.entrada("V4", "M0101", "E", 1, "006", "Cuarto", " Do prg_prueba_pantalla With 'cuarto'");
    m.entrada("V4", "M0102", "E", 1, "007", "Quinto", " Do prg_prueba_pantalla With 'quinto'");
    // Only marked entries get a button, so the pads M01, left unmarked, have none.
    for (const char* r : {"V3M0101", "V3M0102", "V3M0103", "V4M0101", "V4M0102"}) m.en_barra(r);
    m.entrar();
    // No entry of this test names an icon, so the buttons take this one.
    Menu::icono("Sistema.ico");
    Principal p;
    p.menu->obtener_menu_usuario(m.usuario());

    // What a button must show; its name is btn followed by the entry's full key.
    struct Boton {
        const char* nombre;
        int x;
        int acceso;
        const char* ayuda;
    };
    // Counts in three ways: the counter, the names joined by "|", and the actual child buttons.
    // The last would catch old buttons still attached to the bar after a reload.
    auto comprobar = [&](std::initializer_list<Boton> esperados, const char* nombres) {
        EXPECT_EQ(p.barra()->contador_botones, int(esperados.size()));
        EXPECT_EQ(p.barra()->botones, nombres);
        EXPECT_EQ(p.barra()->findChildren<pantalla::btnbarra*>().size(), qsizetype(esperados.size()));
        for (const auto& e : esperados) {
            SCOPED_TRACE(e.nombre);
            auto* b = p.barra()->boton(e.nombre);
            ASSERT_TRUE(b);
            EXPECT_EQ(b->x(), e.x);
            EXPECT_EQ(b->acceso, e.acceso);
            EXPECT_EQ(b->toolTip(), e.ayuda);
            EXPECT_TRUE(b->isVisible());
            EXPECT_FALSE(b->icon().pixmap(16, 16).isNull()) << "Sistema.ico para una entrada sin icono";
        }
    };
    p.menu->construir_menu("V3", true);
    EXPECT_TRUE(p.barra()->isVisible());
    // Buttons stand 50 pixels apart: the first at 0, the second at 50, the third at 100. The one
    // without access keeps its place and carries access 0.
    comprobar({{"btnV3M0101", 0, 1, "Primero"}, {"btnV3M0102", 50, 0, "Segundo"}, {"btnV3M0103", 100, 1, "Tercero"}},
              "btnV3M0101|btnV3M0102|btnV3M0103|");
    EXPECT_EQ(p.barra()->boton("btnV3M0101")->comando.trimmed().toStdString(), "Do prg_prueba_pantalla With 'primero'");

    // A button without access shows; clicking it is refused and runs nothing.
    p.barra()->boton("btnV3M0102")->click();
    atender();
    EXPECT_TRUE(g_corridas.isEmpty());
    ASSERT_EQ(p.g.guion.mostrados.size(), 1u);
    // The toolbar has its own refusal text, without the user's name that the tree shows.
    EXPECT_EQ(p.g.guion.mostrados[0].texto, "No tiene acceso para esta opcion");
    EXPECT_EQ(p.g.guion.mostrados[0].tipo, "M");
    p.barra()->boton("btnV3M0103")->click();
    atender();
    EXPECT_EQ(g_corridas, QStringList({"tercero"}));

    // A second load leaves only its own buttons, from the left edge again.
    p.menu->construir_menu("V4", true);
    // No events are handled between load and check, so the previous buttons must be gone when
    // construir_menu returns.
    comprobar({{"btnV4M0101", 0, 1, "Cuarto"}, {"btnV4M0102", 50, 1, "Quinto"}}, "btnV4M0101|btnV4M0102|");
    EXPECT_FALSE(p.barra()->boton("btnV3M0103"));
    // Loading the same module again must neither double the buttons nor let the positions go on
    // from 100.
    p.barra()->cargar_barra();
    comprobar({{"btnV4M0101", 0, 1, "Cuarto"}, {"btnV4M0102", 50, 1, "Quinto"}}, "btnV4M0101|btnV4M0102|");
}

// The panel reads user, branch and module from the context. The test fills that by hand, with no
// login, and empties it at the end.
TEST(PanelDeDatos, RelojUsuarioYModulo) {
    REQUIERE_SERVIDOR();
    mensajes::GuionActivo g;
    auto usuario = std::make_shared<Entidades::seg_usuarios>();
    // The values carry spaces around them on purpose; the labels below must show them trimmed.
    usuario->Nombre_User() = "JPEREZ   ";
    auto perfil = std::make_shared<Entidades::seg_perfiles>();
    perfil->Desc_Larga() = "CAJERO PRINCIPAL  ";
    auto persona = std::make_shared<Entidades::rhs_personal>();
    // Name and two surnames are trimmed one by one and joined with single spaces, giving "ROSA
    // ELENA QUISPE MAMANI".
    persona->Nombres() = "ROSA ELENA ";
    persona->ApePat() = " QUISPE";
    persona->ApeMat() = "MAMANI  ";
    auto area = std::make_shared<Entidades::rhs_areas>();
    area->Desc_Larga() = "GERENCIA COMERCIAL ";
    // Profile, person and area hang from the user under these names, and the panel looks them up
    // there.
    usuario->anexos.insert("oPerfil", perfil);
    usuario->anexos.insert("oPersonal", persona);
    usuario->anexos.insert("oArea", area);
    auto sucursal = std::make_shared<Entidades::gen_sucursal>();
    sucursal->Desc_Larga() = "SEDE CENTRAL  ";
    // Set before cargar_datos() is called, which takes its texts from here.
    app().oUser = usuario;
    app().oSuc = sucursal;
    for (const char* icono : {"user.ico", "sucursales.ico", "modrechum.ico", "catastro.ico"}) Menu::icono(icono);

    pantalla::ventana_principal v;
    v.resize(1200, 800);
    v.agregar_objetos();
    v.show();
    atender();
    pantalla::cntdatos* panel = v.Reloj();
    // Reads a label by object name at the moment of the call, so the same helper serves before and
    // after each load.
    auto texto = [&](const char* nombre) { return prueba_ui::hijo<QLabel>(panel, nombre)->text(); };

    // The clock runs from the panel's creation.
    EXPECT_TRUE(panel->Crono1()->isActive());
    // Ticks every 50 ms, well under a second, so the displayed time does not visibly skip seconds.
    EXPECT_EQ(panel->Crono1()->interval(), 50);
    // Called directly so that the labels are filled without waiting for a tick.
    panel->refrescar_reloj();
    const QDate hoy = QDate::currentDate();
    EXPECT_EQ(texto("lblfecha"), Proc_Sistema::Sistema::obtener_fecha_larga(hoy));
    // Hours 00 to 23 with two digits in each part; the next check needs this form to read the text
    // back as a time.
    EXPECT_TRUE(QRegularExpression("^([01][0-9]|2[0-3]):[0-5][0-9]:[0-5][0-9]$").match(texto("lblhora")).hasMatch())
        << texto("lblhora").toStdString();
    // Two seconds of margin for the time that passes between refreshing and comparing.
    EXPECT_LE(std::abs(QTime::fromString(texto("lblhora"), "HH:mm:ss").secsTo(QTime::currentTime())), 2);

    panel->cargar_datos();
    EXPECT_EQ(texto("lbluser"), "JPEREZ");
    EXPECT_EQ(texto("lblperfil"), "CAJERO PRINCIPAL");
    EXPECT_EQ(texto("lblpersona"), "ROSA ELENA QUISPE MAMANI");
    EXPECT_EQ(texto("lblarea"), "GERENCIA COMERCIAL");
    EXPECT_EQ(texto("lblsucursal"), "SEDE CENTRAL");
    EXPECT_EQ(panel->height(), 255);
    // Loading the data also sets the height, and the panel must stay 5 pixels from the right edge.
    // The 1 is added because right() is left plus width minus one.
    EXPECT_EQ(panel->geometry().right() + 1, v.fondo()->width() - 5);
    for (const char* icono : {"imguser", "imgsucursal", "imgrechum"})
        EXPECT_FALSE(prueba_ui::hijo<QLabel>(panel, icono)->pixmap().isNull()) << icono;

    // The module line, from the module list; cleared for a module not there.
    panel->cargar_modulo("02");
    EXPECT_EQ(texto("lblmodulo"), "Modulo de Catastro");
    // The label is looked up once: the same widget is shown for module 02 and hidden for the
    // unknown one.
    auto* imagen = prueba_ui::hijo<QLabel>(panel, "imgmodulo");
    EXPECT_FALSE(imagen->pixmap().isNull());
    EXPECT_TRUE(imagen->isVisible());
    panel->cargar_modulo("Q9");
    EXPECT_EQ(texto("lblmodulo"), "");
    EXPECT_FALSE(imagen->isVisible());
    // The context outlives the test, so user and branch are released here and do not reach the
    // next one.
    app().oUser.reset();
    app().oSuc.reset();
}

}  // namespace
