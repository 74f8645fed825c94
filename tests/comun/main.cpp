// Test main shared by every test program: one Qt application object (offscreen
// for windows) and the program folder of the process.
#include <gtest/gtest.h>

#ifdef VIRL_PRUEBAS_ESTILO
#include "ui/base/estilo.h"
#endif
#ifdef VIRL_PRUEBAS_UI
#include <QApplication>
using Aplicacion = QApplication;
#else
#include <QCoreApplication>
using Aplicacion = QCoreApplication;
#endif

namespace prueba {
void preparar_proceso();
void terminar_proceso();
}

int main(int argc, char** argv) {
    // Temporary files of a test run live in the test server's folder, which
    // the fixture removes: nothing is left in the shared /tmp.
    if (qEnvironmentVariableIsSet("VIRL_DB_DIR") && !qEnvironmentVariableIsSet("TMPDIR"))
        qputenv("TMPDIR", qgetenv("VIRL_DB_DIR") + "/tmp");
#ifdef VIRL_PRUEBAS_UI
    qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
#ifdef VIRL_PRUEBAS_WEB
    // The browser of the web engine: the tests run as root in containers,
    // where its sandbox cannot start, and without a graphics card.
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox --disable-gpu");
#endif
    Aplicacion app(argc, argv);
#ifdef VIRL_PRUEBAS_ESTILO
    estilo::aplicar();  // as every start of the program does
#endif
    ::testing::InitGoogleTest(&argc, argv);
    prueba::preparar_proceso();
    const int resultado = RUN_ALL_TESTS();
    prueba::terminar_proceso();
    return resultado;
}
