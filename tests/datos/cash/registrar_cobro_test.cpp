/*
 * Exercises taking a payment on a document whose three lines owe 30.00, 12.00 and 5.90, 47.90 in
 * all. A payment goes either through registrar_cobro of the data layer, whose messages are
 * captured by GuionActivo, or through pagar_en on a connection opened by abrir, which hands back
 * the server's result and error text. The second way lets a test run payments from several
 * threads, each on its own connection. Every test builds a MundoCobro and reads back balances and
 * movements. Where the order of sessions matters, one of them holds row locks in an open
 * transaction until the payments have had time to start.
 */
#include <gtest/gtest.h>

#include <latch>
#include <thread>

#include "core/contexto.h"
#include "core/mensajes.h"
#include "core/odbc.h"
#include "datos/cash/datos_caja.h"
#include "tests/comun/cobro_prueba.h"

namespace {
using prueba::json_lineas;
using prueba::json_pagos;
using prueba::MundoCobro;
using prueba::pagar_en;
using prueba::primer_valor;

// The limit set on each session is in seconds: a payment stuck behind a lock ends with an error
// after a minute, so its thread can still be joined. ASSERT_TRUE leaves only this helper, so the
// first connection that fails to open ends the loop.
void abrir(std::initializer_list<odbc::Conexion*> conexiones) {
    for (odbc::Conexion* c : conexiones) {
        ASSERT_TRUE(c->abrir(prueba::cadena_directa()).ok);
        // The watchdog: no call of these tests waits for ever.
        c->ejecutar("SET SESSION max_statement_time = 60");
    }
}

// Water and the previous debt paid with cash and a card: the balances go
// down, one movement with its two lines, and what each line gave.
TEST(Cobro, UnPagoBajaLosSaldosYEscribeElMovimientoConSusLineas) {
    REQUIERE_SERVIDOR();
    MundoCobro m;
    mensajes::GuionActivo g;
    // The two sides must add up to the same sum: 30.00 + 5.90 owed against 20.00 + 15.90 received,
    // both 35.90. The 12.00 line is left out on purpose, to see that it stays untouched. An empty
    // return means the payment was refused.
    const QString mov = Datos::Caja().registrar_cobro(
        m.caja, m.documento, {{m.agua, prueba::dec("30.00")}, {m.deuda, prueba::dec("5.90")}},
        {{"0001", "XXXX", "", prueba::dec("20.00")}, {"0003", "0002", "123456", prueba::dec("15.90")}});
    ASSERT_FALSE(mov.isEmpty()) << g.guion.textos().join('|').toStdString();
    // The total comes first, then the three lines: 47.90 - 35.90 leaves 12.00, which is just the
    // line not paid.
    EXPECT_EQ(m.saldos(), "12.00 0.00/12.00/0.00");
    // Amount and received are both 35.90, so the change is 0.00. CONCAT gives null as soon as one
    // part is null, so a column left unfilled would fail the comparison too.
    EXPECT_EQ(primer_valor("SELECT CONCAT(Id_Caja, '/', Tipo_Movimiento, '/', Tipo_Pago, '/', Monto, '/', Monto_Recibido,"
                           " '/', Monto_Vuelto, '/', Estado, '/', Fecha = CURDATE()) FROM cja_movimientos_cabecera_caja"
                           " WHERE Id_Movimiento = ? AND Id_Documento = ?",
                           {mov, m.documento}),
              m.caja + "/I/P/35.90/35.90/0.00/1/1");
    // GROUP_CONCAT skips null entries, so a line with a null column would be missing from the text
    // rather than show up blank.
    EXPECT_EQ(primer_valor("SELECT GROUP_CONCAT(CONCAT(Id_Medio, '/', Id_EntFinac, '/', NumOperacion, '/', Monto)"
                           " ORDER BY Id_Pago SEPARATOR ' ') FROM cja_movimientos_detalle_caja WHERE Id_Transaccion = ?",
                           {mov}),
              "0001/XXXX//20.00 0003/0002/123456/15.90");
    EXPECT_EQ(primer_valor("SELECT GROUP_CONCAT(CONCAT(Id_Registro, '=', Monto) ORDER BY Id_Registro SEPARATOR ' ')"
                           " FROM cja_movimientos_aplicacion WHERE Id_Movimiento = ?",
                           {mov}),
              m.agua + "=30.00 " + m.deuda + "=5.90");
    EXPECT_TRUE(g.guion.mostrados.empty());
}

// Each refusal says its text and writes nothing.
TEST(Cobro, UnPagoQueNoCabeSeRechazaSinEscribirNada) {
    REQUIERE_SERVIDOR();
    MundoCobro m;
    odbc::Conexion c;
    abrir({&c});
    // The cash equals the sum of the lines in the balance cases (32.90 + 3.00, 35.90, 17.95 +
    // 17.95), so a difference between paid and received cannot be what refuses them.
    const QString efectivo = json_pagos({{"0001", "XXXX", "", "35.90"}});
    // In the doubled line each 17.95 fits under the 30.00 owed and only the two together, 35.90,
    // go over it, so comparing line by line with the balance is not enough to refuse it.
    const struct {
        const char* caso;
        QString caja, lineas, pagos;
        const char* mensaje;
    } casos[] = {
        {"deuda anterior por menos de su saldo", m.caja, json_lineas({{m.agua, "32.90"}, {m.deuda, "3.00"}}), efectivo,
         "El saldo del documento ha cambiado"},
        {"una linea por encima de su saldo", m.caja, json_lineas({{m.agua, "35.90"}}), efectivo,
         "El saldo del documento ha cambiado"},
        {"una linea dos veces", m.caja, json_lineas({{m.agua, "17.95"}, {m.agua, "17.95"}}), efectivo,
         "El saldo del documento ha cambiado"},
        {"una linea de otro documento", m.caja, json_lineas({{m.k + "9", "35.90"}}), efectivo,
         "El saldo del documento ha cambiado"},
        {"lo recibido no suma lo pagado", m.caja, json_lineas({{m.agua, "30.00"}, {m.deuda, "5.90"}}),
         json_pagos({{"0001", "XXXX", "", "30.00"}}), "El Monto a pagar no coincide con lo recibido"},
        {"una caja que no existe", m.k + "Z", json_lineas({{m.agua, "30.00"}, {m.deuda, "5.90"}}), efectivo,
         "La caja no se encuentra aperturada"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.caso);
        // Sent straight to the server, because registrar_cobro checks the sum itself and the
        // unbalanced case would stop there. All the cases share one connection, so a refusal must
        // also leave it fit for the next call.
        const odbc::Resultado r = pagar_en(c, k.caja, m.documento, k.lineas, k.pagos);
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.error.contains(QString::fromUtf8(k.mensaje))) << r.error.toStdString();
        EXPECT_EQ(m.saldos(), "47.90 30.00/12.00/5.90");
        EXPECT_EQ(m.movimientos(), 0);
        // Counts cannot be negative, so a sum of zero means that both are zero.
        EXPECT_EQ(m.lineas_movimiento() + m.aplicaciones(), 0);
    }

