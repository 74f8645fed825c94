/*
 * Drives the login window and the password-change window as a user would, and checks what each
 * returns, the messages it shows and the row left in the database. Each case registers a handler
 * under a window name with a Conductor and then calls ventanas::abrir. The handler types and
 * presses while the window is open and copies what it sees into locals, which are asserted after
 * the window has closed. Messages gather in g_.guion in the order they appear, so one list of
 * texts also pins the order of the checks. Both fixtures work on the shared app() state and give
 * it up again in TearDown.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "tests/comun/ayuda_seguridad.h"
#include "tests/comun/conductor.h"
#include "core/mensajes.h"
#include "security/frm_acceso.h"
#include "security/frm_cambia_clave.h"
#include "tests/comun/entorno.h"
#include "ui/base/controles.h"
#include "ui/base/ventanas.h"

namespace {
using namespace prueba_seguridad;
using prueba_ui::hijo;
using prueba_ui::pulsar;

// ---------------------------------------------------------------- login

class Acceso : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so no case starts without a
    // prepared context. The branch is created before the user because the user's options name it
    // as the one he may enter.
    void SetUp() override {
        REQUIERE_SERVIDOR();
        ASSERT_TRUE(preparar_contexto());
        sucursal_ = sucursal("SEDE ACCESO");
        OpcionesUsuario o;
        o.sucursales = {sucursal_};
        u_ = usuario(o);
    }
    // The settings object is shared through app() and one case rewrites SEG01 in it, so it is
    // dropped after each test.
    void TearDown() override { app().oSet.reset(); }

    // One login attempt per entry of `intentos` (name, password); the state
    // of the window after each.
    QStringList intentar(const std::vector<std::pair<QString, QString>>& intentos, QVariant* resultado) {
        // The handler fills this list by reference while ventanas::abrir runs, so it is complete
        // only after that call returns.
        QStringList tras;
        Conductor conductor;
        conductor.cuando("frm_acceso", [&](QDialog* w) {
            for (const auto& [nombre, clave] : intentos) {
                // An earlier press may have closed the window. Stopping here leaves the result
                // shorter than `intentos`, which the limit case relies on: two attempts go in and
                // one entry comes out.
                if (!w->isVisible()) break;
                hijo<QLineEdit>(w, "txtUsuario")->setText(nombre);
                hijo<QLineEdit>(w, "txtClave")->setText(clave);
                // All three fields are filled on each attempt, because a rejected login can leave
                // them empty. The branch goes last, since its list stays disabled until there is a
                // password.
                hijo<controles_base::cmb>(w, "cmbsucursales")->poner_valor(sucursal_);
                pulsar(w, "btnacceder");
                // A window still open yields its count of failures, a closed one yields "cerrada".
                // Closing alone does not mean success: the result tells an accepted login (user
                // and branch) from a lockout ("X").
                tras << (w->isVisible() ? QString::number(static_cast<frm_acceso*>(w)->fallidos()) : QString("cerrada"));
            }
        });
        *resultado = ventanas::abrir("frm_acceso");
        return tras;
    }

    // The fixture is built anew for each test, so the recorded messages start empty and the
    // expected lists can be complete.
    mensajes::GuionActivo g_;
    QString sucursal_;
    Usuario u_;
};

// The first try is one character short and the second one too long, so a comparison of beginnings
// in either direction would let one of them in. The third has blanks around both name and password
// and is accepted, which shows that both are trimmed first.
TEST_F(Acceso, LaClaveSeComparaEnteraYSinEspaciosAlrededor) {
    QVariant r;
    const QStringList tras = intentar({{u_.nombre, "Secreto"}, {u_.nombre, "Secreto12"}, {"  " + u_.nombre + " ", " Secreto1  "}}, &r);
    EXPECT_EQ(tras, QStringList({"1", "2", "cerrada"}));
    // An accepted login returns the user's id and the chosen branch joined by a bar.
    EXPECT_EQ(r, QVariant(u_.id + "|" + sucursal_));
    EXPECT_EQ(leer_usuario(u_.id).Int_Fallido().entero(), 0) << "below the limit nothing is recorded";
}

TEST_F(Acceso, UnCaracterQueLaClaveGuardadaNoTieneNoPasaPorSuSigno) {
    // A stored "?" is a "?" typed, never a character the stored form lacks.
    OpcionesUsuario o;
    // The stored password really ends in two question marks, the sign that replaces characters the
    // encipherment cannot keep.
    o.clave = QStringLiteral("Ab??");
    o.sucursales = {sucursal_};
    const Usuario u = usuario(o);
    QVariant r;
    // The first two tries have the right length and differ only where an unkeepable character
    // stands. Compared in enciphered form alone they would become equal to the stored password, so
    // the counts 1 and 2 show that the typed text itself matters.
    EXPECT_EQ(intentar({{u.nombre, QString::fromUtf8("AbЖЖ")}, {u.nombre, QString::fromUtf8("Ab\u4e2d?")}, {u.nombre, "Ab??"}}, &r),
              QStringList({"1", "2", "cerrada"}));
    EXPECT_EQ(r, QVariant(u.id + "|" + sucursal_));
}

TEST_F(Acceso, ElLimiteSeg01YSusValoresBajoUno) {
    // With SEG01 1 the first wrong password ends; below 1 it counts as 1.
    for (int limite : {1, 0, -2}) {
        SCOPED_TRACE(limite);
        // Set before the window opens, so the new limit is in force for the whole attempt.
        app().oSet->poner("SEG01", Valor(limite));
        // The three rounds share one message list. Without clearing it, the second round would
        // find two texts where one is expected.
        g_.guion.mostrados.clear();
        // The stored count grows from round to round (0, 1, 2), so each round compares with its
        // own starting value.
        const int antes = int(leer_usuario(u_.id).Int_Fallido().entero());
        QVariant r;
        // The second attempt carries the right password but is never typed: the first has already
        // closed the window, hence a single entry.
        EXPECT_EQ(intentar({{u_.nombre, "mala"}, {u_.nombre, u_.clave}}, &r), QStringList({"cerrada"}));
        EXPECT_EQ(r, QVariant(QString("X")));
        // The text shows the failures made, padded to two digits, and not the setting, so it is
        // the same for limits 1, 0 and -2.
        EXPECT_EQ(g_.guion.textos(), QStringList({"Ha ingresado la clave incorrecta 01 veces, se cerrar el sistema"}));
        EXPECT_EQ(leer_usuario(u_.id).Int_Fallido().entero(), antes + 1);
    }
}

TEST_F(Acceso, UnUsuarioInactivoOInexistenteNoCuentaClavesMalas) {
    OpcionesUsuario o;
    // State 0 makes the user inactive while his password and branch remain valid, so nothing but
    // the state can explain the refusal.
    o.estado = 0;
    o.sucursales = {sucursal_};
    const Usuario inactivo = usuario(o);
    QVariant r;
    QStringList limpio;
    Conductor conductor;
    conductor.cuando("frm_acceso", [&](QDialog* w) {
        for (const QString& nombre : {inactivo.nombre, QString("NADIE")}) {
            hijo<QLineEdit>(w, "txtUsuario")->setText(nombre);
            hijo<QLineEdit>(w, "txtClave")->setText(inactivo.clave);
            hijo<controles_base::cmb>(w, "cmbsucursales")->poner_valor(sucursal_);
            pulsar(w, "btnacceder");
            // Joins user, password, branch and failure count. "|||0" therefore means that all
            // three fields were emptied and no failure was counted.
            limpio << hijo<QLineEdit>(w, "txtUsuario")->text() + "|" + hijo<QLineEdit>(w, "txtClave")->text() + "|" +
                          hijo<controles_base::cmb>(w, "cmbsucursales")->valor() + "|" +
                          QString::number(static_cast<frm_acceso*>(w)->fallidos());
        }
        // Neither attempt ends the window, so the handler must close it or ventanas::abrir would
        // not return.
        w->close();
    });
    r = ventanas::abrir("frm_acceso");
    EXPECT_EQ(r, QVariant(QString("X"))) << "the close box";
    EXPECT_EQ(limpio, QStringList({"|||0", "|||0"}));
    // An inactive user and an unknown one get the same text, so the message does not tell them
    // apart.
    EXPECT_EQ(g_.guion.textos(), QStringList({"El usuario ingresado no se encuentra registrado",
                                              "El usuario ingresado no se encuentra registrado"}))
        << g_.guion.textos().join(" | ").toStdString();
}

TEST_F(Acceso, ControlesComprobacionesYVersion) {
    QString version, titulo;
    // These start as the opposite of what is expected below, so the test fails if the handler
    // never runs.
    bool clave_activa_vacia = true, sucursal_activa_sin_clave = true, sucursal_activa = false, foco_en_clave = false;
    int largo_usuario = 0, largo_clave = 0;
    QLineEdit::EchoMode eco = QLineEdit::Normal;
    Conductor conductor;
    conductor.cuando("frm_acceso", [&](QDialog* w) {
        titulo = w->windowTitle();
        version = hijo<QLabel>(w, "lblversion")->text();
        auto* nombre = hijo<QLineEdit>(w, "txtUsuario");
        auto* clave = hijo<controles_base::txt>(w, "txtClave");
        auto* sucursales = hijo<controles_base::cmb>(w, "cmbsucursales");
        largo_usuario = nombre->maxLength();
        largo_clave = clave->maxLength();
        eco = clave->echoMode();
        clave_activa_vacia = clave->isEnabled();
        // The button is pressed three times, with nothing, with the name, and with name and
        // password. Each press stops at the first missing field, which gives the three messages in
        // that order. The branch is never chosen, so no login takes place.
        pulsar(w, "btnacceder");
        nombre->setText(u_.nombre);
        sucursal_activa_sin_clave = sucursales->isEnabled();
        pulsar(w, "btnacceder");
        // Focus is placed on the name first, so finding it on the password box afterwards is the
        // effect of the Return key.
        nombre->setFocus();
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        // sendEvent delivers at once and does not take ownership, so an event on the stack is
        // right here.
        QApplication::sendEvent(nombre, &enter);
        // The window's own focusWidget is asked because it names the focused child even when the
        // window is not the active one.
        foco_en_clave = w->focusWidget() == clave;
        clave->setText(u_.clave);
        sucursal_activa = sucursales->isEnabled();
        pulsar(w, "btnacceder");
        w->close();
    });
    ventanas::abrir("frm_acceso");
    EXPECT_EQ(titulo, "Acceso al Sistema");
    // The whole version text is compared, so this line has to change together with the one the
    // window shows.
    EXPECT_EQ(version, "Ver. 4.00.04042026");
    EXPECT_EQ(largo_usuario, 20);
    EXPECT_EQ(largo_clave, 20);
    EXPECT_EQ(eco, QLineEdit::Password);
    EXPECT_FALSE(clave_activa_vacia);
    EXPECT_FALSE(sucursal_activa_sin_clave);
    EXPECT_TRUE(sucursal_activa);
    EXPECT_TRUE(foco_en_clave);
    EXPECT_EQ(g_.guion.textos(), QStringList({"Ingrese Usuario", "Ingrese Clave", "Seleccione sucursal"}));
}

// ---------------------------------------------------------------- password change

class CambioDeClave : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIERE_SERVIDOR();
        // The Puesto stands for a user at work on a workstation: the cases below read its user and
        // session through app().
        puesto_ = std::make_unique<Puesto>(usuario(), "CAJA CLAVE " + prueba_ui::clave_unica("", 4));
        // The number of days a new password lasts. The first case finds it again as an expiry of
        // today plus 30.
        app().oSet->poner("SEG04", Valor(30));
    }
    void TearDown() override { puesto_.reset(); }

    // Types the three passwords and presses the button; the three boxes after it.
    static QString teclear(QDialog* w, const QString& actual, const QString& nueva, const QString& confirma) {
        auto* a = hijo<QLineEdit>(w, "txtactual");
        auto* n = hijo<QLineEdit>(w, "txtnueva");
        auto* c = hijo<QLineEdit>(w, "txtconfirma");
        a->setText(actual);
        n->setText(nueva);
        c->setText(confirma);
        pulsar(w, "btnactualizar");
        // Shows which boxes a refusal emptied. "||" means all three were cleared, a text ending in
        // one bar means only the confirmation was, and "cerrada" means the change went through.
        return w->isVisible() ? a->text() + "|" + n->text() + "|" + c->text() : QString("cerrada");
    }

    // Limited to password changes of the current session, so entries written by other sessions do
    // not alter the counts.
    Cursor auditoria() {
        return filas("Select Id_Accion, Anotacion, Id_Tabla, Id_RegAfecto from seg_bitacora Where Id_Accion = '0003' and Id_Sesion = " +
                     literal(app().oSes->Id_Sesion().t()));
    }

    mensajes::GuionActivo g_;
    std::unique_ptr<Puesto> puesto_;
};

TEST_F(CambioDeClave, ReglasDeLaNuevaClaveYElCambio) {
    QStringList tras;
    bool boton_con_blancos = true;
    Conductor conductor;
    conductor.cuando("frm_cambia_clave", [&](QDialog* w) {
        hijo<QLineEdit>(w, "txtactual")->setText("   ");
        hijo<QLineEdit>(w, "txtnueva")->setText("   ");
        hijo<QLineEdit>(w, "txtconfirma")->setText("   ");
        // Read before the first press: three boxes holding only blanks must leave the button
        // disabled.
        boton_con_blancos = hijo<QAbstractButton>(w, "btnactualizar")->isEnabled();
        tras << teclear(w, "Secreto", "Nueva1", "Nueva1");        // only the beginning of the right one
        tras << teclear(w, "Secreto1", "Nueva1", "Nueva");        // confirmation too short
        tras << teclear(w, "Secreto1", "Nueva1", "Nueva12");      // confirmation too long
        // Both sides are trimmed before they are compared, so blanks at different ends do not make
        // the password a new one. This refusal leaves the three boxes as typed.
        tras << teclear(w, "Secreto1", " Secreto1", "Secreto1 "); // the same password
        tras << teclear(w, " Secreto1 ", " Secreto12 ", "Secreto12");  // begins with the current one: accepted
    });
    const QVariant r = ventanas::abrir("frm_cambia_clave");
    EXPECT_EQ(r, QVariant(QString("K")));
    EXPECT_FALSE(boton_con_blancos) << "a password of blanks is no password";
    EXPECT_EQ(tras, QStringList({"||", "Secreto1|Nueva1|", "Secreto1|Nueva1|", "Secreto1| Secreto1|Secreto1 ", "cerrada"}));
    // There are five tries and four texts: each refusal shows one message and the accepted change
    // shows none.
    EXPECT_EQ(g_.guion.textos(),
              QStringList({"La clave actual no es correcta", QString::fromUtf8("La confirmación de nueva clave no es correcta"),
                           QString::fromUtf8("La confirmación de nueva clave no es correcta"),
                           "No es posible utilizar el mismo passwords"}));

    const auto guardado = leer_usuario(puesto_->usuario.id);
    // The password was typed with blanks around it and is stored without them. Comparing
    // enciphered texts works because the same input gives the same output.
    EXPECT_EQ(guardado.Clave_User().t(), app().oSistema->encriptar("Secreto12"));
    EXPECT_EQ(guardado.Cambia_Clave().entero(), 0);
    EXPECT_EQ(guardado.Fecha_Vcmto_clave().fecha(), QDate::currentDate().addDays(30));
    EXPECT_EQ(app().oUser->Clave_User().t(), guardado.Clave_User().t()) << "the current user takes the change";
    EXPECT_TRUE(app().oSistema->verificar_clave_usuario("Secreto12"));
    const Cursor a = auditoria();
    // Fatal, because the lines below read row 0. The four refusals left no entry of their own.
    ASSERT_EQ(a.filas(), 1);
    EXPECT_EQ(a.texto(0, "Anotacion"), "Cambio de Clave");
    EXPECT_EQ(a.texto(0, "Id_Tabla"), "XXXXX");
    EXPECT_EQ(a.texto(0, "Id_RegAfecto"), "XXXXXXXXXX");
}

TEST_F(CambioDeClave, UnaClaveQueNoSePuedeGuardarTalCualSeRechaza) {
    // Characters outside what the encipherment keeps would all be stored as "?".
    QStringList tras;
    Conductor conductor;
    conductor.cuando("frm_cambia_clave", [&](QDialog* w) {
        // Covers three kinds: letters of another alphabet, a character held in one UTF-16 unit,
        // and one beyond that range, which QString holds as two units.
        for (const char* nueva : {"Пароль1", "Clave\u4e2d1", "Clave\xf0\x9f\x94\x91"})
            tras << teclear(w, "Secreto1", QString::fromUtf8(nueva), QString::fromUtf8(nueva));
        // Spanish letters and the keyboard's signs are kept.
        tras << teclear(w, "Secreto1", QString::fromUtf8("Ñandú-€5?"), QString::fromUtf8("Ñandú-€5?"));
    });
    EXPECT_EQ(ventanas::abrir("frm_cambia_clave"), QVariant(QString("K")));
    // The current password stays in its box, while the new one and its confirmation are cleared.
    EXPECT_EQ(tras, QStringList({"Secreto1||", "Secreto1||", "Secreto1||", "cerrada"}));
    EXPECT_EQ(g_.guion.textos(), QStringList(3, QString::fromUtf8(kCaracteresNoGuardables)));
    EXPECT_TRUE(app().oSistema->verificar_clave_usuario(QString::fromUtf8("Ñandú-€5?")));
    // Differs from the accepted password only in its last place, where an unkeepable letter
    // replaces the question mark. Both have the same enciphered form, so the check has to look
    // further than that.
    EXPECT_FALSE(app().oSistema->verificar_clave_usuario(QString::fromUtf8("Ñandú-€5Ж")))
        << "only the password the user chose";
    EXPECT_EQ(auditoria().filas(), 1);
}

TEST_F(CambioDeClave, UnGuardadoFallidoDejaAlUsuarioComoEstaba) {
    // A database that cannot be reached makes the save fail.
    auto& cnx = *app().oConexion;
    const QString base = cnx.base_datos;
    const QString clave_antes = app().oUser->Clave_User().t();
    const QDate vence_antes = app().oUser->Fecha_Vcmto_clave().fecha();
    QStringList tras;
    bool como_estaba = false;
    Conductor conductor;
    conductor.cuando("frm_cambia_clave", [&](QDialog* w) {
        cnx.base_datos = "virl_no_existe";
        // The connection string has to be built again after each change of database name, here and
        // when the name is put back.
        cnx.generar_cadena();
        tras << teclear(w, "Secreto1", "Nueva1", "Nueva1");
        // Compared inside the handler, between the two tries, because the second one does change
        // these fields.
        como_estaba = app().oUser->Clave_User().t() == clave_antes && app().oUser->Cambia_Clave().entero() == 0 &&
                      app().oUser->Fecha_Vcmto_clave().fecha() == vence_antes;
        // The second try still checks against the password in force.
        cnx.base_datos = base;
        cnx.generar_cadena();
        tras << teclear(w, "Secreto1", "Nueva1", "Nueva1");
    });
    EXPECT_EQ(ventanas::abrir("frm_cambia_clave"), QVariant(QString("K")));
    // A failed save leaves all three boxes filled, unlike a wrong confirmation or a wrong current
    // password, so the user can simply press again.
    EXPECT_EQ(tras, QStringList({"Secreto1|Nueva1|Nueva1", "cerrada"}));
    EXPECT_TRUE(como_estaba);
    EXPECT_EQ(leer_usuario(puesto_->usuario.id).Clave_User().t(), app().oSistema->encriptar("Nueva1"));
    EXPECT_EQ(g_.guion.contar("mensaje"), 0);
    EXPECT_EQ(auditoria().filas(), 1) << "only the save that worked";
}

TEST_F(CambioDeClave, VoluntarioSeAbandonaConLaXYForzadoNo) {
    const QString antes = app().oUser->Clave_User().t();
    Qt::WindowFlags voluntario, forzado;
    bool forzado_abierto = false;
    QLineEdit::EchoMode visible = QLineEdit::Password, oculto = QLineEdit::Normal;
    Conductor conductor;
    conductor.cuando("frm_cambia_clave", [&](QDialog* w) {
        voluntario = w->windowFlags();
        auto* mostrar = hijo<QAbstractButton>(w, "chkmostrar");
        mostrar->setChecked(true);
        visible = hijo<QLineEdit>(w, "txtconfirma")->echoMode();
        mostrar->setChecked(false);
        oculto = hijo<QLineEdit>(w, "txtconfirma")->echoMode();
        w->close();
    });
    // Abandoning the window returns false, while a completed change returns "K".
    EXPECT_EQ(ventanas::abrir("frm_cambia_clave"), QVariant(false));
    conductor.cuando("frm_cambia_clave", [&](QDialog* w) {
        forzado = w->windowFlags();
        // Close box, reject and Escape are three separate ways out of a dialog, and a forced
        // change must withstand them all. Visibility is read after the last one.
        w->close();
        w->reject();
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(w, &escape);
        forzado_abierto = w->isVisible();
        // A valid change is the way out that remains, and without it the forced window would keep
        // ventanas::abrir from returning.
        teclear(w, "Secreto1", "Otra1", "Otra1");
    });
    // The argument true makes the change compulsory; the first opening passed none.
    EXPECT_EQ(ventanas::abrir("frm_cambia_clave", {true}), QVariant(QString("K")));
    EXPECT_TRUE(voluntario.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(forzado.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(forzado_abierto);
    EXPECT_EQ(visible, QLineEdit::Normal);
    EXPECT_EQ(oculto, QLineEdit::Password);
    EXPECT_NE(app().oUser->Clave_User().t(), antes);
}

}  // namespace
