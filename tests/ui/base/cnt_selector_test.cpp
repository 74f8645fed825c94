// The picker-panel base: a key typed, found through its selection window or
// set by the host, always with its description, and one signal per change.
#include <gtest/gtest.h>

#include <QMap>

#include "tests/comun/ayuda_ui.h"
#include "ui/base/cnt_selector.h"
#include "ui/base/frm_base.h"
#include "ui/base/ventanas.h"

namespace {
using controles_base::cnt_selector;

// The selection window the panel opens: it hands back what the test asks.
struct frm_sel_prueba_panel : controles_base::frm_base {
    QVariantList recibidos;
    bool iniciar(const QVariantList& a) override {
        recibidos = a;
        retorno = QStringLiteral("X");
        return true;
    }
};
ventanas::Registro<frm_sel_prueba_panel> registro("frm_sel_prueba_panel");

class cnt_prueba : public cnt_selector {
public:
    cnt_prueba() : cnt_selector("frm_sel_prueba_panel") {}
    QMap<QString, QString> conocidas{{"P001", "LIMA"}, {"P002", "CUSCO"}};

protected:
    QString describir(const QString& clave) override { return conocidas.value(clave); }
};

// A panel whose codes have a fixed width: a shorter one is not looked up.
class cnt_prueba_ancho : public cnt_prueba {
protected:
    bool completo(const QString& codigo) const override { return codigo.size() == 4; }
};

TEST(PanelSelector, ClaveConDescripcionYUnaSenalPorCambio) {
    cnt_prueba p;
    QStringList cambios;
    QObject::connect(&p, &cnt_selector::cambiado, [&](const QString& c) { cambios << c; });

    p.poner_valor(" P002 ");
    EXPECT_EQ(p.valor(), "P002");
    EXPECT_EQ(p.codigo->text(), "P002");
    EXPECT_EQ(p.descripcion->text(), "CUSCO");
    p.poner_valor("P002");
    ASSERT_EQ(cambios.count(), 1) << "the same key again is no change";

    // Typed: an unknown code is no key.
    p.codigo->setText("P999");
    emit p.codigo->editingFinished();
    EXPECT_EQ(p.valor(), "");
    EXPECT_EQ(p.codigo->text(), "");
    EXPECT_EQ(p.descripcion->text(), "");
    p.codigo->setText("P001");
    emit p.codigo->editingFinished();
    EXPECT_EQ(p.valor(), "P001");
    EXPECT_EQ(p.descripcion->text(), "LIMA");
    ASSERT_EQ(cambios.count(), 3);
    EXPECT_EQ(cambios.at(1), "");
    EXPECT_EQ(cambios.at(2), "P001");
}

TEST(PanelSelector, UnaCajaVaciadaNoGuardaLaClaveAnterior) {
    cnt_prueba_ancho p;
    p.poner_valor("P001");
    QStringList cambios;
    QObject::connect(&p, &cnt_selector::cambiado, [&](const QString& c) { cambios << c; });

    // Too short: not looked up, the key stays.
    p.codigo->setText("P0");
    emit p.codigo->editingFinished();
    EXPECT_EQ(p.valor(), "P001");
    EXPECT_TRUE(cambios.isEmpty());

    // Typed over and back to the same code, its description gone meanwhile:
    // shown again, with no change of key.
    p.descripcion->clear();
    p.codigo->setText("P001");
    emit p.codigo->editingFinished();
    EXPECT_EQ(p.descripcion->text(), "LIMA");
    EXPECT_TRUE(cambios.isEmpty());

    // Emptied (blanks too): no key, no description, and the host is told.
    for (const char* vacio : {"", "   "}) {
        p.poner_valor("P002");
        cambios.clear();
        p.codigo->setText(vacio);
        emit p.codigo->editingFinished();
        EXPECT_EQ(p.valor(), "");
        EXPECT_EQ(p.descripcion->text(), "");
        EXPECT_EQ(cambios, QStringList{QString()});
    }
}

TEST(PanelSelector, LaBusquedaAbreSuVentanaYSoloUnaClaveCambiaElPanel) {
    cnt_prueba p;
    p.poner_valor("P001");
    p.argumentos_busqueda = {QStringLiteral("U")};
    QStringList cambios;
    QObject::connect(&p, &cnt_selector::cambiado, [&](const QString& c) { cambios << c; });
    QVariantList recibidos;

    prueba_ui::cuando_abra([&](QWidget* w) {
        auto* s = static_cast<frm_sel_prueba_panel*>(w);
        recibidos = s->recibidos;
        s->cerrar();  // "X"
    });
    p.boton->click();
    EXPECT_EQ(recibidos, QVariantList({QStringLiteral("U")}));
    EXPECT_EQ(p.valor(), "P001") << "a cancelled search changes nothing";
    EXPECT_EQ(cambios.count(), 0);

    prueba_ui::cuando_abra([](QWidget* w) {
        auto* s = static_cast<frm_sel_prueba_panel*>(w);
        s->retorno = QStringLiteral("P002");
        s->cerrar();
    });
    p.buscar();
    EXPECT_EQ(p.valor(), "P002");
    EXPECT_EQ(p.descripcion->text(), "CUSCO");
    ASSERT_EQ(cambios.count(), 1);
    EXPECT_EQ(cambios.at(0), "P002");
}

}  // namespace
