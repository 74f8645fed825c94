// virl: the production start of VIRL 4.0. Run it from the program folder
// (the one holding Soporte/SetCnx.dll).
#include <QApplication>

#include "app/arranque.h"
#include "ui/base/estilo.h"
#include "ui/base/traducciones.h"
#include "ui/base/mensajero_ventanas.h"

int main(int argc, char** argv) {
    QApplication aplicacion(argc, argv);
    estilo::aplicar();
    traducciones::cargar_qt();
    controles_base::instalar_mensajero();
    int resultado = 0;
    if (arranque::main_sistema()) resultado = aplicacion.exec();
    arranque::liberar();
    return resultado;
}
