// Keys under concurrency: 16 clients ask prg_generar_indice for the same table
// code 500 times each, each call on a connection of its own as the program
// does; checks that no key is handed out twice and prints the keys per second.
//   virl-bench-indices [clientes] [veces] [codigo]   (run from an installed program folder)
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSet>
#include <cstdio>
#include <mutex>
#include <thread>

#include "core/cnxbd.h"
#include "core/contexto.h"
#include "core/gestor_bd.h"

int main(int argc, char** argv) {
    QCoreApplication qapp(argc, argv);
    const int clientes = argc > 1 ? atoi(argv[1]) : 16;
    const int veces = argc > 2 ? atoi(argv[2]) : 500;
    const QString codigo = argc > 3 ? argv[3] : "SEG06";
    if (!preparar_conexion()) return 1;  // the default messenger has printed why
    const QString cadena = app().oConexion->cadena;
    Gestor_bd::MySql m;
    m.set_procedimiento("prg_generar_indice");
    m.add_parametro(codigo);
    m.generar_comando();
    const QString llamada = m.comando;

    std::mutex candado;
    QList<QString> claves;
    int fallos = 0;
    QElapsedTimer t;
    t.start();
    std::vector<std::thread> hilos;
    for (int c = 0; c < clientes; ++c) {
        hilos.emplace_back([&] {
            QList<QString> mias;
            int mis_fallos = 0;
            odbc::Conexion cnx;
            for (int i = 0; i < veces; ++i) {
                Cursor r;
                if (!cnx.abrir(cadena).ok || !cnx.ejecutar(llamada, &r).ok || r.vacio()) ++mis_fallos;
                else mias << r.texto(0, "Indice");
                cnx.cerrar();
            }
            std::lock_guard<std::mutex> g(candado);
            claves << mias;
            fallos += mis_fallos;
        });
    }
    for (auto& h : hilos) h.join();
    const double segundos = double(t.nsecsElapsed()) / 1e9;
    const QSet<QString> unicas(claves.begin(), claves.end());
    std::printf("clientes: %d x %d llamadas, codigo %s\nclaves: %lld, distintas: %lld, fallos: %d\n"
                "segundos: %.2f\nclaves por segundo: %.0f\n",
                clientes, veces, qPrintable(codigo), qint64(claves.size()), qint64(unicas.size()), fallos, segundos,
                claves.size() / segundos);
    return unicas.size() == claves.size() && fallos == 0 ? 0 : 1;
}
