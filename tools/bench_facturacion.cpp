// The billing run at scale, in rounds. db/demo/masivo/facturacion.sql makes
// what the rounds share; before each round db/demo/masivo/facturacion_ronda.sql
// takes the connections of the rounds before out of service and makes N new
// active ones (200,000) with their readings and old receipts, under a cycle
// of their own. In each round the preview is read row by row with its sums,
// as the generation window does, then the run is emitted; the same rows
// (pre-billing rows, receipt headers and lines, the debt links of receipts
// and of lines) are then copied by a raw INSERT ... SELECT into empty tables
// of the same structure: ordinary tables, logged and written to disk at
// commit as the run's own are (the ratio is taken against this copy), and
// temporary ones, which the server neither logs nor syncs (printed beside
// it). Each round's data is made, then left to settle, untimed. The run and
// its copy alternate round by round, so that a change in the machine's load
// falls on both; the ratio of the totals is the benchmark's (target: at most
// 2), each round's is printed too.
//   virl-bench-facturacion [N] [rounds]   (run from an installed program folder; 1 to 3 rounds, 3)
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <cstdio>
#include <functional>

#include "core/cnxbd.h"
#include "core/contexto.h"
#include "core/decimal.h"
#include "core/odbc.h"

namespace {

// Seconds the server is left alone after a round's data is made.
constexpr int kReposo = 20;

bool correr(odbc::Conexion& c, const QString& sql) {
    const auto r = c.ejecutar(sql);
    if (!r.ok) std::fprintf(stderr, "%s\n%s\n", qPrintable(sql.left(300)), qPrintable(r.error));
    return r.ok;
}

// The statements of a world file, its markers replaced; each ends with ";"
// at the end of a line.
QStringList sentencias_de(const QString& archivo, const QString& n, const QString& ronda) {
    QFile f(QStringLiteral(VIRL_FUENTES "/db/demo/masivo/") + archivo);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QString texto = QString::fromUtf8(f.readAll()).replace("@N", n).replace("@R", ronda);
    QStringList sentencias;
    QString actual;
    for (const QString& linea : texto.split('\n')) {
        if (linea.trimmed().startsWith("--")) continue;
        actual += linea + '\n';
        if (linea.trimmed().endsWith(';')) {
            sentencias << actual.trimmed().chopped(1);
            actual.clear();
        }
    }
    return sentencias;
}

bool correr_todas(odbc::Conexion& c, const QStringList& sentencias) {
    if (sentencias.isEmpty()) return false;
    for (const QString& s : sentencias)
        if (!correr(c, s)) return false;
    return true;
}

struct Ronda {
    qint64 filas = 0;
    QString recibos;
    Decimal suma{0};
    double previa = 0, emision = 0, crudo = 0, temporal = 0;
    double proceso() const { return previa + emision; }
};

// One round: the run of cycle `ciclo` previewed and emitted, then copied raw
// into the round's empty tables and into temporary ones.
bool correr_ronda(odbc::Conexion& c, int numero, const QString& ciclo, Ronda& r) {
    QElapsedTimer t;
    t.start();
    const QStringList cargos = {"Cargo_Fijo",   "Cargo_Agua",  "Cargo_Desag", "Cargo_Vma",
                                "Cargo_Reconx", "Cargo_Deuda", "Cargo_Fracc"};
    const auto previa = c.ejecutar_por_filas(
        QStringLiteral("Call fac_generar_prefacturacion('209901','%1')").arg(ciclo), {},
        [&](const odbc::Fila& fila) {
            ++r.filas;
            for (const QString& col : cargos)
                if (!fila.valor(col).es_nulo()) r.suma = r.suma + fila.valor(col).numero();
            return true;
        },
        cargos);
    if (!previa.ok) return std::fprintf(stderr, "%s\n", qPrintable(previa.error)), false;
    r.previa = t.nsecsElapsed() / 1e9;
    t.restart();
    if (!correr(c, QStringLiteral("Call fac_generar_recibos_mensuales('209901','%1','US000')").arg(ciclo))) return false;
    r.emision = t.nsecsElapsed() / 1e9;

    Cursor cuenta;
    c.ejecutar(QStringLiteral("SELECT COUNT(*) AS n FROM ctb_docemitidos_cab WHERE Id_Ciclo = '%1' AND Id_PerFact = 209901")
                   .arg(ciclo),
               &cuenta);
    r.recibos = cuenta.texto(0, "n");

    const QStringList tablas = {"fac_prefacturacion", "ctb_docemitidos_cab", "ctb_docemitidos_det",
                                "fac_doc_traslado_x_deuda", "fac_doc_traslado_x_deuda_det"};
    // `destino` names the copy of a table: the round's ordinary tables are
    // made empty by scripts/bench (db/demo/masivo/facturacion_tablas.sql);
    // the temporary ones are made here and dropped after.
    const auto copia = [&](const std::function<QString(const QString&)>& destino, bool temporal) -> double {
        for (const QString& tabla : tablas)
            if (temporal && !correr(c, QStringLiteral("CREATE TEMPORARY TABLE %1 LIKE %2").arg(destino(tabla), tabla)))
                return -1;
        const QString de = QStringLiteral("h.Id_Ciclo = '%1' AND h.Id_PerFact = 209901").arg(ciclo);
        const QString traslado = QStringLiteral("t.Id_Periodo = '209901' AND t.Id_Ciclo = '%1'").arg(ciclo);
        QElapsedTimer tc;
        tc.start();
        const bool ok =
            correr(c, QStringLiteral("INSERT INTO %1 SELECT * FROM fac_prefacturacion").arg(destino(tablas[0]))) &&
            correr(c, QStringLiteral("INSERT INTO %1 SELECT h.* FROM ctb_docemitidos_cab h WHERE %2")
                          .arg(destino(tablas[1]), de)) &&
            correr(c, QStringLiteral("INSERT INTO %1 SELECT d.* FROM ctb_docemitidos_det d JOIN ctb_docemitidos_cab h"
                                     " ON h.Id_Documento = d.Id_Documento WHERE %2")
                          .arg(destino(tablas[2]), de)) &&
            correr(c, QStringLiteral("INSERT INTO %1 SELECT t.* FROM fac_doc_traslado_x_deuda t WHERE %2")
                          .arg(destino(tablas[3]), traslado)) &&
            correr(c, QStringLiteral("INSERT INTO %1 SELECT x.* FROM fac_doc_traslado_x_deuda_det x"
                                     " JOIN fac_doc_traslado_x_deuda t ON t.Id_Registro = x.Id_Documento"
                                     " AND t.Id_Documento = x.Id_DocDeuda WHERE %2")
                          .arg(destino(tablas[4]), traslado));
        const double segundos = tc.nsecsElapsed() / 1e9;
        if (temporal)
            for (const QString& tabla : tablas) correr(c, QStringLiteral("DROP TEMPORARY TABLE %1").arg(destino(tabla)));
        return ok ? segundos : -1;
    };
    r.crudo = copia([&](const QString& t) { return QStringLiteral("bench_%1_%2").arg(t).arg(numero); }, false);
    r.temporal = copia([](const QString& t) { return QStringLiteral("bench_%1").arg(t); }, true);
    return r.crudo >= 0 && r.temporal >= 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication qapp(argc, argv);
    const int n = argc > 1 ? atoi(argv[1]) : 200000;
    const int rondas = argc > 2 ? atoi(argv[2]) : 3;
    if (n < 1 || rondas < 1 || rondas > 3) {
        std::fprintf(stderr, "uso: virl-bench-facturacion [N] [rondas, de 1 a 3]\n");
        return 2;
    }
    if (!preparar_conexion()) return 1;
    odbc::Conexion c;
    if (!c.abrir(app().oConexion->cadena).ok) return 1;
    correr(c, "SET SESSION max_statement_time = 0");

    QElapsedTimer t;
    t.start();
    if (!correr_todas(c, sentencias_de("facturacion.sql", QString::number(n), QString()))) return 1;
    std::printf("datos comunes en %.1f s\n", t.nsecsElapsed() / 1e9);

    // Keys of each round begin with its letter.
    const QString letras = QStringLiteral("MNP");
    double proceso = 0, crudo = 0, temporal = 0;
    for (int i = 1; i <= rondas; ++i) {
        const QString letra = letras.mid(i - 1, 1);
        t.restart();
        if (!correr_todas(c, sentencias_de("facturacion_ronda.sql", QString::number(n), letra))) return 1;
        std::printf("ronda %d: %d suministros en %.1f s\n", i, n, t.nsecsElapsed() / 1e9);
        // The server tidies what the load wrote and took out of service (old
        // index entries, pages to write) before the round is timed, as it
        // has before a utility's run: the run is not timed against it.
        QThread::sleep(kReposo);
        Ronda r;
        if (!correr_ronda(c, i, letra + QStringLiteral("CICLO0001"), r)) return 1;
        std::printf("  prefacturacion: %lld filas (suma %s), %.2f s\n  emision: %s recibos, %.2f s\n"
                    "  copia cruda: %.2f s; razon %.2f\n  copia cruda a tablas temporales: %.2f s; razon %.2f\n",
                    r.filas, qPrintable(r.suma.texto()), r.previa, qPrintable(r.recibos), r.emision, r.crudo,
                    r.proceso() / r.crudo, r.temporal, r.proceso() / r.temporal);
        std::fflush(stdout);
        proceso += r.proceso();
        crudo += r.crudo;
        temporal += r.temporal;
    }
    const double filas = double(n) * rondas;
    std::printf("total de %d rondas: proceso %.2f s (%.0f filas/s), copia cruda %.2f s (%.0f filas/s)\n"
                "razon: %.2f (objetivo <= 2)\ncopia cruda a tablas temporales: %.2f s, razon %.2f\n",
                rondas, proceso, filas / proceso, crudo, filas / crudo, proceso / crudo, temporal, proceso / temporal);
    return 0;
}
