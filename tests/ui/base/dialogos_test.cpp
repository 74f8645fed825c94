/*
 * Drives the real message, options, print, about and attribute confirmation windows, and checks
 * how typed passwords are compared. A window test first hands cuando_abra a callback and then
 * calls ventanas::abrir, which returns only once the window is closed. The callback copies out
 * what it sees and presses a button, and the assertions run on those copies afterwards. The
 * attribute tests also need the test server, a user in app().oUser and a scripted messenger, which
 * their fixture installs and removes.
 */
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include "core/contexto.h"
#include "core/entidades/entidades.h"
#include "core/mensajes.h"
#include "core/parametros.h"
#include "core/sistema.h"
#include "core/texto.h"
#include "datos/security/datos_seguridad.h"
#include "tests/comun/entorno.h"
#include "tests/comun/ayuda_ui.h"
#include "tests/comun/sql_prueba.h"
#include "ui/base/controles.h"
#include "ui/base/dialogos.h"
#include "ui/base/mensajero_ventanas.h"
#include "ui/base/ventanas.h"

namespace {
using controles_base::frm_base;
using prueba_ui::cuando_abra;
using prueba_ui::hijo;
using prueba_ui::pulsar;

// Goes by the fixed order accept, yes, no, not by screen position, so the result can be compared
// with a literal list. A button that is absent or hidden is skipped: kind "p" gives {"&Si",
// "&No"}.
QStringList botones_visibles(QWidget* w) {
    QStringList l;
    for (const char* n : {"btnaceptar", "btnsi", "btnno"})
        if (auto* b = w->findChild<QAbstractButton*>(n); b && b->isVisible()) l << b->text();
    return l;
}

TEST(Mensaje, BotonesYRespuestaSegunElTipo) {
    struct Caso {
        QVariant tipo;
        QStringList botones;
        const char* pulsar;
        const char* respuesta;
    };
    // The kind decides which buttons show and the pressed button decides the answer: "Q" shows all
    // three, and btnno gives "N". "P" and "p" show the same pair here, and each is answered with a
    // different button so that both answers are covered.
    const Caso casos[] = {
        {"M", {"&Aceptar"}, "btnaceptar", "A"},
        {"P", {"&Si", "&No"}, "btnsi", "S"},
        {"p", {"&Si", "&No"}, "btnno", "N"},
        {"S", {"&Si"}, "btnsi", "S"},
        {"Q", {"&Aceptar", "&Si", "&No"}, "btnno", "N"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo.toString().toStdString());
        QStringList vistos;
        QString titulo, texto;
        // Must be registered before abrir, which does not return until a button closes the window.
        // The locals captured by reference are still alive then, as the callback runs inside that
        // call.
        cuando_abra([&](QWidget* w) {
            vistos = botones_visibles(w);
            titulo = w->windowTitle();
            texto = hijo<QLabel>(w, "lblmensaje")->text();
            pulsar(w, c.pulsar);
        });
        // The text goes in with two blanks on each side and the label must show it without them.
        const QVariant r = ventanas::abrir("frm_mensaje", {"  El recibo ya fue cancelado  ", c.tipo});
        EXPECT_EQ(r, QVariant(QString(c.respuesta)));
        EXPECT_EQ(vistos, c.botones);
        // Compared whole, including the two blanks at the end of the title.
        EXPECT_EQ(titulo, "TALMERO 3.0 - Ulmar Soluciones  ");
        EXPECT_EQ(texto, "El recibo ya fue cancelado");
    }
}

TEST(Mensaje, ElRetornoDeCarroSaltaDeLineaEnElMensajeYEnLaPregunta) {
    // A lone carriage return, a CR LF pair and a plain line feed must all end up as one line feed.
    // The pair is the delicate case: turning each character into a break would double the lines.
    for (const char* escrito : {"Se va ha eliminar el archivo: \rPLANO\r¿Esta seguro de proceder?",
                                "Se va ha eliminar el archivo: \r\nPLANO\r\n¿Esta seguro de proceder?",
                                "Se va ha eliminar el archivo: \nPLANO\n¿Esta seguro de proceder?"}) {
        SCOPED_TRACE(escrito);
        const QString esperado = QString::fromUtf8("Se va ha eliminar el archivo: \nPLANO\n¿Esta seguro de proceder?");
        QString mensaje, pregunta;
        cuando_abra([&](QWidget* w) {
            mensaje = hijo<QLabel>(w, "lblmensaje")->text();
            pulsar(w, "btnsi");
        });
        ventanas::abrir("frm_mensaje", {QString::fromUtf8(escrito), "P"});
        EXPECT_EQ(mensaje, esperado);
        cuando_abra([&](QWidget* w) {
            pregunta = hijo<QLabel>(w, "lblpregunta")->text();
            pulsar(w, "btnopcion1");
        });
        // The same text goes through the options window, since both windows must treat line breaks
        // alike.
        ventanas::abrir("frm_opciones", {QString::fromUtf8(escrito), "UNO", "DOS"});
        EXPECT_EQ(pregunta, esperado);
    }
}

TEST(Mensaje, NoAbreSinTextoOSinTipo) {
    struct Caso {
        QVariant texto, tipo;
    };
    // Blank text and a missing kind are refused alike. The kind counts as missing when it is an
    // empty string, a null variant, the number 0 or the text "0".
    const Caso casos[] = {{"", "M"}, {"   ", "M"}, {"Hola", ""}, {"Hola", 0}, {"Hola", "0"}, {"Hola", QVariant()}};
    for (const Caso& c : casos) {
        SCOPED_TRACE((c.texto.toString() + "|" + c.tipo.toString()).toStdString());
        // Created afresh for each case, so a window shown by one case cannot be counted against
        // the next.
        prueba_ui::Vigia vigia;
        // A refusal is the boolean false, which callers can tell from the letters "A", "S" and "N"
        // that a button returns.
        EXPECT_EQ(ventanas::abrir("frm_mensaje", {c.texto, c.tipo}), QVariant(false));
        EXPECT_TRUE(vigia.mostradas.empty());
    }
}

TEST(Mensaje, SoloSeCierraConSusBotones) {
    for (const char* ventana : {"frm_mensaje", "frm_opciones"}) {
        SCOPED_TRACE(ventana);
        bool seguia_abierta = false;
        Qt::WindowFlags banderas;
        cuando_abra([&](QWidget* w) {
            banderas = w->windowFlags();
            // Three ways out are tried in turn: the Escape key, close() and a direct reject().
            // Each must leave the window open, and the cast relies on both windows being dialogs.
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(w, &escape);
            w->close();
            static_cast<QDialog*>(w)->reject();
            // Has to be read before the button is pressed, because the press does close the
            // window.
            seguia_abierta = w->isVisible();
            pulsar(w, QString(ventana) == "frm_mensaje" ? "btnsi" : "btnopcion1");
        });
        const QVariant r = QString(ventana) == "frm_mensaje" ? ventanas::abrir(ventana, {"¿Continuar?", "P"})
                                                             : ventanas::abrir(ventana, {"¿Continuar?", "Uno", "Dos"});
        EXPECT_TRUE(seguia_abierta);
        EXPECT_FALSE(banderas.testFlag(Qt::WindowCloseButtonHint));
        EXPECT_TRUE(banderas.testFlag(Qt::WindowStaysOnTopHint));
        // "S" is the answer of btnsi in the message window and 1 that of btnopcion1 in the options
        // window. Any other value would mean one of the earlier attempts had supplied the result.
        EXPECT_TRUE(r == QVariant(QString("S")) || r == QVariant(1));
    }
}

TEST(Mensaje, ElServicioMuestraLaVentanaYDevuelveSuRespuesta) {
    // From here on the messages of app().oSistema open real windows, so the question below needs a
    // callback waiting to answer it.
    controles_base::instalar_mensajero();
    QStringList vistos;
    cuando_abra([&](QWidget* w) {
        vistos = botones_visibles(w);
        pulsar(w, "btnno");
    });
    const QString r = app().oSistema->mensaje(QString::fromUtf8("¿Desea anular el recibo?"), "p");
    EXPECT_EQ(r, "N");
    EXPECT_EQ(vistos, QStringList({"&Si", "&No"}));

    // With an empty or blank text, or the number 0 as kind, nothing shows.
    prueba_ui::Vigia vigia;
    // The service returns an empty string where opening the window directly returns false.
    EXPECT_EQ(app().oSistema->mensaje("", "M"), "");
    EXPECT_EQ(app().oSistema->mensaje("   ", "M"), "");
    EXPECT_EQ(app().oSistema->mensaje("Hola", "0"), "");
    EXPECT_TRUE(vigia.mostradas.empty());
    // The installed messenger is global to the process, so it is taken out again before other
    // tests run.
    mensajes::instalar(nullptr);
}

TEST(Opciones, DevuelveElNumeroDeLaOpcion) {
    QString uno, dos;
    cuando_abra([&](QWidget* w) {
        uno = hijo<QAbstractButton>(w, "btnopcion1")->text();
        dos = hijo<QAbstractButton>(w, "btnopcion2")->text();
        pulsar(w, "btnopcion2");
    });
    // The question and both labels carry surrounding blanks. The buttons must lose them but keep
    // the ampersand that marks the shortcut key.
    const QVariant r = ventanas::abrir("frm_opciones", {" Procesar Solicitud ", "  &Admitir ", " Rechazar  "});
    // Options are numbered from 1, so btnopcion2 answers 2.
    EXPECT_EQ(r, QVariant(2));
    EXPECT_EQ(uno, "&Admitir");
    EXPECT_EQ(dos, "Rechazar");

    prueba_ui::Vigia vigia;
    // A blank question is refused with false, not with an option number, and nothing is shown.
    EXPECT_EQ(ventanas::abrir("frm_opciones", {"  ", "Uno", "Dos"}), QVariant(false));
    EXPECT_TRUE(vigia.mostradas.empty());
}

TEST(Imprimir, OpcionesDeImpresion) {
    mensajes::GuionActivo g;
    int minimo = 0, maximo = 0, copias_al_abrir = 0;
    // Starts as true, the opposite of what is expected, so the later check fails if the callback
    // never reads the box.
    bool vista_al_abrir = true;
    QVariant al_abrir;
    cuando_abra([&](QWidget* w) {
        // The result already holds Valido false when the window opens. Closing without printing
        // therefore hands back a complete answer.
        al_abrir = static_cast<frm_base*>(w)->retorno;
        auto* copias = hijo<QSpinBox>(w, "spncopias");
        minimo = copias->minimum();
        maximo = copias->maximum();
        copias_al_abrir = copias->value();
        vista_al_abrir = hijo<QAbstractButton>(w, "chkvistaprevia")->isChecked();
        auto* impresoras = hijo<controles_base::cmb>(w, "cmbimpresora");
        // Replaces whatever printers the machine has with one known entry, so the result does not
        // depend on where the test runs.
        impresoras->clear();
        impresoras->agregar("  IMPRESORA DE CAJA ", "  IMPRESORA DE CAJA ");
        impresoras->setCurrentIndex(0);
        copias->setValue(3);
        pulsar(w, "btnimprimir");
    });
    const QVariantMap r = ventanas::abrir("frmimprimir").toMap();
    EXPECT_EQ(al_abrir.toMap(), QVariantMap({{"Valido", false}}));
    EXPECT_EQ(minimo, 1);
    EXPECT_EQ(maximo, 999);
    EXPECT_EQ(copias_al_abrir, 1);
    EXPECT_FALSE(vista_al_abrir);
    // The printer name comes back without the blanks it was listed with, the preview as the number
    // 0 and the copies as the 3 typed above.
    EXPECT_EQ(r, QVariantMap({{"Valido", true}, {"Impresora", "IMPRESORA DE CAJA"}, {"Vista_Previa", 0}, {"Copias", 3}}));

    // Without a printer the window stays; closed by its close box it hands back
    // Valido false and nothing else.
    bool seguia_abierta = false;
    cuando_abra([&](QWidget* w) {
        hijo<controles_base::cmb>(w, "cmbimpresora")->clear();
        // Ticked so that a leak would show: the result after closing must not carry Vista_Previa
        // or any other choice.
        hijo<QAbstractButton>(w, "chkvistaprevia")->setChecked(true);
        pulsar(w, "btnimprimir");
        seguia_abierta = w->isVisible();
        w->close();
    });
    const QVariant sin = ventanas::abrir("frmimprimir");
    EXPECT_TRUE(seguia_abierta);
    EXPECT_EQ(sin.toMap(), QVariantMap({{"Valido", false}}));
    // The script is shared by both openings, so a single message also proves that the successful
    // print raised none.
    EXPECT_EQ(g.guion.textos(), QStringList({"Seleccione Impresora"}));
    EXPECT_EQ(g.guion.contar("aviso"), 1);
}

TEST(AcercaDe, MuestraElNombreDeLaEmpresa) {
    app().oSet = std::make_unique<Proc_Sistema::Parametros>();
    // The name is stored with blanks around it, and the window must show it trimmed.
    app().oSet->poner("PRG01", Valor("  EPS AGUAS DEL NORTE S.A.  "));
    QString nombre, titulo;
    cuando_abra([&](QWidget* w) {
        nombre = hijo<QLabel>(w, "lblnombre")->text();
        titulo = w->windowTitle();
        w->close();
    });
    ventanas::abrir("frm_acercade");
    EXPECT_EQ(nombre, "EPS AGUAS DEL NORTE S.A.");
    EXPECT_EQ(titulo, "Acerca de");
    app().oSet.reset();
}

// ---------------------------------------------------------------- passwords

TEST(ClaveDeUsuario, SeComparaCifradaYEnteraYEnBlancoNuncaCoincide) {
    auto& s = *app().oSistema;
    auto u = std::make_shared<Entidades::seg_usuarios>();
    // The stored cipher is padded with three blanks, which the comparison must ignore.
    u->Clave_User() = s.encriptar("Secreto1") + "   ";
    app().oUser = u;
    struct Caso {
        const char* tecleada;
        bool coincide;
    };
    // Blanks around the typed password are ignored, but the rest must match in full and in case:
    // "Secreto" is too short, "Secreto12" too long, and "secreto1" differs in one capital.
    for (const Caso c : {Caso{"Secreto1", true}, Caso{"  Secreto1 ", true}, Caso{"Secreto12", false}, Caso{"Secreto", false},
                         Caso{"secreto1", false}, Caso{"", false}, Caso{"   ", false}})
        EXPECT_EQ(s.verificar_clave_usuario(c.tecleada), c.coincide) << c.tecleada;

    // A blank typed password does not open an account whose stored password
    // is the encipherment of a blank one.
    u->Clave_User() = s.encriptar("");
    EXPECT_FALSE(s.verificar_clave_usuario(""));
    EXPECT_FALSE(s.verificar_clave_usuario("  "));
    app().oUser.reset();
}

// ---------------------------------------------------------------- attributes

// Scripted answers for every box except the attribute confirmation, which is
// the real window.
struct GuionConConfirmacionReal : mensajes::MensajeroGuion {
    // Records the attribute's key before opening the window, so textos() shows that a confirmation
    // was asked for. Tests that open frm_confirma_atributo directly bypass this method and find
    // only the error messages.
    QString confirmar_atributo(const QString& id) override {
        mostrados.push_back({"atributo", id, {}});
        return controles_base::MensajeroVentanas().confirmar_atributo(id);
    }
};

class Atributos : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIERE_SERVIDOR();
        mensajes::instalar(&guion_);
        // The key registry row for the audit log: ten characters wide, no prefix. The test with
        // three wrong passwords expects an entry to be written there.
        Entidades::prg_tablas claves;
        claves.Id_Tabla() = "SEG06";
        claves.NomTabla() = "seg_bitacora";
        claves.Ancho_Indice() = 10;
        claves.Pre_Indice() = "";
        claves.Valor_Indice() = 0;
        claves.Genera_Indice() = 1;
        prueba_ui::asegurar(claves);

