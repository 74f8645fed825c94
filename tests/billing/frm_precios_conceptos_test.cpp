// The dated prices of a concept: the entry dialog's tax split and checks, the
// price history the price window keeps, and the amount-update window. The
// cases that take keys of the price counter stay in one case (one process).
#include <gtest/gtest.h>

#include <algorithm>

#include "datos/billing/datos_facturacion.h"
#include "billing/frm_precios_conceptos.h"
#include "core/contexto.h"
#include "core/datos_base.h"
#include "core/entidades/entidades.h"
#include "core/mensajes.h"
#include "core/parametros.h"
#include "core/texto.h"
#include "tests/comun/a_la_vez.h"
#include "tests/comun/ayuda_ui.h"
#include "tests/comun/entorno.h"
#include "tests/comun/sql_prueba.h"
#include "tests/comun/ventana_prueba.h"
#include "ui/base/ventanas.h"

namespace {

using Datos::aa_clase_base_datos_aa;

// Runs the price windows against a live database and reads the stored rows back with plain SQL, so
// both what the user is told and what is kept are compared. A concept made by concepto_fijo takes
// prices through a dialog, through cambiar_precio or through the bare insert, and precios and
// en_vigor then show its rows. The fixture puts the tax parameter, the user and the message script
// in place before a window opens. Messages pile up in that script, so a case clears it before a
// step whose messages it compares.
template <typename T>
std::unique_ptr<T> abrir(const char* nombre, const QVariantList& argumentos = {}) {
    // The caller owns the window. The cast is not checked, so T has to be the class made under
    // this name; a null result stays null for the ASSERT_TRUE that follows.
    return std::unique_ptr<T>(static_cast<T*>(ventanas::crear(nombre, argumentos).release()));
}

// Returns the key even when the insert fails, as EXPECT_GT only records the failure. With
// afecto_igv at 1 the amount-update window adds tax to what is registered: 12.5 is stored with an
// IGV of 2.25.
QString concepto_fijo(int afecto_igv = 1) {
    Entidades::fac_conceptos c;
    c.Id_Concepto() = prueba::clave_unica("Q", 10);
    c.Desc_Larga() = "CONCEPTO DE PRECIO FIJO";
    c.Desc_Corta() = "FIJO";
    c.Anotacion() = "";
    c.Id_UndMedida() = "";
    c.Vinc_RecServ() = "N";
    c.Orden_Recibo() = "XX";
    c.Tipo_Monto() = "F";
    c.Tipo() = "I";
    c.Permite_Cero() = 0;
    c.Afecto_Igv() = afecto_igv;
    c.Estado() = 1;
    EXPECT_GT(Datos::Facturacion().concepto_insertar(c), 0);
    return c.Id_Concepto().t();
}

// Oldest start first, so row 0 is the earliest price and the last row the newest. Closed rows are
// included, which lets the cases see that a refusal added nothing.
Cursor precios(const QString& concepto) {
    return prueba::Sql().ejecuta_sql_cursor(
        "SELECT Id_Registro, Afecto, IGV, Total, Fec_Inicio, Fec_Fin, Estado FROM fac_conceptos_montos WHERE Id_Concepto = " +
        texto::literal(concepto) + " ORDER BY Fec_Inicio");
}

// Counts by Estado alone, not by dates, so a second row in force shows up as 2.
int en_vigor(const QString& concepto) {
    const Cursor c = precios(concepto);
    int n = 0;
    for (int i = 0; i < c.filas(); ++i) n += c.valor(i, "Estado").entero() == 1;
    return n;
}

// afecto has to be a readable number, since the result of leer is dereferenced at once. The three
// zeros leave only amount and tax to add up: with the rate of 18 set by the fixture, 100 gives 18
// and 118.
precio_concepto precio(const QDate& inicio, const char* afecto) {
    const Decimal a = *Decimal::leer(afecto);
    return {inicio, a, Decimal(0), Decimal(0), Decimal(0), igv_de(a), a + igv_de(a), "CAMBIO"};
}

// The counter of `codigo` moved past every numeric key of the table, and its
// next key taken by a row of its own: the next save under that code fails.
// Hands back the taken key.
QString ocupar_siguiente_clave(const QString& codigo, const QString& tabla, const QString& columna, const QString& fila) {
    prueba::Sql d;
    const Cursor mayor = d.ejecuta_sql_cursor("SELECT IFNULL(MAX(CAST(" + columna + " AS UNSIGNED)), 0) AS Mayor FROM " + tabla +
                                              " WHERE " + columna + " REGEXP '^[0-9]+$'");
    // Only all-digit keys count, compared as numbers. With 250 as the largest, the counter is set
    // to 350 and the row takes 0000000351; with no such key, base is 100.
    const qint64 base = std::max<qint64>(mayor.valor(0, 0).entero(), 0) + 100;
    EXPECT_GE(d.ejecuta_sql("UPDATE prg_tablas SET Valor_Indice = ? WHERE Id_Tabla = ?", {Valor(base), Valor(codigo)}), 0);
    // Ten digits with leading zeros: the text has to equal the issued key exactly, or the next
    // insert would not collide.
    const QString ocupada = QString("%1").arg(base + 1, 10, 10, QLatin1Char('0'));
    // fila carries the rest of the column list, the closing bracket and the VALUES part, whose
    // first mark receives the key.
    EXPECT_GT(d.ejecuta_sql("INSERT INTO " + tabla + " (" + columna + ", " + fila, {Valor(ocupada)}), 0);
    return ocupada;
}

class Precios : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIERE_SERVIDOR();
        app().oSet = std::make_unique<Proc_Sistema::Parametros>();
        app().oSet->poner("CTB01", Valor(Decimal(18)));
        prueba_ui::usuario_de_prueba(true);
    }
    // app() outlives the fixture, so what SetUp stored there is dropped before the next case.
    void TearDown() override {
        app().oSet.reset();
        app().oUser.reset();
    }
    mensajes::GuionActivo g_;
};

