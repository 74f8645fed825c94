/*
 * Runs the development start-up against a test server: first the loading of one user's context
 * into app(), then the whole of setdesarollo with the fixed user. The fixture inserts rows in
 * dependency order, area and post, staff member, contracts, then profile and user, and keeps the
 * resulting keys in its fields for the tests to compare. Messages land in the script held by g_
 * instead of on screen. What the loader leaves in app() outlives a test, so TearDown drops the
 * user, the branch and the session.
 */
#include <gtest/gtest.h>

#include <QWidget>

#include "core/cnxbd.h"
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
#include "ui/base/desarrollo.h"

namespace {
using Datos::aa_clase_base_datos_aa;

class Desarrollo : public ::testing::Test {
protected:
    void SetUp() override { REQUIERE_SERVIDOR(); }
    void TearDown() override {
        app().oUser.reset();
        app().oSuc.reset();
        app().oSes.reset();
    }

    // A staff member with an area, a post and one contract per given state;
    // the last contract in state 1 is kept in `vigente`.
    QString personal(std::initializer_list<int> estados) {
        Entidades::rhs_areas area;
        area.Id_Area() = prueba_ui::clave_unica("A", 10);
        area.Desc_Larga() = "AREA COMERCIAL " + area.Id_Area().t();
        area.Estado() = 1;
        EXPECT_GT(aa_clase_base_datos_aa().insertar(area), 0);
        Entidades::rhs_cargos cargo;
        cargo.Id_Cargo() = prueba_ui::clave_unica("C", 10);
        cargo.Id_Area() = area.Id_Area();
        cargo.Desc_Larga() = "CAJERO " + cargo.Id_Cargo().t();
        cargo.Estado() = 1;
        EXPECT_GT(aa_clase_base_datos_aa().insertar(cargo), 0);
        Entidades::rhs_personal p;
        p.Id_Personal() = prueba_ui::clave_unica("P", 10);
        p.Nombres() = "ROSA";
        p.ApePat() = "QUISPE";
        EXPECT_GT(aa_clase_base_datos_aa().insertar(p), 0);
        // With an empty list no contract is inserted and vigente_ keeps its former value, but
        // area_ and cargo_ are still set below. ArranqueConElUsuarioFijo relies on that.
        for (int estado : estados) contrato(p.Id_Personal().t(), area.Id_Area().t(), cargo.Id_Cargo().t(), estado);
        area_ = area.Id_Area().t();
        cargo_ = cargo.Id_Cargo().t();
        return p.Id_Personal().t();
    }

    void contrato(const QString& personal, const QString& area, const QString& cargo, int estado) {
        Entidades::rhs_contratos c;
        c.Id_Contrato() = prueba_ui::clave_unica("K", 10);
        c.Id_Personal() = personal;
        c.Id_Area() = area;
        c.Id_Cargo() = cargo;
        c.Fec_Inicio() = QDate(2026, 1, 1);
        c.Estado() = estado;
        EXPECT_GT(aa_clase_base_datos_aa().insertar(c), 0);
        // For {0, 1} the second key is kept; for {0, 0} vigente_ stays empty.
        if (estado == 1) vigente_ = c.Id_Contrato().t();
    }

    // Returns the id it was given, so a test can create the user and keep its key in one
    // expression. The staff member must already exist, which holds when personal() is called as
    // the second argument.
    QString usuario(const QString& id, const QString& personal) {
        Entidades::seg_perfiles perfil;
        perfil.Id_Perfil() = app().oSistema->generar_indice("SEG01");  // three characters: no random key is safe
        perfil.Desc_Larga() = "PERFIL DE PRUEBA";
        perfil.Estado() = 1;
        prueba_ui::asegurar(perfil);
        Entidades::seg_usuarios u;
        u.Id_User() = id;
        u.Id_Perfil() = perfil.Id_Perfil();
        u.Nombre_User() = "DESARROLLO " + id;
        u.Id_Personal() = personal;
        u.Bitacora() = 1;
        u.Estado() = 1;
        u.Id_Modulo() = "01";
        prueba_ui::asegurar(u);
        return id;
    }