    // A desk closed from another workstation meanwhile.
    ASSERT_TRUE(c.ejecutar_con_parametros("UPDATE cja_cajas SET Estado = 'C' WHERE Id_Caja = ?", {Valor(m.caja)}).ok);
    mensajes::GuionActivo g;
    // Line and cash agree at 12.00 and the line owes just that, so the closed desk is the only
    // reason left for a refusal.
    EXPECT_TRUE(Datos::Caja()
                    .registrar_cobro(m.caja, m.documento, {{m.desague, prueba::dec("12.00")}},
                                     {{"0001", "XXXX", "", prueba::dec("12.00")}})
                    .isEmpty());
    EXPECT_TRUE(g.guion.textos().join('|').contains("La caja no se encuentra aperturada"))
        << g.guion.textos().join('|').toStdString();
    EXPECT_EQ(m.movimientos(), 0);

    // The sum is checked before anything is sent.
    g.guion.mostrados.clear();
    // The second desk is used because the first is now closed. With the desk open and the balance
    // right, the missing cent, 11.99 against 12.00, is what refuses the payment.
    EXPECT_TRUE(Datos::Caja()
                    .registrar_cobro(m.otra, m.documento, {{m.desague, prueba::dec("12.00")}},
                                     {{"0001", "XXXX", "", prueba::dec("11.99")}})
                    .isEmpty());
    // The whole list is compared, so this text must be the only message shown.
    EXPECT_EQ(g.guion.textos(), QStringList({"El Monto a pagar no coincide con lo recibido, verifique información"}));
}

