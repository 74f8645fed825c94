// The price window of a material: the heading, the stored values shown as
// they are, the price computation while typing (saleable or not), the factor
// that cannot be left below 1.000, the save with its history, and a material
// without its price row.
#include <gtest/gtest.h>

#include <QApplication>

#include "core/contexto.h"
#include "core/datos_base.h"
#include "core/entidades/entidades.h"
#include "core/mensajes.h"
#include "core/parametros.h"
#include "datos/operations/datos_logistica.h"
#include "operations/frm_set_precios_material.h"
#include "tests/comun/ayuda_ui.h"
#include "tests/comun/entorno.h"
#include "tests/comun/sql_prueba.h"
#include "tests/comun/tablas_prueba.h"
#include "tests/comun/ventana_prueba.h"

namespace {

using Datos::aa_clase_base_datos_aa;

// Reads an expected amount from decimal text, so no figure passes through a binary double on its
// way to a comparison. The result is unwrapped unchecked, so the text has to be a valid number.
Decimal d(const char* t) { return Decimal::leer(QString::fromLatin1(t)).value(); }

// Queries the tables directly instead of through a window, so the checks see what was stored and
// not what a control still shows.
Cursor filas(const QString& sentencia, const std::vector<Valor>& valores = {}) {
    return prueba::Sql().ejecuta_sql_cursor(sentencia, valores);
}

class PreciosMaterial : public prueba_ui::VentanaConUsuario {
protected:
    // A fatal failure in the base SetUp only returns from that function, hence the check before
    // going on. The parameters are then made anew with CTB01 = 18, the rate behind the expected
    // IGV figures: 10 taxable gives 1.8 and 20 gives 3.6.
    void SetUp() override {
        VentanaConUsuario::SetUp();
        if (HasFatalFailure()) return;
        app().oSet = std::make_unique<Proc_Sistema::Parametros>();
        app().oSet->poner("CTB01", Valor(Decimal(18)));
    }
    void TearDown() override { app().oSet.reset(); }

