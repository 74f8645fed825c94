// The service-type window over an emptied cat_tservic of virl_aislada: view,
// new and edit modes, and the service-type drop-down beside it.
#include <gtest/gtest.h>

#include <QKeyEvent>

#include "core/datos_base.h"
#include "core/entidades/entidades.h"
#include "core/mensajes.h"
#include "datos/registry/datos_catastro.h"
#include "registry/frm_tipos_servicios.h"
#include "tests/comun/ayuda_ui.h"
#include "tests/comun/base_aislada.h"
#include "tests/comun/sql_prueba.h"
#include "tests/comun/tablas_prueba.h"
#include "tests/comun/tarifas_prueba.h"
#include "tests/comun/ventana_prueba.h"
#include "ui/base/ventanas.h"
#include "ui/listas/listas.h"

namespace {

// Drives the service-type window through its buttons and boxes and compares what it shows with the
// rows of cat_tservic. The fixture empties the table and inserts two active types and an inactive
// one before a case runs, so exact lists, row numbers and counts can be expected. The mode is read
// from accion: V for viewing, N for a new type, E for editing. It decides what the two buttons do:
// btnPrimero starts a new type or saves, btnSegundo starts an edit or cancels. Messages gather in
// g_, so refusals and silent saves can both be checked.
prueba::Sql bd() { return {}; }
using prueba_tarifas::items;

void teclear(QWidget* w, const QString& texto) {
    for (const QChar c : texto) {
        // The key code is 0 and the character travels in the event's text, which is what a Qt text
        // box inserts. sendEvent delivers before it returns, so the event can live on the stack.
        QKeyEvent pulsada(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &pulsada);
    }
}

std::unique_ptr<frm_tipos_servicios> abrir() {
    return prueba_ui::crear<frm_tipos_servicios>("frm_tipos_servicios");
}

QStringList lista(const controles_base::lst* l) {
    QStringList r;
    // Gives text=key for each row, the key coming from Qt::UserRole, so one comparison covers
    // labels, keys and order.
    for (int i = 0; i < l->count(); ++i) r << l->item(i)->text() + "=" + l->item(i)->data(Qt::UserRole).toString();
    return r;
}

// What the boxes show: key, long and short descriptions, state.
QString mostrado(const frm_tipos_servicios* w) {
    return w->TxtIdServicio->text() + "|" + w->TxtDescLarga->text() + "|" + w->TxtDescCorta->text() + "|" +
           QString::number(w->ChkActivo->valor());
}

class TiposDeServicio : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIERE_SERVIDOR();
        // The isolated database must be chosen before the Delete below, which empties the whole
        // table.
        prueba::usar_base_aislada();
        Datos::Catastro d;
        // Zero passes, since a Delete that finds no rows is still a good start; a negative result
        // stops the set-up.
        ASSERT_GE(bd().ejecuta_sql("Delete From cat_tservic"), 0);
        struct Fila {
            const char* clave;
            const char* larga;
            const char* corta;
            int estado;
        };
        // Key order and alphabetical order differ on purpose: DESAGUE has the lower key but AGUA
        // POTABLE sorts first, so a list in reading order can be told from a sorted one.
        for (const Fila& f : {Fila{"T000000001", "DESAGUE", "DES", 1}, Fila{"T000000002", "AGUA POTABLE", "AGUA", 1},
                              Fila{"T000000003", "CONEXION TEMPORAL", "TEMP", 0}}) {
            Entidades::cat_tservic e;
            e.Id_TServic() = f.clave;
            e.Desc_Larga() = f.larga;
            e.Desc_Corta() = f.corta;
            e.Estado() = f.estado;
            ASSERT_GT(d.tserv_insertar(e), 0) << f.clave;
        }
    }
    // GoogleTest builds a new fixture object for each case, so the texts start empty and then add
    // up until the case ends.
    mensajes::GuionActivo g_;
};

TEST_F(TiposDeServicio, SeAbreEnVistaConTodosLosTiposYElPrimeroMostrado) {
    auto w = abrir();
    ASSERT_TRUE(w);
    EXPECT_EQ(ventanas::modo("frm_tipos_servicios"), ventanas::Modo::NoModal);
    EXPECT_EQ(w->windowTitle(), "Catalogo de Servicios");
    EXPECT_EQ(w->accion, "V");
    EXPECT_EQ(lista(w->LstServicios), QStringList({"DESAGUE=T000000001", "AGUA POTABLE=T000000002",
                                                   "CONEXION TEMPORAL=T000000003"}))
        << "every type, inactive too, in the order read";
    EXPECT_EQ(w->LstServicios->valor(), "T000000001");
    EXPECT_EQ(mostrado(w.get()), "T000000001|DESAGUE|DES|1");
    EXPECT_TRUE(w->LstServicios->isEnabled());
    // The element type is spelled out because the text boxes and the check box are of different
    // classes, from which a braced list cannot deduce a common one.
    for (QWidget* c : std::initializer_list<QWidget*>{w->TxtDescLarga, w->TxtDescCorta, w->ChkActivo})
        EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
    // The boxes follow the selected row even while they are disabled. Row 2 is the inactive type,
    // so the state shown changes from 1 to 0.
    w->LstServicios->setCurrentRow(2);
    EXPECT_EQ(mostrado(w.get()), "T000000003|CONEXION TEMPORAL|TEMP|0");

    // The drop-down of other windows offers only the active ones.
    cntrs_especificos::cmbtserv desplegable;
    // Sorted by description, not by key, and without T000000003, whose state is 0.
    EXPECT_EQ(items(&desplegable), QStringList({"AGUA POTABLE=T000000002", "DESAGUE=T000000001"}));
}

