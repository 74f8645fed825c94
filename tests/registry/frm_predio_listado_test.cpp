// The property list: a saved property becomes the current row, "Editar"
// without a row registers a new one, the search finds a row, and the web map
// opens at the current property's coordinates (the opener records it).
#include <gtest/gtest.h>

#include "core/contexto.h"
#include "core/mensajes.h"
#include "registry/frm_predio_listado.h"
#include "registry/frm_predios_datos.h"
#include "reports/escritorio.h"
#include "tests/comun/ayuda_ui.h"
#include "tests/comun/mundo_predios.h"
#include "tests/comun/ventana_prueba.h"
#include "tests/registry/conduccion_predios.h"
#include "ui/base/modelo_cursor.h"

namespace {
using namespace prueba_predios;

// Drives the property list window through its buttons, with scripted answers for the dialogs those
// buttons open and a recording desktop in place of the real one. The fixture installs the recorder
// after the user is set up and takes it out at the end, so a click on the map button leaves its
// address in a list the test can read. A dialog's script is registered before the click that opens
// it, because the click returns after the dialog has finished. What the dialog left behind is then
// read from the list's current key, from the stored record or from a captured variable.
class EscritorioPrueba : public reportes::Escritorio {
public:
    QList<QUrl> abiertas;
    bool abrir_direccion(const QUrl& u) override {
        abiertas << u;
        return true;
    }
};

class ListadoPredios : public prueba_ui::VentanaConUsuario {
protected:
    void SetUp() override {
        VentanaConUsuario::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone, so without this
        // check the setup would carry on over a half-built fixture.
        if (HasFatalFailure()) return;
        reportes::instalar_escritorio(&escritorio_);
    }
    // The installed pointer refers to a member of this fixture, so it is withdrawn before that
    // member is destroyed.
    void TearDown() override { reportes::instalar_escritorio(nullptr); }
    EscritorioPrueba escritorio_;
};

// An http or https base keeps its host and path and gets the maps route with exactly one slash,
// whether or not it ended in one. Its own query and fragment are dropped: "/web?x=1#y" becomes
// "/web/maps?q=...". Any other scheme in the table, and the empty base, give no address.
TEST(DireccionGeoreferencia, SoloHttpYLaRutaMapsConQ) {
    struct Caso {
        QString base, esperada;
    };
    for (const Caso& c : {Caso{"https://www.google.com", "https://www.google.com/maps?q=-12.046400,-77.042800"},
                          Caso{"http://mapas.example.pe/", "http://mapas.example.pe/maps?q=-12.046400,-77.042800"},
                          Caso{"https://mapas.example.pe/web?x=1#y", "https://mapas.example.pe/web/maps?q=-12.046400,-77.042800"},
                          Caso{"ftp://mapas.example.pe", ""}, Caso{"javascript:alert(1)", ""}, Caso{"file:///etc/passwd", ""},
                          Caso{"", ""}}) {
        SCOPED_TRACE(c.base.toStdString());
        // The blanks around both coordinates are deliberate: the expected addresses have none, so
        // the function must trim them.
        const QUrl u = direccion_georeferencia(c.base, " -12.046400", "-77.042800 ");
        // An invalid address is turned into an empty string, which lets refused and accepted bases
        // share one comparison.
        EXPECT_EQ(u.isValid() ? u.toString(QUrl::FullyEncoded) : QString(), c.esperada);
    }
}

TEST_F(ListadoPredios, AgregarDejaLaNuevaComoActualYEditarSinFilaAbreUnaNueva) {
    const Mundo m = mundo();
    frm_predio_listado l;
    ASSERT_TRUE(l.iniciar({}));
    EXPECT_EQ(l.windowTitle(), "Listado de Predios Registrados");
    EXPECT_EQ(l.grilla->model()->headerData(6, Qt::Horizontal).toString(), "Hab.");

    // Closed without saving: the list and its row as they were.
    const QString antes = l.clave_actual();
    prueba_ui::cuando_abra([](QWidget* w) { static_cast<controles_base::frm_base*>(w)->cerrar(); });
    l.btnnuevo->click();
    EXPECT_EQ(l.clave_actual(), antes);

    prueba_ui::cuando_abra([&](QWidget* w) {
        auto* d = qobject_cast<frm_predios_datos*>(w);
        ASSERT_TRUE(d);
        d->CmbLote->poner_valor(m.lote);
        // The sublot list is filled from the chosen lot, so this call has to come before the
        // sublot is set.
        d->elegir_lote();
        d->CmbSubLote->poner_valor(m.sublote);
        d->CntUbigeo->poner_valor(m.distrito);
        // The levels go from the top down, because choosing one empties it and those beneath it;
        // in another order an earlier choice would be lost.
        const std::pair<QString, controles_base::btnimg*> niveles[] = {
            {m.sector, d->BtnSector}, {m.zona, d->BtnZona}, {m.manzana, d->BtnManzana}, {m.via, d->BtnCalle}};
        for (const auto& [clave, boton] : niveles) {
            // This prepares the answer the next click on a level button will receive, so it is
            // repeated before every click.
            en_el_nivel(clave);
            boton->click();
        }
        d->CmbTipo->poner_valor("CT");
        en_la_persona(m.natural, m.marca);
        d->BtnPropietario->click();
        d->CmbDocSustento->poner_valor(m.documento);
        EXPECT_TRUE(d->grabar()) << ultimo().toStdString();
    });
    l.btnnuevo->click();
    const QString nueva = l.clave_actual();
    EXPECT_NE(nueva, antes);
    EXPECT_EQ(leer(nueva).Id_Calle().t(), m.via);

    // An invalid index leaves the grid without a current row, which the window reports as an empty
    // key.
    l.grilla->setCurrentIndex({});
    ASSERT_EQ(l.clave_actual(), "");
    QString accion;
    prueba_ui::cuando_abra([&](QWidget* w) {
        auto* d = qobject_cast<frm_predios_datos*>(w);
        ASSERT_TRUE(d);
        // The mode is copied out while the dialog is alive; the check after the click no longer
        // has the dialog to ask.
        accion = d->accion;
        d->cerrar();
    });
    l.btneditar->click();
    EXPECT_EQ(accion, "N");

    // The search's answer becomes the current row.
    const auto otra = predio(m);
    // The property was stored without going through the window, so the list is loaded again before
    // a row can be found for it.
    l.cargar();
    prueba_ui::cuando_abra([&](QWidget* w) {
        auto* b = static_cast<controles_base::frm_base*>(w);
        // The answer is set before closing, since the list reads it once the search window is
        // done.
        b->retorno = otra.Id_Predio().t();
        b->cerrar();
    });
    l.BtnBuscar->click();
    EXPECT_EQ(l.clave_actual(), otra.Id_Predio().t());
}

TEST_F(ListadoPredios, LaGeoreferenciaAbreElMapaSoloConAmbasCoordenadas) {
    const Mundo m = mundo();
    struct Caso {
        const char* latitud;
        const char* longitud;
        bool abre;
    };
    // A zero in either coordinate counts as not registered, so the first three cases show the
    // message and the fourth, with both set, opens the map.
    for (const Caso& c : {Caso{"0", "-77.042800", false}, Caso{"-12.046400", "0", false}, Caso{"0", "0", false},
                          Caso{"-12.046400", "-77.042800", true}}) {
        SCOPED_TRACE(std::string(c.latitud) + " " + c.longitud);
        const auto p = predio(m, [&](Entidades::gen_predios& e) { e.Latitud() = QString(c.latitud), e.Longitud() = QString(c.longitud); });
        frm_predio_listado l;
        ASSERT_TRUE(l.iniciar({}));
        // The row is looked up by key because its position depends on the other properties in the
        // list.
        const int fila = l.grilla->modelo()->fila_de("Id_Predio", p.Id_Predio().t());
        ASSERT_GE(fila, 0);
        l.grilla->selectRow(fila);
        // Both records are emptied after the row is selected, so what they hold later comes from
        // the click alone.
        escritorio_.abiertas.clear();
        g_.guion.mostrados.clear();
        l.BtnGeoreferencia->click();
        if (c.abre) {
            ASSERT_EQ(escritorio_.abiertas.size(), 1);
            EXPECT_EQ(escritorio_.abiertas[0].toString(QUrl::FullyEncoded), "https://www.google.com/maps?q=-12.046400,-77.042800");
            EXPECT_TRUE(g_.guion.mostrados.empty());
        } else {
            EXPECT_TRUE(escritorio_.abiertas.empty());
            EXPECT_EQ(ultimo(), QString::fromUtf8("No ha registrado la georeferenciación"));
        }
    }
}

}  // namespace