    mensajes::GuionActivo g_;
    QString vigente_, area_, cargo_;
};

TEST_F(Desarrollo, SinContratoVigenteSeDetieneConElMensaje) {
    // Two contracts in state 0 mean there are contracts but none is active. The loader must then
    // return false after a single message.
    const QString id = usuario(prueba_ui::clave_unica("T", 5), personal({0, 0}));
    EXPECT_FALSE(cargar_usuario_contexto(id));
    EXPECT_EQ(g_.guion.textos(), QStringList({QString::fromUtf8(kSinContrato)})) << g_.guion.textos().join(" | ").toStdString();
    EXPECT_EQ(g_.guion.mostrados.at(0).tipo, "M");
    // app().oUser is dereferenced after the refusal, so the loader has to leave a user there even
    // when it returns false.
    EXPECT_FALSE(app().oUser->anexo("oContrato"));
}

TEST_F(Desarrollo, CargaElContratoVigenteConSuAreaYCargo) {
    // The inactive contract goes in first, so picking simply the first row would fail. Both
    // contracts share area and post, and only Id_Contrato tells them apart.
    const QString id = usuario(prueba_ui::clave_unica("T", 5), personal({0, 1}));
    ASSERT_TRUE(cargar_usuario_contexto(id));
    const auto& u = *app().oUser;
    EXPECT_TRUE(u.Valido);
    EXPECT_EQ(u.Id_User().t(), id);
    ASSERT_TRUE(u.anexo("oContrato"));
    EXPECT_EQ((*u.anexo("oContrato"))["Id_Contrato"].t(), vigente_);
    EXPECT_EQ((*u.anexo("oArea"))["Id_Area"].t(), area_);
    EXPECT_EQ((*u.anexo("oCargo"))["Id_Cargo"].t(), cargo_);
    EXPECT_EQ((*u.anexo("oPersonal"))["Nombres"].t(), "ROSA");
    EXPECT_EQ((*u.anexo("oPerfil"))["Desc_Larga"].t(), "PERFIL DE PRUEBA");
    EXPECT_TRUE(g_.guion.mostrados.empty()) << g_.guion.textos().join(" | ").toStdString();
}

TEST_F(Desarrollo, ArranqueConElUsuarioFijo) {
    // The fixed user, with an active contract, and a calendar row for today.
    prueba::Sql d;
    // The fixed user has a constant key and may already be in the database, so each row is created
    // only when it is missing. That lets the test run again on the same data.
    auto fijo = d.cargar<Entidades::seg_usuarios>(kUsuarioDesarrollo);
    if (!fijo.Valido) {
        usuario(kUsuarioDesarrollo, personal({1}));
        fijo = d.cargar<Entidades::seg_usuarios>(kUsuarioDesarrollo);
        ASSERT_TRUE(fijo.Valido);
    }
    if (d.ejecuta_sql_cursor("Select Id_Contrato from rhs_contratos Where Id_Personal = " +
                             texto::literal(fijo.Id_Personal().t()) + " and Estado = 1")
            .vacio()) {
        // Called only for its side effect of filling area_ and cargo_ with valid keys; the staff
        // member it creates is ignored, and the contract goes to the fixed user's own.
        personal({});
        contrato(fijo.Id_Personal().t(), area_, cargo_, 1);
    }
    if (d.ejecuta_sql_cursor("Select Per_Largo from prg_calendario Where Fecha = curdate()").vacio()) {
        Entidades::prg_calendario dia;
        dia.Fecha() = QDate::currentDate();
        dia.Per_Largo() = "PERIODO DE PRUEBA";
        prueba_ui::asegurar(dia);
    }
    // Read before the start-up runs, so that the later comparison with oSes->Valido holds whether
    // or not the database already had this session.
    const bool hay_sesion = d.cargar<Entidades::seg_sesiones>("XXXXXXXXXX").Valido;

    QWidget principal;
    // Set to true beforehand so that finding it false afterwards proves setdesarollo changed it.
    app().lProduccion = true;
    ASSERT_TRUE(setdesarollo(&principal)) << g_.guion.textos().join(" / ").toStdString();
    auto& c = app();
    EXPECT_FALSE(c.lProduccion);
    EXPECT_EQ(c.oMenu, nullptr) << "sin motor de menú ninguna ventana reconstruye el menú";
    EXPECT_EQ(c.pcModulo, "01");
    EXPECT_EQ(principal.windowTitle(), "VIRL 4.0 - Desarrollo");
    // A fatal check, because the lines below dereference several of these pointers.
    ASSERT_TRUE(c.oUser && c.oSuc && c.oSes && c.oSet && c.oConexion && c.oSistema);
    EXPECT_EQ(c.oUser->Id_User().t(), kUsuarioDesarrollo);
    EXPECT_TRUE(c.oUser->anexo("oContrato"));
    EXPECT_EQ(c.oSes->Valido, hay_sesion) << "no se escribe ninguna sesión";
    EXPECT_FALSE(c.oSet->Periodo_Actual.isEmpty());
    // back() on an empty list is undefined, hence the fatal check before it. The loaded notice has
    // to be the last message shown.
    ASSERT_FALSE(g_.guion.mostrados.empty());
    EXPECT_EQ(g_.guion.mostrados.back().clase, "aviso");
    EXPECT_EQ(g_.guion.mostrados.back().texto, "Seteo Cargado");
}

}  // namespace
