// Lots and sublots over emptied catalogues of virl_aislada: the lot list and
// dialog, the sublot list of one lot and the sublot dialog.
#include <gtest/gtest.h>

#include "core/datos_base.h"
#include "core/entidades/entidades.h"
#include "core/mensajes.h"
#include "datos/registry/datos_catastro.h"
#include "registry/frm_lotes.h"
#include "tests/comun/ayuda_ui.h"
#include "tests/comun/base_aislada.h"
#include "tests/comun/sql_prueba.h"
#include "tests/comun/tablas_prueba.h"
#include "tests/comun/ventana_prueba.h"
#include "ui/base/modelo_cursor.h"
#include "ui/base/ventanas.h"

namespace {

prueba::Sql bd() { return {}; }

// Inserts through the data layer with a key chosen by the test, while the dialog assigns its own,
// so whole rows can be expected. ASSERT_GT needs a function that returns void, and on failure it
// leaves only this helper, not the calling test.
void lote(const char* clave, const char* texto, int estado) {
    Entidades::cat_lotes e;
    e.Id_Lote() = clave;
    e.Descripcion() = texto;
    e.Estado() = estado;
    ASSERT_GT(Datos::Catastro().lotes_insertar(e), 0) << clave;
}

// Takes the key of the lot as well. The callers insert that lot first.
void sublote(const char* clave, const char* lote, const char* texto, int estado) {
    Entidades::cat_sublote e;
    e.Id_SubLote() = clave;
    e.Id_Lote() = lote;
    e.Descripcion() = texto;
    e.Estado() = estado;
    ASSERT_GT(Datos::Catastro().sublote_insertar(e), 0) << clave;
}

// The grid's rows as key=description=state, in their order.
QStringList filas(const controles_base::grd* g, const char* clave) {
    QStringList r;
    // Reads the cursor and not the painted cells, so the state appears as stored, "1" or "0".
    const Cursor& c = g->cursor();
    for (int i = 0; i < c.filas(); ++i)
        r << c.texto(i, clave) + "=" + c.texto(i, "Descripcion") + "=" + c.texto(i, "Estado");
    return r;
}

// Both tables are emptied before each test, so the tests can expect exact row counts and whole
// lists.
class Lotes : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIERE_SERVIDOR();
        // Must come before the deletions, which have no condition and would otherwise empty the
        // tables of whichever database was in use.
        prueba::usar_base_aislada();
        // Sublots go first because they refer to lots. Deleting from an empty table gives 0, so
        // only a negative result counts as a failure.
        for (const char* tabla : {"cat_sublote", "cat_lotes"})
            ASSERT_GE(bd().ejecuta_sql(QStringLiteral("Delete From ") + tabla), 0) << tabla;
    }
    mensajes::GuionActivo g_;
};

