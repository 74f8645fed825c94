// The branch's interaction register: the claim rule alone on the moment it
// is given, then the window against the test server with the clock fixed:
// only the login branch's rows, the rule on each kind of row, each dialog's
// saved row selected after it, and which rows print which document.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <functional>

#include "core/contexto.h"
#include "core/entidades/entidades.h"
#include "core/reloj.h"
#include "customer_service/frm_atc_reclamo.h"
#include "customer_service/frm_lista_interaccion.h"
#include "reports/datos_reportes.h"
#include "reports/impresion.h"
#include "tests/comun/ayuda_ui.h"
#include "tests/comun/limpieza.h"
#include "tests/comun/sql_prueba.h"
#include "tests/comun/suministros_prueba.h"
#include "tests/comun/tablas_prueba.h"
#include "tests/comun/ventana_prueba.h"
#include "ui/base/ventanas.h"

namespace {

using customer_service::FilaInteraccion;
using customer_service::motivo_sin_reclamo;

// Both texts are compared whole with what the window shows, so a change of wording there must be
// made here too. The first answers a wrong state or a due moment still ahead, the second a row of
// state 1 whose type is not "001".
const QString kAun = "Registro no se debe procesar como reclamo aun";
const QString kNoReclamo = "Este registro no puede ser procesado como reclamo";

// Calls the rule directly with a date and an hour, so neither the clock nor the database takes
// part.
TEST(ReglaDeReclamo, EstadoTipoYMomentoDeVencimientoAlMinuto) {
    const QDate hoy(2026, 3, 10);
    struct Caso {
        const char* nombre;
        FilaInteraccion fila;
        const char* hora;
        QString motivo;  // empty: the claim window opens
    };
    // Each row gives state, type, due date and due minute of the day: 615 is 10 * 60 + 15, that is
    // 10:15, and 1439 is 23:59. The cases also fix the order of the checks. State comes before
    // type, so a claim in state 0 gets kAun; type comes before the due moment, so a claim due in
    // five days gets kNoReclamo. The date outweighs the hour: minute 300 of tomorrow is not due at
    // 10:00 today.
    const Caso casos[] = {
        {"vence hoy 10:15, a las 10:14", {1, "001", hoy, 615}, "10:14", kAun},
        {"vence hoy 10:15, a las 10:15", {1, "001", hoy, 615}, "10:15", ""},
        {"vence hoy 10:15, por la noche", {1, "001", hoy, 615}, "23:59", ""},
        {"vencio ayer 23:59, a medianoche", {1, "001", hoy.addDays(-1), 1439}, "00:00", ""},
        {"vence manana a medianoche", {1, "001", hoy.addDays(1), 0}, "23:59", kAun},
        {"vence manana, hora ya pasada", {1, "001", hoy.addDays(1), 300}, "10:00", kAun},
        {"vencida hace meses", {1, "001", QDate(2025, 11, 2), 900}, "08:00", ""},
        {"estado 0, solicitud vencida", {0, "001", hoy.addDays(-3), 0}, "12:00", kAun},
        {"estado 0, reclamo", {0, "002", hoy.addDays(-3), 0}, "12:00", kAun},
        {"estado 0, reporte", {0, "003", hoy.addDays(-3), 0}, "12:00", kAun},
        {"estado 2", {2, "001", hoy.addDays(-3), 0}, "12:00", kAun},
        {"reclamo", {1, "002", hoy.addDays(-3), 0}, "12:00", kNoReclamo},
        {"reporte", {1, "003", hoy.addDays(-3), 0}, "12:00", kNoReclamo},
        {"reclamo aun no vencido", {1, "002", hoy.addDays(5), 0}, "12:00", kNoReclamo},
        {"sin fila", {}, "12:00", kAun},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(motivo_sin_reclamo(c.fila, hoy, c.hora), c.motivo);
    }
}

// The print services with every print-options dialog closed: what was
// asked to print is counted, nothing is printed.
class ImpresionCancelada : public reportes::Impresion {
public:
    // The object installs itself for its own lifetime, so a test must declare it before the first
    // print click and keep it in scope until the last one.
    ImpresionCancelada() { reportes::instalar_impresion(this); }
    ~ImpresionCancelada() override { reportes::instalar_impresion(nullptr); }
    reportes::OpcionesImpresion pedir_opciones() override {
        ++pedidas;
        // Default options stand for a cancelled dialog; the count has already gone up, so a
        // cancelled request is still seen.
        return {};
    }
    int pedidas = 0;
};

// Five minutes after the 10:15 at which vencida_ falls due, so that row can be claimed while the
// clock stands here.
const QDateTime kAhora(QDate(2026, 3, 10), QTime(10, 20));

// Every test starts with four rows at the login branch and one at a second branch. The rows, the
// clock and the branch are set before a window opens, and the tests then change the clock or the
// branch to see the effect.
class RegistroInteracciones : public prueba_ui::VentanaConUsuario {
protected:
    void SetUp() override {
        VentanaConUsuario::SetUp();
        // A fatal failure in the base set-up only returns from that call, so it has to be checked
        // here before its data is used.
        if (HasFatalFailure()) return;
        reloj::fijar(kAhora);
        sucursal(w_.suc);
        // The desk's staff member, who registers claims.
        personal_ = "R" + w_.k + "000";
        prueba::alta<Entidades::rhs_personal>(
            {{"Id_Personal", personal_}, {"ApePat", "QUISPE"}, {"ApeMat", "ROJAS"}, {"Nombres", "MARTA"}});
        // Ties the logged-in user to the staff row just added; the receipt test later expects this
        // person's name as the claimer.
        app().oUser->Id_Personal() = personal_;
        // Four types of outcome for the claim rule at 10:20 on the 10th: this request is due since
        // 10:15, the next one only at midnight tomorrow, and the other two are past due but of
        // types that cannot become claims.
        vencida_ = fila("001", w_.suc, QDate(2026, 3, 10), 615);
        pendiente_ = fila("001", w_.suc, QDate(2026, 3, 11), 0);
        reclamo_ = fila("002", w_.suc, QDate(2026, 3, 1), 480);
        reporte_ = fila("003", w_.suc, QDate(2026, 3, 9), 435);
        ajena_ = fila("001", w_.suc2, QDate(2026, 3, 1), 480);
        // Drops messages left by the set-up, so a test sees only those its own clicks cause.
        g_.guion.mostrados.clear();
    }
    void TearDown() override {
        // The register rows are deleted by branch and not by key, which also removes the ones that
        // tests add while a dialog is open.
        prueba::Limpieza({"Delete From atc_interaccion_registros Where Id_SucAtencion In ('" + w_.suc + "','" + w_.suc2 +
                              "')",
                          "Delete From atc_interacc_correlativos Where Id_Sucursal = '" + w_.suc + "'",
                          "Delete From rhs_personal Where Id_Personal = '" + personal_ + "'"});
        // The branch and the fixed clock are shared by the whole process, so both are released for
        // the tests that follow.
        app().oSuc.reset();
        reloj::soltar();
    }
    // Replaces the login branch for windows opened afterwards; only the identifier is filled in.
    static void sucursal(const QString& id) {
        auto s = std::make_shared<Entidades::gen_sucursal>();
        s->Id_Sucursal() = id;
        app().oSuc = s;
    }
    // A register row of the kind at the branch, due at that moment.
    QString fila(const char* tipo, const QString& suc, const QDate& vence, int minuto) {
        const QString id = prueba::clave_unica("I", 10);
        // The row is registered one day before it falls due, at the same minute, and always in
        // state 1, so type and due moment alone decide whether it can be claimed.
        prueba::alta<Entidades::atc_interaccion_registros>(
            {{"Id_Registro", id}, {"Id_Interelacion", tipo}, {"Id_SucAtencion", suc}, {"Fec_Registro", vence.addDays(-1)},
             {"Hor_Registro", minuto}, {"Id_Per_Presenta", w_.titular}, {"BrevDescProb", "PRUEBA"}, {"Estado", 1},
             {"FecVcmto", vence}, {"HorVcmto", minuto}});
        return id;
    }
    std::unique_ptr<frm_lista_interaccion> abrir() {
        auto v = prueba_ui::crear<frm_lista_interaccion>("frm_lista_interaccion");
        // A non-fatal check, because ASSERT cannot be used in a function that returns a value.
        // Callers assert the pointer again before using it.
        EXPECT_TRUE(v);
        return v;
    }
    static void elegir(frm_lista_interaccion& v, const QString& id) {
        const int i = controles_base::fila_de_clave(v.grilla->cursor(), "Id_Registro", id);
        // A failure here leaves only this function; the caller goes on with the row selected
        // before.
        ASSERT_GE(i, 0) << id.toStdString();
        v.grilla->selectRow(i);
    }
    static QStringList claves(const frm_lista_interaccion& v) {
        QStringList r;
        for (int i = 0; i < v.grilla->cursor().filas(); ++i) r << v.grilla->cursor().texto(i, "Id_Registro");
        // Sorted so that comparisons do not depend on the order of the grid; expected lists of
        // several keys must be sorted as well.
        r.sort();
        return r;
    }
    // The dialog that opens next is closed as if it had saved the row `id`
    // (after `guardar` wrote it) or with "X".
    void contestar(const QString& id, std::function<void()> guardar = {}) {
        // Cleared first so that a name left by an earlier dialog cannot satisfy a check. Call this
        // before the click, since the handler must be waiting when the dialog opens.
        abierta_.clear();
        prueba_ui::cuando_abra([this, id, guardar](QWidget* w) {
            auto* d = qobject_cast<controles_base::frm_base*>(w);
            if (!d) return;
            abierta_ = QString::fromLatin1(d->metaObject()->className());
            // The row is written before the dialog closes, so it is in the table by the time the
            // register looks for the returned key.
            if (guardar) guardar();
            d->retorno = id;
            d->cerrar();
        });
    }
    static bool hay(const char* ventana) { return !ventanas::archivo(QString::fromLatin1(ventana)).isEmpty(); }

