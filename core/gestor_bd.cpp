#include "gestor_bd.h"

#include <cassert>

#include "cnxbd.h"
#include "mensajes.h"
#include "texto.h"

namespace Gestor_bd {

bool MySql::set_procedimiento(const QString& nombre) {
    if (nombre.isEmpty()) return false;
    procedimiento = nombre;
    return true;
}

bool MySql::agregar(QString valor, bool entre_comillas) {
    if (procedimiento.isEmpty()) {
        mensajes::actual().aviso_simple(QString::fromUtf8(kSinProcedimientoParametro));
        return false;
    }
    argumentos_.push_back({valor.left(240), entre_comillas});
    hubo_argumentos_ = true;
    return true;
}

bool MySql::add_parametro(const QString& texto) { return agregar(texto.trimmed(), true); }

bool MySql::add_parametro(const Decimal& numero) { return agregar(numero.texto(), false); }

bool MySql::add_parametro(bool logico) { return logico ? agregar("1", false) : agregar(QString(), true); }

bool MySql::add_parametro(const QDate& fecha) {
    return agregar((es_fecha_vacia(fecha) ? kFechaVacia : fecha).toString("yyyy-MM-dd"), true);
}

bool MySql::add_parametro(const Valor& v, Entidades::TipoCol tipo) {
    switch (v.tipo()) {
    case Valor::Tipo::Logico: return add_parametro(v.logico());
    case Valor::Tipo::Texto: return add_parametro(v.texto());
    case Valor::Tipo::Numero: return add_parametro(v.numero());
    case Valor::Tipo::Fecha: return add_parametro(v.fecha());
    case Valor::Tipo::Nulo: return add_parametro(Entidades::valor_por_defecto(tipo), tipo);
    case Valor::Tipo::Bytes: break;
    }
    assert(false && "bytes cannot travel in a procedure call");
    return false;
}

bool MySql::generar_comando() {
    if (procedimiento.isEmpty()) {
        mensajes::actual().aviso_simple(QString::fromUtf8(kSinProcedimiento));
        return false;
    }
    comando = "Call " + procedimiento.trimmed() + "(";
    if (!hubo_argumentos_) {
        comando += ")";
    } else {
        QStringList partes;
        for (const auto& a : argumentos_) partes << (a.entre_comillas ? texto::literal(a.valor) : a.valor);
        comando += partes.join(',') + ");";
    }
    argumentos_.clear();
    return true;
}

bool MySql::preparar(long handle) {
    if (handle <= 0 || !CnxBd::cnxmysql::conexion(handle)) {
        mensajes::actual().aviso_simple(QString::fromUtf8(kSinConexion));
        return false;
    }
    return generar_comando();
}

int MySql::ejecuta(long handle) {
    if (!preparar(handle)) return -1;
    const odbc::Resultado r = CnxBd::ejecutar(handle, comando);
    if (!r.ok) {
        mensajes::actual().aviso_simple(r.error);
        return -1;
    }
    return 1;
}

Cursor MySql::ejecuta(long handle, const QString& nombre) {
    Cursor c(nombre);
    if (!preparar(handle)) {
        c.marcar_fallido();
        return c;
    }
    const odbc::Resultado r = CnxBd::ejecutar(handle, comando, {}, &c);
    if (!r.ok) {
        mensajes::actual().aviso_simple(r.error);
        Cursor fallido(nombre);
        fallido.marcar_fallido();
        return fallido;
    }
    revisar_cursor(c);
    return c;
}

void MySql::revisar_cursor(Cursor&) {
    // Text arrives as Unicode from the driver and is kept as QString, so the
    // short text columns need no conversion to a code page here.
}

}  // namespace Gestor_bd
