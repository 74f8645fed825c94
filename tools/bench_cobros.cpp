// Payments at the desk under load: R receipts of three lines (default
// 4,000), each paid whole by two desks at once, C clients (default 16) in
// pairs, every client on a connection of its own. A receipt must be paid
// once and refused once. Then the books are checked: each header's drop
// equals its movements, the lines add up to the header, nothing is
// negative, nothing is paid twice. Printed: payments per second, and the
// cost of one payment (one call) against the same payment made as separate
// calls (read the header, write it, read and write each line, draw two keys,
// insert the movement and its line), each call on a connection of its own
// and no transaction (target: at most 1.3 times).
//   virl-bench-cobros [RECIBOS] [CLIENTES]   (run from an installed program folder)
#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <latch>
#include <thread>
#include <vector>

#include "core/contexto.h"
#include "core/cnxbd.h"
#include "core/entidades/entidades.h"
#include "core/odbc.h"
#include "core/sistema.h"
#include "datos/cash/datos_caja.h"
#include "datos/cash/datos_contabilidad.h"

namespace {

bool correr(odbc::Conexion& c, const QString& sql) {
    const auto r = c.ejecutar(sql);
    if (!r.ok) std::fprintf(stderr, "%s\n%s\n", qPrintable(sql.left(300)), qPrintable(r.error));
    return r.ok;
}

QString uno(odbc::Conexion& c, const QString& sql) {
    Cursor f;
    if (!c.ejecutar(sql, &f).ok || f.vacio()) return {};
    return f.valor(0, 0).t().trimmed();
}

QString doc(int i) { return QStringLiteral("B%1").arg(i, 9, 10, QLatin1Char('0')); }
QString linea(int i, int n) { return QStringLiteral("L%1%2").arg(i, 8, 10, QLatin1Char('0')).arg(n); }
QString caja(int k) { return QStringLiteral("BCAJA%1").arg(k, 5, 10, QLatin1Char('0')); }

// Receipts [desde, hasta) with their lines 30.00, 12.00 and 5.90.
bool crear_recibos(odbc::Conexion& c, int desde, int hasta) {
    const QString rango = QStringLiteral("FROM seq_%1_to_%2 n").arg(desde).arg(hasta - 1);
    return correr(c, "INSERT INTO ctb_docemitidos_cab (Id_Documento, Id_DocTrib, Id_Serie, Serie, Correlativo, Id_Persona,"
                     " Fec_Emision, Total_Documento, Total_Saldo) SELECT CONCAT('B', LPAD(n.seq, 9, '0')), 'BZZ',"
                     " 'BSERIE0001', 'BZZ1', LPAD(n.seq, 8, '0'), 'BPERSONA01', CURDATE(), 47.90, 47.90 " + rango) &&
           correr(c, "INSERT INTO ctb_docemitidos_det (Id_Registro, Id_Documento, Id_ItemVinc, Total, Saldo)"
                     " SELECT CONCAT('L', LPAD(n.seq, 8, '0'), l.k), CONCAT('B', LPAD(n.seq, 9, '0')), l.c, l.m, l.m " +
                     rango + " JOIN (SELECT 1 AS k, '0000000001' AS c, 30.00 AS m UNION ALL SELECT 2, '0000000002', 12.00"
                             " UNION ALL SELECT 3, '0000000005', 5.90) l");
}

QString lineas_json(int i) {
    return QStringLiteral("[{\"Id_Registro\":\"%1\",\"Pago\":\"30.00\"},{\"Id_Registro\":\"%2\",\"Pago\":\"12.00\"},"
                          "{\"Id_Registro\":\"%3\",\"Pago\":\"5.90\"}]")
        .arg(linea(i, 1), linea(i, 2), linea(i, 3));
}
const QString kEfectivo = QStringLiteral("[{\"Id_Medio\":\"0001\",\"Id_EntFinac\":\"XXXX\",\"NumOperacion\":\"\",\"Monto\":\"47.90\"}]");

// The same payment as separate calls of the data operations, each on a
// connection of its own, nothing held between them.
bool pago_en_llamadas(int i, const QString& desk) {
    Datos::Contabilidad ctb;
    Datos::Caja cja;
    auto cab = ctb.cargar<Entidades::ctb_docemitidos_cab>(doc(i));
    if (!cab.Valido) return false;
    cab.Total_Saldo() = cab.Total_Saldo().numero() - *Decimal::leer("47.90");
    if (ctb.doccab_modificar(cab) <= 0) return false;
    for (int n = 1; n <= 3; ++n) {
        auto l = ctb.cargar<Entidades::ctb_docemitidos_det>(linea(i, n));
        l.Saldo() = Decimal(0);
        if (ctb.docdet_modificar(l) <= 0) return false;
    }
    Entidades::cja_movimientos_cabecera_caja m;
    m.Id_Movimiento() = app().oSistema->generar_indice(QStringLiteral("CJA06"));
    m.Id_Caja() = desk;
    m.Tipo_Movimiento() = "I";
    m.Fecha() = QDate::currentDate();
    m.Hora() = 600;
    m.Id_Documento() = doc(i);
    m.Tipo_Pago() = "P";
    m.Monto() = *Decimal::leer("47.90");
    m.Monto_Recibido() = *Decimal::leer("47.90");
    m.Monto_Vuelto() = Decimal(0);
    m.Id_User_AutEgreso() = "";
    m.Sust_Egreso() = "";
    m.Estado() = 1;
    if (cja.movcjacab_insertar(m) <= 0) return false;
    Entidades::cja_movimientos_detalle_caja d;
    d.Id_Pago() = app().oSistema->generar_indice(QStringLiteral("CJA07"));
    d.Id_Caja() = desk;
    d.Id_Transaccion() = m.Id_Movimiento();
    d.Id_Medio() = "0001";
    d.Id_EntFinac() = "XXXX";
    d.NumOperacion() = "";
    d.Id_DocRefrecnia() = "";
    d.Monto() = *Decimal::leer("47.90");
    d.Monto_Recibido() = *Decimal::leer("47.90");
    d.Monto_Vuelto() = Decimal(0);
    d.Susten_Salida() = "";
    d.IdUser_AutEgreso() = "";
    return cja.movcjadet_insertar(d) > 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication qapp(argc, argv);
    const int recibos = argc > 1 ? std::max(2, atoi(argv[1])) : 4000;
    const int clientes = argc > 2 ? std::max(2, atoi(argv[2]) / 2 * 2) : 16;
    const int medidos = 300;   // payments of each kind in the cost comparison
    if (!preparar_contexto()) return 1;
    const QString cadena = app().oConexion->cadena;
    odbc::Conexion c;
    if (!c.abrir(cadena).ok) return 1;
    correr(c, "SET SESSION max_statement_time = 0");
    if (!correr(c, "INSERT INTO ctb_doctributario (Id_DocTrib, Desc_Larga, Emite, Activo) VALUES ('BZZ', 'RECIBO DE PRUEBA', 1, 1)") ||
        !correr(c, "INSERT INTO ctb_series (Id_Serie, Id_Documento, Serie, Estado) VALUES ('BSERIE0001', 'BZZ', 'BZZ1', 1)") ||
        !correr(c, "INSERT INTO gen_personas (Id_Persona, Tipo_Personeria, ApePat, Nombres) VALUES ('BPERSONA01', 'N', 'PRUEBA', 'CARGA')") ||
        !crear_recibos(c, 1, recibos + 2 * medidos + 1))
        return 1;
    for (int k = 0; k < clientes + 1; ++k)
        if (!correr(c, QStringLiteral("INSERT INTO cja_cajas (Id_Caja, Id_User, Fecha_Apertura, Monto_Apertura, Estado)"
                                      " VALUES ('%1', 'B%2', CURDATE(), 0, 'A')").arg(caja(k)).arg(k, 4, 10, QLatin1Char('0'))))
            return 1;

    // The race: pair p pays the receipts i with i % pares == p; both desks
    // of the pair go through the same receipts in the same order.
    const int pares = clientes / 2;
    std::atomic<int> pagados{0}, rechazados{0}, otros{0};
    std::latch salida(clientes);
    std::vector<std::thread> hilos;
    QElapsedTimer t;
    t.start();
    for (int k = 0; k < clientes; ++k) {
        hilos.emplace_back([&, k] {
            odbc::Conexion cn;
            const bool abierta = cn.abrir(cadena).ok;
            salida.arrive_and_wait();
            if (!abierta) return;
            for (int i = 1 + k / 2; i <= recibos; i += pares) {
                const auto r = cn.ejecutar_con_parametros("Call cja_registrar_cobro(?,?,?,?)",
                                                          {Valor(caja(k)), Valor(doc(i)), Valor(lineas_json(i)), Valor(kEfectivo)});
                if (r.ok) ++pagados;
                else if (r.error.contains(QStringLiteral("El saldo del documento ha cambiado"))) ++rechazados;
                else if (++otros <= 5) std::fprintf(stderr, "%s\n", qPrintable(r.error));
            }
        });
    }
    for (auto& h : hilos) h.join();
    const double segundos = t.nsecsElapsed() / 1e9;
    std::printf("carrera: %d recibos, %d clientes: %d pagados, %d rechazados, %d otros errores en %.2f s: %.0f pagos/s\n",
                recibos, clientes, pagados.load(), rechazados.load(), otros.load(), segundos, pagados / segundos);

    // The books.
    const QString rango = QStringLiteral(" BETWEEN 'B000000001' AND '%1'").arg(doc(recibos));
    const struct {
        const char* regla;
        QString sql;
    } reglas[] = {
        {"cada baja igual a sus movimientos",
         "SELECT COUNT(*) FROM ctb_docemitidos_cab d WHERE d.Id_Documento" + rango +
             " AND d.Total_Documento - d.Total_Saldo <> (SELECT IFNULL(SUM(m.Monto), 0) FROM cja_movimientos_cabecera_caja m"
             " WHERE m.Id_Documento = d.Id_Documento)"},
        {"las lineas suman la cabecera",
         "SELECT COUNT(*) FROM ctb_docemitidos_cab d WHERE d.Id_Documento" + rango +
             " AND d.Total_Saldo <> (SELECT SUM(l.Saldo) FROM ctb_docemitidos_det l WHERE l.Id_Documento = d.Id_Documento)"},
        {"nada negativo",
         "SELECT (SELECT COUNT(*) FROM ctb_docemitidos_cab WHERE Total_Saldo < 0) +"
         " (SELECT COUNT(*) FROM ctb_docemitidos_det WHERE Saldo < 0)"},
        {"nada pagado dos veces",
         "SELECT COUNT(*) FROM (SELECT Id_Documento FROM cja_movimientos_cabecera_caja GROUP BY Id_Documento"
         " HAVING COUNT(*) > 1) x"},
        {"recibos sin pagar",
         "SELECT COUNT(*) FROM ctb_docemitidos_cab WHERE Id_Documento" + rango + " AND Total_Saldo <> 0"},
        {"movimientos sin sus lineas",
         "SELECT COUNT(*) FROM cja_movimientos_cabecera_caja m WHERE m.Monto <> (SELECT IFNULL(SUM(l.Monto), 0)"
         " FROM cja_movimientos_detalle_caja l WHERE l.Id_Transaccion = m.Id_Movimiento)"},
    };
    bool bien = pagados == recibos && rechazados == recibos && otros == 0;
    for (const auto& r : reglas) {
        const QString n = uno(c, r.sql);
        std::printf("  %-36s %s\n", r.regla, qPrintable(n));
        bien = bien && n == "0";
    }

    // One payment's cost: the one call against the separate calls, both
    // through the program's data path, alternating in blocks.
    app().oUser = std::make_shared<Entidades::seg_usuarios>();
    double t_llamada = 0, t_partes = 0;
    int siguiente = recibos + 1;
    for (int bloque = 0; bloque < 10; ++bloque) {
        t.restart();
        for (int j = 0; j < medidos / 10; ++j, ++siguiente)
            if (Datos::Caja()
                    .registrar_cobro(caja(clientes), doc(siguiente),
                                     {{linea(siguiente, 1), *Decimal::leer("30.00")}, {linea(siguiente, 2), *Decimal::leer("12.00")},
                                      {linea(siguiente, 3), *Decimal::leer("5.90")}},
                                     {{"0001", "XXXX", "", *Decimal::leer("47.90")}})
                    .isEmpty())
                return std::fprintf(stderr, "el pago %d no se registró\n", siguiente), 1;
        t_llamada += t.nsecsElapsed() / 1e9;
        t.restart();
        for (int j = 0; j < medidos / 10; ++j, ++siguiente)
            if (!pago_en_llamadas(siguiente, caja(clientes)))
                return std::fprintf(stderr, "el pago por partes %d no se registró\n", siguiente), 1;
        t_partes += t.nsecsElapsed() / 1e9;
    }
    std::printf("un pago: %.2f ms en una llamada, %.2f ms en llamadas sueltas: %.2f veces (objetivo: a lo sumo 1.3)\n",
                t_llamada * 1000 / medidos, t_partes * 1000 / medidos, t_llamada / t_partes);
    std::printf("%s\n", bien ? "libros cuadrados" : "LIBROS CON ERRORES");
    return bien ? 0 : 1;
}
