#include "tests/comun/entorno.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include "core/cnxbd.h"
#include "core/comprobacion.h"
#include "core/contexto.h"

namespace prueba {
namespace {
QTemporaryDir* g_carpeta = nullptr;
}

instalacion::ValoresConexion valores_servidor() {
    instalacion::ValoresConexion v;
    const QString dir = qEnvironmentVariable("VIRL_DB_DIR");
    if (dir.isEmpty()) return v;
    QFile clave(dir + "/clave_aplicacion");
    if (!clave.open(QIODevice::ReadOnly)) return v;
    v.servidor = qEnvironmentVariable("VIRL_DB_HOST", "127.0.0.1");
    v.usuario = "virl_app";
    v.clave = QString::fromUtf8(clave.readAll().trimmed());
    return v;
}

QString carpeta() { return g_carpeta ? g_carpeta->path() : QDir::currentPath(); }

void recrear_conexion() { preparar_conexion(); }

QString cadena_directa() {
    const auto v = valores_servidor();
    return "Driver={MariaDB Unicode};Server=" + v.servidor + ";Database=" + v.base_datos + ";UID=" + v.usuario +
           ";PWD=" + CnxBd::valor_en_cadena(v.clave) + ";Port=3306;Option=3;CHARSET=utf8mb4;";
}

QString clave_unica(const QString& prefijo, int largo) {
    static const char kSimbolos[] = "ABCDEFGHJKLMNPQRSTUVWXYZ0123456789";
    QString k = prefijo;
    while (k.size() < largo) k += QLatin1Char(kSimbolos[QRandomGenerator::global()->bounded(int(sizeof kSimbolos) - 1)]);
    return k;
}

// Called once by the test main, before any test.
void preparar_proceso() {
    // A programming error stops the test that met it.
    comprobacion::poner_fatales(true);
    g_carpeta = new QTemporaryDir();
    instalacion::crear_carpetas(g_carpeta->path());
    const QByteArray frase = instalacion::asegurar_frase(g_carpeta->path());
    instalacion::escribir_conexion(g_carpeta->path(), valores_servidor(), frase);
    QDir::setCurrent(g_carpeta->path());
    recrear_conexion();
}

}  // namespace prueba
