#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QTimer>

#include "tests/comun/ayuda_ui.h"
#include "ui/base/frm_base.h"
#include "ui/base/ventanas.h"

namespace {
using controles_base::frm_base;

ventanas::Registro<frm_base> registro_guardada("frm_prueba_hija");

template <typename F>
bool esperar_hasta(F hecho) {
    for (int i = 0; i < 100 && !hecho(); ++i) QApplication::processEvents(QEventLoop::AllEvents, 20);
    return hecho();
}

// A modal window whose opener goes while it waits (a close order, the
// opener's own timer) goes with it; the opener of abrir gets an unset result
// even when the window had set one, since its closing step never ran.
TEST(Modal, LaVentanaDestruidaConSuPadreDuranteSuEsperaNoRompeNada) {
    enum class Como { Borrado, BorradoDiferido, CerradoConBorrado };
    for (Como como : {Como::Borrado, Como::BorradoDiferido, Como::CerradoConBorrado}) {
        SCOPED_TRACE(int(como));
        auto* padre = new frm_base();
        padre->setAttribute(Qt::WA_DeleteOnClose, como == Como::CerradoConBorrado);
        padre->show();
        ventanas::poner_principal(padre);
        QPointer<frm_base> vigilado(padre);
        prueba_ui::cuando_abra([como, padre](QWidget* w) {
            static_cast<frm_base*>(w)->retorno = QStringLiteral("K0007");
            switch (como) {
            case Como::Borrado: delete padre; break;
            case Como::BorradoDiferido: padre->deleteLater(); break;
            case Como::CerradoConBorrado: padre->close(); break;
            }
        });
        const QVariant r = ventanas::abrir("frm_prueba_hija");
        EXPECT_TRUE(esperar_hasta([&] { return vigilado.isNull(); }));
        EXPECT_EQ(r, QVariant(false));
        ventanas::poner_principal(nullptr);
        if (vigilado) delete vigilado.data();
    }
}

}  // namespace
