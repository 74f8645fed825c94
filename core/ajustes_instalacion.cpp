/*
 * Loads the services file into a name-to-value table that the getters then answer from. leer_de
 * fills the table once and keeps the phrase beside it. The getters trim the stored text, put a
 * default in place of an empty address or an unusable time, turn seconds into milliseconds, or
 * decipher on request.
 */
#include "core/ajustes_instalacion.h"

#include <QFile>

#include "core/ajustes.h"
#include "core/cifrado.h"

namespace ajustes {

Instalacion Instalacion::leer() { return leer_de(ruta(kArchivoServicios), frase_clave()); }

Instalacion Instalacion::leer_de(const QString& ruta_archivo, const QByteArray& frase) {
    Instalacion a;
    a.frase_ = frase;
    QFile f(ruta_archivo);
    if (!f.open(QIODevice::ReadOnly)) return a;
    for (const QByteArray& bruta : f.readAll().split('\n')) {
        const QString linea = QString::fromUtf8(bruta).trimmed();
        const int barra = linea.indexOf('|');
        if (barra <= 0) continue;
        // Only the first bar separates, so a value may hold others: "A|b|c" gives name A and value
        // "b|c". A repeated name keeps its last value.
        a.valores_.insert(linea.left(barra).trimmed(), linea.mid(barra + 1));
    }
    return a;
}

QString Instalacion::direccion_consulta_ruc() const {
    const QString v = valor(clave::kConsultaRuc);
    return v.isEmpty() ? QString::fromLatin1(kConsultaRucPorDefecto) : v;
}

QString Instalacion::direccion_mapa() const {
    const QString v = valor(clave::kMapa);
    return v.isEmpty() ? QString::fromLatin1(kMapaPorDefecto) : v;
}

QString Instalacion::plantilla_teselas() const {
    const QString v = valor(clave::kMapaTeselas);
    return v.isEmpty() ? QString::fromLatin1(kMapaTeselasPorDefecto) : v;
}

QString Instalacion::direccion_geocodificacion() const {
    const QString v = valor(clave::kGeocodificacion);
    return v.isEmpty() ? QString::fromLatin1(kGeocodificacionPorDefecto) : v;
}

int Instalacion::segundos(const QString& nombre, int defecto) const {
    bool ok = false;
    const int s = valor(nombre).toInt(&ok);
    // Text that is not a whole number, zero or a negative falls back to the default: "0" gives
    // defecto, "15" gives 15.
    return ok && s > 0 ? s : defecto;
}

int Instalacion::tiempo_conexion_ms() const { return segundos(clave::kTiempoConexion, kTiempoConexionPorDefecto) * 1000; }

int Instalacion::tiempo_total_ms() const { return segundos(clave::kTiempoTotal, kTiempoTotalPorDefecto) * 1000; }

int Instalacion::tiempo_geocodificacion_ms() const {
    return segundos(clave::kTiempoGeocodificacion, kTiempoGeocodificacionPorDefecto) * 1000;
}

QString Instalacion::secreto(const QString& nombre) const { return cifrado::desencriptar(valor(nombre), frase_); }

}  // namespace ajustes
