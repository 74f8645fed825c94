/*
 * Opens the window that edits which menu entries a profile may use, and checks it against a real
 * server. The fixture creates a branch and a user and works on that user's profile; the tests
 * check or uncheck tree nodes, save with actualizar and read the rows back with permisos_de. One
 * entry has three spellings: M01M0102 as a tree key, 01M0102 in the table and in the barred list,
 * M0102 as an action of the main menu. The last test logs the user in to see that the menu follows
 * what was saved.
 */
#include <gtest/gtest.h>

#include <QMenuBar>
#include <QTreeWidgetItemIterator>

#include "core/mensajes.h"
#include "security/arbol_menu.h"
#include "security/frm_permisos_x_perfil.h"
#include "tests/comun/ayuda_seguridad.h"
#include "tests/comun/entorno.h"
#include "tests/comun/ventana_prueba.h"
#include "tests/security/inicio_sesion.h"
#include "ui/base/ventanas.h"
#include "ui/pantalla/pantalla.h"

namespace {
using namespace prueba_seguridad;
using controles_base::treew;

// Reads the table itself instead of asking the window, so a save is judged by what reached the
// database. Ordering by identifier makes the result comparable with a fixed list; a profile
// without rows gives an empty one.
QStringList permisos_de(const QString& perfil) {
    const Cursor c = filas("Select Id_Registro from seg_perfil_menu Where Id_Perfil = " + literal(perfil) +
                           " Order by Id_Registro");
    QStringList r;
    for (int i = 0; i < c.filas(); ++i) r << c.texto(i, "Id_Registro");
    return r;
}

std::unique_ptr<frm_permisos_x_perfil> abrir(const QString& perfil) {
    return prueba_ui::crear<frm_permisos_x_perfil>("frm_permisos_x_perfil", {perfil});
}

class Permisos : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIERE_SERVIDOR();
        ASSERT_TRUE(preparar_contexto());
        OpcionesUsuario o;
        sucursal_ = sucursal("SEDE PERMISOS");
        o.sucursales = {sucursal_};
        u_ = usuario(o);
        perfil_ = leer_usuario(u_.id).Id_Perfil().t();
    }
    void TearDown() override {
        // One test goes through a whole program start, so what it built is released before the
        // connection is made anew for the next test.
        arranque::liberar();
        prueba::recrear_conexion();
    }
    mensajes::GuionActivo g_;
    Usuario u_;
    QString perfil_, sucursal_;
};

TEST_F(Permisos, ElArbolMuestraElMenuConLasEntradasDelPerfil) {
    // An identifier in the list ends in a bar, even when it is the only one. The profile starts
    // with this single entry, which is why the table below expects only M01M0102 checked.
    ASSERT_GT(Datos::Seguridad().actualizar_permisos_perfil(perfil_, "01M0102|"), 0);
    auto w = abrir(perfil_);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "PERMISOS DE: PERFIL DE PRUEBA");
    treew* t = w->arbol;
    ASSERT_TRUE(t->casillas());
    EXPECT_EQ(treew::clave(t->currentItem()), "R01");

    struct Nodo {
        const char* clave;
        const char* padre;  // empty: a root
        const char* etiqueta;
        bool marcado;
    };
    const Nodo nodos[] = {{"R00", "", "R00|T", false},
                          {"R01", "", "R01|T", false},
                          {"M01M01", "R01", "M01M01|M", false},
                          {"M01M0101", "M01M01", "M01M0101|E", false},
                          {"M01M0102", "M01M01", "M01M0102|E", true},
                          {"M01M02", "R01", "M01M02|M", false},
                          {"M01M0201", "M01M02", "M01M0201|E", false}};
    for (const Nodo& n : nodos) {
        SCOPED_TRACE(n.clave);
        QTreeWidgetItem* i = t->nodo(n.clave);
        ASSERT_TRUE(i);
        // A root item has a null parent, whose key is expected to be empty, like the padre of R00
        // and R01.
        EXPECT_EQ(treew::clave(i->parent()), n.padre);
        EXPECT_EQ(treew::etiqueta(i), n.etiqueta);
        EXPECT_EQ(treew::marcado(i), n.marcado);
        EXPECT_TRUE(i->childCount() == 0 || i->isExpanded());
    }
    EXPECT_EQ(t->nodo("R01")->text(0), "Seguridad");
    EXPECT_EQ(t->nodo("M01M0101")->text(0), "Estaciones Registradas");
}

