// The tariff pickers over a tariff tree of their own: the three cascading
// lists of the connection window and the one tariff of the tariff-detail
// window, whose search opens the chooser (stood in for here by a window that
// hands back what the case asks).
#include <gtest/gtest.h>

#include "core/contexto.h"
#include "core/mensajes.h"
#include "tests/comun/ayuda_ui.h"
#include "tests/comun/base_aislada.h"
#include "tests/comun/tarifas_prueba.h"
#include "ui/base/frm_base.h"
#include "ui/base/ventanas.h"
#include "ui/listas/tarifas.h"

namespace {
using namespace cntrs_especificos;
using prueba_tarifas::items;

// The chooser as the panel opens it: it records the panel's key at that
// moment and hands back `respuesta`.
cnttarrifa* panel_abierto = nullptr;
QString clave_al_abrir;
QVariant respuesta;
struct frm_select_tarifa : controles_base::frm_base {
    bool iniciar(const QVariantList&) override {
        clave_al_abrir = panel_abierto ? panel_abierto->valor_campo().t() : QStringLiteral("?");
        retorno = respuesta;
        return true;
    }
};
ventanas::Registro<frm_select_tarifa> registro("frm_select_tarifa");

class PanelesDeTarifa : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIERE_SERVIDOR();
        prueba::usar_base_aislada();
        prueba_tarifas::escribir_arbol();
    }
    void TearDown() override { panel_abierto = nullptr; }
    mensajes::GuionActivo g_;
};

void elegir(lista_catalogo* l, const QString& clave) {
    ASSERT_TRUE(l->poner_valor(clave)) << clave.toStdString();
    l->ejecutar_eleccion();
}

TEST_F(PanelesDeTarifa, LaCascadaListaSoloActivasYOtroTipoVaciaLosDosNiveles) {
    cntseltarifa p;
    QCoreApplication::processEvents();
    EXPECT_EQ(items(p.CmbTipo), QStringList({"DOMESTICO=TB", "SIN CATEGORIAS=TD", "SOCIAL=TA"}));
    for (QComboBox* c : {static_cast<QComboBox*>(p.CmbTipo), static_cast<QComboBox*>(p.CmbCategoria),
                         static_cast<QComboBox*>(p.CmbTarifa)}) {
        EXPECT_EQ(c->currentIndex(), -1) << c->objectName().toStdString();
        EXPECT_TRUE(c->isEnabled()) << c->objectName().toStdString();
    }

    elegir(p.CmbTipo, "TA");
    EXPECT_EQ(items(p.CmbCategoria), QStringList({"RURAL=CA2", "ZONA URBANA=CA1"}));
    EXPECT_EQ(p.CmbCategoria->currentIndex(), -1);
    elegir(p.CmbCategoria, "CA1");
    // In the order the catalogue returns them, not by text; the inactive one never.
    QStringList del_catalogo;
    {
        const Cursor c = Datos::Facturacion().tarifa_listado();
        for (int i = 0; i < c.filas(); ++i)
            if (c.texto(i, "Id_Categoria") == "CA1" && c.texto(i, "Estado") == "1")
                del_catalogo << c.texto(i, "Desc_Larga") + "=" + c.texto(i, "Id_Tarifa");
    }
    EXPECT_EQ(items(p.CmbTarifa), del_catalogo);
    EXPECT_EQ(items(p.CmbTarifa), QStringList({"ZETA=FA1", "MEDIO=FA3"}));
    elegir(p.CmbTarifa, "FA3");

    // Another type empties both levels below it, also when it has no
    // active category; a single category or tariff is neither chosen nor locked.
    auto vacias_debajo = [&](const QStringList& categorias) {
        EXPECT_EQ(items(p.CmbCategoria), categorias);
        EXPECT_EQ(p.CmbCategoria->valor(), "");
        EXPECT_EQ(items(p.CmbTarifa), QStringList());
        EXPECT_EQ(p.CmbTarifa->valor(), "");
    };
    elegir(p.CmbTipo, "TB");
    vacias_debajo({"UNICA=CB1"});
    elegir(p.CmbCategoria, "CB1");
    EXPECT_EQ(items(p.CmbTarifa), QStringList({"SOLA=FB1"}));
    EXPECT_EQ(p.CmbTarifa->currentIndex(), -1);
    for (QComboBox* c : {static_cast<QComboBox*>(p.CmbCategoria), static_cast<QComboBox*>(p.CmbTarifa)})
        EXPECT_TRUE(c->isEnabled()) << c->objectName().toStdString();
    elegir(p.CmbTipo, "TD");
    vacias_debajo({});
    elegir(p.CmbTipo, "TA");
    vacias_debajo({"RURAL=CA2", "ZONA URBANA=CA1"});
    EXPECT_TRUE(g_.guion.textos().isEmpty()) << "the panel shows no message";
}

TEST_F(PanelesDeTarifa, LaTarifaSeMuestraPorSuDescripcionOQuedaVacia) {
    cnttarrifa p;
    EXPECT_FALSE(p.txtTarifa->isEnabled());
    struct Caso {
        const char* id;
        const char* mostrado;
    };
    for (const Caso& k : {Caso{"FA1", "ZETA"}, Caso{"FA2", "ALFA"}, Caso{"NOHAY", ""}, Caso{"FA3", "MEDIO"}, Caso{"", ""},
                          Caso{"FB1", "SOLA"}, Caso{"X", ""}}) {
        SCOPED_TRACE(k.id);
        p.poner_campo(Valor(k.id));
        EXPECT_EQ(p.txtTarifa->text(), k.mostrado);
        EXPECT_EQ(p.valor_campo().t(), k.id) << "loading never changes the key";
    }
}

TEST_F(PanelesDeTarifa, LaBusquedaGuardaLaRespuestaDelSelectorYLuegoCorreElPasoDelAnfitrion) {
    cnttarrifa p;
    panel_abierto = &p;
    QStringList pasos;
    QObject::connect(&p, &cnttarrifa::buscado, [&] { pasos << p.valor_campo().t() + "|" + p.txtTarifa->text(); });
    struct Caso {
        QVariant respuesta;
        const char* clave;
        const char* mostrado;
    };
    for (const Caso& k : {Caso{QStringLiteral("FA3"), "FA3", "MEDIO"}, Caso{QStringLiteral("X"), "X", ""},
                          Caso{QStringLiteral("FB1"), "FB1", "SOLA"}, Caso{QVariant(false), "X", ""}}) {
        SCOPED_TRACE(k.clave);
        p.poner_campo(Valor("FA1"));
        respuesta = k.respuesta;
        clave_al_abrir = "?";
        pasos.clear();
        prueba_ui::cuando_abra([](QWidget* w) { static_cast<controles_base::frm_base*>(w)->cerrar(); });
        p.Btnimg1->click();
        EXPECT_EQ(clave_al_abrir, "") << "the key is emptied before the chooser opens";
        EXPECT_EQ(p.valor_campo().t(), k.clave);
        EXPECT_EQ(p.txtTarifa->text(), k.mostrado);
        EXPECT_EQ(pasos, QStringList({QString(k.clave) + "|" + k.mostrado}));
    }
}

}  // namespace
