#include "tests/comun/entorno.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

#include "core/cnxbd.h"
#include "core/comprobacion.h"
#include "core/contexto.h"
#include "core/cursor.h"
#include "core/odbc.h"

namespace prueba {
namespace {
std::unique_ptr<QTemporaryDir> g_carpeta;
}

instalacion::ValoresConexion valores_servidor() {
    instalacion::ValoresConexion v;
    const QString dir = qEnvironmentVariable("VIRL_DB_DIR");
    if (dir.isEmpty()) return v;
    QFile clave(dir + "/clave_aplicacion");
    if (!clave.open(QIODevice::ReadOnly)) return v;
    // The address the fixture started the server on.
    QFile direccion(dir + "/servidor");
    if (!direccion.open(QIODevice::ReadOnly)) return v;
    v.servidor = QString::fromUtf8(direccion.readAll().trimmed());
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

namespace {
// The next number of a code of the key registry; 0 when none comes.
qint64 siguiente(const QString& codigo) {
    odbc::Conexion c;
    Cursor filas;
    if (!c.abrir(cadena_directa()).ok || !c.ejecutar("Call prg_generar_indice('" + codigo + "')", &filas).ok ||
        filas.filas() != 1)
        return 0;
    return filas.texto(0, "Indice").toLongLong();
}
}  // namespace

qint32 numero_unico() {
    const qint64 n = siguiente("ZPNUM");
    if (n <= 0) ADD_FAILURE() << "Sin número de prueba (ZPNUM)";
    return qint32(n);
}

QString clave_unica(const QString& prefijo, int largo) {
    // The counter of code ZPnn (nn: the characters to fill) in the key
    // registry of the test database: no two processes, and no two runs on
    // one database, get the same number. It is written in capital letters
    // only (never a digit, so never a seed's numeric key), in their sorted
    // order: keys taken one after another sort in the order they were taken,
    // whatever the number, so a list ordered by key is the order written.
    static const char kSimbolos[] = "ABCDEFGHJKLMNPQRSTUVWXYZ";
    constexpr int kBase = int(sizeof kSimbolos) - 1;
    const int libres = largo - int(prefijo.size());
    const QString codigo = QString("ZP%1").arg(libres, 2, 10, QLatin1Char('0'));
    const qint64 n = libres >= 1 && libres <= 12 ? siguiente(codigo) : 0;
    QString cola;
    for (qint64 resto = n; resto > 0; resto /= kBase) cola.prepend(QLatin1Char(kSimbolos[resto % kBase]));
    if (n <= 0 || cola.size() > libres) {
        ADD_FAILURE() << "Sin clave de prueba de " << libres << " caracteres libres (" << codigo.toStdString() << ")";
        return prefijo + QString(std::max(libres, 0), QLatin1Char('?'));
    }
    return prefijo + QString(libres - cola.size(), QLatin1Char(kSimbolos[0])) + cola;
}

// Called once by the test main, before any test.
void preparar_proceso() {
    // A programming error stops the test that met it.
    comprobacion::poner_fatales(true);
    g_carpeta = std::make_unique<QTemporaryDir>();
    instalacion::crear_carpetas(g_carpeta->path());
    const QByteArray frase = instalacion::asegurar_frase(g_carpeta->path());
    instalacion::escribir_conexion(g_carpeta->path(), valores_servidor(), frase);
    QDir::setCurrent(g_carpeta->path());
    recrear_conexion();
}

// Called once by the test main, after the tests: the run context goes
// before the folder it reads, and the folder is removed.
void terminar_proceso() {
    QDir::setCurrent(QDir::tempPath());
    app().vaciar();
    g_carpeta.reset();
}

}  // namespace prueba
