// The period picker in its two uses: over the calendar of the test server (2020 to
// 2030), and over a list of periods that lacks the current one.
#include <gtest/gtest.h>

#include <QDate>
#include <QRegularExpression>

#include "core/mensajes.h"
#include "security/frm_sel_periodo.h"
#include "tests/comun/entorno.h"
#include "tests/comun/ayuda_ui.h"
#include "tests/comun/ventana_prueba.h"
#include "ui/base/ventanas.h"

namespace {

// Takes the code kept under UserRole in the rows, not the text shown, and keeps the order of the
// list.
QStringList codigos(const controles_base::lst* l) {
    QStringList r;
    for (int i = 0; i < l->count(); ++i) r << l->item(i)->data(Qt::UserRole).toString();
    return r;
}

// The calendar's own periods: other tests write calendar rows of their own
// meanwhile (the model round trip writes its widest texts there).
QStringList periodos_del_calendario(const controles_base::lst* l) {
    // Accepts six digits that begin with 20, such as 202403. Both ends are anchored, so a longer
    // text that merely contains such a code is dropped.
    static const QRegularExpression kPeriodo("^20[0-9]{4}$");
    return codigos(l).filter(kPeriodo);
}

std::unique_ptr<frm_sel_periodo> selector(const QVariantList& argumentos) {
    return prueba_ui::crear<frm_sel_periodo>("frm_sel_periodo", argumentos);
}

// A list of periods (Id_Periodo, Per_Largo) as the database hands them.
Cursor periodos(const QStringList& ids) {
    // Built by hand so that llenar can be tried without a server, on lists with gaps and out of
    // order.
    Cursor c("NCA_PRUEBA");
    c.columnas() = {{"Id_Periodo"}, {"Per_Largo"}};
    for (const QString& id : ids) c.filas_mut().push_back({Valor(id), Valor("PERIODO " + id)});
    return c;
}

TEST(SeleccionDePeriodo, HastaElActualDelMasNuevoAlMasViejoOTodosDesdeElPrimero) {
    REQUIERE_SERVIDOR();
    const QString actual = periodo_actual();
    const QDate hoy = QDate::currentDate();
    // The month is padded to two digits: March 2024 gives 202403, not 20243. Without the padding
    // the codes would not sort as text.
    EXPECT_EQ(actual, QString::number(hoy.year()) + QString::number(hoy.month()).rightJustified(2, '0'));

    auto w = selector({});
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Selección de Periodo"));
    EXPECT_EQ(ventanas::modo("frm_sel_periodo"), ventanas::Modo::Modal);
    QStringList ids = periodos_del_calendario(w->lista);
    ASSERT_FALSE(ids.isEmpty());
    EXPECT_EQ(ids.first(), actual) << "el actual primero y ninguno posterior";
    // Comparing as text is enough because the codes have one width and the year comes first:
    // 202312 is less than 202401.
    for (int i = 1; i < ids.size(); ++i) EXPECT_LT(ids[i], ids[i - 1]);
    EXPECT_EQ(w->lista->valor(), actual);
    EXPECT_EQ(w->lista->texto_elegido(), w->lista->item(0)->text());
    EXPECT_FALSE(w->lista->texto_elegido().isEmpty());

    // With the flag: every period, from the oldest, the current one chosen.
    w = selector({true});
    ASSERT_TRUE(w);
    ids = periodos_del_calendario(w->lista);
    ASSERT_FALSE(ids.isEmpty());
    EXPECT_EQ(ids.first(), "202001");
    EXPECT_EQ(ids.last(), "203012");
    for (int i = 1; i < ids.size(); ++i) EXPECT_GT(ids[i], ids[i - 1]);
    EXPECT_EQ(w->lista->valor(), actual);

    // A flag that is not the logical true counts as absent.
    w = selector({QString("S")});
    EXPECT_EQ(periodos_del_calendario(w->lista).first(), actual);
}

TEST(SeleccionDePeriodo, SinElPeriodoActualNadaQuedaElegido) {
    auto w = std::make_unique<frm_sel_periodo>();
    // 202404 is the limit and would be the choice, but the list lacks it. The three rows are
    // earlier, so they stay, newest first, and no neighbour is chosen in its place.
    w->llenar(periodos({"202401", "202403", "202402"}), "202404", false);
    EXPECT_EQ(codigos(w->lista), QStringList({"202403", "202402", "202401"}));
    EXPECT_EQ(w->lista->valor(), "");
    // With true there is no limit: 202403 and 202405 are later than 202402 and still appear, now
    // oldest first.
    w->llenar(periodos({"202405", "202401", "202403"}), "202402", true);
    EXPECT_EQ(codigos(w->lista), QStringList({"202401", "202403", "202405"}));
    EXPECT_EQ(w->lista->valor(), "");
    // 202405 is dropped as later than 202403, which stays itself, so the limit is inclusive. The
    // rows of the previous call must be gone.
    w->llenar(periodos({"202405", "202401", "202403"}), "202403", false);
    EXPECT_EQ(codigos(w->lista), QStringList({"202403", "202401"}));
    EXPECT_EQ(w->lista->valor(), "202403");
}

TEST(SeleccionDePeriodo, ElDobleClicDevuelveElPeriodoYLaXDevuelveX) {
    REQUIERE_SERVIDOR();
    mensajes::GuionActivo g;
    // The reaction has to be set beforehand, because abrir gives its result only after the modal
    // window has closed.
    prueba_ui::cuando_abra([](QWidget* w) { w->close(); });
    EXPECT_EQ(ventanas::abrir("frm_sel_periodo"), QVariant(QString("X")));
    prueba_ui::cuando_abra([](QWidget* w) { static_cast<frm_sel_periodo*>(w)->close(); });
    EXPECT_EQ(ventanas::abrir("frm_seleccionar_periodo_activo"), QVariant(QString("X")));

    prueba_ui::cuando_abra([](QWidget* w) {
        auto* l = static_cast<frm_sel_periodo*>(w)->lista;
        l->setCurrentRow(1);
        // Emits the signal directly instead of imitating the mouse. Row 1 is used because row 0 is
        // the current period, chosen from the start, and would not show that the click decided the
        // result.
        emit l->itemDoubleClicked(l->item(1));
    });
    const QVariant elegido = ventanas::abrir("frm_sel_periodo");
    auto w = selector({});
    // The expected code comes from a second window filled in the same way. On a shorter list
    // value(1) would give an empty string instead of reading out of range.
    EXPECT_EQ(elegido, QVariant(codigos(w->lista).value(1)));
}

TEST(PeriodoActivo, LosActivosEnElOrdenLeidoSinNadaElegido) {
    REQUIERE_SERVIDOR();
    auto creada = ventanas::crear("frm_seleccionar_periodo_activo", {});
    ASSERT_TRUE(creada);
    auto* w = static_cast<frm_sel_periodo*>(creada.get());
    EXPECT_EQ(w->windowTitle(), "Seleccione Periodo");
    const QStringList ids = codigos(w->lista);
    ASSERT_FALSE(ids.isEmpty());
    EXPECT_EQ(ids.first(), periodo_actual()) << "la base los da del más nuevo al más viejo";
    EXPECT_EQ(w->lista->valor(), "");
    EXPECT_TRUE(w->lista->selectedItems().isEmpty());
    EXPECT_FALSE(w->lista->item(0)->text().isEmpty());

    prueba_ui::cuando_abra([](QWidget* v) {
        auto* l = static_cast<frm_sel_periodo*>(v)->lista;
        l->setCurrentRow(2);
        emit l->itemDoubleClicked(l->item(2));
    });
    // ids was read from the window created above, so both windows must list the periods in the
    // same order. Index 2 is the third row, the one double-clicked.
    EXPECT_EQ(ventanas::abrir("frm_seleccionar_periodo_activo"), QVariant(ids.value(2)));
}

}  // namespace
