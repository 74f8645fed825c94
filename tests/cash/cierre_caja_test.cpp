// A cashier's day through the cash desk's windows, on the real server: the
// opening, the blind count signed by a supervisor, the supervisor's
// authorisation and its refusals, the closing with its final count and its
// two reports, and the annulment of a payment.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDate>
#include <QPrinter>

#include "cash/frm_anular_mov_caja.h"
#include "cash/frm_apertura_caja.h"
#include "cash/frm_detalle_cuadre.h"
#include "cash/frm_movs_caja.h"
#include "cash/frm_resumen_caja.h"
#include "core/ajustes.h"
#include "core/contexto.h"
#include "core/entidades/entidades.h"
#include "core/parametros.h"
#include "datos/cash/datos_caja.h"
#include "datos/security/acceso_usuario.h"
#include "reports/datos_reportes.h"
#include "reports/impresion.h"
#include "reports/renderizador.h"
#include "tests/comun/a_la_vez.h"
#include "tests/comun/ayuda_reportes.h"
#include "tests/comun/ayuda_seguridad.h"
#include "tests/comun/ayuda_ui.h"
#include "tests/comun/cobro_prueba.h"
#include "tests/comun/conductor.h"
#include "tests/comun/sql_prueba.h"
#include "tests/comun/ventana_prueba.h"
#include "ui/base/ventanas.h"

// Texts in failures as texts.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

using prueba::alta;
using prueba::dec;
using prueba::primer_valor;
using prueba_seguridad::Conductor;
using prueba_seguridad::OpcionesUsuario;
using prueba_seguridad::Usuario;
using prueba_ui::crear;
using prueba_ui::cuando_abra;
using namespace Entidades;

// The quantities of a count, denomination by denomination in the window's
// order (200, 100, 50, 20, 10, 5, 2, 1, 0.50, 0.20, 0.10).
using Conteo = std::vector<int>;
// Short lists are enough because contar fills the remaining places with zero. A zero in the middle
// must still be written, since place alone decides the denomination: {1, 0, 1} is one 200, no 100
// and one 50.
const Conteo k250 = {1, 0, 1};               // 200 + 50
const Conteo k255 = {1, 0, 1, 0, 0, 1};      // 200 + 50 + 5
const Conteo k240 = {1, 0, 0, 2};            // 200 + 20 + 20
const Conteo k260 = {1, 0, 1, 0, 1};         // 200 + 50 + 10

void contar(frm_detalle_cuadre& w, const Conteo& c) {
    for (size_t i = 0; i < w.SpnCantidades.size(); ++i) w.SpnCantidades[i]->setValue(i < c.size() ? c[i] : 0);
}

// Every print run of a report, as a PDF.
class Impresiones : public reportes::Impresion {
public:
    // The object registers itself by raw pointer, so it must stay alive while anything prints; the
    // destructor withdraws the pointer again.
    Impresiones() { reportes::instalar_impresion(this); }
    ~Impresiones() override { reportes::instalar_impresion(nullptr); }
    QStringList corridas;
    // Answers with fixed options in place of a dialog, so a print run never waits for a person.
    reportes::OpcionesImpresion pedir_opciones() override { return {true, "PDF de prueba", 0, 1}; }
    bool imprimir(reportes::Renderizador& d, const QString&) override {
        // The number comes from the runs stored so far: caja_1.pdf, then caja_2.pdf. Each new
        // object starts at 1 again, so a later test reuses the same file names.
        const QString ruta = ajustes::ruta(QString("TmpFiles/caja_%1.pdf").arg(corridas.size() + 1));
        QPrinter p;
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(ruta);
        // A run that fails to paint is not added to the list, so the size of corridas counts
        // finished reports only and the failed number is used again.
        if (!d.pintar(p)) return false;
        corridas << ruta;
        return true;
    }
};

// Base of all the tests here. Whatever a helper inserts, it also notes as a DELETE in limpieza_,
// and TearDown runs these statements against the server in the order they were noted. A new helper
// that stores rows must note its own, children before parents.
class DiaDeCaja : public prueba_ui::VentanaConUsuario {
protected:
    void SetUp() override {
        VentanaConUsuario::SetUp();
        // CJA02 is the attribute a signature needs, so every test has a user who can authorise
        // counts and annulments. His own id differs from the cashier's, which lets the tests see
        // whose id is stored.
        supervisor_ = usuario_con({"CJA02"});
    }
    void TearDown() override {
        // The deletions run even when an ASSERT has ended the test early. Resetting the current
        // user afterwards keeps the next test from starting with this one's cashier.
        prueba::Sql d;
        for (const QString& s : limpieza_) d.ejecuta_sql(s);
        app().oUser.reset();
    }