// Each row gets a dialog of its own, so no value carries over; the amounts are compared before the
// checks run.
TEST_F(Precios, EntradaCalculaIgvYTotalYRevisa) {
    struct Caso {
        const char *afecto, *gratuito, *fecha, *igv, *total, *mensaje;
    };
    // The free amount enters the total untaxed: 0 and 5 give 0 and 5, while 0.5 gives 0.09 and
    // 0.59. The last row is refused for its date yet has its amounts, as the split does not wait
    // for the checks.
    for (const Caso& c : {Caso{"100", "0", "01/02/2026", "18.000000", "118.000000", ""},
                          Caso{"0", "5", "01/02/2026", "0.000000", "5.000000", ""},
                          Caso{"0.5", "0", "01/02/2026", "0.090000", "0.590000", ""},
                          Caso{"0", "0", "01/02/2026", "0.000000", "0.000000", "Ingrese datos"},
                          Caso{"100", "0", "", "18.000000", "118.000000", "Ingrese fecha de vigencia"}}) {
        auto w = abrir<frm_seteo_conceptos>("frm_seteo_conceptos");
        ASSERT_TRUE(w);
        g_.guion.mostrados.clear();
        w->txtafecto->setText(c.afecto);
        // setText does not send textEdited in Qt, so the signal a keystroke would give is sent by
        // hand.
        emit w->txtafecto->textEdited(c.afecto);
        w->txtgratuito->setText(c.gratuito);
        emit w->txtgratuito->textEdited(c.gratuito);
        EXPECT_EQ(w->txtigv->text(), c.igv) << c.afecto;
        EXPECT_EQ(w->txttotal->text(), c.total) << c.afecto;
        w->txtfecha->setText(c.fecha);
        w->edtanotacion->poner_valor("  alza  ");
        w->registrar();
        const QVariantMap r = w->retorno.toMap();
        if (QString(c.mensaje).isEmpty()) {
            EXPECT_TRUE(g_.guion.textos().isEmpty()) << c.afecto;
            EXPECT_TRUE(r.value("Valido").toBool());
            EXPECT_EQ(r.value("Fecha").toDate(), QDate(2026, 2, 1));
            EXPECT_EQ(r.value("Igv").toString(), c.igv);
            EXPECT_EQ(r.value("Total").toString(), c.total);
            EXPECT_EQ(r.value("Anotacion").toString(), "ALZA");
        } else {
            EXPECT_EQ(g_.guion.textos(), QStringList({c.mensaje}));
            EXPECT_FALSE(r.value("Valido").toBool()) << "closing another way is not valid";
        }
    }
}

