#include "core/sistema.h"

#include <QFile>
#include <QTime>
#include <sys/statvfs.h>
#include <unistd.h>

#include "core/ajustes.h"
#include "core/cifrado.h"
#include "core/contexto.h"
#include "core/datos_base.h"
#include "core/entidades/entidades.h"
#include "core/texto.h"
#include "core/mensajes.h"

namespace Proc_Sistema {

Sistema::Sistema() : frase_(ajustes::frase_clave()) {}

QString Sistema::encriptar_codigo(const QString& plano) const { return cifrado::encriptar(plano, frase_); }

QString Sistema::desencriptar_codigo(const QString& c) const { return cifrado::desencriptar(c, frase_); }

QString Sistema::generar_indice(const QString& codigo_tabla) {
    const Cursor c = Datos::aa_clase_base_datos_aa().llamar_cursor("prg_generar_indice", {codigo_tabla});
    if (c.vacio()) return QStringLiteral("X");
    const QString k = c.texto(0, "Indice");
    return k.isEmpty() ? QStringLiteral("X") : k;
}

int Sistema::bitacora(const QString& accion, const QString& nota, const QString& tabla, const QString& clave) {
    Entidades::seg_bitacora e;
    e.Id_Registro() = generar_indice("SEG06");
    e.Id_Sesion() = app().id_sesion();
    e.Id_Accion() = accion;
    e.Fecha() = QDate::currentDate();
    e.Hora() = QTime::currentTime().toString("HH:mm");
    e.Anotacion() = nota;
    e.Id_Tabla() = tabla.trimmed().isEmpty() ? QStringLiteral("XXXXX") : tabla;
    e.Id_RegAfecto() = clave.trimmed().isEmpty() ? QStringLiteral("XXXXXXXXXX") : clave;
    // segbitacora_insertar with the eight fields in column order; a key of "X"
    // is refused by the insert itself.
    return Datos::aa_clase_base_datos_aa().insertar(e);
}

int Sistema::horas_a_numeros(const QString& hora) {
    const QString h = hora.trimmed();
    if (h.size() != 5 || h[2] != ':') return 0;
    return int(Decimal::leer_inicio(h.left(2)).parte_entera() * 60 + Decimal::leer_inicio(h.mid(3)).parte_entera());
}

QString Sistema::numeros_a_hora(const Decimal& minutos) {
    const qint64 horas = minutos.parte_entera() / 60;
    const Decimal resto = (minutos - Decimal(horas * 60)).redondeado(0);
    auto dos = [](qint64 n) { return n < 0 || n > 99 ? QStringLiteral("**") : QString::number(n).rightJustified(2, '0'); };
    return dos(horas) + ':' + dos(resto.parte_entera());
}

QString Sistema::obtener_fecha_larga(const QDate& f) {
    static const char* kDias[] = {"LUNES", "MARTES", "MIÉRCOLES", "JUEVES", "VIERNES", "SÁBADO", "DOMINGO"};
    static const char* kMeses[] = {"ENERO", "FEBRERO", "MARZO", "ABRIL", "MAYO", "JUNIO", "JULIO",
                                   "AGOSTO", "SEPTIEMBRE", "OCTUBRE", "NOVIEMBRE", "DICIEMBRE"};
    if (!f.isValid()) return QString();
    return QString::fromUtf8(kDias[f.dayOfWeek() - 1]) + ", " + QString::number(f.day()).rightJustified(2, '0') + " DE " +
           QString::fromUtf8(kMeses[f.month() - 1]) + " DEL " + QString::number(f.year());
}

QString Sistema::monto_a_letra(const Decimal& monto) {
    const Cursor c = Datos::aa_clase_base_datos_aa().llamar_cursor("gen_monto_a_letras", {monto});
    return c.vacio() ? QString() : c.texto(0, "Monto_en_Letras");
}

QString Sistema::genera_correlativo_interaccion(const QString& tipo, const QString& sucursal) {
    const Cursor c = Datos::aa_clase_base_datos_aa().llamar_cursor("atc_genera_correlativo_interaccion", {tipo, sucursal});
    return c.vacio() ? QString() : c.texto(0, "Correlativo");
}

QString Sistema::formatear_serie(std::optional<qint32> serie) {
    const qint64 n = serie.value_or(0);
    const QString digitos = QString::number(n < 0 ? -n : n);
    return n < 0 ? ("-" + digitos).rightJustified(30, '0') : digitos.rightJustified(30, '0');
}

QString Sistema::obtener_serie_discoduro() const {
    // The installation may fix the identity; otherwise the id of the
    // filesystem that holds the program folder stands for the volume serial.
    QFile fijo(ajustes::ruta(kArchivoSerie));
    if (fijo.open(QIODevice::ReadOnly)) {
        bool ok = false;
        const qint64 v = QString::fromLatin1(fijo.readAll()).trimmed().toLongLong(&ok);
        if (ok) return formatear_serie(qint32(quint32(v)));
    }
    struct statvfs s {};
    if (statvfs(ajustes::carpeta_programa().toLocal8Bit().constData(), &s) != 0) return formatear_serie(std::nullopt);
    return formatear_serie(qint32(quint32(s.f_fsid & 0xFFFFFFFFu)));
}

QString Sistema::obtener_nombre_maquina() const {
    char nombre[256] = {0};
    if (gethostname(nombre, 255) != 0) return QString();
    return QString::fromLocal8Bit(nombre);
}

QString Sistema::mensaje(const QString& texto, const QString& tipo) {
    const QString t = tipo.trimmed().toUpper();
    if (texto.trimmed().isEmpty() || t.isEmpty() || t == "0") return QString();
    return mensajes::actual().mensaje(texto, t, QString());
}

QString Sistema::verificar_atributo(const QString& id_atributo) {
    const QString usuario = app().id_usuario();
    const Cursor c =
        Datos::aa_clase_base_datos_aa().llamar_cursor("seg_verificar_atributo_usuario", {id_atributo, usuario});
    if (c.vacio() || c.valor(0, "Permitir").numero() == Decimal(0)) {
        mensaje(QString::fromUtf8(kAtributoNoHabilitado), "M");
        return QStringLiteral("X");
    }
    const auto atributo = Datos::aa_clase_base_datos_aa().cargar<Entidades::seg_atributos_usuario_cab>(id_atributo);
    if (atributo.Confirma_Clave().entero() == 1) return mensajes::actual().confirmar_atributo(id_atributo);
    return QStringLiteral("S");
}

bool Sistema::verificar_clave_usuario(const QString& tecleada) const {
    return app().oUser && clave_coincide(tecleada, app().oUser->Clave_User().t());
}

bool Sistema::clave_coincide(const QString& tecleada, const QString& guardada) const {
    // A blank typed password never matches, even a blank stored one; nor does
    // one with a character the enciphered form lacks, which would turn into
    // the "?" of another password.
    if (tecleada.trimmed().isEmpty() || !texto::cabe_en_cp1252(tecleada.trimmed())) return false;
    return encriptar(tecleada.trimmed()) == guardada.trimmed();
}

Cursor Sistema::obtener_estructura_tabla(const QString& tabla) {
    return Datos::aa_clase_base_datos_aa().obtener_estructura_tabla(tabla.trimmed());
}
Cursor Sistema::obtener_estructura_campo(const QString& tabla, const QString& columna) {
    return Datos::aa_clase_base_datos_aa().obtener_estructura_campo(tabla.trimmed(), columna.trimmed());
}
Cursor Sistema::obtener_tablas_bd() { return Datos::aa_clase_base_datos_aa().obtener_tablas_bd(); }
Cursor Sistema::obtener_procedimientos() { return Datos::aa_clase_base_datos_aa().obtener_procedimientos_bd(); }

}  // namespace Proc_Sistema
