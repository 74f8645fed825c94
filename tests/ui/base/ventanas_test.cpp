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

// A chooser that hands back what the test sets, or refuses to open.
struct frm_elige_prueba : frm_base {
    static inline QVariant respuesta;
    static inline bool abre = true;
    bool iniciar(const QVariantList&) override {
        if (!abre) return false;
        retorno = respuesta;
        QTimer::singleShot(0, this, [this] { cerrar(); });
        return true;
    }
};
ventanas::Registro<frm_elige_prueba> registro_elige("frm_elige_prueba");

// The key a chooser chose, trimmed; none for "X", an empty or non-text
// answer, a window that did not open and an unknown name.
TEST(AbrirClave, LaClaveElegidaONinguna) {
    struct Caso {
        const char* ventana;
        bool abre;
        QVariant respuesta;
        std::optional<QString> clave;
    };
    const Caso casos[] = {
        {"frm_elige_prueba", true, QStringLiteral(" K0007 "), QStringLiteral("K0007")},
        {"frm_elige_prueba", true, QStringLiteral("X"), std::nullopt},
        {"frm_elige_prueba", true, QStringLiteral(" X "), std::nullopt},
        {"frm_elige_prueba", true, QStringLiteral("  "), std::nullopt},
        {"frm_elige_prueba", true, QVariant(false), std::nullopt},
        {"frm_elige_prueba", false, QStringLiteral("K0007"), std::nullopt},
        {"frm_que_no_existe", true, QStringLiteral("K0007"), std::nullopt},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.respuesta.toString().toStdString() + (c.abre ? "" : " (no abre)"));
        frm_elige_prueba::abre = c.abre;
        frm_elige_prueba::respuesta = c.respuesta;
        EXPECT_EQ(ventanas::abrir_clave(QString::fromLatin1(c.ventana)), c.clave);
    }
    frm_elige_prueba::abre = true;
}

}  // namespace
