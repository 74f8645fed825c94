// The process window shape on a small job of its own: the checks of an
// action in their order, the job's notices, the window busy while it runs,
// and the summary shown with no notice over it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>

#include "core/mensajes.h"
#include "tests/comun/ventana_prueba.h"
#include "ui/base/formulario.h"
#include "ui/base/frm_proceso.h"
#include "ui/base/mensajero_ventanas.h"

namespace {
using namespace controles_base;

// Two parameters, and a job that counts to the number typed in the second.
class Proceso : public frm_proceso {
public:
    Proceso() {
        formulario f(this);
        // The parameters are checked first, in their order, then the action's own check.
        txtnombre = campo(f, f.caja("txtnombre"), {.rotulo = "Nombre", .requerido = "Ingrese nombre"});
        txtcuantos = campo(f, f.caja("txtcuantos"),
                           {.rotulo = "Cuantos",
                            .requerido = "Ingrese cantidad",
                            .falta = [this] { return txtcuantos->text().toInt() <= 0; }});
        btncorrer = f.boton("btncorrer", "Correr");
        f.pie({btncorrer});
        accion(btncorrer, {{[this] { return txtnombre->text() != "X"; }, ""}},
               [this] {
                   ++corridas;
                   const int n = txtcuantos->text().toInt();
                   for (int i = 1; i <= n; ++i) {
                       progreso(i, n);
                       if (durante) durante();
                   }
                   pasajero("Proceso terminado");
               });
    }
    txt* txtnombre;
    txt* txtcuantos;
    btn* btncorrer;
    int corridas = 0;
    std::function<void()> durante;
};

TEST(Proceso, LasComprobacionesVanEnOrdenYLaPrimeraQueFallaDetiene) {
    mensajes::GuionActivo g;
    Proceso p;
    p.show();
    struct Caso {
        const char* nombre;
        const char* cuantos;
        QStringList dichos;
        int foco;  // 1 the name, 2 the count, 0 none
    };
    const Caso casos[] = {
        {"", "", {"Ingrese nombre"}, 1},
        {"", "3", {"Ingrese nombre"}, 1},
        {"A", "0", {"Ingrese cantidad"}, 2},
        // A check without a message stops the action and says nothing.
        {"X", "2", {}, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.nombre) + "|" + c.cuantos);
        g.guion.mostrados.clear();
        p.txtnombre->setText(c.nombre);
        p.txtcuantos->setText(c.cuantos);
        p.btncorrer->setFocus();
        p.btncorrer->click();
        EXPECT_EQ(g.guion.textos(), c.dichos);
        EXPECT_EQ(g.guion.contar("mensaje"), c.dichos.size());
        if (c.foco) {
            EXPECT_EQ(p.focusWidget(), c.foco == 1 ? p.txtnombre : p.txtcuantos);
        }
        EXPECT_EQ(p.corridas, 0);
    }

    // Every check passed: the job runs once, tells its progress and ends with a passing notice.
    g.guion.mostrados.clear();
    p.txtnombre->setText("A");
    p.txtcuantos->setText("3");
    p.btncorrer->click();
    EXPECT_EQ(p.corridas, 1);
    EXPECT_EQ(g.guion.textos(), QStringList({"Procesando 1 de 3", "Procesando 2 de 3", "Procesando 3 de 3", "Proceso terminado"}));
    EXPECT_EQ(g.guion.mostrados.back().clase, "pasajero");
    EXPECT_EQ(g.guion.mostrados.back().tipo, "200");
    EXPECT_EQ(g.guion.contar("progreso"), 3);
}

// While the job runs and lets the window answer, the action cannot start
// again and the window does not close; both come back when it ends.
TEST(Proceso, MientrasCorreNoSeRepiteNiSeCierra) {
    mensajes::GuionActivo g;
    Proceso p;
    p.show();
    p.txtnombre->setText("A");
    p.txtcuantos->setText("2");
    bool habilitado = true, visible = false;
    int otras = 0;
    p.durante = [&] {
        habilitado = p.btncorrer->isEnabled();
        p.btncorrer->click();
        p.ejecutar({}, [&] { ++otras; });
        p.close();
        visible = p.isVisible();
        EXPECT_TRUE(p.ocupada());
    };
    p.btncorrer->click();
    EXPECT_EQ(p.corridas, 1) << "un clic durante el proceso no lo vuelve a correr";
    EXPECT_EQ(otras, 0);
    EXPECT_FALSE(habilitado);
    EXPECT_TRUE(visible) << "la ventana no se cierra mientras corre";
    EXPECT_FALSE(p.ocupada());
    EXPECT_TRUE(p.btncorrer->isEnabled());
    p.durante = {};
    p.close();
    EXPECT_FALSE(p.isVisible());
}

// A summary of its own: it records whether a notice showed when it appeared.
class Resumen : public frm_base {
public:
    bool iniciar(const QVariantList& a) override {
        leido = a.value(0).toString();
        retorno = QStringLiteral("S");
        QTimer::singleShot(0, this, [this] {
            QLabel* aviso = mensajero().aviso();
            aviso_al_mostrarse = aviso && aviso->isVisible();
            cerrar();
        });
        return true;
    }
    static inline QString leido;
    static inline bool aviso_al_mostrarse = true;
};
ventanas::Registro<Resumen> registro_resumen("frm_resumen_de_prueba");

TEST(Proceso, ElResumenSeMuestraSinAvisoEncima) {
    // The window messenger itself: its notice stays on top of every window.
    mensajes::instalar(&mensajero());
    Resumen::aviso_al_mostrarse = true;
    mensajero().aviso_progreso("Procesando facturacion espere por favor");
    const QVariant r = frm_proceso::resumen("frm_resumen_de_prueba", {"202611"}, "Proceso terminado, generando resumen de proceso");
    mensajes::instalar(nullptr);
    EXPECT_EQ(r.toString(), "S");
    EXPECT_EQ(Resumen::leido, "202611");
    EXPECT_FALSE(Resumen::aviso_al_mostrarse) << "el aviso sobre el resumen";
    EXPECT_FALSE(mensajero().aviso()->isVisible());

    // In order: the notice while the summary reads, gone before it shows.
    mensajes::GuionActivo g;
    frm_proceso::resumen("frm_resumen_de_prueba", {"202611"}, "Proceso terminado, generando resumen de proceso");
    EXPECT_EQ(g.guion.textos(), QStringList({"Proceso terminado, generando resumen de proceso", "", ""}));
}

}  // namespace
