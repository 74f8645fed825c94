// Times one data operation through the gateway (open, one call, close) against
// the same call on a connection held open, in one run (alternate blocks of
// each), and prints the ratio.
//   virl-bench-pasarela [veces]   (run from an installed program folder)
#include <QCoreApplication>
#include <algorithm>
#include <QElapsedTimer>
#include <cstdio>

#include "core/cnxbd.h"
#include "core/contexto.h"
#include "core/gestor_bd.h"

int main(int argc, char** argv) {
    QCoreApplication qapp(argc, argv);
    const int veces = argc > 1 ? atoi(argv[1]) : 2000;
    if (!preparar_conexion()) return 1;  // the default messenger has printed why
    auto& cnx = *app().oConexion;
    auto llamada = [](long h) {
        Gestor_bd::MySql m;
        m.set_procedimiento("segusuarios_obtener_x_id_user");
        m.add_parametro("US000");
        return m.ejecuta(h, Cursor::nuevo_nombre());
    };
    // Warm-up: the pool and the server's caches.
    for (int i = 0; i < 50; ++i) { cnx.conectar(); llamada(cnx.cnx); cnx.desconectar(); }

    // The two are timed in alternate blocks, so that both see the same load
    // of the machine.
    constexpr int kBloque = 100;
    qint64 por_pasarela = 0, en_sostenida = 0;
    QElapsedTimer t;
    for (int hechas = 0; hechas < veces; hechas += kBloque) {
        const int n = std::min(kBloque, veces - hechas);
        t.start();
        for (int i = 0; i < n; ++i) { cnx.conectar(); llamada(cnx.cnx); cnx.desconectar(); }
        por_pasarela += t.nsecsElapsed();
        cnx.conectar();
        t.start();
        for (int i = 0; i < n; ++i) llamada(cnx.cnx);
        en_sostenida += t.nsecsElapsed();
        cnx.desconectar();
    }
    const double por_operacion = double(por_pasarela) / veces / 1e6;
    const double sostenida = double(en_sostenida) / veces / 1e6;

    std::printf("operaciones: %d\nabrir+llamar+cerrar: %.3f ms\nconexion sostenida: %.3f ms\nrazon: %.2f\n", veces,
                por_operacion, sostenida, por_operacion / sostenida);
    return 0;
}
