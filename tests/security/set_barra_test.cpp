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

// Two modules of each test case (the cases run at once, each its own): a
// pad, a submenu and three entries in the first, a pad and two entries in
// the second; one entry of the first is already on the toolbar.
struct Barra {
    QString a, b;
    Menu m;
    mensajes::GuionActivo g;
    Barra(const QString& primero, const QString& segundo) : a(primero), b(segundo), m({primero, segundo}) {
        m.modulo(a, "MODULO " + a);
        m.modulo(b, "MODULO " + b);
        m.entrada(a, "M01", "M", 1, "001", "Procesos " + a);
        m.entrada(a, "M0101", "E", 1, "002", "Uno", " Do Form frm_acercade");
        m.entrada(a, "M0102", "S", 1, "003", "Sub " + a);
        m.entrada(a, "M010201", "E", 1, "004", "Dos", " Do Form frm_acercade");
        m.entrada(a, "M0103", "E", 1, "005", "Tres", " Do Form frm_acercade");
        m.entrada(b, "M01", "M", 1, "006", "Procesos " + b);
        m.entrada(b, "M0101", "E", 1, "007", "Cuatro", " Do Form frm_acercade");
        m.entrada(b, "M0102", "E", 1, "008", "Cinco", " Do Form frm_acercade");
        m.en_barra(a + "M0101");
        m.entrar();
        app().pcModulo = a;
    }
    ~Barra() { app().pcModulo.clear(); }

    std::unique_ptr<controles_base::frm_base> abrir() { return ventanas::crear("set_barra"); }
    static controles_base::treew* arbol(QWidget* w) { return hijo<controles_base::treew>(w, "TMenu"); }
    // The entries named (module "A" or "B" and the entry code) checked, every
    // other entry of the two modules unchecked.
    QString id(const QString& corto) const { return (corto.startsWith('A') ? a : b) + corto.mid(1); }
    QStringList ids(const QStringList& cortos) const {
        QStringList r;
        for (const QString& c : cortos) r << id(c);
        return r;
    }
    void marcar(QWidget* w, const QStringList& cortos) const {
        controles_base::treew* t = arbol(w);
        for (const char* c : {"AM0101", "AM010201", "AM0103", "BM0101", "BM0102"})
            t->marcar(t->nodo("M" + id(c)), cortos.contains(c));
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
    QString nombres(const QStringList& cortos) const {
        QString r;
        for (const QString& c : cortos) r += "btn" + id(c) + "|";
        return r;
    }
};

TEST(BarraSuperior, ArbolDelUsuarioConSuBarraMarcadaYElModuloActualElegido) {
    REQUIERE_SERVIDOR();
    Barra b("U1", "U2");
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
    Barra b("U6", "U7");
    {
        auto w = b.abrir();
        ASSERT_TRUE(w);
        // Checked in another order than the tree's; a pad and a submenu checked count for nothing.
        b.marcar(w.get(), {"BM0102", "AM010201", "AM0103"});
        Barra::arbol(w.get())->marcar(Barra::arbol(w.get())->nodo("MU6M0102"), true);
        Barra::arbol(w.get())->marcar(Barra::arbol(w.get())->nodo("RU7"), true);
        const QString lista = arbol_menu::entradas_marcadas(Barra::arbol(w.get()));
        EXPECT_TRUE(lista.contains("U6M010201|U6M0103|U7M0102|")) << lista.toStdString();
        EXPECT_FALSE(lista.contains("U6M0102|")) << lista.toStdString();
        w->show();
        ASSERT_TRUE(prueba_ui::pulsar(w.get(), "btnactualizar"));
        atender();
        EXPECT_FALSE(w->isVisible()) << "se cierra tras grabar";
    }
    EXPECT_EQ(b.g.guion.textos(), QStringList({"Barra de acceso rapido actualzada"}));
    EXPECT_EQ(b.filas_barra(), b.ids({"AM010201", "AM0103", "BM0102"}));
    EXPECT_EQ(b.botones("U6"), QStringList({"btnU6M010201", "btnU6M0103"}));
    EXPECT_EQ(b.botones("U7"), QStringList({"btnU7M0102"}));

    // A new login: the main screen of the user, in each module, shows its own buttons.
    pantalla::ventana_principal principal;
    principal.resize(1200, 800);
    principal.agregar_objetos();
    principal.show();
    Pantalla::Procesos* menu = principal.crear_menu();
    menu->obtener_menu_usuario(b.m.usuario());
    menu->construir_menu("U7", true);
    EXPECT_EQ(principal.BarSup()->botones, "btnU7M0102|");
    menu->construir_menu("U6", true);
    EXPECT_EQ(principal.BarSup()->botones, "btnU6M010201|btnU6M0103|");

    // Nothing checked: the empty list leaves no toolbar in any module.
    auto w = b.abrir();
    ASSERT_TRUE(w);
    b.marcar(w.get(), {});
    EXPECT_TRUE(static_cast<set_barra*>(w.get())->actualizar());
    EXPECT_TRUE(b.filas_barra().isEmpty());
    EXPECT_TRUE(b.botones("U6").isEmpty());
    EXPECT_TRUE(b.botones("U7").isEmpty());
}

TEST(BarraSuperior, EnProduccionLaBarraDeLaPantallaSeRecargaAlGrabarYEnDesarrolloNo) {
    REQUIERE_SERVIDOR();
    Barra b("U8", "U9");
    pantalla::ventana_principal principal;
    principal.resize(1200, 800);
    principal.agregar_objetos();
    principal.show();
    Pantalla::Procesos* menu = principal.crear_menu();
    menu->obtener_menu_usuario(b.m.usuario());
    menu->construir_menu("U8", true);
    ASSERT_EQ(principal.BarSup()->botones, "btnU8M0101|");

    struct Caso {
        bool produccion;
        QStringList marcadas;
        QStringList botones;
    };
    for (const Caso& c : {Caso{false, {"AM0103"}, {"AM0101"}}, Caso{true, {"AM0103", "BM0101"}, {"AM0103"}}}) {
        SCOPED_TRACE(c.produccion);
        app().lProduccion = c.produccion;
        auto w = b.abrir();
        ASSERT_TRUE(w);
        b.marcar(w.get(), c.marcadas);
        EXPECT_TRUE(static_cast<set_barra*>(w.get())->actualizar());
        EXPECT_EQ(principal.BarSup()->botones, b.nombres(c.botones));
    }
    app().lProduccion = false;
    EXPECT_EQ(b.filas_barra(), b.ids({"AM0103", "BM0101"}));
}

}  // namespace
