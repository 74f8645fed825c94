// The billing run at scale: db/demo/masivo/facturacion.sql makes N active
// connections (200,000); the preview is read row by row with its sums, as
// the generation window does, then the run is emitted. The same rows
// (pre-billing rows, receipt headers and lines, the debt links of receipts
// and of lines) are then copied by a raw INSERT ... SELECT into empty tables
// of the same structure: ordinary
// tables, logged and written to disk at commit as the run's own are (the ratio
// is taken against this copy), and temporary ones, which the server neither
// logs nor syncs (printed beside it); prints the rows per second and the ratio
// (target: at most 2).
//   virl-bench-facturacion [N]   (run from an installed program folder)
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <cstdio>

#include "core/cnxbd.h"
#include "core/contexto.h"
#include "core/decimal.h"
#include "core/odbc.h"

namespace {

bool correr(odbc::Conexion& c, const QString& sql) {
    const auto r = c.ejecutar(sql);
    if (!r.ok) std::fprintf(stderr, "%s\n%s\n", qPrintable(sql.left(300)), qPrintable(r.error));
    return r.ok;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication qapp(argc, argv);
    const int n = argc > 1 ? atoi(argv[1]) : 200000;
    if (!preparar_conexion()) return 1;
    odbc::Conexion c;
    if (!c.abrir(app().oConexion->cadena).ok) return 1;
    correr(c, "SET SESSION max_statement_time = 0");

    QFile f(QStringLiteral(VIRL_FUENTES "/db/demo/masivo/facturacion.sql"));
    if (!f.open(QIODevice::ReadOnly)) return 1;
    QString texto = QString::fromUtf8(f.readAll()).replace("@N", QString::number(n));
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
    QElapsedTimer t;
    t.start();
    for (const QString& s : sentencias)
        if (!correr(c, s)) return 1;
    std::printf("datos: %d suministros en %.1f s\n", n, t.nsecsElapsed() / 1e9);

    // The billing run: the preview streamed and summed, then the emission.
    t.restart();
    qint64 filas = 0;
    Decimal suma(0);
    const QStringList cargos = {"Cargo_Fijo",   "Cargo_Agua",  "Cargo_Desag", "Cargo_Vma",
                                "Cargo_Reconx", "Cargo_Deuda", "Cargo_Fracc"};
    const auto r = c.ejecutar_por_filas(
        "Call fac_generar_prefacturacion('209901','MCICLO0001')", {},
        [&](const odbc::Fila& fila) {
            ++filas;
            for (const QString& col : cargos)
                if (!fila.valor(col).es_nulo()) suma = suma + fila.valor(col).numero();
            return true;
        },
        cargos);
    if (!r.ok) return std::fprintf(stderr, "%s\n", qPrintable(r.error)), 1;
    const double t_previa = t.nsecsElapsed() / 1e9;
    t.restart();
    if (!correr(c, "Call fac_generar_recibos_mensuales('209901','MCICLO0001','US000')")) return 1;
    const double t_emision = t.nsecsElapsed() / 1e9;
    const double t_proceso = t_previa + t_emision;

    // The same rows by a raw copy into empty tables of the same structure.
    const QStringList tablas = {"fac_prefacturacion", "ctb_docemitidos_cab", "ctb_docemitidos_det",
                                "fac_doc_traslado_x_deuda", "fac_doc_traslado_x_deuda_det"};
    const auto copia_cruda = [&](const QString& clase) -> double {
        // The ordinary tables are made empty by scripts/bench (db/demo/masivo/
        // facturacion_tablas.sql); the temporary ones, of the same names, hide them.
        for (const QString& tabla : tablas)
            if (!clase.isEmpty() && !correr(c, QStringLiteral("CREATE TEMPORARY TABLE bench_%1 LIKE %1").arg(tabla)))
                return -1;
        QElapsedTimer tc;
        tc.start();
        const bool ok =
            correr(c, "INSERT INTO bench_fac_prefacturacion SELECT * FROM fac_prefacturacion") &&
            correr(c, "INSERT INTO bench_ctb_docemitidos_cab SELECT * FROM ctb_docemitidos_cab WHERE Id_Ciclo = 'MCICLO0001' AND Id_PerFact = 209901") &&
            correr(c, "INSERT INTO bench_ctb_docemitidos_det SELECT d.* FROM ctb_docemitidos_det d JOIN ctb_docemitidos_cab h"
                      " ON h.Id_Documento = d.Id_Documento WHERE h.Id_Ciclo = 'MCICLO0001' AND h.Id_PerFact = 209901") &&
            correr(c, "INSERT INTO bench_fac_doc_traslado_x_deuda SELECT * FROM fac_doc_traslado_x_deuda WHERE Id_Periodo = '209901'") &&
            correr(c, "INSERT INTO bench_fac_doc_traslado_x_deuda_det SELECT x.* FROM fac_doc_traslado_x_deuda_det x"
                      " JOIN fac_doc_traslado_x_deuda t ON t.Id_Registro = x.Id_Documento AND t.Id_Documento = x.Id_DocDeuda"
                      " WHERE t.Id_Periodo = '209901'");
        const double segundos = tc.nsecsElapsed() / 1e9;
        if (!clase.isEmpty())
            for (const QString& tabla : tablas) correr(c, QStringLiteral("DROP TEMPORARY TABLE bench_%1").arg(tabla));
        return ok ? segundos : -1;
    };
    Cursor cuenta;
    c.ejecutar("SELECT COUNT(*) AS n FROM ctb_docemitidos_cab WHERE Id_Ciclo = 'MCICLO0001' AND Id_PerFact = 209901", &cuenta);
    const double t_crudo = copia_cruda(QString());
    const double t_temporal = copia_cruda(QStringLiteral("TEMPORARY"));
    if (t_crudo < 0 || t_temporal < 0) return 1;

    std::printf("prefacturacion: %lld filas (suma %s), %.2f s\nemision: %s recibos, %.2f s\n"
                "proceso: %.0f filas/s\ncopia cruda: %.2f s, %.0f filas/s\nrazon: %.2f (objetivo <= 2)\n"
                "copia cruda a tablas temporales: %.2f s, %.0f filas/s, razon %.2f\n",
                filas, qPrintable(suma.texto()), t_previa, qPrintable(cuenta.texto(0, "n")), t_emision,
                filas / t_proceso, t_crudo, filas / t_crudo, t_proceso / t_crudo, t_temporal, filas / t_temporal,
                t_proceso / t_temporal);
    return 0;
}