TEST_F(Permisos, LaListaSigueElOrdenDelArbolYSoloCuentanLasEntradas) {
    auto w = abrir(perfil_);
    ASSERT_TRUE(w);
    treew* t = w->arbol;
    auto marcar = [&](std::initializer_list<const char*> claves, bool si) {
        for (const char* c : claves) t->marcar(t->nodo(c), si);
    };
    // Checked out of order, with a module root and a pad among them.
    marcar({"M01M0201", "R02", "M01M01", "M01M0101"}, true);
    // M01M0201 was checked first but comes second, since the list follows the tree. R02 and M01M01
    // add nothing, and an entry loses its leading M: M01M0101 becomes 01M0101.
    EXPECT_EQ(arbol_menu::entradas_marcadas(t), "01M0101|01M0201|");
    marcar({"M01M0201", "M01M0101"}, false);
    EXPECT_EQ(arbol_menu::entradas_marcadas(t), "") << "a root or a pad alone sends nothing";

    // Everything checked, over a menu of long identifiers: a list far beyond
    // 240 characters reaches the table whole.
    Cursor menu(Cursor::nuevo_nombre());
    for (const char* c : {"Id_Menu", "Descripcion", "tipo", "Id_Padre", "Acceso", "Icono", "Id_Linea"})
        menu.columnas().push_back({c});
    menu.filas_mut().push_back({QString("RZ9"), QString("MODULO LARGO"), QString("T"), QString(), QString("0"), QString(), QString("1")});
    QStringList esperadas;
    for (int i = 0; i < 40; ++i) {
        // Gives Z9M00 to Z9M39, padded with X to 29 characters. With its bar an entry takes 30, so
        // 40 of them make 1200 characters. The two-digit number keeps the order by identifier
        // equal to the order of creation.
        const QString id = QString("Z9M%1").arg(i, 2, 10, QChar('0')).leftJustified(29, 'X');
        esperadas << id;
        // The extra M in front is the one the list drops, so the table must hold the bare id.
        // Id_Linea starts at 2 because the root row has 1.
        menu.filas_mut().push_back({"M" + id, QString("ENTRADA %1").arg(i), QString("E"), QString("RZ9"), QString("0"),
                                    QString(), QString::number(i + 2)});
    }
    controles_base::imgtw imagenes;
    arbol_menu::llenar(t, &imagenes, menu, "Acceso");
    for (QTreeWidgetItemIterator it(t); *it; ++it) t->marcar(*it, true);
    ASSERT_GT(arbol_menu::entradas_marcadas(t).size(), 240);
    EXPECT_TRUE(w->actualizar());
    EXPECT_EQ(permisos_de(perfil_), esperadas);
    // g_ has collected boxes since the fixture was built, so equality also shows that no other box
    // appeared.
    EXPECT_EQ(g_.guion.textos(), QStringList({"Permisos del perfil actualzado"}));

    // Nothing checked leaves the profile without rows.
    auto otra = abrir(perfil_);
    for (QTreeWidgetItemIterator it(otra->arbol); *it; ++it) otra->arbol->marcar(*it, false);
    EXPECT_TRUE(otra->actualizar());
    EXPECT_TRUE(permisos_de(perfil_).isEmpty());
}

TEST_F(Permisos, UnGuardadoRechazadoNoDiceNadaYUnPerfilVacioNoAbre) {
    EXPECT_FALSE(ventanas::crear("frm_permisos_x_perfil", {QString()}));
    EXPECT_FALSE(ventanas::crear("frm_permisos_x_perfil", {}));
    // A profile that does not exist: the database refuses the save.
    auto w = abrir("Z" + prueba_ui::clave_unica("", 2));
    ASSERT_TRUE(w);
    w->arbol->marcar(w->arbol->nodo("M01M0101"), true);
    w->show();
    EXPECT_FALSE(w->actualizar());
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(g_.guion.textos().contains("Permisos del perfil actualzado"));
    // The refused save must leave the user's checks as they were, ready for another try.
    EXPECT_TRUE(treew::marcado(w->arbol->nodo("M01M0101")));
    w->hide();
}

TEST_F(Permisos, ElMenuDeUnNuevoIngresoSigueLoGuardado) {
    ASSERT_GT(Datos::Seguridad().actualizar_permisos_perfil(perfil_, "01M0101|"), 0);
    auto w = abrir(perfil_);
    ASSERT_TRUE(w);
    w->arbol->marcar(w->arbol->nodo("M01M0101"), false);
    w->arbol->marcar(w->arbol->nodo("M01M0102"), true);
    w->arbol->marcar(w->arbol->nodo("M01M0201"), true);
    ASSERT_TRUE(w->actualizar());
    EXPECT_EQ(permisos_de(perfil_), QStringList({"01M0102", "01M0201"}));

    const InicioSesion s = iniciar_sesion(u_.nombre, u_.clave, sucursal_);
    ASSERT_TRUE(s.entro) << g_.guion.textos().join(" / ").toStdString();
    auto* p = arranque::principal();
    ASSERT_TRUE(p && p->MenSistema());
    auto entrada = [&](const char* id) { return p->MenSistema()->findChild<QAction*>(id); };
    // These are the entries as the window left them: M0101 was allowed before and is now off, the
    // other two the reverse. A forbidden entry must still exist in the menu, only disabled.
    for (const auto& [id, permitida] : {std::pair{"M0101", false}, {"M0102", true}, {"M0201", true}}) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(entrada(id));
        EXPECT_EQ(entrada(id)->isEnabled(), permitida);
    }
}

}  // namespace
