// The two server steps of a billing run against the test server: the
// pre-billing rows, the receipts written from them, the previous debt moved
// once, the refusals that write nothing and two emissions at once. The
// pre-billing table is one for the whole database, so these tests run one at
// a time and emit only the rows of their own connections.
#include <gtest/gtest.h>

#include <QStringList>
#include <atomic>
#include <map>
#include <thread>

#include "datos/billing/datos_facturacion.h"
#include "core/mensajes.h"
#include "core/odbc.h"
#include "tests/comun/entorno.h"
#include "tests/comun/limpieza.h"
#include "tests/comun/llamadas_prueba.h"
#include "tests/billing/mundo_facturacion.h"
#include "tests/comun/tablas_prueba.h"

namespace {
using Datos::Facturacion;
using namespace prueba_facturacion;

// The row of a connection in the result set, its columns as text ("NULL"
// for a null); empty when the connection has no row.
std::map<QString, QString> fila(const Cursor& c, const QString& suministro) {
    std::map<QString, QString> r;
    const int i = prueba::fila_de(c, "Id_Suministro", suministro);
    if (i < 0) return r;
    for (int j = 0; j < c.num_columnas(); ++j) {
        const Valor& v = c.valor(i, j);
        r[c.columna(j).nombre] = v.es_nulo() ? "NULL" : v.t();
    }
    return r;
}

// Decimal texts compared as numbers ("20.000000" and "20" are one value).
void esperar(const std::map<QString, QString>& f, const std::map<QString, QString>& esperado) {
    for (const auto& [col, valor] : esperado) {
        ASSERT_TRUE(f.count(col)) << col.toStdString();
        const QString v = f.at(col);
        const auto a = Decimal::leer(v), b = Decimal::leer(valor);
        if (a && b)
            EXPECT_EQ(*a, *b) << col.toStdString() << " = " << v.toStdString() << ", se esperaba " << valor.toStdString();
        else
            EXPECT_EQ(v, valor) << col.toStdString();
    }
}

TEST(ProcesoFacturacion, CadaPasoEnviaSuSentencia) {
    REQUIERE_SERVIDOR();
    Facturacion f;
    prueba::comprobar_llamadas({
        {"generar_prefacturacion_paso_01", [&] { f.generar_prefacturacion_paso_01({.ciclo = "CIC", .periodo = "202601"}); },
         "Call fac_generar_prefacturacion('202601','CIC');"},
        {"generar_recibos_mensuales_paso_02", [&] { f.generar_recibos_mensuales_paso_02({.ciclo = "CIC", .periodo = "202601"}, "US001"); },
         "Call fac_generar_recibos_mensuales('202601','CIC','US001');"},
        {"facturar_ciclo_periodo", [&] { f.facturar_ciclo_periodo({.ciclo = "CIC", .periodo = "202601"}, "US001"); },
         "Call fac_procesar_facturacion_periodo_ciclo('202601','CIC','US001');"},
        {"generar_recibo_mensual",
         [&] {
             f.generar_recibo_mensual("00000001", "R1", "202601", "MED1", "PRE1", Decimal(3),
                                      Decimal::desde_mantisa(125, 2), "US001");
         },
         "Call fac_genera_recibo_servicio('00000001','R1','202601','MED1','PRE1',3,1.25,'US001');"},
    });
}

TEST(ProcesoFacturacion, PrefacturacionTablaDeCasos) {
    REQUIERE_SERVIDOR();
    mensajes::GuionActivo g;
    Mundo m;
    const QString v15 = m.suministro(m.tarifa), v10 = m.suministro(m.tarifa), v25 = m.suministro(m.tarifa),
                  tope = m.suministro(m.tarifa), sobre = m.suministro(m.tarifa), nada = m.suministro(m.tarifa_sin),
                  sin_detalle = m.suministro(m.tarifa_sin), hueco = m.suministro(m.tarifa_hueco),
                  deuda = m.suministro(m.tarifa), inactivo = m.suministro(m.tarifa, 0), asignado = m.suministro(m.tarifa);
    // The services a connection has, and the day its service began against
    // the run's closing day (31 January).
    const QString sin_desague = m.suministro(m.tarifa), sin_agua = m.suministro(m.tarifa),
                  tarde = m.suministro(m.tarifa), al_cierre = m.suministro(m.tarifa), nunca = m.suministro(m.tarifa);
    sql("UPDATE fac_ciclos_programacion SET Fec_Cierre = ? WHERE Id_Registro = ?", {QDate(m.anio, 1, 31), m.run(1)});
    sql("UPDATE gen_suministros SET Desag = 0 WHERE Id_Suministro = ?", {sin_desague});
    sql("UPDATE gen_suministros SET Agua = 0 WHERE Id_Suministro = ?", {sin_agua});
    sql("UPDATE gen_suministros SET FecInicio_Serv = ? WHERE Id_Suministro = ?", {QDate(m.anio, 2, 1), tarde});
    sql("UPDATE gen_suministros SET FecInicio_Serv = ? WHERE Id_Suministro = ?", {QDate(m.anio, 1, 31), al_cierre});
    sql("UPDATE gen_suministros SET FecInicio_Serv = '1900-01-01' WHERE Id_Suministro = ?", {nunca});
    for (const QString& x : {sin_desague, sin_agua, tarde, al_cierre, nunca}) m.lectura(x, 1, "15");
    const QString medida15 = m.lectura(v15, 1, "15");
    m.lectura(v10, 1, "10");
    m.lectura(v25, 1, "25");
    m.lectura(tope, 1, "1000");    // FAC13 is 1000
    m.lectura(sobre, 1, "1000.001");
    m.lectura(sin_detalle, 1, "7");
    m.lectura(hueco, 1, "18");
    m.lectura(deuda, 1, "0");
    m.lectura(inactivo, 1, "15");
    for (const QString& s : {v15, sin_detalle, sin_desague})
        sql("INSERT INTO gen_suministro_dbo_vma_hist (Id_Registro, Id_Suministro, Valor_DBO, Estado) VALUES (?, ?, 650, 1)", {s, s});
    sql("INSERT INTO gen_suministro_dbo_vma_hist (Id_Registro, Id_Suministro, Valor_DBO, Estado) VALUES (?, ?, 400, 1)",
        {v10, v10});
    sql("INSERT INTO ope_orden_reconexion (Id_Suministro, Id_PrgCiclo, Id_OrdenReconx, Ejecutada) VALUES (?, ?, 'R1', 1)",
        {v15, m.run(1)});
    sql("INSERT INTO fac_fraccionamiento_cab (Id_Fraccionamiento, Id_Suministro, Estado) VALUES (?, ?, 1)", {deuda, deuda});
    sql("INSERT INTO fac_fraccionamiento_det (Id_Registro, Id_Fraccionamiento, NumCuota, Id_ProgCiclo, Saldo)"
        " VALUES (?, ?, 1, ?, 12.5), (?, ?, 2, ?, 12.5)", {deuda + "1", deuda, m.run(1), deuda + "2", deuda, m.run(2)});
    m.documento(deuda, m.emision(1), {"6", "4"});              // due on the issue date: counted
    m.documento(deuda, m.emision(1).addDays(1), {"7"});        // a day later: not
    m.documento(deuda, m.emision(1).addDays(-30), {"8"}, "8");   // fully claimed: nothing
    m.documento(deuda, m.emision(1).addDays(-30), {"5"}, "2");   // 3 open
    // What must not count: an order not executed, an order of another run, an
    // instalment of an inactive plan, a BOD record not in force, a schedule of
    // the branch not in force (with a detail for the tariff, which would double
    // the rows).
    sql("INSERT INTO gen_suministro_dbo_vma_hist (Id_Registro, Id_Suministro, Valor_DBO, Estado) VALUES (?, ?, 900, 0)",
        {v25, v25});
    sql("INSERT INTO ope_orden_reconexion (Id_Suministro, Id_PrgCiclo, Id_OrdenReconx, Ejecutada) VALUES (?, ?, 'R2', 0), (?, ?, 'R3', 1)",
        {v10, m.run(1), v25, m.run(2)});
    sql("INSERT INTO fac_fraccionamiento_cab (Id_Fraccionamiento, Id_Suministro, Estado) VALUES (?, ?, 0)", {v25, v25});
    sql("INSERT INTO fac_fraccionamiento_det (Id_Registro, Id_Fraccionamiento, NumCuota, Id_ProgCiclo, Saldo)"
        " VALUES (?, ?, 1, ?, 9)", {v25 + "1", v25, m.run(1)});
    sql("INSERT INTO fac_tarifarios (Id_Tarifario, Id_Sucursal, Desc_Larga, Estado) VALUES (?, ?, 'ANTIGUO', 0)", {m.k + "V", m.suc});
    sql("INSERT INTO fac_tarifarios_detalle (Id_Registro, Id_Tarifario, Id_Tarifa, Cargo_Fijo) VALUES (?, ?, ?, 99)",
        {m.k + "DV", m.k + "V", m.tarifa});

    const Cursor r = m.prefacturar(1);
    sql("DELETE FROM fac_tarifarios WHERE Id_Tarifario = ?", {m.k + "V"});
    ASSERT_FALSE(r.fallido());
    EXPECT_EQ(r.num_columnas(), 53);

    const std::vector<std::pair<QString, std::map<QString, QString>>> casos = {
        // The worked example: V 15, S 12, BOD 650 against 500.
        {v15, {{"Cons_Agua", "15"}, {"Cons_Desague", "12"}, {"Cargo_Agua", "20"}, {"Cargo_Desag", "7"},
               {"Cons_Vma", "150"}, {"Cargo_Vma", "3.6"}, {"Cargo_Fijo", "4.5"}, {"Prec_CFijo", "4.5"},
               {"Prec_Vma", "1.1"}, {"Cons_Reconx", "1"}, {"Prec_Reconx", "NULL"}, {"Cargo_Reconx", "NULL"},
               {"Id_ProgCiclo", m.run(1)}, {"Med_Anterior", "100"}, {"Med_Actual", "115"}, {"Cargo_Deuda", "0"},
               {"Id_Medida", medida15}}},
        // Block start at V takes nothing from that block; BOD below the limit.
        {v10, {{"Cargo_Agua", "10"}, {"Cons_Desague", "8"}, {"Cargo_Desag", "4"}, {"Cons_Vma", "-100"},
               {"Cargo_Vma", "0"}, {"Cons_Reconx", "0"}}},
        {v25, {{"Cargo_Agua", "30"}, {"Cons_Vma", "0"}, {"Cargo_Vma", "0"}, {"Cons_Reconx", "0"}, {"Cargo_Fracc", "0"},
               {"Cargo_Fijo", "4.5"}}},
        {tope, {{"Cons_Agua", "1000"}}},
        {sobre, {}},
        {nada, {}},
        // A reading and no detail: the reading's volume, no prices.
        {sin_detalle, {{"Cons_Agua", "7"}, {"Cargo_Agua", "0"}, {"Cargo_Desag", "0"}, {"Prec_CFijo", "NULL"},
                       {"Prec_Vma", "NULL"}, {"Cons_Desague", "NULL"}, {"Cargo_Fijo", "NULL"}, {"Cargo_Vma", "NULL"},
                       {"Id_Tarifario", m.k}}},
        // Blocks 0-10 and 15-20: the gap is not charged.
        {hueco, {{"Cargo_Agua", "16"}}},
        // Debt due on E and older open amounts; the instalment of the run.
        {deuda, {{"Cargo_Deuda", "13"}, {"Cargo_Fracc", "12.5"}, {"Cargo_Agua", "0"}, {"Cargo_Fijo", "4.5"}}},
        {inactivo, {}},
        // No reading: the detail's assigned volume.
        {asignado, {{"Cons_Agua", "12"}, {"Id_Medida", "0000000000"}, {"Med_Actual", "0"}}},
        // No sewer: no sewer volume, sewer charge nor VMA; water and the fixed charge stand.
        {sin_desague, {{"Desag", "0"}, {"Cons_Agua", "15"}, {"Cargo_Agua", "20"}, {"Cons_Desague", "0"},
                       {"Cargo_Desag", "0"}, {"Cons_Vma", "150"}, {"Cargo_Vma", "0"}, {"Cargo_Fijo", "4.5"}}},
        // No water: no water charge; the volume still gives the sewer charge.
        {sin_agua, {{"Agua", "0"}, {"Cons_Agua", "15"}, {"Cargo_Agua", "0"}, {"Cons_Desague", "12"},
                    {"Cargo_Desag", "7"}, {"Cargo_Fijo", "4.5"}}},
        // Service from after the closing day: no month to bill; from the
        // closing day itself, or never set, billed as any other.
        {tarde, {}},
        {al_cierre, {{"Cons_Agua", "15"}, {"Cargo_Agua", "20"}, {"Cargo_Desag", "7"}}},
        {nunca, {{"Cons_Agua", "15"}, {"Cargo_Agua", "20"}, {"Cargo_Desag", "7"}}},
    };
    for (const auto& [s, esperado] : casos) {
        SCOPED_TRACE(s.toStdString());
        const auto f = fila(r, s);
        if (esperado.empty()) {
            EXPECT_TRUE(f.empty());
            continue;
        }
        ASSERT_FALSE(f.empty());
        esperar(f, esperado);
        EXPECT_EQ(f.at("Id_Registro"), m.per(1) + s);
    }

    // No run for the period: no run key, no dates, no debt nor instalment;
    // the reconnection price in force travels on every row. The second call
    // replaces the rows of the first.
    sql("INSERT INTO fac_conceptos_montos (Id_Registro, Id_Concepto, Afecto, Estado) VALUES (?, '0000000007', 15, 1)", {m.k});
    m.lectura(deuda, 9, "3");
    const Cursor sin_run = m.prefacturar(9);
    sql("DELETE FROM fac_conceptos_montos WHERE Id_Registro = ?", {m.k});
    ASSERT_FALSE(sin_run.fallido());
    esperar(fila(sin_run, deuda), {{"Id_ProgCiclo", "NULL"}, {"FecEmision", "NULL"}, {"FecVencim", "NULL"},
                                   {"Cargo_Deuda", "0"}, {"Cargo_Fracc", "0"}, {"Prec_Reconx", "15"},
                                   {"Cargo_Reconx", "0"}, {"Cons_Agua", "3"}, {"Id_Documento", ""},
                                   {"Correlativo", ""}});
    EXPECT_EQ(uno("SELECT COUNT(*) FROM fac_prefacturacion WHERE Id_Periodo <> ?", {m.per(9)}), "0");
}

// A rule that gives one row per connection broken: the preview stops with
// the rule and where it is broken, and the rows of the last one stay. A rule
// broken where no candidate meets it stops nothing.
TEST(ProcesoFacturacion, InvarianteRotoSeNombraYNoEscribeNada) {
    REQUIERE_SERVIDOR();
    mensajes::GuionActivo g;
    Mundo m;
    const QString s = m.suministro(m.tarifa);
    m.lectura(s, 1, "15");
    m.lectura(s, 2, "15");
    ASSERT_FALSE(m.prefacturar(1).fallido());
    prueba::Limpieza sin_precios({"DELETE FROM fac_conceptos_montos WHERE Id_Registro LIKE '" + m.k + "%'"});
    struct Caso {
        const char* nombre;
        QStringList romper, reparar;
        QString mensaje;
    };
    const std::vector<Caso> casos = {
        {"dos tarifarios",
         {"INSERT INTO fac_tarifarios (Id_Tarifario, Id_Sucursal, Desc_Larga, Estado) VALUES ('" + m.k + "X', '" + m.suc +
          "', 'OTRO', 1)"},
         {"DELETE FROM fac_tarifarios WHERE Id_Tarifario = '" + m.k + "X'"},
         "La sucursal " + m.suc + " tiene dos tarifarios vigentes"},
        {"dos detalles",
         {"INSERT INTO fac_tarifarios_detalle (Id_Registro, Id_Tarifario, Id_Tarifa, Cargo_Fijo) VALUES ('" + m.k +
          "D2', '" + m.k + "', '" + m.tarifa + "', 1)"},
         {"DELETE FROM fac_tarifarios_detalle WHERE Id_Registro = '" + m.k + "D2'"},
         "El tarifario " + m.k + " tiene dos detalles de la tarifa " + m.tarifa},
        {"dos registros DBO",
         {"INSERT INTO gen_suministro_dbo_vma_hist (Id_Registro, Id_Suministro, Valor_DBO, Estado) VALUES ('" + s +
          "1', '" + s + "', 600, 1), ('" + s + "2', '" + s + "', 700, 1)"},
         {"DELETE FROM gen_suministro_dbo_vma_hist WHERE Id_Suministro = '" + s + "'"},
         "El suministro " + s + " tiene dos registros de DBO vigentes"},
        {"dos cuotas del ciclo",
         {"INSERT INTO fac_fraccionamiento_cab (Id_Fraccionamiento, Id_Suministro, Estado) VALUES ('" + s + "', '" + s +
          "', 1)",
          "INSERT INTO fac_fraccionamiento_det (Id_Registro, Id_Fraccionamiento, NumCuota, Id_ProgCiclo, Saldo) VALUES ('" +
          s + "1', '" + s + "', 1, '" + m.run(2) + "', 5), ('" + s + "2', '" + s + "', 2, '" + m.run(2) + "', 5)"},
         {"DELETE FROM fac_fraccionamiento_det WHERE Id_Fraccionamiento = '" + s + "'",
          "DELETE FROM fac_fraccionamiento_cab WHERE Id_Fraccionamiento = '" + s + "'"},
         "El suministro " + s + " tiene dos cuotas de fraccionamiento en la programación " + m.run(2)},
        {"dos precios de reposicion",
         {"INSERT INTO fac_conceptos_montos (Id_Registro, Id_Concepto, Afecto, Estado) VALUES ('" + m.k + "1', '0000000007', 15, 1),"
          " ('" + m.k + "2', '0000000007', 18, 1)"},
         {"DELETE FROM fac_conceptos_montos WHERE Id_Registro LIKE '" + m.k + "%'"},
         QString::fromUtf8("El concepto de reposición 0000000007 tiene dos precios vigentes")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        for (const QString& x : c.romper) sql(x);
        g.guion.mostrados.clear();
        const Cursor r = Facturacion().generar_prefacturacion_paso_01({.ciclo = m.ciclo, .periodo = m.per(2)});
        for (const QString& x : c.reparar) sql(x);
        EXPECT_TRUE(r.fallido());
        EXPECT_EQ(g.guion.textos().join('|').toStdString(), c.mensaje.toStdString());
        EXPECT_EQ(uno("SELECT Id_Periodo FROM fac_prefacturacion WHERE Id_Suministro = ?", {s}), m.per(1));
    }
    // Two schedules in force for a branch that no candidate is attended by.
    const QString vacia = prueba::clave_libre("gen_sucursal", "Q", 3);
    prueba::Limpieza sin_vacia({"DELETE FROM fac_tarifarios WHERE Id_Sucursal = '" + vacia + "'",
                                "DELETE FROM gen_sucursal WHERE Id_Sucursal = '" + vacia + "'"});
    sql("INSERT INTO gen_sucursal (Id_Sucursal, Desc_Larga, Estado) VALUES (?, 'SIN SUMINISTROS', 1)", {vacia});
    sql("INSERT INTO fac_tarifarios (Id_Tarifario, Id_Sucursal, Desc_Larga, Estado) VALUES (?, ?, 'A', 1), (?, ?, 'B', 1)",
        {m.k + "Y1", vacia, m.k + "Y2", vacia});
    g.guion.mostrados.clear();
    EXPECT_FALSE(m.prefacturar(2).fallido()) << g.guion.textos().join('|').toStdString();
    EXPECT_EQ(uno("SELECT Id_Periodo FROM fac_prefacturacion WHERE Id_Suministro = ?", {s}), m.per(2));
}

TEST(ProcesoFacturacion, ReciboLineaPorLinea) {
    REQUIERE_SERVIDOR();
    mensajes::GuionActivo g;
    Mundo m;
    const QString s = m.suministro(m.tarifa);
    const QString medida = m.lectura(s, 1, "15");
    const QString vieja = m.documento(s, m.emision(1).addDays(-10), {"10", "20"}, "5");   // 25 open
    ASSERT_FALSE(m.prefacturar(1).fallido());
    const QString base = uno("SELECT Valor_Indice FROM prg_tablas WHERE Id_Tabla = 'CTB05'");
    ASSERT_EQ(m.emitir(1), 1) << g.guion.textos().join('|').toStdString();

    const Cursor cab = bd.ejecuta_sql_cursor(
        "SELECT * FROM ctb_docemitidos_cab WHERE Id_Suministro = ? AND Id_PerFact = ?", {s, m.per(1)});
    ASSERT_EQ(cab.filas(), 1);
    const auto h = fila(cab, s);
    esperar(h, {{"Total_Afecto", "27"}, {"Total_Inafecto", "29.5"}, {"Total_IGV", "4.86"}, {"Total_Venta", "61.36"},
                {"Total_Redondeo", "0"}, {"Total_Documento", "61.36"}, {"Total_Saldo", "61.36"}});
    EXPECT_EQ(h.at("Id_DocTrib"), "001");
    EXPECT_EQ(h.at("Serie"), "R001");
    EXPECT_EQ(h.at("Correlativo"), "00000042");
    EXPECT_EQ(h.at("Id_Serie"), m.serie);
    EXPECT_EQ(h.at("Id_Ciclo"), m.ciclo);
    EXPECT_EQ(h.at("Id_Medida"), medida);
    EXPECT_EQ(h.at("Id_Predio"), m.k);
    EXPECT_EQ(h.at("Id_Persona"), m.k);
    EXPECT_EQ(uno("SELECT CAST(FecVenc AS CHAR) FROM ctb_docemitidos_cab WHERE Id_Documento = ?", {h.at("Id_Documento")}),
              QString::number(m.anio) + "-01-20");
    EXPECT_GT(h.at("Id_Documento").toLongLong(), base.toLongLong());
    EXPECT_EQ(h.at("Id_Documento").size(), 10);
    EXPECT_EQ(uno("SELECT Correlativo FROM ctb_series WHERE Id_Serie = ?", {m.serie}), "42");

    // Fixed charge untaxed, water, sewer and VMA taxed at 18 %, the debt untaxed.
    const Cursor det = bd.ejecuta_sql_cursor(
        "SELECT Id_Registro, Id_ItemVinc, CAST(Cantidad AS CHAR) AS Cantidad, CAST(Afecto AS CHAR) AS Afecto,"
        " CAST(Inafecto AS CHAR) AS Inafecto, CAST(IGV AS CHAR) AS IGV, CAST(Total AS CHAR) AS Total,"
        " CAST(Saldo AS CHAR) AS Saldo FROM ctb_docemitidos_det WHERE Id_Documento = ? ORDER BY Id_Registro",
        {h.at("Id_Documento")});
    const QStringList esperadas = {
        "0000000003 1.000 0.000000 4.500000 0.000000 4.500000 4.500000",
        "0000000001 15.000 20.000000 0.000000 3.600000 23.600000 23.600000",
        "0000000002 12.000 7.000000 0.000000 1.260000 8.260000 8.260000",
        "0000000005 1.000 0.000000 25.000000 0.000000 25.000000 25.000000",
    };
    QStringList leidas;
    for (int i = 0; i < det.filas(); ++i) {
        QStringList l;
        for (const char* c : {"Id_ItemVinc", "Cantidad", "Afecto", "Inafecto", "IGV", "Total", "Saldo"}) l << det.texto(i, c);
        leidas << l.join(' ');
        if (i > 0) {
            EXPECT_EQ(det.texto(i, "Id_Registro").toLongLong(), det.texto(i - 1, "Id_Registro").toLongLong() + 1);
        }
    }
    EXPECT_EQ(leidas, esperadas);

    // The old document keeps only its claimed part, its lines lowered in key
    // order, and the move is kept.
    EXPECT_EQ(uno("SELECT CAST(Total_Saldo AS CHAR) FROM ctb_docemitidos_cab WHERE Id_Documento = ?", {vieja}), "5.000000");
    EXPECT_EQ(uno("SELECT GROUP_CONCAT(CAST(Saldo AS CHAR) ORDER BY Id_Registro) FROM ctb_docemitidos_det WHERE Id_Documento = ?",
                  {vieja}), "0.000000,5.000000");
    EXPECT_EQ(uno("SELECT CONCAT(Id_Registro, ' ', Id_Periodo, ' ', CAST(Monto AS CHAR)) FROM fac_doc_traslado_x_deuda"
                  " WHERE Id_Documento = ? AND Id_Ciclo = ?", {vieja, m.ciclo}),
              h.at("Id_Documento") + " " + m.per(1) + " 25.000000");
    EXPECT_EQ(uno("SELECT GROUP_CONCAT(CAST(Monto AS CHAR) ORDER BY Id_RegDet) FROM fac_doc_traslado_x_deuda_det WHERE Id_DocDeuda = ?",
                  {vieja}), "10.000000,15.000000");
    EXPECT_EQ(uno("SELECT CONCAT(Id_Documento, Serie, Correlativo) FROM fac_prefacturacion WHERE Id_Suministro = ?", {s}),
              h.at("Id_Documento") + "R00100000042");
}

// January 100 unpaid, then 50 a month: each open amount is billed once.
TEST(ProcesoFacturacion, LaDeudaSeFacturaUnaVez) {
    REQUIERE_SERVIDOR();
    mensajes::GuionActivo g;
    Mundo m;
    const QString s = m.suministro(m.tarifa_fija);
    m.documento(s, QDate(m.anio, 1, 20), {"100"});
    const auto total = [&](int mes) {
        return uno("SELECT CAST(Total_Documento AS CHAR) FROM ctb_docemitidos_cab WHERE Id_Suministro = ? AND Id_PerFact = ?",
                   {s, m.per(mes)});
    };
    const auto deuda = [&](int mes) {
        return uno("SELECT CAST(IFNULL(SUM(d.Total), 0) AS CHAR) FROM ctb_docemitidos_det d JOIN ctb_docemitidos_cab c"
                   " ON c.Id_Documento = d.Id_Documento WHERE c.Id_Suministro = ? AND c.Id_PerFact = ? AND d.Id_ItemVinc = '0000000005'",
                   {s, m.per(mes)});
    };
    for (int mes : {2, 3}) {
        ASSERT_FALSE(m.prefacturar(mes).fallido());
        ASSERT_EQ(m.emitir(mes), 1) << g.guion.textos().join('|').toStdString();
    }
    EXPECT_EQ(total(2), "150.000000");
    EXPECT_EQ(deuda(3), "150.000000");
    EXPECT_EQ(total(3), "200.000000");
    // March paid in full as the cash desk would.
    sql("UPDATE ctb_docemitidos_det d JOIN ctb_docemitidos_cab c ON c.Id_Documento = d.Id_Documento SET d.Saldo = 0"
        " WHERE c.Id_Suministro = ? AND c.Id_PerFact = ?", {s, m.per(3)});
    sql("UPDATE ctb_docemitidos_cab SET Total_Saldo = 0 WHERE Id_Suministro = ? AND Id_PerFact = ?", {s, m.per(3)});
    const Cursor abril = m.prefacturar(4);
    esperar(fila(abril, s), {{"Cargo_Deuda", "0"}});
    ASSERT_EQ(m.emitir(4), 1);
    EXPECT_EQ(deuda(4), "0.000000");
    EXPECT_EQ(total(4), "50.000000");
    EXPECT_EQ(uno("SELECT CAST(SUM(Total_Saldo) AS CHAR) FROM ctb_docemitidos_cab WHERE Id_Suministro = ?", {s}), "50.000000");
}

// One connection's receipt from its row of a whole preview: only that row
// becomes a receipt and knows it, its debt alone moves.
TEST(ProcesoFacturacion, UnSoloReciboDeSuFila) {
    REQUIERE_SERVIDOR();
    mensajes::GuionActivo g;
    Mundo m;
    const QString s = m.suministro(m.tarifa_fija), otro = m.suministro(m.tarifa_fija);
    const QString vieja = m.documento(s, m.emision(1).addDays(-10), {"10", "20"});
    const QString ajena = m.documento(otro, m.emision(1).addDays(-10), {"7"});
    ASSERT_FALSE(m.prefacturar(1).fallido());
    sql("Call fac_genera_recibo_servicio(?, ?, ?, '', '', 0, 0, 'US000')", {s, m.run(1), m.per(1)});

    const auto recibo = [&](const QString& x) {
        return uno("SELECT IFNULL(MAX(Id_Documento), '') FROM ctb_docemitidos_cab WHERE Id_Suministro = ? AND Id_PerFact = ?",
                   {x, m.per(1)});
    };
    const QString doc = recibo(s);
    ASSERT_FALSE(doc.isEmpty()) << g.guion.textos().join('|').toStdString();
    EXPECT_EQ(recibo(otro), "");
    EXPECT_EQ(uno("SELECT Id_Documento FROM fac_prefacturacion WHERE Id_Suministro = ?", {s}), doc);
    EXPECT_EQ(uno("SELECT CONCAT('[', Id_Documento, Serie, Correlativo, ']') FROM fac_prefacturacion WHERE Id_Suministro = ?",
                  {otro}), "[]");
    EXPECT_EQ(uno("SELECT CAST(Total_Saldo AS CHAR) FROM ctb_docemitidos_cab WHERE Id_Documento = ?", {vieja}), "0.000000");
    EXPECT_EQ(uno("SELECT CAST(Total_Saldo AS CHAR) FROM ctb_docemitidos_cab WHERE Id_Documento = ?", {ajena}), "7.000000");
    EXPECT_EQ(uno("SELECT CONCAT(Id_Registro, ' ', CAST(Monto AS CHAR)) FROM fac_doc_traslado_x_deuda WHERE Id_Documento = ?",
                  {vieja}), doc + " 30.000000");
    EXPECT_EQ(uno("SELECT COUNT(*) FROM fac_doc_traslado_x_deuda WHERE Id_Documento = ?", {ajena}), "0");

    // Its receipt once: asked again, the connection is turned away, the other
    // one of the run still gets its own.
    odbc::Conexion c;
    ASSERT_TRUE(c.abrir(prueba::cadena_directa()).ok);
    const auto r = c.ejecutar_con_parametros("Call fac_genera_recibo_servicio(?, ?, ?, '', '', 0, 0, 'US000')",
                                             {s, m.run(1), m.per(1)});
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.error.contains("El suministro ya tiene recibo del periodo")) << r.error.toStdString();
    EXPECT_EQ(uno("SELECT COUNT(*) FROM ctb_docemitidos_cab WHERE Id_Suministro = ? AND Id_PerFact = ?", {s, m.per(1)}), "1");
    sql("Call fac_genera_recibo_servicio(?, ?, ?, '', '', 0, 0, 'US000')", {otro, m.run(1), m.per(1)});
    EXPECT_FALSE(recibo(otro).isEmpty());
}

// A payment made between the preview and the emission is not billed again.
TEST(ProcesoFacturacion, PagoTrasLaVistaPreviaNoSeFactura) {
    REQUIERE_SERVIDOR();
    mensajes::GuionActivo g;
    Mundo m;
    const QString s = m.suministro(m.tarifa_fija);
    const QString d = m.documento(s, QDate(m.anio, 1, 1), {"30"});
    // A connection without debt in the preview, whose document appears after it.
    const QString sin_deuda = m.suministro(m.tarifa_fija);
    const auto previa = m.prefacturar(1);
    esperar(fila(previa, s), {{"Cargo_Deuda", "30"}});
    esperar(fila(previa, sin_deuda), {{"Cargo_Deuda", "0.000000"}});
    const QString nuevo = m.documento(sin_deuda, QDate(m.anio, 1, 1), {"40"});
    sql("UPDATE ctb_docemitidos_cab SET Total_Saldo = 10 WHERE Id_Documento = ?", {d});
    sql("UPDATE ctb_docemitidos_det SET Saldo = 10 WHERE Id_Documento = ?", {d});
    ASSERT_EQ(m.emitir(1), 1);
    const QString total = "SELECT CAST(Total_Documento AS CHAR) FROM ctb_docemitidos_cab WHERE Id_Suministro = ? AND Id_PerFact = ?";
    EXPECT_EQ(uno(total, {s, m.per(1)}), "60.000000");
    EXPECT_EQ(uno("SELECT CAST(Total_Saldo AS CHAR) FROM ctb_docemitidos_cab WHERE Id_Documento = ?", {d}), "0.000000");
    // Its receipt bills what its preview showed; the new document stays open.
    EXPECT_EQ(uno(total, {sin_deuda, m.per(1)}), "50.000000");
    EXPECT_EQ(uno("SELECT CAST(Total_Saldo AS CHAR) FROM ctb_docemitidos_cab WHERE Id_Documento = ?", {nuevo}), "40.000000");
}

// The key counters of the receipts and their lines.
QString contadores() {
    return uno("SELECT GROUP_CONCAT(IFNULL(Valor_Indice, 0) ORDER BY Id_Tabla) FROM prg_tablas WHERE Id_Tabla IN ('CTB05', 'CTB06')");
}

TEST(ProcesoFacturacion, RechazosNoEscribenNada) {
    REQUIERE_SERVIDOR();
    mensajes::GuionActivo g;
    Mundo m;
    const QString s = m.suministro(m.tarifa);
    m.lectura(s, 1, "15");
    m.documento(s, QDate(m.anio, 1, 1), {"30"});
    const QString otra = prueba::clave_libre("gen_sucursal", "Q", 3);
    prueba::Limpieza sin_otra({"DELETE FROM gen_sucursal WHERE Id_Sucursal = '" + otra + "'"});
    sql("INSERT INTO gen_sucursal (Id_Sucursal, Desc_Larga, Estado) VALUES (?, 'SUCURSAL SIN SERIE', 1)", {otra});
    sql("INSERT INTO fac_ciclos_programacion (Id_Registro, Id_Ciclo, Id_Periodo, Fec_Emision, Fec_Vencm, Estado)"
        " VALUES (?, ?, ?, ?, ?, 'P')", {m.run(11), m.ciclo2, m.per(1), m.emision(1), QDate(m.anio, 1, 20)});

    struct Caso {
        const char* nombre;
        std::function<void()> preparar;
        int mes;
        QString ciclo;
        QString mensaje;
    };
    const std::vector<Caso> casos = {
        {"sin programacion", [&] { m.prefacturar(9); }, 9, m.ciclo, "No existe programación del ciclo para el periodo"},
        {"otro periodo", [&] { m.prefacturar(1); }, 2, m.ciclo,
         "La prefacturación no corresponde al ciclo y periodo elegidos; pulse Mostrar Datos."},
        {"aprobado", [&] {
             sql("UPDATE fac_ciclos_programacion SET Estado = 'C' WHERE Id_Registro = ?", {m.run(2)});
             m.prefacturar(2);
         }, 2, m.ciclo, "Este proceso de facturación ya ha sido aprobado"},
        {"sucursal sin serie", [&] {
             const QString x = m.suministro(m.tarifa, 1, otra);
             m.lectura(x, 1, "5");
             m.prefacturar(1);
         }, 1, m.ciclo, "La sucursal " + otra + " SUCURSAL SIN SERIE no tiene serie activa"},
        {"ya facturado", [&] {
             sql("UPDATE gen_suministros SET Estado = 0 WHERE Id_SucAtencion = ?", {otra});
             m.prefacturar(1);
             ASSERT_EQ(m.emitir(1), 1);
             m.prefacturar(1);
         }, 1, m.ciclo, "El ciclo ya fue facturado en el periodo"},
        {"recibo de otro ciclo", [&] { m.prefacturar(1, m.ciclo2); }, 1, m.ciclo2,
         "1 suministros ya tienen recibo del periodo en otro ciclo"},
        // A row whose concepts were changed by hand (an unset one included).
        {"conceptos distintos", [&] {
             const QString y = m.suministro(m.tarifa);
             m.lectura(s, 3, "15");
             m.lectura(y, 3, "7");
             m.prefacturar(3);
             sql("UPDATE fac_prefacturacion SET Concp_Agua = NULL WHERE Id_Suministro = ?", {y});
         }, 3, m.ciclo, "La prefacturación no corresponde al ciclo y periodo elegidos; pulse Mostrar Datos."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        c.preparar();
        const QString antes = m.estado(), claves = contadores();
        g.guion.mostrados.clear();
        EXPECT_EQ(m.emitir(c.mes, c.ciclo), -1);
        EXPECT_EQ(m.estado(), antes);
        EXPECT_EQ(contadores(), claves) << "un rechazo no gasta claves";
        EXPECT_TRUE(g.guion.textos().join('|').contains(c.mensaje)) << g.guion.textos().join('|').toStdString();
    }
}

// Two connections of their own at once: one emits the run while the other
// previews another period, and a third emits the same run again. Each job
// waits its turn or is turned away; the receipts exist once, all or none.
TEST(ProcesoFacturacion, TrabajosALaVezDejanUnReciboPorSuministro) {
    REQUIERE_SERVIDOR();
    mensajes::GuionActivo g;
    Mundo m;
    for (int i = 0; i < 30; ++i) m.lectura(m.suministro(m.tarifa), 1, "12");
    ASSERT_FALSE(m.prefacturar(1).fallido());

    const QString cadena = prueba::cadena_directa();
    const QString emitir = "Call fac_generar_recibos_mensuales('" + m.per(1) + "','" + m.ciclo + "','US000')";
    const QString otra_vista = "Call fac_generar_prefacturacion('" + m.per(2) + "','" + m.ciclo + "')";
    std::atomic<int> emitidas{0};
    QStringList errores[3];
    const auto correr = [&](int i, const QString& sentencia) {
        odbc::Conexion c;
        if (!c.abrir(cadena).ok) {
            errores[i] << "sin conexion";
            return;
        }
        c.ejecutar("SET SESSION max_statement_time = 60");   // the watchdog: no call hangs the test
        Cursor filas;
        const auto r = c.ejecutar(sentencia, &filas);
        if (!r.ok) errores[i] << r.error;
        else if (sentencia == emitir) ++emitidas;
    };
    std::thread a(correr, 0, emitir), p(correr, 1, otra_vista), b(correr, 2, emitir);
    a.join();
    p.join();
    b.join();
    const QString todos = (errores[0] + errores[1] + errores[2]).join('|');
    for (const QString& e : errores[0] + errores[1] + errores[2])
        EXPECT_TRUE(e.contains("Otro proceso de facturación está en curso") || e.contains("ya fue facturado") ||
                    e.contains("no corresponde al ciclo y periodo")) << e.toStdString();
    const QString recibos = uno("SELECT COUNT(*) FROM ctb_docemitidos_cab c JOIN gen_suministros s ON s.Id_Suministro = c.Id_Suministro"
                                " WHERE s.Id_Predio = ? AND c.Id_PerFact = ?", {m.k, m.per(1)});
    EXPECT_LE(emitidas.load(), 1) << todos.toStdString();
    EXPECT_EQ(recibos, emitidas.load() == 1 ? "30" : "0") << todos.toStdString();
    EXPECT_EQ(uno("SELECT COUNT(DISTINCT Correlativo) FROM ctb_docemitidos_cab WHERE Id_Serie = ?", {m.serie}), recibos);
    EXPECT_EQ(uno("SELECT COUNT(DISTINCT Id_Suministro) FROM ctb_docemitidos_cab c WHERE Id_Serie = ?", {m.serie}), recibos);
}

}  // namespace
