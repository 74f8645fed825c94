#include <gtest/gtest.h>

#include <QFile>
#include <functional>

#include "core/ajustes.h"
#include "core/cifrado.h"
#include "core/cnxbd.h"
#include "core/comprobacion.h"
#include "core/contexto.h"
#include "core/datos_base.h"
#include "core/mensajes.h"
#include "core/parametros.h"
#include "core/sistema.h"
#include "tests/comun/entorno.h"
#include "tests/comun/sql_prueba.h"

namespace {

// Each case spoils the settings file of the test folder in its own way; the
// real settings are put back after.
class Preparacion : public ::testing::Test {
protected:
    void TearDown() override {
        instalacion::escribir_conexion(prueba::carpeta(), prueba::valores_servidor(), ajustes::frase_clave());
        prueba::recrear_conexion();
        app().oSet.reset();
    }
    static QString ruta() { return ajustes::ruta(ajustes::kArchivoConexion); }
    static void escribir(const QByteArray& contenido) {
        QFile f(ruta());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(contenido);
    }
    // A wrong phrase still gives valid padding now and then (about 1 value in
    // 256); take one under which none of the five values deciphers.
    static QByteArray otra_frase(const QByteArray& buena) {
        for (int i = 0;; ++i) {
            const QByteArray otra = "otra frase " + QByteArray::number(i);
            bool alguno = false;
            for (const char* v : {"MariaDB Unicode", "127.0.0.254", "u", "p", "b"})
                alguno |= !cifrado::desencriptar(cifrado::encriptar(v, otra), buena).isEmpty();
            if (!alguno) return otra;
        }
    }
    // The five settings of a usable file, enciphered with `frase`, but for `sin`.
    static QByteArray archivo(const QByteArray& frase, const QString& sin = {}) {
        const std::pair<const char*, const char*> filas[] = {
            {"Driver", "MariaDB Unicode"}, {"Servidor", "127.0.0.254"}, {"Usuario", "u"}, {"Clave", "p"}, {"Base_Datos", "b"}};
        QByteArray t;
        for (const auto& [clave, valor] : filas)
            if (sin != clave) t += QByteArray(clave) + "|" + cifrado::encriptar(valor, frase).toLatin1() + "\r\n";
        return t;
    }
};

TEST_F(Preparacion, AjustesInserviblesDetienenConUnMensajeQueNombraElArchivo) {
    const QByteArray frase = ajustes::frase_clave();
    struct Caso {
        const char* que;
        std::function<void()> estropear;
        QString dice;
    };
    const Caso casos[] = {
        {"sin archivo", [] { QFile::remove(ruta()); }, "No existe o no se puede abrir"},
        {"falta una clave", [&] { escribir(archivo(frase, "Clave")); }, "no tiene los datos Clave"},
        {"un valor dañado",
         [&] { escribir(archivo(frase, "Servidor") + "Servidor|" + QByteArray("no es cifrado").toBase64() + "\r\n"); },
         "no se pueden descifrar (Servidor)"},
        {"cifrado con otra frase", [&] { escribir(archivo(otra_frase(frase))); },
         "no se pueden descifrar (Driver, Servidor, Usuario, Clave, Base_Datos)"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.que);
        caso.estropear();
        mensajes::GuionActivo g;
        EXPECT_FALSE(preparar_contexto());
        // One message, and nothing asked of the database: no connection message, no parameters.
        ASSERT_EQ(g.guion.mostrados.size(), 1u) << g.guion.textos().join(" / ").toStdString();
        const QString problema = g.guion.mostrados[0].texto;
        EXPECT_EQ(g.guion.mostrados[0].tipo, "M");
        EXPECT_TRUE(problema.contains(ruta())) << problema.toStdString();
        EXPECT_TRUE(problema.contains(caso.dice)) << problema.toStdString();
        ASSERT_TRUE(app().oSistema && app().oConexion && app().oSet);
        EXPECT_FALSE(app().oSet->tiene("PRG00"));
    }

    // A whole file passes; a blank plain value (written as empty text) is no fault.
    escribir(archivo(frase, "Clave") + "Clave|\r\n");
    EXPECT_TRUE(preparar_conexion());
    EXPECT_EQ(app().oConexion->clave_user, "");
}

TEST_F(Preparacion, LaConexionSinServiciosNoSeCae) {
    // The wrong order: nothing deciphers, and the settings are reported so.
    escribir(archivo(ajustes::frase_clave()));
    app().oConexion.reset();
    app().oSistema.reset();
    CnxBd::cnxmysql c;
    EXPECT_EQ(c.ilegibles(), QStringList({"Driver", "Servidor", "Usuario", "Clave", "Base_Datos"}));
    EXPECT_EQ(c.servidor, "");
    EXPECT_EQ(c.conectar(), 0);
}

TEST_F(Preparacion, DatosSinConexionFallanSinCaerse) {
    // Parameters loaded before the connection exists: a programming error,
    // checked in every build; in a release run the operation just fails.
    comprobacion::NoFatales release;
    mensajes::GuionActivo g;
    app().oConexion.reset();
    Proc_Sistema::Parametros p;
    p.cargar_parametros();
    EXPECT_FALSE(p.tiene("PRG00"));
    prueba::Sql d;
    EXPECT_EQ(d.llamar("prg_generar_indice", {"SEG06"}), -1);
    EXPECT_TRUE(d.ejecuta_sql_cursor("Select 1").fallido());
    EXPECT_EQ(d.ejecuta_sql("Select 1"), -1);
}

}  // namespace
