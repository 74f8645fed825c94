#pragma once
// The e-mail sender: one message with an HTML body and attached files through
// the utility's SMTP server, over TLS and with the account's login. It makes
// no database call of its own; the account comes from the parameters (the
// password enciphered, deciphered only for one send) and the sender mailbox
// from the installation settings.
#include <QString>

#include "core/datos_base.h"

namespace Datos {

// The transport settings of one send. Holds the deciphered password: it lives
// only as long as that send and is wiped when it goes.
struct ConfiguracionCorreo {
    QString servidor;
    int puerto = 465;
    QString usuario;
    QString clave;
    bool ssl = true;
    int tiempo_conexion_s = 30;
    ConfiguracionCorreo() = default;
    ConfiguracionCorreo(const ConfiguracionCorreo&) = delete;
    ConfiguracionCorreo& operator=(const ConfiguracionCorreo&) = delete;
    ConfiguracionCorreo(ConfiguracionCorreo&& o) noexcept { *this = std::move(o); }
    ConfiguracionCorreo& operator=(ConfiguracionCorreo&& o) noexcept;
    ~ConfiguracionCorreo();
};

class Correos : public aa_clase_base_datos_aa {
public:
    QString destino;
    QString asunto;
    QString ruta_adjunto;
    int numadjuntos = 0;
    QString contenido;

    // Server EML02, port EML03, login EML05 with EML06 deciphered, TLS on.
    ConfiguracionCorreo setear_configuracion() const;
    // Sends one message; true once the server accepted it. False, with
    // nothing sent, for an empty destination, subject or content, for a
    // destination or subject that holds a line break, or for an attachment
    // that is not there; false too when the server refused it. The reason of
    // a false is in error().
    bool enviar_correo(const QString& destino, const QString& asunto, const QString& contenido,
                       const QString& adjuntos);
    // No desktop mail client is automated on this platform.
    bool verifica_outlook() const { return false; }

    const QString& error() const { return error_; }

private:
    QString error_;
};

// The test send: a fixed plain-text message from the sender mailbox to the
// given address; shows "ENVIO OK" once the server accepted it, otherwise why not.
bool prueba_correo(const QString& destinatario);

inline const char* kRemitenteNombre = "TALMERO";
inline const char* kSaltoDeLinea = "El destino o el asunto del correo contiene un salto de línea";
inline const char* kSinRemitente = "La instalación no tiene el remitente de los correos (Correo_Remitente)";
inline const char* kSinClaveCorreo = "La clave de la cuenta de correo (EML06) no se pudo descifrar";
inline const char* kSinAdjunto = "No se encontró el archivo adjunto: ";

}  // namespace Datos
