// The district choosers and the document-type selector against the test
// server: what each lists, what each hands back for each way it closes, and
// which department the full tree opens.
#include <gtest/gtest.h>

#include <QTreeWidgetItemIterator>

#include "core/contexto.h"
#include "core/datos_base.h"
#include "core/entidades/entidades.h"
#include "core/mensajes.h"
#include "core/parametros.h"
#include "registry/frm_sel_persona.h"
#include "registry/frm_ubigeo.h"
#include "tests/comun/ayuda_ui.h"
#include "tests/comun/entorno.h"
#include "ui/base/ventanas.h"

namespace {
using prueba_ui::clave_unica;

// A department of two digits of its own, with one province and a covered and an uncovered district.
struct Lugar {
    // Each code extends the one above it: with dp 97, pv is 9701, cubierto 970101 and seco 970102.
    QString dp, pv, cubierto, seco;
};
Lugar lugar() {
    Datos::aa_clase_base_datos_aa d;
    Lugar l;
    // Tries codes from 90 to 99 until one is not stored yet, at most 50 times. If all tries are
    // taken, the last code is used and the rows that already exist are kept by the check in the
    // loop below.
    for (int intento = 0; intento < 50; ++intento) {
        l.dp = "9" + QString::number(prueba::numero_unico() % 10);
        if (!d.cargar<Entidades::gen_ubigeo>(l.dp).Valido) break;
    }
    l.pv = l.dp + "01";
    l.cubierto = l.pv + "01";
    l.seco = l.pv + "02";
    for (const auto& [id, desc, tipo, cob] : std::vector<std::tuple<QString, QString, QString, int>>{
             {l.dp, "DEPTO " + l.dp, "DP", 0}, {l.pv, "PROVINCIA " + l.pv, "PV", 0},
             {l.cubierto, "CUBIERTO " + l.cubierto, "DT", 1}, {l.seco, "SECO " + l.seco, "DT", 0}}) {
        if (d.cargar<Entidades::gen_ubigeo>(id).Valido) continue;
        Entidades::gen_ubigeo u;
        u.Id_Ubigeo() = id;
        u.Descripcion() = desc;
        u.Tipo() = tipo;
        u.Cobertura() = cob;
        d.insertar(u);
    }
    return l;
}

class Elegir : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIERE_SERVIDOR();
        // A fatal failure in SetUp keeps the body of the case from running, so no window is
        // created without its context.
        ASSERT_TRUE(preparar_contexto());
    }
    mensajes::GuionActivo g_;
};

TEST_F(Elegir, ArbolCompletoSoloUnDistritoCierra) {
    // The rows must be stored before the window is created, because its tree is searched for them
    // straight away.
    const Lugar l = lugar();
    auto w = ventanas::crear("frm_ubigeo");
    ASSERT_TRUE(w);
    // The cast is not checked at run time, so the name given to crear and the class named here
    // must be changed together.
    auto* f = static_cast<frm_ubigeo*>(w.get());
    EXPECT_EQ(f->retorno.toString(), "X");
    QTreeWidgetItem* pv = f->TvUbigeo->nodo(l.pv);
    QTreeWidgetItem* dt = f->TvUbigeo->nodo(l.cubierto);
    ASSERT_TRUE(pv && dt);
    EXPECT_EQ(pv->parent(), f->TvUbigeo->nodo(l.dp));
    EXPECT_EQ(dt->parent(), pv);
    EXPECT_TRUE(f->TvUbigeo->nodo(l.seco)) << "every district, covered or not";
    EXPECT_EQ(dt->text(0), l.cubierto + " - CUBIERTO " + l.cubierto);
    // The handler is called directly with the node, so no mouse position or visible window is
    // needed.
    f->doble_click(pv);
    EXPECT_EQ(f->retorno.toString(), "X") << "a province is no choice";
    f->doble_click(dt);
    EXPECT_EQ(f->retorno.toString(), l.cubierto);
}

TEST_F(Elegir, ArbolCubiertoElUltimoClicEsElResultado) {
    const Lugar l = lugar();
    struct Caso {
        const char* que;
        std::vector<QString> clics;
        QString resultado;
    };
    // A fresh window is opened for each row, so no result carries over. In the last one the
    // province click replaces the district with an empty text, which differs from the X of a
    // window never clicked.
    for (const Caso& c : {Caso{"sin clic", {}, "X"}, Caso{"distrito", {l.cubierto}, l.cubierto},
                          Caso{"distrito y luego provincia", {l.cubierto, l.pv}, ""}}) {
        SCOPED_TRACE(c.que);
        auto w = ventanas::crear("frm_sel_ubigeo_coberturado");
        ASSERT_TRUE(w);
        auto* f = static_cast<frm_sel_ubigeo_coberturado*>(w.get());
        EXPECT_FALSE(f->TvUbigeo->nodo(l.seco)) << "an uncovered district is never shown";
        for (const QString& k : c.clics) {
            ASSERT_TRUE(f->TvUbigeo->nodo(k)) << k.toStdString();
            f->click(f->TvUbigeo->nodo(k));
        }
        EXPECT_EQ(f->retorno.toString(), c.resultado);
    }
}

