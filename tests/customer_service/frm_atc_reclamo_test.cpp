// The claim against the test server: a due attention request shown locked
// with its presenter, contacts and files; the claim written over the same
// row through the one save; its date and deadline from the moment of the
// save; and a request claimed once however many windows try.
#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

#include "core/contexto.h"
#include "core/datos_base.h"
#include "core/entidades/entidades.h"
#include "core/gestor_bd.h"
#include "core/reloj.h"
#include "customer_service/frm_atc_reclamo.h"
#include "tests/comun/a_la_vez.h"
#include "tests/comun/ayuda_ui.h"
#include "tests/comun/limpieza.h"
#include "tests/comun/sql_prueba.h"
#include "tests/comun/suministros_prueba.h"
#include "tests/comun/tablas_prueba.h"
#include "tests/comun/ventana_prueba.h"
#include "ui/base/ventanas.h"

namespace {

// Times are stored as minutes of the day, so 10:15:40 must come out as 10 * 60 + 15 = 615 in the
// row and as "10:15" in the window, the 40 seconds dropped.
const QDateTime kReclamo(QDate(2026, 3, 30), QTime(10, 15, 40));

// Reads the stored row afresh on each call, past the window, so a check sees what reached the
// table and not what the boxes still show.
Cursor fila(const QString& id) {
    return prueba::Sql().ejecuta_sql_cursor("Select * From atc_interaccion_registros Where Id_Registro = ?", {Valor(id)});
}

// Builds everything a request points to, under keys unique to the test: staff, connection,
// contacts, problem and option. Each test then calls solicitud() for a row, abrir() for the window
// on it and fila() to see the result. Cleaning up goes by those keys and by the branch, so a row
// added under another branch would stay behind.
class Reclamo : public prueba_ui::VentanaConUsuario {
protected:
    void SetUp() override {
        VentanaConUsuario::SetUp();
        if (HasFatalFailure()) return;
        prueba_ui::usuario_de_prueba(true);
        // The claimer, and the staff member who registered the request.
        reclamante_ = "R" + w_.k;
        registrador_ = "S" + w_.k;
        // The claimer lives only in memory, hung on the signed-in user with Valido set by hand. No
        // rhs_personal row is inserted for this key, which is why TearDown deletes only the
        // registrar's. Two different people are needed to see Id_Persona_Registra change hands at
        // the save.
        auto personal = std::make_shared<Entidades::rhs_personal>();
        personal->Id_Personal() = reclamante_;
        personal->Valido = true;
        app().oUser->Id_Personal() = reclamante_;
        app().oUser->anexos.insert("oPersonal", personal);
        prueba::alta<Entidades::rhs_personal>(
            {{"Id_Personal", registrador_}, {"Nombres", "ANA "}, {"ApePat", "QUISPE"}, {"ApeMat", " ROJAS"}});

        modalidad_ = entrada("ATC06", "PRESENCIAL EN OFICINA");
        prioridad_ = entrada("ATC07", "URGENTE");
        suministro_ = prueba::clave_unica("Z", 8);
        Entidades::gen_suministros s = w_.registro(suministro_, QString());
        s.Id_Titular() = w_.titular;
        EXPECT_GT(Datos::aa_clase_base_datos_aa().insertar(s), 0);
        // Two contacts of the same means with different numbers: one goes to Celular and the other
        // to Whatsapp, so a test can delete the second and see that only its list loses the
        // choice.
        celular_ = contacto("0000000001", "987654321");
        otro_celular_ = contacto("0000000001", "912345678");
        correo_ = contacto("0000000002", "dueno@correo.pe");
        // The problem's key begins with its group's key, so the single Like on grupo_ in TearDown
        // removes both rows.
        grupo_ = prueba::clave_unica("Q", 5);
        problema_ = grupo_ + "00001";
        for (const auto& [id, tipo, texto] : {std::tuple{grupo_, "G", "FACTURACION"},
                                              std::tuple{problema_, "D", "CONSUMO ELEVADO"}}) {
            Entidades::atc_problem_solatenc e;
            e.Id_Registro() = id;
            e.Tipo() = tipo;
            e.Descripcion() = texto;
            e.Estado() = 1;
            prueba_ui::asegurar(e);
        }
        // The two terms differ on purpose: 3 days for a request, 15 for a claim. The request of
        // 20/03 is due on 23/03, while a claim of 30/03 is due on 14/04, so using the wrong column
        // would show in the dates.
        opcion_ = prueba::clave_unica("", 8);
        prueba::alta<Entidades::atc_opssunass>({{"Id_Opcion", opcion_}, {"Formato", "01"}, {"Tipo_Opcion", "O"},
                                                 {"Descripcion", "OPCION DEL RECLAMO"}, {"DiaPlazo_Solic", 3},
                                                 {"DiaPlazo_Recla", 15}});
        // Drops whatever was shown during the setup, so that the tests compare only their own
        // messages.
        g_.guion.mostrados.clear();
    }
    void TearDown() override {
        // The audit rows are found through the interaction rows of the branch, so their Delete has
        // to stay ahead of the one that removes those interactions; after it the subquery would
        // match nothing.
        prueba::Limpieza({"Delete From seg_bitacora Where Id_Tabla = 'ATC10' And Id_RegAfecto In (Select Id_Registro From "
                          "atc_interaccion_registros Where Id_SucAtencion = '" + w_.suc + "')",
                          "Delete From gen_archivos Where Tabla_Origen = 'ATC10' And Id_Origen Like 'K" + w_.k + "%'",
                          "Delete From atc_interaccion_registros Where Id_SucAtencion = '" + w_.suc + "'",
                          "Delete From atc_interacc_correlativos Where Id_Sucursal = '" + w_.suc + "'",
                          "Delete From atc_contactos Where Id_Vinculo Like 'P" + w_.k + "%'",
                          "Delete From atc_problem_solatenc Where Id_Registro Like '" + grupo_ + "%'",
                          "Delete From atc_opssunass Where Id_Opcion = '" + opcion_ + "'",
                          "Delete From rhs_personal Where Id_Personal = '" + registrador_ + "'",
                          "Delete From cat_tcomun Where Id_Registro In ('" + modalidad_ + "','" + prioridad_ + "')"});
        // One test sets the clock with reloj::fijar and no guard object, so it is released here,
        // also when an assertion ends that test early.
        reloj::soltar();
    }
    static QString entrada(const char* lista, const char* texto) {
        return prueba::alta<Entidades::cat_tcomun>({{"Id_Registro", prueba::clave_unica("Q", 10)}, {"Id_Tabla", lista},
                                                     {"Desc_Larga", texto}, {"Desc_Corta", "CORTA"}, {"Estado", 1}})
            .Id_Registro()
            .t();
    }
    // The contact is tied to the connection's owner, the same person solicitud() names as
    // presenter; tied to anyone else it would not be among the choices of the presenter panel.
    QString contacto(const char* medio, const QString& valor) {
        return prueba::alta<Entidades::atc_contactos>({{"Id_Registro", prueba::clave_unica("Y", 10)}, {"Id_Tabla", "GEN12"},
                                                       {"Id_Vinculo", w_.dueno}, {"Descripcion", "PRUEBA"},
                                                       {"Id_MContac", medio}, {"Valor", valor}, {"Estado", 1}})
            .Id_Registro()
            .t();
    }
    // An attention request of the test's branch, registered on 20/03/2026 at
    // 08:00 and due on 23/03/2026, presented by the connection's owner.
    QString solicitud() {
        Entidades::atc_interaccion_registros r;
        // The counter is padded to three digits, so the first request ends in 000 and the second
        // in 001. The leading K is also what the gen_archivos cleanup looks for.
        r.Id_Registro() = "K" + w_.k + QString::number(solicitudes_++).rightJustified(3, '0');
        r.Id_Interelacion() = "001";
        r.Id_Solicitud() = "S" + r.Id_Registro().t();
        // Eleven X's fill the number of a document that does not exist yet. The window shows this
        // as an empty claim box, and a successful save must replace it.
        r.Id_Reclamo() = "XXXXXXXXXXX";
        r.Id_Reporte() = "XXXXXXXXXXX";
        r.Id_Persona_Registra() = registrador_;
        r.Id_SucAtencion() = w_.suc;
        r.Fec_Registro() = QDate(2026, 3, 20);
        r.Hor_Registro() = 480;
        r.Id_Proridad() = prioridad_;
        r.Id_Modalidad() = modalidad_;
        r.Id_Suministro() = suministro_;
        r.Id_Per_Titular() = w_.titular;
        r.Id_VincPrest() = "0000000001";
        r.Id_Per_Presenta() = w_.dueno;
        r.Id_DescProblema() = problema_;
        r.BrevDescProb() = "LLEGA MUY ALTO";
        r.Id_Opcion_Sunass() = opcion_;
        r.Correo() = correo_;
        r.Celular() = celular_;
        r.Whatsapp() = otro_celular_;
        r.Estado() = 1;
        r.FecVcmto() = QDate(2026, 3, 23);
        r.HorVcmto() = 480;
        for (Valor* v : {&r.HorInspExt(), &r.HorCita(), &r.HorReclamo(), &r.HVReclamo()}) *v = 0;
        // The function returns a value, and gtest's ASSERT macros work only in functions returning
        // void, so a failed insert is reported here without stopping the test.
        EXPECT_GT(Datos::aa_clase_base_datos_aa().insertar(r), 0);
        return r.Id_Registro().t();
    }
    // A failed opening is only reported here and null is returned, so each caller has to assert
    // the pointer before using it.
    std::unique_ptr<frm_atc_reclamo> abrir(const QString& id) {
        auto v = prueba_ui::crear<frm_atc_reclamo>("frm_atc_reclamo", {id});
        EXPECT_TRUE(v);
        return v;
    }
    // Gives the last claim number of the test's branch, or 0 while the branch has no row, so a
    // test can compare before and after without a special case for the first claim.
    int correlativo() const {
        return prueba::primer_valor("Select IFNULL(Max(Correlativo), 0) From atc_interacc_correlativos Where Id_Sucursal = ? "
                                    "And Id_Interaccion = '002'", {w_.suc})
            .toInt();
    }