// One concept goes through its states in turn: no price, one, two, a refusal, none in force, one
// again. The steps build on the rows left by those before, so their order cannot change.
TEST_F(Precios, HistorialYActualizacionDeMonto) {
    const QString concepto = concepto_fijo();
    auto w = abrir<frm_set_precios_conceptos>("frm_set_precios_conceptos", {concepto});
    ASSERT_TRUE(w);
    EXPECT_EQ(w->lblconcepto->text(), concepto + " - CONCEPTO DE PRECIO FIJO");
    EXPECT_FALSE(ventanas::crear("frm_set_precios_conceptos", {})) << "not created without a concept";

    // The first price closes nothing; the second closes the first the day before.
    const auto primero = cambiar_precio(concepto, precio(QDate(2026, 1, 1), "100"));
    EXPECT_TRUE(primero.cerrada.isEmpty());
    EXPECT_GT(primero.insercion, 0);
    // Given before nuevo_precio is called, since the callback acts on the dialog that call opens.
    prueba_ui::cuando_abra([](QWidget* d) {
        auto* s = static_cast<frm_seteo_conceptos*>(d);
        s->txtafecto->setText("200");
        emit s->txtafecto->textEdited("200");
        s->txtfecha->setText("01/03/2026");
        s->registrar();
    });
    w->nuevo_precio();
    Cursor c = precios(concepto);
    ASSERT_EQ(c.filas(), 2);
    EXPECT_EQ(c.valor(0, "Estado").entero(), 0);
    // The day before 01/03/2026, in a year without a 29 February.
    EXPECT_EQ(c.valor(0, "Fec_Fin").fecha(), QDate(2026, 2, 28));
    EXPECT_EQ(c.valor(1, "Estado").entero(), 1);
    EXPECT_EQ(c.valor(1, "IGV").numero(), Decimal(36));
    EXPECT_EQ(c.valor(1, "Total").numero(), Decimal(236));
    EXPECT_EQ(en_vigor(concepto), 1);
    // The grid: newest first, "Hasta" blank for the row in force.
    ASSERT_EQ(w->grdprecios->model()->rowCount(), 2);
    EXPECT_EQ(w->grdprecios->model()->headerData(7, Qt::Horizontal).toString(), "Hasta");
    EXPECT_TRUE(w->grdprecios->model()->index(0, 7).data().toString().trimmed().isEmpty());
    EXPECT_FALSE(w->grdprecios->model()->index(1, 7).data().toString().trimmed().isEmpty());

    // A start on or before the start in force is refused, nothing written.
    for (const QDate d : {QDate(2026, 3, 1), QDate(2026, 2, 1)}) {
        g_.guion.mostrados.clear();
        const auto r = cambiar_precio(concepto, precio(d, "300"));
        EXPECT_TRUE(r.rechazado);
        EXPECT_EQ(g_.guion.textos(),
                  QStringList({"La fecha de inicio de vigencia debe ser posterior al 01/03/2026, inicio del precio vigente"}));
        EXPECT_EQ(precios(concepto).filas(), 2);
    }

    // The insert after the close fails (its key is taken): none in force, and
    // the next registration completes it.
    ocupar_siguiente_clave("FAC04", "fac_conceptos_montos", "Id_Registro", "Id_Concepto, Estado) VALUES (?, 'OTRO', 0)");
    // The taken key belongs to concept OTRO, so the rows of this one are untouched by it. The
    // close is kept although the insert fails, which leaves the concept without a price in force.
    const auto fallido = cambiar_precio(concepto, precio(QDate(2026, 5, 1), "300"));
    EXPECT_TRUE(fallido.cierre_tomado);
    EXPECT_LE(fallido.insercion, 0);
    EXPECT_EQ(en_vigor(concepto), 0);
    // With nothing in force there is no row to close, and the same date goes in under another key.
    const auto siguiente = cambiar_precio(concepto, precio(QDate(2026, 5, 1), "300"));
    EXPECT_TRUE(siguiente.cerrada.isEmpty());
    EXPECT_GT(siguiente.insercion, 0);
    EXPECT_EQ(en_vigor(concepto), 1);

    // The insert itself refuses a second row in force, whoever sends it.
    Entidades::fac_conceptos_montos doble;
    // A key made outside the counter, so that the refusal is not a clash with the row planted
    // above.
    doble.Id_Registro() = prueba::clave_unica("Q", 10);
    doble.Id_Concepto() = concepto;
    doble.Fec_Inicio() = QDate(2026, 6, 1);
    // 1 January 1900 marks an open end.
    doble.Fec_Fin() = QDate(1900, 1, 1);
    doble.Estado() = 1;
    g_.guion.mostrados.clear();
    EXPECT_LE(Datos::Facturacion().conceptoconfig_insertar(doble), 0);
    EXPECT_TRUE(g_.guion.textos().join(" ").contains("El concepto ya tiene un precio vigente"));
    EXPECT_EQ(en_vigor(concepto), 1);

    // The amount-update window, on a concept of its own (its keys come from the
    // same counter, so it runs in this process).
    {
        const QString concepto = concepto_fijo();
        auto w = abrir<frm_configurar_concepto>("frm_configurar_concepto", {concepto});
        ASSERT_TRUE(w);
        EXPECT_EQ(w->windowTitle(), concepto + " - CONCEPTO DE PRECIO FIJO");
        // X stands for no price in force; otherwise vigente gives the key of the row.
        EXPECT_EQ(w->vigente(), "X");

        struct Paso {
            const char *fecha, *monto, *nota, *mensaje;
        };
        // Each step leaves one field unfilled and the others good, so each message belongs to one
        // check. A note of blanks counts as empty.
        for (const Paso& p : {Paso{"", "10", "NOTA", "Ingrese fecha de  vigencia"}, Paso{"01/01/2026", "0.00", "NOTA", "Ingrese el nuevo monto"},
                              Paso{"01/01/2026", "10", "   ", "Ingrese anotacion sobre la actualización del monto"}}) {
            g_.guion.mostrados.clear();
            w->txtfecha->setText(p.fecha);
            w->txtmonto->setText(p.monto);
            w->edtanotacion->poner_valor(p.nota);
            w->actualizar();
            EXPECT_EQ(g_.guion.textos(), QStringList({QString::fromUtf8(p.mensaje)}));
        }
        EXPECT_EQ(precios(concepto).filas(), 0);

        auto registrar = [&](const char* fecha, const char* monto) {
            w->txtfecha->setText(fecha);
            w->txtmonto->setText(monto);
            w->edtanotacion->poner_valor("alza de tarifa");
            w->actualizar();
        };
        registrar("01/01/2026", "10");
        // Kept now, because after the next registration vigente gives the new row, while the audit
        // entry names this one.
        const QString primero = w->vigente();
        EXPECT_NE(primero, "X");
        EXPECT_TRUE(w->txtfecha->text().isEmpty()) << "emptied after a success";
        EXPECT_EQ(w->txtmonto->text(), "0.00");
        EXPECT_TRUE(w->edtanotacion->valor().isEmpty());
        registrar("01/04/2026", "12.5");
        Cursor c = precios(concepto);
        ASSERT_EQ(c.filas(), 2);
        EXPECT_EQ(c.valor(0, "Fec_Fin").fecha(), QDate(2026, 3, 31));
        // 12.5 at 18 percent is 2.25 of tax, and the sum is 14.75.
        EXPECT_EQ(c.valor(1, "Afecto").numero(), *Decimal::leer("12.5"));
        EXPECT_EQ(c.valor(1, "IGV").numero(), *Decimal::leer("2.25")) << "the concept is subject to IGV";
        EXPECT_EQ(c.valor(1, "Total").numero(), *Decimal::leer("14.75"));
        EXPECT_EQ(w->grdmontos->model()->rowCount(), 2);
        // The row in force first; "Monto" through its mask, two places.
        EXPECT_EQ(w->grdmontos->model()->index(0, 2).data().toString(), "12.50");
        EXPECT_EQ(w->grdmontos->model()->index(1, 2).data().toString(), "10.00");

        // Two registrations give three entries: the first only creates, the second closes the old
        // row and then creates. The concept's key is unique, so the search finds this case's
        // entries alone.
        const Cursor auditoria = prueba::Sql().ejecuta_sql_cursor(
            "SELECT Id_Accion, Anotacion FROM seg_bitacora WHERE Anotacion LIKE " + texto::literal("%" + concepto + "%") +
            " ORDER BY Id_Registro");
        ASSERT_EQ(auditoria.filas(), 3);
        EXPECT_EQ(auditoria.texto(0, "Id_Accion"), "0001");
        EXPECT_EQ(auditoria.texto(0, "Anotacion"), "Se creo el nuevo monto para  " + concepto);
        EXPECT_EQ(auditoria.texto(1, "Id_Accion"), "0002");
        EXPECT_EQ(auditoria.texto(1, "Anotacion"), "Se cerro la vigencia del: " + concepto + " del registro: " + primero);
        EXPECT_EQ(auditoria.texto(2, "Id_Accion"), "0001");
    }
}