TEST_F(Elegir, TiposDeDocumentoActivosDeLaPersoneria) {
    Datos::aa_clase_base_datos_aa d;
    // Stores one document type with the given flags and returns its key. The unique key and short
    // name keep it apart from rows already in the table.
    auto tipo = [&](int natural, int juridica, int estado) {
        Entidades::gen_docident e;
        e.Id_DocIdent() = clave_unica("D", 10);
        e.Desc_Corta() = clave_unica("S", 6);
        e.Desc_Larga() = "SELECTOR";
        e.Pers_Natural() = natural;
        e.Pers_Juridica() = juridica;
        e.Estado() = estado;
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot be
        // used in a lambda that returns the key.
        EXPECT_GT(d.insertar(e), 0);
        return e.Id_DocIdent().t();
    };
    // The inactive type is open to both kinds of person, so only its state can keep it off the
    // list.
    const QString natural = tipo(1, 0, 1), juridico = tipo(0, 1, 1), inactivo = tipo(1, 1, 0);
    EXPECT_FALSE(ventanas::crear("frm_seldocident")) << "no person kind: it does not open";
    auto w = ventanas::crear("frm_seldocident", {QStringLiteral("N")});
    ASSERT_TRUE(w);
    auto* f = static_cast<frm_seldocident*>(w.get());
    EXPECT_TRUE(f->lista->poner_valor(natural));
    // poner_valor doubles as a membership test here: it answers false when the list does not hold
    // the key.
    EXPECT_FALSE(f->lista->poner_valor(juridico));
    EXPECT_FALSE(f->lista->poner_valor(inactivo)) << "an inactive type is not offered here";
    // The type is checked as well as the value, since toBool also gives false for an empty
    // QVariant.
    EXPECT_EQ(f->retorno.typeId(), QMetaType::Bool) << "closed without a choice: false";
    EXPECT_FALSE(f->retorno.toBool());
}

void ubigeo(const QString& id, const QString& descripcion, const QString& tipo, int cobertura) {
    Datos::aa_clase_base_datos_aa d;
    // A stored row is left as it is, so cases can share department 93; its description and
    // coverage then stay those of the first insert.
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
    // Four digits from 9310 to 9399: a number of 7 gives 7 % 90 + 10 = 17, so province 9317 with
    // districts 931701 and 931702.
    const QString p = "93" + QString::number(prueba::numero_unico() % 90 + 10);
    ubigeo("93", "DEPTO ARBOL", "DP", 0);
    ubigeo(p, "PROV ARBOL", "PV", 0);
    // The blanks around the name are deliberate; the covered tree is expected to trim them.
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
        // GEN01 belongs to the shared application settings, so its value is kept here and put back
        // in TearDown, or later cases would open another department.
        antes_ = app().oSet->valor("GEN01");
    }
    void TearDown() override {
        // TearDown runs even when SetUp stopped early, so oSet may still be null.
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
    // With p 9317, the values 93, 9317 and 931701 all open 93, and blanks around the code do not
    // matter. 00 opens nothing, while an empty parameter opens the first node, marked by an
    // asterisk because its key depends on the data.
    for (const Caso& c : {Caso{"93", "93"}, Caso{p.provincia, "93"}, Caso{p.cubierto, "93"}, Caso{" 93 ", "93"},
                          Caso{"00", ""}, Caso{"", "*"}}) {
        SCOPED_TRACE(c.gen01.toStdString());
        // Set before the window is created, because the node to open is chosen while it opens.
        app().oSet->poner("GEN01", Valor(c.gen01));
        auto w = ventanas::crear("frm_ubigeo");
        ASSERT_TRUE(w);
        auto* t = static_cast<frm_ubigeo*>(w.get())->TvUbigeo;
        // Collects all expanded top nodes, so a department opened in excess fails the comparison
        // too.
        QStringList abiertos;
        for (int i = 0; i < t->topLevelItemCount(); ++i)
            if (t->topLevelItem(i)->isExpanded()) abiertos << controles_base::treew::clave(t->topLevelItem(i));
        if (c.abierto == "*")
            EXPECT_EQ(abiertos, QStringList{controles_base::treew::clave(t->topLevelItem(0))});
        else
            EXPECT_EQ(abiertos, c.abierto.isEmpty() ? QStringList{} : QStringList{c.abierto});
    }
}

TEST_F(Arboles, UnDistritoSinSuProvinciaQuedaArriba) {
    // A district whose department and province rows are missing still shows.
    const QString huerfano = "94" + QString::number(prueba::numero_unico() % 9000 + 1000);
    ubigeo(huerfano, "DIST SUELTO", "DT", 0);
    auto w = ventanas::crear("frm_ubigeo");
    ASSERT_TRUE(w);
    auto* f = static_cast<frm_ubigeo*>(w.get());
    EXPECT_EQ(f->retorno.toString(), "X");
    QTreeWidgetItem* suelto = nodo_de_codigo(f->TvUbigeo, huerfano);
    ASSERT_TRUE(suelto);
    // A null parent means a top-level node. Its depth does not stop it from being a valid choice,
    // as the double click below shows.
    EXPECT_EQ(suelto->parent(), nullptr);
    f->doble_click(suelto);
    EXPECT_EQ(f->retorno.toString(), huerfano);
}

TEST_F(Arboles, ElArbolCubiertoMuestraElNombreRecortado) {
    const Provincia p = provincia();
    auto w = ventanas::crear("frm_sel_ubigeo_coberturado");
    ASSERT_TRUE(w);
    auto* f = static_cast<frm_sel_ubigeo_coberturado*>(w.get());
    QTreeWidgetItem* distrito = nodo_de_codigo(f->TvUbigeo, p.cubierto);
    ASSERT_TRUE(distrito);
    // This tree shows the trimmed name alone, while the full tree puts the code in front of it.
    EXPECT_EQ(distrito->text(0), "DIST CUBIERTO");
    // Qt reports a click before a double click, so both handlers run in that order. The click has
    // already emptied the result, and the double click must leave it so.
    f->click(distrito->parent());
    f->doble_click(distrito->parent());
    EXPECT_EQ(f->retorno.toString(), "") << "a double click on a province does not close";
}

}  // namespace