    prueba::MundoSuministros w_;
    QString reclamante_, registrador_, modalidad_, prioridad_, suministro_, celular_, otro_celular_, correo_, grupo_,
        problema_, opcion_;
    // gtest builds a new fixture for each test, so the count starts again at 0; the unique part of
    // the key keeps requests of different tests apart.
    int solicitudes_ = 0;
};

TEST_F(Reclamo, LaSolicitudSeMuestraBloqueadaConSusContactosYArchivos) {
    reloj::Fijo fijo(kReclamo);
    const QString id = solicitud();
    for (const char* titulo : {"CARTA DEL CLIENTE", "FOTO DEL MEDIDOR"})
        prueba::Sql().ejecuta_sql("Insert Into gen_archivos (Id_Registro, Tabla_Origen, Id_Origen, Titulo_Archivo) "
                                  "Values (?, 'ATC10', ?, ?)",
                                  {Valor(prueba::clave_unica("Z", 10)), Valor(id), Valor(titulo)});
    // A contact of the request deleted from the registry since.
    prueba::Sql().ejecuta_sql("Delete From atc_contactos Where Id_Registro = ?", {Valor(otro_celular_)});

    // The contact must be gone before the window opens, because the lists are filled from the
    // registry while the request still holds the deleted key.
    auto v = abrir(id);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->windowTitle(), "Registro de Reclamo");
    EXPECT_EQ(v->accion, "E");
    EXPECT_EQ(v->id_tabla, "") << "no audit entry";
    EXPECT_EQ(v->retorno.toString(), "X");
    // The date and hour are those of the fixed clock, not the request's 20/03 at 08:00. The
    // registrar's name was stored with stray spaces, "ANA " and " ROJAS", and must be shown with
    // single ones.
    const std::pair<QLineEdit*, QString> textos[] = {
        {v->TxtIdSolicitud, "S" + id},
        {v->TxtFecha, "30/03/2026"},
        {v->TxtHora, "10:15"},
        {v->CntModalidad->txtDescripcion, "PRESENCIAL EN OFICINA"},
        {v->CntPrioridad->txtDescripcion, "URGENTE"},
        {v->TxtIdReclamo, ""},
        {v->TxtRegistrador, "ANA QUISPE ROJAS"},
        {v->CntVinculo->txtDescripcion, "PROPIETARIO"},
        {v->CntSolicitante->TxtNombres, "ROSA DUENO " + w_.k + " MAMANI"},
        {v->CntSuministro->txtIdSuministro, suministro_},
        {v->TxtGrupo, "FACTURACION"},
        {v->TxtProblema, "CONSUMO ELEVADO"},
    };
    for (const auto& [caja, esperado] : textos) EXPECT_EQ(caja->text(), esperado) << caja->objectName().toStdString();
    EXPECT_EQ(v->CmbSucursal->valor(), w_.suc);
    EXPECT_EQ(v->EdtDescripcion->valor(), "LLEGA MUY ALTO");
    EXPECT_EQ(v->CntSolicitante->CmbCelular->valor(), celular_);
    EXPECT_EQ(v->CntSolicitante->CmbCorreo->valor(), correo_);
    EXPECT_EQ(v->CntSolicitante->CmbWhatsapp->currentIndex(), -1) << "its contact is gone";
    // The titles are sorted before comparing, so the test does not depend on the order in which
    // the files are listed.
    QStringList archivos;
    for (int i = 0; i < v->CntArchivos->lstFiles->count(); ++i) archivos << v->CntArchivos->lstFiles->item(i)->text();
    archivos.sort();
    EXPECT_EQ(archivos, (QStringList{"CARTA DEL CLIENTE", "FOTO DEL MEDIDOR"}));
    // Everything that came with the request is locked by section; the next loop checks that what
    // the claim itself adds can still be filled in.
    for (const char* seccion : {"PnlGenerales", "PnlRegistrador", "PnlPresentante", "PnlSuministro", "PnlProblema",
                                "PnlDescripcion"})
        EXPECT_FALSE(v->findChild<QWidget*>(seccion)->isEnabled()) << seccion;
    for (QWidget* w : std::initializer_list<QWidget*>{v->EdtFundamento, v->ChkCartilla, v->ChkPrueba, v->CntArchivos->btnagregar})
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_FALSE(v->ChkCartilla->isChecked());
    EXPECT_FALSE(v->ChkPrueba->isChecked());

