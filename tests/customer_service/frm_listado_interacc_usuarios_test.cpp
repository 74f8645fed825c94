// Interaction kinds: the kind dialog's checks and its two modes, the list that
// stands on the saved kind, and the counters window of a kind.
#include <gtest/gtest.h>

#include "core/contexto.h"
#include "core/datos_base.h"
#include "core/entidades/entidades.h"
#include "core/mensajes.h"
#include "customer_service/frm_listado_interacc_usuarios.h"
#include "datos/customer_service/datos_atenclie.h"
#include "tests/comun/ayuda_ui.h"
#include "tests/comun/entorno.h"
#include "tests/comun/limpieza.h"
#include "tests/comun/sql_prueba.h"
#include "tests/comun/tablas_prueba.h"
#include "tests/comun/ventana_prueba.h"
#include "ui/base/ventanas.h"

namespace {

using Entidades::atc_interacc_usuario;

// Reads the row back from the database by key, so the assertions compare what was stored and not
// what the dialog still holds. Valido tells whether a row was found.
atc_interacc_usuario tipo(const QString& id) { return Datos::AtenClie().cargar<atc_interacc_usuario>(id); }

// For rows saved through the dialog, whose key is known only after the save. The edit case picks
// its own key and can register its cleanup before inserting.
void borrar(const QString& id) {
    prueba::Sql().ejecuta_sql("Delete From atc_interacc_usuario Where Id_Interaccion = ?", {Valor(id)});
}

// Each case gets a new fixture object, so the recorded messages in g_ start empty. The user lives
// in the shared app() object instead, which is why TearDown has to drop it.
class TiposDeInteraccion : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIERE_SERVIDOR();
        // A fatal failure here keeps the test body from running, but TearDown still runs.
        ASSERT_TRUE(preparar_contexto());
        prueba_ui::usuario_de_prueba();
    }
    void TearDown() override { app().oUser.reset(); }
    mensajes::GuionActivo g_;
};

// New mode: the four checks in order; a kind not supervised is stored with
// no format.
TEST_F(TiposDeInteraccion, NuevoTipoComprobacionesEnOrdenYSinSupervisar) {
    auto w = prueba_ui::crear<frm_atc_interacciones_datos>("frm_atc_interacciones_datos");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Registro de Nueva Interacción con Usuario / Cliente"));
    EXPECT_TRUE(w->ChkEstado->isChecked());
    EXPECT_FALSE(w->ChkEstado->isEnabled());
    EXPECT_FALSE(w->ChkRegSunnas->isChecked());
    EXPECT_FALSE(w->CmbFormato->isEnabled());
    EXPECT_EQ(w->CmbFormato->valor(), "XXX");
    EXPECT_EQ(w->TxtDescLarga->maxLength(), 60);
    EXPECT_EQ(w->TxtDescCorta->maxLength(), 20);
    EXPECT_EQ(w->TxtSiglas->maxLength(), 2);

    // The steps build on each other: each one fills the field the previous message asked for, so
    // the next check in line is the one that refuses. With only the long description set, for
    // example, the short one is asked for. Reordering the rows breaks the expected messages.
    const struct {
        std::function<void()> paso;
        const char* mensaje;
    } pasos[] = {
        {[] {}, "Ingrese descripción larga"},
        {[&] { w->TxtDescLarga->setText("CONSULTA TELEFONICA"); }, "Ingrese descripción corta"},
        {[&] { w->TxtDescCorta->setText("CONSULTA"); }, "Ingrse siglas"},
        // Supervised without a format chosen.
        {[&] {
             w->TxtSiglas->setText("CT");
             // click() also emits clicked, as a user's press does; setChecked() would emit only
             // toggled.
             w->ChkRegSunnas->click();
             EXPECT_TRUE(w->CmbFormato->isEnabled());
             EXPECT_TRUE(w->CmbFormato->valor().isEmpty());
         },
         "Seleccione formato sunass"},
    };
    for (const auto& p : pasos) {
        p.paso();
        // Messages pile up across saves, so the list is emptied to leave just the one this attempt
        // shows.
        g_.guion.mostrados.clear();
        EXPECT_FALSE(w->grabar()) << p.mensaje;
        EXPECT_EQ(g_.guion.textos(), QStringList{QString::fromUtf8(p.mensaje)});
    }
    // Four refused saves must not have given the kind an id; it appears only once a save succeeds.
    EXPECT_TRUE(w->TxtIdInteraccion->text().isEmpty());

    // Cleared again: no format.
    w->ChkRegSunnas->click();
    EXPECT_FALSE(w->CmbFormato->isEnabled());
    EXPECT_EQ(w->CmbFormato->valor(), "XXX");
    g_.guion.mostrados.clear();
    ASSERT_TRUE(w->grabar());
    EXPECT_EQ(g_.guion.textos(),
              QStringList{QString::fromUtf8("Datos de Interacción con usuario / cliente grabado | actualizado")});
    // The new key comes back through retorno, and both the read-back and the deletion depend on
    // it.
    const QString clave = w->retorno.toString();
    EXPECT_EQ(clave.size(), 3);
    EXPECT_EQ(w->TxtIdInteraccion->text(), clave);
    const auto t = tipo(clave);
    ASSERT_TRUE(t.Valido);
    EXPECT_EQ(t.Desc_Larga().t(), "CONSULTA TELEFONICA");
    EXPECT_EQ(t.Siglas().t(), "CT");
    EXPECT_EQ(t.RegSunnas().entero(), 0);
    EXPECT_EQ(t.OpcSunnass().t(), "XXX");
    EXPECT_EQ(t.Estado().entero(), 1);
    borrar(clave);
}

