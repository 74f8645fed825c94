// The budget-invoicing window and its document panel: the budget, its
// customer and his identity documents as the window opens; the checks of
// "Emitir" in their order, each before any call; the document issued with
// the number the database gave; a refusal told twice; and the panel's
// document types, series and next number at the current branch.
#include <gtest/gtest.h>

#include <QDate>

#include "cash/cntdocemitir.h"
#include "cash/frm_docemitir.h"
#include "core/contexto.h"
#include "tests/cash/presupuesto_facturable.h"
#include "tests/comun/ayuda_ui.h"
#include "tests/comun/ventana_prueba.h"
#include "ui/pantalla/procesos.h"

namespace {

using prueba_caja::PresupuestoFacturable;

class DocEmitir : public prueba_ui::VentanaConUsuario {
protected:
    void SetUp() override {
        VentanaConUsuario::SetUp();
        p = std::make_unique<PresupuestoFacturable>(app().id_usuario());
        p->como_sucursal_actual(p->suc);
    }
    void TearDown() override {
        p.reset();
        app().oSuc.reset();
        app().oUser.reset();
    }
    std::unique_ptr<frm_docemitir> abrir(const QString& clave) {
        return prueba_ui::crear<frm_docemitir>("frm_docemitir", {clave});
    }
    static void tipo(frm_docemitir& w, const QString& id) {
        ASSERT_TRUE(w.CntDocEmitir->CmbDocumento->poner_valor(id));
        w.CntDocEmitir->elegir_documento();
    }
    static void docidentidad(frm_docemitir& w, const QString& id) {
        ASSERT_TRUE(w.CmbDocIdentidad->poner_valor(id));
        w.elegir_docidentidad();
    }
    QStringList textos() const { return g_.guion.textos(); }
    std::unique_ptr<PresupuestoFacturable> p;
};

TEST_F(DocEmitir, AbreConElPresupuestoSuClienteYSusDocumentosDeIdentidad) {
    auto w = abrir(p->presupuesto);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Emitir Documento");
    EXPECT_EQ(w->retorno.toString(), "X");
    EXPECT_EQ(w->TxtFecEmision->text(), QDate::currentDate().toString("dd/MM/yyyy"));
    ASSERT_EQ(w->grddetalle->cursor().filas(), 2);
    QStringList encabezados;
    for (int i = 0; i < w->grddetalle->model()->columnCount(); ++i)
        encabezados << w->grddetalle->model()->headerData(i, Qt::Horizontal).toString();
    EXPECT_EQ(encabezados, QStringList({QString::fromUtf8("Descripción"), "Und. Med.", "Cantd.", "P. Unit", "Afecto",
                                        "Inafecto", "Exonerado", "Gratuito", "Impuesto", "Total"}));
    EXPECT_EQ(w->grddetalle->model()->index(1, 3).data().toString(), "29.50");
    EXPECT_EQ(w->grddetalle->model()->index(0, 9).data().toString(), "177.00");
    const std::pair<controles_base::txt*, const char*> totales[] = {
        {w->TxtAfecto, "200.00"},  {w->TxtInafecto, "0.00"}, {w->TxtExonerado, "0.00"},
        {w->TxtGratuito, "0.00"},  {w->TxtImpuesto, "36.00"}, {w->TxtTotal, "236.00"}};
    for (const auto& [caja, texto] : totales) {
        EXPECT_EQ(caja->text(), texto) << caja->objectName().toStdString();
        EXPECT_FALSE(caja->isEnabled());
    }

    // A customer of another identity document: his own first, the tax
    // identifier beside it, his number locked.
    EXPECT_EQ(w->TxtEmitirA->text(), "ROSA ELENA QUISPE MAMANI");
    EXPECT_FALSE(w->TxtEmitirA->isEnabled());
    ASSERT_EQ(w->CmbDocIdentidad->count(), 2);
    EXPECT_EQ(w->CmbDocIdentidad->itemText(0), "DNI");
    EXPECT_EQ(w->CmbDocIdentidad->itemText(1), "RUC");
    EXPECT_TRUE(w->CmbDocIdentidad->isEnabled());
    EXPECT_EQ(w->CmbDocIdentidad->valor(), p->dni);
    EXPECT_EQ(w->TxtNumDocumento->text(), "40123456");
    EXPECT_FALSE(w->TxtNumDocumento->isEnabled());
    EXPECT_EQ(w->TxtNumDocumento->maxLength(), 8);
    // The tax identifier instead: an empty box of its length, open.
    docidentidad(*w, p->ruc);
    EXPECT_EQ(w->TxtNumDocumento->text(), "");
    EXPECT_TRUE(w->TxtNumDocumento->isEnabled());
    EXPECT_EQ(w->TxtNumDocumento->maxLength(), 11);
    docidentidad(*w, p->dni);
    EXPECT_EQ(w->TxtNumDocumento->text(), "40123456");
    EXPECT_FALSE(w->TxtNumDocumento->isEnabled());

    // A customer named by the tax identifier: one locked choice, his number.
    auto j = abrir(p->otro);
    ASSERT_TRUE(j);
    EXPECT_EQ(j->TxtEmitirA->text(), "AGUAS DEL VALLE SAC");
    ASSERT_EQ(j->CmbDocIdentidad->count(), 1);
    EXPECT_EQ(j->CmbDocIdentidad->itemText(0), "RUC");
    EXPECT_FALSE(j->CmbDocIdentidad->isEnabled());
    EXPECT_EQ(j->TxtNumDocumento->text(), "20123456789");
    EXPECT_FALSE(j->TxtNumDocumento->isEnabled());
    EXPECT_EQ(j->TxtNumDocumento->maxLength(), 11);
}

TEST_F(DocEmitir, SinUnPresupuestoNoAbre) {
    EXPECT_FALSE(prueba_ui::crear<frm_docemitir>("frm_docemitir"));
    EXPECT_TRUE(textos().isEmpty());
    EXPECT_FALSE(abrir(p->k + "P9"));
    EXPECT_EQ(ultimo(), "El presupuesto no esta registrado");
}

// Each check stops "Emitir" with its message before any call: no document,
// the window open with its result "X".
TEST_F(DocEmitir, EmitirCompruebaEnOrdenAntesDeLlamar) {
    PresupuestoFacturable::sql("INSERT INTO ctb_series (Id_Serie, Id_Documento, Id_Sucursal, Serie, Correlativo, Estado) "
                               "VALUES (?, ?, ?, 'B003', 9, 1)",
                               {p->k + "S4", p->tipo, p->suc});
    struct Caso {
        const char* nombre;
        std::function<void(frm_docemitir&)> preparar;
        QString mensaje;
    };
    const std::vector<Caso> casos = {
        {"sin documento", [](frm_docemitir&) {}, "Seleccione documento de indetidad"},
        {"sin serie elegida", [&](frm_docemitir& w) { tipo(w, p->tipo); }, "Seleccione Serie"},
        {"un tipo sin serie en la sucursal",
         [&](frm_docemitir& w) {
             PresupuestoFacturable::sql("UPDATE ctb_series SET Estado = 0 WHERE Id_Serie = ?", {p->serie_ruc});
             tipo(w, p->solo_ruc);
             PresupuestoFacturable::sql("UPDATE ctb_series SET Estado = 1 WHERE Id_Serie = ?", {p->serie_ruc});
         },
         "Seleccione Serie"},
        {"sin número",
         [&](frm_docemitir& w) {
             tipo(w, p->tipo);
             ASSERT_TRUE(w.CntDocEmitir->CmbSerie->poner_valor(p->serie));
             docidentidad(w, p->ruc);
         },
         QString::fromUtf8("Ingrese numero de identificación")},
        {"un tipo solo para el RUC con DNI", [&](frm_docemitir& w) { tipo(w, p->solo_ruc); },
         QString::fromUtf8("El documento seleccionado a emitir no esta permitido para el documento de identificación "
                           "seleccionado")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        auto w = abrir(p->presupuesto);
        ASSERT_TRUE(w);
        c.preparar(*w);
        g_.guion.mostrados.clear();
        w->BtnEmitir->click();
        EXPECT_EQ(textos(), QStringList{c.mensaje});
        EXPECT_EQ(w->retorno.toString(), "X");
        EXPECT_EQ(p->documentos(p->presupuesto), 0);
        EXPECT_EQ(p->correlativo(p->serie), "41");
        EXPECT_EQ(p->correlativo(p->serie_ruc), "3");
    }
}

TEST_F(DocEmitir, EmiteUnaVezYDiceElNumeroQueDioLaBase) {
    auto w = abrir(p->presupuesto);
    ASSERT_TRUE(w);
    tipo(*w, p->tipo);
    EXPECT_EQ(w->CntDocEmitir->TxtCorre->text(), "00000042");
    w->BtnEmitir->click();
    EXPECT_EQ(ultimo(), "Se genero satisfactoriamente\n" + p->nombre_tipo + ": B001 - 00000042");
    EXPECT_EQ(w->retorno.toString(), "R");
    EXPECT_EQ(PresupuestoFacturable::uno("SELECT CONCAT(Total_Documento, '/', Total_Saldo) FROM ctb_docemitidos_cab "
                                         "WHERE Id_DocRef = ?",
                                         {p->presupuesto}),
              "236.000000/236.000000");
    EXPECT_EQ(p->correlativo(p->serie), "42");

    // Again, from a window opened on the same budget: the database's reason,
    // then the window's own, and the series still at 42.
    auto otra = abrir(p->presupuesto);
    ASSERT_TRUE(otra);
    tipo(*otra, p->tipo);
    g_.guion.mostrados.clear();
    otra->BtnEmitir->click();
    EXPECT_EQ(textos(), QStringList({"El presupuesto ya fue facturado", "No se pudo generar"}));
    EXPECT_EQ(otra->retorno.toString(), "X");
    EXPECT_EQ(p->documentos(p->presupuesto), 1);
    EXPECT_EQ(p->correlativo(p->serie), "42");

    // The number shown is a preview: another workstation issued meanwhile,
    // and the document takes the number the database draws.
    auto j = abrir(p->otro);
    ASSERT_TRUE(j);
    tipo(*j, p->tipo);
    EXPECT_EQ(j->CntDocEmitir->TxtCorre->text(), "00000043");
    PresupuestoFacturable::sql("UPDATE ctb_series SET Correlativo = 45 WHERE Id_Serie = ?", {p->serie});
    j->BtnEmitir->click();
    EXPECT_EQ(ultimo(), "Se genero satisfactoriamente\n" + p->nombre_tipo + ": B001 - 00000046");
}

// The window does not check the date: the database refuses an emptied one.
TEST_F(DocEmitir, UnaFechaVaciadaLaRechazaLaBase) {
    auto w = abrir(p->presupuesto);
    ASSERT_TRUE(w);
    tipo(*w, p->tipo);
    w->TxtFecEmision->clear();
    w->BtnEmitir->click();
    EXPECT_EQ(textos(), QStringList({QString::fromUtf8("Ingrese fecha de emisión"), "No se pudo generar"}));
    EXPECT_EQ(p->documentos(p->presupuesto), 0);
}

// Reached by name with the budget's key, as a menu command names it.
TEST_F(DocEmitir, SeAbrePorUnComandoDeMenuConLaClave) {
    QString titulo, clave;
    prueba_ui::cuando_abra([&](QWidget* v) {
        titulo = v->windowTitle();
        if (auto* w = dynamic_cast<frm_docemitir*>(v)) {
            clave = w->Id_Presupuesto;
            w->cerrar();
        }
    });
    Pantalla::Procesos menu;
    EXPECT_TRUE(menu.ejecutar_comando("Do Form frm_docemitir With '" + p->presupuesto + "'"));
    EXPECT_EQ(titulo, "Emitir Documento");
    EXPECT_EQ(clave, p->presupuesto);
}

// The panel at the current branch: a single type and series chosen at
// once and locked; a type without series empties and locks the series; a
// type of several series keeps the number until one is chosen.
TEST_F(DocEmitir, ElPanelDeDocumentoAEmitir) {
    using cntrs_especificos::cntdocemitir;
    {
        SCOPED_TRACE("un tipo con una serie");
        PresupuestoFacturable::sql("UPDATE ctb_series SET Correlativo = 41 WHERE Id_Serie = ?", {p->serie_ajena});
        p->como_sucursal_actual(p->otra_suc);
        cntdocemitir c;
        EXPECT_EQ(c.Id_Sucursal, p->otra_suc);
        EXPECT_EQ(c.CmbDocumento->valor(), p->tipo);
        EXPECT_EQ(c.CmbSerie->valor(), p->serie_ajena);
        EXPECT_FALSE(c.CmbSerie->isEnabled());
        EXPECT_EQ(c.TxtCorre->text(), "00000042");
        EXPECT_FALSE(c.TxtCorre->isEnabled());
    }
    p->como_sucursal_actual(p->suc);
    {
        SCOPED_TRACE("un tipo sin series");
        cntdocemitir c;
        EXPECT_EQ(c.CmbDocumento->count(), 2);
        EXPECT_EQ(c.CmbDocumento->currentIndex(), -1);
        EXPECT_FALSE(c.CmbSerie->isEnabled());
        ASSERT_TRUE(c.CmbDocumento->poner_valor(p->tipo));
        c.elegir_documento();
        EXPECT_EQ(c.TxtCorre->text(), "00000042");
        // Its only series was closed at another workstation meanwhile.
        PresupuestoFacturable::sql("UPDATE ctb_series SET Estado = 0 WHERE Id_Serie = ?", {p->serie_ruc});
        ASSERT_TRUE(c.CmbDocumento->poner_valor(p->solo_ruc));
        c.elegir_documento();
        EXPECT_EQ(c.CmbSerie->count(), 0);
        EXPECT_FALSE(c.CmbSerie->isEnabled());
        EXPECT_EQ(c.TxtCorre->text(), "");
        PresupuestoFacturable::sql("UPDATE ctb_series SET Estado = 1 WHERE Id_Serie = ?", {p->serie_ruc});
    }
    {
        SCOPED_TRACE("varias series");
        PresupuestoFacturable::sql("INSERT INTO ctb_series (Id_Serie, Id_Documento, Id_Sucursal, Serie, Correlativo, "
                                   "Estado) VALUES (?, ?, ?, 'B003', 9, 1)",
                                   {p->k + "S4", p->tipo, p->suc});
        cntdocemitir c;
        ASSERT_TRUE(c.CmbDocumento->poner_valor(p->solo_ruc));
        c.elegir_documento();
        EXPECT_EQ(c.TxtCorre->text(), "00000004");
        ASSERT_TRUE(c.CmbDocumento->poner_valor(p->tipo));
        c.elegir_documento();
        EXPECT_EQ(c.CmbSerie->count(), 2);
        EXPECT_TRUE(c.CmbSerie->isEnabled());
        EXPECT_EQ(c.CmbSerie->currentIndex(), -1);
        EXPECT_EQ(c.TxtCorre->text(), "00000004");
        ASSERT_TRUE(c.CmbSerie->poner_valor(p->k + "S4"));
        c.elegir_serie();
        EXPECT_EQ(c.TxtCorre->text(), "00000010");
    }
}

}  // namespace
