// The program that makes the missing interaction counters, and the kinds list
// with no kind, on the database of their own: both need whole catalogues
// (branches, kinds, counters) emptied.
#include <gtest/gtest.h>

#include "core/contexto.h"
#include "core/datos_base.h"
#include "core/entidades/entidades.h"
#include "core/mensajes.h"
#include "customer_service/frm_listado_interacc_usuarios.h"
#include "customer_service/prg_actualziar_correlativos.h"
#include "datos/customer_service/datos_atenclie.h"
#include "datos/registry/datos_generales.h"
#include "tests/comun/ayuda_ui.h"
#include "tests/comun/base_aislada.h"
#include "tests/customer_service/copia_tabla.h"
#include "tests/comun/entorno.h"
#include "tests/comun/sql_prueba.h"
#include "tests/comun/tablas_prueba.h"
#include "tests/comun/ventana_prueba.h"
#include "ui/base/ventanas.h"

namespace {

using Datos::aa_clase_base_datos_aa;

using Copia = prueba::CopiaTabla;

void sql(const QString& s, const std::vector<Valor>& v = {}) { EXPECT_GT(prueba::Sql().ejecuta_sql(s, v), 0) << s.toStdString(); }

int contar(const QString& donde = "1") {
    return prueba::primer_valor("Select Count(*) From atc_interacc_correlativos Where " + donde).toInt();
}

class CorrelativosPorSucursal : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIERE_SERVIDOR();
        prueba::usar_base_aislada();
        ASSERT_TRUE(preparar_contexto());
        prueba_ui::usuario_de_prueba();
        copias_.emplace_back(std::make_unique<Copia>("atc_interacc_correlativos"));
        copias_.emplace_back(std::make_unique<Copia>("atc_interacc_usuario"));
        copias_.emplace_back(std::make_unique<Copia>("gen_sucursal"));
        for (const char* t : {"atc_interacc_correlativos", "atc_interacc_usuario", "gen_sucursal"})
            prueba::Sql().ejecuta_sql(QStringLiteral("Delete From ") + t);
    }
    void TearDown() override {
        while (!copias_.empty()) copias_.pop_back();
        app().oUser.reset();
    }

    // Three branches (the third inactive), four kinds (the fourth inactive)
    // and five of the twelve pairs with a counter.
    void mundo() {
        for (const char* s : {"('Z01', 'SUCURSAL UNO', 'UNO', 1)", "('Z02', 'SUCURSAL DOS', 'DOS', 1)",
                              "('Z03', 'SUCURSAL TRES', 'TRES', 0)"})
            sql(QStringLiteral("Insert Into gen_sucursal Values ") + s);
        for (const char* k : {"('001', 'SOLICITUD', 'SOL', 'SA', 0, 'XXX', 1)", "('002', 'RECLAMO', 'REC', 'RC', 0, 'XXX', 1)",
                              "('003', 'REPORTE', 'REP', 'RE', 0, 'XXX', 1)", "('004', 'ANTIGUO', 'ANT', 'AN', 0, 'XXX', 0)"})
            sql(QStringLiteral("Insert Into atc_interacc_usuario Values ") + k);
        sql("Insert Into atc_interacc_correlativos Values ('Z000000001', '001', 'Z01', 42), "
            "('Z000000002', '002', 'Z01', 7), ('Z000000003', '001', 'Z02', 3), ('Z000000004', '004', 'Z03', 1), "
            "('Z000000005', '003', 'Z03', 0)");
    }

    std::vector<std::unique_ptr<Copia>> copias_;
    mensajes::GuionActivo g_;
};

