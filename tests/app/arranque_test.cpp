/*
 * Tests the program's start from the splash to the main screen against a real database, and
 * separately the starting menu, the version rule and the splash animation. The windows open inside
 * the call that starts the program, so each test first queues handlers on a Conductor, which play
 * the user in the window they name. vistas keeps the order in which windows appeared, and the
 * message script g_ keeps the texts shown and supplies the answers. Results are then checked in
 * the run context and, by fresh queries, in the tables.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QMenuBar>

#include "app/arranque.h"
#include "tests/comun/conductor.h"
#include "tests/comun/ayuda_seguridad.h"
#include "core/comando_menu.h"
#include "core/mensajes.h"
#include "security/frm_ulmar.h"
#include "tests/comun/entorno.h"
#include "ui/listas/listas.h"
#include "ui/base/controles.h"
#include "ui/pantalla/pantalla.h"
#include "ui/base/ventanas.h"

namespace {
using namespace prueba_seguridad;
using prueba_ui::hijo;
using prueba_ui::pulsar;

// Types a login into the login window and presses its button.
void entrar(QDialog* w, const QString& nombre, const QString& clave, const QString& sucursal) {
    hijo<QLineEdit>(w, "txtUsuario")->setText(nombre);
    hijo<QLineEdit>(w, "txtClave")->setText(clave);
    // The branch is selected by its id, not by the name shown.
    hijo<controles_base::cmb>(w, "cmbsucursales")->poner_valor(sucursal);
    pulsar(w, "btnacceder");
}

// Reads the table and not the run context, so a test can prove that a session was really stored,
// or that a refused login left no row.
Cursor sesiones_de(const QString& usuario) {
    return filas("Select Id_Sesion, Id_Estacion, Fec_Ingreso, Hor_Ingreso, Fec_Salida, Hor_Salida, Estado from seg_sesiones "
                 "Where Id_User = " + literal(usuario));
}

// Shared by the tests that run the whole start. It counts calls of the shut-down handler and puts
// back the global state that a start leaves behind.
class Arranque : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIERE_SERVIDOR();
        // The handler only counts, so a test can close the main window and go on to check the
        // result.
        arranque::poner_fin([this] { ++fines_; });
    }
    void TearDown() override {
        arranque::liberar();
        // The handler captures this fixture, so it must be replaced before the fixture is
        // destroyed.
        arranque::poner_fin({});
        QFile::remove(ajustes::ruta(Proc_Sistema::kArchivoSerie));
        // The next test begins with a new connection, whatever this one did to the old.
        prueba::recrear_conexion();
    }

    // The start of a registered, enabled workstation, up to the login; the
    // splash is closed at once.
    void en_estacion_registrada(int estado = 1) {
        // The row is stored under the same serial that this computer now reports, which is how the
        // start recognises it. Passing 0 as estado gives a workstation that is known but blocked.
        const QString serie = fijar_identidad();
        estacion_ = estacion("CAJA " + serie.right(6), estado, serie);
        conductor_.cuando("frm_ulmar", [](QDialog* w) { w->done(0); });
    }

    mensajes::GuionActivo g_;
    Conductor conductor_;
    QString estacion_;
    int fines_ = 0;
};

// Follows one user through everything a first start can ask of him: registering the computer,
// three refused logins, a forced password change, the main screen and the closing question. The
// later checks depend on the earlier steps, so their order matters.
TEST_F(Arranque, ProduccionDeExtremoAExtremo) {
    const QString permitida = sucursal("SEDE NORTE"), ajena = sucursal("SEDE SUR");
    OpcionesUsuario o;
    o.cambia_clave = 1;
    o.vence = QDate();  // expired as well: one change renews it
    o.sucursales = {permitida};
    const Usuario u = usuario(o);
    const QString serie = fijar_identidad();

    // The splash, then the registration of this new workstation.
    conductor_.cuando("frm_ulmar", [](QDialog* w) { w->done(0); });
    QString codigo;
    conductor_.cuando("frm_registra_estacion", [&](QDialog* w) {
        // Kept to prove later that the window offered this computer's own serial.
        codigo = hijo<QLineEdit>(w, "txtcodigo")->text();
        hijo<QLineEdit>(w, "txtdescripcion")->setText("CAJA PRINCIPAL " + serie.right(6));
        hijo<QLineEdit>(w, "txtresponsable")->setText("JUAN PEREZ");
        // The blanks around the text are deliberate: the stored note is expected without them.
        hijo<controles_base::edt>(w, "edtanotacion")->poner_valor("  PRIMER PISO  ");
        pulsar(w, "btnregistrar");
    });
    // The login refuses an unknown user, a wrong password and a branch he may
    // not use, then admits him.
    QStringList tras;
    conductor_.cuando("frm_acceso", [&](QDialog* w) {
        auto* nombre = hijo<QLineEdit>(w, "txtUsuario");
        auto* clave = hijo<QLineEdit>(w, "txtClave");
        auto* sucursales = hijo<controles_base::cmb>(w, "cmbsucursales");
        // A snapshot of the three fields after each refusal shows what the window wipes. An
        // unknown user empties all of them, a wrong password keeps the name, and a refused branch
        // keeps name and password.
        auto estado = [&] { return nombre->text() + "|" + clave->text() + "|" + sucursales->valor(); };
        entrar(w, "NADIE " + u.id, u.clave, permitida);
        tras << estado();
        entrar(w, u.nombre, "secreto1", permitida);
        tras << estado();
        entrar(w, u.nombre, u.clave, ajena);
        tras << estado();
        // Only the branch is set again: the name and password must have survived the last refusal
        // for this login to work.
        sucursales->poner_valor(permitida);
        pulsar(w, "btnacceder");
    });
    // The forced change cannot be left without changing.
    bool cierre_visible = true, sigue_abierta = false;
    conductor_.cuando("frm_cambia_clave", [&](QDialog* w) {
        cierre_visible = w->windowFlags().testFlag(Qt::WindowCloseButtonHint);
        // Both ways of leaving are tried, since each takes its own path through a dialog; the
        // window has to survive the two.
        w->close();
        w->reject();
        sigue_abierta = w->isVisible();
        hijo<QLineEdit>(w, "txtactual")->setText(u.clave);
        hijo<QLineEdit>(w, "txtnueva")->setText("Nueva2026");
        hijo<QLineEdit>(w, "txtconfirma")->setText("Nueva2026");
        pulsar(w, "btnactualizar");
    });

    ASSERT_TRUE(arranque::main_sistema()) << g_.guion.textos().join(" / ").toStdString();
    EXPECT_EQ(conductor_.vistas,
              std::vector<QString>({"frm_ulmar", "frm_registra_estacion", "frm_acceso", "frm_cambia_clave"}));
    // One text per step, in order. The password was expired as well as marked for change, yet a
    // single notice appears because the one change settles both.
    EXPECT_EQ(g_.guion.textos(), QStringList({QString::fromUtf8("Estación registrada para su uso en el sistema"),
                                              "El usuario ingresado no se encuentra registrado",
                                              "La clave ingresada no es correcta",
                                              "El usuario no esta habilitado para la sucursal seleccinada",
                                              QString::fromUtf8(arranque::kDebeCambiarClave)}));
    EXPECT_EQ(tras, QStringList({"||", u.nombre + "||", u.nombre + "|" + u.clave + "|"}));
    EXPECT_FALSE(cierre_visible);
    EXPECT_TRUE(sigue_abierta);

    // The workstation was registered with this computer's identity, enabled.
    EXPECT_EQ(codigo, serie);
    const Cursor e = filas("Select Id_Estacion, Descripcion, Anota_Registrador, Nombre_Responsable, FecRegistro, Estado "
                           "from seg_estaciones Where serial_hdd = " + literal(serie));
    ASSERT_EQ(e.filas(), 1);
    EXPECT_EQ(e.texto(0, "Anota_Registrador"), "PRIMER PISO");
    EXPECT_EQ(e.valor(0, "FecRegistro").fecha(), QDate::currentDate());
    EXPECT_EQ(e.valor(0, "Estado").entero(), 1);

    // The run context: the user, his branch, an open session on this workstation.
    auto& c = app();
    EXPECT_TRUE(c.lProduccion);
    ASSERT_TRUE(c.oUser && c.oSuc && c.oSes);
    EXPECT_EQ(c.oUser->Id_User().t(), u.id);
    // The contract in force has to travel with the user; SinContratoVigenteNoHaySesion covers the
    // user who has none.
    EXPECT_TRUE(c.oUser->anexo("oContrato"));
    EXPECT_EQ(c.oSuc->Id_Sucursal().t(), permitida);
    Cursor s = sesiones_de(u.id);
    // A single row: the three refused attempts opened no session.
    ASSERT_EQ(s.filas(), 1);
    EXPECT_EQ(s.texto(0, "Id_Sesion"), c.oSes->Id_Sesion().t());
    EXPECT_EQ(s.texto(0, "Id_Estacion"), e.texto(0, "Id_Estacion"));
    EXPECT_EQ(s.valor(0, "Fec_Ingreso").fecha(), QDate::currentDate());
    EXPECT_EQ(s.texto(0, "Hor_Ingreso").size(), 5);
    EXPECT_FALSE(s.valor(0, "Fec_Salida").fecha().isValid());
    EXPECT_EQ(s.valor(0, "Estado").entero(), 1);

    // The new password is stored, the mark cleared, in memory and in the table.
    const auto guardado = leer_usuario(u.id);
    // The table holds the enciphered form, so the expected password is enciphered before
    // comparing.
    EXPECT_EQ(guardado.Clave_User().t(), c.oSistema->encriptar("Nueva2026"));
    EXPECT_EQ(guardado.Cambia_Clave().entero(), 0);
    // Only a lower bound is checked, because the new term depends on the SEG04 parameter.
    EXPECT_GE(guardado.Fecha_Vcmto_clave().fecha(), QDate::currentDate());
    EXPECT_EQ(c.oUser->Cambia_Clave().entero(), 0);

    // The main screen stands with the user's menu, in his module, and polls.
    auto* p = arranque::principal();
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->isVisible());
    EXPECT_EQ(p->windowTitle(), "VIRL 4.0");
    EXPECT_EQ(c.oMenu, p->menu());
    EXPECT_EQ(c.pcModulo, "01");
    ASSERT_TRUE(p->MenSistema());
    QStringList pads;
    for (QAction* a : p->MenSistema()->actions()) pads << a->text();
    // Only the presence of these two headings is required, so other modules may add theirs without
    // breaking the test.
    EXPECT_TRUE(pads.contains("Estaciones y Sesiones")) << pads.join(", ").toStdString();
    EXPECT_TRUE(pads.contains("Mensajes")) << pads.join(", ").toStdString();
    ASSERT_TRUE(p->verificacion());
    EXPECT_TRUE(p->tiene_cierre());

    // The close box asks; "N" leaves everything as it was.
    g_.guion.mostrados.clear();
    g_.guion.respuestas_mensaje = {"N"};
    p->close();
    EXPECT_TRUE(p->isVisible());
    EXPECT_EQ(fines_, 0);
    EXPECT_EQ(g_.guion.textos(), QStringList({QString::fromUtf8(arranque::kPreguntaCierre)}));
    EXPECT_EQ(g_.guion.mostrados.at(0).tipo, "P");
    EXPECT_EQ(sesiones_de(u.id).valor(0, "Estado").entero(), 1);

    // "S" closes the session row and ends the program.
    g_.guion.respuestas_mensaje = {"S"};
    p->close();
    EXPECT_EQ(fines_, 1);
    EXPECT_FALSE(p->isVisible());
    EXPECT_FALSE(p->tiene_cierre());
    // The cursor read before is a snapshot of the open session, so the row has to be queried
    // again.
    s = sesiones_de(u.id);
    EXPECT_EQ(s.valor(0, "Estado").entero(), 0);
    EXPECT_EQ(s.valor(0, "Fec_Salida").fecha(), QDate::currentDate());
    EXPECT_EQ(s.texto(0, "Hor_Salida").size(), 5);
}

// Checks how wrong passwords are counted when the login name changes between attempts, and that
// reaching the limit ends the start without a session.
TEST_F(Arranque, ElLimiteDeClavesMalasRegistraUnIngresoFallidoYTermina) {
    const QString suc = sucursal("SEDE CENTRO");
    OpcionesUsuario o;
    o.sucursales = {suc};
    const Usuario u = usuario(o), otro = usuario(o);
    en_estacion_registrada();
    // Wrong passwords for two login names add up in one counter: the third
    // (SEG01 is 3) ends the dialog and counts against the name typed with it.
    QStringList abierta;
    conductor_.cuando("frm_acceso", [&](QDialog* w) {
        entrar(w, otro.nombre, "mala", suc);
        abierta << (w->isVisible() ? "si" : "no");
        // One character too many here and only the first five below: a password that merely begins
        // like the right one must be refused too.
        entrar(w, u.nombre, u.clave + "1", suc);
        abierta << (w->isVisible() ? "si" : "no");
        entrar(w, u.nombre, u.clave.left(5), suc);
        abierta << (w->isVisible() ? "si" : "no");
    });
    EXPECT_FALSE(arranque::main_sistema());
    EXPECT_EQ(abierta, QStringList({"si", "si", "no"}));
    EXPECT_EQ(g_.guion.textos(), QStringList({"La clave ingresada no es correcta", "La clave ingresada no es correcta",
                                              "Ha ingresado la clave incorrecta 03 veces, se cerrar el sistema"}));
    // This user failed twice and the other once, but only the attempt that reached the limit is
    // written down: 1 here and 0 for the other.
    EXPECT_EQ(leer_usuario(u.id).Int_Fallido().entero(), 1);
    EXPECT_EQ(leer_usuario(otro.id).Int_Fallido().entero(), 0);
    EXPECT_EQ(sesiones_de(u.id).filas(), 0);
    EXPECT_EQ(fines_, 0) << "the start ends by itself: the shut-down handler is not involved";
}

// A blocked user gives the right password and is still refused, before a session row exists.
TEST_F(Arranque, UnUsuarioBloqueadoSeDetieneAntesDeCualquierSesion) {
    const QString suc = sucursal("SEDE CENTRO");
    OpcionesUsuario o;
    o.sucursales = {suc};
    o.int_fallido = arranque::kIntentosBloqueo;
    // The change mark is set as well, to prove that the block is looked at before the password
    // change.
    o.cambia_clave = 1;
    const Usuario u = usuario(o);
    en_estacion_registrada();
    conductor_.cuando("frm_acceso", [&](QDialog* w) { entrar(w, u.nombre, u.clave, suc); });
    EXPECT_FALSE(arranque::main_sistema());
    EXPECT_EQ(conductor_.vistas, std::vector<QString>({"frm_ulmar", "frm_acceso"})) << "no password change";
    EXPECT_EQ(g_.guion.textos(), QStringList({QString::fromUtf8(arranque::kUsuarioBloqueado)}));
    EXPECT_EQ(g_.guion.mostrados.at(0).tipo, "M");
    EXPECT_EQ(sesiones_de(u.id).filas(), 0);
    // The refusal leaves the counter as it was instead of raising it further.
    EXPECT_EQ(leer_usuario(u.id).Int_Fallido().entero(), arranque::kIntentosBloqueo);
}

// Pairs the change mark with different expiry dates and checks which notices appear and in what
// order. The mark is handled first, and the expiry is then judged on the date that the change has
// just set.
TEST_F(Arranque, ElCambioObligadoYLaClaveVencidaEnSuOrden) {
    const QString suc = sucursal("SEDE CLAVES");
    const QString debe = QString::fromUtf8(arranque::kDebeCambiarClave), caducada = QString::fromUtf8(arranque::kClaveCaducada);
    const QDate hoy = QDate::currentDate();
    struct Caso {
        int cambia_clave;
        QDate vence;  // an empty date is stored as 1900-01-01
        // The value SEG04 takes while the password is being changed. With -1 the renewed password
        // is already past its date, which brings a second notice.
        int seg04;
        QStringList avisos;
    } casos[] = {
        {1, hoy.addDays(30), 30, {debe}},
        {0, hoy.addDays(-1), 30, {caducada}},
        {0, QDate(), 30, {caducada}},
        {0, hoy, 30, {}},  // valid up to and including its day
        {1, hoy.addDays(-1), 30, {debe}},  // one change renews it
        {1, hoy.addDays(30), -1, {debe, caducada}},  // the change leaves it expired already
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(QString("%1 %2 %3").arg(caso.cambia_clave).arg(caso.vence.toString()).arg(caso.seg04).toStdString());
        OpcionesUsuario o;
        o.sucursales = {suc};
        o.cambia_clave = caso.cambia_clave;
        o.vence = caso.vence;
        const Usuario u = usuario(o);
        // Each case starts on a new workstation with a new user, so nothing carries over from the
        // case before.
        en_estacion_registrada();
        g_.guion.mostrados.clear();
        conductor_.cuando("frm_acceso", [&](QDialog* w) { entrar(w, u.nombre, u.clave, suc); });
        QString actual = u.clave;
        int cambios = 0;
        // One handler per change the case expects: none is left for the next case.
        for (qsizetype i = 0; i < caso.avisos.size(); ++i)
            conductor_.cuando("frm_cambia_clave", [&](QDialog* w) {
                // Set inside the handler because the start loads the parameters itself; a value
                // set earlier would not belong to this run.
                app().oSet->poner("SEG04", Valor(caso.seg04));
                // The counter makes each password differ from the last: "Nueva1" and then "Nueva2"
                // in the case with two changes.
                const QString nueva = "Nueva" + QString::number(++cambios);
                hijo<QLineEdit>(w, "txtactual")->setText(actual);
                hijo<QLineEdit>(w, "txtnueva")->setText(nueva);
                hijo<QLineEdit>(w, "txtconfirma")->setText(nueva);
                pulsar(w, "btnactualizar");
                // The new password becomes the current one only if the window closed, that is, if
                // the change was accepted. The next handler types it as the old password, and the
                // final check compares it with the table.
                if (!w->isVisible()) actual = nueva;
            });
        ASSERT_TRUE(arranque::main_sistema()) << g_.guion.textos().join(" / ").toStdString();
        EXPECT_EQ(g_.guion.textos(), caso.avisos);
        EXPECT_EQ(cambios, caso.avisos.size()) << "one forced change after each notice";
        EXPECT_EQ(leer_usuario(u.id).Clave_User().t(), app().oSistema->encriptar(actual));
        // The same clean-up as TearDown, needed here because every pass of the loop runs a
        // complete start.
        arranque::liberar();
        prueba::recrear_conexion();
    }
}

// The name, password and branch are all valid; the missing contract alone must stop the start,
// with its own message and without a session row.
TEST_F(Arranque, SinContratoVigenteNoHaySesion) {
    const QString suc = sucursal("SEDE CENTRO");
    OpcionesUsuario o;
    o.sucursales = {suc};
    o.contrato = false;
    const Usuario u = usuario(o);
    en_estacion_registrada();
    conductor_.cuando("frm_acceso", [&](QDialog* w) { entrar(w, u.nombre, u.clave, suc); });
    EXPECT_FALSE(arranque::main_sistema());
    EXPECT_EQ(g_.guion.textos(), QStringList({QString::fromUtf8(kSinContrato)}));
    EXPECT_EQ(sesiones_de(u.id).filas(), 0);
}

// Two computers that must not get as far as the login: one registered but blocked, and one that is
// unknown and whose user declines to register it.
TEST_F(Arranque, EstacionBloqueadaOSinRegistrarNoLleganAlAcceso) {
    en_estacion_registrada(0);
    EXPECT_FALSE(arranque::main_sistema());
    EXPECT_EQ(conductor_.vistas, std::vector<QString>({"frm_ulmar"}));
    EXPECT_EQ(g_.guion.textos(), QStringList({QString::fromUtf8(arranque::kEstacionBloqueada)}));

    // A new computer whose registration window is closed ends without a message.
    g_.guion.mostrados.clear();
    // The same Conductor serves both halves, so the windows of the first are forgotten before the
    // second.
    conductor_.vistas.clear();
    // A new identity without a workstation row makes this an unknown computer.
    fijar_identidad();
    conductor_.cuando("frm_ulmar", [](QDialog* w) { w->done(0); });
    conductor_.cuando("frm_registra_estacion", [](QDialog* w) { w->close(); });
    EXPECT_FALSE(arranque::main_sistema());
    EXPECT_EQ(conductor_.vistas, std::vector<QString>({"frm_ulmar", "frm_registra_estacion"}));
    EXPECT_TRUE(g_.guion.mostrados.empty());
}

// Runs both kinds of start, production and development, with the connection file missing and with
// one that cannot be deciphered. Each must end in one message, before any window opens.
TEST_F(Arranque, SinAjustesDeConexionUtilesAmbosArranquesSeDetienenConUnMensaje) {
    const QString archivo = ajustes::ruta(ajustes::kArchivoConexion);
    struct Caso {
        const char* que;
        std::function<bool()> arrancar;
        std::function<void()> estropear;
    };
    auto sin_archivo = [&] { QFile::remove(archivo); };
    // The file keeps its layout of a key, a bar and base64 text, but the text was never
    // enciphered. The start therefore gets past the reading and has to notice the failure when
    // deciphering.
    auto indescifrable = [&] {
        QFile f(archivo);
        // A fatal assertion needs a function that returns void, which this lambda is.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        for (const char* clave : {"Driver", "Servidor", "Usuario", "Clave", "Base_Datos"})
            f.write(QByteArray(clave) + "|" + QByteArray("sin cifrar").toBase64() + "\r\n");
    };
    // The two starts are wrapped alike so that one table can hold both.
    auto produccion = [] { return arranque::main_sistema(); };
    auto desarrollo = [] { return setdesarollo(nullptr); };
    const Caso casos[] = {{"producción sin archivo", produccion, sin_archivo},
                          {"producción indescifrable", produccion, indescifrable},
                          {"desarrollo sin archivo", desarrollo, sin_archivo},
                          {"desarrollo indescifrable", desarrollo, indescifrable}};
    // If the settings were not checked first, this unknown computer would bring up the
    // registration window, and vistas would show it.
    fijar_identidad();  // a computer not registered yet
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.que);
        caso.estropear();
        g_.guion.mostrados.clear();
        conductor_.vistas.clear();
        EXPECT_FALSE(caso.arrancar());
        // One message that names the file; neither the splash nor the registration window.
        ASSERT_EQ(g_.guion.mostrados.size(), 1u) << g_.guion.textos().join(" / ").toStdString();
        EXPECT_TRUE(g_.guion.mostrados[0].texto.contains(archivo)) << g_.guion.mostrados[0].texto.toStdString();
        EXPECT_EQ(g_.guion.mostrados[0].tipo, "M");
        EXPECT_TRUE(conductor_.vistas.empty());
        // A good file is written back after each case, so the next one spoils a valid file and
        // later tests can connect.
        instalacion::escribir_conexion(prueba::carpeta(), prueba::valores_servidor(), ajustes::frase_clave());
    }
}

// Every entry of the starting menu (the modules "00" to "07") runs a window
// or program of the application; the about window is among them, open to
// every user.
TEST(MenuInicial, SoloNombraLoRegistradoYAbreAcercaDe) {
    REQUIERE_SERVIDOR();
    // The menu is asked for a name that is no user's, so an entry marked as accessible here is
    // open without any personal permission.
    const Cursor c = Datos::aa_clase_base_datos_aa().llamar_cursor("prg_menu_total_usuario", {"NADIE"});
    int acerca_de = 0;
    for (int i = 0; i < c.filas(); ++i) {
        const QString modulo = c.texto(i, "Id_Modulo"), comando = c.texto(i, "Comando");
        // Keeps entries of type "E" whose module is a 0 and one digit: "07" stays, while "10" and
        // "0A" are passed over.
        if (c.texto(i, "Tipo_Menu") != "E" || modulo.size() != 2 || !modulo.startsWith('0') || !modulo.at(1).isDigit())
            continue;
        SCOPED_TRACE((modulo + " " + c.texto(i, "Id_Menu") + comando).toStdString());
        const auto accion = comando_menu::analizar(comando);
        // Stops here if the command cannot be parsed, since the lines below read the result.
        ASSERT_TRUE(accion);
        // Windows and programs are kept in separate registries, so each name is looked up in the
        // one its kind calls for.
        if (accion->tipo == comando_menu::Accion::Tipo::Form) {
            EXPECT_TRUE(ventanas::existe_ventana(accion->nombre));
        } else {
            EXPECT_TRUE(ventanas::existe_programa(accion->nombre));
        }
        if (accion->nombre == "frm_acercade") {
            ++acerca_de;
            EXPECT_EQ(modulo, "00");
            EXPECT_EQ(c.valor(i, "Acceso").entero(), 1);
        }
    }
    // Requires exactly one such entry, which also makes the test fail if the query returns no rows
    // and the loop checks nothing.
    EXPECT_EQ(acerca_de, 1);
}

// The parameter has to begin with the program's whole version: a suffix such as ".2" is accepted,
// while a value one character short, a different one or an empty one is not.
TEST(Version, ElParametroDebeEmpezarConLaVersionDelPrograma) {
    struct Caso {
        const char* prg00;
        bool vigente;
    };
    for (const Caso c : {Caso{"4.00.04042026", true}, Caso{"4.00.04042026.2", true}, Caso{"4.00.01012026", false},
                         Caso{"4.00.0404202", false}, Caso{"3.00.04042026", false}, Caso{"", false}})
        EXPECT_EQ(arranque::version_vigente(c.prg00), c.vigente) << c.prg00;
}

// The start itself with PRG00 as the parameters of this run hold it (set
// while the splash shows, after the parameters were loaded): an old value
// stops before the login with the message that names it.
TEST_F(Arranque, UnaVersionNoActualizadaSeDetieneAntesDelAcceso) {
    struct Caso {
        const char* prg00;
        bool llega_al_acceso;
    };
    for (const Caso c : {Caso{"4.00.01012026", false}, Caso{"3.00.04042026", false}, Caso{"4.00.04042026.2", true}}) {
        g_.guion.mostrados.clear();
        conductor_.vistas.clear();
        // The workstation is set up by hand because en_estacion_registrada queues a splash handler
        // that only closes the window, and here the splash must also change PRG00.
        const QString serie = fijar_identidad();
        estacion("CAJA " + serie.right(6), 1, serie);
        conductor_.cuando("frm_ulmar", [&](QDialog* w) {
            app().oSet->poner("PRG00", QString::fromLatin1(c.prg00));
            w->done(0);
        });
        // When the version is accepted the login is closed unused, so the start returns false in
        // all three cases. What tells them apart is the windows seen and the message shown.
        conductor_.cuando("frm_acceso", [](QDialog* w) { w->close(); });
        EXPECT_FALSE(arranque::main_sistema()) << c.prg00;
        if (c.llega_al_acceso) {
            EXPECT_EQ(conductor_.vistas, std::vector<QString>({"frm_ulmar", "frm_acceso"})) << c.prg00;
            EXPECT_TRUE(g_.guion.mostrados.empty()) << c.prg00;
        } else {
            EXPECT_EQ(conductor_.vistas, std::vector<QString>({"frm_ulmar"})) << c.prg00;
            EXPECT_EQ(g_.guion.textos(),
                      QStringList({QString::fromUtf8("Esta tratando de ejecutar una versión no actualizada del sistema, "
                                                     "Comuniquese con el Administrador del Sistema y Solicite la "
                                                     "Version: ") +
                                   c.prg00}))
                << c.prg00;
            // The check above does not stop the test, so an empty list is possible here and must
            // not be indexed.
            if (!g_.guion.mostrados.empty()) { EXPECT_EQ(g_.guion.mostrados.at(0).tipo, "M"); }
        }
        // Released inside the loop, so that the next case loads the parameters afresh and does not
        // inherit this PRG00.
        arranque::liberar();
        prueba::recrear_conexion();
    }
}

// Steps the animation by hand instead of waiting for it, so the number of ticks and the picture's
// position can be checked exactly.
TEST(Presentacion, CreceHastaLlenarseEsperaYSeCierraSola) {
    int tics = 0;
    QRect tras_el_vigesimo, al_final;
    QVariant antes;
    Conductor conductor;
    conductor.cuando("frm_ulmar", [&](QDialog* d) {
        auto* w = static_cast<frm_ulmar*>(d);
        // With the timer stopped, only the loop below calls paso and tics counts every step.
        w->reloj()->stop();
        antes = w->retorno;
        // The limit of 1000 ends the loop if the window never closes by itself; the count check
        // then fails.
        while (w->isVisible() && tics < 1000) {
            w->paso();
            ++tics;
            if (tics == 20) tras_el_vigesimo = w->foto()->geometry();
        }
        al_final = w->foto()->geometry();
    });
    const QVariant r = ventanas::abrir("frm_ulmar");
    EXPECT_EQ(antes, QVariant(QString("X")));
    EXPECT_EQ(r, QVariant(QString("S")));
    // 19 quiet ticks, 63 of growth (the height is the last to fill), 75 of waiting
    // counted from the tick that filled it.
    EXPECT_EQ(tics, 19 + 63 + 74);
    // The first growth step: 300 x 125 plus 5 and 2, centred again with both edges rounded down.
    EXPECT_EQ(tras_el_vigesimo, QRect(147, 61, 305, 127));
    EXPECT_EQ(al_final, QRect(0, 0, 600, 250));
}

}  // namespace
