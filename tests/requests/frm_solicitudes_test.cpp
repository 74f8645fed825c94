// Request types and connection requests: the type dialog's checks and its
// two modes, the request window's eight checks in order, the rule of
// "Sin Registro de Predio" and of the owner's relationship, the read-only
// view of a processed request, and admission from the branch's list.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDate>
#include <functional>
#include <optional>

#include "core/contexto.h"
#include "core/datos_base.h"
#include "core/entidades/entidades.h"
#include "core/mensajes.h"
#include "datos/requests/datos_solpsp.h"
#include "requests/frm_listado_solicitudes_x_sucursales.h"
#include "requests/frm_psptiposolicitud.h"
#include "requests/frm_solicitudes.h"
#include "tests/comun/ayuda_ui.h"
#include "tests/comun/entorno.h"
#include "tests/comun/limpieza.h"
#include "tests/comun/sql_prueba.h"
#include "tests/comun/ventana_prueba.h"
#include "ui/base/ventanas.h"

namespace {
using namespace Entidades;
using prueba::Limpieza;

// Inserts one row of entity E, writing each listed column by its name. A refused insert is
// reported with its table through EXPECT, which does not stop the caller, so the test runs on
// without that row and later checks may fail because of it.
template <typename E>
void alta(std::initializer_list<std::pair<const char*, Valor>> campos) {
    E e;
    for (const auto& [col, v] : campos) e[col] = v;
    EXPECT_GT(Datos::aa_clase_base_datos_aa().insertar(e), 0) << e.tabla().toStdString();
}

// Runs a query with a single ? bound to the key and reads the first column of the first row,
// whatever its name. No row gives an empty string, so a missing row and an empty value look alike
// to the caller.
QString primer_valor(const QString& sql, const QString& clave) {
    const Cursor c = prueba::Sql().ejecuta_sql_cursor(sql, {Valor(clave)});
    return c.filas() ? c.texto(0, c.columna(0).nombre) : QString();
}

// A type with studies, a service type, an owner, a property of that owner
// and one without owner; requests of the current branch made on demand.
class Solicitudes : public prueba_ui::VentanaConUsuario {
protected:
    // Each key below begins with k, which is what lets the cleanup find the rows by LIKE. A row
    // added under k in a table already on that list needs no further cleanup.
    QString k = prueba::clave_unica("Z", 8);
    QString tipo = k + "TS", servicio = k + "SV", duenio = k + "PD", otro = k + "PO";
    QString predio = k + "P1", sin_duenio = k + "P2";
    // Optional because its statements need the user, known only once the base SetUp has run;
    // TearDown ends it explicitly.
    std::optional<Limpieza> limpieza;

