// The taxpayer lookup against a loopback HTTPS server with a certificate of
// the test's own.
#include <gtest/gtest.h>

#include <QFile>
#include <mutex>
#include <thread>

#include "tests/comun/entorno.h"
#include "tests/comun/servicio_guion.h"
#include "tests/comun/servidor_tls.h"
#include "core/ajustes.h"
#include "core/ajustes_instalacion.h"
#include "core/consulta_ruc.h"
#include "core/contexto.h"
#include "core/parametros.h"
#include "core/sistema.h"
#include "tools/instalacion.h"

namespace {

using prueba::Contestacion;
using ServicioRuc = prueba::ServicioGuion;

// The values hold an escaped quote, a letter outside ASCII and a " NO " with blanks at both ends.
// The success test expects each of them back exactly as it stands here, so a change to one needs
// the same change there.
const QByteArray kExito = R"({"status":200,"success":true,"message":"Exito","data":{
  "numero":"20123456789","nombre_o_razon_social":"AGUAS DEL \"VALLE\" S.A.","estado":"ACTIVO",
  "condicion":"HABIDO","departamento":"LA LIBERTAD","provincia":"TRUJILLO","distrito":"TRUJILLO",
  "direccion":"AV. ESPAÑA 123","direccion_completa":"AV. ESPAÑA 123, TRUJILLO - LA LIBERTAD",
  "es_agente_de_retencion":"SI, desde 01/01/2020","es_agente_de_percepcion":"NO",
  "es_buen_contribuyente":" NO ","ubigeo":["13","1301"]}})";

// The header checks look for this text in clear, whichever way API01 was stored.
const char* kToken = "tok-3f9a2c81";

// Google Test builds a new fixture object for each test, so the scripted server and its list of
// requests start empty every time. SetUp points the settings file at that server, and the tests
// reach the lookup through app().oSistema as the program does.
class ConsultaRuc : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(servicio.servidor().listo());
        // The total time of 1 is what the slow answer test depends on: the delay of its answer
        // must outlast it.
        usar_ajustes(servicio.servidor().certificado(), 1);
        app().oSet = std::make_unique<Proc_Sistema::Parametros>();
        // Kept enciphered with the folder's phrase, as an installation may keep it.
        app().oSet->poner("API01", app().oSistema->encriptar(kToken));
    }
    // The settings file and the parameters outlive the fixture object, so they are removed here.
    // Otherwise a later test would find the address of a server that has gone.
    void TearDown() override {
        app().oSet.reset();
        QFile::remove(ajustes::ruta(ajustes::kArchivoServicios));
    }
    // The base address is written with a closing slash, while the request line expected below has
    // a single slash before v1. A failed assertion in here ends only this helper, not the test
    // that called it.
    void usar_ajustes(const QString& certificados, int tiempo_total) {
        instalacion::ValoresServicios v;
        v.consulta_ruc = servicio.base() + "/";
        v.certificados = certificados;
        v.tiempo_conexion = 1;
        v.tiempo_total = tiempo_total;
        ASSERT_TRUE(instalacion::escribir_servicios(prueba::carpeta(), v, ajustes::frase_clave()));
    }
    Proc_Sistema::InfoRuc consultar(const QString& ruc = "20123456789") { return app().oSistema->obtener_info_ruc(ruc); }
    ServicioRuc servicio;
};

TEST_F(ConsultaRuc, RespuestaExitosaLlenaLosCamposQueTrae) {
    servicio.contestar({{200, kExito}});
    // The blanks around the number are dropped before the address is built, as the request line
    // checked below shows.
    const auto r = consultar(" 20123456789 ");
    ASSERT_TRUE(r.Valido);
    EXPECT_EQ(r.Respuesta, QString::fromUtf8(kExito));
    EXPECT_FALSE(r.Error);
    EXPECT_EQ(r.RUC, "20123456789");
    EXPECT_EQ(r.RazonSocial, "AGUAS DEL \"VALLE\" S.A.") << "an escaped quote belongs to the value";
    EXPECT_EQ(r.Estado, "ACTIVO");
    EXPECT_EQ(r.Condicion, "HABIDO");
    EXPECT_EQ(r.Departamento, "LA LIBERTAD");
    EXPECT_EQ(r.Provincia, "TRUJILLO");
    EXPECT_EQ(r.Distrito, "TRUJILLO");
    EXPECT_EQ(r.Direccion, QString::fromUtf8("AV. ESPAÑA 123"));
    EXPECT_EQ(r.DireccionCompleta, QString::fromUtf8("AV. ESPAÑA 123, TRUJILLO - LA LIBERTAD"));
    EXPECT_EQ(r.AgenteRetencion, "SI, desde 01/01/2020");
    EXPECT_EQ(r.AgentePercepcion, "NO");
    EXPECT_EQ(r.BuenContribuyente, " NO ");
    EXPECT_FALSE(r.UbigeoSunat) << "a member the answer lacks is not created";

    const auto p = servicio.peticiones();
    ASSERT_EQ(p.size(), 1u);
    EXPECT_TRUE(p[0].startsWith("GET /v1/ruc/info/20123456789 HTTP/1.1\r\n")) << p[0].constData();
    EXPECT_TRUE(p[0].contains(QByteArray("\r\nAuthorization: Bearer ") + kToken + "\r\n"));
    EXPECT_TRUE(p[0].contains("\r\nContent-Type: application/json\r\n"));
}

