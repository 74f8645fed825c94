// The property panels against the test server: the short card by a typed
// key (padded to ten characters) or found in the property search, and the
// full card found there; an unknown key and a cancelled search.
#include <gtest/gtest.h>

#include <QApplication>
#include <QVBoxLayout>

#include "core/contexto.h"
#include "core/mensajes.h"
#include "registry/frm_buscar_predio.h"
#include "tests/comun/ayuda_ui.h"
#include "tests/comun/mundo_predios.h"
#include "ui/listas/predios.h"

namespace {
using namespace cntrs_especificos;
using namespace prueba_predios;

class PanelesPredio : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIERE_SERVIDOR();
        ASSERT_TRUE(preparar_contexto());
    }
    mensajes::GuionActivo g_;
};

// The search that opens next chooses the line of `clave`, or closes without a choice.
void en_la_busqueda(const QString& clave, const QString& texto) {
    // The lambda runs later, when the window opens, so it copies clave and texto instead of
    // referring to them. A window of another class is left untouched.
    prueba_ui::cuando_abra([clave, texto](QWidget* w) {
        auto* b = qobject_cast<frm_buscar_predio*>(w);
        if (!b) return;
        b->CmbModo->poner_valor("T");
        // The rows are read straight after this, so the search has to fill its model while the
        // text is being set.
        b->TxtBuscar->setText(texto);
        for (int i = 0; i < b->modelo()->rowCount(); ++i)
            if (!clave.isEmpty() && b->modelo()->clave(i) == clave) return b->elegir(b->modelo()->index(i, 0));
        // Reached with an empty clave, and also when no row has the wanted key; the caller's
        // checks on the key then fail.
        b->cerrar();
    });
}

TEST_F(PanelesPredio, LaClaveTecleadaSeRellenaConCerosYCargaElPredio) {
    const Mundo m = mundo();
    const QString corta = prueba_ui::clave_unica("K", 3);
    // The property is stored under the padded key, so the short one typed below finds it only if
    // the panel adds the zeros first.
    const auto p = predio(m, [&](Entidades::gen_predios& e) { e.Id_Predio() = corta.rightJustified(10, '0'); });
    cntpredio panel;

    struct Caso {
        QString tecleado, caja;
        bool conocido;
    };
    const QString desconocida = prueba_ui::clave_unica("W", 3);
    // The known key goes first, so the later cases run over a loaded panel and show that its data
    // is cleared. "123" becomes "0000000123", while an empty box stays empty and is not turned
    // into ten zeros.
    for (const Caso& c : {Caso{corta, p.Id_Predio().t(), true}, Caso{"123", "0000000123", false},
                          Caso{desconocida, desconocida.rightJustified(10, '0'), false}, Caso{"", "", false}}) {
        SCOPED_TRACE(c.tecleado.toStdString());
        if (c.conocido) panel.limpiar();
        panel.txtIdPredio->setText(c.tecleado);
        // Setting the text from code does not emit editingFinished, which is what starts the
        // padding and the load.
        emit panel.txtIdPredio->editingFinished();
        EXPECT_EQ(panel.txtIdPredio->text(), c.caja);
        if (c.caja == "0000000123") continue;  // another case may have written a property of that key
        if (c.conocido) {
            EXPECT_EQ(panel.EdtDireccion->valor(), "JR. LOS PINOS " + m.marca + " 120 URB. LOS OLIVOS REF:FRENTE AL PARQUE");
            EXPECT_EQ(panel.TxtTipo->text(), "CT");
            EXPECT_EQ(panel.TxtTConst->text(), m.construccion);
            EXPECT_EQ(panel.TxtEstado->text(), "1");
            EXPECT_EQ(panel.TxtPropietario->text(), "ROJAS " + m.marca + " DIAZ ANA");
            EXPECT_EQ(panel.Id_Propitario, m.natural);
        } else {
            // A lookup that finds nothing still composes the address from empty parts, so its
            // fixed " REF:" remains. A cancelled search leaves the box really empty.
            EXPECT_EQ(panel.EdtDireccion->valor(), " REF:");
            for (auto* t : {panel.TxtTipo, panel.TxtTConst, panel.TxtEstado, panel.TxtPropietario}) EXPECT_EQ(t->text(), "");
            EXPECT_EQ(panel.Id_Propitario, "");
        }
    }
    // Boxes that only show data are disabled; the key box is not.
    EXPECT_TRUE(panel.txtIdPredio->isEnabled());
    EXPECT_FALSE(panel.TxtPropietario->isEnabled());
    EXPECT_FALSE(panel.EdtDireccion->isEnabled());
}

