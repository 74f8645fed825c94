// Interaction saves under concurrency: 16 clients save 500 attention requests
// each at one branch through atc_grabar_interaccion, each call on a connection
// of its own as the program does, with 2 % of them refused at the write (a
// trigger of the benchmark's own). Checks that no stored request correlative
// repeats, counts the gaps, and sets the saves per second against the keys
// per second that prg_generar_indice hands out to as many clients in the same
// run.
//   virl-bench-correlativos [clientes] [veces] [sucursal]   (run through scripts/bench)
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSet>
#include <cstdio>
#include <functional>
#include <mutex>
#include <thread>

#include "core/cnxbd.h"
#include "core/contexto.h"
#include "core/entidades/entidades.h"
#include "core/gestor_bd.h"

namespace {

QString llamada(const QString& procedimiento, const QList<Valor>& antes, const Entidades::aabasent* e) {
    Gestor_bd::MySql m;
    m.set_procedimiento(procedimiento);
    for (const Valor& v : antes) m.add_parametro(v);
    if (e)
        for (int i = 0; i < e->num_campos(); ++i) m.add_parametro(e->campo(i), e->columna(i).tipo);
    m.generar_comando();
    return m.comando;
}

struct Vuelta {
    int hechas = 0;
    int fallidas = 0;
    double segundos = 0;
};

// `clientes` threads run `veces` calls each; the call of the i-th time is
// `sentencia(i)`; it is done when it answers a row.
Vuelta correr(const QString& cadena, int clientes, int veces, const std::function<QString(int)>& sentencia) {
    std::mutex candado;
    Vuelta v;
    QElapsedTimer t;
    t.start();
    std::vector<std::thread> hilos;
    for (int c = 0; c < clientes; ++c) {
        hilos.emplace_back([&] {
            int hechas = 0, fallidas = 0;
            odbc::Conexion cnx;
            for (int i = 0; i < veces; ++i) {
                Cursor r;
                if (cnx.abrir(cadena).ok && cnx.ejecutar(sentencia(i), &r).ok && !r.vacio()) ++hechas;
                else ++fallidas;
                cnx.cerrar();
            }
            std::lock_guard<std::mutex> g(candado);
            v.hechas += hechas;
            v.fallidas += fallidas;
        });
    }
    for (auto& h : hilos) h.join();
    v.segundos = double(t.nsecsElapsed()) / 1e9;
    return v;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication qapp(argc, argv);
    const int clientes = argc > 1 ? atoi(argv[1]) : 16;
    const int veces = argc > 2 ? atoi(argv[2]) : 500;
    const QString sucursal = argc > 3 ? argv[3] : "S01";
    if (!preparar_conexion()) return 1;  // the default messenger has printed why
    const QString cadena = app().oConexion->cadena;

    Entidades::atc_interaccion_registros r;
    r.Id_Registro() = "X";
    r.Id_Interelacion() = "001";
    r.Id_Reclamo() = "XXXXXXXXXXX";
    r.Id_Reporte() = "XXXXXXXXXXX";
    r.Id_SucAtencion() = sucursal;
    r.Fec_Registro() = QDate::currentDate();
    r.Hor_Registro() = 600;
    r.BrevDescProb() = "FUGA EN LA CONEXION";
    r.Estado() = 1;
    r.FecVcmto() = QDate::currentDate().addDays(3);
    r.HorVcmto() = 600;
    const QString grabar = llamada("atc_grabar_interaccion", {Valor(Decimal(1)), Valor(QStringLiteral("001"))}, &r);
    r.BrevDescProb() = "FALLA PROVOCADA";
    const QString fallar = llamada("atc_grabar_interaccion", {Valor(Decimal(1)), Valor(QStringLiteral("001"))}, &r);
    const QString clave = llamada("prg_generar_indice", {Valor(QStringLiteral("SEG06"))}, nullptr);

    const Vuelta claves = correr(cadena, clientes, veces, [&](int) { return clave; });
    // One save in 50 is refused at its write.
    const Vuelta grabadas = correr(cadena, clientes, veces, [&](int i) { return i % 50 == 49 ? fallar : grabar; });

    odbc::Conexion cnx;
    Cursor c;
    if (!cnx.abrir(cadena).ok ||
        !cnx.ejecutar("Select Count(*) As Filas, Count(Distinct Id_Solicitud) As Distintas, "
                      "Max(Cast(Id_Solicitud As Unsigned)) As Mayor From atc_interaccion_registros "
                      "Where Id_SucAtencion = '" + sucursal + "' And Id_Interelacion = '001'",
                      &c).ok ||
        c.vacio()) {
        std::printf("no se pudo leer el registro de interacciones\n");
        return 1;
    }
    const qint64 filas = c.valor(0, "Filas").entero(), distintas = c.valor(0, "Distintas").entero(),
                 mayor = c.valor(0, "Mayor").entero();
    const double por_segundo = grabadas.hechas / grabadas.segundos, claves_segundo = claves.hechas / claves.segundos;
    const int esperadas_fallidas = clientes * (veces / 50);
    std::printf("clientes: %d x %d grabaciones en la sucursal %s, 2 %% provocadas a fallar\n"
                "grabadas: %d, fallidas: %d (provocadas: %d)\n"
                "correlativos guardados: %lld, distintos: %lld, mayor: %lld, huecos: %lld\n"
                "segundos: %.2f, grabaciones por segundo: %.0f\n"
                "claves de prg_generar_indice: %d en %.2f s, claves por segundo: %.0f\n"
                "razon grabaciones / claves: %.2f (meta: al menos 0.30)\n",
                clientes, veces, qPrintable(sucursal), grabadas.hechas, grabadas.fallidas, esperadas_fallidas,
                filas, distintas, mayor, mayor - distintas, grabadas.segundos, por_segundo, claves.hechas,
                claves.segundos, claves_segundo, por_segundo / claves_segundo);
    const bool bien = filas == distintas && filas == grabadas.hechas && grabadas.fallidas == esperadas_fallidas &&
                      claves.fallidas == 0;
    return bien ? 0 : 1;
}