    // A user with a password, his staff record and the attributes given.
    Usuario usuario_con(const QStringList& atributos, OpcionesUsuario o = {}) {
        // The attributes are inserted one row each for the new id, so an empty list gives a user
        // who may neither open a desk nor sign.
        const Usuario u = prueba_seguridad::usuario(o);
        for (const QString& a : atributos) alta<seg_atributos_usuario_det>({{"Id_Atributo", a}, {"Id_Usuario", u.id}});
        // Desks are removed by their user and not by their key, so this also covers a desk that
        // the opening window or the stored procedure creates later in the test.
        limpieza_ << "DELETE FROM seg_atributos_usuario_det WHERE Id_Usuario = '" + u.id + "'"
                  << "DELETE FROM cja_cajas WHERE Id_User = '" + u.id + "'";
        return u;
    }
    // The current user, as the start loads him.
    static void entrar(const QString& id) {
        app().oUser = std::make_shared<seg_usuarios>(prueba_seguridad::leer_usuario(id));
    }
    // A movement in force of the desk, one line per means of payment.
    void movimiento(const QString& caja, std::initializer_list<std::pair<const char*, const char*>> medios) {
        // One key ties the parts together: it is Id_Transaccion in the detail lines and
        // Id_Movimiento in the header.
        const QString k = prueba::clave_unica("M", 10);
        Decimal total;
        for (const auto& [medio, monto] : medios) {
            alta<cja_movimientos_detalle_caja>({{"Id_Pago", prueba::clave_unica("P", 10)}, {"Id_Caja", caja},
                                                {"Id_Transaccion", k}, {"Id_Medio", medio},
                                                {"Id_EntFinac", "XXXX"}, {"Monto", dec(monto)}});
            total = total + dec(monto);
        }
        // The header comes after its lines because its Monto is their sum, added up in the loop.
        // Estado 1 means in force; an annulled movement reads 0.
        alta<cja_movimientos_cabecera_caja>({{"Id_Movimiento", k}, {"Id_Caja", caja}, {"Tipo_Movimiento", "I"},
                                             {"Fecha", QDate::currentDate()}, {"Hora", 600}, {"Monto", total},
                                             {"Estado", 1}});
        limpieza_ << "DELETE FROM cja_movimientos_detalle_caja WHERE Id_Transaccion = '" + k + "'"
                  << "DELETE FROM cja_movimientos_cabecera_caja WHERE Id_Movimiento = '" + k + "'";
    }
    void limpiar_cuadres(const QString& caja) {
        // Count lines hang on two different keys. Those of a blind count carry the key of their
        // header, those of a final count carry the desk's own key and have no header, hence two
        // deletions. The join has to run before the headers go, or it would find no lines to
        // delete.
        limpieza_ << "DELETE d FROM cja_cuadre_det d JOIN cja_cuadre_cab c ON c.Id_Cuadre = d.Id_Cuadre WHERE c.Id_Caja = '" +
                         caja + "'"
                  << "DELETE FROM cja_cuadre_det WHERE Id_Cuadre = '" + caja + "'"
                  << "DELETE FROM cja_cuadre_cab WHERE Id_Caja = '" + caja + "'";
    }
    // The supervisor's dialog in front signs with this user, password and justification.
    static void firmar(const Usuario& u, const QString& justificacion) {
        // Must be called before the grabar that opens the dialog, because that call does not
        // return until the dialog has ended. The user and the text are captured by value since the
        // callback runs after this function has returned.
        cuando_abra([u, justificacion](QWidget* d) {
            auto* w = static_cast<frm_anular_mov_caja*>(d);
            w->TxtUsuario->setText(u.nombre);
            w->TxtClave->setText(u.clave);
            w->EdtJustificacion->setPlainText(justificacion);
            w->grabar();
        });
    }
    QString estado_caja(const QString& caja) const {
        // Reads as state and closing amount: "A 0.00" for an open desk, "C 330.00" for one closed
        // with that total.
        return primer_valor("SELECT CONCAT(Estado, ' ', Monto_Cierre) FROM cja_cajas WHERE Id_Caja = ?", {caja});
    }
    // "lines/sum" of the desk's final count.
    QString cuadre_final(const QString& caja) const {
        // Final counts are looked up with the desk's key in Id_Cuadre. SUM over no rows is NULL
        // and would turn the whole text into NULL, so IFNULL makes a desk without a count read
        // "0/0.00".
        return primer_valor("SELECT CONCAT(COUNT(*), '/', IFNULL(SUM(Monto), 0)) FROM cja_cuadre_det"
                            " WHERE Tipo_Cuadre = 'F' AND Id_Cuadre = ?",
                            {caja});
    }

    Usuario supervisor_;
    QStringList limpieza_;
};

// ---- The opening