// Edit mode: the stored format shows and can be chosen; the state can change.
TEST_F(TiposDeInteraccion, EdicionMuestraSuFormatoYLoCambia) {
    Datos::AtenClie d;
    const QString f = prueba::clave_libre("atc_opssunass", "", 2);
    // Handed over before the insert, so a failed assertion further down does not skip it. The
    // kind's own cleanup is declared later and therefore destroyed first, ahead of the format it
    // refers to.
    prueba::Limpieza lf({"Delete From atc_opssunass Where Id_Opcion = '" + f + "'"});
    Entidades::atc_opssunass formato;
    formato.Id_Opcion() = f;
    // The combo works with Formato, not with Id_Opcion: for an id of 37 the kind stores F37, and
    // that is the value the combo must show.
    formato.Formato() = "F" + f;
    formato.Tipo_Opcion() = "F";
    formato.Descripcion() = "FORMATO " + f;
    ASSERT_GT(d.opcsunass_insertar(formato), 0);

    atc_interacc_usuario k;
    k.Id_Interaccion() = prueba::clave_libre("atc_interacc_usuario", "Q", 3);
    k.Desc_Larga() = "RECLAMO DE FACTURACION";
    k.Desc_Corta() = "REC. FACT";
    k.Siglas() = "RF";
    k.RegSunnas() = 1;
    k.OpcSunnass() = "F" + f;
    k.Estado() = 1;
    prueba::Limpieza l({"Delete From atc_interacc_usuario Where Id_Interaccion = '" + k.Id_Interaccion().t() + "'"});
    ASSERT_GT(d.interaccion_insertar(k), 0);

    // Passing a key is what puts the dialog in edit mode; without one it opens for a new kind.
    auto w = prueba_ui::crear<frm_atc_interacciones_datos>("frm_atc_interacciones_datos", {k.Id_Interaccion().t()});
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Edición de Interacción con Usuario / Cliente"));
    EXPECT_TRUE(w->ChkEstado->isEnabled());
    EXPECT_TRUE(w->ChkRegSunnas->isChecked());
    EXPECT_TRUE(w->CmbFormato->isEnabled());
    EXPECT_EQ(w->CmbFormato->valor(), "F" + f);
    EXPECT_EQ(w->TxtIdInteraccion->text(), k.Id_Interaccion().t());

    // The box starts checked, so this click clears it. The save must then replace the stored
    // format with XXX, not keep the old one beside a zero flag.
    w->ChkRegSunnas->click();
    w->ChkEstado->setChecked(false);
    ASSERT_TRUE(w->grabar());
    EXPECT_EQ(w->retorno.toString(), k.Id_Interaccion().t());
    const auto t = tipo(k.Id_Interaccion().t());
    EXPECT_EQ(t.RegSunnas().entero(), 0);
    EXPECT_EQ(t.OpcSunnass().t(), "XXX");
    EXPECT_EQ(t.Estado().entero(), 0);
    EXPECT_EQ(t.Desc_Larga().t(), "RECLAMO DE FACTURACION");
}