    void SetUp() override {
        VentanaConUsuario::SetUp();
        const QString usuario = app().oUser->Id_User().t();
        // Dependent rows go first: studies, then requests, then the types, services, properties
        // and persons they point to. Requests are also matched by applicant, because those saved
        // through the window or under a "ZFE" key do not begin with k.
        limpieza.emplace(QStringList{
            "DELETE FROM psp_factibilidades_solictudes WHERE Id_Solicitud LIKE '" + k + "%'",
            "DELETE FROM psp_solicitudes WHERE Id_Per_Solicita LIKE '" + k + "%' OR Id_Solicitud LIKE '" + k + "%'",
            "DELETE FROM psp_tiposolicitud WHERE Id_Tipo LIKE '" + k + "%'",
            "DELETE FROM cat_tservic WHERE Id_TServic LIKE '" + k + "%'",
            "DELETE FROM gen_predios WHERE Id_Predio LIKE '" + k + "%'",
            "DELETE FROM gen_personas WHERE Id_Persona LIKE '" + k + "%'",
            "DELETE FROM seg_atributos_usuario_det WHERE Id_Usuario = '" + usuario + "'"});
        // The windows under test propose this branch, so it must be set before one is created. If
        // S01 is missing, the ASSERT below ends SetUp and the test body is not run, but TearDown
        // still is.
        app().oSuc = std::make_shared<gen_sucursal>(
            Datos::aa_clase_base_datos_aa().cargar<gen_sucursal>(QStringLiteral("S01")));
        ASSERT_TRUE(app().oSuc->Valido) << "el servidor de pruebas no tiene la sucursal S01";
        // Only the technical and legal studies are asked for; the admission test relies on this
        // when it expects exactly "TC,LG".
        alta<psp_tiposolicitud>({{"Id_Tipo", tipo}, {"Desc_Larga", "CONEXION " + k}, {"Fact_tecnica", 1},
                                 {"fact_legal", 1}, {"Presupuesto", 1}, {"Estado", 1}});
        alta<cat_tservic>({{"Id_TServic", servicio}, {"Desc_Larga", "AGUA " + k}, {"Estado", 1}});
        alta<gen_personas>({{"Id_Persona", duenio}, {"Id_DocIdentidad", "0000000001"}, {"NumDocumento", k},
                            {"Tipo_Personeria", "N"}, {"ApePat", "DUENIO"}, {"Nombres", "ANA"}, {"Estado", 1}});
        alta<gen_personas>({{"Id_Persona", otro}, {"Id_DocIdentidad", "0000000001"}, {"NumDocumento", k + "9"},
                            {"Tipo_Personeria", "N"}, {"ApePat", "OTRO"}, {"Nombres", "LUIS"}, {"Estado", 1}});
        alta<gen_predios>({{"Id_Predio", predio}, {"Id_Propietario", duenio}, {"Estado", 1}});
        // Left without Id_Propietario so that the request window accepts the property but then
        // stops at its owner check.
        alta<gen_predios>({{"Id_Predio", sin_duenio}, {"Estado", 1}});
    }
    void TearDown() override {
        // The cleanup ends before the branch and the user are released.
        limpieza.reset();
        app().oSuc.reset();
        app().oUser.reset();
    }

