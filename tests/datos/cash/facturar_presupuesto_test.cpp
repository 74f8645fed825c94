// Budget invoicing in its one procedure: an approved budget becomes one
// document with the next number of its series, and nothing else is ever
// written: a budget invoiced once, only an approved one, under an allowed
// pair, on a series of its type at a branch of the user, and the numbers of
// a series without gap or repeat, also when an issue fails or two
// workstations issue at once.
#include <gtest/gtest.h>

#include <QDate>

#include "core/contexto.h"
#include "core/gestor_bd.h"
#include "core/mensajes.h"
#include "datos/billing/datos_facturacion.h"
#include "tests/cash/presupuesto_facturable.h"
#include "tests/comun/a_la_vez.h"
#include "tests/comun/entorno.h"

namespace {

using prueba_caja::PresupuestoFacturable;

struct Emision {
    QString presupuesto, tipo, serie, persona, docident, numero;
    QDate fecha;
};

class FacturarPresupuesto : public ::testing::Test {
protected:
    void SetUp() override { REQUIERE_SERVIDOR(); }

    Cursor emitir(const Emision& e) {
        return Datos::Facturacion().facturar_presupuesto(e.presupuesto, e.tipo, e.serie, e.persona, e.docident, e.numero,
                                                         e.fecha, usuario);
    }
    // The call text the program sends for an issue.
    QString llamada(const Emision& e) const {
        Gestor_bd::MySql m;
        m.set_procedimiento("ctb_emitir_comprob_x_psp");
        for (const QString& t : {e.presupuesto, e.tipo, e.serie, e.persona, e.docident, e.numero}) m.add_parametro(t);
        m.add_parametro(e.fecha);
        m.add_parametro(usuario);
        EXPECT_TRUE(m.generar_comando());
        return m.comando;
    }
    Emision valida() const {
        return {p.presupuesto, p.tipo, p.serie, p.natural, p.dni, "40123456", QDate(2031, 3, 14)};
    }

