/*
 * Checks how a workstation is recognised, registered and blocked. Recognition goes through
 * Datos::Seguridad::obtener_id_estacion, which returns the row with the machine's identity or,
 * when there is none, runs the registration step that the fixture installs and that opens a
 * window. The last case works on the list window instead and follows one workstation through
 * blocking and enabling. Each case makes its own identities and rows, so it does not depend on
 * workstations already in the table.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

#include "tests/comun/ayuda_seguridad.h"
#include "tests/comun/conductor.h"
#include "core/mensajes.h"
#include "security/frm_registra_estacion.h"
#include "tests/comun/entorno.h"
#include "ui/base/controles.h"
#include "ui/base/ventanas.h"

namespace {
using namespace prueba_seguridad;
using prueba_ui::hijo;
using prueba_ui::pulsar;

class Estaciones : public ::testing::Test {
protected:
    // The registration step as the production start installs it.
    void SetUp() override {
        REQUIERE_SERVIDOR();
        // The step is a static hook shared by the whole process, so it must be in place before a
        // case asks for a workstation id.
        Datos::Seguridad::poner_registro_estacion(frm_registra_estacion::registrar_estacion);
    }
    void TearDown() override {
        // An empty function takes the hook out again, and the identity file goes too, so that
        // later tests meet neither this window nor this identity.
        Datos::Seguridad::poner_registro_estacion({});
        QFile::remove(ajustes::ruta(Proc_Sistema::kArchivoSerie));
    }
    mensajes::GuionActivo g_;
};

TEST_F(Estaciones, LaMismaIdentidadEsLaMismaEstacionSinRegistrarOtraVez) {
    const QString serie = fijar_identidad();
    const QString primera = estacion("CLON A", 1, serie);
    // A second row with the same identity. The lookup must still return the first one and not
    // treat the match as unknown.
    estacion("CLON B", 1, serie);
    // Notes the windows shown from here on. None may appear, because a known identity needs no
    // registration.
    prueba_ui::Vigia vigia;
    EXPECT_EQ(Datos::Seguridad().obtener_id_estacion(), primera);
    EXPECT_TRUE(vigia.mostradas.empty());
    // The state of the workstation is the start's concern, not the identification's.
    const QString bloqueada_serie = fijar_identidad();
    // State 0 is a blocked workstation. Its id is returned all the same, so callers have to check
    // the state themselves.
    const QString bloqueada = estacion("BLOQUEADA", 0, bloqueada_serie);
    EXPECT_EQ(Datos::Seguridad().obtener_id_estacion(), bloqueada);
}

TEST_F(Estaciones, ElRegistroPideSusDatosEnOrdenYCerradoDevuelveX) {
    // An identity without a row, which is what leads obtener_id_estacion to the registration
    // window.
    const QString serie = fijar_identidad();
    QString titulo, codigo, nombre;
    Conductor conductor;
    conductor.cuando("frm_registra_estacion", [&](QDialog* w) {
        titulo = w->windowTitle();
        codigo = hijo<QLineEdit>(w, "txtcodigo")->text();
        nombre = hijo<QLineEdit>(w, "txtnombre")->text();
        // Three presses with one more field filled before each: description, then person in
        // charge, then note. Each stops at the first gap, so the messages give the order of the
        // checks.
        pulsar(w, "btnregistrar");
        hijo<QLineEdit>(w, "txtdescripcion")->setText("  MESA DE PARTES ");
        pulsar(w, "btnregistrar");
        hijo<QLineEdit>(w, "txtresponsable")->setText("ROSA QUISPE");
        pulsar(w, "btnregistrar");
        w->close();
    });
    // Closing the window makes the identification return "X" instead of an id, a value callers
    // must tell from a real workstation.
    EXPECT_EQ(Datos::Seguridad().obtener_id_estacion(), "X");
    EXPECT_EQ(titulo, QString::fromUtf8("Registro de Estación en el Sistema"));
    EXPECT_EQ(codigo, serie);
    EXPECT_EQ(codigo.size(), 30);
    EXPECT_EQ(nombre, app().oSistema->obtener_nombre_maquina());
    EXPECT_EQ(g_.guion.textos(), QStringList({QString::fromUtf8("Ingrese descripción para la estacion"),
                                              "Ingrese el Nombre del Responsable", QString::fromUtf8("Ingrese anotación")}));
    // Nothing is inserted while a field is missing, even with two of the three filled in.
    EXPECT_EQ(filas("Select Id_Estacion from seg_estaciones Where serial_hdd = " + literal(serie)).filas(), 0);
}

TEST_F(Estaciones, BloquearYHabilitarConSuEstadoYConexion) {
    // Part of both descriptions, so the rows found in the list are the ones made by this run.
    const QString marca = prueba_ui::clave_unica("", 6);
    // B is created before A on purpose: finding A first in the list shows an order by description
    // and not by creation.
    const QString b = estacion("ZZ PRUEBA " + marca + " B"), a = estacion("ZZ PRUEBA " + marca + " A");
    // An open session on B is what makes it appear as connected; A has none.
    const auto sesion = sesion_abierta("T0000", b);

    // A copy of what the window shows at one moment. The widgets change with each press and are
    // not to be read after the window closes, so values are kept instead of pointers.
    struct Vista {
        QString id, fecha, estado;
        QColor letra, fondo;  // as the application's style sheet paints the state
        QString conexion, boton;
    };
    auto ver = [](QDialog* w) {
        auto* e = hijo<QLabel>(w, "lblestado");
        // Applies the style sheet now. Without it the palette could still hold default colours
        // instead of those for the state.
        e->ensurePolished();
        return Vista{hijo<QLineEdit>(w, "txtid")->text(), hijo<QLineEdit>(w, "txtfecha")->text(), e->text(),
                     e->palette().color(QPalette::WindowText), e->palette().color(QPalette::Window),
                     hijo<QLabel>(w, "lblconexion")->text(), hijo<QAbstractButton>(w, "btnestado")->text()};
    };
    // currentRow gives -1 when nothing is selected, so -2 marks a handler that never ran.
    int fila_a = -1, fila_b = -1, elegida_al_abrir = -2;
    Vista inicial, tras_no, tras_si, tras_habilitar, otra;
    Conductor conductor;
    conductor.cuando("frm_estaciones", [&](QDialog* w) {
        auto* lista = hijo<controles_base::lst>(w, "lstestaciones");
        elegida_al_abrir = lista->currentRow();
        for (int i = 0; i < lista->count(); ++i) {
            if (lista->item(i)->text() == "ZZ PRUEBA " + marca + " A") fila_a = i;
            if (lista->item(i)->text() == "ZZ PRUEBA " + marca + " B") fila_b = i;
        }
        lista->poner_valor(b);
        inicial = ver(w);
        // The answer must be ready before the press, because the question comes up during it.
        g_.guion.respuestas_mensaje = {"N"};
        pulsar(w, "btnestado");
        tras_no = ver(w);
        g_.guion.respuestas_mensaje = {"S"};
        pulsar(w, "btnestado");
        tras_si = ver(w);
        g_.guion.respuestas_mensaje = {"S"};
        pulsar(w, "btnestado");
        tras_habilitar = ver(w);
        lista->poner_valor(a);
        otra = ver(w);
        w->close();
    });
    ventanas::abrir("frm_estaciones");
    EXPECT_EQ(elegida_al_abrir, 0) << "the first line is selected when the window opens";
    EXPECT_GE(fila_a, 0);
    EXPECT_EQ(fila_b, fila_a + 1) << "by description";

    EXPECT_EQ(inicial.id, b);
    // Blocking replaces this date with today's, whereas answering "N" leaves it alone.
    EXPECT_EQ(inicial.fecha, "05/01/2026") << "the registration date until the first change";
    EXPECT_EQ(inicial.estado, "ACTIVA");
    EXPECT_EQ(inicial.letra, QColor(Qt::blue));
    EXPECT_EQ(inicial.fondo, QColor(Qt::white));
    EXPECT_EQ(inicial.conexion, "CONECTADA - SESION: " + sesion->Id_Sesion().t());
    EXPECT_EQ(inicial.boton, QString::fromUtf8("&Bloquear Estación"));
    EXPECT_EQ(tras_no.estado, "ACTIVA");
    EXPECT_EQ(tras_no.fecha, "05/01/2026");

    const QString hoy = QDate::currentDate().toString("dd/MM/yyyy");
    EXPECT_EQ(tras_si.id, b) << "the same workstation is shown again";
    EXPECT_EQ(tras_si.estado, "BLOQUEADA");
    EXPECT_EQ(tras_si.letra, QColor(Qt::white));
    EXPECT_EQ(tras_si.fondo, QColor(Qt::red));
    EXPECT_EQ(tras_si.fecha, hoy);
    EXPECT_EQ(tras_si.conexion, inicial.conexion) << "blocked while connected, it stays connected";
    EXPECT_EQ(tras_si.boton, QString::fromUtf8("&Habilitar Estación"));
    EXPECT_EQ(tras_habilitar.estado, "ACTIVA");

    EXPECT_EQ(otra.id, a);
    EXPECT_EQ(otra.conexion, "NO CONECTADA");
    // Three presses give three questions, since the one answered "N" is recorded too. The wording
    // follows the current state: block twice, then enable.
    EXPECT_EQ(g_.guion.textos(), QStringList({QString::fromUtf8("¿Esta seguro de querer bloquear esta estación"),
                                              QString::fromUtf8("¿Esta seguro de querer bloquear esta estación"),
                                              QString::fromUtf8("¿Esta seguro de querer habilitar esta estación")}));
    for (const auto& m : g_.guion.mostrados) EXPECT_EQ(m.tipo, "P");
    // The row is back at 1 after one block and one enable, so the window and the table agree.
    EXPECT_EQ(filas("Select Estado from seg_estaciones Where Id_Estacion = " + literal(b)).valor(0, "Estado").entero(), 1);
}

}  // namespace
