// Every window the program registers, opened by name with its sample
// arguments on the test database: each one builds and opens (a modal window
// one opens while it is built is closed at once), except those whose sample
// names rows that only a loaded installation holds.
#include <gtest/gtest.h>

#include <QApplication>

#include "tests/comun/ayuda_ui.h"
#include "tests/comun/ventana_prueba.h"
#include "ui/base/frm_base.h"
#include "ui/base/ventanas.h"

namespace {

class VentanasRegistradas : public prueba_ui::VentanaConUsuario {};

TEST_F(VentanasRegistradas, CadaUnaAbreConSusArgumentosDeMuestra) {
    prueba_ui::Vigia vigia;
    QStringList no_abren;
    const QStringList nombres = ventanas::nombres_ventanas();
    ASSERT_GT(nombres.size(), 100);
    for (const QString& nombre : nombres) {
        SCOPED_TRACE(nombre.toStdString());
        // The map window starts a browser of its own: its own tests open it.
        if (nombre == "frm_mapa_coords") continue;
        std::unique_ptr<controles_base::frm_base> w = ventanas::crear(nombre, ventanas::muestra(nombre));
        if (!w) {
            no_abren << nombre;
            continue;
        }
        w->show();
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
        EXPECT_FALSE(w->windowTitle().isEmpty() && w->findChildren<QWidget*>().isEmpty());
        w->hide();
    }
    // Their samples name a parent (a zone, a sector, a detail, a material
    // with its price row, a receipt line), a vehicle or a service-cut order
    // of the demonstration data, or need an open cash desk, which the
    // test database holds only while another test running at the same time
    // has made one, or open only for a cashier without an open desk: they
    // may open or not; budget invoicing opens only on a budget, which the
    // demonstration data hold. Every other window opens.
    const QStringList pueden_faltar{"frm_add_calle",         "frm_add_catmanzana",       "frm_add_catzona",
                                "frm_apertura_caja",      "frm_datos_recibo",      "frm_detalle_orden_corte",
                                "frm_detalle_tarifario_datos", "frm_docemitir",    "frm_elem_catastro",
                                "frm_modif_item_recibo", "frm_movs_caja",            "frm_programacion_x_ciclo",
                                "frm_sectores_datos",    "frm_set_precios_material", "frm_sublote_datos",
                                "frm_vehiculo_datos",    "frm_zonas_datos"};
    for (const QString& nombre : no_abren) EXPECT_TRUE(pueden_faltar.contains(nombre)) << nombre.toStdString();
}

}  // namespace
