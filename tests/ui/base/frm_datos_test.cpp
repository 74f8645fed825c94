// The record dialog over a test dialog of the vehicles table: the mode from
// the argument, the binder in both directions and its entry limits, the
// required fields in order, one save with its key, result and audit entry.
#include <gtest/gtest.h>

#include "core/mensajes.h"
#include "core/texto.h"
#include "tests/comun/entorno.h"
#include "tests/comun/sql_prueba.h"
#include "tests/comun/ventana_prueba.h"
#include "tests/ui/base/dialogo_prueba.h"

namespace {
using prueba_ui::frm_vehiculo_prueba;

// An empty list asks for a new record; a key as first argument asks to edit that row. The result
// may be null when the dialog refuses its argument, so tests check it before use.
std::unique_ptr<frm_vehiculo_prueba> dialogo(const QVariantList& argumentos) {
    return prueba_ui::crear<frm_vehiculo_prueba>("frm_vehiculo_prueba", argumentos);
}

// Reads the stored row rather than the dialog's record, so a value that was only held in memory
// shows up as a mismatch.
Cursor filas(const QString& sentencia) { return prueba::Sql().ejecuta_sql_cursor(sentencia); }

// The order matters to callers that read by position: the entry of the insert comes at row 0 and
// that of a later edit at row 1.
Cursor entradas(const QString& clave) {
    return filas("Select Id_Accion, Id_Tabla from seg_bitacora Where Id_RegAfecto = " + texto::literal(clave) +
                 " Order By Id_Registro");
}

// Gives each test the key registry rows a new vehicle needs and a user whose closings are audited.
// Messages are collected in g_, where the tests read what the dialog said.
class DialogoDeDatos : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIERE_SERVIDOR();
        prueba_ui::registrar_claves_vehiculo_prueba();
        g_.guion.mostrados.clear();  // a key row another process wrote first is refused aloud
        prueba_ui::usuario_con_bitacora();
    }
    void TearDown() override { app().oUser.reset(); }
    mensajes::GuionActivo g_;
};

TEST_F(DialogoDeDatos, NuevoPideLoObligatorioEnOrdenGrabaConClaveNuevaYSeAudita) {
    auto w = dialogo({});
    ASSERT_TRUE(w);
    EXPECT_EQ(w->accion, "N");
    EXPECT_EQ(w->windowTitle(), "Nuevo vehiculo");
    // The result starts as "X", the cancelled value, and changes only with a successful save; a
    // dialog closed at any earlier point therefore reports a cancellation.
    EXPECT_EQ(w->retorno, QVariant(QString("X")));
    EXPECT_EQ(w->id_tabla, prueba_ui::kCodigoVehiculoPrueba);
    EXPECT_EQ(w->placa->maxLength(), 6) << "the entry limit comes from the model";
    EXPECT_EQ(w->descripcion->maximo(), controles_base::edt::kMaximo) << "a column without a limit keeps the box's own";

    // Nothing is filled in yet, but the save stops at the first missing field and asks for the
    // plate alone. The brand is asked for on the next attempt, once the plate is there.
    EXPECT_FALSE(w->grabar());
    w->placa->setText("  ab12 ");
    EXPECT_FALSE(w->grabar());
    w->marca->poner_valor("N01");
    w->sin_placa->setChecked(true);
    w->descripcion->poner_valor("CAMIONETA DE REPARTO");
    w->pasajeros->setValue(12);
    // Day first: this is 5 March 2024, as the stored date below confirms.
    w->adquisicion->setText("05/03/2024");
    EXPECT_EQ(g_.guion.textos(), QStringList({"Ingrese placa", "Seleccione marca"}));

    ASSERT_TRUE(w->grabar());
    const QString clave = w->retorno.toString();
    EXPECT_TRUE(clave.startsWith('W')) << clave.toStdString();
    EXPECT_EQ(clave.size(), 10);
    EXPECT_EQ(w->clave(), clave);

    const Cursor v = filas("Select * from veh_vehiculos Where Id_Vehiculo = " + texto::literal(clave));
    ASSERT_EQ(v.filas(), 1);
    EXPECT_EQ(v.texto(0, "Placa"), "ab12") << "trimmed, as the program set it";
    EXPECT_EQ(v.texto(0, "Id_Marca"), "N01");
    EXPECT_EQ(v.valor(0, "Sin_Placa").entero(), 1);
    EXPECT_EQ(v.texto(0, "Descripcion"), "CAMIONETA DE REPARTO");
    EXPECT_EQ(v.valor(0, "NumPasajero").entero(), 12);
    EXPECT_EQ(v.valor(0, "Fec_Adquision").fecha(), QDate(2024, 3, 5));
    EXPECT_EQ(v.valor(0, "Estado").entero(), 1) << "what the window sets itself";

    const Cursor e = entradas(clave);
    ASSERT_EQ(e.filas(), 1);
    EXPECT_EQ(e.texto(0, "Id_Accion"), "0001");
    EXPECT_EQ(e.texto(0, "Id_Tabla"), prueba_ui::kCodigoVehiculoPrueba);
}

