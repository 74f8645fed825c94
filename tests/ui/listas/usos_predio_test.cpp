// The use picker over a use tree of its own: three cascading lists of the
// active entries, filled from the rows read when the panel was made.
#include <gtest/gtest.h>

#include "core/mensajes.h"
#include "tests/comun/base_aislada.h"
#include "tests/comun/tarifas_prueba.h"
#include "tests/comun/usos_prueba.h"
#include "ui/listas/usos_predio.h"

namespace {
using namespace cntrs_especificos;
using prueba_tarifas::items;

// Fixture for the panel tests: each one starts on a freshly written use tree and builds its own
// panel, so rows changed by one test are not counted on by the next.
class PanelDeUsos : public ::testing::Test {
protected:
    // The order matters: the base is switched before the tree is written, and a test creates its
    // panel only after both, because a panel keeps the rows it read at creation.
    void SetUp() override {
        REQUIERE_SERVIDOR();
        prueba::usar_base_aislada();
        prueba_usos::escribir_arbol();
    }
    // Built before SetUp runs and alive until the test ends, so a message shown at any point of
    // the test is still listed when it is checked.
    mensajes::GuionActivo g_;
};

// Chooses as a user would: poner_valor sets the value, then ejecutar_eleccion runs the reaction
// that refills the lists below. A failed ASSERT leaves only this helper, so the calling test goes
// on.
void elegir(lista_catalogo* l, const QString& clave) {
    ASSERT_TRUE(l->poner_valor(clave)) << clave.toStdString();
    l->ejecutar_eleccion();
}

// Keys grow by prefix: class 801, type 801912, use 801912924. Each choice fills the next list with
// the active entries under that key.
TEST_F(PanelDeUsos, CadaNivelListaLasActivasDeSuPadrePorDescripcion) {
    cntusosumin p;
    // Entries read description=key and are sorted by description, so COMERCIAL comes first
    // although its key 802 is the larger.
    EXPECT_EQ(items(p.CmbClase), QStringList({"COMERCIAL=802", "DOMESTICO=801"}));
    // A braced list needs one element type; the cast brings CmbClase to the type of the other two.
    for (lista_catalogo* l : {static_cast<lista_catalogo*>(p.CmbClase), p.CmbTipo, p.CmbUso}) EXPECT_EQ(l->currentIndex(), -1);
    EXPECT_EQ(items(p.CmbTipo), QStringList());
    EXPECT_EQ(items(p.CmbUso), QStringList());

    elegir(p.CmbClase, "801");
    EXPECT_EQ(items(p.CmbTipo), QStringList({"DEPARTAMENTO=801912", "VIVIENDA=801911"}));
    // Two types whose keys differ only in their last character: each lists its own uses.
    elegir(p.CmbTipo, "801911");
    EXPECT_EQ(items(p.CmbUso), QStringList({"MULTIFAMILIAR=801911922", "UNIFAMILIAR=801911921"}));
    elegir(p.CmbTipo, "801912");
    EXPECT_EQ(items(p.CmbUso), QStringList({"DUPLEX=801912924"}));
    EXPECT_EQ(p.CmbUso->currentIndex(), -1) << "a single use is not chosen for the host";
    elegir(p.CmbUso, "801912924");
    EXPECT_EQ(p.CmbTipo->valor(), "801912") << "picking a use changes nothing else";
    EXPECT_EQ(p.CmbClase->valor(), "801");

    // The same class again empties type and use, values included.
    elegir(p.CmbClase, "801");
    EXPECT_EQ(p.CmbTipo->valor(), "");
    EXPECT_EQ(p.CmbUso->valor(), "");
    EXPECT_EQ(items(p.CmbUso), QStringList());
    EXPECT_EQ(items(p.CmbTipo), QStringList({"DEPARTAMENTO=801912", "VIVIENDA=801911"}));

    // Moving to another class replaces the types of 801 with the single type of 802.
    elegir(p.CmbClase, "802");
    EXPECT_EQ(items(p.CmbTipo), QStringList({"TIENDA=802914"}));
    elegir(p.CmbTipo, "802914");
    EXPECT_EQ(items(p.CmbUso), QStringList({"BODEGA=802914926"}));
    EXPECT_TRUE(g_.guion.textos().isEmpty()) << "the panel shows no message";
}

// A stored use is shown from the top down: the lists of type and use are empty until the level
// above has been chosen.
TEST_F(PanelDeUsos, UnAnfitrionMuestraUnUsoGuardadoPorClaseTipoYUso) {
    cntusosumin p;
    const QString guardado = "801912924";
    // The parents are cut from the stored key: left(3) gives 801 and left(6) gives 801912.
    elegir(p.CmbClase, guardado.left(3));
    elegir(p.CmbTipo, guardado.left(6));
    ASSERT_TRUE(p.CmbUso->poner_valor(guardado));
    EXPECT_EQ(p.CmbUso->valor(), guardado);
    EXPECT_EQ(p.CmbUso->texto_elegido(), "DUPLEX");
    EXPECT_EQ(p.CmbTipo->texto_elegido(), "DEPARTAMENTO");
    EXPECT_EQ(p.CmbClase->texto_elegido(), "DOMESTICO");

    // A use under an inactive type or class is not offered: the host finds no value to set.
    EXPECT_FALSE(p.CmbTipo->poner_valor("801913"));
    EXPECT_FALSE(p.CmbClase->poner_valor("803"));
}

// The first panel is made before the rows change and must keep the old tree; the second is made
// afterwards and must show the new one.
TEST_F(PanelDeUsos, ElArbolSeLeeUnaVezAlCrearElPanel) {
    cntusosumin antes;
    Datos::Catastro d;
    Entidades::cat_usopredio nueva;
    nueva.Id_Registro() = "804";
    nueva.Descripcion() = "ESTATAL";
    nueva.Tipo() = "C";
    nueva.Estado() = 1;
    ASSERT_GT(d.usopredio_insertar(nueva), 0);
    Entidades::cat_usopredio tienda;
    tienda.Id_Registro() = "802914";
    tienda.Descripcion() = "TIENDA";
    tienda.Tipo() = "T";
    // Estado 0 takes the type out of later panels; its key and description stay as they were.
    tienda.Estado() = 0;
    ASSERT_GT(d.usopredio_modificar(tienda), 0);

    elegir(antes.CmbClase, "802");
    EXPECT_EQ(items(antes.CmbClase), QStringList({"COMERCIAL=802", "DOMESTICO=801"}));
    EXPECT_EQ(items(antes.CmbTipo), QStringList({"TIENDA=802914"}));

    cntusosumin despues;
    EXPECT_EQ(items(despues.CmbClase), QStringList({"COMERCIAL=802", "DOMESTICO=801", "ESTATAL=804"}));
    elegir(despues.CmbClase, "802");
    // COMERCIAL is still offered although its one type is now inactive: a class without active
    // types has an empty type list.
    EXPECT_EQ(items(despues.CmbTipo), QStringList());
}

}  // namespace
