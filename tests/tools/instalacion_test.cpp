#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <sys/stat.h>

#include "core/ajustes.h"
#include "core/ajustes_instalacion.h"
#include "core/cifrado.h"
#include "tools/instalacion.h"

namespace {

mode_t modo(const QString& ruta) {
    struct stat s {};
    if (::stat(QFile::encodeName(ruta).constData(), &s) != 0) return 0;
    return s.st_mode & 07777;
}

QByteArray leer(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Installs `carpeta` as virl-instalar does.
bool instalar(const QString& carpeta) {
    instalacion::ValoresConexion v;
    v.servidor = "127.0.0.9";
    v.usuario = "virl_app";
    v.clave = "secreta";
    instalacion::crear_carpetas(carpeta);
    const QByteArray frase = instalacion::asegurar_frase(carpeta);
    return !frase.isEmpty() && instalacion::escribir_conexion(carpeta, v, frase) &&
           instalacion::escribir_servicios(carpeta, {}, frase);
}

// The phrase and the settings files are readable only by the installing user, on
// a first install and again on a re-install after someone opened them up;
// a re-install keeps the phrase, so what it enciphered stays readable.
TEST(Instalacion, FraseYAjustesSoloParaElDuenoTambienAlReinstalar) {
    QTemporaryDir dir;
    const QString frase = dir.path() + '/' + ajustes::kArchivoFrase;
    const QString conexion = dir.path() + '/' + ajustes::kArchivoConexion;
    const QString servicios = dir.path() + '/' + ajustes::kArchivoServicios;
    // Even a permissive umask gives no one else a look.
    const mode_t antes = ::umask(0);
    const bool instalada = instalar(dir.path());
    ::umask(antes);
    ASSERT_TRUE(instalada);
    EXPECT_EQ(modo(frase), 0600u);
    EXPECT_EQ(modo(conexion), 0600u);
    EXPECT_EQ(modo(servicios), 0600u);
    const QByteArray primera = leer(frase);

    struct Caso {
        const char* que;
        mode_t frase, conexion, servicios;
    };
    const Caso casos[] = {{"frase abierta", 0644, 0600, 0600},
                          {"conexión abierta", 0600, 0666, 0600},
                          {"servicios abiertos", 0600, 0600, 0640},
                          {"todos", 0755, 0644, 0644}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.que);
        ASSERT_EQ(::chmod(QFile::encodeName(frase).constData(), caso.frase), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(conexion).constData(), caso.conexion), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(servicios).constData(), caso.servicios), 0);
        ASSERT_TRUE(instalar(dir.path()));
        EXPECT_EQ(modo(frase), 0600u);
        EXPECT_EQ(modo(conexion), 0600u);
        EXPECT_EQ(modo(servicios), 0600u);
        EXPECT_EQ(leer(frase), primera);
        EXPECT_TRUE(leer(conexion).contains("Clave|" + cifrado::encriptar("secreta", primera.trimmed()).toLatin1()));
    }

    // A damaged phrase is made anew, just as closed.
    QFile f(frase);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("corta\n");
    f.close();
    ASSERT_EQ(::chmod(QFile::encodeName(frase).constData(), 0644), 0);
    ASSERT_TRUE(instalar(dir.path()));
    EXPECT_EQ(modo(frase), 0600u);
    EXPECT_EQ(leer(frase).trimmed().size(), 13);
}

}  // namespace
