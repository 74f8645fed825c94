/*
 * Checks what passes between two logged-in users through the server: messages, orders to close a
 * session, and the poll that picks up both. The tests change user with usar, register in a
 * Conductor what to do in a window before it opens, and then read the tables to see what was
 * stored. The poll advances by calls to tic made by hand, not by its timer. A second fixture
 * points the connection at an address without a server and checks that ticks arriving while a box
 * is open neither count nor raise boxes of their own.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QThread>
#include <functional>
#include <unistd.h>

#include "app/arranque.h"
#include "tests/comun/ayuda_seguridad.h"
#include "tests/comun/conductor.h"
#include "core/cnxbd.h"
#include "core/datos_base.h"
#include "core/gestor_bd.h"
#include "core/mensajes.h"
#include "datos/registry/datos_generales.h"
#include "security/frm_cierre.h"
#include "tests/comun/entorno.h"
#include "ui/base/controles.h"
#include "ui/base/ventanas.h"
#include "ui/pantalla/verificacion.h"

// Two users logged in on two workstations against one server, each with the
// run context of his own program: what one sends, the other's poll shows.
namespace {
using namespace prueba_seguridad;
using prueba_ui::hijo;
using prueba_ui::pulsar;

// Keeps the order of the combo, so a caller can look for one text or make sure that another is
// missing.
QStringList textos_combo(controles_base::cmb* c) {
    QStringList l;
    for (int i = 0; i < c->count(); ++i) l << c->itemText(i);
    return l;
}

class DosPuestos : public ::testing::Test {
protected:
    // The two users have different names and passwords, so a window that mixed up sender and
    // receiver would show the wrong one. The station names get a unique suffix, which is why the
    // tests compare only their fixed beginning, such as CAJA 1.
    void SetUp() override {
        REQUIERE_SERVIDOR();
        OpcionesUsuario o;
        o.nombres = "ANA MARIA";
        o.apepat = "TORRES";
        o.apemat = "VEGA";
        o.clave = "Remite1";
        emisor_ = std::make_unique<Puesto>(usuario(o), "CAJA 1 " + prueba_ui::clave_unica("", 4));
        o.nombres = "LUIS";
        o.apepat = "PAREDES";
        o.apemat = "SOTO";
        o.clave = "Recibe1";
        receptor_ = std::make_unique<Puesto>(usuario(o), "ATENCION 2 " + prueba_ui::clave_unica("", 4));
        // Puts a counter where the program would end, so a test can see that the end was reached,
        // and how many times, and go on checking afterwards.
        arranque::poner_fin([this] { ++fines_; });
    }
    void TearDown() override {
        // The function set in SetUp captures this fixture, so it is taken out before the fixture
        // goes away.
        arranque::poner_fin({});
        receptor_.reset();
        emisor_.reset();
    }

    // The poll of the receiving program, as the main window hosts it.
    pantalla::verificacion& sondeo() {
        // Made on first use, after the test has switched to the receiver. Later calls give the
        // same object, so its counter and its running state carry over from one poll to the next.
        if (!sondeo_) {
            sondeo_ = std::make_unique<pantalla::verificacion>();
            sondeo_->Iniciar_verificacion = true;
        }
        return *sondeo_;
    }
    // The ticks up to and including the one that polls.
    void hasta_revisar() {
        // The limit is inclusive because kTicsPorRevision ticks only count and one more polls: 101
        // calls when it is 100. This holds when the counter starts at 0; from any higher value the
        // poll would come earlier in the loop.
        for (int i = 0; i <= pantalla::verificacion::kTicsPorRevision; ++i) sondeo().tic();
    }

    // Sends through the real window as the sender and returns the id of the new row. It leaves the
    // receiver active, so a test that goes on as the sender must call usar again. The subject must
    // be unique, because the row is found by recipient and subject and the first match is taken.
    QString enviar_mensaje(const QString& asunto, const QString& texto) {
        emisor_->usar();
        QString id;
        Conductor conductor;
        conductor.cuando("frm_envia_mensaje", [&](QDialog* w) {
            hijo<controles_base::cmb>(w, "cmbdestinatario")->poner_valor(receptor_->usuario.id);
            hijo<QLineEdit>(w, "txtasunto")->setText(asunto);
            hijo<controles_base::edt>(w, "edtmensaje")->poner_valor(texto);
            pulsar(w, "btnenviar");
        });
        ventanas::abrir("frm_envia_mensaje");
        const Cursor c = filas("Select Id_Mensaje from prg_mensajes Where Id_User_Destino = " + literal(receptor_->usuario.id) +
                               " and Titulo = " + literal(asunto));
        id = c.texto(0, "Id_Mensaje");
        receptor_->usar();
        return id;
    }

    // Collects the boxes shown while either user is active. A test clears mostrados when it wants
    // to compare only what comes next.
    mensajes::GuionActivo g_;
    std::unique_ptr<Puesto> emisor_, receptor_;
    std::unique_ptr<pantalla::verificacion> sondeo_;
    int fines_ = 0;
};

TEST_F(DosPuestos, ElMensajeSeMuestraEnLaSiguienteRevisionHastaQueSeLee) {
    // The sender sees every active user but himself, by name.
    emisor_->usar();
    QString remitente;
    QStringList destinatarios;
    QStringList avisos;
    Conductor conductor;
    conductor.cuando("frm_envia_mensaje", [&](QDialog* w) {
        remitente = hijo<QLineEdit>(w, "txtremitente")->text();
        auto* combo = hijo<controles_base::cmb>(w, "cmbdestinatario");
        destinatarios = textos_combo(combo);
        // First of four presses, with one more field filled before each of the others: no
        // recipient, no subject, no message, then complete. They give the four texts expected
        // below in that order.
        pulsar(w, "btnenviar");
        combo->poner_valor(receptor_->usuario.id);
        pulsar(w, "btnenviar");
        hijo<QLineEdit>(w, "txtasunto")->setText("CORTE PROGRAMADO");
        pulsar(w, "btnenviar");
        hijo<controles_base::edt>(w, "edtmensaje")->poner_valor("REVISAR LA RUTA 12");
        pulsar(w, "btnenviar");
    });
    ventanas::abrir("frm_envia_mensaje");
    EXPECT_EQ(remitente, "ANA MARIA TORRES VEGA - " + emisor_->usuario.nombre);
    EXPECT_EQ(g_.guion.textos(),
              QStringList({"Seleccione destinatario", "Ingrese asunto", "Ingrese mensaje", "Mensaje Enviado"}));
    const QString al_receptor = receptor_->usuario.nombre + " - LUIS PAREDES SOTO [CONECTADO]";
    EXPECT_TRUE(destinatarios.contains(al_receptor)) << destinatarios.join(" / ").toStdString();
    for (const QString& d : destinatarios) EXPECT_FALSE(d.startsWith(emisor_->usuario.nombre + " - ")) << "not to himself";

    const Cursor enviado = filas("Select * from prg_mensajes Where Id_User_Destino = " + literal(receptor_->usuario.id));
    // One row after four presses: the three refused ones stored nothing.
    ASSERT_EQ(enviado.filas(), 1);
    const QString id = enviado.texto(0, "Id_Mensaje");
    EXPECT_EQ(enviado.texto(0, "Id_User_Origen"), emisor_->usuario.id);
    EXPECT_EQ(enviado.texto(0, "Id_Estacion_Origen"), emisor_->estacion);
    EXPECT_EQ(enviado.texto(0, "Id_Estacion_Lectura"), "");
    EXPECT_EQ(enviado.valor(0, "Fec_Emision").fecha(), QDate::currentDate());
    EXPECT_EQ(enviado.valor(0, "Estado").entero(), 1);

    // 100 ticks are only counted; the 101st polls: the message opens once,
    // and while it is open the ticks of the timer count nothing.
    receptor_->usar();
    g_.guion.mostrados.clear();
    QString titulo, de, asunto, texto, estacion;
    int contador_dentro = -1;
    bool revisando = false;
    conductor.cuando("frm_leer_mensaje", [&](QDialog* w) {
        titulo = w->windowTitle();
        de = hijo<QLineEdit>(w, "txtde")->text();
        asunto = hijo<QLineEdit>(w, "txtasunto")->text();
        estacion = hijo<QLineEdit>(w, "txtestacion")->text();
        texto = hijo<QPlainTextEdit>(w, "edtmensaje")->toPlainText();
        revisando = sondeo().revisando();
        // Counted ticks would be enough for two more polls (202) and would leave the counter at
        // 98, so the 0 expected below cannot come from a counter that went round.
        for (int i = 0; i < 300; ++i) sondeo().tic();
        contador_dentro = sondeo().Contador_verificacion;
        // Only the beginning of the real password, Recibe1, so it must be refused and the message
        // must stay unread.
        hijo<QLineEdit>(w, "txtclave")->setText("Recibe");
        pulsar(w, "btnleer");
        w->close();
    });
    for (int i = 0; i < pantalla::verificacion::kTicsPorRevision; ++i) sondeo().tic();
    // The one window seen so far is the sender's own, opened with the same conductor. The reading
    // window makes it two.
    EXPECT_TRUE(conductor.vistas.size() == 1u) << "nothing before the 101st tick";
    sondeo().tic();
    ASSERT_EQ(conductor.vistas.size(), 2u);
    EXPECT_EQ(conductor.vistas.back(), "frm_leer_mensaje");
    EXPECT_EQ(titulo, "Lectura de Mensaje: " + id);
    EXPECT_EQ(de, "ANA MARIA TORRES VEGA - " + emisor_->usuario.nombre);
    EXPECT_EQ(asunto, "CORTE PROGRAMADO");
    EXPECT_EQ(texto, "REVISAR LA RUTA 12");
    EXPECT_TRUE(estacion.startsWith("CAJA 1 "));
    EXPECT_TRUE(revisando);
    EXPECT_EQ(contador_dentro, 0) << "no tick is counted while the poll runs";
    EXPECT_EQ(g_.guion.textos(), QStringList({"La clave ingresada no es correcta"}));
    EXPECT_EQ(filas("Select Estado from prg_mensajes Where Id_Mensaje = " + literal(id)).valor(0, "Estado").entero(), 1);

    // Closed unread, it comes back at the next poll; the right password marks it read.
    bool leer_activo = true;
    QColor letra;
    conductor.cuando("frm_leer_mensaje", [&](QDialog* w) {
        // The password is accepted with blanks around it. The button and the colour are looked at
        // before close, while the window is still there to ask.
        hijo<QLineEdit>(w, "txtclave")->setText("  Recibe1 ");
        pulsar(w, "btnleer");
        leer_activo = hijo<QAbstractButton>(w, "btnleer")->isEnabled();
        auto* texto_leido = hijo<QPlainTextEdit>(w, "edtmensaje");
        // Applies the style before the palette is read; a colour that comes from a style could
        // otherwise be missing from it.
        texto_leido->ensurePolished();
        letra = texto_leido->palette().color(QPalette::Text);
        w->close();
    });
    hasta_revisar();
    ASSERT_EQ(conductor.vistas.size(), 3u);
    EXPECT_FALSE(leer_activo);
    EXPECT_EQ(letra, QColor(Qt::blue)) << "the message read is shown in blue";
    const Cursor leido = filas("Select * from prg_mensajes Where Id_Mensaje = " + literal(id));
    EXPECT_EQ(leido.valor(0, "Estado").entero(), 0);
    EXPECT_EQ(leido.texto(0, "Id_Estacion_Lectura"), receptor_->estacion);
    EXPECT_EQ(leido.valor(0, "Fec_Recep").fecha(), QDate::currentDate());
    EXPECT_EQ(leido.texto(0, "Hor_Recep").size(), 5);

    // Read, it never shows again.
    hasta_revisar();
    EXPECT_EQ(conductor.vistas.size(), 3u);
}

TEST_F(DosPuestos, DosMensajesYUnaOrdenDeCierreEnUnaRevision) {
    // Both are sent before the receiver polls, so a single poll finds two waiting messages. The
    // unique endings let enviar_mensaje tell its own row from others.
    const QString primero = enviar_mensaje("PRIMERO " + prueba_ui::clave_unica("", 4), "UNO");
    const QString segundo = enviar_mensaje("SEGUNDO " + prueba_ui::clave_unica("", 4), "DOS");
    ASSERT_FALSE(primero.isEmpty());
    ASSERT_FALSE(segundo.isEmpty());

    // The sender also has a session of his own on another workstation: the
    // close-order window offers neither of his sessions.
    emisor_->usar();
    const auto otra_mia = sesion_abierta(emisor_->usuario.id, estacion("CAJA 3 " + prueba_ui::clave_unica("", 4)));
    // Has the form of the combo's values: session, bar, station. The loop further down cuts out
    // the part before the bar to compare sessions alone.
    const QString objetivo = receptor_->contexto.oSes->Id_Sesion().t() + "|" + receptor_->estacion;
    QStringList ofrecidas, valores;
    g_.guion.mostrados.clear();
    Conductor conductor;
    conductor.cuando("frm_orden_cierre_sistema", [&](QDialog* w) {
        auto* combo = hijo<controles_base::cmb>(w, "cmbsesiones");
        for (int i = 0; i < combo->count(); ++i) {
            ofrecidas << combo->itemText(i);
            valores << combo->itemData(i).toString();
        }
        // Pressed three times: without a station, without a message, and complete. As with the
        // messages, only the last press may store an order.
        pulsar(w, "btnenviar");
        combo->poner_valor(objetivo);
        pulsar(w, "btnenviar");
        hijo<controles_base::edt>(w, "edtmensaje")->poner_valor("CIERRE PARA MANTENIMIENTO");
        pulsar(w, "btnenviar");
    });
    ventanas::abrir("frm_orden_cierre_sistema");
    EXPECT_EQ(g_.guion.textos(), QStringList({QString::fromUtf8("Seleccione Estación"),
                                              "Ingrese mensaje a replicar como aviso de pagado", "Orden de cierre enviada"}));
    EXPECT_TRUE(valores.contains(objetivo));
    for (const QString& v : valores) {
        EXPECT_NE(v.section('|', 0, 0), emisor_->contexto.oSes->Id_Sesion().t());
        EXPECT_NE(v.section('|', 0, 0), otra_mia->Id_Sesion().t());
    }
    // ofrecidas and valores were filled side by side, so one index serves both. The assertion must
    // come before its use, because indexOf gives -1 for a value that is not there.
    const int i = int(valores.indexOf(objetivo));
    ASSERT_GE(i, 0);
    EXPECT_TRUE(ofrecidas[i].endsWith(" - " + receptor_->usuario.nombre)) << ofrecidas[i].toStdString();
    EXPECT_TRUE(ofrecidas[i].startsWith("ATENCION 2 "));

    Cursor orden = filas("Select * from seg_ordencierre Where Id_Sesion_Cerrar = " + literal(receptor_->contexto.oSes->Id_Sesion().t()));
    ASSERT_EQ(orden.filas(), 1);
    const QString id_orden = orden.texto(0, "Id_Orden");
    EXPECT_EQ(orden.texto(0, "Id_Sesion"), emisor_->contexto.oSes->Id_Sesion().t());
    EXPECT_EQ(orden.texto(0, "Id_User"), emisor_->usuario.id);
    EXPECT_EQ(orden.texto(0, "Id_Estacion"), emisor_->estacion);
    EXPECT_EQ(orden.texto(0, "Id_Estacion_Cerrar"), receptor_->estacion);
    EXPECT_EQ(orden.texto(0, "Id_User_Cerrar"), receptor_->usuario.id);
    EXPECT_EQ(orden.texto(0, "Mensaje_Cierre"), "CIERRE PARA MANTENIMIENTO");
    EXPECT_EQ(orden.valor(0, "Vigente").entero(), 1);
    EXPECT_EQ(orden.valor(0, "Estado").entero(), 1);
    // Limited to the sender's session, so orders sent from other sessions do not disturb the count
    // of one.
    const Cursor auditoria = filas("Select Anotacion from seg_bitacora Where Id_Accion = '0006' and Id_Sesion = " +
                                   literal(emisor_->contexto.oSes->Id_Sesion().t()));
    ASSERT_EQ(auditoria.filas(), 1);
    EXPECT_EQ(auditoria.texto(0, "Anotacion"),
              QString::fromUtf8("La sesión: ") + receptor_->contexto.oSes->Id_Sesion().t() + " Orden: " + id_orden);

    // A second order to the same session stays pending when the first is acted on.
    Entidades::seg_ordencierre otra;
    // Stored directly, without the window. It names the same session as the first order but has
    // its own identifier, so the check after the close can tell whether only the accepted order
    // was marked as done.
    otra.Id_Orden() = app().oSistema->generar_indice("SEG09");
    otra.Id_Sesion_Cerrar() = receptor_->contexto.oSes->Id_Sesion();
    otra.Id_User() = emisor_->usuario.id;
    otra.Mensaje_Cierre() = "OTRA";
    otra.Vigente() = 1;
    otra.Estado() = 1;
    ASSERT_GT(Datos::Seguridad().ordencierre_insertar(otra), 0);

    // The receiver's poll: both messages, one after the other, then the notice.
    receptor_->usar();
    QStringList leidos;
    // Registered twice, once for each waiting message. Closing without the password leaves them
    // unread, which must not keep the close notice from coming after them.
    for (int n = 0; n < 2; ++n)
        conductor.cuando("frm_leer_mensaje", [&](QDialog* w) {
            leidos << w->windowTitle();
            w->close();
        });
    QString requerido, aviso;
    conductor.cuando("frm_cierre", [&](QDialog* w) {
        requerido = hijo<QLabel>(w, "lblremitente")->text();
        aviso = hijo<QPlainTextEdit>(w, "edtmensaje")->toPlainText();
        pulsar(w, "btncerrar");
    });
    // Forgets the window used to send the order, since the comparison below takes the whole
    // sequence of windows.
    conductor.vistas.clear();
    hasta_revisar();
    EXPECT_EQ(conductor.vistas, std::vector<QString>({"frm_leer_mensaje", "frm_leer_mensaje", "frm_cierre"}));
    EXPECT_EQ(leidos, QStringList({"Lectura de Mensaje: " + primero, "Lectura de Mensaje: " + segundo}));
    EXPECT_EQ(requerido, "ANA MARIA TORRES VEGA");
    EXPECT_EQ(aviso, "ORDEN: " + id_orden + "\nCIERRE PARA MANTENIMIENTO");

    // Accepted: the order is done, the poll stops for good and the close
    // timer ends the run after closing the session row, without asking.
    orden = filas("Select Vigente, Estado from seg_ordencierre Where Id_Orden = " + literal(id_orden));
    EXPECT_EQ(orden.valor(0, "Vigente").entero(), 0);
    EXPECT_EQ(orden.valor(0, "Estado").entero(), 0);
    EXPECT_EQ(filas("Select Vigente from seg_ordencierre Where Id_Orden = " + literal(otra.Id_Orden().t())).valor(0, "Vigente").entero(), 1);
    EXPECT_FALSE(sondeo().VerifTime->isActive());
    EXPECT_TRUE(sondeo().Cierra->isActive());
    // Accepting the notice only starts the Cierra timer. It cannot fire until events are
    // processed, which the loop below does.
    EXPECT_EQ(fines_, 0);
    g_.guion.mostrados.clear();
    // Runs the event loop by hand until the end function has been called. There are at most 200
    // rounds, each with up to 20 ms of events and a pause of 5 ms, so a timer that does not fire
    // makes the check fail after about five seconds instead of blocking the run.
    for (int n = 0; n < 200 && fines_ == 0; ++n) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    EXPECT_EQ(fines_, 1);
    EXPECT_FALSE(sondeo().Cierra->isActive());
    EXPECT_TRUE(g_.guion.mostrados.empty()) << "nothing asks on the way out";
    const Cursor s = filas("Select Estado, Fec_Salida, Hor_Salida from seg_sesiones Where Id_Sesion = " +
                           literal(receptor_->contexto.oSes->Id_Sesion().t()));
    EXPECT_EQ(s.valor(0, "Estado").entero(), 0);
    EXPECT_EQ(s.valor(0, "Fec_Salida").fecha(), QDate::currentDate());
    // The sender's session is untouched.
    EXPECT_EQ(filas("Select Estado from seg_sesiones Where Id_Sesion = " + literal(emisor_->contexto.oSes->Id_Sesion().t()))
                  .valor(0, "Estado")
                  .entero(),
              1);
}

TEST_F(DosPuestos, ElAvisoDeCierreCuentaVeinteSegundos) {
    receptor_->usar();
    EXPECT_EQ(ventanas::abrir("frm_cierre", {"  "}), QVariant(false)) << "without an order it does not open";

    QStringList rotulos;
    bool abierta_tras_20 = false, encima = false, sin_cierre = false;
    Conductor conductor;
    conductor.cuando("frm_cierre", [&](QDialog* d) {
        auto* w = static_cast<frm_cierre*>(d);
        encima = w->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        sin_cierre = !w->windowFlags().testFlag(Qt::WindowCloseButtonHint);
        EXPECT_TRUE(w->reloj()->isActive());
        EXPECT_EQ(w->reloj()->interval(), 1000);
        // Stops the one-second clock so that paso is called only from here and the count does not
        // depend on real time.
        w->reloj()->stop();
        // Must have no effect: the user cannot dismiss the notice this way, and the labels and
        // visibility gathered next would show it if he could.
        w->reject();
        // The label is read after each step: the first step gives 20 and the twentieth gives 1,
        // with the window still open. The step after the loop, the twenty-first, closes it, and
        // abrir then returns S as the answer.
        for (int i = 0; i < frm_cierre::kSegundos; ++i) {
            w->paso();
            rotulos << hijo<QAbstractButton>(w, "btncerrar")->text();
        }
        abierta_tras_20 = w->isVisible();
        w->paso();
    });
    EXPECT_EQ(ventanas::abrir("frm_cierre", {"0000000001"}), QVariant(QString("S")));
    EXPECT_TRUE(encima);
    EXPECT_TRUE(sin_cierre);
    EXPECT_TRUE(abierta_tras_20);
    ASSERT_EQ(rotulos.size(), 20);
    EXPECT_EQ(rotulos.first(), "&Cerrar Sesion (20 segs)");
    EXPECT_EQ(rotulos.last(), "&Cerrar Sesion (1 segs)");
}

// Scripted boxes that wait as a real modal box does: while the outermost one
// is up, the main window's timers go on ticking (here, `mientras` runs).
class GuionQueEspera : public mensajes::MensajeroGuion {
public:
    std::function<void()> mientras;
    // The base class records the text and picks the scripted answer first, then the wait runs. The
    // user's box is thus listed ahead of any box that the ticks might raise meanwhile.
    bool pregunta_simple(const QString& texto) override {
        const bool r = MensajeroGuion::pregunta_simple(texto);
        esperar();
        return r;
    }
    void aviso_simple(const QString& texto) override {
        MensajeroGuion::aviso_simple(texto);
        esperar();
    }

private:
    void esperar() {
        // Only the outermost box waits. A box raised from inside mientras returns at once, so an
        // unwanted one shows up as an extra text in the list instead of calling mientras again
        // without end. With no function set, the boxes behave as in the base class.
        if (!mientras || abiertos_ > 0) return;
        ++abiertos_;
        mientras();
        --abiertos_;
    }
    int abiertos_ = 0;
};

// The server is down: nothing listens on the address the settings name
// (a loopback address made from the process id, as in the connection tests).
class SondeoSinServidor : public ::testing::Test {
protected:
    void SetUp() override {
        auto& c = app();
        const unsigned pid = unsigned(::getpid());
        // The two low bytes of the process id become the last two parts of the address, so test
        // processes running side by side tend to use different ones. Process 4660 gives 18 and 52,
        // as 4660 = 18 * 256 + 52.
        c.oConexion->servidor = QString("127.202.%1.%2").arg((pid >> 8) & 0xff).arg(pid & 0xff);
        c.oConexion->generar_cadena();
        c.oUser = std::make_shared<Entidades::seg_usuarios>();
        c.oUser->Id_User() = "US001";
        c.oSes = std::make_shared<Entidades::seg_sesiones>();
        c.oSes->Id_Sesion() = "0000000001";
        // The script is a member of the fixture, so TearDown must uninstall it before the fixture
        // is destroyed.
        mensajes::instalar(&guion_);
        sondeo_.Iniciar_verificacion = true;
    }
    void TearDown() override {
        mensajes::instalar(nullptr);
        app().oUser.reset();
        app().oSes.reset();
        // Replaces the connection whose server was changed in SetUp, so the next test does not
        // inherit the dead address.
        prueba::recrear_conexion();
    }
    void tics(int n) {
        for (int i = 0; i < n; ++i) sondeo_.tic();
    }
    // Joined into one standard string so that a failed comparison prints the texts in readable
    // form.
    std::string mostrado() const { return guion_.textos().join('\n').toStdString(); }

    GuionQueEspera guion_;
    pantalla::verificacion sondeo_;
};

TEST_F(SondeoSinServidor, LaPreguntaDeOtraOperacionNoSeApilaConLasDelSondeo) {
    const QString pregunta = QString::fromUtf8(CnxBd::kPreguntaReintento);
    const QString sin_conexion = QString::fromUtf8(Gestor_bd::kSinConexion);
    struct Caso {
        const char* operacion;
        std::function<void()> ejecutar;
    };
    // The two ways of calling the database are tried apart, because both must hold the poll back
    // while their boxes are open. Which procedure they name does not matter here, since the
    // connection fails first.
    const Caso casos[] = {
        {"una llamada", [] { Datos::aa_clase_base_datos_aa().llamar_cursor("mensajes_sin_leer_usuario", {"US001"}); }},
        {"una lectura por filas",
         [] { Datos::aa_clase_base_datos_aa().llamar_por_filas("mensajes_sin_leer_usuario", {"US001"}, [](const odbc::Fila&) { return true; }); }},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.operacion);
        guion_.mostrados.clear();
        // Leaves the counter at 40, away from both 0 and the limit, so that a counted tick or a
        // reset would show. The second case can start the same way because the first one ends with
        // a poll that puts the counter back to 0.
        tics(40);
        // While the user's question, and then the box that tells him the
        // connection failed, are up, two polls' worth of ticks go by.
        guion_.mientras = [this] { tics(2 * (pantalla::verificacion::kTicsPorRevision + 1)); };
        caso.ejecutar();
        guion_.mientras = nullptr;
        EXPECT_EQ(mostrado(), QStringList({pregunta, sin_conexion}).join('\n').toStdString()) << "no box over the user's own";
        EXPECT_EQ(sondeo_.Contador_verificacion, 40) << "those ticks are not counted";

        // Once they are closed the poll goes on where it was, and tries both
        // of its reads: messages, then close orders.
        guion_.mostrados.clear();
        // From 40, another 60 ticks reach the limit of 100 and must still show nothing. The single
        // tick after them is the one that polls.
        tics(pantalla::verificacion::kTicsPorRevision - 40);
        EXPECT_TRUE(guion_.mostrados.empty());
        tics(1);
        // A failed read shows the retry question and then the notice. Two such pairs mean that the
        // failure of the first read does not stop the second from being tried.
        EXPECT_EQ(mostrado(), QStringList({pregunta, sin_conexion, pregunta, sin_conexion}).join('\n').toStdString());
        EXPECT_EQ(sondeo_.Contador_verificacion, 0);
    }
}

}  // namespace
