// The quick-access toolbar set-up: the user's tree with his toolbar marked,
// the save that makes the checked entries his toolbar rows over every module,
// each module's toolbar showing only its own, and the main screen's toolbar
// after a new login and, in a production start, at once.
#include <gtest/gtest.h>

#include <QApplication>

#include "core/contexto.h"
#include "core/mensajes.h"
#include "core/texto.h"
#include "security/arbol_menu.h"
#include "security/set_barra.h"
#include "tests/comun/ayuda_ui.h"
#include "tests/comun/menu_prueba.h"
#include "ui/base/ventanas.h"
#include "ui/pantalla/pantalla.h"
#include "ui/pantalla/pantalla_objetos.h"
#include "ui/pantalla/procesos.h"

namespace {
using prueba_menu::Menu;
using prueba_ui::hijo;

void atender() {
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

// Two modules of the test: a pad, a submenu and three entries in U1, a pad
// and two entries in U2; one entry of U1 is already on the toolbar.
struct Barra {
    Menu m{{"U1", "U2"}};
    mensajes::GuionActivo g;
    Barra() {
        m.modulo("U1", "MODULO U1");
        m.modulo("U2", "MODULO U2");
        m.entrada("U1", "M01", "M", 1, "001", "Procesos U1");
        m.entrada("U1", "M0101", "E", 1, "002", "Uno", " Do Form frm_acercade");
        m.entrada("U1", "M0102", "S", 1, "003", "Sub U1");
        m.entrada("U1", "M010201", "E", 1, "004", "Dos", " Do Form frm_acercade");
        m.entrada("U1", "M0103", "E", 1, "005", "Tres", " Do Form frm_acercade");
        m.entrada("U2", "M01", "M", 1, "006", "Procesos U2");
        m.entrada("U2", "M0101", "E", 1, "007", "Cuatro", " Do Form frm_acercade");
        m.entrada("U2", "M0102", "E", 1, "008", "Cinco", " Do Form frm_acercade");
        m.en_barra("U1M0101");
        m.entrar();
        app().pcModulo = "U1";
    }
    ~Barra() { app().pcModulo.clear(); }

    // The window, open as from the menu; the checks as given, every other
    // entry of the test's modules unchecked.
    std::unique_ptr<controles_base::frm_base> abrir() { return ventanas::crear("set_barra"); }
    static controles_base::treew* arbol(QWidget* w) { return hijo<controles_base::treew>(w, "TMenu"); }
    static void marcar(QWidget* w, const QStringList& registros) {
        controles_base::treew* t = arbol(w);
        for (const char* r : {"U1M0101", "U1M010201", "U1M0103", "U2M0101", "U2M0102"})
            t->marcar(t->nodo(QStringLiteral("M") + r), registros.contains(r));
    }

    QStringList filas_barra() const {
        const Cursor c = Menu::bd().ejecuta_sql_cursor("Select Id_Menu From prg_barra Where Id_User = ? Order By Id_Menu",
                                                       {Valor(m.usuario())});
        QStringList r;
        for (int i = 0; i < c.filas(); ++i) r << c.texto(i, "Id_Menu");
        return r;
    }
    QStringList botones(const QString& modulo) const {
        const Cursor c = Menu::bd().llamar_cursor("seg_barra_user_modulo", {m.usuario(), modulo});
        QStringList r;
        for (int i = 0; i < c.filas(); ++i) r << c.texto(i, "nomBton");
        return r;
    }
};

TEST(BarraSuperior, ArbolDelUsuarioConSuBarraMarcadaYElModuloActualElegido) {
    REQUIERE_SERVIDOR();
    Barra b;
    auto w = b.abrir();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Configurar Barra Superior ");
    EXPECT_EQ(ventanas::modo("set_barra"), ventanas::Modo::NoModal);
    controles_base::treew* t = Barra::arbol(w.get());
    ASSERT_TRUE(t->casillas());

    // Parents before children: root, pad, submenu, entry; the tag is key and type.
    QTreeWidgetItem* raiz = t->nodo("RU1");
    ASSERT_TRUE(raiz);
    EXPECT_EQ(t->currentItem(), raiz) << "la raiz del modulo actual";
    QTreeWidgetItem* dos = t->nodo("MU1M010201");
    ASSERT_TRUE(dos);
    EXPECT_EQ(controles_base::treew::etiqueta(dos), "MU1M010201|E");
    EXPECT_EQ(controles_base::treew::clave(dos->parent()), "MU1M0102");
    EXPECT_EQ(controles_base::treew::clave(dos->parent()->parent()), "MU1M01");
    EXPECT_EQ(dos->parent()->parent()->parent(), raiz);
    EXPECT_TRUE(dos->parent()->isExpanded());

    EXPECT_TRUE(controles_base::treew::marcado(t->nodo("MU1M0101")));
    EXPECT_FALSE(controles_base::treew::marcado(t->nodo("MU1M0103")));
    EXPECT_FALSE(controles_base::treew::marcado(t->nodo("MU2M0101")));
}

TEST(BarraSuperior, GrabarDejaLasFilasDeCadaModuloYLaPantallaLasMuestraTrasUnNuevoIngreso) {
    REQUIERE_SERVIDOR();
    Barra b;
    {
        auto w = b.abrir();
        ASSERT_TRUE(w);
        // Checked in another order than the tree's; a pad and a submenu checked count for nothing.
        Barra::marcar(w.get(), {"U2M0102", "U1M010201", "U1M0103"});
        Barra::arbol(w.get())->marcar(Barra::arbol(w.get())->nodo("MU1M0102"), true);
        Barra::arbol(w.get())->marcar(Barra::arbol(w.get())->nodo("RU2"), true);
        const QString lista = arbol_menu::lista_entradas(Barra::arbol(w.get()));
        EXPECT_TRUE(lista.contains("U1M010201|U1M0103|U2M0102|")) << lista.toStdString();
        EXPECT_FALSE(lista.contains("U1M0102|")) << lista.toStdString();
        w->show();
        ASSERT_TRUE(prueba_ui::pulsar(w.get(), "btnactualizar"));
        atender();
        EXPECT_FALSE(w->isVisible()) << "se cierra tras grabar";
    }
    EXPECT_EQ(b.g.guion.textos(), QStringList({"Barra de acceso rapido actualzada"}));
    EXPECT_EQ(b.filas_barra(), QStringList({"U1M010201", "U1M0103", "U2M0102"}));
    EXPECT_EQ(b.botones("U1"), QStringList({"btnU1M010201", "btnU1M0103"}));
    EXPECT_EQ(b.botones("U2"), QStringList({"btnU2M0102"}));

    // A new login: the main screen of the user, in each module, shows its own buttons.
    pantalla::ventana_principal principal;
    principal.resize(1200, 800);
    principal.agregar_objetos();
    principal.show();
    Pantalla::Procesos* menu = principal.crear_menu();
    menu->obtener_menu_usuario(b.m.usuario());
    menu->construir_menu("U2", true);
    EXPECT_EQ(principal.BarSup()->botones, "btnU2M0102|");
    menu->construir_menu("U1", true);
    EXPECT_EQ(principal.BarSup()->botones, "btnU1M010201|btnU1M0103|");

    // Nothing checked: the empty list leaves no toolbar in any module.
    auto w = b.abrir();
    ASSERT_TRUE(w);
    Barra::marcar(w.get(), {});
    EXPECT_TRUE(static_cast<set_barra*>(w.get())->actualizar());
    EXPECT_TRUE(b.filas_barra().isEmpty());
    EXPECT_TRUE(b.botones("U1").isEmpty());
    EXPECT_TRUE(b.botones("U2").isEmpty());
}

TEST(BarraSuperior, EnProduccionLaBarraDeLaPantallaSeRecargaAlGrabarYEnDesarrolloNo) {
    REQUIERE_SERVIDOR();
    Barra b;
    pantalla::ventana_principal principal;
    principal.resize(1200, 800);
    principal.agregar_objetos();
    principal.show();
    Pantalla::Procesos* menu = principal.crear_menu();
    menu->obtener_menu_usuario(b.m.usuario());
    menu->construir_menu("U1", true);
    ASSERT_EQ(principal.BarSup()->botones, "btnU1M0101|");

    struct Caso {
        bool produccion;
        QStringList marcadas;
        const char* botones;
    };
    for (const Caso& c : {Caso{false, {"U1M0103"}, "btnU1M0101|"}, Caso{true, {"U1M0103", "U2M0101"}, "btnU1M0103|"}}) {
        SCOPED_TRACE(c.produccion);
        app().lProduccion = c.produccion;
        auto w = b.abrir();
        ASSERT_TRUE(w);
        Barra::marcar(w.get(), c.marcadas);
        EXPECT_TRUE(static_cast<set_barra*>(w.get())->actualizar());
        EXPECT_EQ(principal.BarSup()->botones, c.botones);
    }
    app().lProduccion = false;
    EXPECT_EQ(b.filas_barra(), QStringList({"U1M0103", "U2M0101"}));
}

}  // namespace