    // A material with its price row: the purchase and sale blocks at 1.5 (an
    // IGV no rate gives, so a recomputation shows), factor 1.000.
    QString material(bool comercializable, bool con_precios = true) {
        const QString m = prueba::clave_libre("alm_materiales", "Z", 6);
        Entidades::alm_materiales e;
        e.Id_Material() = m;
        // The description carries the key, so a description also identifies a single material. The
        // failure case at the end of the file relies on this.
        e.Desc_Larga() = "TUBERIA " + m;
        e.Comercializable() = comercializable ? 1 : 0;
        e.Estado() = 1;
        // EXPECT and not ASSERT, because the fatal macros only compile in functions that return
        // void and this one returns the key.
        EXPECT_GT(aa_clase_base_datos_aa().insertar(e), 0);
        if (con_precios) {
            Entidades::log_precios p;
            p.Id_Material() = m;
            // Starts at 1 so that the key set just above is not overwritten. The factor is set
            // after the loop, since the loop would leave 1.5 there too.
            for (int i = 1; i < p.num_campos(); ++i) p.campo(i) = d("1.5");
            p.Factor_Utilid() = d("1");
            EXPECT_GT(Datos::Logistica().logprecios_insertar(p), 0);
        }
        return m;
    }
    // Gives null when the window refuses to open, so callers test the pointer before they use it.
    std::unique_ptr<frm_set_precios_material> abrir(const QString& m) {
        return prueba_ui::crear<frm_set_precios_material>("frm_set_precios_material", {m});
    }
    // The six sale values in a fixed order, taxable first and total last. Bringing each to six
    // decimals makes the text independent of the scale in use: 2.5 and 2.500 both read "2.500000".
    static QStringList venta(const frm_set_precios_material* w) {
        QStringList r;
        for (auto* c : {w->TxtVentaAfecto, w->TxtVentaInafecto, w->TxtVentaExonerado, w->TxtVentaGratuito, w->TxtVentaIgv,
                        w->TxtVentaTotal})
            r << c->valor().con_escala(6).texto();
        return r;
    }
    // Returns the type codes in the order the rows were written, so comparing with a list checks
    // the sequence as well as the set.
    QStringList historial(const QString& m) {
        QStringList r;
        const Cursor h = filas("Select Tipo_Precio From log_historial_precios Where Id_Material = ? Order By Id_Registro", {m});
        for (int i = 0; i < h.filas(); ++i) r << h.texto(i, "Tipo_Precio");
        return r;
    }
};

TEST_F(PreciosMaterial, AbreConLoGuardadoYCalculaAlEscribir) {
    EXPECT_FALSE(abrir(QString())) << "empty opens nothing";
    const QString m = material(true);
    auto w = abrir(m);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Set de Precios Materiales");
    EXPECT_EQ(w->accion, "E");
    EXPECT_EQ(w->LblMaterial->text(), m + " - TUBERIA " + m);
    EXPECT_EQ(w->LblDetalle->text(), "Marca:  Und. Medida: ");
    EXPECT_TRUE(w->comercializable());
    EXPECT_EQ(w->TxtCompraIgv->text(), "1.500000") << "shown as stored, not recomputed";
    EXPECT_TRUE(w->TxtCompraIgv->isReadOnly());
    EXPECT_TRUE(w->TxtVentaAfecto->isReadOnly());

    // Setting the text is enough to recompute, with no change of focus. All the fields are filled
    // before checking because the stored 1.5 values would otherwise still count in the total.
    w->TxtCompraAfecto->setText("10.000000");
    w->TxtCompraInafecto->setText("2.000000");
    w->TxtCompraExonerado->setText("0");
    w->TxtCompraGratuito->setText("0");
    w->TxtFactor->setText("1.250");
    // IGV applies to the taxable 10 alone: 10 x 18 % = 1.8. The total is 10 + 2 + 1.8 = 13.8, and
    // each sale value is its purchase value by 1.25, so 13.8 becomes 17.25.
    EXPECT_EQ(w->TxtCompraIgv->valor(), d("1.8"));
    EXPECT_EQ(w->TxtCompraTotal->valor(), d("13.8"));
    EXPECT_EQ(venta(w.get()), QStringList({"12.500000", "2.500000", "0.000000", "0.000000", "2.250000", "17.250000"}));

    // A saleable material whose factor is still 0.000 gets sale values of 0.
    w->TxtFactor->setText("0.000");
    w->TxtCompraAfecto->setText("20");
    EXPECT_EQ(venta(w.get()), QStringList({"0.000000", "0.000000", "0.000000", "0.000000", "0.000000", "0.000000"}));
    // Exactly 1.000: the sale block equals the purchase block.
    w->TxtFactor->setText("1.000");
    // The 2.000000 comes from the untaxed amount typed earlier: 20 + 2 + 3.6 = 25.6.
    EXPECT_EQ(venta(w.get()), QStringList({"20.000000", "2.000000", "0.000000", "0.000000", "3.600000", "25.600000"}));
}

// The purchase side is still recomputed for such a material, but the factor of 1.3 must not reach
// the sale side, which would otherwise show 13 as its taxable value.
TEST_F(PreciosMaterial, UnMaterialQueNoSeVendeDejaLaVentaComoEstaba) {
    const QString m = material(false);
    auto w = abrir(m);
    ASSERT_TRUE(w);
    w->TxtCompraAfecto->setText("10");
    w->TxtFactor->setText("1.3");
    EXPECT_EQ(w->TxtCompraIgv->valor(), d("1.8"));
    EXPECT_EQ(w->TxtCompraTotal->valor(), d("16.3")) << "10 + 1.5 + 1.5 + 1.5 + 1.8";
    EXPECT_EQ(venta(w.get()), QStringList({"1.500000", "1.500000", "1.500000", "1.500000", "1.500000", "1.500000"}));
    ASSERT_TRUE(w->grabar());
    // One row per value that differs from the stored one: taxable 1.5 to 10, IGV 1.5 to 1.8, total
    // 1.5 to 16.3 and factor 1 to 1.3. The untouched 1.5 values leave no row.
    EXPECT_EQ(historial(m), QStringList({"CA", "CV", "CT", "MU"}));
    EXPECT_EQ(ultimo(), "Datos del precio actualizado");
    EXPECT_EQ(w->retorno, QVariant(m));
}

// The fixture's 1.5 in every field does not add up, so a recomputation would also change purchase
// values. The row is first rewritten with consistent figures, which lets the factor alone cause
// the history.
TEST_F(PreciosMaterial, GrabarEscribeElHistorialDeLoCambiado) {
    const QString m = material(true);
    // Prices as the window leaves them: 10 taxable at 18 %, sold at factor 1.
    prueba::Sql().ejecuta_sql(
        "Update log_precios Set Compra_Afecto = 10, Compra_Inafecto = 0, Compra_Exonerado = 0, Compra_Gratuito = 0, "
        "Compra_Igv = 1.8, Compra_Total = 11.8, Venta_Afecto = 10, Venta_Inafecto = 0, Venta_Exonerado = 0, "
        "Venta_Gratuito = 0, Venta_Igv = 1.8, Venta_Total = 11.8 Where Id_Material = ?", {Valor(m)});
    auto w = abrir(m);
    ASSERT_TRUE(w);
    // Only the factor: every non-zero sale value changes, the purchase none.
    w->TxtFactor->setText("2");
    ASSERT_TRUE(w->grabar());
    // Taxable goes from 10 to 20, IGV from 1.8 to 3.6, total from 11.8 to 23.6 and factor from 1
    // to 2. The sale values at 0 stay 0 when doubled and so get no row.
    EXPECT_EQ(historial(m), QStringList({"VC", "VV", "VT", "MU"}));
    const Cursor h = filas("Select * From log_historial_precios Where Id_Material = ? And Tipo_Precio = 'VT'", {m});
    ASSERT_EQ(h.filas(), 1);
    EXPECT_EQ(h.valor(0, "Valor_Anterior").numero(), d("11.8"));
    EXPECT_EQ(h.valor(0, "Valor_Nuevo").numero(), d("23.6"));
    // The difference is new minus old, 23.6 - 11.8. It equals the old value only because the
    // factor is 2.
    EXPECT_EQ(h.valor(0, "Valor_Diferencia").numero(), d("11.8"));
    EXPECT_EQ(h.valor(0, "Fec_Actualiza").fecha(), QDate::currentDate());
    EXPECT_EQ(h.texto(0, "Hor_Actualiza").size(), 5);
    EXPECT_EQ(h.texto(0, "Id_User_Act"), app().oUser->Id_User().t());

    // Nothing changed: no history, and the window still closes with its notice.
    auto otra = abrir(m);
    ASSERT_TRUE(otra);
    // The first save left its notice in the list, so it is emptied to show that the second save
    // gives exactly one.
    g_.guion.mostrados.clear();
    ASSERT_TRUE(otra->grabar());
    EXPECT_EQ(historial(m).size(), 4);
    EXPECT_EQ(g_.guion.textos(), QStringList({"Datos del precio actualizado"}));
}

TEST_F(PreciosMaterial, ElFactorNoSeDejaPorDebajoDeUno) {
    auto w = abrir(material(true));
    ASSERT_TRUE(w);
    w->show();
    // A control takes focus only in a visible, active window. The assertion on the focus below
    // makes sure of that, as the later checks would mean nothing otherwise.
    QApplication::setActiveWindow(w.get());
    w->TxtFactor->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(w->TxtFactor->hasFocus());
    w->TxtFactor->setText("0.900");
    // Leaving the field is what sets off the check. The events are processed before looking, so
    // that a focus sent back to the factor has arrived.
    w->TxtCompraAfecto->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(w->TxtFactor->hasFocus());
    EXPECT_EQ(ultimo(), "No puede ingresar un factor de utilidad menor a 1.000");
    g_.guion.mostrados.clear();
    // The limit itself is accepted: 1.000 lets the focus go and gives no message.
    w->TxtFactor->setText("1.000");
    w->TxtCompraAfecto->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(w->TxtCompraAfecto->hasFocus());
    EXPECT_TRUE(g_.guion.mostrados.empty());
}

// A material stored without its price row gets it when its window opens; one
// whose row cannot be made is told and the window does not open.
TEST_F(PreciosMaterial, SinFilaDePrecios) {
    const QString m = material(true, false);
    auto w = abrir(m);
    ASSERT_TRUE(w);
    // The row was not there before, so opening the window created it, with purchase amounts at 0.
    EXPECT_EQ(filas("Select Id_Material From log_precios Where Id_Material = ?", {m}).filas(), 1);
    EXPECT_EQ(w->TxtCompraAfecto->valor(), Decimal(0));

    const QString otro = material(true, false);
    // An entry with this material's description makes the creation of its price row fail, which
    // leads to the refusal below.
    ASSERT_GT(prueba::Sql().ejecuta_sql("Insert Into prueba_falla_precios (Desc_Larga) Values (?)",
                                                   {Valor("TUBERIA " + otro)}), 0);
    g_.guion.mostrados.clear();
    EXPECT_FALSE(abrir(otro));
    // Looks for the message among those shown instead of comparing the whole list, so other
    // messages may come with it.
    EXPECT_TRUE(g_.guion.textos().contains("El material no tiene registro de precios")) << g_.guion.textos().join(" | ").toStdString();
    // Takes the entry out again so that it does not stay behind in the shared test table.
    prueba::Sql().ejecuta_sql("Delete From prueba_falla_precios Where Desc_Larga = ?", {Valor("TUBERIA " + otro)});
}

}  // namespace