    // Closed without registering: "X", the row still a request, its files kept.
    v->cancelar();
    EXPECT_EQ(v->retorno.toString(), "X");
    EXPECT_EQ(fila(id).texto(0, "Id_Interelacion"), "001");
    EXPECT_EQ(prueba::primer_valor("Select Count(*) From gen_archivos Where Tabla_Origen = 'ATC10' And Id_Origen = ?", {id}), "2");
}

// The claim written over the request's row: the fields it changes, the
// ones it keeps, and the two boxes as "S"/"N".
TEST_F(Reclamo, ElReclamoModificaLaFilaDeLaSolicitud) {
    struct Caso {
        const char* nombre;
        bool cartilla, prueba;
        const char* esperado;
    };
    for (const Caso& c : {Caso{"sin casillas", false, false, "N"}, Caso{"con casillas", true, true, "S"}}) {
        SCOPED_TRACE(c.nombre);
        reloj::Fijo fijo(kReclamo);
        const QString id = solicitud();
        // Taken before the window opens, so the comparison below also catches a kept column
        // altered by the opening and not just by the save.
        const Cursor antes = fila(id);
        auto v = abrir(id);
        ASSERT_TRUE(v);
        g_.guion.mostrados.clear();
        // The first save has no grounds typed and must stop with one message and the row still
        // "001". The same window is then filled in and saved, which shows that a refusal leaves it
        // usable.
        EXPECT_FALSE(v->grabar());
        EXPECT_EQ(g_.guion.textos(), QStringList{"Ingrese fundamento del reclamo"});
        EXPECT_EQ(fila(id).texto(0, "Id_Interelacion"), "001");

        // The spaces around the text are there to be trimmed: the row must hold it without them.
        v->EdtFundamento->poner_valor("  EL MEDIDOR GIRA SIN CONSUMO ");
        v->ChkCartilla->setChecked(c.cartilla);
        v->ChkPrueba->setChecked(c.prueba);
        g_.guion.mostrados.clear();
        ASSERT_TRUE(v->grabar()) << g_.guion.textos().join("|").toStdString();
        EXPECT_EQ(v->retorno.toString(), id);
        EXPECT_EQ(g_.guion.textos(), QStringList{"Registro de Reclamo generado satisfactoriamente"});
        const QString reclamo = v->TxtIdReclamo->text();
        EXPECT_FALSE(reclamo.isEmpty());
        EXPECT_NE(reclamo, "XXXXXXXXXXX");

        const Cursor r = fila(id);
        ASSERT_EQ(r.filas(), 1);
        // Id_Persona_Registra passes from the registrar to the claimer, so after the save the row
        // no longer names who took the request. Both hours are 615, the minute of the save, since
        // the deadline falls at the same time of day.
        const std::pair<const char*, QString> cambiados[] = {
            {"Id_Interelacion", "002"}, {"Id_Reclamo", reclamo}, {"Id_Persona_Registra", reclamante_},
            {"Id_User_Reclamo", reclamante_}, {"FundReclamo", "EL MEDIDOR GIRA SIN CONSUMO"},
            {"EntCartilla", c.esperado}, {"Solicorueba", c.esperado}, {"HorReclamo", "615"}, {"HVReclamo", "615"}};
        for (const auto& [columna, esperado] : cambiados) EXPECT_EQ(r.valor(0, columna).texto().trimmed(), esperado) << columna;
        EXPECT_EQ(r.valor(0, "FecReclamo").fecha(), QDate(2026, 3, 30));
        // Fifteen days from 30/03: one to reach 31/03 and fourteen more into April. The request's
        // own deadline, FecVcmto, is among the kept columns below and stays at 23/03.
        EXPECT_EQ(r.valor(0, "FVReclamo").fecha(), QDate(2026, 4, 14));
        // Both sides are read from the table and compared as text, so columns the request never
        // filled, such as FecInspExt, must also come back just as they were.
        for (const char* columna : {"Id_Registro", "Id_Solicitud", "Id_Reporte", "Id_SucAtencion", "Fec_Registro", "Hor_Registro",
                                    "Id_Proridad", "Id_Modalidad", "Id_Suministro", "Id_Per_Titular", "Id_VincPrest",
                                    "Id_Per_Presenta", "Id_DescProblema", "BrevDescProb", "Id_Opcion_Sunass", "Correo",
                                    "Celular", "Whatsapp", "Estado", "FecVcmto", "HorVcmto", "PrbReclamo", "FecInspExt",
                                    "fecCita", "FecNotifResol"})
            EXPECT_EQ(r.valor(0, columna).texto(), antes.valor(0, columna).texto()) << columna;
        // The audit count comes after closing, so an entry written by the save or by the close
        // would be noticed.
        v->cerrar();
        EXPECT_EQ(prueba::primer_valor("Select Count(*) From seg_bitacora Where Id_RegAfecto = ?", {id}), "0");
    }
}

