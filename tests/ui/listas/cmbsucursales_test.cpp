// The branch list against the test server. Other test processes write
// branches of their own at the same time: each case looks at its own rows
// (their descriptions carry a mark of the process) and at the order of the
// whole list.
#include <gtest/gtest.h>

#include "core/datos_base.h"
#include "core/entidades/entidades.h"
#include "core/texto.h"
#include "tests/comun/entorno.h"
#include "tests/comun/ayuda_ui.h"
#include "tests/comun/sql_prueba.h"
#include "ui/listas/listas.h"

namespace {
using cntrs_especificos::cmbsucursales;

class ListaDeSucursales : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIERE_SERVIDOR();
        marca_ = prueba_ui::clave_unica("Q", 6);
        // Given out of order; one of them inactive; one sorts after the
        // all-branches text.
        sucursal("ZEPITA", 1);
        sucursal("AYAVIRI", 1);
        sucursal("ILAVE", 0);
        sucursal("JULIACA", 1);
    }
    void TearDown() override {
        for (const QString& id : ids_) prueba::Sql().ejecuta_sql("Delete From gen_sucursal Where Id_Sucursal = " + texto::literal(id));
    }

    void sucursal(const QString& nombre, int estado) {
        Entidades::gen_sucursal s;
        // Three characters: retried while another process holds the key.
        for (int intento = 0; intento < 20; ++intento) {
            s.Id_Sucursal() = prueba_ui::clave_unica("", 3);
            s.Desc_Larga() = nombre + " " + marca_;
            s.Desc_Corta() = nombre.left(10);
            s.Estado() = estado;
            if (Datos::aa_clase_base_datos_aa().insertar(s) > 0 &&
                Datos::aa_clase_base_datos_aa().cargar<Entidades::gen_sucursal>(s.Id_Sucursal().t()).Desc_Larga().t() ==
                    s.Desc_Larga().t())
                break;
        }
        ids_ << s.Id_Sucursal().t();
        ids_de_[nombre] = s.Id_Sucursal().t();
    }

    // The items of this test's branches: "text=key".
    QStringList propias(const cmbsucursales& c) const {
        QStringList r;
        for (int i = 0; i < c.count(); ++i)
            if (c.itemText(i).endsWith(" " + marca_)) r << c.itemText(i).section(' ', 0, 0) + "=" + c.itemData(i).toString();
        return r;
    }

    QString marca_;
    QStringList ids_;
    QMap<QString, QString> ids_de_;
};

TEST_F(ListaDeSucursales, LasActivasPorSuDescripcionYNadaElegido) {
    cmbsucursales c;
    EXPECT_FALSE(c.Mostrar_todos);
    EXPECT_FALSE(c.isEditable());
    EXPECT_EQ(propias(c), QStringList({"AYAVIRI=" + ids_de_["AYAVIRI"], "JULIACA=" + ids_de_["JULIACA"],
                                       "ZEPITA=" + ids_de_["ZEPITA"]}));
    for (int i = 1; i < c.count(); ++i)
        EXPECT_LE(texto::comparar_local(c.itemText(i - 1), c.itemText(i)), 0) << c.itemText(i).toStdString();
    for (int i = 0; i < c.count(); ++i) EXPECT_NE(c.itemData(i).toString(), "XXX");
    EXPECT_EQ(c.currentIndex(), -1);
    EXPECT_EQ(c.valor(), "");

    // A stored branch shows as chosen; an inactive one shows no choice.
    EXPECT_TRUE(c.poner_valor(ids_de_["JULIACA"]));
    EXPECT_EQ(c.currentText(), "JULIACA " + marca_);
    EXPECT_EQ(c.valor(), ids_de_["JULIACA"]);
    EXPECT_FALSE(c.poner_valor(ids_de_["ILAVE"]));
    EXPECT_EQ(c.currentIndex(), -1);
    EXPECT_EQ(c.valor(), "");
}

TEST_F(ListaDeSucursales, TodasLasSucursalesAlFinal) {
    cmbsucursales c(nullptr, true);
    ASSERT_GT(c.count(), 3);
    EXPECT_EQ(c.itemText(c.count() - 1), "TODAS LAS SUCURSALES");
    EXPECT_EQ(propias(c).size(), 3) << "las sucursales siguen ahí";
    EXPECT_EQ(c.currentIndex(), -1);
    EXPECT_TRUE(c.poner_valor("XXX"));
    EXPECT_EQ(c.currentIndex(), c.count() - 1);
    EXPECT_EQ(c.valor(), "XXX");
}

}  // namespace