// A failure at the second movement line undoes the balances, the movement
// and its first line; the same payment sent again pays once.
TEST(Cobro, UnaFallaALaMitadNoDejaNadaYElSiguientePagaUnaVez) {
    REQUIERE_SERVIDOR();
    MundoCobro m;
    // Given the delete before the row exists, as an ASSERT further down may leave the test ahead
    // of its own DELETE.
    prueba::Limpieza falla({"DELETE FROM prueba_caja_falla_linea WHERE Id_Caja = '" + m.caja + "'"});
    odbc::Conexion c;
    abrir({&c});
    const QString contador = "SELECT Valor_Indice FROM prg_tablas WHERE Id_Tabla = 'CJA06'";
    // While this row names the desk, its second movement line fails. The payment therefore needs
    // two lines: the 20.00 one is written and the 15.90 one breaks, with balances and movement
    // already touched.
    ASSERT_TRUE(c.ejecutar_con_parametros("INSERT INTO prueba_caja_falla_linea VALUES (?)", {Valor(m.caja)}).ok);
    const QString lineas = json_lineas({{m.agua, "30.00"}, {m.deuda, "5.90"}});
    const QString pagos = json_pagos({{"0001", "XXXX", "", "20.00"}, {"0003", "0002", "123456", "15.90"}});
    odbc::Resultado r = pagar_en(c, m.caja, m.documento, lineas, pagos);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.error.contains("Falla de prueba en la segunda linea")) << r.error.toStdString();
    EXPECT_EQ(m.saldos(), "47.90 30.00/12.00/5.90");
    EXPECT_EQ(m.movimientos() + m.lineas_movimiento() + m.aplicaciones(), 0);

    ASSERT_TRUE(c.ejecutar_con_parametros("DELETE FROM prueba_caja_falla_linea WHERE Id_Caja = ?", {Valor(m.caja)}).ok);
    // The counter is one row for all desks, so the test compares a difference and not a fixed
    // value. It is read after the failed call, so the +1 below belongs to the payment that
    // succeeds.
    const int antes = primer_valor(contador).toInt();
    r = pagar_en(c, m.caja, m.documento, lineas, pagos);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(m.saldos(), "12.00 0.00/12.00/0.00");
    EXPECT_EQ(m.movimientos(), 1);
    EXPECT_EQ(m.lineas_movimiento(), 2);
    EXPECT_EQ(primer_valor(contador).toInt(), antes + 1);
}

// Two desks pay the whole receipt at once while a third workstation holds
// its header: once released, one pays and the other is refused; two
// different lines from two desks both land.
TEST(Cobro, DosCajasALaVezSeTurnanSobreElDocumento) {
    REQUIERE_SERVIDOR();
    MundoCobro m;
    odbc::Conexion a, b, tercera;
    abrir({&a, &b, &tercera});
    // The payment takes every line, 30.00 + 12.00 + 5.90 = 47.90, so after one of them lands
    // nothing is left for the other.
    const QString todo = json_lineas({{m.agua, "30.00"}, {m.desague, "12.00"}, {m.deuda, "5.90"}});
    const QString efectivo = json_pagos({{"0001", "XXXX", "", "47.90"}});

    // The row lock of FOR UPDATE lasts only as long as its transaction. Under autocommit it would
    // be gone before the payments start and they would not have to wait.
    ASSERT_TRUE(tercera.ejecutar("START TRANSACTION").ok);
    ASSERT_TRUE(tercera.ejecutar_con_parametros("SELECT Total_Saldo FROM ctb_docemitidos_cab WHERE Id_Documento = ?"
                                                " FOR UPDATE", {Valor(m.documento)}).ok);
    std::latch salida(2);
    odbc::Resultado ra, rb;
    // The latch lets both threads go together. Each has its own connection and its own result, and
    // the results are read only after the joins, so they need no lock.
    std::thread ta([&] { salida.arrive_and_wait(); ra = pagar_en(a, m.caja, m.documento, todo, efectivo); });
    std::thread tb([&] { salida.arrive_and_wait(); rb = pagar_en(b, m.otra, m.documento, todo, efectivo); });
    // Gives both payments time to reach the held row. No movement may exist by then, or one of
    // them got past the header without waiting.
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
    EXPECT_EQ(m.movimientos(), 0) << "both wait behind the held header";
    ASSERT_TRUE(tercera.ejecutar("ROLLBACK").ok);
    ta.join();
    tb.join();
    EXPECT_NE(ra.ok, rb.ok) << ra.error.toStdString() << " / " << rb.error.toStdString();
    // Which desk wins is not fixed, so the loser is picked by its result.
    const odbc::Resultado& rechazo = ra.ok ? rb : ra;
    EXPECT_TRUE(rechazo.error.contains("El saldo del documento ha cambiado, vuelva a cargar el documento"))
        << rechazo.error.toStdString();
    EXPECT_EQ(m.saldos(), "0.00 0.00/0.00/0.00");
    EXPECT_EQ(m.movimientos(), 1);
    EXPECT_EQ(m.lineas_movimiento(), 1);
}