// Two workstations registering a price of one concept at the same moment:
// the insert locks the concept, so one is refused and one price is in force.
TEST_F(Precios, DosPreciosALaVezDejanUnoSoloEnVigor) {
    const QString concepto = concepto_fijo();
    // Builds the insert without sending it; a_la_vez sends both together. It bypasses
    // cambiar_precio, so neither call closes the other's row.
    auto en_fuerza = [&](const QDate& inicio) {
        Entidades::fac_conceptos_montos e;
        e.Id_Registro() = prueba::clave_unica("Q", 10);
        e.Id_Concepto() = concepto;
        e.Afecto() = Valor(Decimal(100));
        e.IGV() = Valor(Decimal(18));
        e.Total() = Valor(Decimal(118));
        e.Fec_Inicio() = inicio;
        e.Fec_Fin() = QDate(1900, 1, 1);
        e.Anotacion() = "A LA VEZ";
        e.Estado() = 1;
        return prueba::llamada("facconceptosmontos_insertar", e);
    };
    for (int ronda = 0; ronda < 4; ++ronda) {
        SCOPED_TRACE("ronda " + std::to_string(ronda));
        const auto [ra, rb] = prueba::a_la_vez(en_fuerza(QDate(2026, 1, 1)), en_fuerza(QDate(2026, 2, 1)));
        EXPECT_NE(ra.ok, rb.ok) << ra.error.toStdString() << " / " << rb.error.toStdString();
        EXPECT_TRUE((ra.ok ? rb : ra).error.contains("El concepto ya tiene un precio vigente"))
            << (ra.ok ? rb : ra).error.toStdString();
        EXPECT_EQ(en_vigor(concepto), 1);
        // Without this the next round would start with a price in force and both calls would be
        // refused.
        prueba::Sql().ejecuta_sql("DELETE FROM fac_conceptos_montos WHERE Id_Concepto = ?", {Valor(concepto)});
    }
}

}  // namespace