TEST_F(DialogoDeDatos, EditarMuestraElRegistroYGrabaSoloLoCambiado) {
    auto nuevo = dialogo({});
    nuevo->placa->setText("QX9");
    nuevo->marca->poner_valor("T01");
    nuevo->pasajeros->setValue(4);
    // Typed year first, yet the edit dialog below shows it as 30/11/2023: the box takes both forms
    // and the record is shown in one.
    nuevo->adquisicion->setText("2023-11-30");
    ASSERT_TRUE(nuevo->grabar());
    const QString clave = nuevo->retorno.toString();

    // The blanks around the key test that the argument is trimmed before the row is looked up.
    auto w = dialogo({" " + clave + " "});
    ASSERT_TRUE(w);
    EXPECT_EQ(w->accion, "E");
    EXPECT_EQ(w->windowTitle(), "Edicion de vehiculo");
    EXPECT_EQ(w->id->text(), clave);
    EXPECT_EQ(w->placa->text(), "QX9");
    EXPECT_EQ(w->marca->valor(), "T01");
    EXPECT_FALSE(w->sin_placa->isChecked());
    EXPECT_EQ(w->pasajeros->value(), 4);
    EXPECT_EQ(w->adquisicion->text(), "30/11/2023");

    // A value the column does not take stops the save and says what it takes.
    w->adquisicion->setText("31/02/2024");
    EXPECT_FALSE(w->grabar());
    // Exactly one message, because the successful save of the first dialog said nothing.
    ASSERT_EQ(g_.guion.textos().size(), 1);
    EXPECT_TRUE(g_.guion.textos().first().startsWith(QString::fromUtf8("El valor ingresado no es válido")));
    EXPECT_EQ(w->retorno, QVariant(QString("X")));

    // Puts back the stored date, so the description is the one field that differs from the row
    // when the save goes through.
    w->adquisicion->setText("30/11/2023");
    w->descripcion->poner_valor("CON TOLVA");
    ASSERT_TRUE(w->grabar());
    EXPECT_EQ(w->retorno, QVariant(clave));
    const Cursor v = filas("Select * from veh_vehiculos Where Id_Vehiculo = " + texto::literal(clave));
    EXPECT_EQ(v.texto(0, "Descripcion"), "CON TOLVA");
    EXPECT_EQ(v.texto(0, "Placa"), "QX9");
    EXPECT_EQ(v.valor(0, "Fec_Adquision").fecha(), QDate(2023, 11, 30));
    const Cursor e = entradas(clave);
    // Two entries for the same key: "0001" from the dialog that added the row and "0002" from this
    // one.
    ASSERT_EQ(e.filas(), 2);
    EXPECT_EQ(e.texto(1, "Id_Accion"), "0002");
}

TEST_F(DialogoDeDatos, CancelarOCerrarDevuelveXSinGrabarYUnaClaveQueNoExisteNoAbre) {
    for (const bool por_la_x : {false, true}) {
        SCOPED_TRACE(por_la_x ? "close box" : "Cancelar");
        auto w = dialogo({});
        w->placa->setText("CANC1");
        w->marca->poner_valor("T01");
        QVariant recibido;
        // Connected before closing, since the signal is the only place this test gets the result
        // from.
        QObject::connect(w.get(), &controles_base::frm_base::cerrado, [&](const QVariant& r) { recibido = r; });
        w->show();
        if (por_la_x)
            w->close();
        else
            prueba_ui::pulsar(w.get(), "btncancelar");
        EXPECT_EQ(recibido, QVariant(QString("X")));
    }
    // Checked after both rounds, so one query covers the button and the close box.
    EXPECT_EQ(filas("Select Id_Vehiculo from veh_vehiculos Where Placa = 'CANC1'").filas(), 0);

    prueba_ui::Vigia vigia;
    // Ten characters with a leading W, the shape of a real key, so the refusal comes from the row
    // not existing.
    EXPECT_EQ(ventanas::abrir("frm_vehiculo_prueba", {"WNOEXISTE9"}), QVariant(false));
    EXPECT_TRUE(vigia.mostradas.empty());
    // A false argument is no key: a new record.
    auto w = dialogo({false});
    ASSERT_TRUE(w);
    EXPECT_EQ(w->accion, "N");
}

