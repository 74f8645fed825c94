/*
 * Writes the services settings with the installer's routine and reads them back through the
 * settings class, all on one path and in one test. The order carries the meaning: with the file
 * removed the class answers its defaults, then the file is written, its raw bytes and permissions
 * are inspected, and a second read must return each written value. A last read under another
 * phrase must give no key.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "core/ajustes.h"
#include "core/ajustes_instalacion.h"
#include "core/cifrado.h"
#include "tests/comun/entorno.h"
#include "tools/instalacion.h"

namespace {

TEST(AjustesInstalacion, ElInstaladorEscribeYLaClaseLee) {
    const QString ruta = ajustes::ruta(ajustes::kArchivoServicios);
    QFile::remove(ruta);
    {
        const auto a = ajustes::Instalacion::leer();
        EXPECT_EQ(a.direccion_consulta_ruc(), ajustes::kConsultaRucPorDefecto);
        // The constants are in seconds and the getters answer milliseconds; the 4 written below
        // comes back as 4000.
        EXPECT_EQ(a.tiempo_conexion_ms(), ajustes::kTiempoConexionPorDefecto * 1000);
        EXPECT_EQ(a.tiempo_total_ms(), ajustes::kTiempoTotalPorDefecto * 1000);
        EXPECT_TRUE(a.clave_geocodificacion().isEmpty());
        EXPECT_EQ(a.direccion_geocodificacion(), ajustes::kGeocodificacionPorDefecto);
        EXPECT_EQ(a.plantilla_teselas(), ajustes::kMapaTeselasPorDefecto);
        EXPECT_EQ(a.direccion_mapa(), ajustes::kMapaPorDefecto);
        EXPECT_EQ(a.tiempo_geocodificacion_ms(), 10000);
    }
    instalacion::ValoresServicios v;
    v.consulta_ruc = "https://ruc.example.pe";
    v.geocodificacion = "https://geo.example.pe";
    v.clave_geocodificacion = "0123456789abcdef0123456789abcdef";
    v.correo_remitente = "facturacion@aguas.example.pe";
    v.tiempo_conexion = 4;
    v.tiempo_total = 12;
    v.mapa_teselas = "https://teselas.example.pe/{z}/{x}/{y}.png";
    v.mapa = "https://mapas.example.pe";
    v.tiempo_geocodificacion = 3;
    v.certificados = "/etc/ssl/certs/ca-certificates.crt";
    ASSERT_TRUE(instalacion::escribir_servicios(prueba::carpeta(), v, ajustes::frase_clave()));

    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_FALSE(f.readAll().contains(v.clave_geocodificacion.toLatin1())) << "a key is never stored in the clear";
    // Zero means that neither the group nor others may read the file; the owner's bits are left
    // out of the mask.
    EXPECT_EQ(f.permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), 0);

    const auto a = ajustes::Instalacion::leer();
    EXPECT_EQ(a.direccion_consulta_ruc(), v.consulta_ruc);
    EXPECT_EQ(a.direccion_geocodificacion(), v.geocodificacion);
    EXPECT_EQ(a.clave_geocodificacion(), v.clave_geocodificacion);
    EXPECT_EQ(a.correo_remitente(), v.correo_remitente);
    EXPECT_EQ(a.tiempo_conexion_ms(), 4000);
    EXPECT_EQ(a.tiempo_total_ms(), 12000);
    EXPECT_EQ(a.plantilla_teselas(), v.mapa_teselas);
    EXPECT_EQ(a.direccion_mapa(), v.mapa);
    EXPECT_EQ(a.tiempo_geocodificacion_ms(), 3000);
    EXPECT_EQ(a.certificados(), v.certificados);
    // A wrong phrase still gives valid padding about once in 256: take one
    // under which the stored key does not decipher.
    const QString cifrada = cifrado::encriptar(v.clave_geocodificacion, ajustes::frase_clave());
    QByteArray otra = "otra frase";
    // Tries "otra frase", then "otra frase 0", "otra frase 1" and so on. Encrypting the same text
    // under the same phrase always gives the same output, so cifrada equals the value stored in
    // the file.
    for (int i = 0; !cifrado::desencriptar(cifrada, otra).isEmpty(); ++i) otra = "otra frase " + QByteArray::number(i);
    EXPECT_TRUE(ajustes::Instalacion::leer_de(ruta, otra).clave_geocodificacion().isEmpty())
        << "another folder's phrase deciphers nothing";
    QFile::remove(ruta);
}

}  // namespace