TEST_F(DiaDeCaja, LaAperturaSoloParaUnCajeroSinCajaYConSuPreguntaPorCero) {
    const Usuario sin_atributo = usuario_con({});
    const Usuario con_caja = usuario_con({"CJA01"});
    // An open desk put straight into the table, so that the second refusal comes from an existing
    // desk and not from the missing attribute. Its deletion is already noted by usuario_con.
    alta<cja_cajas>({{"Id_Caja", prueba::clave_unica("K", 10)}, {"Id_User", con_caja.id},
                     {"Fecha_Apertura", QDate::currentDate()}, {"Estado", "A"}});
    // The rows hold references to the users above, which must therefore outlive the table.
    const struct {
        const Usuario& u;
        const char* mensaje;
    } rechazos[] = {{sin_atributo, "EL usuario no tiene atributo de cajero, no puede aperturar caja"},
                    {con_caja, "El usuario actual tiene ya una caja aperturada"}};
    for (const auto& r : rechazos) {
        entrar(r.u.id);
        // Clearing the shown messages first makes the exact comparison below prove that each
        // refusal shows one message and nothing else.
        g_.guion.mostrados.clear();
        // A refused opening yields no window at all: crear gives back a null pointer, so the rule
        // is checked before anything is displayed.
        EXPECT_FALSE(crear<frm_apertura_caja>("frm_apertura_caja")) << r.mensaje;
        EXPECT_EQ(g_.guion.textos(), QStringList{r.mensaje});
    }

    const Usuario cajero = usuario_con({"CJA01"});
    entrar(cajero.id);
    auto w = crear<frm_apertura_caja>("frm_apertura_caja");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Apertura de Caja");
    EXPECT_EQ(w->accion, "N");
    EXPECT_EQ(w->TxtResponsable->text(), cajero.nombre + " - ROSA QUISPE MAMANI");
    EXPECT_EQ(w->TxtFecApertura->text(), QDate::currentDate().toString("dd/MM/yyyy"));
    EXPECT_EQ(w->TxtMontoApertura->text(), "0.00");

    // A float of 0.00 asks; "No" keeps the window and stores nothing.
    g_.guion.mostrados.clear();
    g_.guion.respuestas_mensaje = {"N"};
    EXPECT_FALSE(w->grabar());
    EXPECT_EQ(g_.guion.textos(), QStringList{QString::fromUtf8("EL Monto de aparetura es 0.00,¿Desea continuar asi?")});
    EXPECT_EQ(primer_valor("SELECT COUNT(*) FROM cja_cajas WHERE Id_User = ?", {cajero.id}), "0");

    // The same window is used again after the "No", which shows that the first attempt left it
    // able to register. The messages are not cleared here, so only the last one is compared.
    g_.guion.respuestas_mensaje = {"S"};
    ASSERT_TRUE(w->grabar());
    EXPECT_EQ(ultimo(), "La caja ha sido aperturada, ya puede registrar cobros");
    // The window returns the key of the new desk. The length is asserted, not merely expected,
    // because the queries below look the desk up by it.
    const QString caja = w->retorno.toString();
    ASSERT_EQ(caja.size(), 10);
    // CONCAT_WS leaves out NULL columns, so a column stored as NULL would shorten the text and
    // fail the comparison. An open desk must hold real values in its closing fields: 1900-01-01, 0
    // and 0.00.
    EXPECT_EQ(primer_valor("SELECT CONCAT_WS(' ', Id_User, Fecha_Apertura, Monto_Apertura, Fecha_Cierre, Hora_Cierre,"
                           " Monto_Cierre, Estado) FROM cja_cajas WHERE Id_Caja = ?",
                           {caja}),
              cajero.id + " " + QDate::currentDate().toString(Qt::ISODate) + " 0.00 1900-01-01 0 0.00 A");
    // GROUP_CONCAT joins all matching log rows, so "0001" also proves there is just one; a second
    // entry would read "0001,0001".
    EXPECT_EQ(primer_valor("SELECT GROUP_CONCAT(Id_Accion) FROM seg_bitacora WHERE Id_Tabla = 'CJA03' AND Id_RegAfecto = ?",
                           {caja}),
              "0001");
}

// The database keeps the rules whatever the window did: two openings of one
// user at once leave one desk, and a user who is no cashier opens none.
TEST_F(DiaDeCaja, DosAperturasALaVezDejanUnaSolaCaja) {
    const Usuario cajero = usuario_con({"CJA01"});
    const Usuario otro = usuario_con({});
    // Builds the call of the stored procedure directly, without a window. Every call takes a fresh
    // key, so the loser of the race cannot fail on a duplicate key and must fail on the rule about
    // one desk per user.
    const auto desk = [](const QString& usuario) {
        cja_cajas c;
        c.Id_Caja() = prueba::clave_unica("K", 10);
        c.Id_User() = usuario;
        c.Fecha_Apertura() = QDate::currentDate();
        c.Monto_Apertura() = dec("50.00");
        c.Fecha_Cierre() = kFechaVacia;
        c.Estado() = "A";
        return prueba::llamada("cjacajas_insertar", c);
    };
    const auto [a, b] = prueba::a_la_vez(desk(cajero.id), desk(cajero.id));
    // Either call may win, so the test only asks that the outcomes differ and then reads the
    // message of whichever lost.
    EXPECT_NE(a.ok, b.ok) << a.error.toStdString() << " / " << b.error.toStdString();
    EXPECT_TRUE((a.ok ? b : a).error.contains("El usuario actual tiene ya una caja aperturada"))
        << (a.ok ? b : a).error.toStdString();
    EXPECT_EQ(primer_valor("SELECT COUNT(*) FROM cja_cajas WHERE Id_User = ? AND Estado = 'A'", {cajero.id}), "1");

    odbc::Conexion c;
    ASSERT_TRUE(c.abrir(prueba::cadena_directa()).ok);
    // Sent over a plain connection, so the refusal can only come from the database.
    const auto r = c.ejecutar(desk(otro.id));
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.error.contains("EL usuario no tiene atributo de cajero")) << r.error.toStdString();
}

// ---- The counts

class CuadreYCierre : public DiaDeCaja {
protected:
    void SetUp() override {
        DiaDeCaja::SetUp();
        // The world of payments is made first because its user and desk are needed by every line
        // that follows.
        m = std::make_unique<prueba::MundoCobro>();
        entrar(m->usuario);
        limpiar_cuadres(m->caja);
        // Float 100.00; cash 150.00 and a card 80.00 taken.
        movimiento(m->caja, {{"0001", "150.00"}});
        // The expected cash is 100.00 + 150.00 = 250.00 and the total 100.00 + 150.00 + 80.00 =
        // 330.00. The card counts in the total but not in the cash, so the tests can tell the two
        // amounts apart.
        movimiento(m->caja, {{"0003", "80.00"}});
    }
    // A pointer, so that it is built inside SetUp after the base is ready. As a member it is
    // destroyed after TearDown, whose deletions still refer to its desk.
    std::unique_ptr<prueba::MundoCobro> m;
};

