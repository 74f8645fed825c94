#pragma once
// The installation's settings beyond the connection: where the outside
// services answer, their keys, the time limits of every outside call and the
// sender mailbox of the e-mail. One file in Soporte/, written by the
// installer and only read here: "Name|value" lines; keys and tokens are kept
// enciphered with the folder's phrase and deciphered only when asked for.
#include <QByteArray>
#include <QHash>
#include <QString>

namespace ajustes {

inline const char* kArchivoServicios = "Soporte/SetServ.dll";

// The names of the file's lines.
namespace clave {
inline const char* kConsultaRuc = "Consulta_RUC";          // base address of the taxpayer lookup
inline const char* kMapa = "Mapa";                         // base address of the public web map
inline const char* kMapaTeselas = "Mapa_Teselas";          // address template of the tiles of the map window
inline const char* kGeocodificacion = "Geocodificacion";   // base address of the reverse geocoding
inline const char* kGeocodificacionClave = "Geocodificacion_Clave";  // enciphered
inline const char* kTiempoGeocodificacion = "Tiempo_Geocodificacion";  // seconds for a whole reverse geocoding
inline const char* kCorreoRemitente = "Correo_Remitente";  // sender mailbox of every e-mail
inline const char* kTiempoConexion = "Tiempo_Conexion";    // seconds to reach an outside service
inline const char* kTiempoTotal = "Tiempo_Total";          // seconds for a whole outside call
inline const char* kCertificados = "Certificados";         // trusted authorities (PEM); empty: the system's
}  // namespace clave

inline const char* kConsultaRucPorDefecto = "https://api.factiliza.com";
inline const char* kGeocodificacionPorDefecto = "https://api.geoapify.com";
inline const char* kMapaPorDefecto = "https://www.google.com";
// Raster tiles by subdomain ({s}), zoom and position.
inline const char* kMapaTeselasPorDefecto = "https://{s}.tile.openstreetmap.org/{z}/{x}/{y}.png";
inline constexpr int kTiempoGeocodificacionPorDefecto = 10;
inline constexpr int kTiempoConexionPorDefecto = 10;
inline constexpr int kTiempoTotalPorDefecto = 30;

class Instalacion {
public:
    // The settings of the program folder (missing file: every default).
    static Instalacion leer();
    static Instalacion leer_de(const QString& ruta_archivo, const QByteArray& frase);

    QString direccion_consulta_ruc() const;
    QString direccion_mapa() const;
    QString plantilla_teselas() const;
    QString direccion_geocodificacion() const;
    // Deciphered at each call; never keep it, log it or show it.
    QString clave_geocodificacion() const { return secreto(clave::kGeocodificacionClave); }
    QString correo_remitente() const { return valor(clave::kCorreoRemitente); }
    int tiempo_conexion_ms() const;
    int tiempo_total_ms() const;
    // Both the connect and the whole-call limit of the reverse geocoding,
    // which the map window waits for without answering the operator.
    int tiempo_geocodificacion_ms() const;
    QString certificados() const { return valor(clave::kCertificados); }

    QString valor(const QString& nombre) const { return valores_.value(nombre).trimmed(); }

private:
    QString secreto(const QString& nombre) const;
    int segundos(const QString& nombre, int defecto) const;
    QHash<QString, QString> valores_;
    QByteArray frase_;
};

}  // namespace ajustes