TEST_F(PanelesPredio, LaBusquedaCargaLaElegidaYCanceladaDejaVacio) {
    const Mundo m = mundo();
    // The owner is a legal person here, so the panels must show the company name instead of
    // surnames and first name.
    const auto p = predio(m, [&](Entidades::gen_predios& e) { e.Id_Propietario() = m.juridica; });
    cntpredio corto;
    cntpredtotal total;

    // Must be prepared before the click, because the checks come right after it and expect the
    // search to be already closed. Each preparation serves one opening and is repeated for the
    // next.
    en_la_busqueda(p.Id_Predio().t(), "INVERSIONES " + m.marca);
    corto.Btnimg1->click();
    EXPECT_EQ(corto.txtIdPredio->text(), p.Id_Predio().t());
    EXPECT_EQ(corto.Id_Propitario, m.juridica);
    EXPECT_EQ(corto.TxtPropietario->text(), "INVERSIONES " + m.marca + " SAC");

    en_la_busqueda(p.Id_Predio().t(), "INVERSIONES " + m.marca);
    total.Btnimg1->click();
    EXPECT_EQ(total.valor_campo().t(), p.Id_Predio().t());
    EXPECT_EQ(total.txtIdPredio->text(), p.Id_Predio().t());
    EXPECT_EQ(total.txtUbigeo->text(), "DIST PREDIOS");
    // The full card ends the address with the sector, where the short card puts the reference.
    EXPECT_EQ(total.EdtDireccion->valor(), "JR. LOS PINOS " + m.marca + " 120 URB. LOS OLIVOS SECTOR PREDIOS");
    EXPECT_EQ(total.txtTPredio->text(), "CT");
    EXPECT_EQ(total.TxtEstPredio->text(), "HABITADO");
    EXPECT_EQ(total.TxtPiscina->text(), "NO");
    EXPECT_EQ(total.TxtPozo->text(), "SI");
    EXPECT_EQ(total.txtPisos->text(), "2");
    EXPECT_EQ(total.TxtTSuelo->text(), "ARCILLOSO " + m.marca);
    EXPECT_EQ(total.TxtVereda->text(), "CEMENTO " + m.marca);
    EXPECT_EQ(total.TxtPropietario->text(), "INVERSIONES " + m.marca + " SAC");
    EXPECT_EQ(total.TxtDocIdentidad->text(), "DNI " + m.marca.right(6) + "02");

    // Cancelled: both panels are left empty.
    en_la_busqueda({}, "INVERSIONES " + m.marca);
    // The search text is the same as before, so the property is there to be found: what empties
    // the panel is closing without a choice.
    corto.Btnimg1->click();
    EXPECT_EQ(corto.txtIdPredio->text(), "");
    EXPECT_EQ(corto.EdtDireccion->valor(), "");
    EXPECT_EQ(corto.TxtPropietario->text(), "");
    EXPECT_EQ(corto.Id_Propitario, "");
    en_la_busqueda({}, "INVERSIONES " + m.marca);
    total.Btnimg1->click();
    EXPECT_EQ(total.valor_campo().t(), "");
    EXPECT_EQ(total.txtIdPredio->text(), "");
    EXPECT_EQ(total.TxtPropietario->text(), "");

    // The host's load: nothing without a key; limpiar_datos keeps the key.
    total.cargar_predio();
    // The cancelled search left the key empty, so the load has nothing to look for and the card
    // stays blank.
    EXPECT_EQ(total.txtIdPredio->text(), "");
    total.poner_campo(p.Id_Predio());
    EXPECT_EQ(total.TxtPozo->text(), "SI");
    // Clears only the boxes. The key survives, so the host can load the same property again.
    total.limpiar_datos();
    EXPECT_EQ(total.TxtPozo->text(), "");
    EXPECT_EQ(total.valor_campo().t(), p.Id_Predio().t());
}

}  // namespace
