#pragma once
// Installation of a program folder: its runtime folders, the pass phrase of
// the encipherment and the enciphered connection settings. The program only
// reads what this writes.
#include <QByteArray>
#include <QString>

namespace instalacion {

struct ValoresConexion {
    QString driver = QStringLiteral("MariaDB Unicode");
    QString servidor;
    QString usuario;
    QString clave;
    QString base_datos = QStringLiteral("virl");
};

void crear_carpetas(const QString& carpeta);
// The phrase of the folder, made (13 random characters) when the folder has
// none yet. The file is readable only by this user, also after a re-install
// of a folder whose file someone opened up.
QByteArray asegurar_frase(const QString& carpeta);
// Writes Soporte/SetCnx.dll, readable only by this user: one
// "Key|enciphered value" line per setting.
bool escribir_conexion(const QString& carpeta, const ValoresConexion& v, const QByteArray& frase);
// Random letters, digits and a few signs, from the system's source of randomness.
QString texto_al_azar(int largo);

// The settings of the outside services (read by ajustes::Instalacion). An
// empty value leaves the program's default.
struct ValoresServicios {
    QString consulta_ruc;           // base address of the taxpayer lookup
    QString mapa;                   // base address of the public web map
    QString mapa_teselas;           // address template of the map window's tiles
    QString geocodificacion;        // base address of the reverse geocoding
    QString clave_geocodificacion;  // written enciphered
    QString correo_remitente;
    int tiempo_conexion = 0;        // seconds; 0 leaves the default
    int tiempo_total = 0;
    int tiempo_geocodificacion = 0;
    QString certificados;           // trusted authorities (PEM file)
};
// Writes Soporte/SetServ.dll, readable only by this user.
bool escribir_servicios(const QString& carpeta, const ValoresServicios& v, const QByteArray& frase);

// The first administrator of an installation: a super-user with his staff
// record, active contract, area, position and profile, the branch "S01" and
// every entry of the menu. His initial password is random (told once in the
// result), enciphered with the program folder's phrase, and he must change it
// at his first login.
struct PrimerAdministrador {
    QString id_user = QStringLiteral("US000");
    QString nombre = QStringLiteral("ADMIN");
};
// The reference rows he hangs from (db/seed/60_administrador.sql carries them too).
inline constexpr const char* kPerfilAdministrador = "001";
inline constexpr const char* kPersonalAdministrador = "0000000001";
inline constexpr const char* kContratoAdministrador = "0000000001";
inline constexpr const char* kAreaAdministrador = "0000000001";
inline constexpr const char* kCargoAdministrador = "0000000002";
inline constexpr const char* kSucursalPrincipal = "S01";

// Within the 20 characters the login accepts.
inline constexpr int kLargoClaveInicial = 12;

struct ResultadoAdministrador {
    bool creado = false;  // false also when the user already existed
    QString nombre;       // login name and initial password, when created
    QString clave;
    QString error;        // why nothing could be made
};
// Needs the run context's services object (with the folder's phrase) and
// connection. Does nothing when the user already exists.
ResultadoAdministrador crear_primer_administrador(const PrimerAdministrador& datos = {});

}  // namespace instalacion
