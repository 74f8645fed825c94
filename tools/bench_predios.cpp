// The property search and the property list over a large register:
// db/demo/masivo/predios.sql makes N properties (500,000). The search window
// is opened offscreen (its rows read once, into its compact store), then in
// each mode a frequent and a rare text are typed a character at a time; the
// time from the third character to the first lines drawn is printed (target:
// under 100 ms), with the opening time and the memory taken. Then the
// property list is opened: its read alone, its time and memory, and for
// comparison the same rows as a result set.
//   virl-bench-predios [N]   (run from an installed program folder)
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTableView>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "core/cnxbd.h"
#include "core/contexto.h"
#include "core/odbc.h"
#include "datos/registry/datos_generales.h"
#include "registry/frm_buscar_predio.h"
#include "registry/frm_predio_listado.h"
#include "ui/base/modelo_cursor.h"
#include "ui/base/mensajero_ventanas.h"

namespace {

bool correr(odbc::Conexion& c, const QString& sql) {
    const auto r = c.ejecutar(sql);
    if (!r.ok) std::fprintf(stderr, "%s\n%s\n", qPrintable(sql.left(300)), qPrintable(r.error));
    return r.ok;
}

// Resident memory of the process, in MB.
double memoria_mb() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& linea : f.readAll().split('\n'))
        if (linea.startsWith("VmRSS:")) return linea.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

double ms(const QElapsedTimer& t) { return t.nsecsElapsed() / 1e6; }

void eventos() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    const int n = argc > 1 ? atoi(argv[1]) : 500000;
    if (!preparar_contexto()) return 1;
    controles_base::instalar_mensajero();
    {
        odbc::Conexion c;
        if (!c.abrir(app().oConexion->cadena).ok) return 1;
        correr(c, "SET SESSION max_statement_time = 0");
        QFile f(QStringLiteral(VIRL_FUENTES "/db/demo/masivo/predios.sql"));
        if (!f.open(QIODevice::ReadOnly)) return 1;
        const QString texto = QString::fromUtf8(f.readAll()).replace("@N", QString::number(n));
        QString actual;
        QElapsedTimer t;
        t.start();
        for (const QString& linea : texto.split('\n')) {
            if (linea.trimmed().startsWith("--")) continue;
            actual += linea + '\n';
            if (linea.trimmed().endsWith(';')) {
                if (!correr(c, actual.trimmed().chopped(1))) return 1;
                actual.clear();
            }
        }
        std::printf("datos: %d predios en %.1f s\n", n, t.nsecsElapsed() / 1e9);
    }

    // The read alone, each row handed over and dropped: what the opening
    // cannot go below.
    {
        odbc::Conexion c;
        if (!c.abrir(app().oConexion->cadena).ok) return 1;
        qint64 filas = 0;
        QElapsedTimer t;
        t.start();
        const auto r = c.ejecutar_por_filas("Call gen_listado_predios_all()", {}, [&](const odbc::Fila&) {
            ++filas;
            return true;
        });
        if (!r.ok) return std::fprintf(stderr, "%s\n", qPrintable(r.error)), 1;
        std::printf("lectura sola (gen_listado_predios_all): %lld filas en %.0f ms\n", filas, ms(t));
    }

    // The search: opened once, over every property.
    const double antes = memoria_mb();
    auto* w = new frm_buscar_predio;
    QElapsedTimer t;
    t.start();
    if (!w->iniciar({})) return 1;
    w->show();
    eventos();
    const double apertura = ms(t);
    std::printf("busqueda: apertura %.0f ms, %d filas; memoria +%.0f MB (almacen %.0f MB)\n", apertura,
                w->almacen().filas(), memoria_mb() - antes, w->almacen().bytes() / 1048576.0);

    struct Caso {
        const char* modo;
        const char* nombre;
        const char* texto;
    };
    const Caso casos[] = {{"P", "Id. Predio, frecuente", "000"}, {"P", "Id. Predio, rara", "9X9"},
                          {"T", "Titular, frecuente", "QUI"},    {"T", "Titular, rara", "ZQW"},
                          {"C", "Calle, frecuente", "LOS"},      {"C", "Calle, rara", "ZQV"}};
    std::printf("tercer caracter -> primeras lineas dibujadas (objetivo < 100 ms), mediana de 5:\n");
    for (const Caso& c : casos) {
        std::vector<double> tiempos;
        int lineas = 0;
        for (int r = 0; r < 5; ++r) {
            w->CmbModo->poner_valor(QString::fromLatin1(c.modo));
            w->TxtBuscar->clear();
            eventos();
            w->TxtBuscar->insert(QString(QLatin1Char(c.texto[0])));
            w->TxtBuscar->insert(QString(QLatin1Char(c.texto[1])));
            eventos();
            QElapsedTimer tt;
            tt.start();
            w->TxtBuscar->insert(QString(QLatin1Char(c.texto[2])));
            w->GrdPredios->viewport()->repaint();
            tiempos.push_back(ms(tt));
            lineas = w->modelo()->rowCount();
        }
        std::sort(tiempos.begin(), tiempos.end());
        std::printf("  %-24s \"%s\": %7.2f ms (max %.2f), %d lineas a la vista%s\n", c.nombre, c.texto, tiempos[2], tiempos.back(),
                    lineas, w->modelo()->canFetchMore({}) ? " y mas al desplazarse" : "");
    }
    delete w;
    eventos();

    // The list's read alone, then made into a result set, then the window.
    {
        odbc::Conexion c;
        if (!c.abrir(app().oConexion->cadena).ok) return 1;
        qint64 filas = 0;
        QElapsedTimer tl;
        tl.start();
        const auto r = c.ejecutar_por_filas("Call gen_listado_predios()", {}, [&](const odbc::Fila&) {
            ++filas;
            return true;
        });
        if (!r.ok) return std::fprintf(stderr, "%s\n", qPrintable(r.error)), 1;
        std::printf("lectura sola (gen_listado_predios): %lld filas en %.0f ms\n", filas, ms(tl));
    }
    eventos();

    // The list: every property in its grid.
    const double antes_lista = memoria_mb();
    auto* l = new frm_predio_listado;
    t.restart();
    if (!l->iniciar({})) return 1;
    l->show();
    eventos();
    std::printf("listado: apertura %.0f ms, %d filas; memoria +%.0f MB (almacen %.0f MB)\n", ms(t),
                l->grilla->modelo()->filas_leidas(), memoria_mb() - antes_lista,
                l->grilla->modelo()->almacen().bytes() / 1048576.0);
    delete l;
    eventos();
    // The same rows as a result set of values, as the list held them before:
    // after the window, so that what it measured owes nothing to memory this freed.
    {
        const double m0 = memoria_mb();
        QElapsedTimer tl;
        tl.start();
        const Cursor filas = Datos::Generales().predio_listado();
        std::printf("listado como Cursor: %d filas en %.0f ms; memoria +%.0f MB\n", filas.filas(), ms(tl), memoria_mb() - m0);
    }
    return 0;
}
