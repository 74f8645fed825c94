// The emergency report against the test server: its opening, the fourteen
// checks in order ending in the row of the interaction register, the
// location cascade under the covered district, and the presenter search.
#include <gtest/gtest.h>

#include <QApplication>
#include <functional>
#include <memory>

#include "core/contexto.h"
#include "core/datos_base.h"
#include "core/entidades/entidades.h"
#include "core/reloj.h"
#include "customer_service/frm_atc_repemergencia.h"
#include "registry/frm_geografia_catastral.h"
#include "tests/comun/ayuda_ui.h"
#include "tests/comun/limpieza.h"
#include "tests/comun/mundo_predios.h"
#include "tests/comun/sql_prueba.h"
#include "tests/comun/tablas_prueba.h"
#include "tests/comun/ventana_prueba.h"
#include "tests/customer_service/respuestas_prueba.h"

namespace {

// The twelve seconds leave no trace in what is checked: the window shows 07:05, and the row holds
// the minute of the day, 7 * 60 + 5 = 425, in both Hor_Registro and HorVcmto.
const QDateTime kReporte(QDate(2026, 3, 30), QTime(7, 5, 12));

Cursor fila(const QString& id) {
    return prueba::Sql().ejecuta_sql_cursor("Select * From atc_interaccion_registros Where Id_Registro = ?", {Valor(id)});
}

// The cadastre search that opens next: the row of `clave` chosen, or closed
// without a choice when it is empty; `listadas` gets how many rows it listed.
void en_el_nivel(const QString& clave, int* listadas = nullptr) {
    // The answer has to be armed before the click that opens the search, as each caller does. A
    // window of another class is left open and untouched, and `listadas` then keeps the value it
    // came with.
    prueba_ui::cuando_abra([clave, listadas](QWidget* w) {
        auto* p = qobject_cast<frm_buscar_elemento_catastro*>(w);
        if (!p) return;
        // Counted before any choice is made, so the caller learns the number of rows even when the
        // search ends closed.
        if (listadas) *listadas = p->LstElementos->count();
        // A key that is not among the listed rows makes poner_valor fail, and the search is then
        // closed as if nothing had been asked for. A wrong key therefore shows up in the window as
        // "X", not as an error here.
        if (!clave.isEmpty() && p->LstElementos->poner_valor(clave)) return p->elegir();
        p->cerrar();
    });
}

// Each test works under a branch of its own. Its key is what filas counts by and what TearDown
// deletes by, so a row saved under another branch would be neither counted nor cleaned up. The
// contacts hang from the person m_.natural and are removed by that key.
class ReporteEmergencia : public prueba_ui::VentanaConUsuario {
protected:
    void SetUp() override {
        VentanaConUsuario::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone, so the failure has
        // to be asked for here before going on with a session that may not be ready.
        if (HasFatalFailure()) return;
        prueba_ui::usuario_de_prueba(true);
        personal_ = prueba::clave_unica("R", 10);
        auto personal = std::make_shared<Entidades::rhs_personal>();
        personal->Id_Personal() = personal_;
        personal->Valido = true;
        // The staff record is handed over in memory, attached to the current user. Its key is the
        // one expected later in Id_Persona_Registra.
        app().oUser->anexos.insert("oPersonal", personal);
        suc_ = prueba::clave_libre("gen_sucursal", "W", 3);
        prueba::alta<Entidades::gen_sucursal>(
            {{"Id_Sucursal", suc_}, {"Desc_Larga", "SUCURSAL DE EMERGENCIAS"}, {"Desc_Corta", suc_}, {"Estado", 1}});
        // The context gets its own branch object with the key and name of the row just inserted.
        // The window shows this name in TxtSucursal, and the saved row carries this key.
        auto suc = std::make_shared<Entidades::gen_sucursal>();
        suc->Id_Sucursal() = suc_;
        suc->Desc_Larga() = "SUCURSAL DE EMERGENCIAS";
        app().oSuc = suc;
        m_ = prueba_predios::mundo();
        modalidad_ = prueba_predios::tcomun("ATC06", "TELEFONICA");
        prioridad_ = prueba_predios::tcomun("ATC07", "URGENTE");
        tipo_ = prueba_predios::tcomun("ATC11", "ROTURA DE TUBERIA");
        // The order matters, because the tests pick by position: contactos_[0] is used as the
        // mobile, [1] as the whatsapp and [2] as the mail. The first two share a medium, so the
        // mobile list offers both numbers.
        for (const auto& [medio, valor] : {std::pair{"0000000001", "987001122"}, std::pair{"0000000001", "955443322"},
                                           std::pair{"0000000002", "ana@correo.pe"}})
            contactos_ << prueba::alta<Entidades::atc_contactos>({{"Id_Registro", prueba::clave_unica("Y", 10)},
                                                                  {"Id_Tabla", "GEN12"}, {"Id_Vinculo", m_.natural},
                                                                  {"Descripcion", "PRUEBA"}, {"Id_MContac", medio},
                                                                  {"Valor", valor}, {"Estado", 1}})
                              .Id_Registro()
                              .t();
        g_.guion.mostrados.clear();
    }
    void TearDown() override {
        // The log goes first: its rows are found through a subquery on the interaction register,
        // and once those interactions were deleted the subquery would be empty and the log rows
        // would stay behind.
        prueba::Limpieza({"Delete From seg_bitacora Where Id_Tabla = 'ATC10' And Id_RegAfecto In (Select Id_Registro From "
                          "atc_interaccion_registros Where Id_SucAtencion = '" + suc_ + "')",
                          "Delete From atc_interaccion_registros Where Id_SucAtencion = '" + suc_ + "'",
                          "Delete From atc_interacc_correlativos Where Id_Sucursal = '" + suc_ + "'",
                          "Delete From atc_contactos Where Id_Vinculo = '" + m_.natural + "'",
                          "Delete From gen_sucursal Where Id_Sucursal = '" + suc_ + "'"});
        app().oSuc.reset();
        reloj::soltar();
    }
    // A failure is noted without stopping, since a fatal assertion cannot be used in a function
    // that returns a value. The result can be null, so callers assert it before using it.
    std::unique_ptr<frm_atc_repemergencia> abrir() {
        auto v = prueba_ui::crear<frm_atc_repemergencia>("frm_atc_repemergencia");
        EXPECT_TRUE(v);
        return v;
    }
    // The location chosen level by level under the world's district.
    void ubicar(frm_atc_repemergencia& v) {
        // The district comes before the levels because Qt ignores click() on a disabled button,
        // and the sector button is disabled while no district is set.
        v.CntUbigeo->poner_valor(m_.distrito);
        v.refrescar();
        // Listed from the top down, which is also the order they must be chosen in: a search
        // empties the levels below its own, so going back up would undo what was already picked.
        const std::pair<QString, controles_base::btnimg*> niveles[] = {
            {m_.sector, v.BtnSector}, {m_.zona, v.BtnZona}, {m_.manzana, v.BtnManzana}, {m_.via, v.BtnCalle}};
        for (const auto& [clave, boton] : niveles) {
            en_el_nivel(clave);
            boton->click();
        }
    }
    // Everything the save asks for.
    void llenar(frm_atc_repemergencia& v) {
        // The presenter has to be taken before the contacts, since the three combos are loaded
        // from that person and a new search drops what was selected in them. Nothing is saved
        // here; the window is left ready for grabar.
        v.CntTipo->poner_campo(Valor(tipo_));
        prueba_atc::responder({m_.natural});
        v.BtnPresentante->click();
        v.CntSolicitante->CmbCelular->poner_valor(contactos_[0]);
        v.CntSolicitante->CmbWhatsapp->poner_valor(contactos_[1]);
        v.CntSolicitante->CmbCorreo->poner_valor(contactos_[2]);
        ubicar(v);
        v.EdtReferencia->poner_valor("FRENTE AL MERCADO");
        v.EdtDescripcion->poner_valor("AGUA EN LA PISTA");
        v.CntModalidad->poner_campo(Valor(modalidad_));
        v.CntPrioridad->poner_campo(Valor(prioridad_));
    }
    int filas() const {
        return prueba::primer_valor("Select Count(*) From atc_interaccion_registros Where Id_SucAtencion = ?", {suc_}).toInt();
    }
    // With no message shown, value(0) gives an empty string instead of failing. Messages pile up,
    // so a test clears them just before the action whose first message it wants.
    QString primer_mensaje() const { return g_.guion.textos().value(0); }

