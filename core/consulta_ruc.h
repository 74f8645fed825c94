#pragma once
// The taxpayer lookup: the registered name and address of a Peruvian tax
// number (RUC, 11 digits) from the taxpayer-lookup web service.
#include <QString>
#include <optional>

namespace red { class ClienteHttps; }

namespace Proc_Sistema {

// Every field but Valido is present only when the answer gave it.
struct InfoRuc {
    bool Valido = false;
    std::optional<QString> Respuesta;  // the whole answer, when its status was 200
    std::optional<QString> Error;      // only when "success" was missing or false
    std::optional<QString> RUC;
    std::optional<QString> RazonSocial;
    std::optional<QString> Estado;
    std::optional<QString> Condicion;
    std::optional<QString> Departamento;
    std::optional<QString> Provincia;
    std::optional<QString> Distrito;
    std::optional<QString> Direccion;
    std::optional<QString> DireccionCompleta;
    std::optional<QString> UbigeoSunat;
    std::optional<QString> AgenteRetencion;
    std::optional<QString> AgentePercepcion;
    std::optional<QString> BuenContribuyente;
};

inline const char* kSinCampoSuccess = "No se encontró campo success";

// One GET of base + "/v1/ruc/info/" + the number, with the token as a bearer
// token. Only 11 digits are ever sent; anything else returns at once.
InfoRuc consultar_ruc(const QString& ruc, const QString& direccion_base, const QString& token,
                      const red::ClienteHttps& cliente);

}  // namespace Proc_Sistema
