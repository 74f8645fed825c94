/*
 * Asks a web service about one RUC and turns its JSON answer into an InfoRuc. The free function
 * does the request and the reading with all it needs passed in; the method of Sistema takes the
 * token from the parameters object and the address from the installation settings, then calls it.
 * Valido turns true at status 200 and goes back to false when the body does not report success.
 */
#include "core/consulta_ruc.h"

#include <nlohmann/json.hpp>

#include "core/ajustes_instalacion.h"
#include "core/cliente_https.h"
#include "core/contexto.h"
#include "core/parametros.h"
#include "core/sistema.h"

namespace Proc_Sistema {
namespace {

// Compares with '0' to '9' because QChar::isDigit also takes digits of other scripts, and the
// number goes into the request path as it is.
bool once_digitos(const QString& s) {
    if (s.size() != 11) return false;
    for (const QChar c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// A line break inside the token would end the Authorization header and begin another one, so
// control characters refuse the whole query.
bool texto_de_cabecera(const QString& s) {
    for (const QChar c : s)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f) return false;
    return true;
}

// Takes the JSON logical true and the text "true"; the number 1 or the text "True" counts as
// false.
bool es_verdadero(const nlohmann::json& v) { return v.is_boolean() ? v.get<bool>() : v.is_string() && v.get<std::string>() == "true"; }

}  // namespace

InfoRuc consultar_ruc(const QString& ruc, const QString& direccion_base, const QString& token,
                      const red::ClienteHttps& cliente) {
    InfoRuc r;
    const QString numero = ruc.trimmed();
    const QString clave = token.trimmed();
    if (!once_digitos(numero) || !texto_de_cabecera(clave)) return r;

    QString base = direccion_base.trimmed();
    while (base.endsWith('/')) base.chop(1);
    const red::RespuestaHttp http =
        cliente.get(base + "/v1/ruc/info/" + numero,
                    {{"Authorization", "Bearer " + clave.toUtf8()}, {"Content-Type", "application/json"}});
    if (!http.recibida || http.estado != 200) return r;

    r.Valido = true;
    // Kept before the body is parsed, so the raw answer is still there when the checks below
    // reject it.
    r.Respuesta = QString::fromUtf8(http.cuerpo);
    // With exceptions off, a malformed body gives a discarded value, which is no object and so
    // ends in the branch for a missing "success".
    const auto j = nlohmann::json::parse(http.cuerpo.constData(), http.cuerpo.constData() + http.cuerpo.size(), nullptr,
                                         false);
    if (!j.is_object() || !j.contains("success")) {
        r.Valido = false;
        r.Error = QString::fromUtf8(kSinCampoSuccess);
        return r;
    }
    if (!es_verdadero(j["success"])) {
        r.Valido = false;
        if (j.contains("message") && j["message"].is_string())
            r.Error = QString::fromStdString(j["message"].get<std::string>());
        return r;
    }
    // The taxpayer's members come in "data"; an answer without it carries them at the top.
    const nlohmann::json& datos = j.contains("data") && j["data"].is_object() ? j["data"] : j;
    const std::pair<const char*, std::optional<QString> InfoRuc::*> miembros[] = {
        {"numero", &InfoRuc::RUC},
        {"nombre_o_razon_social", &InfoRuc::RazonSocial},
        {"estado", &InfoRuc::Estado},
        {"condicion", &InfoRuc::Condicion},
        {"departamento", &InfoRuc::Departamento},
        {"provincia", &InfoRuc::Provincia},
        {"distrito", &InfoRuc::Distrito},
        {"direccion", &InfoRuc::Direccion},
        {"direccion_completa", &InfoRuc::DireccionCompleta},
        {"ubigeo_sunat", &InfoRuc::UbigeoSunat},
        {"es_agente_de_retencion", &InfoRuc::AgenteRetencion},
        {"es_agente_de_percepcion", &InfoRuc::AgentePercepcion},
        {"es_buen_contribuyente", &InfoRuc::BuenContribuyente},
    };
    // A member that is absent, null or not a text leaves its field unset, so a logical or a number
    // is not converted.
    for (const auto& [nombre, campo] : miembros) {
        const auto it = datos.find(nombre);
        if (it != datos.end() && it->is_string()) r.*campo = QString::fromStdString(it->get<std::string>());
    }
    return r;
}

}  // namespace Proc_Sistema

namespace Proc_Sistema {

InfoRuc Sistema::obtener_info_ruc(const QString& ruc) const {
    // The token may be kept enciphered with the folder's phrase; a plain one works too.
    const QString guardado = app().oSet ? app().oSet->valor("API01").t() : QString();
    const QString descifrado = desencriptar(guardado);
    const auto ajustes = ajustes::Instalacion::leer();
    return consultar_ruc(ruc, ajustes.direccion_consulta_ruc(), descifrado.isEmpty() ? guardado : descifrado,
                         red::ClienteHttps(ajustes));
}

}  // namespace Proc_Sistema
