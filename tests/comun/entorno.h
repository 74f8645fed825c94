#pragma once
// The world every test process runs in: a program folder of its own (the
// working folder), installed for the test server that scripts/test starts
// (VIRL_DB_DIR, VIRL_DB_HOST), with the services object and the connection
// object of the run context created.
#include <QString>

#include "tools/instalacion.h"

namespace prueba {

// Settings of the test server; empty servidor when none was started.
instalacion::ValoresConexion valores_servidor();
// The folder made for this process.
QString carpeta();
// Builds the run context's services and connection objects again, after a
// test rewrote the settings.
void recrear_conexion();
// A direct connection text for checks that go around the program.
QString cadena_directa();
// A key of `largo` characters that no other test process (nor an earlier run
// on the same database) will make.
QString clave_unica(const QString& prefijo, int largo);

}  // namespace prueba

// Fails the test at once when no test server was configured.
#define REQUIERE_SERVIDOR()                                                                        \
    do {                                                                                          \
        if (prueba::valores_servidor().servidor.isEmpty())                                        \
            GTEST_FAIL() << "Sin servidor de pruebas: ejecute las pruebas con scripts/test";      \
    } while (0)