TEST_F(TiposDeServicio, UnTipoNuevoEsActivoYLasComprobacionesVanEnOrden) {
    auto w = abrir();
    ASSERT_TRUE(w);
    w->show();
    w->btnPrimero->click();
    EXPECT_EQ(w->accion, "N");
    EXPECT_EQ(w->windowTitle(), "Agegar Servicio");
    EXPECT_FALSE(w->LstServicios->isEnabled());
    EXPECT_EQ(mostrado(w.get()), "|||1");
    // A new type cannot be made inactive before its first save; the tick box opens only in edit
    // mode.
    EXPECT_FALSE(w->ChkActivo->isEnabled());
    EXPECT_TRUE(w->TxtDescLarga->isEnabled());

    // At most 40 and 10 characters can be typed.
    teclear(w->TxtDescLarga, QString(45, 'A'));
    EXPECT_EQ(w->TxtDescLarga->text(), QString(40, 'A'));
    teclear(w->TxtDescCorta, QString(15, 'B'));
    EXPECT_EQ(w->TxtDescCorta->text(), QString(10, 'B'));

    w->TxtDescLarga->clear();
    w->TxtDescCorta->clear();
    // Both descriptions are empty here, yet only the long one is reported: checking stops at the
    // first failure. The next click, with the long one filled in, reaches the short one.
    w->btnPrimero->click();
    w->TxtDescLarga->setText("RIEGO DE AREAS VERDES");
    w->btnPrimero->click();
    EXPECT_EQ(g_.guion.textos(), QStringList({QString::fromUtf8("Ingrese desecripción larga"),
                                              QString::fromUtf8("Ingrese descripción corta")}));
    EXPECT_EQ(w->accion, "N") << "a failed check stays in its mode";
    EXPECT_EQ(w->TxtDescLarga->text(), "RIEGO DE AREAS VERDES");

    w->TxtDescCorta->setText("RIEGO");
    w->btnPrimero->click();
    EXPECT_EQ(w->accion, "V");
    // The key is given on saving and cannot be known beforehand, so it is read from the window and
    // used to find the row.
    const QString clave = w->TxtIdServicio->text();
    ASSERT_FALSE(clave.isEmpty());
    EXPECT_EQ(w->LstServicios->valor(), clave) << "the saved type is selected";
    EXPECT_EQ(mostrado(w.get()), clave + "|RIEGO DE AREAS VERDES|RIEGO|1");
    EXPECT_EQ(prueba::primer_valor("Select Estado From cat_tservic Where Id_TServic = '" + clave + "'"), "1");
    EXPECT_EQ(w->LstServicios->count(), 4);
    EXPECT_TRUE(w->LstServicios->isEnabled());
    EXPECT_FALSE(w->TxtDescLarga->isEnabled());
    EXPECT_EQ(w->windowTitle(), "Catalogo de Servicios");
    w->hide();
}

TEST_F(TiposDeServicio, CancelarMuestraElPrimeroYUnTipoInactivoSigueListado) {
    auto w = abrir();
    ASSERT_TRUE(w);
    w->show();
    // Row 1 rather than row 0, so that falling back to the first type after a cancel can be told
    // from staying on the edited one.
    w->LstServicios->setCurrentRow(1);
    w->btnSegundo->click();
    EXPECT_EQ(w->accion, "E");
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Edición de servicio"));
    EXPECT_TRUE(w->ChkActivo->isEnabled());
    EXPECT_FALSE(w->LstServicios->isEnabled());
    w->TxtDescLarga->setText("NO SE GRABA");
    w->btnSegundo->click();  // cancel
    EXPECT_EQ(w->accion, "V");
    EXPECT_EQ(mostrado(w.get()), "T000000001|DESAGUE|DES|1") << "the first type, not the one edited";
    EXPECT_EQ(prueba::primer_valor("Select Desc_Larga From cat_tservic Where Id_TServic = 'T000000002'"), "AGUA POTABLE");

    // Made inactive: listed still, shown unticked, no longer in the drop-down.
    w->LstServicios->setCurrentRow(1);
    w->btnSegundo->click();
    w->ChkActivo->setChecked(false);
    w->btnPrimero->click();
    EXPECT_EQ(w->accion, "V");
    // Unlike a cancel, a save keeps the edited type selected.
    EXPECT_EQ(w->LstServicios->valor(), "T000000002");
    EXPECT_EQ(mostrado(w.get()), "T000000002|AGUA POTABLE|AGUA|0");
    EXPECT_EQ(w->LstServicios->count(), 3);
    cntrs_especificos::cmbtserv desplegable;
    EXPECT_EQ(items(&desplegable), QStringList({"DESAGUE=T000000001"}));
    EXPECT_TRUE(g_.guion.textos().isEmpty()) << "a save says nothing";
    w->hide();
}

}  // namespace
