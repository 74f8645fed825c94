#pragma once
// The world every test process runs in: a program folder of its own (the
// working folder, removed at the end), installed for the test server that
// CTest's fixture starts (VIRL_DB_DIR, tests/servidor_pruebas), with the
// services object and the connection object of the run context created.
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
// A key of `largo` characters, `prefijo` first, that no other test process
// (nor an earlier run on the same database) will make: its number comes from
// the key registry. A registry that cannot give one fails the test.
QString clave_unica(const QString& prefijo, int largo);
// A number no other test process gets, from the key registry likewise.
qint32 numero_unico();

}  // namespace prueba

// Fails the test at once when no test server was configured.
#define REQUIERE_SERVIDOR()                                                                        \
    do {                                                                                          \
        if (prueba::valores_servidor().servidor.isEmpty())                                        \
            GTEST_FAIL() << "Sin servidor de pruebas: ejecute las pruebas con ctest o scripts/test";      \
    } while (0)
