// virl-prueba-correo: the test send of the e-mail account. Run it from the
// program folder; it sends a fixed plain-text message to the given address
// with the account of the parameters and prints "ENVIO OK" or why not.
//   virl-prueba-correo ADDRESS
#include <QCoreApplication>
#include <cstdio>

#include "core/contexto.h"
#include "datos/security/datos_correos.h"

int main(int argc, char** argv) {
    QCoreApplication aplicacion(argc, argv);
    const QStringList a = aplicacion.arguments();
    if (a.size() != 2) {
        std::fprintf(stderr, "uso: virl-prueba-correo DIRECCION\n");
        return 2;
    }
    if (!preparar_contexto()) return 1;  // the default messenger has printed why
    // The default messenger prints what the send shows.
    return Datos::prueba_correo(a[1]) ? 0 : 1;
}
