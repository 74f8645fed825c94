// The developers' database panel: every base table of the database, its
// count, and a chosen table's codes of the key registry.
#include <gtest/gtest.h>

#include "core/datos_base.h"
#include "tests/comun/ayuda_ui.h"
#include "tests/comun/sql_prueba.h"
#include "ui/base/modelo_cursor.h"
#include "ui/base/ventanas.h"
#include "ui/desarrollo/frm_panel_basedatos.h"
#include "ui/desarrollo/frm_prueba.h"

namespace {

// Compares what the panel shows with the same questions put straight to the server, so the number
// of tables is not fixed here and the test follows the schema as it grows.
TEST(PanelBaseDatos, TablasSuTotalYLosCodigosDeLaTablaElegida) {
    REQUIERE_SERVIDOR();
    EXPECT_EQ(ventanas::modo("frm_panel_basedatos"), ventanas::Modo::NoModal);
    auto w = ventanas::crear("frm_panel_basedatos");
    ASSERT_TRUE(w);
    // A borrowed pointer to the window that w owns; the cast holds because the registry name
    // stands for this class.
    auto* panel = static_cast<frm_panel_basedatos*>(w.get());
    EXPECT_EQ(panel->windowTitle(), "Formulario Base");

    prueba::Sql bd;
    const Cursor tablas = bd.ejecuta_sql_cursor(
        "Select Table_Name As T From information_schema.Tables Where Table_Schema = Database() And Table_Type = 'BASE TABLE'");
    // Without this check an empty answer would let the comparisons below pass as 0 against 0.
    ASSERT_GT(tablas.filas(), 0);
    EXPECT_EQ(panel->lsttablas->count(), tablas.filas());
    EXPECT_EQ(panel->txttotal->text(), QString::number(tablas.filas()));
    EXPECT_EQ(panel->grddetalle->modelo()->rowCount(), 0);
    EXPECT_EQ(panel->grddetalle->modelo()->headerData(0, Qt::Horizontal).toString(), "Id. Tabla");
    EXPECT_EQ(panel->grddetalle->modelo()->headerData(1, Qt::Horizontal).toString(), QString::fromUtf8("Descripción"));

    // A click on a table shows its codes, a click on another replaces them.
    auto codigos = [&](const QString& tabla) {
        // The explicit order matters: the lists are compared position by position, so the panel
        // has to show its codes by Id_Tabla too.
        const Cursor c = bd.ejecuta_sql_cursor("Select Id_Tabla From prg_tablas Where NomTabla = ? Order By Id_Tabla", {Valor(tabla)});
        QStringList r;
        for (int i = 0; i < c.filas(); ++i) r << c.texto(i, "Id_Tabla");
        return r;
    };
    for (const char* tabla : {"seg_usuarios", "seg_perfiles", "prg_menu"}) {
        SCOPED_TRACE(tabla);
        // Stops the test if the table is not listed, since the item taken next would not be the
        // one meant.
        ASSERT_TRUE(panel->lsttablas->poner_valor(tabla));
        QListWidgetItem* item = panel->lsttablas->currentItem();
        // Choosing an item in code does not emit itemClicked, so the signal is sent by hand to run
        // the panel's click step.
        emit panel->lsttablas->itemClicked(item);
        const Cursor& mostrado = panel->grddetalle->cursor();
        QStringList vistos;
        for (int i = 0; i < mostrado.filas(); ++i) vistos << mostrado.texto(i, "Id_Tabla");
        EXPECT_EQ(vistos, codigos(tabla));
        // The first two tables must have codes, or the equality above could hold between two empty
        // lists; prg_menu is allowed to have none.
        if (QByteArray(tabla) != "prg_menu") { EXPECT_FALSE(vistos.isEmpty()); }
        EXPECT_EQ(panel->grddetalle->modelo()->rowCount(), mostrado.filas());
    }
}

// The test window holds the meter-model picker and nothing else.
TEST(VentanaDePrueba, SoloElSelectorDeModeloDeMedidor) {
    REQUIERE_SERVIDOR();
    EXPECT_EQ(ventanas::modo("frm_prueba"), ventanas::Modo::NoModal);
    auto w = ventanas::crear("frm_prueba");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Formulario Base");
    auto* prueba = static_cast<frm_prueba*>(w.get());
    ASSERT_TRUE(prueba->cntmodmedidor);
    EXPECT_EQ(prueba->cntmodmedidor->parentWidget(), w.get());
    int hijos = 0;
    // children() also returns objects that are not widgets, such as layouts, so those that fail
    // the cast add 0 to the count.
    for (QObject* o : w->children()) hijos += qobject_cast<QWidget*>(o) != nullptr;
    EXPECT_EQ(hijos, 1);
    EXPECT_EQ(prueba->cntmodmedidor->TxtCNom->text(), "0.00");
    EXPECT_EQ(w->retorno, QVariant(false));
}

}  // namespace
