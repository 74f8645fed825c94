// The two district trees: which department opens, which nodes can be chosen,
// and what the covered tree hands back after a click.
#include <gtest/gtest.h>

#include <QTreeWidgetItemIterator>

#include "core/contexto.h"
#include "core/datos_base.h"
#include "core/entidades/entidades.h"
#include "core/mensajes.h"
#include "core/parametros.h"
#include "registry/frm_ubigeo.h"
#include "tests/comun/ayuda_ui.h"
#include "tests/comun/entorno.h"
#include "ui/base/ventanas.h"

namespace {

void ubigeo(const QString& id, const QString& descripcion, const QString& tipo, int cobertura) {
    Datos::aa_clase_base_datos_aa d;
    if (d.cargar<Entidades::gen_ubigeo>(id).Valido) return;
    Entidades::gen_ubigeo u;
    u.Id_Ubigeo() = id;
    u.Descripcion() = descripcion;
    u.Tipo() = tipo;
    u.Cobertura() = cobertura;
    d.insertar(u);
}

// A province of department 93 with a covered and an uncovered district.
struct Provincia {
    QString provincia, cubierto, sin_cobertura;
};
Provincia provincia() {
    const QString p = "93" + QString::number(prueba::numero_unico() % 90 + 10);
    ubigeo("93", "DEPTO ARBOL", "DP", 0);
    ubigeo(p, "PROV ARBOL", "PV", 0);
    ubigeo(p + "01", "  DIST CUBIERTO  ", "DT", 1);
    ubigeo(p + "02", "DIST SIN SERVICIO", "DT", 0);
    return {p, p + "01", p + "02"};
}

QTreeWidgetItem* nodo_de_codigo(QTreeWidget* t, const QString& codigo) {
    for (QTreeWidgetItemIterator it(t); *it; ++it)
        if ((*it)->data(0, Qt::UserRole + 10).toString() == codigo) return *it;
    return nullptr;
}

class Arboles : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIERE_SERVIDOR();
        ASSERT_TRUE(preparar_contexto());
        ASSERT_TRUE(app().oSet);
        antes_ = app().oSet->valor("GEN01");
    }
    void TearDown() override {
        if (app().oSet) app().oSet->poner("GEN01", antes_);
    }
    Valor antes_;
    mensajes::GuionActivo g_;
};

TEST_F(Arboles, ElParametroAbreElDepartamentoDeSusDosPrimerasCifras) {
    const Provincia p = provincia();
    struct Caso {
        QString gen01;
        QString abierto;  // empty: none
    };
    for (const Caso& c : {Caso{"93", "93"}, Caso{p.provincia, "93"}, Caso{p.cubierto, "93"}, Caso{" 93 ", "93"},
                          Caso{"00", ""}, Caso{"", "*"}}) {
        SCOPED_TRACE(c.gen01.toStdString());
        app().oSet->poner("GEN01", Valor(c.gen01));
        auto w = ventanas::crear("frm_ubigeo");
        ASSERT_TRUE(w);
        auto* t = static_cast<frm_ubigeo*>(w.get())->TvUbigeo;
        QStringList abiertos;
        for (int i = 0; i < t->topLevelItemCount(); ++i)
            if (t->topLevelItem(i)->isExpanded()) abiertos << controles_base::treew::clave(t->topLevelItem(i));
        if (c.abierto == "*")
            EXPECT_EQ(abiertos, QStringList{controles_base::treew::clave(t->topLevelItem(0))});
        else
            EXPECT_EQ(abiertos, c.abierto.isEmpty() ? QStringList{} : QStringList{c.abierto});
    }
}

TEST_F(Arboles, ElArbolCompletoSoloEntregaDistritos) {
    const Provincia p = provincia();
    // A district whose department and province rows are missing still shows.
    const QString huerfano = "94" + QString::number(prueba::numero_unico() % 9000 + 1000);
    ubigeo(huerfano, "DIST SUELTO", "DT", 0);
    auto w = ventanas::crear("frm_ubigeo");
    ASSERT_TRUE(w);
    auto* f = static_cast<frm_ubigeo*>(w.get());
    EXPECT_EQ(f->retorno.toString(), "X");
    QTreeWidgetItem* suelto = nodo_de_codigo(f->TvUbigeo, huerfano);
    ASSERT_TRUE(suelto);
    EXPECT_EQ(suelto->parent(), nullptr);
    ASSERT_TRUE(nodo_de_codigo(f->TvUbigeo, p.sin_cobertura)) << "el no cubierto también";
    f->doble_click(nodo_de_codigo(f->TvUbigeo, p.provincia));
    EXPECT_EQ(f->retorno.toString(), "X");
    f->doble_click(nodo_de_codigo(f->TvUbigeo, p.cubierto));
    EXPECT_EQ(f->retorno.toString(), p.cubierto);
}

TEST_F(Arboles, ElArbolCubiertoDevuelveElUltimoNodoPulsado) {
    const Provincia p = provincia();
    auto w = ventanas::crear("frm_sel_ubigeo_coberturado");
    ASSERT_TRUE(w);
    auto* f = static_cast<frm_sel_ubigeo_coberturado*>(w.get());
    EXPECT_EQ(f->retorno.toString(), "X");
    EXPECT_FALSE(nodo_de_codigo(f->TvUbigeo, p.sin_cobertura));
    QTreeWidgetItem* distrito = nodo_de_codigo(f->TvUbigeo, p.cubierto);
    ASSERT_TRUE(distrito);
    EXPECT_EQ(distrito->text(0), "DIST CUBIERTO");
    ASSERT_TRUE(distrito->parent());
    f->click(distrito);
    EXPECT_EQ(f->retorno.toString(), p.cubierto);
    f->click(distrito->parent());
    EXPECT_EQ(f->retorno.toString(), "");
    f->doble_click(distrito->parent());
    EXPECT_EQ(f->retorno.toString(), "") << "sigue abierto";
}

}  // namespace