        auto u = std::make_shared<Entidades::seg_usuarios>();
        // A fresh user for each test, so the audit entries found by user id belong to that test
        // alone.
        u->Id_User() = prueba_ui::clave_unica("T", 5);
        u->Nombre_User() = "PRUEBA " + u->Id_User().t();
        u->Clave_User() = app().oSistema->encriptar("Secreto1");
        u->Bitacora() = 1;
        u->Estado() = 1;
        ASSERT_GT(Datos::Seguridad().usuario_insertar(*u), 0);
        app().oUser = u;
        // Cleared last, so that anything shown while setting up is not taken for a message of the
        // test.
        guion_.mostrados.clear();
    }
    void TearDown() override {
        // guion_ is a member of the fixture and dies with it. Leaving it installed would keep a
        // dangling pointer in the global messenger.
        mensajes::instalar(nullptr);
        app().oUser.reset();
    }

    // An attribute with the given confirmation flag, granted to the user or not.
    QString atributo(int confirma, bool concedido) {
        // Needs app().oUser in place when the attribute is to be granted. The description is
        // stored with blanks around it, which the window and the audit entry are expected to drop.
        Entidades::seg_atributos_usuario_cab a;
        a.Id_Atributo() = prueba_ui::clave_unica("Z", 5);
        a.Descripcion() = "  ANULAR RECIBOS DE " + a.Id_Atributo().t() + "  ";
        a.Confirma_Clave() = confirma;
        a.Grupo() = "PRUEBAS";
        EXPECT_GT(Datos::aa_clase_base_datos_aa().insertar(a), 0);
        if (concedido) {
            EXPECT_GT(Datos::Seguridad().agregar_atributo(a.Id_Atributo().t(), app().oUser->Id_User().t()), 0);
        }
        return a.Id_Atributo().t();
    }

    static Cursor entradas_del_usuario() {
        return prueba::Sql().ejecuta_sql_cursor(
            "Select Id_Accion, Anotacion, Id_Tabla, Id_RegAfecto from seg_bitacora Where Id_RegAfecto = " +
            texto::literal(app().oUser->Id_User().t()));
    }

    // Types each password in turn and presses "Confirmar" after each.
    static void teclear_claves(const QStringList& claves, QStringList* tras_cada_una = nullptr) {
        // The passwords are captured by value because the callback runs after this function has
        // returned, when a temporary list is already gone. The output list is only a pointer and
        // has to outlive the opening of the window.
        cuando_abra([claves, tras_cada_una](QWidget* w) {
            auto* caja = hijo<QLineEdit>(w, "txtclave");
            for (const QString& c : claves) {
                // Stops as soon as the window closes: of {"uno", "dos", "tres", "Secreto1"} the
                // fourth is never typed.
                if (!w->isVisible()) break;
                caja->setText(c);
                pulsar(w, "btnconfirmar");
                if (tras_cada_una) *tras_cada_una << (w->isVisible() ? "abierta:" + caja->text() : QString("cerrada"));
            }
        });
    }

    GuionConConfirmacionReal guion_;
};

