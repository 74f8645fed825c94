// The progress bar: its label, its width and the label's colour as the bar
// grows under it, then a new run started.
#include <gtest/gtest.h>

#include "ui/base/estilo.h"
#include "ui/listas/cntbarprog.h"

namespace {
using cntrs_especificos::cntbarprog;

TEST(BarraProgreso, EtiquetaAnchoYColorPorTramo) {
    cntbarprog b;
    EXPECT_EQ(b.LbEtiqueta->text(), "50.00%") << "until the host first drives it";
    struct Caso { double valor, total; const char* texto; int ancho; QColor color; };
    const QColor azul(0, 128, 192), rojo(255, 0, 0), blanco(255, 255, 255);
    for (const Caso& c : {Caso{45, 100, "45.00%", 225, rojo}, Caso{60, 100, "60.00%", 300, blanco},
                          Caso{10, 100, "10.00%", 50, azul}, Caso{3, 8, "37.50%", 187, azul},
                          Caso{0, 7, "0.00%", 0, azul}, Caso{1, 3, "33.33%", 166, azul},
                          Caso{224.99, 500, "45.00%", 224, azul}, Caso{269.99, 500, "54.00%", 269, rojo},
                          Caso{270, 500, "54.00%", 270, blanco}, Caso{7, 7, "100.00%", 500, blanco}}) {
        SCOPED_TRACE(c.texto);
        b.setear_barra(c.valor, c.total);
        EXPECT_EQ(b.LbEtiqueta->text(), c.texto);
        EXPECT_EQ(b.CdrBarra->width(), c.ancho);
        EXPECT_EQ(estilo::color(estilo::rol(b.LbEtiqueta).toLatin1().constData()), c.color);
#ifdef VIRL_PRUEBAS_ESTILO
        EXPECT_EQ(b.LbEtiqueta->palette().color(QPalette::WindowText), c.color) << "as the sheet draws it";
#endif
    }
    // A new run: empty bar, the label's colour as it was.
    b.setear_barra(45, 100);
    b.iniciar_barra();
    EXPECT_EQ(b.LbEtiqueta->text(), "0.00%");
    EXPECT_EQ(b.CdrBarra->width(), 0);
    EXPECT_EQ(estilo::rol(b.LbEtiqueta), estilo::kAvanceMedio);
}

}  // namespace
