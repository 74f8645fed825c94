// The cycle list, the cycle dialog and the programming window.
#include <gtest/gtest.h>

#include <QAbstractButton>

#include "datos/billing/datos_facturacion.h"
#include "billing/frm_factcilclos_datos.h"
#include "billing/frm_factcilclos_listado.h"
#include "billing/frm_programacion_x_ciclo.h"
#include "core/mensajes.h"
#include "tests/billing/otra_estacion.h"
#include "tests/comun/ayuda_ui.h"
#include "tests/comun/entorno.h"
#include "tests/comun/limpieza.h"
#include "tests/comun/sql_prueba.h"
#include "ui/base/modelo_cursor.h"
#include "ui/base/ventanas.h"

namespace {
using prueba_ui::cuando_abra;
using prueba_ui::hijo;
using prueba_ui::pulsar;

// The cast is checked: if the name yields no window, or one of another class, the result is null,
// so the tests assert on the pointer before using it.
template <typename T>
std::unique_ptr<T> abrir(const char* nombre, const QVariantList& argumentos = {}) {
    auto w = ventanas::crear(QString::fromLatin1(nombre), argumentos);
    return std::unique_ptr<T>(dynamic_cast<T*>(w.release()));
}

// The tests share one path for their data: a cycle is written, its key goes into `creados`, and
// the destructor deletes by those keys. gtest builds a new fixture for each test, so both the keys
// and the recorded messages start empty.
class Ciclos : public ::testing::Test {
protected:
    void SetUp() override { REQUIERE_SERVIDOR(); }
    // Done in the destructor so that it also runs when a failed ASSERT leaves the test early. The
    // programming rows go before the cycle they refer to, including those the windows under test
    // wrote.
    ~Ciclos() override {
        for (const QString& id : creados) {
            prueba::Sql().ejecuta_sql("Delete From fac_ciclos_programacion Where Id_Ciclo = ?", {Valor(id)});
            prueba::Sql().ejecuta_sql("Delete From fac_ciclos Where Id_Ciclo = ?", {Valor(id)});
        }
    }
    // Writes a cycle through the data layer, without the dialog and its checks, and hands back its
    // key. The days follow the dialog's own rule: start 15, close 14. The insert is checked with
    // EXPECT because ASSERT cannot be used in a function that returns a value; if it fails, the
    // key is still noted and the later deletes match no row.
    QString ciclo(const QString& descripcion, int estado) {
        Entidades::fac_ciclos c;
        c.Id_Ciclo() = prueba::clave_unica("Y", 10);
        c.Desc_Larga() = descripcion;
        c.Desc_Corta() = "PRUEBA";
        c.Inicio() = 15;
        c.Fin() = 14;
        c.MedInicio() = 16;
        c.MedFin() = 20;
        c.DiaEmision() = 22;
        c.DiaVcmto() = 28;
        c.Estado() = estado;
        EXPECT_GT(Datos::Facturacion().ciclos_insertar(c), 0);
        creados << c.Id_Ciclo().t();
        return c.Id_Ciclo().t();
    }
    QStringList creados;
    mensajes::GuionActivo g;
};

TEST_F(Ciclos, ElDialogoRevisaEnOrdenYConservaLoEscrito) {
    auto w = abrir<frm_factcilclos_datos>("frm_factcilclos_datos");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Registro de Nuevo Ciclo");
    EXPECT_TRUE(w->chkactivo->isChecked());
    EXPECT_FALSE(w->chkactivo->isEnabled());
    // The close day follows the start day at once; days run from 1 to 31.
    for (const auto& [inicio, fin] : {std::pair{1, 31}, {10, 9}, {31, 30}, {2, 1}}) {
        w->spninicio->setValue(inicio);
        EXPECT_EQ(w->spnfin->value(), fin) << inicio;
    }
    EXPECT_EQ(w->spninicio->minimum(), 1);
    EXPECT_EQ(w->spnvcmto->maximum(), 31);

    // Three refused saves, with one more fault cured before each new try: no long description, no
    // short one, then a measurement that starts on 21 and ends on 20.
    EXPECT_FALSE(w->grabar());
    w->txtlarga->setText("CICLO DE PRUEBA DEL DIALOGO");
    EXPECT_FALSE(w->grabar());
    w->txtcorta->setText("DIALOGO");
    w->spnmedinicio->setValue(21);
    w->spnmedfin->setValue(20);
    EXPECT_FALSE(w->grabar());
    // The whole list is compared, so each refused save gave exactly one message: the first failing
    // check ends it.
    EXPECT_EQ(g.guion.textos(), QStringList({QString::fromUtf8("Ingrese descripción larga del ciclo"),
                                             QString::fromUtf8("Ingrese descripción corta del ciclo"),
                                             QString::fromUtf8("Error de periodo de medición")}));
    // A refused save leaves the controls as they were and gives no key; the key appears with the
    // save that succeeds.
    EXPECT_EQ(w->txtlarga->text(), "CICLO DE PRUEBA DEL DIALOGO");
    EXPECT_EQ(w->spnmedinicio->value(), 21);
    EXPECT_TRUE(w->txtid->text().isEmpty());

    // Start 16 with end 20 is a valid measurement period, the one thing still wrong.
    w->spnmedinicio->setValue(16);
    ASSERT_TRUE(w->grabar());
    const QString id = w->retorno.toString();
    // This row was not made by `ciclo`, so its key is noted by hand, before the later assertions
    // can end the test.
    creados << id;
    EXPECT_EQ(w->txtid->text(), id);
    EXPECT_EQ(g.guion.textos().last(), "Datos del ciclo grabado / actualizado");
    const auto guardado = Datos::Facturacion().cargar<Entidades::fac_ciclos>(id);
    ASSERT_TRUE(guardado.Valido);
    EXPECT_EQ(guardado.Fin().entero(), 1);  // start 2 from the loop above
    EXPECT_EQ(guardado.Estado().entero(), 1);

    // Opened with a key the dialog edits: the active box, locked on for a new cycle, can now be
    // changed.
    auto e = abrir<frm_factcilclos_datos>("frm_factcilclos_datos", {id});
    ASSERT_TRUE(e);
    EXPECT_EQ(e->windowTitle(), QString::fromUtf8("Edición de ciclo de facturación"));
    EXPECT_EQ(e->txtcorta->text(), "DIALOGO");
    EXPECT_TRUE(e->chkactivo->isEnabled());
}

TEST_F(Ciclos, LaListaMarcaProgramadosYActivosYSeParaEnLoGrabado) {
    const QString activo = ciclo("ZZ CICLO ACTIVO", 1), inactivo = ciclo("ZZ CICLO INACTIVO", 0);
    // Two runs in force: still one tick.
    const QDate hoy = QDate::currentDate();
    // One run for this month and one for the next, both in state 'P'. They are written before the
    // window opens, as the test never asks it to reload.
    for (int i = 0; i < 2; ++i)
        ASSERT_GT(prueba::Sql().ejecuta_sql(
                      "Insert Into fac_ciclos_programacion (Id_Registro, Id_Ciclo, Id_Periodo, Estado) Values (?, ?, ?, 'P')",
                      {Valor(prueba::clave_unica("Y", 10)), Valor(activo), Valor(hoy.addMonths(i).toString("yyyyMM"))}),
                  0);
    auto w = abrir<frm_factcilclos_listado>("frm_factcilclos_listado");
    ASSERT_TRUE(w);
    auto* m = w->grilla->modelo();
    EXPECT_EQ(m->headerData(2, Qt::Horizontal).toString(), "Prog.");
    EXPECT_EQ(m->headerData(3, Qt::Horizontal).toString(), "Activo");
    // Finds the row by key, since the list may hold cycles other than the test's own, and reads
    // the tick from the check state, not from the text.
    auto marca = [&](const QString& id, int columna) {
        const int fila = controles_base::fila_de_clave(w->grilla->cursor(), "Id_Ciclo", id);
        EXPECT_GE(fila, 0);
        return m->data(m->index(fila, columna), Qt::CheckStateRole).toInt();
    };
    EXPECT_EQ(marca(activo, 2), Qt::Checked);
    EXPECT_EQ(marca(activo, 3), Qt::Checked);
    EXPECT_EQ(marca(inactivo, 2), Qt::Unchecked);
    EXPECT_EQ(marca(inactivo, 3), Qt::Unchecked);

    // Editing the inactive cycle: the list stands on it afterwards.
    w->grilla->selectRow(controles_base::fila_de_clave(w->grilla->cursor(), "Id_Ciclo", inactivo));
    // Set up before the click: the dialog opens and closes inside `click()`, so what fills and
    // saves it must already be waiting.
    cuando_abra([](QWidget* d) {
        hijo<QLineEdit>(d, "txtcorta")->setText("EDITADO");
        pulsar(d, "btngrabar");
    });
    w->btneditar->click();
    EXPECT_TRUE(g.guion.textos().contains("Datos del ciclo grabado / actualizado")) << g.guion.textos().join("|").toStdString();
    EXPECT_EQ(w->clave_actual(), inactivo);
    EXPECT_EQ(Datos::Facturacion().cargar<Entidades::fac_ciclos>(inactivo).Desc_Corta().t(), "EDITADO");
}

TEST_F(Ciclos, LaProgramacionAvisaYLaReprogramacionCambiaElBoton) {
    const QString id = ciclo("ZZ CICLO PROGRAMADO", 1);
    // Without a cycle key there is nothing to program, and no window is made.
    EXPECT_FALSE(ventanas::crear("frm_programacion_x_ciclo", {}));
    auto w = abrir<frm_programacion_x_ciclo>("frm_programacion_x_ciclo", {id});
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Programacion de " + id + " - ZZ CICLO PROGRAMADO");
    EXPECT_EQ(w->btnprogramar->text(), QString::fromUtf8("Generar Programación"));
    EXPECT_EQ(w->grdprogramacion->cursor().filas(), 0);
    // A fixed date keeps the number of runs and their periods the same whatever day the test runs.
    w->hoy = QDate(2030, 1, 10);
    w->programar();
    EXPECT_EQ(w->grdprogramacion->cursor().filas(), 12);
    EXPECT_EQ(w->grdprogramacion->model()->headerData(3, Qt::Horizontal).toString(), QString::fromUtf8("Mediciión Cierre"));
    EXPECT_EQ(w->btnprogramar->text(), QString::fromUtf8("Generar Reprogramación"));
    EXPECT_EQ(g.guion.mostrados.back().clase, "aviso");
    EXPECT_EQ(g.guion.mostrados.back().texto, "Porgramacion Efectuada");
    EXPECT_EQ(g.guion.contar("pasajero"), 1);
    EXPECT_EQ(w->retorno.toString(), id);

    // A pending run of a period the calendar no longer has, already emitted:
    // reprogramming keeps it and its notice names it.
    prueba::Sql f;
    // The fixture's destructor does not reach this table, so the document gets a delete of its
    // own, set up before the insert.
    const QString documento = prueba::clave_unica("Y", 10);
    prueba::Limpieza sin_recibo({"Delete From ctb_docemitidos_cab Where Id_Documento = '" + documento + "'"});
    ASSERT_GT(f.ejecuta_sql("Insert Into fac_ciclos_programacion (Id_Registro, Id_Ciclo, Id_Periodo, Estado) Values (?, ?, '203103', 'P')",
                            {Valor(prueba::clave_unica("Y", 10)), Valor(id)}),
              0);
    // The document carries the same cycle and period as the pending run, which is what makes that
    // run count as emitted.
    ASSERT_GT(f.ejecuta_sql("Insert Into ctb_docemitidos_cab (Id_Documento, Id_Ciclo, Id_PerFact) Values (?, ?, 203103)",
                            {Valor(documento), Valor(id)}),
              0);
    w->programar();
    // The 12 runs of the calendar plus the kept one of 203103.
    EXPECT_EQ(w->grdprogramacion->cursor().filas(), 13);
    EXPECT_EQ(g.guion.mostrados.back().texto,
              "Porgramacion Efectuada\nProcesos ya emitidos no reprogramados: MARZO DEL 2031");
}

TEST_F(Ciclos, UnaProgramacionFallidaNoSeDaPorEfectuada) {
    const QString id = ciclo("ZZ CICLO QUE FALLA", 1);
    auto w = abrir<frm_programacion_x_ciclo>("frm_programacion_x_ciclo", {id});
    ASSERT_TRUE(w);
    w->hoy = QDate(2030, 1, 10);
    // The failure message names the period by its long text, so that text is read from the
    // calendar and not written here.
    const QString febrero = prueba::Sql()
                                .ejecuta_sql_cursor("Select Per_Largo From prg_calendario Where Id_Periodo = '203002' Limit 1")
                                .texto(0, "Per_Largo");
    prueba::OtraEstacion otra(id, "203002", febrero);
    w->programar();
    // The run stops at February: January, saved before it, stays, and no later month is added.
    EXPECT_EQ(w->grdprogramacion->cursor().filas(), 2);  // January's, and February's of the other workstation
    EXPECT_FALSE(otra.textos().contains("Porgramacion Efectuada"));
    EXPECT_EQ(otra.contar("pasajero"), 0);
    // Matched by its beginning, as what follows the colon is the reason for the failure. One match
    // means the failure is told once.
    EXPECT_EQ(otra.textos().filter(QString::fromUtf8("No se pudo grabar la programación del periodo ") + febrero + ": ").size(), 1);
    EXPECT_EQ(otra.contar("aviso"), 1) << otra.textos().join('|').toStdString();
}

}  // namespace