    // Inserts a request directly in the state asked for, past the window's checks: "01"
    // registered, "02" admitted, "00" rejected. The key is k plus n, so n must differ within a
    // test. The applicant is the property's owner, in line with the relationship stored.
    QString solicitud(const QString& n, const QString& estado) {
        const QString id = k + n;
        alta<psp_solicitudes>({{"Id_Solicitud", id}, {"Fec_Presenta", QDate(2026, 3, 2)}, {"Id_TipoSol", tipo},
                               {"Id_Sucursal", "S01"}, {"Id_Predio", predio}, {"Id_Per_Solicita", duenio},
                               {"Id_Vinc_Sol_Prop", "0000000001"}, {"Id_TServ", servicio},
                               {"Contenido", "CONTENIDO " + n}, {"Anotacion", "NOTA"}, {"Estado", estado}});
        return id;
    }
    // Reads the state from the database, not from a window, so it shows what was really saved.
    QString estado(const QString& id) { return primer_valor("SELECT Estado FROM psp_solicitudes WHERE Id_Solicitud = ?", id); }
    // The messages pile up over the whole test; clear g_.guion.mostrados before a step whose
    // messages are to be compared alone.
    QStringList textos() const { return g_.guion.textos(); }
};

// ---- Request types

TEST_F(Solicitudes, TipoNuevoActivoYSusDosRevisiones) {
    auto w = prueba_ui::crear<frm_psptiposolicitud>("frm_psptiposolicitud");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Agregar registro de tipo de solicitud");
    // A new type starts active and the box is locked; it opens only when an existing type is
    // edited, as checked further down.
    EXPECT_TRUE(w->ChkActivo->isChecked());
    EXPECT_FALSE(w->ChkActivo->isEnabled());
    // The captions are compared character by character, double and trailing spaces included, so a
    // change of caption in the dialog needs the same change here.
    const std::pair<controles_base::chk*, const char*> casillas[] = {
        {w->ChkPresupuesto, "Requiere Presupuesto"},
        {w->ChkTecnica, "Requiere Facttibilidad Técnica"},
        {w->ChkOperativa, "Requiere Facttibilidad  Operativa"},
        {w->ChkComercial, "Requiere Facttibilidad  Comercial"},
        {w->ChkLegal, "Requiere Facttibilidad  Legal"},
        {w->ChkAprobacion, "Requiere Aprobaciónes "},
    };
    for (const auto& [c, texto] : casillas) EXPECT_EQ(c->text(), QString::fromUtf8(texto));

    // Each refused save stops at its first failing check and leaves one message. Two refusals and
    // one success therefore make the three texts compared below.
    EXPECT_FALSE(w->grabar());
    w->TxtDescLarga->setText("TIPO NUEVO " + k);
    EXPECT_FALSE(w->grabar());
    w->TxtDescCorta->setText("NUEVO");
    w->ChkOperativa->setChecked(true);
    w->ChkComercial->setChecked(true);
    ASSERT_TRUE(w->grabar());
    EXPECT_EQ(textos(), QStringList({QString::fromUtf8("Ingrese descripción larga"),
                                     QString::fromUtf8("Ingrese descripción Corta"),
                                     "Datos del tipo de solicitud grabado / actualizado"}));
    const QString clave = w->retorno.toString();
    EXPECT_EQ(w->TxtIdTipo->text(), clave);
    const auto t = Datos::SolPsp().cargar<psp_tiposolicitud>(clave);
    ASSERT_TRUE(t.Valido);
    // The seven flags are joined in the order budget, technical, operational, commercial, legal,
    // approval, active. Only operational, commercial and the locked active box are ticked, hence
    // 0011001.
    EXPECT_EQ(QString("%1%2%3%4%5%6%7").arg(t.Presupuesto().entero()).arg(t.Fact_tecnica().entero())
                  .arg(t.fact_operativa().entero()).arg(t.fact_comercial().entero()).arg(t.fact_legal().entero())
                  .arg(t.Req_Aprobacion().entero()).arg(t.Estado().entero()),
              "0011001");

    // Edited: the same key, and now it may be made inactive.
    auto e = prueba_ui::crear<frm_psptiposolicitud>("frm_psptiposolicitud", {clave});
    ASSERT_TRUE(e);
    EXPECT_EQ(e->windowTitle(), QString::fromUtf8("Edición de registro"));
    EXPECT_TRUE(e->ChkComercial->isChecked());
    EXPECT_TRUE(e->ChkActivo->isEnabled());
    e->ChkActivo->setChecked(false);
    ASSERT_TRUE(e->grabar());
    EXPECT_EQ(e->retorno.toString(), clave);
    EXPECT_EQ(Datos::SolPsp().cargar<psp_tiposolicitud>(clave).Estado().entero(), 0);

    // The list keeps the inactive type and stands on the key it is given.
    auto l = prueba_ui::crear<frm_psptiposolicitud_listado>("frm_psptiposolicitud_listado");
    ASSERT_TRUE(l);
    EXPECT_EQ(l->windowTitle(), "Listado de Tipo de Solicitudes");
    l->cargar(clave);
    EXPECT_EQ(l->clave_actual(), clave);
    // This key came from saving the dialog and not from k, so the fixture's cleanup would not
    // match it.
    prueba::Sql().ejecuta_sql("DELETE FROM psp_tiposolicitud WHERE Id_Tipo = ?", {Valor(clave)});
}

// ---- The request window

TEST_F(Solicitudes, OchoRevisionesEnOrdenYLaSolicitudQuedaRegistrada) {
    auto w = prueba_ui::crear<frm_solicitudes>("frm_solicitudes");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Registro de nueva solicitud");
    EXPECT_EQ(w->CmbSucursal->valor(), "S01");
    EXPECT_FALSE(w->CmbSucursal->isEnabled());
    EXPECT_EQ(w->TxtFecha->text(), QDate::currentDate().toString("dd/MM/yyyy"));
    // "X" stands in retorno until a save succeeds; a refused save leaves it there too.
    EXPECT_EQ(w->retorno.toString(), "X");
    EXPECT_EQ(w->CntPersona->CmbCorreo->Id_Tabla, "GEN12");

    // The window proposes the branch by itself, so it has to be emptied here or the first check
    // could never fail.
    w->CmbSucursal->setCurrentIndex(-1);
    // Each step satisfies just the check that failed last, so the next save must stop at the
    // following one. For example, sin_duenio passes the property check and brings up the owner
    // message, and predio then passes that one as well. An ASSERT inside a step leaves only that
    // step, not the test.
    const std::vector<std::function<void()>> pasos{
        [&] { w->CmbSucursal->poner_valor("S01"); },
        [&] { ASSERT_TRUE(w->CmbTServ->poner_valor(servicio)); },
        [&] { ASSERT_TRUE(w->CmbTSolic->poner_valor(tipo)); },
        [&] { w->CntPredio->poner_campo(sin_duenio); },
        [&] { w->CntPredio->poner_campo(predio); },
        [&] { w->CntPersona->Cargar_persona(otro); },
        [&] { w->EdtContenido->setPlainText("SOLICITA CONEXION"); },
    };
    // One save before the steps and one after each of the seven give the eight messages, in the
    // order of the checks.
    EXPECT_FALSE(w->grabar());
    for (const auto& paso : pasos) {
        paso();
        EXPECT_FALSE(w->grabar());
    }
    EXPECT_EQ(textos(), QStringList({QString::fromUtf8("Seleccione la sucursal de atención"),
                                     "Seleccione su tipo de servicio", "Seleccione tipo de solicitud",
                                     "Seleccione el predio", "Cargue Propietario del predio", "Seleccione presentante",
                                     "Ingrese resumen del contenido de la solicitud",
                                     QString::fromUtf8("Ingrese anotación")}));
    // After eight refusals the window still shows no key: a request gets one only when it is
    // saved.
    EXPECT_TRUE(w->TxtIdSolicitud->text().isEmpty());
    w->EdtAnotacion->setPlainText("TRAE PLANO");
    ASSERT_TRUE(w->grabar());
    // The list still holds the eight refusals, so only its last text is looked at.
    EXPECT_EQ(textos().last(), "Solicitud Registrada / Actualizada");
    const QString id = w->retorno.toString();
    const auto s = Datos::SolPsp().cargar<psp_solicitudes>(id);
    ASSERT_TRUE(s.Valido);
    EXPECT_EQ(s.Estado().t(), "01");
    EXPECT_EQ(s.Id_Predio().t(), predio);
    // The applicant need not be the owner: no relationship was chosen, and the person loaded by
    // hand is kept.
    EXPECT_EQ(s.Id_Per_Solicita().t(), otro);
    EXPECT_EQ(s.Id_TipoSol().t(), tipo);
    EXPECT_EQ(s.Sin_Predio().entero(), 0);
    EXPECT_EQ(s.Fec_Presenta().fecha(), QDate::currentDate());
}

// Without a registered property: no property, no relationship, no owner.
TEST_F(Solicitudes, SinRegistroDePredio) {
    auto w = prueba_ui::crear<frm_solicitudes>("frm_solicitudes");
    ASSERT_TRUE(w);
    w->CmbTServ->poner_valor(servicio);
    w->CmbTSolic->poner_valor(tipo);
    // Property and relationship are filled first, so that finding them empty after the tick proves
    // they were cleared and not just never set.
    w->CntPredio->poner_campo(predio);
    w->CmbVinculo->poner_valor("0000000001");
    w->ChkSinPredio->setChecked(true);
    EXPECT_TRUE(w->CntPredio->txtIdPredio->text().isEmpty());
    EXPECT_TRUE(w->CntPredio->Id_Propitario.isEmpty());
    EXPECT_FALSE(w->CntPredio->isEnabled());
    EXPECT_TRUE(w->CmbVinculo->valor().isEmpty());
    EXPECT_FALSE(w->CmbVinculo->isEnabled());
    // Unticking gives both controls back; the box is then ticked again because the save below must
    // run without a property.
    w->ChkSinPredio->setChecked(false);
    EXPECT_TRUE(w->CntPredio->isEnabled());
    EXPECT_TRUE(w->CmbVinculo->isEnabled());
    w->ChkSinPredio->setChecked(true);

    // With the box ticked, the property and owner checks do not apply, but applicant, content and
    // annotation are still filled in before saving.
    w->CntPersona->Cargar_persona(otro);
    w->EdtContenido->setPlainText("HABILITACION URBANA");
    w->EdtAnotacion->setPlainText("SIN TITULO");
    ASSERT_TRUE(w->grabar()) << textos().join('|').toStdString();
    const auto s = Datos::SolPsp().cargar<psp_solicitudes>(w->retorno.toString());
    EXPECT_EQ(s.Sin_Predio().entero(), 1);
    EXPECT_EQ(s.Id_Predio().t(), "");
    EXPECT_EQ(s.Id_Vinc_Sol_Prop().t(), "");
}

// The owner's relationship (parameter GEN04) makes the loaded property's
// owner the applicant; with no property loaded it empties the applicant.
TEST_F(Solicitudes, ElVinculoDePropietarioCargaAlDuenio) {
    auto w = prueba_ui::crear<frm_solicitudes>("frm_solicitudes");
    ASSERT_TRUE(w);
    // Another person is loaded first, so that finding the owner afterwards shows the applicant was
    // replaced.
    w->CntPersona->Cargar_persona(otro);
    w->CntPredio->poner_campo(predio);
    ASSERT_TRUE(w->CmbVinculo->poner_valor("0000000001"));
    // Setting the value and running the choice are separate calls here; the rule is checked after
    // the second one.
    w->CmbVinculo->ejecutar_eleccion();
    EXPECT_EQ(w->CntPersona->valor_campo().t(), duenio);
    EXPECT_EQ(w->CntPersona->txtApePat->text(), "DUENIO");

    w->CntPredio->limpiar();
    // The relationship is still the owner's. Only the property has gone, so the same choice now
    // finds no owner and clears the person.
    w->CmbVinculo->ejecutar_eleccion();
    EXPECT_TRUE(w->CntPersona->valor_campo().t().isEmpty());
    EXPECT_TRUE(w->CntPersona->txtApePat->text().isEmpty());
}

// A registered request is edited under its key and stays registered; a
// processed one is only shown; an edit saved after an admission made
// elsewhere is refused and the window stays open.
TEST_F(Solicitudes, EdicionYVisualizacion) {
    // The owner's e-mail and mobile number, chosen in the stored request.
    const QString correo = k + "C1", celular = k + "C2";
    // The fixture's list does not cover atc_contactos. This local cleanup ends with the test body,
    // before TearDown removes the person these contacts belong to.
    Limpieza contactos({"DELETE FROM atc_contactos WHERE Id_Registro IN ('" + correo + "','" + celular + "')"});
    alta<atc_contactos>({{"Id_Registro", correo}, {"Id_Tabla", "GEN12"}, {"Id_Vinculo", duenio},
                         {"Descripcion", "PERSONAL"}, {"Id_MContac", "0000000002"}, {"Valor", "ana@correo.pe"},
                         {"Estado", 1}});
    alta<atc_contactos>({{"Id_Registro", celular}, {"Id_Tabla", "GEN12"}, {"Id_Vinculo", duenio},
                         {"Descripcion", "PERSONAL"}, {"Id_MContac", "0000000001"}, {"Valor", "987000111"},
                         {"Estado", 1}});
    const QString registrada = solicitud("E", "01");
    // solicitud() does not fill these two columns. The update must touch a row, or the contact
    // checks below would fail for the wrong reason.
    ASSERT_GT(prueba::Sql().ejecuta_sql(
                  "UPDATE psp_solicitudes SET Id_Correo = ?, Id_Celular = ? WHERE Id_Solicitud = ?",
                  {Valor(correo), Valor(celular), Valor(registrada)}),
              0);
    auto w = prueba_ui::crear<frm_solicitudes>("frm_solicitudes", {registrada});
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Edición de Datos de Registro de Solicitud"));
    EXPECT_EQ(w->CntPredio->txtIdPredio->text(), predio);
    EXPECT_EQ(w->CntPersona->valor_campo().t(), duenio);
    EXPECT_EQ(w->CntPersona->CmbCorreo->valor(), correo);
    EXPECT_EQ(w->CntPersona->CmbCelular->valor(), celular);
    EXPECT_EQ(w->CmbVinculo->valor(), "0000000001");
    // In an edit the property and the applicant are locked, while the box for no property stays
    // available.
    EXPECT_FALSE(w->CntPredio->isEnabled());
    EXPECT_FALSE(w->CntPersona->isEnabled());
    EXPECT_TRUE(w->ChkSinPredio->isEnabled());
    w->EdtContenido->setPlainText("CONTENIDO CORREGIDO");
    ASSERT_TRUE(w->grabar()) << textos().join('|').toStdString();
    EXPECT_EQ(w->retorno.toString(), registrada);
    EXPECT_EQ(primer_valor("SELECT Contenido FROM psp_solicitudes WHERE Id_Solicitud = ?", registrada),
              "CONTENIDO CORREGIDO");
    EXPECT_EQ(estado(registrada), "01");

    const QString admitida = solicitud("V", "02");
    // The notice appears while the window opens, so the message of the previous save must be
    // cleared before creating it.
    g_.guion.mostrados.clear();
    auto v = prueba_ui::crear<frm_solicitudes>("frm_solicitudes", {admitida});
    ASSERT_TRUE(v);
    EXPECT_EQ(textos(), QStringList({QString::fromUtf8("El estado de la solictud ya no permite la modificación")}));
    EXPECT_EQ(v->windowTitle(), QString::fromUtf8("Visualización de Datos de Registro de Solicitud"));
    EXPECT_FALSE(v->btngrabar->isEnabled());

    const QString tarde = solicitud("T", "01");
    auto t = prueba_ui::crear<frm_solicitudes>("frm_solicitudes", {tarde});
    ASSERT_TRUE(t);
    // The window loaded the request as "01"; this admits it directly in the database behind the
    // window's back. The save must therefore go by the stored state and not by the one it loaded.
    ASSERT_GT(Datos::SolPsp().admitir_solicitud(tarde, 1), 0);
    g_.guion.mostrados.clear();
    t->EdtAnotacion->setPlainText("EDITADA TARDE");
    EXPECT_FALSE(t->grabar());
    EXPECT_EQ(textos(), QStringList({QString::fromUtf8("El estado de la solictud ya no permite la modificación")}));
    // The refused save returns no key, and the state below is still the one the admission left.
    EXPECT_EQ(t->retorno.toString(), "X");
    EXPECT_EQ(estado(tarde), "02");
}

// ---- Admission from the branch's list

TEST_F(Solicitudes, AdmitirORechazarDesdeLaLista) {
    const QString admitir = solicitud("A", "01"), rechazar = solicitud("R", "01"), hecha = solicitud("H", "00");
    auto l = prueba_ui::crear<frm_listado_solicitudes_x_sucursales>("frm_listado_solicitudes_x_sucursales");
    ASSERT_TRUE(l);
    EXPECT_EQ(l->windowTitle(), "Listado de Solicitudes por Sucursal");
    EXPECT_EQ(l->CmbSucursal->valor(), "S01");
    EXPECT_FALSE(l->CmbSucursal->isEnabled());
    // Places the list on a request and processes it: option 1 presses the admit button, 2 the
    // reject button, and 0 expects no dialog. The answer to the dialog is set up before procesar,
    // which opens it. Messages are cleared just before, so textos() holds only those of this run.
    const auto elegir = [&](const QString& clave, int opcion) {
        l->cargar(clave);
        ASSERT_EQ(l->clave_actual(), clave);
        if (opcion)
            prueba_ui::cuando_abra([opcion](QWidget* d) {
                prueba_ui::hijo<QAbstractButton>(d, opcion == 1 ? "btnopcion1" : "btnopcion2")->click();
            });
        g_.guion.mostrados.clear();
        l->procesar();
    };

    // A processed request stops before any dialog.
    {
        // The watcher lives only inside this block, so the dialogs opened later do not count
        // against it.
        prueba_ui::Vigia vigia;
        elegir(hecha, 0);
        EXPECT_TRUE(vigia.mostradas.empty());
        EXPECT_EQ(textos(), QStringList({"La Solicitud ya ha sido procesada"}));
    }
    // Without SOL01 the choice is asked and then refused.
    elegir(admitir, 1);
    EXPECT_EQ(textos(), QStringList({"El usuario no tiene habilitado este atributo"}));
    EXPECT_EQ(estado(admitir), "01");

    // The list stays open: the same window that refused a moment ago admits once the user has the
    // attribute. The fixture's cleanup removes this row by user.
    alta<seg_atributos_usuario_det>({{"Id_Atributo", "SOL01"}, {"Id_Usuario", app().oUser->Id_User().t()}});
    elegir(admitir, 1);
    EXPECT_EQ(textos(), QStringList({"Solicitud Admitida"}));
    EXPECT_EQ(estado(admitir), "02");
    // One study is created per flag of the type, in order of record: technical gives TC and legal
    // gives LG. The budget flag adds none.
    EXPECT_EQ(primer_valor("SELECT GROUP_CONCAT(Id_Factibilidad ORDER BY Id_Registro) FROM "
                           "psp_factibilidades_solictudes WHERE Id_Solicitud = ?", admitir),
              "TC,LG");
    EXPECT_EQ(l->clave_actual(), admitir);

    elegir(rechazar, 2);
    EXPECT_EQ(textos(), QStringList({"Solicitud Desestimada / Rechazada"}));
    // A rejected request ends in "00", the same state as the one refused at the start as already
    // processed.
    EXPECT_EQ(estado(rechazar), "00");
    EXPECT_EQ(l->clave_actual(), rechazar);

    // An admission that fails at its third study (a request of the "ZFE"
    // keys, tests/sql): the refusal's text only, still registered, no study.
    const QString todos = k + "T4";
    // With all four studies asked for, two come before the third one that fails, so there is
    // something to undo.
    alta<psp_tiposolicitud>({{"Id_Tipo", todos}, {"Desc_Larga", "CUATRO " + k}, {"Fact_tecnica", 1},
                             {"fact_operativa", 1}, {"fact_comercial", 1}, {"fact_legal", 1}, {"Estado", 1}});
    // The key must begin with "ZFE" to cause the failure, so it cannot begin with k; the cleanup
    // reaches this request through its applicant.
    const QString falla = prueba::clave_unica("ZFE", 10);
    alta<psp_solicitudes>({{"Id_Solicitud", falla}, {"Fec_Presenta", QDate(2026, 3, 2)}, {"Id_TipoSol", todos},
                           {"Id_Sucursal", "S01"}, {"Id_Per_Solicita", duenio}, {"Estado", "01"}});
    elegir(falla, 1);
    EXPECT_EQ(textos(), QStringList({"Falla de prueba en el estudio"}));
    EXPECT_EQ(estado(falla), "01");
    // Admission is all or nothing: the first two studies must not remain. COUNT returns a row even
    // with nothing to count, so "0" cannot be confused with the empty string of a query without
    // rows.
    EXPECT_EQ(primer_valor("SELECT COUNT(*) FROM psp_factibilidades_solictudes WHERE Id_Solicitud = ?", falla), "0");
}

}  // namespace