// The claim's date and minute come from one reading of the clock at the
// save: the shown date follows it; a claim's days counted from it; an option
// gone since gives a claim due the same day.
TEST_F(Reclamo, FechaYPlazoDelMomentoDelGuardado) {
    struct Caso {
        const char* nombre;
        QDateTime apertura, guardado;
        bool sin_opcion;
        QDate fecha, vence;
        int minuto;
    };
    // In the first case two minutes change the day: opened on 29/03 at 23:59 and saved at 00:01,
    // the claim is of 30/03, minute 1. In the second, 20/12 plus 15 days crosses into 04/01, and
    // 17:35 gives 17 * 60 + 35 = 1055, where the opening time would give 1025.
    const Caso casos[] = {
        {"pasada la medianoche", QDateTime(QDate(2026, 3, 29), QTime(23, 59)), QDateTime(QDate(2026, 3, 30), QTime(0, 1)),
         false, QDate(2026, 3, 30), QDate(2026, 4, 14), 1},
        {"fin de anio", QDateTime(QDate(2026, 12, 20), QTime(17, 5)), QDateTime(QDate(2026, 12, 20), QTime(17, 35)), false,
         QDate(2026, 12, 20), QDate(2027, 1, 4), 1055},
        {"opcion borrada", kReclamo, kReclamo, true, QDate(2026, 3, 30), QDate(2026, 3, 30), 615},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const QString id = solicitud();
        // The option's row is left alone; the request is pointed at a key with no row, which gives
        // zero days and so a deadline equal to the claim's date.
        if (c.sin_opcion)
            prueba::Sql().ejecuta_sql("Update atc_interaccion_registros Set Id_Opcion_Sunass = 'ZZZZZZZZ' Where Id_Registro = ?",
                                      {Valor(id)});
        reloj::fijar(c.apertura);
        auto v = abrir(id);
        ASSERT_TRUE(v);
        v->EdtFundamento->poner_valor("FUNDAMENTO");
        // The clock moves between opening and saving, so a date or minute kept from the opening
        // would fail the checks below.
        reloj::fijar(c.guardado);
        ASSERT_TRUE(v->grabar()) << g_.guion.textos().join("|").toStdString();
        EXPECT_EQ(v->TxtFecha->text(), c.fecha.toString("dd/MM/yyyy"));
        const Cursor r = fila(id);
        EXPECT_EQ(r.valor(0, "FecReclamo").fecha(), c.fecha);
        EXPECT_EQ(r.valor(0, "FVReclamo").fecha(), c.vence);
        EXPECT_EQ(r.valor(0, "HorReclamo").entero(), c.minuto);
        EXPECT_EQ(r.valor(0, "HVReclamo").entero(), c.minuto);
    }
}