TEST_F(Atributos, DosClavesMalasYLaBuenaConfirman) {
    const QString id = atributo(1, true);
    QString usuario, descripcion;
    // This flag and the echo mode start with values opposite to the expected ones, so they prove
    // that the callback really read the box.
    bool mayusculas = true;
    int largo = 0;
    QLineEdit::EchoMode eco = QLineEdit::Normal;
    QWidget* con_foco = nullptr;
    QWidget* caja = nullptr;
    QStringList tras;
    cuando_abra([&](QWidget* w) {
        usuario = hijo<QLineEdit>(w, "txtusuario")->text();
        descripcion = hijo<QPlainTextEdit>(w, "edtdescripcion")->toPlainText();
        auto* c = hijo<controles_base::txt>(w, "txtclave");
        caja = c;
        // Read before typing, to see where the window itself puts the cursor.
        con_foco = w->focusWidget();
        mayusculas = c->mayusculas();
        largo = c->maxLength();
        eco = c->echoMode();
        // Two wrong passwords and then the right one, the largest number of failures that can
        // still end in "S".
        for (const char* clave : {"mala", "Secreto", "Secreto1"}) {
            c->setText(clave);
            pulsar(w, "btnconfirmar");
            tras << (w->isVisible() ? "abierta:" + c->text() : QString("cerrada"));
        }
    });
    const QVariant r = ventanas::abrir("frm_confirma_atributo", {id});
    EXPECT_EQ(r, QVariant(QString("S")));
    // "abierta:" with nothing after the colon means that the window stayed open and the box was
    // emptied.
    EXPECT_EQ(tras, QStringList({"abierta:", "abierta:", "cerrada"})) << "cada clave mala vacía la caja";
    EXPECT_EQ(usuario, app().oUser->Nombre_User().t());
    EXPECT_EQ(descripcion, "ANULAR RECIBOS DE " + id);
    EXPECT_EQ(con_foco, caja);
    EXPECT_FALSE(mayusculas);
    EXPECT_EQ(largo, 20);
    EXPECT_EQ(eco, QLineEdit::Password);
    EXPECT_EQ(guion_.textos(), QStringList({"Error de password de usuario", "Error de password de usuario"}));
    // Fewer than three failures leave no trace in the audit log.
    EXPECT_EQ(entradas_del_usuario().filas(), 0);
}

