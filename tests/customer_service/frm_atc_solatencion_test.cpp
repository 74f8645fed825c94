// The attention request against the test server: its opening and which
// controls can be used, the fourteen checks in order ending in the saved
// row, the presenter taken by condition, and the due moment through the
// real save with the clock fixed.
#include <gtest/gtest.h>

#include <QApplication>
#include <deque>
#include <functional>
#include <memory>

#include "core/contexto.h"
#include "core/datos_base.h"
#include "core/entidades/entidades.h"
#include "core/reloj.h"
#include "customer_service/frm_atc_solatencion.h"
#include "datos/customer_service/datos_atenclie.h"
#include "tests/comun/ayuda_ui.h"
#include "tests/comun/limpieza.h"
#include "tests/comun/sql_prueba.h"
#include "tests/comun/suministros_prueba.h"
#include "tests/comun/tablas_prueba.h"
#include "tests/comun/ventana_prueba.h"
#include "ui/base/ventanas.h"

namespace {
using controles_base::frm_base;

// As a minute of the day this is 8 * 60 + 20 = 500, the figure expected in the saved rows. It is
// also the last day of February in a common year, so adding three days must cross into March and
// give 3 March.
const QDateTime kApertura(QDate(2026, 2, 28), QTime(8, 20, 17));

// The modal windows that open next, answered in order: each one's class is
// noted, its result set ("X": closed without a choice) and it is closed.
void responder(std::deque<QString> respuestas, QStringList* abiertas) {
    // Ends the chain: once the answers run out nothing more is armed, and a further window would
    // get no answer from here.
    if (respuestas.empty()) return;
    // The handler keeps its own copy of the answers, and `mutable` lets it take one off.
    // `abiertas` is kept as a pointer, so the list must outlive the windows; null means nobody
    // wants the names.
    prueba_ui::cuando_abra([respuestas, abiertas](QWidget* w) mutable {
        auto* v = qobject_cast<frm_base*>(w);
        // A window that is not a frm_base is left alone and uses up no answer.
        if (!v) return;
        if (abiertas) *abiertas << QString::fromLatin1(v->metaObject()->className());
        v->retorno = respuestas.front();
        respuestas.pop_front();
        // The rest is armed before this window closes, because the code that opened it may open
        // the next one straight away. With {"X", vecino_}, the chooser gets "X" and the person
        // search that follows finds the neighbour waiting.
        responder(respuestas, abiertas);
        v->cerrar();
    });
}

Cursor fila(const QString& id) {
    return prueba::Sql().ejecuta_sql_cursor("Select * From atc_interaccion_registros Where Id_Registro = ?", {Valor(id)});
}

// Keys come from w_ or are generated per test, and saved rows are found by the branch w_.suc. The
// Sunass options are the exception: their keys are fixed and shared, so TearDown leaves them in
// place.
class SolicitudAtencion : public prueba_ui::VentanaConUsuario {
protected:
    void SetUp() override {
        VentanaConUsuario::SetUp();
        if (HasFatalFailure()) return;
        prueba_ui::usuario_de_prueba(true);
        auto personal = std::make_shared<Entidades::rhs_personal>();
        personal->Id_Personal() = "R" + w_.k;
        // The spaces around the name parts are deliberate test data: the window must still show
        // "LUIS TORRES VEGA" with single spaces.
        personal->Nombres() = "LUIS ";
        personal->ApePat() = "TORRES";
        personal->ApeMat() = " VEGA";
        personal->Valido = true;
        app().oUser->Id_Personal() = personal->Id_Personal();
        app().oUser->anexos.insert("oPersonal", personal);
        auto suc = std::make_shared<Entidades::gen_sucursal>();
        suc->Id_Sucursal() = w_.suc;
        app().oSuc = suc;

        modalidad_ = entrada("ATC06", "PRESENCIAL");
        prioridad_ = entrada("ATC07", "NORMAL");
        otra_condicion_ = entrada("GEN14", "VECINO");
        // Two connections with different holders, so a test that changes from one to the other can
        // tell from the stored holder which connection the save used.
        primero_ = suministro(w_.titular);
        titular2_ = w_.persona("SEGUNDO");
        segundo_ = suministro(titular2_);
        vecino_ = w_.persona("VECINO");
        // Each of these persons gets one number and one mail, both derived from the person's key,
        // so a test can work out the expected text again as "9" plus the last eight characters.
        // The second holder gets none.
        for (const QString& p : {w_.dueno, w_.titular, vecino_}) {
            contacto(p, "0000000001", "9" + p.right(8));
            contacto(p, "0000000002", p.toLower() + "@correo.pe");
        }
        grupo_ = prueba::clave_unica("Q", 5);
        // The problem's key starts with its group's key, which lets TearDown remove both rows with
        // one prefix.
        problema_ = grupo_ + "00001";
        for (const auto& [id, tipo, texto] : {std::tuple{grupo_, "G", "GRUPO DE LA SOLICITUD"},
                                              std::tuple{problema_, "D", "FUGA EN LA CAJA"}}) {
            Entidades::atc_problem_solatenc e;
            e.Id_Registro() = id;
            e.Tipo() = tipo;
            e.Descripcion() = texto;
            e.Estado() = 1;
            prueba_ui::asegurar(e);
        }
        // Format 01 with a title of these tests, the same in every process.
        for (const auto& [id, tipo, dias] : {std::tuple{"01", "F", 0}, std::tuple{"01Y1", "T", 0}, std::tuple{"01Y101", "S", 0},
                                             std::tuple{"01Y10100", "O", 0}, std::tuple{"01Y10101", "O", 1},
                                             std::tuple{"01Y10103", "O", 3}}) {
            Entidades::atc_opssunass o;
            o.Id_Opcion() = id;
            o.Formato() = "01";
            o.Tipo_Opcion() = tipo;
            o.Descripcion() = QString("NIVEL ") + id;
            // The last two digits of each option match its days: 01Y10100 has 0, 01Y10101 has 1
            // and 01Y10103 has 3.
            o.DiaPlazo_Solic() = dias;
            // The claim days are zero throughout, so a due date reckoned from them instead of the
            // request days would not move and the three-day cases would fail.
            o.DiaPlazo_Recla() = 0;
            prueba_ui::asegurar(o);
        }
        g_.guion.mostrados.clear();
    }
    void TearDown() override {
        // Rows are removed by branch, by person prefix, by problem group and by the three list
        // keys, so rows created by other tests under other keys are left alone.
        prueba::Limpieza({"Delete From atc_interaccion_registros Where Id_SucAtencion = '" + w_.suc + "'",
                          "Delete From atc_interacc_correlativos Where Id_Sucursal = '" + w_.suc + "'",
                          "Delete From atc_contactos Where Id_Vinculo Like 'P" + w_.k + "%'",
                          "Delete From atc_problem_solatenc Where Id_Registro Like '" + grupo_ + "%'",
                          "Delete From cat_tcomun Where Id_Registro In ('" + modalidad_ + "','" + prioridad_ + "','" +
                              otra_condicion_ + "')"});
        app().oSuc.reset();
        reloj::soltar();
    }
    static QString entrada(const char* lista, const char* texto) {
        return prueba::alta<Entidades::cat_tcomun>({{"Id_Registro", prueba::clave_unica("Q", 10)}, {"Id_Tabla", lista},
                                                     {"Desc_Larga", texto}, {"Desc_Corta", texto}, {"Estado", 1}})
            .Id_Registro()
            .t();
    }
    // The holder is set on the record before it is inserted. A failed insert is reported but the
    // key is returned all the same, so the tests that use it go on and fail later too.
    QString suministro(const QString& titular) {
        Entidades::gen_suministros s = w_.registro(prueba::clave_unica("Z", 8), QString());
        s.Id_Titular() = titular;
        EXPECT_GT(Datos::aa_clase_base_datos_aa().insertar(s), 0);
        return s.Id_Suministro().t();
    }
    void contacto(const QString& persona, const char* medio, const QString& valor) {
        prueba::alta<Entidades::atc_contactos>({{"Id_Registro", prueba::clave_unica("Y", 10)}, {"Id_Tabla", "GEN12"},
                                                {"Id_Vinculo", persona}, {"Descripcion", "PRUEBA"},
                                                {"Id_MContac", medio}, {"Valor", valor}, {"Estado", 1}});
    }
    std::unique_ptr<frm_atc_solatencion> abrir() {
        auto v = prueba_ui::crear<frm_atc_solatencion>("frm_atc_solatencion");
        EXPECT_TRUE(v);
        return v;
    }
    // The window filled up to its save: modality, priority, the connection,
    // the presenter with its first contacts, the problem and `opcion`.
    void llenar(frm_atc_solatencion& v, const QString& opcion) {
        v.CntModalidad->poner_campo(Valor(modalidad_));
        v.CntPrioridad->poner_campo(Valor(prioridad_));
        v.CntSuministro->poner_campo(Valor(primero_));
        // The presenter is put in directly, without the condition chooser, so no condition is set.
        // The save accepts that, as the condition is not among its checks.
        v.CntSolicitante->oPersona = Datos::aa_clase_base_datos_aa().cargar<Entidades::gen_personas>(w_.dueno);
        // The contacts have to be loaded before the loop below, since index 0 means nothing in an
        // empty combo. This assertion leaves llenar alone, not the test; the caller notices at its
        // own assertion on the save.
        ASSERT_TRUE(v.CntSolicitante->cargar_datos_solicitante());
        for (controles_base::cmb* c : {v.CntSolicitante->CmbCelular, v.CntSolicitante->CmbWhatsapp, v.CntSolicitante->CmbCorreo})
            c->setCurrentIndex(0);
        v.CntProblema->poner_campo(Valor(problema_));
        v.EdtDescripcion->poner_valor("NO LLEGA AGUA");
        v.CntOpcSunass->poner_campo(Valor(opcion));
        v.refrescar();
    }

