// virl-primer-administrador: makes the first administrator of an installed
// program folder when it has none yet. Run it from the program folder (the
// one holding Soporte/SetCnx.dll and Soporte/Frase.key). It prints the login
// name and the initial password once; the first login asks to change it.
#include <QCoreApplication>
#include <cstdio>

#include "core/contexto.h"
#include "tools/instalacion.h"

int main(int argc, char** argv) {
    QCoreApplication aplicacion(argc, argv);
    if (!preparar_conexion()) return 1;  // the default messenger has printed why
    const instalacion::PrimerAdministrador datos;
    const auto r = instalacion::crear_primer_administrador(datos);
    if (!r.error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(r.error));
        return 1;
    }
    if (!r.creado) {
        std::printf("El administrador %s ya existe: no se ha cambiado nada.\n", qPrintable(datos.id_user));
        return 0;
    }
    std::printf("Administrador creado.\n  Usuario: %s\n  Clave inicial: %s (se pide cambiarla al ingresar)\n",
                qPrintable(r.nombre), qPrintable(r.clave));
    return 0;
}