    prueba::MundoSuministros w_;
    QString personal_, vencida_, pendiente_, reclamo_, reporte_, ajena_;
    QString abierta_;
};

TEST_F(RegistroInteracciones, SoloLaSucursalDelIngresoConSusColumnasYBotones) {
    auto v = abrir();
    ASSERT_TRUE(v);
    EXPECT_EQ(v->windowTitle(), "Registro de Interacciones Usuarios | Clientes finales");
    QStringList encabezados;
    for (int i = 0; i < v->grilla->model()->columnCount(); ++i)
        encabezados << v->grilla->model()->headerData(i, Qt::Horizontal).toString();
    // Headings and button texts are compared character by character, trailing spaces included.
    EXPECT_EQ(encabezados, QStringList({QString::fromUtf8("Código"), "Tipo", "Prioridad", "Modalidad", "Id. Sumistro",
                                        "Presentado por", "Fec. Registro. ", "Estado"}));
    QStringList botones;
    for (auto* b : {v->btnnuevo, v->btnreclamo, v->btnemergencia, v->btnformato01, v->btnacuse}) {
        // Asks whether the button would show if the window did, so the test need not put the
        // window on screen.
        EXPECT_TRUE(b->isVisibleTo(v.get()));
        botones << b->text();
    }
    EXPECT_EQ(botones, QStringList({QString::fromUtf8("Nueva  &Solicitud de Atención"), "Nuevo  &Reclamo ",
                                    "Nuevo Reporte de &Emergencia", "Imprimir Formato 01", "Imprimir Acuse"}));
    EXPECT_FALSE(v->btneditar->isVisibleTo(v.get()));
    QStringList esperadas{vencida_, pendiente_, reclamo_, reporte_};
    esperadas.sort();
    EXPECT_EQ(claves(*v), esperadas) << "the other branch's row stays out";
    const int i = controles_base::fila_de_clave(v->grilla->cursor(), "Id_Registro", reclamo_);
    EXPECT_EQ(v->grilla->cursor().texto(i, "Tipo"), "RECLAMO");
    EXPECT_EQ(v->grilla->cursor().texto(i, "Desc_Estado"), "ACTIVO");

    // The branch changes while the first window is still open; a second window is created to read
    // the new one, and must list that branch's single row.
    sucursal(w_.suc2);
    auto otra = abrir();
    ASSERT_TRUE(otra);
    EXPECT_EQ(claves(*otra), QStringList{ajena_});
}

TEST_F(RegistroInteracciones, ReglaDeReclamoSobreLaFilaElegida) {
    auto v = abrir();
    ASSERT_TRUE(v);
    struct Caso {
        const char* nombre;
        QString fila;
        QString mensaje;
    };
    const Caso casos[] = {
        {"solicitud que vence manana", pendiente_, kAun},
        {"reclamo", reclamo_, kNoReclamo},
        {"reporte de emergencia", reporte_, kNoReclamo},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        elegir(*v, c.fila);
        g_.guion.mostrados.clear();
        // Records windows shown from here to the end of the case: a refusal must give exactly one
        // message and open nothing.
        prueba_ui::Vigia vigia;
        v->btnreclamo->click();
        EXPECT_EQ(g_.guion.textos(), QStringList{c.mensaje});
        EXPECT_TRUE(vigia.mostradas.empty());
    }
    // Due at 10:15 today: refused at 10:14, not at the clock's 10:20.
    elegir(*v, vencida_);
    // The window was opened with the clock at 10:20, so this shows the rule reads the clock at the
    // click. The 59 seconds show that the time is cut to the minute, not rounded up to 10:15.
    reloj::fijar(QDateTime(kAhora.date(), QTime(10, 14, 59)));
    g_.guion.mostrados.clear();
    v->btnreclamo->click();
    EXPECT_EQ(g_.guion.textos(), QStringList{kAun});
}

TEST_F(RegistroInteracciones, CadaDialogoGuardadoDejaSuFilaElegida) {
    auto v = abrir();
    ASSERT_TRUE(v);
    ImpresionCancelada impresion;

    // "X" changes nothing.
    elegir(*v, pendiente_);
    contestar("X");
    v->btnnuevo->click();
    EXPECT_EQ(abierta_, "frm_atc_solatencion");
    EXPECT_EQ(claves(*v).size(), 4);
    EXPECT_EQ(v->clave_actual(), pendiente_);

    // A request saved by its dialog: listed and selected.
    QString nueva;
    // Written out instead of using contestar, because the key to return exists only once the row
    // is added inside the handler.
    prueba_ui::cuando_abra([&](QWidget* w) {
        auto* d = qobject_cast<controles_base::frm_base*>(w);
        if (!d) return;
        abierta_ = QString::fromLatin1(d->metaObject()->className());
        nueva = fila("001", w_.suc, QDate(2026, 3, 13), 620);
        d->retorno = nueva;
        d->cerrar();
    });
    v->btnnuevo->click();
    EXPECT_EQ(abierta_, "frm_atc_solatencion");
    ASSERT_FALSE(nueva.isEmpty());
    EXPECT_EQ(claves(*v).size(), 5);
    EXPECT_EQ(v->clave_actual(), nueva);

    if (hay("frm_atc_repemergencia")) {
        QString reporte;
        prueba_ui::cuando_abra([&](QWidget* w) {
            auto* d = qobject_cast<controles_base::frm_base*>(w);
            if (!d) return;
            reporte = fila("003", w_.suc, QDate(2026, 3, 10), 600);
            d->retorno = reporte;
            d->cerrar();
        });
        v->btnemergencia->click();
        ASSERT_FALSE(reporte.isEmpty());
        EXPECT_EQ(claves(*v).size(), 6);
        EXPECT_EQ(v->clave_actual(), reporte);
        EXPECT_EQ(v->fila_actual().interaccion, "003");
    }

    // Placed after the request and emergency checks, so those still run in a build that lacks the
    // claim window.
    if (!hay("frm_atc_reclamo")) GTEST_SKIP() << "the claim window is not in this build";
    // The due request becomes a claim on the same row.
    elegir(*v, vencida_);
    QString abierta_con;
    prueba_ui::cuando_abra([&](QWidget* w) {
        auto* d = qobject_cast<controles_base::frm_base*>(w);
        if (!d) return;
        abierta_ = QString::fromLatin1(d->metaObject()->className());
        auto* reclamo = qobject_cast<frm_atc_reclamo*>(d);
        // Any other dialog is closed at once so that the click can return; abierta_con then stays
        // empty and the check on it fails.
        if (!reclamo) return d->cerrar();
        abierta_con = reclamo->clave();
        // The claim saved by its own window, which closes with the row's key.
        reclamo->EdtFundamento->poner_valor("SIGUE SIN AGUA TRAS EL PLAZO");
        // A successful save closes the window by itself. After a failed one it is closed by hand,
        // so the test goes on to fail in its checks instead of waiting on an open dialog.
        if (!reclamo->grabar()) reclamo->cerrar();
    });
    v->btnreclamo->click();
    EXPECT_EQ(abierta_, "frm_atc_reclamo");
    EXPECT_EQ(abierta_con, vencida_);
    EXPECT_EQ(v->clave_actual(), vencida_);
    // The same key now has type "002": the request was converted in place, which is why the second
    // click below is refused by type.
    EXPECT_EQ(v->fila_actual().interaccion, "002");
    EXPECT_EQ(v->grilla->cursor().texto(v->grilla->fila_actual(), "Tipo"), "RECLAMO");
    g_.guion.mostrados.clear();
    v->btnreclamo->click();
    EXPECT_EQ(g_.guion.textos(), QStringList{kNoReclamo});
    v->btnformato01->click();
    EXPECT_EQ(impresion.pedidas, 0);
    v->btnacuse->click();
    EXPECT_EQ(impresion.pedidas, 1);
    // The receipt's data set is filled even though the print options were cancelled, so its
    // content can be checked without printing.
    const Cursor& acuse = Datos::Reportes::conjunto("qRptAcuse");
    EXPECT_EQ(acuse.texto(0, "Id_Registro"), vencida_);
    EXPECT_EQ(acuse.texto(0, "Usuario"), "QUISPE ROJAS MARTA") << "the claimer";
}

TEST_F(RegistroInteracciones, QueImprimeCadaFilaYLaListaVacia) {
    auto v = abrir();
    ASSERT_TRUE(v);
    ImpresionCancelada impresion;
    struct Caso {
        const char* nombre;
        QString fila;
        int formato01, acuse;  // print requests of each button
    };
    // Only a request prints Formato 01, while the receipt prints for all three types.
    const Caso casos[] = {
        {"solicitud", pendiente_, 1, 1},
        {"reclamo", reclamo_, 0, 1},
        {"reporte", reporte_, 0, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        elegir(*v, c.fila);
        impresion.pedidas = 0;
        v->btnformato01->click();
        EXPECT_EQ(impresion.pedidas, c.formato01);
        // The data set is read only when this button printed; otherwise its content would say
        // nothing about the chosen row.
        if (c.formato01) {
            EXPECT_EQ(Datos::Reportes::conjunto("qRptF01").texto(0, "Id_Registro"), c.fila);
        }
        impresion.pedidas = 0;
        v->btnacuse->click();
        EXPECT_EQ(impresion.pedidas, c.acuse);
        EXPECT_EQ(Datos::Reportes::conjunto("qRptAcuse").texto(0, "Id_Registro"), c.fila);
    }

    // A branch without rows: the claim is refused as not due, nothing prints.
    sucursal(prueba::clave_unica("W", 3));
    auto vacia = abrir();
    ASSERT_TRUE(vacia);
    EXPECT_EQ(vacia->grilla->cursor().filas(), 0);
    impresion.pedidas = 0;
    g_.guion.mostrados.clear();
    prueba_ui::Vigia vigia;
    vacia->btnreclamo->click();
    vacia->btnformato01->click();
    vacia->btnacuse->click();
    // One message for three clicks: the claim button gives it, and both print buttons stay silent
    // when no row is selected.
    EXPECT_EQ(g_.guion.textos(), QStringList{kAun});
    EXPECT_EQ(impresion.pedidas, 0);
    EXPECT_TRUE(vigia.mostradas.empty());
}

}  // namespace