TEST_F(CuadreYCierre, CuadreCiegoPorDiferenciaConLaFirmaDelSupervisor) {
    // The result is calculated minus counted, so a surplus is negative: 250.00 - 255.00 = -5.00,
    // and a shortage positive: 250.00 - 240.00 = 10.00.
    const struct {
        Conteo conteo;
        const char* mensaje;
        const char* resultado;
    } casos[] = {
        {k250, "Los monto registrado y calculado han cuadrado perfectamente", "0.00"},
        {k255, "Se ha encontrado una diferencia entre lo registrado y contado con un sobrante de -5.00 se esta registrado el cuadre",
         "-5.00"},
        {k240, "Se ha encontrado una diferencia entre lo registrado y contado con un faltante de 10.00 se esta registrado el cuadre",
         "10.00"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.resultado);
        // The second argument selects the kind of count: "C" is the blind count, "F" the final one
        // used by the closing.
        auto w = crear<frm_detalle_cuadre>("frm_detalle_cuadre", {m->caja, "C"});
        ASSERT_TRUE(w);
        EXPECT_EQ(w->windowTitle(), "Cuadre de Caja");
        EXPECT_FALSE(w->windowFlags().testFlag(Qt::WindowCloseButtonHint));
        EXPECT_EQ(w->SpnCantidades.size(), 11u);
        EXPECT_EQ(w->SpnCantidades.front()->maximum(), 999);
        // The header is stored as started before anything is counted.
        const QString cuadre = primer_valor("SELECT Id_Cuadre FROM cja_cuadre_cab WHERE Id_Caja = ? AND Estado = 0", {m->caja});
        ASSERT_FALSE(cuadre.isEmpty());
        EXPECT_EQ(primer_valor("SELECT Desc_Final FROM cja_cuadre_cab WHERE Id_Cuadre = ?", {cuadre}),
                  "SE INICIO PERO NO SE PROCESO");

        contar(*w, k.conteo);
        g_.guion.mostrados.clear();
        // The signature is armed before grabar. The spaces around the text are there to show that
        // it is stored trimmed and in capitals.
        firmar(supervisor_, "  conteo de medio dia en ventanilla  ");
        ASSERT_TRUE(w->grabar());
        // A difference is only announced, not asked about: the count is registered in all three
        // cases once the supervisor has signed.
        EXPECT_EQ(g_.guion.textos(), QStringList({k.mensaje, "Registro Efectuado"}));
        EXPECT_EQ(w->retorno.typeId(), QMetaType::Double);
        // The window returns the counted amount as a double, so it is rounded to two decimals
        // before the exact comparison. For the result -5.00 the expected amount is 250.00 -
        // (-5.00) = 255.00.
        EXPECT_EQ(Decimal::leer(QString::number(w->retorno.toDouble(), 'f', 2))->texto(),
                  (dec("250.00") - dec(k.resultado)).con_escala(2).texto());
        EXPECT_EQ(primer_valor("SELECT CONCAT_WS(' ', Estado, Id_Supervisor, Monto_Calculado, Monto_Ingresado, Resultado,"
                               " Desc_Final) FROM cja_cuadre_cab WHERE Id_Cuadre = ?",
                               {cuadre}),
                  QString("1 %1 250.00 %2 %3 CONTEO DE MEDIO DIA EN VENTANILLA")
                      .arg(supervisor_.id, (dec("250.00") - dec(k.resultado)).con_escala(2).texto(), k.resultado));
        // Eleven lines, zero quantities too, in the table's order.
        EXPECT_EQ(primer_valor("SELECT GROUP_CONCAT(CONCAT(Id_OpDinero, ':', Cantidad) ORDER BY Id_Registro SEPARATOR ' ')"
                               " FROM cja_cuadre_det WHERE Tipo_Cuadre = 'C' AND Id_Cuadre = ?",
                               {cuadre})
                      .split(' ')
                      .size(),
                  11);
        // Id_Registro has to rise in the order in which the lines are saved, which runs from key
        // 11 down to 01.
        EXPECT_EQ(primer_valor("SELECT GROUP_CONCAT(Id_OpDinero ORDER BY Id_Registro SEPARATOR ',') FROM cja_cuadre_det"
                               " WHERE Tipo_Cuadre = 'C' AND Id_Cuadre = ?",
                               {cuadre}),
                  "11,10,09,08,07,06,05,04,03,02,01");
        EXPECT_EQ(primer_valor("SELECT SUM(Monto) FROM cja_cuadre_det WHERE Id_Cuadre = ?", {cuadre}),
                  (dec("250.00") - dec(k.resultado)).con_escala(2).texto());
    }
    EXPECT_EQ(primer_valor("SELECT COUNT(*) FROM cja_cuadre_cab WHERE Id_Caja = ? AND Estado = 1", {m->caja}), "3")
        << "each blind count has its own header";
}

// ---- The supervisor's authorisation

