// virl-instalar: prepares a program folder for a database server.
//   virl-instalar --carpeta DIR --servidor HOST --usuario USER --clave-archivo FILE [--base NAME] [--driver NAME]
//                 [--consulta-ruc URL] [--mapa URL] [--mapa-teselas TEMPLATE] [--geocodificacion URL]
//                 [--geocodificacion-clave-archivo FILE] [--tiempo-geocodificacion S]
//                 [--correo-remitente ADDRESS] [--tiempo-conexion S] [--tiempo-total S] [--certificados PEM]
// Passwords and keys are read from files, never from the command line.
#include <QCoreApplication>
#include <QFile>
#include <cstdio>

#include "tools/instalacion.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    auto opcion = [&](const QString& nombre, const QString& defecto = {}) {
        const int i = a.indexOf(nombre);
        return i >= 0 && i + 1 < a.size() ? a[i + 1] : defecto;
    };
    const QString carpeta = opcion("--carpeta");
    instalacion::ValoresConexion v;
    v.servidor = opcion("--servidor", "127.0.0.1");
    v.usuario = opcion("--usuario", "virl_app");
    v.base_datos = opcion("--base", v.base_datos);
    v.driver = opcion("--driver", v.driver);
    QFile clave(opcion("--clave-archivo"));
    if (carpeta.isEmpty() || !clave.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "uso: virl-instalar --carpeta DIR --servidor HOST --usuario USER --clave-archivo FILE\n");
        return 2;
    }
    v.clave = QString::fromUtf8(clave.readAll().trimmed());

    instalacion::ValoresServicios s;
    s.consulta_ruc = opcion("--consulta-ruc");
    s.mapa = opcion("--mapa");
    s.mapa_teselas = opcion("--mapa-teselas");
    s.geocodificacion = opcion("--geocodificacion");
    s.correo_remitente = opcion("--correo-remitente");
    s.tiempo_conexion = opcion("--tiempo-conexion").toInt();
    s.tiempo_total = opcion("--tiempo-total").toInt();
    s.tiempo_geocodificacion = opcion("--tiempo-geocodificacion").toInt();
    s.certificados = opcion("--certificados");
    const QString archivo_clave_geo = opcion("--geocodificacion-clave-archivo");
    if (!archivo_clave_geo.isEmpty()) {
        QFile f(archivo_clave_geo);
        if (!f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "No se pudo leer %s\n", qPrintable(archivo_clave_geo));
            return 2;
        }
        s.clave_geocodificacion = QString::fromUtf8(f.readAll().trimmed());
    }

    instalacion::crear_carpetas(carpeta);
    const QByteArray frase = instalacion::asegurar_frase(carpeta);
    if (frase.isEmpty() || !instalacion::escribir_conexion(carpeta, v, frase) ||
        !instalacion::escribir_servicios(carpeta, s, frase)) {
        std::fprintf(stderr, "No se pudo escribir la configuración en %s\n", qPrintable(carpeta));
        return 1;
    }
    return 0;
}
