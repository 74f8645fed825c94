// Deleting the billing of a run against the test server: what the emission
// moved comes back exactly, a run that is approved, paid or carried on as
// debt is refused with nothing changed, and a run emitted again never takes
// the numbers of the receipts that were deleted.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringList>
#include <functional>

#include "datos/billing/datos_facturacion.h"
#include "core/mensajes.h"
#include "tests/billing/mundo_facturacion.h"
#include "tests/comun/entorno.h"
#include "tests/comun/limpieza.h"

namespace {
using Datos::Facturacion;
using namespace prueba_facturacion;

struct Respuesta {
    QString estado, resultado;
};

Respuesta eliminar(const Mundo& m, int mes) {
    const Cursor c = Facturacion().eliminar_proceso_facturacion({.ciclo = m.ciclo, .periodo = m.per(mes)});
    EXPECT_FALSE(c.fallido());
    if (c.filas() == 0) return {"-", "-"};
    return {c.texto(0, "Estado"), c.texto(0, "Resultado")};
}

// The balances of a document, header then lines in key order.
QString saldos(const QString& documento) {
    return uno("SELECT CONCAT(CAST(c.Total_Saldo AS CHAR), ' | ',"
               " (SELECT GROUP_CONCAT(CAST(d.Saldo AS CHAR) ORDER BY d.Id_Registro) FROM ctb_docemitidos_det d"
               "   WHERE d.Id_Documento = c.Id_Documento))"
               " FROM ctb_docemitidos_cab c WHERE c.Id_Documento = ?", {documento});
}

// The receipts of a period of the connection: number, total and each line's
// concept and total, in order.
QString recibos(const Mundo& m, const QString& s, int mes) {
    return uno("SELECT IFNULL(GROUP_CONCAT(CONCAT(c.Serie, '-', c.Correlativo, ' ', CAST(c.Total_Documento AS CHAR), ' [',"
               "   (SELECT GROUP_CONCAT(CONCAT(d.Id_ItemVinc, '=', CAST(d.Total AS CHAR)) ORDER BY d.Id_Registro)"
               "      FROM ctb_docemitidos_det d WHERE d.Id_Documento = c.Id_Documento), ']')"
               "   ORDER BY c.Id_Documento), '')"
               " FROM ctb_docemitidos_cab c WHERE c.Id_Suministro = ? AND c.Id_PerFact = ?", {s, m.per(mes)});
}

QString sin_numero(QString r) { return r.remove(QRegularExpression("R001-\\d{8} ")); }

QString documento_de(const Mundo& m, const QString& s, int mes) {
    return uno("SELECT Id_Documento FROM ctb_docemitidos_cab WHERE Id_Suministro = ? AND Id_PerFact = ?", {s, m.per(mes)});
}

// January carries an open old document as debt and February carries
// January's receipt; the runs are deleted newest first, each putting back
// exactly what it moved, and January emitted again bills the same amounts
// under numbers that were never issued.
TEST(EliminarFacturacion, DevuelveLoMovidoYNoReusaNumeros) {
    REQUIERE_SERVIDOR();
    mensajes::GuionActivo g;
    Mundo m;
    const QString s = m.suministro(m.tarifa);
    m.lectura(s, 1, "15");
    m.lectura(s, 2, "8");
    const QString vieja = m.documento(s, m.emision(1).addDays(-10), {"10", "20"}, "5");   // 25 open of 30
    const QString antes = saldos(vieja);
    ASSERT_EQ(antes, "30.000000 | 10.000000,20.000000");

    ASSERT_FALSE(m.prefacturar(1).fallido());
    ASSERT_EQ(m.emitir(1), 1) << g.guion.textos().join('|').toStdString();
    const QString enero = recibos(m, s, 1), doc_enero = documento_de(m, s, 1);
    ASSERT_TRUE(enero.startsWith("R001-00000042 ")) << enero.toStdString();
    EXPECT_EQ(saldos(vieja), "5.000000 | 0.000000,5.000000");
    const QString saldos_enero = saldos(doc_enero);
    ASSERT_FALSE(m.prefacturar(2).fallido());
    ASSERT_EQ(m.emitir(2), 1) << g.guion.textos().join('|').toStdString();
    ASSERT_NE(saldos(doc_enero), saldos_enero);   // February took January's receipt as debt

    // January is named by February's debt: refused, nothing changes.
    const QString estado = m.estado();
    const Respuesta r1 = eliminar(m, 1);
    EXPECT_EQ(r1.estado, "0");
    EXPECT_EQ(r1.resultado, "Los recibos del proceso ya fueron trasladados como deuda a otro proceso");
    EXPECT_EQ(m.estado(), estado);

    const QString feb = uno("SELECT fac_nombre_periodo(?)", {m.per(2)});
    const Respuesta r2 = eliminar(m, 2);
    EXPECT_EQ(r2.estado, "1");
    EXPECT_EQ(r2.resultado, QString::fromUtf8("Se eliminó la facturación del ciclo CICLO A, periodo ") + feb + ": 1 recibos");
    EXPECT_EQ(recibos(m, s, 2), "");
    EXPECT_EQ(saldos(doc_enero), saldos_enero);

    const Respuesta r3 = eliminar(m, 1);
    EXPECT_EQ(r3.estado, "1") << r3.resultado.toStdString();
    EXPECT_EQ(recibos(m, s, 1), "");
    EXPECT_EQ(saldos(vieja), antes);
    EXPECT_EQ(uno("SELECT COUNT(*) FROM fac_doc_traslado_x_deuda WHERE Id_Documento = ? OR Id_Registro = ?", {vieja, doc_enero}), "0");
    EXPECT_EQ(uno("SELECT COUNT(*) FROM fac_doc_traslado_x_deuda_det WHERE Id_DocDeuda = ?", {vieja}), "0");
    EXPECT_EQ(uno("SELECT COUNT(*) FROM fac_prefacturacion WHERE Id_Suministro = ? AND IFNULL(Id_Documento, '') <> ''", {s}), "0");
    EXPECT_EQ(uno("SELECT Correlativo FROM ctb_series WHERE Id_Serie = ?", {m.serie}), "43");   // never moved back
    EXPECT_EQ(uno("SELECT Estado FROM fac_ciclos_programacion WHERE Id_Registro = ?", {m.run(1)}), "P");

    // Emitted again: the same amounts, a number after every one issued.
    ASSERT_FALSE(m.prefacturar(1).fallido());
    ASSERT_EQ(m.emitir(1), 1) << g.guion.textos().join('|').toStdString();
    const QString otra_vez = recibos(m, s, 1);
    EXPECT_TRUE(otra_vez.startsWith("R001-00000044 ")) << otra_vez.toStdString();
    EXPECT_EQ(sin_numero(otra_vez), sin_numero(enero));
    EXPECT_GT(documento_de(m, s, 1).toLongLong(), doc_enero.toLongLong());
    EXPECT_EQ(saldos(vieja), "5.000000 | 0.000000,5.000000");
    EXPECT_TRUE(g.guion.mostrados.empty()) << g.guion.textos().join('|').toStdString();
}

// Each refusal answers "0" with its reason and leaves documents, balances,
// series and links as they were.
TEST(EliminarFacturacion, RechazosNoCambianNada) {
    REQUIERE_SERVIDOR();
    mensajes::GuionActivo g;
    Mundo m;
    const QString pagado = m.suministro(m.tarifa), otro = m.suministro(m.tarifa);
    for (const QString& s : {pagado, otro}) m.lectura(s, 1, "15");
    m.documento(otro, m.emision(1).addDays(-3), {"12"});
    ASSERT_FALSE(m.prefacturar(1).fallido());
    ASSERT_EQ(m.emitir(1), 1) << g.guion.textos().join('|').toStdString();
    const QString recibo = documento_de(m, pagado, 1);

    struct Caso {
        const char* nombre;
        std::function<void()> preparar, deshacer;
        int mes;
        QString motivo;
    };
    const auto pagar_cabecera = [&](const char* signo) {
        sql(QString("UPDATE ctb_docemitidos_cab SET Total_Saldo = Total_Saldo %1 1 WHERE Id_Documento = ?").arg(signo), {recibo});
    };
    const auto pagar_linea = [&](const char* signo) {
        sql(QString("UPDATE ctb_docemitidos_det SET Saldo = Saldo %1 1 WHERE Id_Documento = ? ORDER BY Id_Registro LIMIT 1").arg(signo),
            {recibo});
    };
    const auto aprobar = [&](const char* estado) {
        sql("UPDATE fac_ciclos_programacion SET Estado = ? WHERE Id_Registro = ?", {QString(estado), m.run(1)});
    };
    const QString pagos = "Existen recibos del proceso con pagos registrados";
    const std::vector<Caso> casos = {
        {"sin programacion", [] {}, [] {}, 9, QString::fromUtf8("No existe el proceso de facturación")},
        {"sin recibos", [] {}, [] {}, 3, "El proceso no tiene recibos emitidos"},
        {"aprobado", [&] { aprobar("C"); }, [&] { aprobar("P"); }, 1,
         QString::fromUtf8("Este proceso de facturación ya ha sido aprobado, no se puede eliminar")},
        {"un recibo pagado", [&] { pagar_cabecera("-"); }, [&] { pagar_cabecera("+"); }, 1, pagos},
        {"una linea pagada", [&] { pagar_linea("-"); }, [&] { pagar_linea("+"); }, 1, pagos},
        {"deuda trasladada ya pagada", [&] { sql("UPDATE fac_doc_traslado_x_deuda SET Pagado = 1 WHERE Id_Ciclo = ?", {m.ciclo}); },
         [&] { sql("UPDATE fac_doc_traslado_x_deuda SET Pagado = 0 WHERE Id_Ciclo = ?", {m.ciclo}); }, 1, pagos},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        c.preparar();
        const QString antes = m.estado();
        const QString lineas = recibos(m, pagado, 1) + recibos(m, otro, 1);
        const Respuesta r = eliminar(m, c.mes);
        EXPECT_EQ(r.estado, "0");
        EXPECT_EQ(r.resultado, c.motivo);
        EXPECT_EQ(m.estado(), antes);
        EXPECT_EQ(recibos(m, pagado, 1) + recibos(m, otro, 1), lineas);
        c.deshacer();
    }
    // Once nothing holds it, the same run goes.
    EXPECT_EQ(eliminar(m, 1).estado, "1");
    EXPECT_EQ(recibos(m, pagado, 1) + recibos(m, otro, 1), "");
    EXPECT_TRUE(g.guion.mostrados.empty()) << g.guion.textos().join('|').toStdString();
}

// One receipt by the same steps: the others of the run stay; a refusal is
// raised with its reason.
TEST(EliminarFacturacion, UnReciboPorLosMismosPasos) {
    REQUIERE_SERVIDOR();
    mensajes::GuionActivo g;
    Mundo m;
    const QString uno_s = m.suministro(m.tarifa), dos = m.suministro(m.tarifa);
    for (const QString& s : {uno_s, dos}) m.lectura(s, 1, "15");
    const QString vieja = m.documento(uno_s, m.emision(1).addDays(-3), {"12"});
    ASSERT_FALSE(m.prefacturar(1).fallido());
    ASSERT_EQ(m.emitir(1), 1) << g.guion.textos().join('|').toStdString();
    const QString primero = documento_de(m, uno_s, 1), segundo = documento_de(m, dos, 1);
    Facturacion f;

    sql("UPDATE ctb_docemitidos_cab SET Total_Saldo = Total_Saldo - 1 WHERE Id_Documento = ?", {segundo});
    const QString antes = m.estado();
    EXPECT_LT(f.eliminar_recibo_emitido(segundo), 0);
    EXPECT_EQ(m.estado(), antes);
    EXPECT_TRUE(g.guion.textos().join('|').contains("Existen recibos del proceso con pagos registrados"))
        << g.guion.textos().join('|').toStdString();

    g.guion.mostrados.clear();
    EXPECT_GT(f.eliminar_recibo_emitido(primero), 0) << g.guion.textos().join('|').toStdString();
    EXPECT_EQ(uno("SELECT COUNT(*) FROM ctb_docemitidos_cab WHERE Id_Documento = ?", {primero}), "0");
    EXPECT_EQ(uno("SELECT COUNT(*) FROM ctb_docemitidos_det WHERE Id_Documento = ?", {primero}), "0");
    EXPECT_EQ(saldos(vieja), "12.000000 | 12.000000");
    EXPECT_EQ(documento_de(m, dos, 1), segundo);
    // Back to empty, as pre-billing leaves it.
    EXPECT_EQ(uno("SELECT CONCAT('[', IFNULL(Id_Documento, 'NULL'), Id_Serie, Serie, Correlativo, ']') FROM fac_prefacturacion WHERE Id_Suministro = ?", {uno_s}), "[]");
    EXPECT_EQ(uno("SELECT Id_Documento FROM fac_prefacturacion WHERE Id_Suministro = ?", {dos}), segundo);

    EXPECT_LT(f.eliminar_recibo_emitido(primero), 0);
    EXPECT_TRUE(g.guion.textos().join('|').contains("No existe el recibo")) << g.guion.textos().join('|').toStdString();
}

}  // namespace