// con_respuesta tells whether the body is kept although the lookup failed, and error is the
// message expected, or nullopt when none may be set.
TEST_F(ConsultaRuc, RespuestasQueNoSonExito) {
    struct Caso {
        const char* que;
        std::vector<Contestacion> guion;
        bool con_respuesta;
        std::optional<QString> error;
    };
    // Status and body count separately. The 401 carries a message but leaves both Respuesta and
    // Error unset, whereas a 200 that is not JSON keeps its body and gets a fixed message. A
    // message that is a number, such as 404, is not taken as text.
    const Caso casos[] = {
        {"success false con su mensaje", {{200, R"({"success":false,"message":"RUC no encontrado"})"}}, true,
         "RUC no encontrado"},
        {"success false sin mensaje de texto", {{200, R"({"success":false,"message":404})"}}, true, std::nullopt},
        {"token rechazado", {{401, R"({"success":false,"message":"Token invalido"})"}}, false, std::nullopt},
        {"respuesta que no es JSON", {{200, "<html>Servicio en mantenimiento</html>"}}, true,
         QString::fromUtf8(Proc_Sistema::kSinCampoSuccess)},
        {"JSON sin success", {{200, R"({"data":{"numero":"20123456789"}})"}}, true,
         QString::fromUtf8(Proc_Sistema::kSinCampoSuccess)},
        {"redirección a otro servidor",
         {{302, "", 0, "Location: https://127.0.0.48:" + QByteArray::number(servicio.servidor().puerto()) + "/x\r\n"}},
         false, std::nullopt},
    };
    for (const Caso& c : casos) {
        servicio.contestar(c.guion);
        const auto r = consultar();
        EXPECT_FALSE(r.Valido) << c.que;
        EXPECT_EQ(bool(r.Respuesta), c.con_respuesta) << c.que;
        EXPECT_EQ(r.Error, c.error) << c.que;
        EXPECT_FALSE(r.RUC) << c.que;
    }
}

TEST_F(ConsultaRuc, RedireccionAlMismoServidorSeSigue) {
    // The second answer is served only if the client comes back, so two recorded requests prove
    // that the redirect was followed.
    servicio.contestar({{301, "", 0, "Location: " + servicio.base().toUtf8() + "/v2/ruc/20123456789\r\n"}, {200, kExito}});
    EXPECT_TRUE(consultar().Valido);
    const auto p = servicio.peticiones();
    ASSERT_EQ(p.size(), 2u);
    EXPECT_TRUE(p[1].startsWith("GET /v2/ruc/20123456789 ")) << p[1].constData();
}

TEST_F(ConsultaRuc, RespuestaLentaCortadaPorElTiempoTotal) {
    // The answer is a good one that comes too late, so the elapsed time is the only reason for the
    // empty result.
    servicio.contestar({{200, kExito, 2500}});
    const auto r = consultar();
    EXPECT_FALSE(r.Valido);
    EXPECT_FALSE(r.Respuesta);
    EXPECT_FALSE(r.Error);
}

TEST_F(ConsultaRuc, SinLaAutoridadDelServidorNoSeConfiaEnEl) {
    // This replaces the settings written by SetUp. The larger total time leaves room for the
    // handshake to fail by itself before the time limit could end the call.
    usar_ajustes(QString(), 5);
    servicio.contestar({{200, kExito}});
    EXPECT_FALSE(consultar().Valido);
    EXPECT_TRUE(servicio.peticiones().empty()) << "the request is never sent to an unverified peer";
}

TEST_F(ConsultaRuc, SoloSeEnviaUnNumeroDeOnceDigitos) {
    // Good answers are waiting, so a number that got past the check would yield a valid result and
    // a recorded request.
    servicio.contestar({{200, kExito}, {200, kExito}, {200, kExito}, {200, kExito}});
    // Length alone is not enough: "2012345678A" and "20123/56789" both have eleven characters and
    // are still refused.
    for (const char* ruc : {"2012345678", "201234567890", "", "           ", "2012345678A", "20123/56789", "../../admin"}) {
        const auto r = consultar(ruc);
        EXPECT_FALSE(r.Valido) << ruc;
        EXPECT_FALSE(r.Respuesta) << ruc;
    }
    EXPECT_TRUE(servicio.peticiones().empty());
}

TEST_F(ConsultaRuc, TokenEnClaroTambienSirve) {
    // Overwrites the enciphered value that SetUp stored under the same key.
    app().oSet->poner("API01", QString::fromLatin1(kToken));
    servicio.contestar({{200, kExito}});
    EXPECT_TRUE(consultar().Valido);
    ASSERT_EQ(servicio.peticiones().size(), 1u);
    EXPECT_TRUE(servicio.peticiones()[0].contains(QByteArray("Bearer ") + kToken + "\r\n"));
}

}  // namespace
