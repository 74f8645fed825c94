#pragma once
// The services object: the small services every part of the system uses.
// One instance per run (app().oSistema); it keeps nothing between calls and
// reads the run context where it needs it.
#include <QByteArray>
#include <QDate>
#include <QString>
#include <optional>

#include "core/cursor.h"
#include "core/decimal.h"

namespace Proc_Sistema {

struct InfoRuc;

class Sistema {
public:
    Sistema();

    // Encipherment of passwords and connection settings with the
    // installation's pass phrase.
    QString encriptar(const QString& plano) const { return encriptar_codigo(plano); }
    QString desencriptar(const QString& cifrado) const { return desencriptar_codigo(cifrado); }
    QString encriptar_codigo(const QString& plano) const;
    QString desencriptar_codigo(const QString& cifrado) const;
    void usar_frase(const QByteArray& frase) { frase_ = frase; }  // tests and the installer

    // The next key of a table code or common-code list, or "X".
    QString generar_indice(const QString& codigo_tabla);
    // An audit entry of the current session; the insert's result code.
    int bitacora(const QString& accion, const QString& nota, const QString& tabla = {}, const QString& clave = {});

    static int horas_a_numeros(const QString& hora);
    static QString numeros_a_hora(const Decimal& minutos);
    static QString obtener_fecha_larga(const QDate& fecha);
    QString monto_a_letra(const Decimal& monto);
    QString genera_correlativo_interaccion(const QString& tipo, const QString& sucursal);

    // The workstation identity: 30 characters.
    QString obtener_serie_discoduro() const;
    static QString formatear_serie(std::optional<qint32> serie);
    QString obtener_nombre_maquina() const;

    // User messages: "A", "S" or "N"; empty text (no answer) when nothing was shown.
    QString mensaje(const QString& texto, const QString& tipo);
    // "S" when the current user holds the attribute (confirmed with the
    // password where the attribute demands it), otherwise "X".
    QString verificar_atributo(const QString& id_atributo);
    bool verificar_clave_usuario(const QString& tecleada) const;
    // The one password rule: the typed text, trimmed and enciphered, equals the
    // stored enciphered text, trimmed; a blank typed password never matches.
    // The stored value is never deciphered.
    bool clave_coincide(const QString& tecleada, const QString& guardada) const;

    // The taxpayer's registered data (consulta_ruc.h), from the service of the
    // installation settings with the token of parameter API01.
    InfoRuc obtener_info_ruc(const QString& ruc) const;

    static QString generar_nombre_cursor() { return Cursor::nuevo_nombre(); }
    Cursor obtener_estructura_tabla(const QString& tabla);
    Cursor obtener_estructura_campo(const QString& tabla, const QString& columna);
    Cursor obtener_tablas_bd();
    Cursor obtener_procedimientos();

private:
    QByteArray frase_;
};

inline const char* kAtributoNoHabilitado = "El usuario no tiene habilitado este atributo";
// The installation setting that overrides the workstation identity.
inline const char* kArchivoSerie = "Soporte/SerieDisco.cfg";

}  // namespace Proc_Sistema