// Both payments must come off the one header balance: 47.90 - 30.00 - 12.00 = 5.90. If one worked
// from a total read before the other's write, the header would end at 17.90 or 35.90 although the
// lines were right.
TEST(Cobro, DosCajasPaganLineasDistintasDeUnDocumento) {
    REQUIERE_SERVIDOR();
    MundoCobro m;
    odbc::Conexion a, b;
    abrir({&a, &b});
    std::latch salida(2);
    odbc::Resultado ra, rb;
    std::thread ta([&] {
        salida.arrive_and_wait();
        ra = pagar_en(a, m.caja, m.documento, json_lineas({{m.agua, "30.00"}}), json_pagos({{"0001", "XXXX", "", "30.00"}}));
    });
    std::thread tb([&] {
        salida.arrive_and_wait();
        rb = pagar_en(b, m.otra, m.documento, json_lineas({{m.desague, "12.00"}}),
                      json_pagos({{"0004", "XXXX", "OP-77", "12.00"}}));
    });
    ta.join();
    tb.join();
    EXPECT_TRUE(ra.ok) << ra.error.toStdString();
    EXPECT_TRUE(rb.ok) << rb.error.toStdString();
    EXPECT_EQ(m.saldos(), "5.90 0.00/0.00/5.90");
    EXPECT_EQ(m.movimientos(), 2);
}

// A payment waiting behind a billing emission that carries the document's
// open balance onto a new receipt (its writes: the old lines locked and
// emptied, then the header) is refused once the emission commits: no
// balance goes below zero.
TEST(Cobro, UnPagoTrasLaEmisionQueSeLlevaLaDeudaSeRechaza) {
    REQUIERE_SERVIDOR();
    MundoCobro m;
    odbc::Conexion caja, emision;
    abrir({&caja, &emision});
    ASSERT_TRUE(emision.ejecutar("START TRANSACTION").ok);
    // Locks and writes run from the lines to the header and stay uncommitted, so the payment
    // started below meets balances that are about to change.
    ASSERT_TRUE(emision.ejecutar_con_parametros("SELECT Saldo FROM ctb_docemitidos_det WHERE Id_Documento = ? AND"
                                                " Saldo > 0 FOR UPDATE", {Valor(m.documento)}).ok);
    ASSERT_TRUE(emision.ejecutar_con_parametros("UPDATE ctb_docemitidos_det SET Saldo = 0 WHERE Id_Documento = ?",
                                                {Valor(m.documento)}).ok);
    ASSERT_TRUE(emision.ejecutar_con_parametros("UPDATE ctb_docemitidos_cab SET Total_Saldo = 0 WHERE Id_Documento = ?",
                                                {Valor(m.documento)}).ok);
    odbc::Resultado r;
    std::thread pago([&] {
        r = pagar_en(caja, m.caja, m.documento, json_lineas({{m.agua, "30.00"}}), json_pagos({{"0001", "XXXX", "", "30.00"}}));
    });
    // The payment should be waiting by now. After the commit it has to judge by the new balance of
    // 0.00; going by the 30.00 that stood when it began would take the line to -30.00.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    ASSERT_TRUE(emision.ejecutar("COMMIT").ok);
    pago.join();
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.error.contains("El saldo del documento ha cambiado, vuelva a cargar el documento")) << r.error.toStdString();
    EXPECT_EQ(m.saldos(), "0.00 0.00/0.00/0.00");
    EXPECT_EQ(m.movimientos(), 0);
}

}  // namespace
