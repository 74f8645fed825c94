/*
 * Drives the window messenger's notice through progress, lasting, transient and empty texts,
 * checking what it shows and how long it stays. The first case works on the one shared messenger,
 * so its steps build on each other and their order matters. The second sends the same kind of
 * calls through the active script, which keeps them as records to be read back.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>

#include "core/mensajes.h"
#include "ui/base/mensajero_ventanas.h"

namespace {

// Lets the event loop run until `hecho` holds or two seconds pass.
template <typename F>
bool esperar(F hecho) {
    QElapsedTimer t;
    t.start();
    while (!hecho() && t.elapsed() < 2000) QApplication::processEvents(QEventLoop::AllEvents, 20);
    // Asked once more after the loop, so the answer is the state at the end of the wait.
    return hecho();
}

TEST(Avisos, SeMuestranSinEsperarYElPasajeroSeVaSolo) {
    controles_base::MensajeroVentanas& m = controles_base::mensajero();
    m.progreso(3, 10);
    ASSERT_NE(m.aviso(), nullptr);
    EXPECT_TRUE(m.aviso()->isVisible()) << "visible sin que el evento de la ventana corra";
    EXPECT_EQ(m.aviso()->text(), "Procesando 3 de 10");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "no espera al usuario";

    m.aviso_progreso("Procesando facturacion espere por favor");
    EXPECT_EQ(m.aviso()->text(), "Procesando facturacion espere por favor") << "se queda hasta el siguiente aviso";
    QApplication::processEvents();
    EXPECT_TRUE(m.aviso()->isVisible());

    m.aviso_pasajero("Archivo generado", 200);
    EXPECT_EQ(m.aviso()->text(), "Archivo generado");
    EXPECT_TRUE(m.aviso()->isVisible());
    EXPECT_TRUE(esperar([&] { return !m.aviso()->isVisible(); })) << "se va solo";

    // A progress notice after a transient one stays: the transient's timer no longer runs.
    m.aviso_pasajero("Informacion mostrada", 100);
    // Must come while the transient notice is still up, to show that it cancels the pending
    // hiding.
    m.progreso(1, 2);
    // This wait is meant to run out: two seconds pass, well beyond the 100 given to the transient
    // notice.
    EXPECT_FALSE(esperar([&] { return !m.aviso()->isVisible(); }));
    m.aviso_progreso(QString());
    EXPECT_FALSE(m.aviso()->isVisible()) << "un texto vacío lo quita";
}

TEST(Avisos, ElGuionLosRegistra) {
    mensajes::GuionActivo g;
    mensajes::actual().progreso(7, 200000);
    mensajes::actual().aviso_pasajero("Creación terminada", 200);
    ASSERT_EQ(g.guion.mostrados.size(), 2u);
    EXPECT_EQ(g.guion.mostrados[0].clase, "progreso");
    EXPECT_EQ(g.guion.mostrados[0].texto, "Procesando 7 de 200000");
    EXPECT_EQ(g.guion.mostrados[1].clase, "pasajero");
    EXPECT_EQ(g.guion.mostrados[1].texto, "Creación terminada");
    // The duration is recorded as text in tipo, hence "200" and not a number.
    EXPECT_EQ(g.guion.mostrados[1].tipo, "200");
}

}  // namespace