// A save the database refuses leaves the dialog open with the record as it
// was, hands nothing back and writes no audit entry.
class frm_vehiculo_rechazado : public frm_vehiculo_prueba {
protected:
    // Replaces the write step alone; the required fields and the copying into the record still
    // run, so there is something to undo when -1 comes back.
    int escribir() override { return -1; }
};

TEST_F(DialogoDeDatos, UnGrabadoRechazadoDejaElDialogoAbiertoYElRegistroComoEstaba) {
    // Built directly and not through the registry, so the test has to call iniciar itself before
    // touching the fields.
    frm_vehiculo_rechazado w;
    ASSERT_TRUE(w.iniciar({}));
    w.placa->setText("RCH01");
    w.marca->poner_valor("T01");
    bool cerrada = false;
    QObject::connect(&w, &controles_base::frm_base::cerrado, [&] { cerrada = true; });
    EXPECT_FALSE(w.grabar());
    EXPECT_FALSE(cerrada);
    EXPECT_EQ(w.retorno, QVariant(QString("X")));
    EXPECT_EQ(w.clave(), "") << "the key handed out for the refused insert is not kept";
    EXPECT_TRUE(w.registro<Entidades::veh_vehiculos>().Placa().es_falso()) << "nor the fields copied in";
    EXPECT_EQ(filas("Select Id_Vehiculo from veh_vehiculos Where Placa = 'RCH01'").filas(), 0);
}

// A save whose insert is stored and whose next step fails the first time.
class frm_vehiculo_insertado_a_medias : public frm_vehiculo_prueba {
public:
    frm_vehiculo_insertado_a_medias() { titulos("Nuevo vehiculo", "Edicion de vehiculo"); }
    bool preparar() override { return true; }
    void completar() override {}
    // The real insert runs first, so the row exists when the failure is staged. insercion_guardada
    // tells the dialog so, and the 0 makes grabar report failure. The second call passes straight
    // through: the flag is down and the mode is no longer "N".
    int escribir() override {
        const int r = frm_vehiculo_prueba::escribir();
        if (r <= 0 || accion != "N" || !fallar_una_vez) return r;
        fallar_una_vez = false;
        insercion_guardada();
        return 0;
    }
    bool fallar_una_vez = true;
};

// After a stored insert the dialog edits what it stored: the second "Grabar"
// modifies the same row instead of inserting another.
TEST_F(DialogoDeDatos, InsercionGuardadaPasaAEdicionYNoGrabaDosVeces) {
    frm_vehiculo_insertado_a_medias w;
    ASSERT_TRUE(w.iniciar({}));
    // Six characters, the limit of the plate box, and made for this run, because the rows are
    // counted by plate further down.
    const QString placa = prueba::clave_unica("M", 6);
    w.placa->setText(placa);
    w.marca->poner_valor("T01");
    // False although the row is stored: the save as a whole did not finish, so retorno stays at
    // "X" while the mode has already moved to edition.
    EXPECT_FALSE(w.grabar());
    EXPECT_EQ(w.accion, "E");
    EXPECT_EQ(w.windowTitle(), "Edicion de vehiculo");
    const QString clave = w.clave();
    EXPECT_EQ(clave.size(), 10);
    EXPECT_EQ(w.id->text(), clave) << "the stored key is shown";
    EXPECT_EQ(w.retorno, QVariant(QString("X")));

    w.pasajeros->setValue(7);
    ASSERT_TRUE(w.grabar());
    EXPECT_EQ(w.retorno, QVariant(clave));
    const Cursor v = filas("Select Id_Vehiculo, NumPasajero from veh_vehiculos Where Placa = " + texto::literal(placa));
    // One row with this plate shows that the second save updated it; a second insert would have
    // left two.
    ASSERT_EQ(v.filas(), 1);
    EXPECT_EQ(v.texto(0, "Id_Vehiculo"), clave);
    EXPECT_EQ(v.valor(0, "NumPasajero").entero(), 7);
    const Cursor e = entradas(clave);
    // The first attempt wrote no entry of its own. The single one comes with the finished save and
    // still says "0001", although the dialog was in edit mode by then.
    ASSERT_EQ(e.filas(), 1);
    EXPECT_EQ(e.texto(0, "Id_Accion"), "0001") << "audited as the record it added";
}

}  // namespace