TEST_F(Atributos, TresClavesMalasCierranSinAutorizarYQuedanEnLaBitacora) {
    const QString id = atributo(1, true);
    // The right password comes fourth on purpose: the third failure must close the window before
    // it can be used.
    teclear_claves({"uno", "dos", "tres", "Secreto1"});
    const QVariant r = ventanas::abrir("frm_confirma_atributo", {id});
    EXPECT_EQ(r, QVariant(QString("X")));
    const QString error = "Error de password de usuario";
    EXPECT_EQ(guion_.textos(),
              QStringList({error, error, error,
                           QString::fromUtf8("Ha ingresado password 3 incorrectamente,la ventana de confirmación se cerrara "
                                             "sin dar autorización y se registrará en la bitacaora de acciones")}));
    const Cursor e = entradas_del_usuario();
    // A fatal check, because the lines below read row 0. One entry is expected for the whole
    // closure, not one per wrong password.
    ASSERT_EQ(e.filas(), 1);
    EXPECT_EQ(e.valor(0, "Id_Accion").texto(), "007");
    EXPECT_EQ(e.texto(0, "Anotacion"), "ANULAR RECIBOS DE " + id);
    EXPECT_EQ(e.texto(0, "Id_Tabla"), "SEG02");
}

TEST_F(Atributos, ClaveVaciaYCierreConLaX) {
    const QString id = atributo(1, true);
    bool seguia_abierta = false;
    cuando_abra([&](QWidget* w) {
        // Blanks alone get their own message instead of the wrong-password one, and the window
        // stays open.
        hijo<QLineEdit>(w, "txtclave")->setText("   ");
        pulsar(w, "btnconfirmar");
        seguia_abierta = w->isVisible();
        w->close();
    });
    // Closing by the close box counts as a refusal and gives the same "X" as three wrong
    // passwords.
    EXPECT_EQ(ventanas::abrir("frm_confirma_atributo", {id}), QVariant(QString("X")));
    EXPECT_TRUE(seguia_abierta);
    EXPECT_EQ(guion_.textos(), QStringList({QString::fromUtf8("Ingrese password del confirmación")}));
    EXPECT_EQ(ventanas::abrir("frm_confirma_atributo", {"  "}), QVariant(false)) << "sin atributo no abre";
}