TEST_F(CorrelativosPorSucursal, CreaLosSieteQueFaltanUnaSolaVez) {
    mundo();
    ASSERT_EQ(contar(), 5);
    ventanas::ejecutar("prg_actualziar_correlativos");
    ASSERT_EQ(g_.guion.mostrados.size(), 2u);
    EXPECT_EQ(g_.guion.mostrados[0].clase, "pasajero");
    EXPECT_EQ(g_.guion.mostrados[0].texto, "Actualizacion de Registro de Interacciones con Clientes");
    EXPECT_EQ(g_.guion.mostrados[1].clase, "pasajero");
    EXPECT_EQ(g_.guion.mostrados[1].texto, "");
    EXPECT_EQ(g_.guion.mostrados[1].tipo, "200");

    EXPECT_EQ(contar(), 12);
    EXPECT_EQ(contar("Correlativo = 0 And Id_Registro Not Like 'Z%'"), 7);
    // Every pair once, the inactive branch and kind too; the counters there keep their values.
    EXPECT_EQ(prueba::primer_valor("Select Count(Distinct Id_Interaccion, Id_Sucursal) From atc_interacc_correlativos"), "12");
    EXPECT_EQ(contar("Id_Sucursal = 'Z03' And Id_Interaccion = '004' And Correlativo = 1"), 1);
    EXPECT_EQ(contar("Id_Sucursal = 'Z01' And Id_Interaccion = '001' And Correlativo = 42"), 1);

    g_.guion.mostrados.clear();
    ventanas::ejecutar("prg_actualziar_correlativos");
    EXPECT_EQ(contar(), 12);
    EXPECT_EQ(g_.guion.mostrados.size(), 2u);

    // The counters window of a kind: one row per branch with its value.
    auto w = prueba_ui::crear<frm_interaccion_correlativos>("frm_interaccion_correlativos", {QStringLiteral("001")});
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "SOLICITUD");
    const Cursor& c = w->GrdCorrelativos->cursor();
    ASSERT_EQ(c.filas(), 3);
    EXPECT_EQ(prueba::valores(c, "Sucursal"), QStringList({"SUCURSAL UNO", "SUCURSAL DOS", "SUCURSAL TRES"}));
    EXPECT_EQ(prueba::valores(c, "Correlativo"), QStringList({"42", "3", "0"}));
}

// Another workstation makes a pair after the program read the counters: the
// program's insert of that pair passes over it, says nothing, and the
// counter the other one made keeps its value.
TEST_F(CorrelativosPorSucursal, UnParHechoEntretantoPasaSinMensaje) {
    mundo();
    Datos::AtenClie d;
    const Cursor sucursales = Datos::Generales().sucursal_listado();
    const Cursor tipos = d.interaccion_listado();
    const Cursor contadores = d.correinterac_listado();
    sql("Insert Into atc_interacc_correlativos Values ('Z000000009', '002', 'Z02', 9)");
    EXPECT_EQ(atencion::crear_contadores_faltantes(sucursales, tipos, contadores), 7);
    EXPECT_TRUE(g_.guion.mostrados.empty()) << g_.guion.textos().join(" | ").toStdString();
    EXPECT_EQ(contar(), 12);
    EXPECT_EQ(contar("Id_Sucursal = 'Z02' And Id_Interaccion = '002'"), 1);
    EXPECT_EQ(contar("Id_Sucursal = 'Z02' And Id_Interaccion = '002' And Correlativo = 9"), 1);
}

// With no kind: "Editar Registro" opens a new kind, "Correaltivos" opens nothing.
TEST_F(CorrelativosPorSucursal, ListaSinTiposEditarEsNuevoYCorrelativosNada) {
    auto w = prueba_ui::crear<frm_listado_interacc_usuarios>("frm_listado_interacc_usuarios");
    ASSERT_TRUE(w);
    w->show();
    ASSERT_TRUE(w->clave_actual().isEmpty());
    QString titulo, accion;
    prueba_ui::cuando_abra([&](QWidget* d) {
        titulo = d->windowTitle();
        auto* b = static_cast<controles_base::frm_base*>(d);
        accion = b->accion;
        b->cerrar();
    });
    w->btneditar->click();
    EXPECT_EQ(titulo, QString::fromUtf8("Registro de Nueva Interacción con Usuario / Cliente"));
    EXPECT_EQ(accion, "N");

    prueba_ui::Vigia vigia;
    w->btncorrelativos->click();
    QApplication::processEvents();
    EXPECT_TRUE(vigia.mostradas.empty());
}

}  // namespace
