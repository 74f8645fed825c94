/*
 * Checks the cash data layer against a real server, from the text of each call to the rows it
 * leaves behind. The first tests hand tables of operations to shared checkers, which compare
 * lists, fields and sent statements. The later ones build a small world of desks or documents
 * under unique keys, whose members also carry the deletions, and read it back through Caja. The
 * logged-in user is shared through app().oUser, so a test that sets it must reset it before
 * ending. The last test uses two direct connections to show that a payment is saved whole or not
 * at all, even when another connection holds the desk.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <functional>
#include <memory>

#include "core/contexto.h"
#include "core/odbc.h"
#include "datos/cash/datos_caja.h"
#include "tests/comun/entorno.h"
#include "tests/comun/limpieza.h"
#include "tests/comun/llamadas_prueba.h"
#include "tests/comun/tablas_prueba.h"

namespace {
using Datos::Caja;
using prueba::alta;
using prueba::dec;
using prueba::Limpieza;
using prueba::primer_valor;
using prueba::valores;
using namespace Entidades;

TEST(Caja, CadaListaLeeSuTablaEntera) {
    REQUIERE_SERVIDOR();
    // Each row pairs a list call with the table it must read and columns to look at. The call is a
    // lambda so that the checker decides when it runs, on a Caja created for that call alone.
    prueba::comprobar_listas({
        {"mpago_listado", [] { return Datos::Caja().mpago_listado(); }, "cja_medios_pago", 4,
         {"Id_MedioPago", "Descripcion"}},
        {"entidfinac_listado", [] { return Datos::Caja().entidfinac_listado(); }, "cja_snt_entfinac", 4,
         {"Id_Entidad", "Desc_Larga", "Estado"}},
        {"dinero_listado", [] { return Datos::Caja().dinero_listado(); }, "cja_dinero", 10,
         {"Id_Opcion", "Descripcion", "Denominacion"}},
    });
}

// The tables of ten-character keys: every field travels to its own column
// and back through insert, read by key, modify and list.
TEST(Caja, CadaTablaGuardaYLeeSusCampos) {
    REQUIERE_SERVIDOR();
    using prueba::operaciones;
    // Each row gives the columns by name and then four member pointers in a fixed order: insert,
    // modify, list, read by key. The names are plain text, so the compiler does not notice a
    // renamed column; this list has to be changed with it.
    prueba::comprobar_operaciones({
        operaciones<cja_agentes, Caja>("agenrec",
            {"Id_Agente", "Tipo_Agente", "Ruc", "Razon_Social", "Id_DocRep", "NumDocRep", "NomApe", "IdUbigeo",
             "Direccion", "RefUbica", "Longitud", "Latitud", "NumContrato", "FecInicio_Opera", "Estado"},
            &Caja::agenrec_insertar, &Caja::agenrec_modificar, &Caja::agenrec_listado, &Caja::agenrec_obtener_x_id),
        operaciones<cja_cajas, Caja>("caja",
            {"Id_Caja", "Id_User", "Fecha_Apertura", "Hora_Apertura", "Monto_Apertura", "Fecha_Cierre", "Hora_Cierre",
             "Monto_Cierre", "Estado"},
            &Caja::caja_insertar, &Caja::caja_modificar, &Caja::caja_listado, &Caja::caja_obtener_x_id),
        operaciones<cja_dinero, Caja>("dinero", {"Id_Opcion", "Descripcion", "Denominacion", "Tipo", "Estado"},
            &Caja::dinero_insertar, &Caja::dinero_modificar, &Caja::dinero_listado, &Caja::dinero_obtener_x_id),
        operaciones<cja_cuadre_cab, Caja>("cuadrecab",
            {"Id_Cuadre", "Fec_Cuadre", "HorCuadre", "Id_Caja", "Id_Supervisor", "Monto_Calculado", "Monto_Ingresado",
             "Resultado", "Desc_Final", "Estado"},
            &Caja::cuadrecab_insertar, &Caja::cuadrecab_modificar, &Caja::cuadrecab_listado,
            &Caja::cuadrecab_obtener_x_id),
        operaciones<cja_cuadre_det, Caja>("cuadredet",
            {"Id_Registro", "Tipo_Cuadre", "Id_Cuadre", "Id_OpDinero", "Cantidad", "Monto"},
            &Caja::cuadredet_insertar, &Caja::cuadredet_modificar, &Caja::cuadredet_listado,
            &Caja::cuadredet_obtener_x_id),
        operaciones<cja_movimientos_cabecera_caja, Caja>("movcjacab",
            {"Id_Movimiento", "Id_Caja", "Tipo_Movimiento", "Fecha", "Hora", "Id_Documento", "Tipo_Pago", "Monto",
             "Monto_Recibido", "Monto_Vuelto", "Id_User_AutEgreso", "Sust_Egreso", "Estado"},
            &Caja::movcjacab_insertar, &Caja::movcjacab_modificar, &Caja::movcjacab_listado,
            &Caja::movcjacab_obtener_x_id),
        operaciones<cja_movimientos_detalle_caja, Caja>("movcjadet",
            {"Id_Pago", "Id_Caja", "Id_Transaccion", "Id_Medio", "Id_EntFinac", "NumOperacion", "Id_DocRefrecnia",
             "Monto", "Monto_Recibido", "Monto_Vuelto", "Susten_Salida", "IdUser_AutEgreso"},
            &Caja::movcjadet_insertar, &Caja::movcjadet_modificar, &Caja::movcjadet_listado,
            &Caja::movcjadet_obtener_x_id),
    });
}

// The tables of four-character keys, and the operations of the cashier's
// windows: the statement each sends.
TEST(Caja, CadaOperacionEnviaSuSentencia) {
    REQUIERE_SERVIDOR();
    // In the first argument list each text field carries its own name and each number its
    // position, so two swapped fields show at once: `mpago` has four texts and then 5 to 9. The
    // second list is what an entity with nothing set sends. The procedure that reads by key is
    // spelled out because its name does not follow the family's prefix.
    prueba::comprobar_familias({
        prueba::familia<cja_medios_pago, Caja>("mpago", &Caja::mpago_insertar, &Caja::mpago_modificar,
            &Caja::mpago_listado, &Caja::mpago_obtener_x_id, "cjamediospago_obtener_x_id_mediopago",
            "'id_mediopago','codigo_sunat','descripcion','tipo',5,6,7,8,9", "'','','','',0,0,0,0,0"),
        prueba::familia<cja_snt_entfinac, Caja>("entidfinac", &Caja::entidfinac_insertar, &Caja::entidfinac_modificar,
            &Caja::entidfinac_listado, &Caja::entidfinac_obtener_x_id, "cjasntentfinac_obtener_x_id_entidad",
            "'id_entidad','codigo_sunat','desc_larga','desc_corta','tipo_entidad',6", "'','','','','',0"),
    });
    // verificar_caja_activa takes no argument: the 'T0042' expected in its statement can only come
    // from the logged-in user set here.
    auto usuario = std::make_shared<seg_usuarios>();
    usuario->Id_User() = "T0042";
    app().oUser = usuario;
    Caja c;
    prueba::comprobar_llamadas({
        {"verificar_caja_activa", [&] { c.verificar_caja_activa(); }, "Call cja_cajas_activas_x_usuario('T0042');"},
        {"detalle_movimiento_x_caja", [&] { c.detalle_movimiento_x_caja("C1"); },
         "Call cja_detalle_movimiento_x_caja('C1');"},
        {"buscar_comprobante_x_suministro", [&] { c.buscar_comprobante_x_suministro("00000123"); },
         "Call cja_buscar_comprobante_x_suministro('00000123');"},
        {"buscar_comprobante_x_cliente", [&] { c.buscar_comprobante_x_cliente("O'BRIEN\\"); },
         "Call cja_buscar_comprobante_x_cliente('O''BRIEN\\\\');"},
        {"detalle_deuda_recibo", [&] { c.detalle_deuda_recibo("D1"); }, "Call cja_detalle_deuda_recibo('D1');"},
        {"obtener_efectivo_x_caja", [&] { c.obtener_efectivo_x_caja("C1"); }, "Call cja_efectivo_x_Caja('C1');"},
        {"resumen_caja", [&] { c.resumen_caja("C1"); }, "Call cja_resumen_caja('C1');"},
        {"operaciones_x_caja", [&] { c.operaciones_x_caja("C1"); }, "Call cja_operaciones_x_caja('C1');"},
        {"anular_movimiento_caja", [&] { c.anular_movimiento_caja("M1", "US001", "SE COBRO DOS VECES"); },
         "Call cja_anular_movimiento_caja('M1','US001','SE COBRO DOS VECES');"},
        {"documentos_x_cobrar", [&] { c.documentos_x_cobrar(); }, "Call fac_documentos_x_cobrar()"},
        {"doc_x_cobrar_x_serie_numero", [&] { c.doc_x_cobrar_x_serie_numero("S1", "00000007"); },
         "Call fac_documentos_x_cobrar_x_Serie_correla('S1','00000007');"},
        {"series_recmensual_activos", [&] { c.series_recmensual_activos(); }, "Call cja_series_recmensual_activos()"},
    });
    // The user is global to the program and would otherwise stay logged in for the tests that
    // follow.
    app().oUser.reset();
}

// An opened desk written with its closing fields never set: they travel as
// '' (no strict mode), and the closing date comes back as the empty date.
TEST(Caja, CajaConCamposSinValorVuelveConFechaVacia) {
    REQUIERE_SERVIDOR();
    const QString k = prueba::clave_unica("Z", 10);
    // An open desk is a cashier's: a user of its own with the grant.
    const QString cajero = prueba::clave_unica("T", 5);
    // Declared before the first row is written, so the deletions are in place even if a later
    // check ends the test.
    Limpieza l({"DELETE FROM cja_cajas WHERE Id_Caja = '" + k + "'",
                "DELETE FROM seg_atributos_usuario_det WHERE Id_Usuario = '" + cajero + "'"});
    alta<seg_atributos_usuario_det>({{"Id_Atributo", "CJA01"}, {"Id_Usuario", cajero}});
    // Fecha_Cierre, Hora_Cierre and Monto_Cierre are left alone on purpose; they are what the
    // checks at the end look at.
    cja_cajas caja;
    caja.Id_Caja() = k;
    caja.Id_User() = cajero;
    caja.Fecha_Apertura() = QDate(2026, 3, 2);
    caja.Estado() = "A";
    Caja c;
    ASSERT_GT(c.caja_insertar(caja), 0);
    const cja_cajas leida = c.cargar<cja_cajas>(k);
    // Stops here if the desk was not found, since an empty entity could also pass the checks on
    // empty closing fields.
    ASSERT_TRUE(leida.Valido);
    EXPECT_EQ(leida.Fecha_Apertura().fecha(), QDate(2026, 3, 2));
    EXPECT_TRUE(leida.Fecha_Cierre().fecha().isNull());
    EXPECT_EQ(leida.Hora_Cierre().entero(), 0);
    // The scale is fixed at 2 so that the text compared does not depend on how many decimals the
    // column keeps.
    EXPECT_EQ(leida.Monto_Cierre().numero().con_escala(2).texto(), "0.00");
    EXPECT_EQ(leida.Estado().t(), "A");
}

// A desk with a float of 100.00 and its movements: cash 150.00; cash 45.50
// and a card 80.00 in one payment; an annulled cash payment of 20.00. Beside
// it a desk of another user with a float and nothing taken.
struct MundoCaja {
    // Asked for at nine characters so that one more makes a key of ten: k + "A" and k + "B" are
    // the desks, k + "1" to k + "3" the movements.
    QString k = prueba::clave_unica("Z", 9);
    QString caja = k + "A", vacia = k + "B", usuario = prueba::clave_unica("T", 5), otro = prueba::clave_unica("T", 5);
    // Members are initialised in the order they are declared, so this must stay below the strings
    // it joins. It is also ready before the constructor's body inserts anything. The movements are
    // deleted before the desks they belong to.
    Limpieza limpieza{{"DELETE FROM cja_movimientos_detalle_caja WHERE Id_Caja IN ('" + caja + "','" + vacia + "')",
                       "DELETE FROM cja_movimientos_cabecera_caja WHERE Id_Caja IN ('" + caja + "','" + vacia + "')",
                       "DELETE FROM cja_cajas WHERE Id_Caja IN ('" + caja + "','" + vacia + "')",
                       "DELETE FROM seg_usuarios WHERE Id_User = '" + usuario + "'",
                       "DELETE FROM seg_atributos_usuario_det WHERE Id_Usuario IN ('" + usuario + "','" + otro + "')"}};
    // Counts across all movements, not within one, because Id_Pago must be unique: the four
    // payment lines get k0 to k3. From an eleventh line on, the key would grow past ten
    // characters.
    int lineas = 0;

    // The grants come before the desks because an open desk needs a user who holds CJA01. Only the
    // first user gets a row in seg_usuarios, whose name the open desk query must return; the other
    // exists only to own the second desk.
    MundoCaja() {
        alta<seg_usuarios>({{"Id_User", usuario}, {"Nombre_User", "CAJERO" + usuario}, {"Estado", 1}});
        for (const QString& u : {usuario, otro}) alta<seg_atributos_usuario_det>({{"Id_Atributo", "CJA01"}, {"Id_Usuario", u}});
        alta<cja_cajas>({{"Id_Caja", caja}, {"Id_User", usuario}, {"Fecha_Apertura", QDate::currentDate()},
                         {"Monto_Apertura", dec("100.00")}, {"Estado", "A"}});
        alta<cja_cajas>({{"Id_Caja", vacia}, {"Id_User", otro},
                         {"Fecha_Apertura", QDate::currentDate()}, {"Monto_Apertura", dec("50.00")}, {"Estado", "A"}});
        // The second argument is the state: 1 in force, 0 annulled. Medium 0001 is the cash and
        // 0003 the card of the summary.
        movimiento("1", 1, {{"0001", "150.00"}});
        movimiento("2", 1, {{"0001", "45.50"}, {"0003", "80.00"}});
        movimiento("3", 0, {{"0001", "20.00"}});
    }

    // Writes the lines first and adds them up, so the header's amount always matches them:
    // movement 2 gets 45.50 + 80.00 = 125.50. `n` has to be a number in text, because it ends the
    // key and also gives the hour, 601 for "1".
    void movimiento(const QString& n, int estado, std::initializer_list<std::pair<const char*, const char*>> medios) {
        Decimal total;
        for (const auto& [medio, monto] : medios) {
            alta<cja_movimientos_detalle_caja>({{"Id_Pago", k + QString::number(lineas++)}, {"Id_Caja", caja},
                                                {"Id_Transaccion", k + n}, {"Id_Medio", medio},
                                                {"Id_EntFinac", "XXXX"}, {"Monto", dec(monto)}});
            total = total + dec(monto);
        }
        alta<cja_movimientos_cabecera_caja>({{"Id_Movimiento", k + n}, {"Id_Caja", caja}, {"Tipo_Movimiento", "I"},
                                             {"Fecha", QDate::currentDate()}, {"Hora", 600 + n.toInt()},
                                             {"Monto", total}, {"Estado", estado}});
    }
};

// "Descripcion=Monto/Tipo" of every summary row, in order, and their total.
QString resumen(const Cursor& c) {
    QStringList r;
    Decimal total;
    // Keeps the rows in the order received, so a change of order fails the comparison too. A
    // cursor without rows gives only " total 0.00".
    for (int i = 0; i < c.filas(); ++i) {
        r << c.texto(i, "Descripcion") + "=" + c.texto(i, "Monto") + "/" + c.texto(i, "Tipo");
        total = total + c.valor(i, "Monto").numero();
    }
    return r.join(" ") + " total " + total.con_escala(2).texto();
}

TEST(Caja, EfectivoResumenYMovimientosDeUnaCaja) {
    REQUIERE_SERVIDOR();
    MundoCaja m;
    Caja c;
    auto usuario = std::make_shared<seg_usuarios>();
    usuario->Id_User() = m.usuario;
    // The open desk query searches by this user, so it must be the owner of m.caja.
    app().oUser = usuario;
    // Every result is reduced to text, which lets amounts, lists and summaries share one table.
    // The function delays each query until its turn in the loop, under its own trace.
    struct Caso {
        const char* caso;
        std::function<QString()> obtenido;
        QString esperado;
    };
    // Cash is 150.00 + 45.50 = 195.50, without the float of 100.00 or the annulled 20.00. The
    // summary adds the float as a row of its own: 100.00 + 195.50 + 80.00 = 375.50. The list of
    // movements leaves out the annulled one, while the list of operations keeps it and marks it
    // ANULADO, so the two are not interchangeable.
    const Caso casos[] = {
        {"efectivo sin la apertura ni lo anulado", [&] { return c.obtener_efectivo_x_caja(m.caja).con_escala(2).texto(); },
         "195.50"},
        {"efectivo de una caja sin cobros", [&] { return c.obtener_efectivo_x_caja(m.vacia).con_escala(2).texto(); }, "0.00"},
        {"efectivo de una caja que no existe", [&] { return c.obtener_efectivo_x_caja("NOHAY").con_escala(2).texto(); },
         "0.00"},
        {"resumen con la apertura como efectivo", [&] { return resumen(c.resumen_caja(m.caja)); },
         "MONTO DE APERTURA=100.00/E EFECTIVO=195.50/E TARJETA DE CREDITO O DEBITO=80.00/T total 375.50"},
        {"resumen de una caja sin cobros", [&] { return resumen(c.resumen_caja(m.vacia)); },
         "MONTO DE APERTURA=50.00/E total 50.00"},
        {"movimientos en vigor", [&] { return valores(c.detalle_movimiento_x_caja(m.caja), "Monto").join(" "); },
         "150.00 125.50"},
        {"operaciones con la anulada", [&] {
             // Puts the three types first and then the three states, so the sixth word is the
             // state of the annulled movement.
             const Cursor o = c.operaciones_x_caja(m.caja);
             return (valores(o, "TMovimiento") + valores(o, "Est_Movimiento")).join(" ");
         },
         "INGRESO INGRESO INGRESO ACTIVO ACTIVO ANULADO"},
        {"caja abierta del usuario", [&] {
             const Cursor a = c.verificar_caja_activa();
             return (valores(a, "Id_Caja") + valores(a, "Cajero")).join(" ");
         },
         m.caja + " CAJERO" + m.usuario},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.caso);
        EXPECT_EQ(k.obtenido(), k.esperado);
    }
    // app().oUser points to this same object, so changing the id here changes the logged-in user
    // without assigning it again. The new key owns no desk.
    usuario->Id_User() = prueba::clave_unica("T", 5);
    EXPECT_EQ(c.verificar_caja_activa().filas(), 0) << "un usuario sin caja abierta";
    app().oUser.reset();
}

// A customer with a quote and a backslash in the name, one document with a
// balance on two of its three lines and one paid, of connection 00000123.
struct MundoDocumentos {
    QString k = prueba::clave_unica("Z", 9);
    QString persona = k + "P", serie = k + "S", con_saldo = k + "D", pagado = k + "E";
    // A key of three characters leaves little room for uniqueness, so a free one is looked for in
    // the table itself.
    QString doctrib = prueba::clave_libre("ctb_doctributario", "Z", 3);
    // The unique key at the end of the name lets a search by part of it reach this customer and no
    // other.
    QString nombre = "O'BRIEN\\ " + k;
    // Goes from the document lines up to the person, the reverse of the order in which the
    // constructor creates them.
    Limpieza limpieza{{"DELETE FROM ctb_docemitidos_det WHERE Id_Documento IN ('" + con_saldo + "','" + pagado + "')",
                       "DELETE FROM ctb_docemitidos_cab WHERE Id_Documento IN ('" + con_saldo + "','" + pagado + "')",
                       "DELETE FROM ctb_series WHERE Id_Serie = '" + serie + "'",
                       "DELETE FROM ctb_doctributario WHERE Id_DocTrib = '" + doctrib + "'",
                       "DELETE FROM gen_personas WHERE Id_Persona = '" + persona + "'"}};

    MundoDocumentos() {
        alta<gen_personas>({{"Id_Persona", persona}, {"Tipo_Personeria", "N"}, {"ApePat", nombre}, {"Nombres", "ANA"}});
        alta<ctb_doctributario>({{"Id_DocTrib", doctrib}, {"Desc_Larga", "RECIBO " + doctrib}, {"Emite", 1}, {"Activo", 1}});
        alta<ctb_series>({{"Id_Serie", serie}, {"Id_Documento", doctrib}, {"Serie", "R" + doctrib}, {"Estado", 1}});
        documento(con_saldo, "00000001", "15.50");
        documento(pagado, "00000002", "0");
        const std::pair<const char*, const char*> lineas[] = {{"1", "10.00"}, {"2", "0"}, {"3", "5.50"}};
        for (const auto& [n, saldo] : lineas)
            alta<ctb_docemitidos_det>({{"Id_Registro", k + n}, {"Id_Documento", con_saldo},
                                       {"Id_ItemVinc", "0000000001"}, {"Total", dec("12.00")}, {"Saldo", dec(saldo)}});
    }

    // Both documents are equal except for number and balance: the paid one also totals 15.50. If a
    // search leaves it out, the balance is the reason.
    void documento(const QString& id, const char* numero, const char* saldo) {
        alta<ctb_docemitidos_cab>({{"Id_Documento", id}, {"Id_DocTrib", doctrib}, {"Id_Serie", serie},
                                   {"Serie", "R" + doctrib}, {"Correlativo", numero}, {"Id_Persona", persona},
                                   {"Fec_Emision", QDate(2026, 2, 1)}, {"Id_Suministro", "00000123"},
                                   {"Id_PerFact", 202602}, {"Total_Documento", dec("15.50")},
                                   {"Total_Saldo", dec(saldo)}});
    }
};

TEST(Caja, DocumentosPorCobrarYSusLineasConSaldo) {
    REQUIERE_SERVIDOR();
    MundoDocumentos m;
    Caja c;
    // The tables may hold other documents that also match, so only these two are counted. "1/0" is
    // the document with a balance found once and the paid one not found; a join that repeated rows
    // would show as "2/0".
    const auto halla = [&](const Cursor& r) {
        return QString::number(int(valores(r, "Id_Documento").count(m.con_saldo))) + "/" +
               QString::number(int(valores(r, "Id_Documento").count(m.pagado)));
    };
    struct Caso {
        const char* caso;
        std::function<Cursor()> buscar;
        QString esperado;   // how often the document with a balance and the paid one are found
    };
    // Supply "123" must find 00000123 and number "1" must find 00000001, so leading zeros are
    // optional. The `_` and `%` cases would match if they acted as wildcards: "O_BRIEN" fits
    // O'BRIEN, and "O%" with the key fits the whole name. Finding nothing proves they are taken as
    // letters.
    const Caso casos[] = {
        {"suministro", [&] { return c.buscar_comprobante_x_suministro("00000123"); }, "1/0"},
        {"suministro sin los ceros", [&] { return c.buscar_comprobante_x_suministro("123"); }, "1/0"},
        {"cliente con comilla y barra", [&] { return c.buscar_comprobante_x_cliente("O'BRIEN\\"); }, "1/0"},
        {"cliente por una parte del nombre", [&] { return c.buscar_comprobante_x_cliente("BRIEN\\ " + m.k); }, "1/0"},
        {"un _ del texto es una letra", [&] { return c.buscar_comprobante_x_cliente("O_BRIEN"); }, "0/0"},
        {"un % del texto es una letra", [&] { return c.buscar_comprobante_x_cliente("O%" + m.k); }, "0/0"},
        {"todos los por cobrar", [&] { return c.documentos_x_cobrar(); }, "1/0"},
        {"por serie y numero", [&] { return c.doc_x_cobrar_x_serie_numero(m.serie, "1"); }, "1/0"},
        {"un documento pagado no se cobra", [&] { return c.doc_x_cobrar_x_serie_numero(m.serie, "00000002"); }, "0/0"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.caso);
        // A new script for each row, so a notice belongs to the search that caused it.
        mensajes::GuionActivo g;
        const Cursor r = k.buscar();
        // Several rows expect few or no documents, and a failed query would look the same as an
        // empty one. This check and the next tell them apart.
        EXPECT_FALSE(r.fallido());
        EXPECT_TRUE(g.guion.mostrados.empty()) << g.guion.textos().join('|').toStdString();
        EXPECT_EQ(halla(r), k.esperado);
    }

    const Cursor porsum = c.buscar_comprobante_x_suministro("00000123");
    const int f = prueba::fila_de(porsum, "Id_Documento", m.con_saldo);
    // -1 would mean the document was not found, and the row is used just below.
    ASSERT_GE(f, 0);
    // Checks the position of the columns as well as their names; the later checks by name would
    // not notice a change of order.
    EXPECT_EQ(prueba::columnas(porsum).mid(0, 4), QStringList({"Periodo", "Documento", "SerNum", "Cliente"}));
    EXPECT_EQ(porsum.texto(f, "Id_Periodo"), "202602");
    // The customer's column is the surname, a space and the given names, with the quote and
    // backslash back as they were typed.
    EXPECT_EQ(porsum.texto(f, "Cliente"), m.nombre + " ANA");

    // The lines that still owe, each chosen at its whole balance.
    const Cursor d = c.detalle_deuda_recibo(m.con_saldo);
    // Counting from 0, position 7 is the eighth column. Pago and Sel come right after the balance
    // they are filled from.
    EXPECT_EQ(prueba::columnas(d).mid(7, 3), QStringList({"Saldo", "Pago", "Sel"}));
    EXPECT_EQ(valores(d, "Id_Registro"), QStringList({m.k + "1", m.k + "3"}));
    // Pago repeats each line's balance, 10.00 and 5.50, so accepting the proposal unchanged pays
    // the full 15.50.
    EXPECT_EQ(valores(d, "Pago"), QStringList({"10.00", "5.50"}));
    EXPECT_EQ(valores(d, "Sel"), QStringList({"1", "1"}));
    EXPECT_EQ(valores(d, "Id_ItemVinc"), QStringList({"0000000001", "0000000001"}));
}

// ---- The pattern of the saves that move money (tests/sql/30_caja_pruebas.sql)

// A call on a connection of its own, as another workstation sends it.
odbc::Resultado en_otra(odbc::Conexion& c, const QString& sentencia, const std::vector<Valor>& valores = {}) {
    // Without values the statement goes as it is; with them, each `?` is filled in order. The
    // caller chooses the connection, which is what lets one hold a lock while the other waits.
    return valores.empty() ? c.ejecutar(sentencia) : c.ejecutar_con_parametros(sentencia, valores);
}

// Runs the same save five times: failing midway, blocked, on a desk that does not exist, on a
// closed desk, and whole. The order matters, since `antes` is read once and the refused saves must
// leave the counter there for the last check to hold.
TEST(Caja, UnGuardadoConElPatronEsTodoONada) {
    REQUIERE_SERVIDOR();
    MundoCaja caja;
    MundoDocumentos docs;
    const QString contador = "SELECT Valor_Indice FROM prg_tablas WHERE Id_Tabla = 'ZPCJA'";
    // Filters by desk and document because the desk already has three movements, none of them with
    // a document. The count is therefore 0 until a save succeeds.
    const QString movimientos = "SELECT COUNT(*) FROM cja_movimientos_cabecera_caja WHERE Id_Caja = ? AND Id_Documento = ?";
    // The two lines add up to 15.50, exactly the document's balance, so a complete save must leave
    // it at zero.
    const QString lineas = "[{\"Id_Medio\":\"0001\",\"Monto\":\"10.00\"},{\"Id_Medio\":\"0003\",\"Monto\":\"5.50\"}]";
    // `falla` is the write before which the procedure gives up; 0 lets it finish.
    const auto guardar = [&](odbc::Conexion& cn, const QString& desk, int falla) {
        return en_otra(cn, "Call prueba_cobro_con_patron(?,?,?,?)",
                       {Valor(desk), Valor(docs.con_saldo), Valor(lineas), Valor(Decimal(falla))});
    };
    // Two separate sessions, because a lock only stops a session other than the one that holds it.
    odbc::Conexion a, b;
    ASSERT_TRUE(a.abrir(prueba::cadena_directa()).ok);
    ASSERT_TRUE(b.abrir(prueba::cadena_directa()).ok);

    // Failing before its third of four writes: nothing written, no key used.
    const QString antes = primer_valor(contador);
    odbc::Resultado r = guardar(a, caja.caja, 3);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.error.contains("Falla de prueba en la escritura 3")) << r.error.toStdString();
    // The counter is part of the same transaction: if it stayed advanced after a failure, keys
    // would be lost.
    EXPECT_EQ(primer_valor(contador), antes);
    EXPECT_EQ(primer_valor(movimientos, {caja.caja, docs.con_saldo}), "0");
    // 5.50 is an amount no line of the desk has beforehand (150.00, 45.50, 80.00 and 20.00), so
    // any line found would come from the failed save.
    EXPECT_EQ(primer_valor("SELECT COUNT(*) FROM cja_movimientos_detalle_caja WHERE Id_Caja = ? AND Monto = 5.50",
                           {caja.caja}), "0");
    // The text has six decimals because it comes straight from the column, without con_escala.
    EXPECT_EQ(primer_valor("SELECT Total_Saldo FROM ctb_docemitidos_cab WHERE Id_Documento = ?", {docs.con_saldo}),
              "15.500000");

    // A desk held by another workstation past the wait: told, nothing changed.
    ASSERT_TRUE(en_otra(b, "START TRANSACTION").ok);
    // FOR UPDATE locks the desk's row until the transaction opened just above ends. Outside a
    // transaction the lock would be gone as soon as the statement finished, and the save would not
    // have to wait.
    ASSERT_TRUE(en_otra(b, "SELECT Estado FROM cja_cajas WHERE Id_Caja = ? FOR UPDATE", {Valor(caja.caja)}).ok);
    QElapsedTimer reloj;
    reloj.start();
    r = guardar(a, caja.caja, 0);
    // At least 4.5 seconds shows that the save waited for the desk and was not refused at once.
    // The limit is a minimum only, so a slow server does not fail it.
    EXPECT_GE(reloj.elapsed(), 4500);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.error.contains("La caja está ocupada por otra operación")) << r.error.toStdString();
    // Releases the desk; otherwise the complete save at the end would find it occupied as well.
    EXPECT_TRUE(en_otra(b, "ROLLBACK").ok);
    EXPECT_EQ(primer_valor(contador), antes);
    EXPECT_EQ(primer_valor(movimientos, {caja.caja, docs.con_saldo}), "0");
    Cursor espera;
    // Asked on `a`, the connection that made the save, because the setting belongs to the session.
    // A shortened wait left behind would apply to whatever that connection ran next.
    ASSERT_TRUE(a.ejecutar("SELECT @@SESSION.innodb_lock_wait_timeout = @@GLOBAL.innodb_lock_wait_timeout AS Igual",
                           &espera).ok);
    EXPECT_EQ(espera.texto(0, "Igual"), "1") << "the desk's short wait is set back";

    // A desk that is not open is refused with the cashier's text.
    r = guardar(a, caja.k + "Z", 0);
    EXPECT_TRUE(r.error.contains("La caja no se encuentra aperturada")) << r.error.toStdString();
    // The second desk is closed instead of the first, which has to stay open for the final save.
    ASSERT_TRUE(en_otra(a, "UPDATE cja_cajas SET Estado = 'C' WHERE Id_Caja = ?", {Valor(caja.vacia)}).ok);
    r = guardar(a, caja.vacia, 0);
    EXPECT_TRUE(r.error.contains("La caja no se encuentra aperturada")) << r.error.toStdString();

    // Whole, it writes all four and the keys it drew.
    r = guardar(a, caja.caja, 0);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    // One payment with two lines moves the counter by 3. As it is measured from `antes`, it also
    // shows that none of the four refused saves used a key.
    EXPECT_EQ(primer_valor(contador).toInt(), antes.toInt() + 3);
    // The conditions added to the query check that the movement is in force and that its amount is
    // the sum of both lines, 10.00 + 5.50.
    EXPECT_EQ(primer_valor(movimientos + " AND Estado = 1 AND Monto = 15.50", {caja.caja, docs.con_saldo}), "1");
    EXPECT_EQ(primer_valor("SELECT Total_Saldo FROM ctb_docemitidos_cab WHERE Id_Documento = ?", {docs.con_saldo}),
              "0.000000");
}

}  // namespace