// The list stands on the kind just saved; "Correaltivos" shows that kind's
// counter at every branch.
TEST_F(TiposDeInteraccion, ListaSeParaEnElGrabadoYMuestraSusCorrelativos) {
    auto w = prueba_ui::crear<frm_listado_interacc_usuarios>("frm_listado_interacc_usuarios");
    ASSERT_TRUE(w);
    w->show();
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Listado Interacción con Usuarios / Clientes"));
    QString clave;
    // Registered before the click that opens the dialog. The callback fills in only the three
    // texts, because a new kind starts unsupervised and needs no format. A refused save leaves
    // clave empty, and the assertion below then prints the messages shown.
    prueba_ui::cuando_abra([&](QWidget* d) {
        auto* k = static_cast<frm_atc_interacciones_datos*>(d);
        k->TxtDescLarga->setText("QUEJA VERBAL");
        k->TxtDescCorta->setText("QUEJA");
        k->TxtSiglas->setText("QV");
        if (k->grabar()) clave = k->retorno.toString();
    });
    w->btnnuevo->click();
    ASSERT_FALSE(clave.isEmpty()) << g_.guion.textos().join(" | ").toStdString();
    EXPECT_EQ(w->clave_actual(), clave);

    // Cases running at once add and remove branches of their own, also
    // while the window reads them: the window is opened again until the
    // branches stood still around it, and then shows every one of them once.
    auto sucursales = [] {
        const Cursor c = prueba::Sql().ejecuta_sql_cursor("Select Id_Sucursal From gen_sucursal");
        QStringList r;
        for (int i = 0; i < c.filas(); ++i) r << c.texto(i, "Id_Sucursal").trimmed();
        // The query sets no order, so both lists are sorted before comparing. Duplicates are kept,
        // so a branch shown twice by the window still fails.
        r.sort();
        return r;
    };
    QStringList antes, despues, filas;
    QString titulo;
    // Empty filas forces the first round. If a branch is added between the two reads, antes and
    // despues differ and the window is opened again, up to ten times.
    for (int intento = 0; intento < 10 && (filas.isEmpty() || antes != despues || filas != antes); ++intento) {
        antes = sucursales();
        // Without this, rows from an earlier round would count as duplicates.
        filas.clear();
        prueba_ui::cuando_abra([&](QWidget* d) {
            auto* c = static_cast<frm_interaccion_correlativos*>(d);
            titulo = c->windowTitle();
            const Cursor& g = c->GrdCorrelativos->cursor();
            // The rows are copied out before the window closes, since g only refers to the grid's
            // cursor.
            for (int i = 0; i < g.filas(); ++i) filas << g.texto(i, "Id_Sucursal").trimmed();
            c->cerrar();
        });
        w->btncorrelativos->click();
        despues = sucursales();
        filas.sort();
    }
    EXPECT_EQ(titulo, "QUEJA VERBAL");
    // Checked apart from the rows, so a failure tells branches that kept changing from a window
    // that listed them wrongly.
    EXPECT_EQ(antes, despues) << "las sucursales no se quedaron quietas";
    EXPECT_EQ(filas, antes);

    // Without a kind the counters window does not open.
    EXPECT_FALSE(ventanas::crear("frm_interaccion_correlativos", {QString()}));
    borrar(clave);
}

}  // namespace