TEST_F(DiaDeCaja, LaAutorizacionSigueLasReglasDelAccesoEnSuOrden) {
    OpcionesUsuario inactivo, bloqueado;
    inactivo.estado = 0;
    // Starts him exactly at the number of failures that blocks a user, so the right password is
    // refused too.
    bloqueado.int_fallido = Datos::kIntentosBloqueo;
    const Usuario u_inactivo = usuario_con({"CJA02"}, inactivo);
    const Usuario u_bloqueado = usuario_con({"CJA02"}, bloqueado);
    const Usuario sin_cja02 = usuario_con({"CJA01"});
    const Usuario cajero = usuario_con({"CJA01", "CJA02"});
    entrar(cajero.id);
    // Two wrong passwords record one failed login.
    app().oSet->poner("SEG01", Valor(2));

    // "RC" opens the window to authorise a count, "AM" to annul a movement. One window serves all
    // the cases, so what a refusal leaves in the fields can be observed.
    auto w = crear<frm_anular_mov_caja>("frm_anular_mov_caja", {"RC", "0000000001"});
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Autorización de cuadre de caja"));
    EXPECT_EQ(w->btngrabar->text(), "&Registrar Cuadre");
    EXPECT_FALSE(w->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_EQ(w->TxtClave->echoMode(), QLineEdit::Password);

    // The two sides of the minimum length. The second text has 24 characters with its spaces and
    // exactly 20 without them, so the length is shown to be accepted at 20 after trimming.
    const QString j19 = "JUSTIFICACION CORTA", j20 = "  justificacion de dos  ";
    ASSERT_EQ(j19.size(), 19);
    ASSERT_EQ(j20.trimmed().size(), 20);
    // Each row passes the checks of the rows before it and fails the next, so the table fixes
    // their order. An inactive user gets the same message as an unknown one. A wrong password
    // clears only the password, while a refused user clears both fields.
    const struct {
        const char* caso;
        QString nombre, clave, justificacion;
        QString mensaje;
        const char* queda;  // "user|password" after the refusal
    } casos[] = {
        {"vacio", "", "", "", "Ingrese Usuario", "|"},
        {"sin clave", supervisor_.nombre, "", "", "Ingrese clave de acceso", "U|"},
        {"sin justificacion", supervisor_.nombre, supervisor_.clave, "", QString::fromUtf8("Ingrese justificación"), "U|C"},
        {"19 caracteres", supervisor_.nombre, supervisor_.clave, j19, "Ingrese una jsutifacion mas extensa", "U|C"},
        {"desconocido", "NADIE " + supervisor_.id, "x", j20, "El usuario ingresado no esta registrado en el sistema", "|"},
        {"inactivo", u_inactivo.nombre, u_inactivo.clave, j20, "El usuario ingresado no esta registrado en el sistema", "|"},
        {"bloqueado", u_bloqueado.nombre, u_bloqueado.clave, j20, QString::fromUtf8(Datos::kUsuarioBloqueado), "|"},
        {"clave errada", supervisor_.nombre, "Secreto2", j20, "La clave ingresada no es correcta", "U|"},
        {"clave errada otra vez", supervisor_.nombre, "secreto1", j20, "La clave ingresada no es correcta", "U|"},
        {"sin CJA02", sin_cja02.nombre, sin_cja02.clave, j20, "El usuario validado no es supervisor de caja", "|"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.caso);
        w->TxtUsuario->setText(k.nombre);
        w->TxtClave->setText(k.clave);
        w->EdtJustificacion->setPlainText(k.justificacion);
        g_.guion.mostrados.clear();
        EXPECT_FALSE(w->grabar());
        EXPECT_EQ(g_.guion.textos(), QStringList{k.mensaje});
        const QString queda = QString(w->TxtUsuario->text().isEmpty() ? "" : "U") + "|" +
                              (w->TxtClave->text().isEmpty() ? "" : "C");
        EXPECT_EQ(queda, k.queda);
        EXPECT_EQ(w->retorno.toString(), "X");
        // The conversion to QString makes this compare text; two char pointers would compare
        // addresses. The case named "clave errada otra vez" does not match, so the check runs
        // after the first wrong password only.
        if (QString(k.caso) == "clave errada") {
            EXPECT_EQ(prueba_seguridad::leer_usuario(supervisor_.id).Int_Fallido().entero(), 0) << "below the limit";
        }
    }
    // SEG01 is 2, so the first wrong password leaves the stored count at 0 and the second raises
    // it to 1. The last case belongs to another user and does not touch this count.
    EXPECT_EQ(prueba_seguridad::leer_usuario(supervisor_.id).Int_Fallido().entero(), 1) << "the limit recorded once";

    // The cashier himself, holding CJA02, may sign.
    w->TxtUsuario->setText(cajero.nombre);
    w->TxtClave->setText(cajero.clave);
    w->EdtJustificacion->setPlainText(j20);
    g_.guion.mostrados.clear();
    // Success shows no message in this mode. The answer is the signer's id and the trimmed,
    // capitalised justification, joined by a bar.
    ASSERT_TRUE(w->grabar());
    EXPECT_TRUE(g_.guion.mostrados.empty());
    EXPECT_EQ(w->retorno.toString(), cajero.id + "|JUSTIFICACION DE DOS");
}

// ---- The closing

TEST_F(CuadreYCierre, ElResumenDaSuTotalYSuEfectivo) {
    auto w = crear<frm_resumen_caja>("frm_resumen_caja", {m->caja});
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Resumen de Caja");
    EXPECT_EQ(w->GrdResumen->cursor().filas(), 3);
    EXPECT_EQ(w->TxtTotal->text(), "330.00");
    w->BtnConfirmar->click();
    // Total and cash travel as one text, "total|cash": 330.00 with the card, 250.00 without it.
    EXPECT_EQ(w->retorno.toString(), "330.00|250.00");
    EXPECT_FALSE(crear<frm_resumen_caja>("frm_resumen_caja")) << "it does not open without a desk";
}

// Drives the whole closing from the cashier's window and leaves its outcome in members, so a test
// calls cerrar and then looks at messages, desk, count and printed files. It may be called twice
// in one test; each call builds a new window.
class Cierre : public CuadreYCierre {
protected:
    // "Cerrar Caja" of the cashier's window: the summary confirmed, the
    // final count of `conteo`, then `antes_de_registrar` runs (another
    // session's payment); the answer to a difference question is `respuesta`.
    void cerrar(const Conteo& conteo, const QString& respuesta = "N", std::function<void()> antes_de_registrar = {}) {
        ventana = crear<frm_movs_caja>("frm_movs_caja");
        ASSERT_TRUE(ventana);
        g_.guion.mostrados.clear();
        g_.guion.respuestas_mensaje = {respuesta};
        // The handlers must be in place before cerrar_caja, which opens the two dialogs one inside
        // its own run, and the conductor has to live until that call returns.
        Conductor conductor;
        conductor.cuando("frm_resumen_caja", [](QDialog* d) { static_cast<frm_resumen_caja*>(d)->confirmar(); });
        conductor.cuando("frm_detalle_cuadre", [conteo, antes_de_registrar](QDialog* d) {
            auto* w = static_cast<frm_detalle_cuadre*>(d);
            EXPECT_EQ(w->tipo(), "F");
            contar(*w, conteo);
            // Runs after the summary was confirmed and before the count is saved, the gap in which
            // another session can change the desk's amounts.
            if (antes_de_registrar) antes_de_registrar();
            w->grabar();
        });
        // Without this the window would never be visible, and cerrada would come out true even for
        // a refused closing.
        ventana->show();
        ventana->cerrar_caja();
        cerrada = !ventana->isVisible();
    }
    // Declared before the window, so it is destroyed after it and the window never outlives the
    // installed printing.
    Impresiones impresiones;
    std::unique_ptr<frm_movs_caja> ventana;
    bool cerrada = false;
};

TEST_F(Cierre, UnConteoIgualAlEfectivoCierraConElTotalYSusDosReportes) {
    // The report resources must be installed before the closing, which prints as part of its work.
    prueba_reportes::instalar_recursos("Reportes");
    cerrar(k250);
    // The helper had queued a "No", yet the desk closes: with 250.00 counted against 250.00
    // nothing is asked.
    EXPECT_EQ(g_.guion.textos(), QStringList{"La Caja se cerro satisfactoriamente"}) << "no question";
    EXPECT_TRUE(cerrada);
    EXPECT_EQ(estado_caja(m->caja), "C 330.00");
    // A date read as a column of its own arrives as dd/MM/yyyy, unlike the ISO text that the
    // server's CONCAT_WS gives in the opening test.
    EXPECT_EQ(primer_valor("SELECT Fecha_Cierre FROM cja_cajas WHERE Id_Caja = ?", {m->caja}),
              QDate::currentDate().toString("dd/MM/yyyy"));
    EXPECT_EQ(cuadre_final(m->caja), "11/250.00");
    ASSERT_EQ(impresiones.corridas.size(), 2);
    EXPECT_TRUE(prueba_reportes::paginas_pdf(impresiones.corridas[0]).join(' ').contains(m->caja));
    EXPECT_TRUE(prueba_reportes::paginas_pdf(impresiones.corridas[1]).join(' ').contains(m->caja));

    // A closed desk takes no payment.
    Datos::Caja().registrar_cobro(m->caja, m->documento, {{m->agua, dec("30.00")}}, {{"0001", "XXXX", "", dec("30.00")}});
    EXPECT_EQ(ultimo(), "La caja no se encuentra aperturada");
    EXPECT_EQ(m->movimientos(), 0);
}

TEST_F(Cierre, UnaDiferenciaPreguntaYConNoLaCajaSigueAbiertaSinConteo) {
    // Cash 250.00 less the 240.00 counted gives the 10.00 of the question. After the "No" neither
    // a count line, a closing amount nor a report may remain.
    cerrar(k240, "N");
    EXPECT_EQ(g_.guion.textos(), QStringList{QString::fromUtf8(
                                     "Existe una diferencia en el efectivo de: 10.00\n¿Desea aun asi registrar el cierre?")});
    EXPECT_FALSE(cerrada);
    EXPECT_EQ(estado_caja(m->caja), "A 0.00");
    EXPECT_EQ(cuadre_final(m->caja), "0/0.00");
    EXPECT_TRUE(impresiones.corridas.isEmpty());
}

// A count on a desk that the cashier's other session closed meanwhile is
// refused, and its window (which has no close box) ends without an amount.
TEST_F(CuadreYCierre, UnConteoSobreUnaCajaYaCerradaTerminaSinMonto) {
    for (const char* tipo : {"F", "C"}) {
        SCOPED_TRACE(tipo);
        // The round before left the desk closed, and the window has to open on an open one.
        prueba::Sql().ejecuta_sql("UPDATE cja_cajas SET Estado = 'A' WHERE Id_Caja = ?", {Valor(m->caja)});
        auto w = crear<frm_detalle_cuadre>("frm_detalle_cuadre", {m->caja, tipo});
        ASSERT_TRUE(w);
        contar(*w, k250);
        prueba::Sql().ejecuta_sql("UPDATE cja_cajas SET Estado = 'C' WHERE Id_Caja = ?", {Valor(m->caja)});
        // Only the blind count asks for a supervisor, so the signature is armed for that kind
        // alone.
        if (QString(tipo) == "C") firmar(supervisor_, "conteo de medio dia en ventanilla");
        w->show();
        g_.guion.mostrados.clear();
        EXPECT_FALSE(w->grabar());
        EXPECT_EQ(ultimo(), "La caja no se encuentra aperturada");
        // The window goes away through pending events, not within grabar itself. The limit of five
        // passes makes a window that stays open fail the test instead of hanging it.
        for (int i = 0; i < 5 && w->isVisible(); ++i) QApplication::processEvents();
        EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(w->retorno.toString(), "X");
        // Covers both ways of keying lines: by the desk for "F", through the header for "C". The
        // LEFT JOIN matters because final lines have no header and an inner join would hide them.
        EXPECT_EQ(primer_valor("SELECT COUNT(*) FROM cja_cuadre_det d LEFT JOIN cja_cuadre_cab c ON c.Id_Cuadre = d.Id_Cuadre"
                               " WHERE d.Id_Cuadre = ? OR c.Id_Caja = ?",
                               {m->caja, m->caja}),
                  "0");
    }
}

// A closing whose desk update fails leaves its final count behind; the next
// closing counts again and compares that count alone.
TEST_F(Cierre, UnCierreQueFallaSeRepiteConUnSoloConteo) {
    prueba_reportes::instalar_recursos("Reportes");
    prueba::Sql d;
    // A row for this desk in the table makes the desk's closing update fail. The insert is
    // asserted, since without it the first closing would succeed and the test would prove nothing.
    ASSERT_GT(d.ejecuta_sql("INSERT INTO prueba_caja_falla_cierre (Id_Caja) VALUES (?)", {Valor(m->caja)}), 0);
    // Noted at once, so the row also goes if the test stops before its own deletion below.
    limpieza_ << "DELETE FROM prueba_caja_falla_cierre WHERE Id_Caja = '" + m->caja + "'";
    // The "Yes" accepts the shortage of 10.00, so the closing goes past the question and reaches
    // the update that fails.
    cerrar(k240, "S");
    EXPECT_FALSE(cerrada);
    EXPECT_EQ(estado_caja(m->caja), "A 0.00");
    EXPECT_EQ(cuadre_final(m->caja), "11/240.00") << "the count stays after the failed update";

    d.ejecuta_sql("DELETE FROM prueba_caja_falla_cierre WHERE Id_Caja = ?", {Valor(m->caja)});
    cerrar(k250);
    EXPECT_EQ(g_.guion.textos(), QStringList{"La Caja se cerro satisfactoriamente"});
    EXPECT_TRUE(cerrada);
    // The new count replaces the old one. Were the lines added to those left behind, this would
    // read "22/490.00".
    EXPECT_EQ(cuadre_final(m->caja), "11/250.00");
    EXPECT_EQ(estado_caja(m->caja), "C 330.00");
}

// The cashier's other session takes a payment while the closing runs: the
// closing refuses, and a new closing takes the new summary.
TEST_F(Cierre, UnCobroEntreElResumenYElCierreHaceRepetirElCierre) {
    prueba_reportes::instalar_recursos("Reportes");
    // The other session pays 30.00 by card, so the cash stays at 250.00 and the count still
    // matches. Only the total moves, from 330.00 to 360.00, and that alone must stop the closing.
    cerrar(k250, "N", [this] {
        odbc::Conexion c;
        ASSERT_TRUE(c.abrir(prueba::cadena_directa()).ok);
        const auto r = prueba::pagar_en(c, m->caja, m->documento, prueba::json_lineas({{m->agua, "30.00"}}),
                                        prueba::json_pagos({{"0003", "0001", "123", "30.00"}}));
        ASSERT_TRUE(r.ok) << r.error.toStdString();
    });
    EXPECT_EQ(ultimo(), "El resumen de caja ha cambiado, vuelva a realizar el cierre");
    EXPECT_FALSE(cerrada);
    EXPECT_EQ(estado_caja(m->caja), "A 0.00");

    cerrar(k250);
    EXPECT_EQ(ultimo(), "La Caja se cerro satisfactoriamente");
    EXPECT_EQ(estado_caja(m->caja), "C 360.00");
    // The detailed report names the customer of the paid receipt.
    const Cursor detalle = Datos::Reportes::conjunto("qRptDetCierre");
    EXPECT_EQ(detalle.filas(), 3);
    EXPECT_TRUE(prueba::valores(detalle, "Cliente").contains("QUISPE " + m->k + " MAMANI ROSA"))
        << prueba::valores(detalle, "Cliente").join('|').toStdString();
    // The list is not emptied between the two closings, so two files in all mean that the refused
    // one printed nothing.
    ASSERT_EQ(impresiones.corridas.size(), 2);
    for (const QString& pdf : impresiones.corridas) prueba_reportes::guardar_muestra(pdf);
}

// ---- The annulment

TEST_F(CuadreYCierre, LaAnulacionDevuelveLoPagadoYSaleDeLaCaja) {
    // One cash payment over two lines of the receipt: 30.00 + 5.90 = 35.90.
    const QString movimiento = Datos::Caja().registrar_cobro(m->caja, m->documento,
                                                              {{m->agua, dec("30.00")}, {m->deuda, dec("5.90")}},
                                                              {{"0001", "XXXX", "", dec("35.90")}});
    ASSERT_FALSE(movimiento.isEmpty());
    // A payment on the other desk, for the refusal on a closed desk further down. It also settles
    // a line of the same receipt, which the annulment must leave paid.
    const QString otro = Datos::Caja().registrar_cobro(m->otra, m->documento, {{m->desague, dec("12.00")}},
                                                        {{"0001", "XXXX", "", dec("12.00")}});
    ASSERT_FALSE(otro.isEmpty());
    limpieza_ << "DELETE FROM cja_movimiento_anula WHERE Id_Caja IN ('" + m->caja + "','" + m->otra + "')";
    EXPECT_EQ(m->saldos(), "0.00 0.00/0.00/0.00");
    // This amount leaves out the opening float: 150.00 + 35.90 = 185.90. The cash given by the
    // summary window includes the float of 100.00.
    EXPECT_EQ(Datos::Caja().obtener_efectivo_x_caja(m->caja).con_escala(2).texto(), "185.90");

    auto w = crear<frm_anular_mov_caja>("frm_anular_mov_caja", {"AM", movimiento});
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Autorización de anulación de movimiento en caja"));
    EXPECT_EQ(w->btngrabar->text(), "&Anular Movimiento");
    w->TxtUsuario->setText(supervisor_.nombre);
    w->TxtClave->setText(supervisor_.clave);
    w->EdtJustificacion->setPlainText("se cobro dos veces al cliente");
    g_.guion.mostrados.clear();
    ASSERT_TRUE(w->grabar());
    EXPECT_EQ(g_.guion.textos(), QStringList{"EL movimiento ha sido anulado"});
    // In this mode the window carries out the annulment itself and returns "S", not the signer and
    // text that the "RC" mode hands back.
    EXPECT_EQ(w->retorno.toString(), "S");
    // The two annulled lines owe again, 30.00 and 5.90, and the receipt their sum, 35.90. The
    // middle line stays at 0.00 because its payment on the other desk still stands.
    EXPECT_EQ(m->saldos(), "35.90 30.00/0.00/5.90");
    EXPECT_EQ(primer_valor("SELECT Estado FROM cja_movimientos_cabecera_caja WHERE Id_Movimiento = ?", {movimiento}), "0");
    EXPECT_EQ(primer_valor("SELECT CONCAT_WS(' ', Id_Caja, IdUser_Autoriza, Justificacion) FROM cja_movimiento_anula"
                           " WHERE Id_Movimiento = ?",
                           {movimiento}),
              m->caja + " " + supervisor_.id + " SE COBRO DOS VECES AL CLIENTE");
    EXPECT_EQ(primer_valor("SELECT LENGTH(Id_Registro) FROM cja_movimiento_anula WHERE Id_Movimiento = ?", {movimiento}), "10");
    // Out of the cash, the summary and the cashier's grid.
    EXPECT_EQ(Datos::Caja().obtener_efectivo_x_caja(m->caja).con_escala(2).texto(), "150.00");
    auto resumen = crear<frm_resumen_caja>("frm_resumen_caja", {m->caja});
    ASSERT_TRUE(resumen);
    resumen->confirmar();
    // The same figures as before the payment: the header stays in its table with Estado 0, but no
    // longer counts.
    EXPECT_EQ(resumen->retorno.toString(), "330.00|250.00");
    auto cajero = crear<frm_movs_caja>("frm_movs_caja");
    ASSERT_TRUE(cajero);
    // fila_de_clave gives -1 when no row has the key, so the annulled movement is gone from the
    // grid.
    EXPECT_EQ(controles_base::fila_de_clave(cajero->grilla->cursor(), "Id_Movimiento", movimiento), -1);

    // A second annulment, and one on a closed desk, are refused; the window stays.
    prueba::Sql().ejecuta_sql("UPDATE cja_cajas SET Estado = 'C' WHERE Id_Caja = ?", {Valor(m->otra)});
    const struct {
        QString movimiento;
        // Each row isolates one rule: the first movement is annulled but its desk is still open,
        // the second is in force but its desk was closed just above.
        const char* mensaje;
    } rechazos[] = {{movimiento, "El movimiento ya fue anulado"}, {otro, "La caja no se encuentra aperturada"}};
    for (const auto& r : rechazos) {
        auto again = crear<frm_anular_mov_caja>("frm_anular_mov_caja", {"AM", r.movimiento});
        ASSERT_TRUE(again);
        again->TxtUsuario->setText(supervisor_.nombre);
        again->TxtClave->setText(supervisor_.clave);
        again->EdtJustificacion->setPlainText("se cobro dos veces al cliente");
        g_.guion.mostrados.clear();
        EXPECT_FALSE(again->grabar());
        EXPECT_EQ(ultimo(), r.mensaje);
        EXPECT_EQ(again->retorno.toString(), "X");
    }
    // Balances and the number of annulment rows are the same as after the first one, so a refused
    // attempt neither returns the money twice nor leaves a record.
    EXPECT_EQ(m->saldos(), "35.90 30.00/0.00/5.90");
    EXPECT_EQ(primer_valor("SELECT COUNT(*) FROM cja_movimiento_anula WHERE Id_Caja IN (?, ?)", {m->caja, m->otra}), "1");
}

}  // namespace
