// Budget invoicing under concurrency: 16 clients invoice 1,600 approved
// budgets on one series through ctb_emitir_comprob_x_psp, each call on a
// connection of its own as the program does. Every budget is raced by two
// clients at once; one budget in fifty is made to fail at its write (a
// trigger of the benchmark's own) in both races and is invoiced afterwards.
// Checks that the series' numbers run from 00000001 to N without gap, none
// twice, and that every budget has exactly one document; sets the invoices
// per second against the keys per second that prg_generar_indice hands out
// to as many clients in the same run.
//   virl-bench-series [clientes] [presupuestos]   (run through scripts/bench)
#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <cstdio>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "core/cnxbd.h"
#include "core/contexto.h"
#include "core/gestor_bd.h"
#include "core/odbc.h"

namespace {

const QString kTipo = QStringLiteral("BSR"), kSerie = QStringLiteral("BSER000001"),
              kPersona = QStringLiteral("BSPE000001"), kDocIdent = QStringLiteral("BSDI000001"),
              kUsuario = QStringLiteral("US000");

QString presupuesto(int i) { return QStringLiteral("BP") + QString::number(i + 1).rightJustified(8, '0'); }

QString emision(int i, bool fallar) {
    Gestor_bd::MySql m;
    m.set_procedimiento(QStringLiteral("ctb_emitir_comprob_x_psp"));
    for (const QString& t : {presupuesto(i), kTipo, kSerie, kPersona, kDocIdent,
                             fallar ? QStringLiteral("FALLA PROVOCADA") : QStringLiteral("40123456")})
        m.add_parametro(t);
    m.add_parametro(QDate::currentDate());
    m.add_parametro(kUsuario);
    m.generar_comando();
    return m.comando;
}

struct Vuelta {
    int hechas = 0;       // answered a row
    int facturados = 0;   // refused: already invoiced by the other racer
    int provocadas = 0;   // refused by the benchmark's trigger
    int otras = 0;        // any other failure
    double segundos = 0;
};

// Each client runs its own list of calls; a call is done when it answers a row.
Vuelta correr(const QString& cadena, const std::vector<std::vector<QString>>& listas) {
    std::mutex candado;
    Vuelta v;
    QElapsedTimer t;
    t.start();
    std::vector<std::thread> hilos;
    for (const auto& lista : listas) {
        hilos.emplace_back([&, lista] {
            Vuelta mia;
            odbc::Conexion cnx;
            for (const QString& sentencia : lista) {
                Cursor r;
                odbc::Resultado res;
                if (cnx.abrir(cadena).ok && (res = cnx.ejecutar(sentencia, &r)).ok && !r.vacio()) ++mia.hechas;
                else if (res.error.contains(QStringLiteral("ya fue facturado"))) ++mia.facturados;
                else if (res.error.contains(QStringLiteral("Falla provocada"))) ++mia.provocadas;
                else {
                    ++mia.otras;
                    std::lock_guard<std::mutex> g(candado);
                    std::fprintf(stderr, "fallo: %s\n", qPrintable(res.error));
                }
                cnx.cerrar();
            }
            std::lock_guard<std::mutex> g(candado);
            v.hechas += mia.hechas;
            v.facturados += mia.facturados;
            v.provocadas += mia.provocadas;
            v.otras += mia.otras;
        });
    }
    for (auto& h : hilos) h.join();
    v.segundos = double(t.nsecsElapsed()) / 1e9;
    return v;
}

// The clients c and c + clientes/2 share one list of budgets, in one order,
// so that each budget is raced by two.
std::vector<std::vector<QString>> carreras(int clientes, const std::vector<int>& presupuestos,
                                           const std::function<QString(int)>& llamada) {
    std::vector<std::vector<QString>> listas(static_cast<size_t>(clientes));
    const int pares = clientes / 2;
    for (size_t j = 0; j < presupuestos.size(); ++j) {
        const int par = int(j) % pares;
        const QString s = llamada(presupuestos[j]);
        listas[size_t(par)].push_back(s);
        listas[size_t(par + pares)].push_back(s);
    }
    return listas;
}

bool ejecutar(odbc::Conexion& cnx, const QString& sentencia) {
    const odbc::Resultado r = cnx.ejecutar(sentencia);
    if (!r.ok) std::printf("no se pudo preparar: %s\n%s\n", qPrintable(r.error), qPrintable(sentencia.left(200)));
    return r.ok;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication qapp(argc, argv);
    const int clientes = std::max(2, argc > 1 ? atoi(argv[1]) : 16) / 2 * 2;
    const int n = argc > 2 ? atoi(argv[2]) : 1600;
    if (!preparar_conexion()) return 1;  // the default messenger has printed why
    const QString cadena = app().oConexion->cadena;

    // The series at 0, one customer, N approved budgets of two lines each.
    odbc::Conexion cnx;
    if (!cnx.abrir(cadena).ok) return 1;
    const QString cte = QStringLiteral("WITH RECURSIVE n (i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ").arg(n);
    const QStringList preparacion = {
        "INSERT INTO gen_docident (Id_DocIdent, Desc_Larga, Desc_Corta, Ancho_Numeracion, Estado) "
        "VALUES ('" + kDocIdent + "', 'DOCUMENTO NACIONAL DE IDENTIDAD', 'DNI', 8, 1)",
        "INSERT INTO gen_personas (Id_Persona, Tipo_Personeria, Nombres, ApePat, ApeMat, Id_DocIdentidad, NumDocumento, "
        "Estado) VALUES ('" + kPersona + "', 'N', 'ROSA', 'QUISPE', 'MAMANI', '" + kDocIdent + "', '40123456', 1)",
        "INSERT INTO ctb_doctributario (Id_DocTrib, Desc_Larga, Desc_Corta, Emite, Activo) "
        "VALUES ('" + kTipo + "', 'NOTA DE VENTA', 'NOTA', 1, 1)",
        "INSERT INTO ctb_docident_doctrib (Id_DocTrib, Id_DocIdentf) VALUES ('" + kTipo + "', '" + kDocIdent + "')",
        "INSERT INTO ctb_series (Id_Serie, Id_Documento, Id_Sucursal, Serie, Correlativo, Descripcion, Estado) "
        "VALUES ('" + kSerie + "', '" + kTipo + "', 'S01', 'N001', 0, 'SERIE DEL BENCHMARK', 1)",
        "INSERT INTO seg_suc_user (Id_Sucursal, Id_User) VALUES ('S01', '" + kUsuario + "')",
        "SET STATEMENT max_recursive_iterations = 1000000 FOR INSERT INTO psp_presupuesto_cab (Id_Presupuesto, Prioridad, fecCreacion, Id_Persona, TipoPersona, Afecto, "
        "Inafecto, Exonerado, Gratuito, Impuesto, Total_Neto, Total_Final, Estado) " + cte +
            "SELECT CONCAT('BP', LPAD(i, 8, '0')), 'M', CURDATE(), '" + kPersona +
            "', 'N', 200, 0, 0, 0, 36, 236, 236, 'A' FROM n",
        "SET STATEMENT max_recursive_iterations = 1000000 FOR INSERT INTO psp_presupuesto_det (Id_Registro, Id_Presupuesto, Id_Trabajo, Id_Material, Cantidad, Precio_Unit, "
        "Afecto, Inafecto, Exonerado, Gratuito, Impuesto, Total_linea, OtTibuto) " + cte +
            "SELECT CONCAT('BL', LPAD(2 * i - 1, 8, '0')), CONCAT('BP', LPAD(i, 8, '0')), 'XXXXXXXXXX', '000000', 1, 177, "
            "150, 0, 0, 0, 27, 177, 0 FROM n UNION ALL "
            "SELECT CONCAT('BL', LPAD(2 * i, 8, '0')), CONCAT('BP', LPAD(i, 8, '0')), 'XXXXXXXXXX', 'BMAT01', 2, 29.50, "
            "50, 0, 0, 0, 9, 59, 0 FROM n",
    };
    for (const QString& s : preparacion)
        if (!ejecutar(cnx, s)) return 1;
    cnx.cerrar();

    Gestor_bd::MySql m;
    m.set_procedimiento(QStringLiteral("prg_generar_indice"));
    m.add_parametro(QStringLiteral("SEG06"));
    m.generar_comando();
    const QString clave = m.comando;

    std::vector<int> todos(static_cast<size_t>(n)), fallidos;
    for (int i = 0; i < n; ++i) {
        todos[size_t(i)] = i;
        if (i % 50 == 49) fallidos.push_back(i);
    }
    const auto es_fallido = [](int i) { return i % 50 == 49; };

    // As many keys as calls of the race, over as many clients.
    const Vuelta claves = correr(cadena, std::vector<std::vector<QString>>(size_t(clientes),
                                                                           std::vector<QString>(size_t(2 * n / clientes), clave)));
    const Vuelta carrera = correr(cadena, carreras(clientes, todos, [&](int i) { return emision(i, es_fallido(i)); }));
    // The failed ones issued again, still raced.
    const Vuelta de_nuevo = correr(cadena, carreras(clientes, fallidos, [](int i) { return emision(i, false); }));

    Cursor c;
    if (!cnx.abrir(cadena).ok ||
        !cnx.ejecutar("SELECT COUNT(*) AS Filas, COUNT(DISTINCT Correlativo) AS Distintos, "
                      "MIN(CAST(Correlativo AS UNSIGNED)) AS Menor, MAX(CAST(Correlativo AS UNSIGNED)) AS Mayor, "
                      "COUNT(DISTINCT Id_DocRef) AS Presupuestos, "
                      "(SELECT Correlativo FROM ctb_series WHERE Id_Serie = '" + kSerie + "') AS Serie, "
                      "(SELECT COUNT(*) FROM psp_presupuesto_cab p WHERE p.Id_Presupuesto LIKE 'BP%' AND "
                      " (SELECT COUNT(*) FROM ctb_docemitidos_cab d WHERE d.Id_DocRef = p.Id_Presupuesto) <> 1) AS Malos, "
                      "(SELECT COUNT(*) FROM ctb_docemitidos_det l JOIN ctb_docemitidos_cab d ON d.Id_Documento = l.Id_Documento "
                      " WHERE d.Id_Serie = '" + kSerie + "') AS Lineas "
                      "FROM ctb_docemitidos_cab WHERE Id_Serie = '" + kSerie + "'",
                      &c).ok ||
        c.vacio()) {
        std::printf("no se pudieron leer los documentos emitidos\n");
        return 1;
    }
    const qint64 filas = c.valor(0, "Filas").entero(), distintos = c.valor(0, "Distintos").entero(),
                 menor = c.valor(0, "Menor").entero(), mayor = c.valor(0, "Mayor").entero(),
                 presupuestos = c.valor(0, "Presupuestos").entero(), serie = c.valor(0, "Serie").entero(),
                 malos = c.valor(0, "Malos").entero(), lineas = c.valor(0, "Lineas").entero();
    const double por_segundo = carrera.hechas / carrera.segundos, claves_segundo = claves.hechas / claves.segundos;
    const int nf = int(fallidos.size());
    std::printf("clientes: %d, presupuestos: %d, cada uno disputado por dos, %d provocados a fallar\n"
                "carrera: emitidos %d, ya facturados %d, fallas provocadas %d, otras fallas %d, en %.2f s\n"
                "de nuevo los fallidos: emitidos %d, ya facturados %d, otras fallas %d\n"
                "documentos: %lld (lineas %lld), numeros distintos: %lld, del %lld al %lld, serie en %lld\n"
                "presupuestos con documento: %lld, con otro numero de documentos que uno: %lld\n"
                "emisiones por segundo: %.0f\n"
                "claves de prg_generar_indice: %d en %.2f s, claves por segundo: %.0f\n"
                "razon emisiones / claves: %.2f (meta: al menos 0.20)\n",
                clientes, n, nf, carrera.hechas, carrera.facturados, carrera.provocadas, carrera.otras, carrera.segundos,
                de_nuevo.hechas, de_nuevo.facturados, de_nuevo.otras, filas, lineas, distintos, menor, mayor, serie,
                presupuestos, malos, por_segundo, claves.hechas, claves.segundos, claves_segundo,
                por_segundo / claves_segundo);
    const bool bien = filas == n && distintos == n && menor == 1 && mayor == n && serie == n && presupuestos == n &&
                      malos == 0 && lineas == 2 * n && carrera.hechas == n - nf && carrera.facturados == n - nf &&
                      carrera.provocadas == 2 * nf && carrera.otras == 0 && de_nuevo.hechas == nf &&
                      de_nuevo.otras == 0 && claves.otras == 0;
    std::printf("%s\n", bien ? "correcto" : "INCORRECTO");
    return bien ? 0 : 1;
}