TEST_F(Lotes, LaListaVaciaEditaComoNuevoYLaGrabacionQuedaEnLaFilaDelLote) {
    auto w = prueba_ui::crear<frm_lotes_listado>("frm_lotes_listado");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Listado de Lotes");
    EXPECT_EQ(ventanas::modo("frm_lotes_listado"), ventanas::Modo::NoModal);
    EXPECT_EQ(w->grilla->model()->rowCount(), 0);
    w->show();

    // No lot: "Sublotes" opens nothing.
    {
        // Notes the windows shown while it is alive. The braces end it before the steps that open
        // dialogs.
        prueba_ui::Vigia vigia;
        w->btnsublotes->click();
        EXPECT_TRUE(vigia.mostradas.empty());
    }

    // "Editar" without a lot opens a new one; an empty description is refused and kept open.
    QString titulo, clave;
    // What the dialog shows is copied to variables of the test, to be compared after the click has
    // returned.
    bool activo_bloqueado = false;
    prueba_ui::cuando_abra([&](QWidget* d) {
        auto* v = static_cast<frm_lotes_datos*>(d);
        titulo = v->windowTitle();
        activo_bloqueado = v->ChkActivo->isChecked() && !v->ChkActivo->isEnabled();
        EXPECT_EQ(v->TxtDescripcion->maxLength(), 60);
        // Spaces alone count as no description.
        v->TxtDescripcion->setText("   ");
        EXPECT_FALSE(v->grabar());
        // The refused dialog stays open, so the same opening can be corrected and saved.
        EXPECT_TRUE(v->isVisible());
        v->TxtDescripcion->setText("LOTE NORTE");
        EXPECT_TRUE(v->grabar());
        clave = v->TxtIdLote->text();
    });
    // Returns after the handler above has run and the dialog has closed, so the captured values
    // are ready on the next line.
    w->btneditar->click();
    EXPECT_EQ(titulo, "Registro de Nuevo lote");
    EXPECT_TRUE(activo_bloqueado);
    ASSERT_FALSE(clave.isEmpty());
    // One refusal and one save, in that order, from a single opening of the dialog.
    EXPECT_EQ(g_.guion.textos(), QStringList({QString::fromUtf8("Ingrese descripción de lote"),
                                              QStringLiteral("Registro de Lote grabado / actualizado")}));
    EXPECT_EQ(filas(w->grilla, "Id_Lote"), QStringList({clave + "=LOTE NORTE=1"}));
    EXPECT_EQ(w->clave_actual(), clave);

    // A second lot, then the first made inactive: it stays listed and current.
    prueba_ui::cuando_abra([](QWidget* d) {
        auto* v = static_cast<frm_lotes_datos*>(d);
        v->TxtDescripcion->setText("LOTE SUR");
        v->grabar();
    });
    w->btnnuevo->click();
    ASSERT_EQ(w->grilla->model()->rowCount(), 2);
    // The current row has moved from the first lot to the one just saved.
    EXPECT_NE(w->clave_actual(), clave);
    // Row 0 is taken to be the first lot, and the key box checked inside the dialog confirms it.
    w->grilla->selectRow(0);
    g_.guion.mostrados.clear();
    prueba_ui::cuando_abra([&](QWidget* d) {
        auto* v = static_cast<frm_lotes_datos*>(d);
        titulo = v->windowTitle();
        EXPECT_EQ(v->TxtIdLote->text(), clave);
        EXPECT_EQ(v->TxtDescripcion->text(), "LOTE NORTE");
        EXPECT_TRUE(v->ChkActivo->isEnabled());
        v->ChkActivo->setChecked(false);
        v->grabar();
    });
    w->btneditar->click();
    EXPECT_EQ(titulo, QString::fromUtf8("Edición de lotes"));
    EXPECT_EQ(w->clave_actual(), clave);
    // Reads the state from the current row, so it checks both that the change was reloaded and
    // that the list still stands on that lot.
    EXPECT_EQ(w->grilla->cursor().texto(w->grilla->fila_actual(), "Estado"), "0");
    EXPECT_EQ(w->grilla->model()->rowCount(), 2);

    // "Sublotes" opens the current lot's list, inactive as it is.
    QString mostrado;
    prueba_ui::cuando_abra([&](QWidget* d) {
        mostrado = static_cast<frm_sublote_listado*>(d)->TxtLote->text();
        // The click that opened the list returns only when the list closes.
        static_cast<controles_base::frm_base*>(d)->cerrar();
    });
    w->btnsublotes->click();
    EXPECT_EQ(mostrado, clave + " - LOTE NORTE");
    w->hide();
}