    QString usuario = prueba::clave_unica("T", 5);
    mensajes::GuionActivo g;
    PresupuestoFacturable p{usuario};
};

TEST_F(FacturarPresupuesto, UnAprobadoEsUnDocumentoConElNumeroSiguienteYSoloUnaVez) {
    const Cursor r = emitir(valida());
    ASSERT_FALSE(r.fallido());
    ASSERT_EQ(r.filas(), 1);
    EXPECT_EQ(r.texto(0, "Ok"), "1");
    EXPECT_EQ(r.texto(0, "Serie").trimmed(), "B001");
    EXPECT_EQ(r.texto(0, "Correlativo"), "00000042");
    EXPECT_EQ(p.correlativo(p.serie), "42");

    const Cursor c = prueba::Sql().ejecuta_sql_cursor(
        "SELECT Id_Documento, Id_DocTrib, Serie, Correlativo, Id_Persona, Id_DocIdenf, NumDoc, Fec_Emision, "
        "Total_Afecto, Total_IGV, Total_Documento, Total_Saldo, Estado, UserGenera "
        "FROM ctb_docemitidos_cab WHERE Id_DocRef = ?",
        {Valor(p.presupuesto)});
    ASSERT_EQ(c.filas(), 1);
    const QString documento = c.texto(0, "Id_Documento");
    const std::pair<const char*, QString> esperado[] = {
        {"Id_DocTrib", p.tipo},        {"Serie", "B001"},          {"Correlativo", "00000042"},
        {"Id_Persona", p.natural},     {"Id_DocIdenf", p.dni},     {"NumDoc", "40123456"},
        {"Total_Afecto", "200.000000"}, {"Total_IGV", "36.000000"}, {"Total_Documento", "236.000000"},
        {"Total_Saldo", "236.000000"}, {"Estado", "1"},            {"UserGenera", usuario}};
    for (const auto& [col, valor] : esperado) EXPECT_EQ(c.texto(0, col).trimmed(), valor) << col;
    EXPECT_EQ(c.valor(0, "Fec_Emision").fecha(), QDate(2031, 3, 14));

    // One line per budget line, linked to it, owing its whole total.
    const Cursor l = prueba::Sql().ejecuta_sql_cursor(
        "SELECT Id_Vinculo, Id_RegVinculo, Afecto, IGV, Total, Saldo FROM ctb_docemitidos_det "
        "WHERE Id_Documento = ? ORDER BY Id_RegVinculo",
        {Valor(documento)});
    ASSERT_EQ(l.filas(), 2);
    EXPECT_EQ(prueba::valores(l, "Id_Vinculo"), QStringList({p.presupuesto, p.presupuesto}));
    EXPECT_EQ(prueba::valores(l, "Id_RegVinculo"), QStringList({p.k + "L1", p.k + "M1"}));
    EXPECT_EQ(prueba::valores(l, "IGV"), QStringList({"27.000000", "9.000000"}));
    EXPECT_EQ(prueba::valores(l, "Saldo"), QStringList({"177.000000", "59.000000"}));

    // Again: refused in words, nothing more written, the series where it was.
    EXPECT_TRUE(emitir(valida()).fallido());
    EXPECT_EQ(g.guion.mostrados.back().texto, "El presupuesto ya fue facturado");
    EXPECT_EQ(p.documentos(p.presupuesto), 1);
    EXPECT_EQ(p.correlativo(p.serie), "42");
}

// Each refusal says its reason and writes nothing: no document, the series
// where it stood.
TEST_F(FacturarPresupuesto, LoQueNoSeEmiteLoDiceYNoEscribeNada) {
    struct Caso {
        const char* nombre;
        std::function<void(Emision&)> preparar;
        QString texto;
    };
    const QString pares = QString::fromUtf8(
        "El documento seleccionado a emitir no esta permitido para el documento de identificación seleccionado");
    const std::vector<Caso> casos = {
        {"una clave sin presupuesto", [&](Emision& e) { e.presupuesto = p.k + "P9"; }, "El presupuesto no esta registrado"},
        {"registrado", [&](Emision&) { p.poner_estado(p.presupuesto, "R"); }, "El presupuesto no esta aprobado"},
        {"rechazado", [&](Emision&) { p.poner_estado(p.presupuesto, "X"); }, "El presupuesto no esta aprobado"},
        {"sin fecha", [](Emision& e) { e.fecha = QDate(); }, QString::fromUtf8("Ingrese fecha de emisión")},
        {"sin número", [](Emision& e) { e.numero.clear(); }, QString::fromUtf8("Ingrese numero de identificación")},
        {"otro cliente", [&](Emision& e) { e.persona = p.juridica; }, "El cliente no es el del presupuesto"},
        {"un par no permitido", [&](Emision& e) { e.tipo = p.solo_ruc; e.serie = p.serie_ruc; }, pares},
        {"una serie de otro tipo", [&](Emision& e) { e.serie = p.serie_ruc; },
         "La serie seleccionada no es del documento a emitir"},
        {"una serie de otra sucursal", [&](Emision& e) { e.serie = p.serie_ajena; },
         "La serie seleccionada es de una sucursal en la que el usuario no trabaja"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        p.poner_estado(p.presupuesto, "A");
        Emision e = valida();
        c.preparar(e);
        g.guion.mostrados.clear();
        EXPECT_TRUE(emitir(e).fallido());
        ASSERT_FALSE(g.guion.mostrados.empty());
        EXPECT_EQ(g.guion.mostrados.back().texto, c.texto);
        EXPECT_EQ(p.documentos(p.presupuesto), 0);
        EXPECT_EQ(p.correlativo(p.serie), "41");
        EXPECT_EQ(p.correlativo(p.serie_ruc), "3");
        EXPECT_EQ(p.correlativo(p.serie_ajena), "7");
    }
}

// A write that fails after the number was drawn (the number is already
// held by a document) gives the number back: the series does not move and
// the next issue takes that number once it is free; no number twice.
TEST_F(FacturarPresupuesto, UnaEmisionQueFallaNoDejaHuecoNiRepite) {
    PresupuestoFacturable::sql("INSERT INTO ctb_docemitidos_cab (Id_Documento, Id_DocTrib, Id_Serie, Serie, Correlativo) "
                               "VALUES (?, ?, ?, 'B001', '00000042')",
                               {p.k + "DX", p.tipo, p.serie});
    EXPECT_TRUE(emitir(valida()).fallido());
    EXPECT_EQ(p.documentos(p.presupuesto), 0);
    EXPECT_EQ(p.correlativo(p.serie), "41");
    PresupuestoFacturable::sql("DELETE FROM ctb_docemitidos_cab WHERE Id_Documento = ?", {p.k + "DX"});
    const Cursor r = emitir(valida());
    ASSERT_EQ(r.filas(), 1);
    EXPECT_EQ(r.texto(0, "Correlativo"), "00000042");
}

// Two workstations at once: on one budget, one document and the other
// refused; on two budgets of one series, the next two numbers.
TEST_F(FacturarPresupuesto, DosEstacionesALaVez) {
    const Emision una = valida();
    const auto [a, b] = prueba::a_la_vez(llamada(una), llamada(una));
    EXPECT_NE(a.ok, b.ok);
    EXPECT_EQ(p.documentos(p.presupuesto), 1);
    EXPECT_EQ(p.correlativo(p.serie), "42");

    Emision otra = valida();
    otra.presupuesto = p.otro;
    otra.persona = p.juridica;
    otra.docident = p.ruc;
    otra.numero = "20123456789";
    p.hacer_presupuesto(p.k + "P3", p.natural, "A");
    Emision tercera = valida();
    tercera.presupuesto = p.k + "P3";
    const auto [c, d] = prueba::a_la_vez(llamada(otra), llamada(tercera));
    EXPECT_TRUE(c.ok && d.ok);
    EXPECT_EQ(p.correlativo(p.serie), "44");
    EXPECT_EQ(PresupuestoFacturable::uno("SELECT GROUP_CONCAT(Correlativo ORDER BY Correlativo) FROM ctb_docemitidos_cab "
                                         "WHERE Id_Serie = ?",
                                         {p.serie}),
              "00000042,00000043,00000044");
}

}  // namespace