TEST_F(Atributos, VerificarAtributoSegunPermisoYConfirmacion) {
    auto& s = *app().oSistema;
    // Granted and without the confirmation flag: "S" comes back at once, with neither window nor
    // message.
    EXPECT_EQ(s.verificar_atributo(atributo(0, true)), "S");
    EXPECT_EQ(guion_.mostrados.size(), 0u) << "sin confirmación no se abre ninguna ventana";

    EXPECT_EQ(s.verificar_atributo(atributo(1, false)), "X");
    // The attribute's key is not among the messages, so the missing permission was found before
    // any confirmation was asked for.
    EXPECT_EQ(guion_.textos(), QStringList({"El usuario no tiene habilitado este atributo"}));
    guion_.mostrados.clear();

    const QString confirma = atributo(1, true);
    teclear_claves({"Secreto1"});
    EXPECT_EQ(s.verificar_atributo(confirma), "S");
    // Only the key recorded by the scripted messenger is there, which shows that the window was
    // opened and raised no error.
    EXPECT_EQ(guion_.textos(), QStringList({confirma}));

    // Uses the same attribute again: the earlier "S" is not remembered, and every check asks for
    // the password anew.
    teclear_claves({"a", "b", "c"});
    EXPECT_EQ(s.verificar_atributo(confirma), "X");
}

}  // namespace