    int fila_count() const {
        return prueba::Sql()
            .ejecuta_sql_cursor("Select 1 From atc_interaccion_registros Where Id_SucAtencion = ?", {Valor(w_.suc)})
            .filas();
    }

    prueba::MundoSuministros w_;
    QString modalidad_, prioridad_, otra_condicion_, primero_, segundo_, titular2_, vecino_, grupo_, problema_;
};

TEST_F(SolicitudAtencion, AperturaYControlesHabilitadosPorLoMostrado) {
    reloj::Fijo fijo(kApertura);
    auto v = abrir();
    ASSERT_TRUE(v);
    EXPECT_EQ(v->windowTitle(), "Registro de Nueva Solicitud de Atencion");
    EXPECT_EQ(v->accion, "N");
    EXPECT_EQ(v->id_tabla, "ATC10");
    EXPECT_EQ(v->retorno.toString(), "X");
    EXPECT_EQ(v->CmbSucursal->valor(), w_.suc);
    EXPECT_FALSE(v->CmbSucursal->isEnabled());
    EXPECT_EQ(v->TxtFecha->text(), "28/02/2026");
    EXPECT_EQ(v->TxtHora->text(), "08:20");
    // Built from "LUIS ", "TORRES" and " VEGA", so the padding of the parts must not reach the
    // box.
    EXPECT_EQ(v->TxtRegistrador->text(), "LUIS TORRES VEGA");
    EXPECT_EQ(v->TxtIdSolicitud->text(), "");
    EXPECT_FALSE(v->CntSolicitante->oPersona.Valido);
    EXPECT_EQ(v->CntOpcSunass->Id_Formato, "01");
    EXPECT_FALSE(v->CntOpcSunass->Btnimg1->isEnabled()) << "the format is fixed";

    // The five flags are the whole expected state after a step, not just what it changes, so a
    // control unlocked too early fails as well. The steps add up in the same window.
    struct Paso { const char* nombre; std::function<void()> hacer; bool suministro, vinculo, problema, descripcion, titulo; };
    // Each control waits for the one before: modality alone unlocks nothing, with priority the
    // connection opens, then the condition, then a group opens the problem search, and a problem
    // opens both the description and the title.
    const Paso pasos[] = {
        {"al abrir", [] {}, false, false, false, false, false},
        {"modalidad", [&] { v->CntModalidad->poner_campo(Valor(modalidad_)); }, false, false, false, false, false},
        {"prioridad", [&] { v->CntPrioridad->poner_campo(Valor(prioridad_)); }, true, false, false, false, false},
        {"suministro", [&] { v->CntSuministro->poner_campo(Valor(primero_)); }, true, true, false, false, false},
        {"grupo", [&] { v->CntProblema->poner_campo(Valor(grupo_)); }, true, true, true, false, false},
        {"problema buscado", [&] {
             responder({problema_}, nullptr);
             v->CntProblema->Btnimg2->click();
         }, true, true, true, true, true},
    };
    for (const Paso& p : pasos) {
        SCOPED_TRACE(p.nombre);
        p.hacer();
        // The buttons are brought up to date before they are checked. The last step depends on
        // this too: it clicks the problem search, which the refresh after the group step enabled.
        v->refrescar();
        EXPECT_EQ(v->CntSuministro->Btnimg1->isEnabled(), p.suministro);
        EXPECT_EQ(v->CntVinculo->Btnimg1->isEnabled(), p.vinculo);
        EXPECT_EQ(v->CntProblema->Btnimg2->isEnabled(), p.problema);
        EXPECT_EQ(v->EdtDescripcion->isEnabled(), p.descripcion);
        EXPECT_EQ(v->CntOpcSunass->Btnimg2->isEnabled(), p.titulo);
    }
    EXPECT_EQ(v->CntProblema->Id_Problema, problema_);
    // The title's own rule is the window's: with no problem shown it opens nothing.
    v->CntProblema->poner_campo(Valor(grupo_));
    prueba_ui::Vigia vigia;
    // The signal is emitted directly because click() does nothing on a disabled button. This way
    // the handler runs whatever the button's state, and it is the handler that must refuse.
    emit v->CntOpcSunass->Btnimg2->clicked();
    EXPECT_TRUE(vigia.mostradas.empty());
}

TEST_F(SolicitudAtencion, CatorceComprobacionesEnOrdenYLaFilaGuardada) {
    reloj::Fijo fijo(kApertura);
    auto v = abrir();
    ASSERT_TRUE(v);
    auto* s = v->CntSolicitante;
    // Fifteen steps for fourteen checks. An empty contact and a key not in the list count as
    // separate checks, though only for whatsapp do their messages differ; the fifteenth step
    // repeats the option check after an option was held and lost.
    const struct {
        std::function<void()> paso;
        const char* mensaje;
    } pasos[] = {
        {[] {}, "Seleccione modalidad de descripción"},
        {[&] { v->CntModalidad->poner_campo(Valor(modalidad_)); }, "Seleccione Prioridad de Atención"},
        {[&] { v->CntPrioridad->poner_campo(Valor(prioridad_)); }, "Seleccione Suministro"},
        {[&] { v->CntSuministro->poner_campo(Valor(primero_)); }, "Registre solicitante"},
        {[&] {
             // The owner of the first connection, through the condition chooser.
             responder({"0000000001"}, nullptr);
             v->CntVinculo->Btnimg1->click();
         },
         "Seleccione celular o telefono del solicitante"},
        {[&] { s->CmbCelular->poner_valor("XX"); }, "Seleccione celular o telefono del solicitante"},
        {[&] { s->CmbCelular->setCurrentIndex(0); }, "Seleccione whatsapp o solicitante"},
        {[&] { s->CmbWhatsapp->poner_valor("XX"); }, "Seleccione whatsappdel solicitante"},
        {[&] { s->CmbWhatsapp->setCurrentIndex(0); }, "Seleccione correo del Solicitante"},
        {[&] { s->CmbCorreo->poner_valor("XX"); }, "Seleccione correo del Solicitante"},
        {[&] { s->CmbCorreo->setCurrentIndex(0); }, "Seleccione agrupador de problematica"},
        {[&] { v->CntProblema->poner_campo(Valor(grupo_)); }, "Seleccione Problema"},
        {[&] { v->CntProblema->poner_campo(Valor(problema_)); }, "Ingrese breve descrocpión del Problema"},
        {[&] { v->EdtDescripcion->poner_valor("  NO LLEGA AGUA "); }, "Seleccione opción de sunass correspondiente"},
        // A title chosen again leaves no option.
        {[&] {
             // An option is set first so that there is one to lose. With the title alone, the
             // refusal would prove no more than the step before.
             v->CntOpcSunass->poner_campo(Valor("01Y10103"));
             v->CntOpcSunass->poner_campo(Valor("01Y101"));
         },
         "Seleccione opción de sunass correspondiente"},
    };
    for (const auto& p : pasos) {
        p.paso();
        // Needed between steps: the condition button clicked in the fifth step is enabled by the
        // refresh that closes the fourth, and a click on a disabled button would be ignored.
        v->refrescar();
        g_.guion.mostrados.clear();
        EXPECT_FALSE(v->grabar()) << p.mensaje;
        EXPECT_EQ(g_.guion.textos().join("|").toStdString(), p.mensaje);
        // A refused save must not show a request number either.
        EXPECT_EQ(v->TxtIdSolicitud->text(), "");
    }
    EXPECT_EQ(fila_count(), 0) << "nothing stored before every check passed";
    EXPECT_EQ(s->oPersona.Id_Persona().t(), w_.dueno);

    // The option, and another connection: its holder is the one stored.
    v->CntOpcSunass->poner_campo(Valor("01Y10103"));
    // The connection changes after the presenter was taken from the first one. The row must then
    // mix the two: titular2_ as holder, from the new connection, and w_.dueno as presenter, with
    // the condition chosen earlier.
    v->CntSuministro->poner_campo(Valor(segundo_));
    // The presenter has a single number, so mobile and whatsapp select the same contact, and
    // `celular` is expected in both columns.
    const QString celular = s->CmbCelular->valor(), correo = s->CmbCorreo->valor();
    g_.guion.mostrados.clear();
    ASSERT_TRUE(v->grabar());
    const QString id = v->retorno.toString();
    ASSERT_EQ(id.size(), 10);
    const QString correlativo = v->TxtIdSolicitud->text();
    EXPECT_FALSE(correlativo.isEmpty());
    EXPECT_EQ(g_.guion.textos(), QStringList{"Registro de Solicitud de Atencion: " + correlativo +
                                             " Grabada | actualizada satisfactoriamente"});

    const Cursor r = fila(id);
    ASSERT_EQ(r.filas(), 1);
    const QString x11(11, 'X');
    // Here it is Id_Solicitud that carries the number while the claim and report columns hold
    // eleven X. The columns of the emergency location stay empty, and the hours not in use are
    // stored as 0.
    const std::pair<const char*, QString> textos[] = {
        {"Id_Interelacion", "001"}, {"Id_Solicitud", correlativo}, {"Id_Reclamo", x11}, {"Id_Reporte", x11},
        {"Id_Persona_Registra", "R" + w_.k}, {"Id_SucAtencion", w_.suc}, {"Hor_Registro", "500"},
        {"Id_Proridad", prioridad_}, {"Id_Modalidad", modalidad_}, {"Id_Suministro", segundo_},
        {"Id_Per_Titular", titular2_}, {"Id_VincPrest", "0000000001"}, {"Id_Per_Presenta", w_.dueno},
        {"Id_DescProblema", problema_}, {"BrevDescProb", "NO LLEGA AGUA"}, {"Id_Opcion_Sunass", "01Y10103"},
        {"Correo", correo}, {"Celular", celular}, {"Whatsapp", celular}, {"Id_User_Reclamo", ""},
        {"Id_DescEmerg", ""}, {"Estado", "1"}, {"NomCalleEme", ""}, {"RefEmergencia", ""}, {"Id_Dist_Reporte", ""},
        {"Id_Sector", ""}, {"Id_Zona", ""}, {"Id_Via", ""}, {"Id_Manzana", ""}, {"HorVcmto", "500"},
        {"FundReclamo", ""}, {"PrbReclamo", ""}, {"EntCartilla", ""}, {"Solicorueba", ""}, {"HorInspExt", "0"},
        {"HorCita", "0"}, {"HorReclamo", "0"}, {"HVReclamo", "0"}};
    for (const auto& [columna, esperado] : textos)
        EXPECT_EQ(r.valor(0, columna).texto().trimmed(), esperado) << columna;
    EXPECT_EQ(r.valor(0, "Fec_Registro").fecha(), QDate(2026, 2, 28));
    // The option gives three days, counted from 28 February: 1, 2 and 3 March.
    EXPECT_EQ(r.valor(0, "FecVcmto").fecha(), QDate(2026, 3, 3));
    for (const char* vacia : {"FecInspExt", "fecCita", "FecNotifResol", "FecReclamo", "FVReclamo"})
        EXPECT_TRUE(r.valor(0, vacia).fecha().isNull()) << vacia;

    const Cursor b = prueba::Sql().ejecuta_sql_cursor(
        "Select Id_Accion From seg_bitacora Where Id_Tabla = 'ATC10' And Id_RegAfecto = ?", {Valor(id)});
    // The accepted save leaves exactly one log entry for the row.
    ASSERT_EQ(b.filas(), 1);
    EXPECT_EQ(b.texto(0, "Id_Accion"), "0001");
}

// The presenter by the condition chosen: owner and holder from the
// connection, any other condition (a cancelled chooser's "X" too) through
// the person search; a search closed without a choice takes nothing.
TEST_F(SolicitudAtencion, PresentantePorCondicion) {
    struct Caso {
        const char* nombre;
        std::deque<QString> respuestas;  // the condition chooser, then the person search
        QStringList abiertas;
        QString presentante;             // empty: none held
        QString condicion;
    };
    // The expected windows matter as much as the presenter: for owner and holder the person search
    // must not open at all, while the other cases need both windows, in that order.
    const Caso casos[] = {
        {"propietario", {"0000000001"}, {"frm_select_tcomun"}, w_.dueno, "0000000001"},
        {"titular", {"0000000002"}, {"frm_select_tcomun"}, w_.titular, "0000000002"},
        {"otra condicion", {otra_condicion_, vecino_}, {"frm_select_tcomun", "frm_buscar_persona"}, vecino_, otra_condicion_},
        {"sin condicion", {"X", vecino_}, {"frm_select_tcomun", "frm_buscar_persona"}, vecino_, "X"},
        {"busqueda cerrada", {otra_condicion_, "X"}, {"frm_select_tcomun", "frm_buscar_persona"}, "", otra_condicion_},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // A new window for each case, because a presenter already held survives a closed search
        // and would spoil the case that expects none.
        auto v = abrir();
        ASSERT_TRUE(v);
        // The connection goes first: it unlocks the condition button and is where the owner and
        // the holder are taken from.
        v->CntSuministro->poner_campo(Valor(primero_));
        v->refrescar();
        QStringList abiertas;
        responder(c.respuestas, &abiertas);
        v->CntVinculo->Btnimg1->click();
        EXPECT_EQ(abiertas, c.abiertas);
        EXPECT_EQ(v->CntVinculo->Id_Registro, c.condicion);
        EXPECT_EQ(v->CntSolicitante->oPersona.Valido, !c.presentante.isEmpty());
        if (c.presentante.isEmpty()) {
            EXPECT_EQ(v->CntSolicitante->TxtNombres->text(), "");
            EXPECT_EQ(v->CntSolicitante->CmbCelular->count(), 0);
            // With nobody held there is no key or number to compare, so the remaining checks do
            // not apply.
            continue;
        }
        EXPECT_EQ(v->CntSolicitante->oPersona.Id_Persona().t(), c.presentante);
        EXPECT_EQ(v->CntSolicitante->CmbCelular->itemText(0), "9" + c.presentante.right(8));
        // The connection changed afterwards: the presenter stays.
        v->CntSuministro->poner_campo(Valor(segundo_));
        // The "titular" case shows it best: w_.titular is still the presenter although the
        // connection now shown has titular2_ as its holder.
        EXPECT_EQ(v->CntSolicitante->oPersona.Id_Persona().t(), c.presentante);
    }

    // A presenter taken, then a search closed without a choice: the panel is
    // empty but the presenter is held, so the save stops at the mobile.
    auto v = abrir();
    ASSERT_TRUE(v);
    v->CntModalidad->poner_campo(Valor(modalidad_));
    v->CntPrioridad->poner_campo(Valor(prioridad_));
    v->CntSuministro->poner_campo(Valor(primero_));
    v->refrescar();
    responder({"0000000002"}, nullptr);
    v->CntVinculo->Btnimg1->click();
    responder({otra_condicion_, "X"}, nullptr);
    v->CntVinculo->Btnimg1->click();
    // Unlike the emergency window, which shows the earlier person again, this one keeps the person
    // but leaves the contact lists empty. The check for a presenter therefore passes and the next
    // one, the mobile, refuses.
    EXPECT_EQ(v->CntSolicitante->oPersona.Id_Persona().t(), w_.titular);
    EXPECT_EQ(v->CntSolicitante->CmbCelular->count(), 0);
    g_.guion.mostrados.clear();
    EXPECT_FALSE(v->grabar());
    EXPECT_EQ(g_.guion.textos(), QStringList{"Seleccione celular o telefono del solicitante"});
}

// The due moment through the real save: the date box plus the option's
// request days in calendar days, at the minute of the save.
TEST_F(SolicitudAtencion, VencimientoPorLaFechaYElMinutoDelGuardado) {
    struct Caso {
        const char* nombre;
        // Two moments, because the window is opened under one clock and saved under another; they
        // differ in the last case alone.
        QDateTime apertura, guardado;
        const char* fecha_tecleada;  // null: the box as opened
        const char* hora_tecleada;
        const char* opcion;
        QDate registro, vence;
        int minuto;
    };
    const QDateTime fin_de_anio(QDate(2026, 12, 31), QTime(17, 5)), bisiesto(QDate(2028, 2, 28), QTime(0, 0));
    // A typed date moves both dates: 20 February plus three days is the 23rd. A typed hour changes
    // nothing: with 23:59 in the box the minute is still 500. Opened at 08:20 and saved at 08:50,
    // the row holds 8 * 60 + 50 = 530. The year end gives 17 * 60 + 5 = 1025, and the leap year
    // reaches 29 February.
    const Caso casos[] = {
        {"tres dias", kApertura, kApertura, nullptr, nullptr, "01Y10103", QDate(2026, 2, 28), QDate(2026, 3, 3), 500},
        {"cero dias", kApertura, kApertura, nullptr, nullptr, "01Y10100", QDate(2026, 2, 28), QDate(2026, 2, 28), 500},
        {"fin de anio", fin_de_anio, fin_de_anio, nullptr, nullptr, "01Y10101", QDate(2026, 12, 31), QDate(2027, 1, 1), 1025},
        {"bisiesto", bisiesto, bisiesto, nullptr, nullptr, "01Y10101", QDate(2028, 2, 28), QDate(2028, 2, 29), 0},
        {"fecha atrasada", kApertura, kApertura, "20/02/2026", nullptr, "01Y10103", QDate(2026, 2, 20), QDate(2026, 2, 23), 500},
        {"hora cambiada", kApertura, kApertura, nullptr, "23:59", "01Y10103", QDate(2026, 2, 28), QDate(2026, 3, 3), 500},
        {"media hora abierta", kApertura, kApertura.addSecs(30 * 60), nullptr, nullptr, "01Y10103", QDate(2026, 2, 28),
         QDate(2026, 3, 3), 530},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Set by hand, not through a scoped object, because the clock has to move within a case;
        // TearDown releases it.
        reloj::fijar(c.apertura);
        auto v = abrir();
        ASSERT_TRUE(v);
        llenar(*v, c.opcion);
        // Typed after the window is filled and before the save, straight into the box, so it
        // replaces the date put there on opening.
        if (c.fecha_tecleada) v->TxtFecha->setText(c.fecha_tecleada);
        if (c.hora_tecleada) v->TxtHora->setText(c.hora_tecleada);
        // From here on the clock reads the moment of the save, while the hour box still shows the
        // opening.
        reloj::fijar(c.guardado);
        ASSERT_TRUE(v->grabar()) << g_.guion.textos().join("|").toStdString();
        const Cursor r = fila(v->retorno.toString());
        ASSERT_EQ(r.filas(), 1);
        EXPECT_EQ(r.valor(0, "Fec_Registro").fecha(), c.registro);
        EXPECT_EQ(r.valor(0, "FecVcmto").fecha(), c.vence);
        EXPECT_EQ(r.valor(0, "Hor_Registro").entero(), c.minuto);
        // The due moment shares the minute of the registration, as the deadline adds whole days.
        EXPECT_EQ(r.valor(0, "HorVcmto").entero(), c.minuto);
    }
}

}  // namespace