TEST_F(Lotes, LosSublotesSonDeSuLoteYTrasGrabarLaPrimeraFilaEsLaActual) {
    lote("L000000001", "LOTE VIEJO", 0);
    lote("L000000002", "LOTE NUEVO", 1);
    sublote("S000000001", "L000000001", "PRIMERO", 1);
    sublote("S000000002", "L000000002", "DEL OTRO LOTE", 1);
    sublote("S000000003", "L000000001", "SEGUNDO", 0);

    // Refused openings: no lot key; a sublot dialog without key or mode.
    EXPECT_EQ(ventanas::abrir("frm_sublote_listado", {QString()}), QVariant(false));
    // A refused window comes back as null. The first call gives one argument and no mode, the
    // second a mode with an empty key.
    EXPECT_FALSE(prueba_ui::crear<frm_sublote_datos>("frm_sublote_datos", {QStringLiteral("L000000001")}));
    EXPECT_FALSE(prueba_ui::crear<frm_sublote_datos>("frm_sublote_datos", {QString(), QStringLiteral("N")}));

    auto w = prueba_ui::crear<frm_sublote_listado>("frm_sublote_listado", {QStringLiteral("L000000001")});
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Listado de Sublotes");
    EXPECT_EQ(w->TxtLote->text(), "L000000001 - LOTE VIEJO");
    EXPECT_FALSE(w->TxtLote->isEnabled());
    // The inactive sublot is listed, while S000000002 is missing because it belongs to the other
    // lot.
    EXPECT_EQ(filas(w->grilla, "Id_SubLote"), QStringList({"S000000001=PRIMERO=1", "S000000003=SEGUNDO=0"}));
    w->show();

    // A sublot added to the inactive lot: the list shows it, standing on its first row.
    QString titulo, lote_mostrado, clave;
    prueba_ui::cuando_abra([&](QWidget* d) {
        auto* v = static_cast<frm_sublote_datos*>(d);
        titulo = v->windowTitle();
        lote_mostrado = v->TxtLote->text();
        EXPECT_TRUE(v->ChkActivo->isChecked());
        EXPECT_FALSE(v->ChkActivo->isEnabled());
        EXPECT_FALSE(v->TxtLote->isEnabled());
        EXPECT_EQ(v->TxtDescripcion->maxLength(), 90);
        v->TxtDescripcion->setText("TERCERO");
        EXPECT_TRUE(v->grabar());
        clave = v->TxtIdSubLote->text();
    });
    w->btnnuevo->click();
    EXPECT_EQ(titulo, "Registro de Nuevo Sublote");
    EXPECT_EQ(lote_mostrado, "L000000001 - LOTE VIEJO");
    ASSERT_FALSE(clave.isEmpty());
    // Asks the table itself, so the link to the lot is checked where it is stored and not only
    // through the list.
    EXPECT_EQ(prueba::primer_valor("Select Id_Lote From cat_sublote Where Id_SubLote = ?", {clave}), "L000000001");
    QStringList leidas = filas(w->grilla, "Id_SubLote");
    // The place of the new key among the fixed ones is not part of the check, so both lists are
    // sorted before they are compared.
    leidas.sort();
    QStringList esperadas({"S000000001=PRIMERO=1", "S000000003=SEGUNDO=0", clave + "=TERCERO=1"});
    esperadas.sort();
    EXPECT_EQ(leidas, esperadas);
    // The lot list stays on the saved record, but this one goes back to row 0.
    EXPECT_EQ(w->grilla->fila_actual(), 0);

    // Edited: the change shows, the first row is current, the lot never changes.
    auto fila_de = [&](const char* k) { return controles_base::fila_de_clave(w->grilla->cursor(), "Id_SubLote", k); };
    // Strictly above 0: if the edited row were already the first, the later check that row 0 is
    // current would prove nothing.
    ASSERT_GT(fila_de("S000000003"), 0);
    w->grilla->selectRow(fila_de("S000000003"));
    g_.guion.mostrados.clear();
    prueba_ui::cuando_abra([&](QWidget* d) {
        auto* v = static_cast<frm_sublote_datos*>(d);
        titulo = v->windowTitle();
        lote_mostrado = v->TxtLote->text();
        EXPECT_TRUE(v->ChkActivo->isEnabled());
        // An empty description is refused first, and the same opening then saves, which gives the
        // two messages compared below.
        v->TxtDescripcion->clear();
        EXPECT_FALSE(v->grabar());
        v->TxtDescripcion->setText("SEGUNDO REACTIVADO");
        // The sublot was inserted with Estado 0, so the edit changes its state as well as its
        // text.
        v->ChkActivo->setChecked(true);
        EXPECT_TRUE(v->grabar());
    });
    w->btneditar->click();
    EXPECT_EQ(titulo, QString::fromUtf8("Edición de sublote"));
    EXPECT_EQ(lote_mostrado, "L000000001 - LOTE VIEJO");
    EXPECT_EQ(g_.guion.textos(), QStringList({QString::fromUtf8("Ingrese descripción del sublote"),
                                              QStringLiteral("Datos del Sublote Grabado / Actualizado")}));
    EXPECT_EQ(w->grilla->fila_actual(), 0);
    // fila_de searches again on each call, since the reload after a save may have moved the row.
    EXPECT_EQ(w->grilla->cursor().texto(fila_de("S000000003"), "Descripcion"), "SEGUNDO REACTIVADO");
    EXPECT_EQ(w->grilla->cursor().texto(fila_de("S000000003"), "Estado"), "1");
    // The dialog shows the lot in a disabled box, and the edit must leave the stored link as it
    // was.
    EXPECT_EQ(prueba::primer_valor("Select Id_Lote From cat_sublote Where Id_SubLote = 'S000000003'"), "L000000001");
    w->hide();

    // The other lot lists only its own; a lot without sublots edits nothing.
    auto otro = prueba_ui::crear<frm_sublote_listado>("frm_sublote_listado", {QStringLiteral("L000000002")});
    ASSERT_TRUE(otro);
    EXPECT_EQ(filas(otro->grilla, "Id_SubLote"), QStringList({"S000000002=DEL OTRO LOTE=1"}));
    lote("L000000003", "SIN SUBLOTES", 1);
    auto vacio = prueba_ui::crear<frm_sublote_listado>("frm_sublote_listado", {QStringLiteral("L000000003")});
    ASSERT_TRUE(vacio);
    EXPECT_EQ(vacio->grilla->model()->rowCount(), 0);
    // Unlike the lot list, where editing without rows opens a new record, this one must open no
    // window. The watcher starts after the lists are created, so it covers the click alone.
    prueba_ui::Vigia vigia;
    vacio->btneditar->click();
    EXPECT_TRUE(vigia.mostradas.empty());
}

}  // namespace
