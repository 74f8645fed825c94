// A day of one cash desk and its closing: N payments (default 5,000) of two
// means each (cash, and a deposit, a card or a digital payment in turn:
// 2N movement lines, four means), every one by the payment procedure, then
// one in fifty annulled through the annulment procedure. Then timed, each
// the median of R runs (default 15) on one held connection: the summary and
// the cash of the desk against a plain aggregate of their rows (target: at
// most 2 times each), the two report procedures (the detailed one against a
// plain select of its rows in its order: target at most 2 times), and
// through the program's data path the final count, and the closing (the desk opened
// again between runs). Every total is checked against the sum of the
// amounts this program made.
//   virl-bench-cierre [PAGOS] [RONDAS]   (run from an installed program folder)
#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "core/contexto.h"
#include "core/cnxbd.h"
#include "core/entidades/entidades.h"
#include "core/odbc.h"
#include "core/sistema.h"
#include "datos/cash/datos_caja.h"

namespace {

const QString kCaja = QStringLiteral("BCIERRE001");
const char* const kOtros[] = {"0002", "0003", "0004"};

bool correr(odbc::Conexion& c, const QString& sql) {
    const auto r = c.ejecutar(sql);
    if (!r.ok) std::fprintf(stderr, "%s\n%s\n", qPrintable(sql.left(300)), qPrintable(r.error));
    return r.ok;
}

Cursor filas(odbc::Conexion& c, const QString& sql) {
    Cursor f;
    const auto r = c.ejecutar(sql, &f);
    if (!r.ok) std::fprintf(stderr, "%s\n%s\n", qPrintable(sql.left(300)), qPrintable(r.error));
    return f;
}

QString doc(int i) { return QStringLiteral("C%1").arg(i, 9, 10, QLatin1Char('0')); }
QString linea(int i) { return QStringLiteral("E%1").arg(i, 9, 10, QLatin1Char('0')); }
// The amounts of payment i, in cents: its cash and its other means.
qint64 efectivo(int i) { return 1000 + (i % 50) * 100 + (i % 4) * 25; }
qint64 otro(int i) { return 500 + (i % 7) * 50; }
Decimal centimos(qint64 c) { return Decimal::desde_mantisa(c, 2); }

// The median of `rondas` runs of `f`, in milliseconds.
double mediana(int rondas, const std::function<bool()>& f) {
    std::vector<double> t;
    QElapsedTimer reloj;
    for (int i = 0; i < rondas; ++i) {
        reloj.start();
        if (!f()) return -1;
        t.push_back(reloj.nsecsElapsed() / 1e6);
    }
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}

// The sum of a column over a result set's rows.
Decimal suma(const Cursor& c, const char* columna, const char* tipo = nullptr) {
    Decimal s = centimos(0);
    for (int i = 0; i < c.filas(); ++i)
        if (!tipo || c.texto(i, "Tipo").trimmed() == tipo) s = s + c.valor(i, columna).numero();
    return s.con_escala(2);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication qapp(argc, argv);
    const int pagos = argc > 1 ? std::max(100, atoi(argv[1])) : 5000;
    const int rondas = argc > 2 ? std::max(3, atoi(argv[2])) : 15;
    if (!preparar_contexto()) return 1;
    odbc::Conexion c;
    if (!c.abrir(app().oConexion->cadena).ok) return 1;
    correr(c, "SET SESSION max_statement_time = 0");

    // The receipts, one line each of the payment's whole amount; the desk
    // with a float of 100.00, of a cashier who is also its supervisor.
    const QString rango = QStringLiteral("FROM seq_1_to_%1 n").arg(pagos);
    const QString total_sql = QStringLiteral("(1000 + (n.seq % 50) * 100 + (n.seq % 4) * 25 + 500 + (n.seq % 7) * 50) / 100");
    if (!correr(c, "INSERT INTO ctb_doctributario (Id_DocTrib, Desc_Larga, Emite, Activo) VALUES ('BZC', 'RECIBO DE CARGA', 1, 1)") ||
        !correr(c, "INSERT INTO gen_personas (Id_Persona, Tipo_Personeria, ApePat, Nombres) VALUES ('BPERSONA02', 'N', 'PRUEBA', 'CIERRE')") ||
        !correr(c, "INSERT INTO ctb_docemitidos_cab (Id_Documento, Id_DocTrib, Serie, Correlativo, Id_Persona, Fec_Emision,"
                   " Total_Documento, Total_Saldo) SELECT CONCAT('C', LPAD(n.seq, 9, '0')), 'BZC', 'BZC1', LPAD(n.seq, 8, '0'),"
                   " 'BPERSONA02', CURDATE(), " + total_sql + ", " + total_sql + " " + rango) ||
        !correr(c, "INSERT INTO ctb_docemitidos_det (Id_Registro, Id_Documento, Id_ItemVinc, Total, Saldo)"
                   " SELECT CONCAT('E', LPAD(n.seq, 9, '0')), CONCAT('C', LPAD(n.seq, 9, '0')), '0000000001', " + total_sql +
                   ", " + total_sql + " " + rango) ||
        !correr(c, "INSERT INTO seg_usuarios (Id_User, Nombre_User, Estado) VALUES ('B0001', 'CAJERO DE CARGA', 1)") ||
        !correr(c, "INSERT INTO seg_atributos_usuario_det (Id_Atributo, Id_Usuario) VALUES ('CJA01', 'B0001'), ('CJA02', 'B0001')"))
        return 1;
    Entidades::cja_cajas desk;
    desk.Id_Caja() = kCaja;
    desk.Id_User() = "B0001";
    desk.Fecha_Apertura() = QDate::currentDate();
    desk.Hora_Apertura() = 480;
    desk.Monto_Apertura() = centimos(10000);
    desk.Fecha_Cierre() = kFechaVacia;
    desk.Hora_Cierre() = 0;
    desk.Monto_Cierre() = centimos(0);
    desk.Estado() = "A";
    Datos::Caja caja;
    if (caja.caja_insertar(desk) <= 0) return 1;

    // The day, and what this program expects of it.
    QElapsedTimer reloj;
    reloj.start();
    std::vector<QString> movimientos;
    qint64 esperado_efectivo = 0, esperado_total = 0, anulado_total = 0;
    for (int i = 1; i <= pagos; ++i) {
        const qint64 e = efectivo(i), o = otro(i);
        const char* medio = kOtros[i % 3];
        const QString m = caja.registrar_cobro(kCaja, doc(i), {{linea(i), centimos(e + o)}},
                                               {{"0001", "XXXX", "", centimos(e)},
                                                {medio, QString::fromLatin1(medio) == "0004" ? "XXXX" : "0001",
                                                 QString::number(i), centimos(o)}});
        if (m.isEmpty()) return std::fprintf(stderr, "el pago %d no se registró\n", i), 1;
        movimientos.push_back(m);
        esperado_efectivo += e;
        esperado_total += e + o;
    }
    const double t_pagos = reloj.nsecsElapsed() / 1e9;
    int anulados = 0;
    for (int i = 50; i <= pagos; i += 50) {
        if (caja.anular_movimiento_caja(movimientos[size_t(i - 1)], "B0001", "ANULACION DE LA CARGA DE PRUEBA") <= 0)
            return std::fprintf(stderr, "la anulación %d no se registró\n", i), 1;
        esperado_efectivo -= efectivo(i);
        esperado_total -= efectivo(i) + otro(i);
        anulado_total += efectivo(i) + otro(i);
        ++anulados;
    }
    std::printf("dia: %d pagos (%d lineas, cuatro medios) en %.1f s, %d anulados\n", pagos, 2 * pagos, t_pagos, anulados);

    // The totals against the amounts made here.
    const Decimal e_efectivo = centimos(esperado_efectivo), e_total = centimos(esperado_total + 10000);
    const Cursor resumen = caja.resumen_caja(kCaja);
    const Decimal r_total = suma(resumen, "Monto"), r_efectivo = suma(resumen, "Monto", "E");
    const Decimal efectivo_caja = caja.obtener_efectivo_x_caja(kCaja).con_escala(2);
    const Cursor cierre = filas(c, "Call rpt_cierre_caja('" + kCaja + "')");
    const Cursor detalle = filas(c, "Call rpt_caja_detallada('" + kCaja + "')");
    Decimal detalle_vigente = centimos(0), detalle_anulado = centimos(0);
    for (int i = 0; i < detalle.filas(); ++i)
        (detalle.valor(i, "Estado").entero() == 1 ? detalle_vigente : detalle_anulado) =
            (detalle.valor(i, "Estado").entero() == 1 ? detalle_vigente : detalle_anulado) + detalle.valor(i, "Monto").numero();
    const struct {
        const char* que;
        QString obtenido, esperado;
    } cuentas[] = {
        {"total del resumen", r_total.texto(), e_total.con_escala(2).texto()},
        {"efectivo del resumen (con la apertura)", r_efectivo.texto(), (e_efectivo + centimos(10000)).con_escala(2).texto()},
        {"efectivo de la caja", efectivo_caja.texto(), e_efectivo.con_escala(2).texto()},
        {"cierre: suma por medio", suma(cierre, "Total_Medio").texto(), centimos(esperado_total).con_escala(2).texto()},
        {"detalle: filas", QString::number(detalle.filas()), QString::number(2 * pagos)},
        {"detalle: vigente", detalle_vigente.con_escala(2).texto(), centimos(esperado_total).con_escala(2).texto()},
        {"detalle: anulado", detalle_anulado.con_escala(2).texto(), centimos(anulado_total).con_escala(2).texto()},
    };
    bool bien = true;
    for (const auto& k : cuentas) {
        const bool igual = k.obtenido == k.esperado;
        bien = bien && igual;
        std::printf("  %-40s %s %s\n", k.que, qPrintable(k.obtenido), igual ? "bien" : qPrintable("ESPERADO " + k.esperado));
    }

    // The summary, the cash and the reports against plain reads of their rows.
    const QString filas_vigentes = " FROM cja_movimientos_cabecera_caja m JOIN cja_movimientos_detalle_caja l"
                                   " ON l.Id_Transaccion = m.Id_Movimiento WHERE m.Id_Caja = '" + kCaja + "' AND m.Estado = 1";
    const auto leer = [&](const QString& sql) { return [&c, sql] { Cursor f; return c.ejecutar(sql, &f).ok && f.filas() > 0; }; };
    const struct {
        const char* que;
        QString llamada, plana;
    } pares[] = {
        {"resumen", "Call cja_resumen_caja('" + kCaja + "')", "SELECT l.Id_Medio, SUM(l.Monto) AS Monto" + filas_vigentes + " GROUP BY l.Id_Medio"},
        {"efectivo", "Call cja_efectivo_x_Caja('" + kCaja + "')",
         "SELECT SUM(l.Monto) AS Monto" + filas_vigentes + " AND l.Id_Medio = '0001'"},
        {"reporte de cierre", "Call rpt_cierre_caja('" + kCaja + "')", "SELECT l.Id_Medio, SUM(l.Monto) AS Monto" + filas_vigentes + " GROUP BY l.Id_Medio"},
        {"reporte detallado", "Call rpt_caja_detallada('" + kCaja + "')",
         "SELECT m.Id_Movimiento, m.Fecha, m.Hora, m.Id_Documento, l.Id_Medio, l.Monto, m.Estado"
         " FROM cja_movimientos_cabecera_caja m LEFT JOIN cja_movimientos_detalle_caja l ON l.Id_Transaccion = m.Id_Movimiento"
         " WHERE m.Id_Caja = '" + kCaja + "' ORDER BY m.Fecha, m.Hora, m.Id_Movimiento, l.Id_Pago"},
    };
    std::printf("mediana de %d rondas, una conexion:\n", rondas);
    for (const auto& p : pares) {
        // Alternated, so that neither runs on a warmer cache.
        double a = 0, b = 0;
        std::vector<double> ta, tb;
        for (int r = 0; r < rondas; ++r) {
            ta.push_back(mediana(1, leer(p.llamada)));
            tb.push_back(mediana(1, leer(p.plana)));
        }
        std::sort(ta.begin(), ta.end());
        std::sort(tb.begin(), tb.end());
        a = ta[ta.size() / 2];
        b = tb[tb.size() / 2];
        if (a < 0 || b < 0) return 1;
        std::printf("  %-20s %8.2f ms, lectura plana %8.2f ms: %.2f veces%s\n", p.que, a, b, a / b,
                    QString(p.que) == "reporte de cierre" ? "" : " (objetivo: a lo sumo 2)");
    }

    // The final count and the closing, through the program's data path.
    const auto lineas = Datos::lineas_cuadre({1, 0, 1});
    const double t_conteo = mediana(rondas, [&] { return caja.registrar_cuadre_final(kCaja, lineas).has_value(); });
    const bool conteo_bien = caja.efectivo_contado_cierre(kCaja).con_escala(2).texto() == "250.00" &&
                             filas(c, "SELECT 1 FROM cja_cuadre_det WHERE Tipo_Cuadre = 'F' AND Id_Cuadre = '" + kCaja + "'").filas() == 11;
    bien = bien && conteo_bien;
    const double t_cierre = mediana(rondas, [&] {
        if (!correr(c, "UPDATE cja_cajas SET Estado = 'A' WHERE Id_Caja = '" + kCaja + "'")) return false;
        auto d = caja.cargar<Entidades::cja_cajas>(kCaja);
        d.Fecha_Cierre() = QDate::currentDate();
        d.Hora_Cierre() = 1080;
        d.Monto_Cierre() = r_total;
        d.Estado() = "C";
        return caja.caja_modificar(d) > 0;
    });
    const Cursor cerrada = filas(c, "SELECT Estado, Monto_Cierre FROM cja_cajas WHERE Id_Caja = '" + kCaja + "'");
    bien = bien && cerrada.texto(0, "Estado") == "C" && cerrada.valor(0, "Monto_Cierre").numero().con_escala(2) == r_total;
    std::printf("  %-20s %8.2f ms (once lineas, las anteriores borradas)%s\n", "conteo final", t_conteo,
                conteo_bien ? "" : " CONTEO CON ERRORES");
    std::printf("  %-20s %8.2f ms (con el total del resumen recalculado bajo el bloqueo)\n", "cierre", t_cierre);
    std::printf("%s\n", bien ? "totales cuadrados" : "TOTALES CON ERRORES");
    return bien ? 0 : 1;
}
