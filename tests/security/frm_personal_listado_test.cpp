// The staff list over two members of the test's own: the two displays, each
// in its own order and under its own header, standing on the same member, and
// the search on the shown name with its case and miss rules.
#include <gtest/gtest.h>

#include <QRadioButton>

#include "core/datos_base.h"
#include "core/entidades/entidades.h"
#include "core/mensajes.h"
#include "ui/base/frm_listado.h"
#include "security/frm_personal_listado.h"
#include "tests/comun/ayuda_ui.h"
#include "tests/comun/entorno.h"
#include "tests/comun/ventana_prueba.h"

namespace {

QString miembro(const QString& apepat, const QString& nombres) {
    Entidades::rhs_personal p;
    p.Id_Personal() = prueba::clave_unica("P", 10);
    p.ApePat() = apepat;
    p.ApeMat() = "ROJAS";
    p.Nombres() = nombres;
    EXPECT_GT(Datos::aa_clase_base_datos_aa().insertar(p), 0);
    return p.Id_Personal().t();
}

int fila(const frm_personal_listado& w, const QString& clave) {
    return controles_base::fila_de_clave(w.grilla->cursor(), "Id_Personal", clave);
}

QColor fondo(const frm_personal_listado& w) { return w.TxtBuscar->palette().color(QPalette::Base); }

TEST(ListadoDePersonal, CadaVistaConSuOrdenYSuCabeceraYLaBusquedaPorElNombreMostrado) {
    REQUIERE_SERVIDOR();
    mensajes::GuionActivo g;
    // By surnames A comes first; by given names B does.
    const QString marca = prueba::clave_unica("Q", 6);
    const QString a = miembro(marca + "A", "ZOILA"), b = miembro(marca + "B", "ABEL");
    auto w = prueba_ui::crear<frm_personal_listado>("frm_personal_listado");
    ASSERT_TRUE(w);
    ASSERT_GE(fila(*w, a), 0);
    EXPECT_LT(fila(*w, a), fila(*w, b));
    EXPECT_EQ(w->grilla->model()->headerData(1, Qt::Horizontal).toString(), "Apellidos y Nombres");
    EXPECT_EQ(w->grilla->model()->headerData(2, Qt::Horizontal).toString(), "Activo");

    w->grilla->selectRow(fila(*w, a));
    w->OptMostrar->opcion(2)->click();
    EXPECT_GT(fila(*w, a), fila(*w, b));
    EXPECT_EQ(w->grilla->model()->headerData(1, Qt::Horizontal).toString(), "Nombres y Apellidos");
    EXPECT_EQ(w->clave_actual(), a) << "the member chosen stays chosen";

    w->OptMostrar->opcion(1)->click();
    const QColor rojo(178, 10, 10), blanco(Qt::white);
    struct Caso {
        QString texto;
        QString clave;  // empty: the first row
        QColor color;
    };
    for (const Caso& c : {Caso{marca + "B", b, blanco}, Caso{" " + marca + "A ", a, blanco},
                          Caso{(marca + "B").toLower(), {}, rojo}, Caso{"", {}, blanco}}) {
        SCOPED_TRACE(c.texto.toStdString());
        w->grilla->selectRow(fila(*w, a));
        w->TxtBuscar->setText(c.texto);
        if (c.texto.isEmpty())
            EXPECT_EQ(w->clave_actual(), a) << "an emptied box moves nothing";
        else
            EXPECT_EQ(w->grilla->fila_actual(), c.clave.isEmpty() ? 0 : fila(*w, c.clave));
        EXPECT_EQ(fondo(*w), c.color);
    }
}

}  // namespace