// A request is claimed once: of two saves at the same moment one writes and
// the other is refused with nothing written and its correlative given back;
// a window on a row already claimed is refused the same way.
TEST_F(Reclamo, UnSoloReclamoPorSolicitud) {
    const QString id = solicitud();
    auto r = Datos::aa_clase_base_datos_aa().cargar<Entidades::atc_interaccion_registros>(id);
    ASSERT_TRUE(r.Valido);
    // Builds the save's procedure call without a window. Each call works on its own copy of the
    // request as loaded, so both commands start from the same state and differ only in the
    // grounds. The fields go by position after the first two parameters, in the entity's column
    // order.
    const auto llamada = [&](const char* fundamento) {
        auto e = r;
        e.Id_Interelacion() = "002";
        e.FundReclamo() = fundamento;
        Gestor_bd::MySql m;
        m.set_procedimiento("atc_grabar_interaccion");
        m.add_parametro(0);
        m.add_parametro("002");
        for (int i = 0; i < e.num_campos(); ++i) m.add_parametro(e.campo(i), e.columna(i).tipo);
        EXPECT_TRUE(m.generar_comando());
        return m.comando;
    };
    const int antes = correlativo();
    // Both commands are ready before either runs, so nothing but the calls themselves competes.
    // Either may win, and the checks that follow depend on a.ok instead of expecting an order.
    const auto [a, b] = prueba::a_la_vez(llamada("PRIMERO"), llamada("SEGUNDO"));
    ASSERT_NE(a.ok, b.ok) << "one claim and one refusal";
    const odbc::Resultado& rechazo = a.ok ? b : a;
    EXPECT_NE(rechazo.error.indexOf("Este registro no puede ser procesado como reclamo"), -1)
        << rechazo.error.toStdString();
    // Two attempts move the count by one: had the refused call kept its number, the difference
    // would be 2.
    EXPECT_EQ(correlativo(), antes + 1) << "one claim correlative";
    const Cursor f = fila(id);
    EXPECT_EQ(f.texto(0, "Id_Interelacion"), "002");
    // The grounds must be the winner's; the loser's text here would mean that it wrote over the
    // row despite its error.
    EXPECT_EQ(f.texto(0, "FundReclamo"), a.ok ? "PRIMERO" : "SEGUNDO");
    const QString reclamo = f.texto(0, "Id_Reclamo");

    // A window opened on it now: refused, the row as the first claim left it.
    auto v = abrir(id);
    ASSERT_TRUE(v);
    v->EdtFundamento->poner_valor("TERCERO");
    g_.guion.mostrados.clear();
    EXPECT_FALSE(v->grabar());
    EXPECT_NE(g_.guion.textos().join("|").indexOf("Este registro no puede ser procesado como reclamo"), -1)
        << g_.guion.textos().join("|").toStdString();
    // After the refusal the window looks as if nothing had been registered: "X" as its result and
    // no claim number, although the row does hold one.
    EXPECT_EQ(v->retorno.toString(), "X");
    EXPECT_EQ(v->TxtIdReclamo->text(), "");
    EXPECT_EQ(correlativo(), antes + 1);
    // The number and the grounds are compared with those of the first claim, so a third attempt
    // that changed either would be seen even with the correlative unmoved.
    EXPECT_EQ(fila(id).texto(0, "Id_Reclamo"), reclamo);
    EXPECT_EQ(fila(id).texto(0, "FundReclamo"), a.ok ? "PRIMERO" : "SEGUNDO");
}

}  // namespace