    prueba_predios::Mundo m_;
    QString personal_, suc_, modalidad_, prioridad_, tipo_;
    QStringList contactos_;
};

TEST_F(ReporteEmergencia, CatorceComprobacionesEnOrdenYLaFilaGuardada) {
    // Fixed before the window is created, because the date and hour boxes are filled on opening.
    reloj::Fijo fijo(kReporte);
    auto v = abrir();
    ASSERT_TRUE(v);
    EXPECT_EQ(v->windowTitle(), "Registro de Reporte de Emegencia");
    EXPECT_EQ(v->accion, "N");
    EXPECT_EQ(v->id_tabla, "ATC10");
    EXPECT_EQ(v->retorno.toString(), "X");
    EXPECT_EQ(v->TxtFecha->text(), "30/03/2026");
    EXPECT_EQ(v->TxtHora->text(), "07:05");
    EXPECT_EQ(v->TxtSucursal->text(), "SUCURSAL DE EMERGENCIAS");
    EXPECT_EQ(v->TxtCodigo->text(), "");
    // Sector waits for a district and zone for a sector, but the block button can be used from the
    // start. What holds the block back is its list, which is empty without a chosen zone.
    EXPECT_FALSE(v->BtnSector->isEnabled());
    EXPECT_FALSE(v->BtnZona->isEnabled());
    EXPECT_TRUE(v->BtnManzana->isEnabled());

    auto* s = v->CntSolicitante;
    // The steps add up: each one supplies what the previous message asked for, and its own message
    // is the next complaint. Seventeen steps give fourteen different messages, because "XX", a key
    // not in the list, is tried once in each of the three contacts and must be refused just like
    // an empty one.
    const struct {
        std::function<void()> paso;
        const char* mensaje;
    } pasos[] = {
        {[] {}, "Seleccione tipo de emergencia"},
        {[&] { v->CntTipo->poner_campo(Valor(tipo_)); }, "Seleccione persona que presenta"},
        {[&] {
             prueba_atc::responder({m_.natural});
             v->BtnPresentante->click();
         },
         "Seleccione o agregue numero de celular"},
        {[&] { s->CmbCelular->poner_valor("XX"); }, "Seleccione o agregue numero de celular"},
        {[&] { s->CmbCelular->poner_valor(contactos_[0]); }, "Seleccione o agregue numero de whatsapp"},
        {[&] { s->CmbWhatsapp->poner_valor("XX"); }, "Seleccione o agregue numero de whatsapp"},
        {[&] { s->CmbWhatsapp->poner_valor(contactos_[1]); }, "Seleccione o agregue correo electrónico"},
        {[&] { s->CmbCorreo->poner_valor("XX"); }, "Seleccione o agregue correo electrónico"},
        {[&] { s->CmbCorreo->poner_valor(contactos_[2]); }, "Seleccione ubigeo de ubicación"},
        {[&] {
             v->CntUbigeo->poner_valor(m_.distrito);
             v->refrescar();
         },
         "Seleccione sector de ubicación"},
        {[&] {
             en_el_nivel(m_.sector);
             v->BtnSector->click();
         },
         "Seleccione zona de ubciación"},
        {[&] {
             en_el_nivel(m_.zona);
             v->BtnZona->click();
         },
         "Seleccione manzana de ubicación"},
        {[&] {
             en_el_nivel(m_.manzana);
             v->BtnManzana->click();
         },
         "Seleccione Vía de ubicación"},
        {[&] {
             en_el_nivel(m_.via);
             v->BtnCalle->click();
         },
         "Seleccione referencia de ubicación"},
        {[&] { v->EdtReferencia->poner_valor(" FRENTE AL MERCADO "); }, "Ingrese descripción de la emegencia"},
        {[&] { v->EdtDescripcion->poner_valor("AGUA EN LA PISTA"); }, "Seleccione modalidad de presentación"},
        {[&] { v->CntModalidad->poner_campo(Valor(modalidad_)); }, "Seleccione Prioridad"},
    };
    for (const auto& p : pasos) {
        p.paso();
        // Cleared after the step, which may open windows of its own, so that what is compared
        // comes from the save alone. Joining the texts makes a second message fail the comparison:
        // the save has to stop at its first failed check.
        g_.guion.mostrados.clear();
        EXPECT_FALSE(v->grabar()) << p.mensaje;
        EXPECT_EQ(g_.guion.textos().join("|").toStdString(), p.mensaje);
    }
    EXPECT_EQ(filas(), 0) << "nothing stored before every check passed";

    v->CntPrioridad->poner_campo(Valor(prioridad_));
    g_.guion.mostrados.clear();
    ASSERT_TRUE(v->grabar()) << g_.guion.textos().join("|").toStdString();
    EXPECT_EQ(g_.guion.textos(), QStringList{"Datos del Reporte de Emergencia gradado | actualizado"});
    // The "X" of the opening is replaced by the ten-character key of the new row, which is how the
    // test finds it.
    const QString id = v->retorno.toString();
    ASSERT_EQ(id.size(), 10);
    const QString codigo = v->TxtCodigo->text();
    EXPECT_FALSE(codigo.isEmpty());

    const Cursor r = fila(id);
    ASSERT_EQ(r.filas(), 1);
    // Of the three numbers a row can carry, this window fills Id_Reporte; the other two hold
    // eleven X.
    const QString x11(11, 'X');
    // One input can feed several columns: the type goes to Id_DescProblema and Id_DescEmerg, and
    // the description to BrevDescProb and FundReclamo. Values are trimmed before comparing, so
    // padding in a column does not count as a difference.
    const std::pair<const char*, QString> textos[] = {
        {"Id_Interelacion", "003"}, {"Id_Solicitud", x11}, {"Id_Reclamo", x11}, {"Id_Reporte", codigo},
        {"Id_Persona_Registra", personal_}, {"Id_SucAtencion", suc_}, {"Hor_Registro", "425"},
        {"Id_Proridad", prioridad_}, {"Id_Modalidad", modalidad_}, {"Id_Suministro", ""}, {"Id_Per_Titular", ""},
        {"Id_VincPrest", ""}, {"Id_Per_Presenta", m_.natural}, {"Id_DescProblema", tipo_},
        {"BrevDescProb", "AGUA EN LA PISTA"}, {"Id_Opcion_Sunass", ""}, {"Correo", contactos_[2]},
        {"Celular", contactos_[0]}, {"Whatsapp", contactos_[1]}, {"Id_User_Reclamo", app().oUser->Id_User().t()},
        {"Id_DescEmerg", tipo_}, {"Estado", "1"}, {"NomCalleEme", "JIRON LOS PINOS " + m_.marca},
        {"RefEmergencia", "FRENTE AL MERCADO"}, {"Id_Dist_Reporte", m_.distrito}, {"Id_Sector", m_.sector},
        {"Id_Zona", m_.zona}, {"Id_Via", m_.via}, {"Id_Manzana", m_.manzana}, {"HorVcmto", "425"},
        {"FundReclamo", "AGUA EN LA PISTA"}, {"PrbReclamo", ""}, {"EntCartilla", "N"}, {"Solicorueba", "N"},
        {"HorInspExt", "0"}, {"HorCita", "0"}, {"HorReclamo", "0"}, {"HVReclamo", "0"}};
    for (const auto& [columna, esperado] : textos) EXPECT_EQ(r.valor(0, columna).texto().trimmed(), esperado) << columna;
    EXPECT_EQ(r.valor(0, "Fec_Registro").fecha(), QDate(2026, 3, 30));
    EXPECT_EQ(r.valor(0, "FecVcmto").fecha(), QDate(2026, 3, 30));
    for (const char* vacia : {"FecInspExt", "fecCita", "FecNotifResol", "FecReclamo", "FVReclamo"})
        EXPECT_TRUE(r.valor(0, vacia).fecha().isNull()) << vacia;

    const Cursor b = prueba::Sql().ejecuta_sql_cursor(
        "Select Id_Accion From seg_bitacora Where Id_Tabla = 'ATC10' And Id_RegAfecto = ?", {Valor(id)});
    ASSERT_EQ(b.filas(), 1);
    EXPECT_EQ(b.texto(0, "Id_Accion"), "0001");
}

// The levels of the location: each search empties its level and those
// below; a search closed without a choice leaves "X", under which the next
// lists nothing; another district empties them all.
TEST_F(ReporteEmergencia, LaCascadaDeLaUbicacion) {
    auto v = abrir();
    ASSERT_TRUE(v);
    // Everything is filled in first, so a refusal further down can come from nothing but the
    // location level that was just disturbed.
    llenar(*v);
    const auto textos = [&] {
        return QStringList{v->TxtSector->text(), v->TxtZona->text(), v->TxtManzana->text(), v->TxtCalle->text()};
    };
    EXPECT_EQ(textos(), (QStringList{"SECTOR PREDIOS", "URBANIZACION LOS OLIVOS", "MANZANA C", "JIRON LOS PINOS " + m_.marca}));
    EXPECT_TRUE(v->BtnZona->isEnabled());

    // The sector chosen again: zone, block and street go.
    en_el_nivel(m_.sector);
    v->BtnSector->click();
    EXPECT_EQ(textos(), (QStringList{"SECTOR PREDIOS", "", "", ""}));
    // The codes are checked as well as the texts, because the save judges by them. The sector was
    // chosen again and is held, so the first complaint is about the zone.
    EXPECT_EQ(QStringList({v->Id_Zona, v->Id_Manzana, v->Id_Via}), (QStringList{"", "", ""}));
    g_.guion.mostrados.clear();
    EXPECT_FALSE(v->grabar());
    EXPECT_EQ(primer_mensaje(), "Seleccione zona de ubciación");

    // A zone search closed without a choice: "X", and the block search lists nothing.
    en_el_nivel({});
    v->BtnZona->click();
    // An emptied level holds "" and a search closed without a choice leaves "X"; the save refuses
    // both with the same message.
    EXPECT_EQ(v->Id_Zona, "X");
    EXPECT_EQ(v->TxtZona->text(), "");
    // Starting at -1 tells the two outcomes apart: 0 means the search opened and listed nothing,
    // while -1 would mean it did not open at all.
    int listadas = -1;
    en_el_nivel(m_.manzana, &listadas);
    v->BtnManzana->click();
    EXPECT_EQ(listadas, 0);
    EXPECT_EQ(v->Id_Manzana, "X");
    g_.guion.mostrados.clear();
    EXPECT_FALSE(v->grabar());
    EXPECT_EQ(primer_mensaje(), "Seleccione zona de ubciación");

    // The street search before any block search does not open.
    v->Id_Manzana.clear();
    {
        prueba_ui::Vigia vigia;
        v->BtnCalle->click();
        EXPECT_TRUE(vigia.mostradas.empty());
    }
    // The street code was empty before this click, so the "X" is set by the button even though no
    // search was shown.
    EXPECT_EQ(v->Id_Via, "X");

    // Another district, covered: every level goes, and the zone waits for a sector.
    ubicar(*v);
    // Confirms that all the levels were refilled down to the last, so that finding them empty
    // afterwards is the effect of the new district.
    EXPECT_EQ(textos()[3], "JIRON LOS PINOS " + m_.marca);
    const QString otro = prueba_predios::distrito_cubierto();
    v->CntUbigeo->poner_valor(otro);
    EXPECT_EQ(textos(), (QStringList{"", "", "", ""}));
    EXPECT_EQ(QStringList({v->Id_Sector, v->Id_Zona, v->Id_Manzana, v->Id_Via}), (QStringList{"", "", "", ""}));
    EXPECT_TRUE(v->BtnSector->isEnabled());
    EXPECT_FALSE(v->BtnZona->isEnabled());

    // A district the utility does not serve: told, and the code emptied.
    ubicar(*v);
    g_.guion.mostrados.clear();
    // The refusal comes on choosing the district, before any save. Since the code is emptied too,
    // the save then stops at the district check and does not reach the sector.
    v->CntUbigeo->poner_valor(prueba_predios::distrito_cubierto(false));
    EXPECT_EQ(primer_mensaje(), "El Distrito no esta cuberturado para el servicio");
    EXPECT_EQ(v->CntUbigeo->valor(), "");
    EXPECT_EQ(textos(), (QStringList{"", "", "", ""}));
    EXPECT_FALSE(v->BtnSector->isEnabled());
    g_.guion.mostrados.clear();
    EXPECT_FALSE(v->grabar());
    EXPECT_EQ(primer_mensaje(), "Seleccione ubigeo de ubicación");
    EXPECT_EQ(filas(), 0);
}

// The presenter's search: a person chosen is held; a search closed without
// a choice shows the earlier presenter again, with no contact chosen.
TEST_F(ReporteEmergencia, BusquedaDelPresentante) {
    auto v = abrir();
    ASSERT_TRUE(v);
    QStringList abiertas;
    // "X" stands for a search closed without a choice. With no earlier presenter to go back to,
    // the panel stays blank; the noted class proves that the search did open.
    prueba_atc::responder({"X"}, &abiertas);
    v->BtnPresentante->click();
    EXPECT_EQ(abiertas, QStringList{"frm_buscar_persona"});
    EXPECT_FALSE(v->CntSolicitante->oPersona.Valido);
    EXPECT_EQ(v->CntSolicitante->TxtNombres->text(), "");

    prueba_atc::responder({m_.natural});
    v->BtnPresentante->click();
    EXPECT_EQ(v->CntSolicitante->TxtNombres->text(), "ANA ROJAS " + m_.marca + " DIAZ");
    // A mobile is selected on purpose before the second search, so that the index of -1 at the end
    // shows a selection that was lost and not one that was never made.
    v->CntSolicitante->CmbCelular->poner_valor(contactos_[0]);
    prueba_atc::responder({"X"});
    v->BtnPresentante->click();
    EXPECT_EQ(v->CntSolicitante->oPersona.Id_Persona().t(), m_.natural);
    EXPECT_EQ(v->CntSolicitante->TxtNombres->text(), "ANA ROJAS " + m_.marca + " DIAZ");
    EXPECT_EQ(v->CntSolicitante->CmbCelular->count(), 3) << "two numbers and Agregar";
    EXPECT_EQ(v->CntSolicitante->CmbCelular->currentIndex(), -1);
}

}  // namespace
