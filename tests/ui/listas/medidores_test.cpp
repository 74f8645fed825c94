// The brand-and-model picker against the test server: a brand of two models,
// of one, of none, and a stored meter shown again.
#include <gtest/gtest.h>

#include "core/contexto.h"
#include "core/entidades/entidades.h"
#include "datos/registry/datos_catastro.h"
#include "tests/comun/entorno.h"
#include "ui/listas/medidores.h"

namespace {
using namespace cntrs_especificos;

// Inserts one row in the catalogue list named by lista and returns its generated key. Codigo is
// the same for each row, so rows are told apart by key and description. A failed insert marks the
// test failed but still returns the key, because EXPECT does not stop the run.
QString entrada(const char* lista, const QString& larga, int estado = 1) {
    Entidades::cat_tcomun e;
    e.Id_Registro() = prueba::clave_unica("Q", 10);
    e.Id_Tabla() = QString::fromLatin1(lista);
    e.Codigo() = "9999";
    e.Desc_Larga() = larga;
    e.Desc_Corta() = larga.left(10);
    e.Estado() = estado;
    EXPECT_GT(Datos::Catastro().tcomun_insertar(e), 0);
    return e.Id_Registro().t();
}

// The three flows are fixed so that the panel's formatting can be checked: 3.1 goes in and "3.10"
// must come out. With clase left empty the model belongs to no class.
QString modelo(const QString& marca, const QString& descripcion, int estado, const QString& clase = {}) {
    Entidades::cat_modelos_medidor m;
    m.Id_Modelo() = prueba::clave_unica("Q", 10);
    m.Id_Marca() = marca;
    m.Desc_Larga() = descripcion;
    m.Desc_Corta() = "CORTA";
    m.Id_Clase() = clase;
    m.Caudal_Min() = Decimal::leer("0.03").value();
    m.Caudal_Max() = Decimal::leer("3.1").value();
    m.Caudal_Nom() = Decimal::leer("2.5").value();
    m.Estado() = estado;
    EXPECT_GT(Datos::Catastro().modmedidor_insertar(m), 0);
    return m.Id_Modelo().t();
}

// The order of this list is part of the tests: kVacios and the index 5 used below, the nominal
// flow, depend on it.
QStringList datos(const cntmodmedidor& p) {
    QStringList r;
    for (auto* t : {p.txtClase, p.TxtDiametro, p.TxtPresion, p.TxtCMin, p.TxtCMax, p.TxtCNom, p.TxtMaterial, p.TxtNorma, p.txtTipo})
        r << t->text();
    return r;
}
// What an unloaded panel shows: the three flow boxes read zero with two decimals, the other six
// are empty.
const QStringList kVacios{"", "", "", "0.00", "0.00", "0.00", "", "", ""};

QStringList textos(const cmbmodmedidor* c) {
    QStringList r;
    for (int i = 0; i < c->count(); ++i) r << c->itemText(i);
    return r;
}

class PanelModelo : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIERE_SERVIDOR();
        ASSERT_TRUE(preparar_contexto());
        const QString sufijo = prueba::clave_unica("Q", 6);
        clase_ = entrada("CAT36", "CLASE B " + sufijo);
        varios_ = entrada("CAT30", "MARCA VARIOS " + sufijo);
        uno_ = entrada("CAT30", "MARCA UNO " + sufijo);
        ninguno_ = entrada("CAT30", "MARCA NINGUNO " + sufijo);
        // ZETA is written before ALFA, so a list that shows ALFA first has been sorted by
        // description and not by insertion.
        zeta_ = modelo(varios_, "ZETA", 1);
        alfa_inactivo_ = modelo(varios_, "ALFA", 0);
        unico_ = modelo(uno_, "UNICO", 1, clase_);
    }
    QString clase_, varios_, uno_, ninguno_, zeta_, alfa_inactivo_, unico_;
};

TEST_F(PanelModelo, CadaMarcaConSusModelos) {
    cntmodmedidor p;
    EXPECT_EQ(datos(p), kVacios);
    EXPECT_EQ(p.CmbModelo->count(), 0);
    for (auto* t : {p.txtClase, p.TxtDiametro, p.TxtPresion, p.TxtCMin, p.TxtCMax, p.TxtCNom, p.TxtMaterial, p.TxtNorma, p.txtTipo})
        EXPECT_FALSE(t->isEnabled()) << t->objectName().toStdString() << " only shows data";

    // Two models, one inactive: both, by description, none chosen.
    p.cargar(varios_, {});
    EXPECT_EQ(textos(p.CmbModelo), QStringList({"ALFA", "ZETA"}));
    EXPECT_TRUE(p.CmbModelo->isEnabled());
    // With two models the panel must not choose for the user, so the key stays empty and the data
    // boxes keep their reset values.
    EXPECT_TRUE(p.CmbModelo->valor_campo().t().isEmpty());
    EXPECT_EQ(datos(p), kVacios);

    p.cargar(varios_, zeta_);
    EXPECT_EQ(p.CmbModelo->valor_campo().t(), zeta_);
    EXPECT_EQ(datos(p)[5], "2.50");

    // One model: chosen, locked, its data shown.
    p.cargar(uno_, {});
    EXPECT_EQ(p.CmbMarca->valor_campo().t(), uno_);
    EXPECT_EQ(p.CmbModelo->valor_campo().t(), unico_);
    EXPECT_FALSE(p.CmbModelo->isEnabled());
    // The class text ends in a random suffix, so position 0 is taken from the panel itself and the
    // next line checks its beginning.
    EXPECT_EQ(datos(p), QStringList({p.txtClase->text(), "", "", "0.03", "3.10", "2.50", "", "", ""}));
    EXPECT_TRUE(p.txtClase->text().startsWith("CLASE B "));

    // None: the list empty and disabled, the data reset.
    p.cargar(ninguno_, {});
    EXPECT_EQ(p.CmbModelo->count(), 0);
    EXPECT_FALSE(p.CmbModelo->isEnabled());
    EXPECT_TRUE(p.CmbModelo->valor_campo().t().isEmpty());
    EXPECT_EQ(datos(p), kVacios);

    // Back to a brand with several: the list opens again.
    p.cargar(varios_, alfa_inactivo_);
    // The two brands before left the list disabled, so this shows that the lock is lifted by the
    // next load.
    EXPECT_TRUE(p.CmbModelo->isEnabled());
    EXPECT_EQ(p.CmbModelo->valor_campo().t(), alfa_inactivo_) << "un modelo inactivo se sigue ofreciendo";
}

}  // namespace
