/*
 * Builds one stored-procedure call from a name and its arguments and runs it on a handle's
 * connection. The name comes first, since arguments are turned away without it; accepted ones
 * gather in argumentos_, and bound values also in ligados_ in the same order. A value that cannot
 * be converted leaves its reason in rechazo_. Both forms of ejecuta pass through preparar, which
 * checks that reason, then the connection, and only then has generar_comando write the statement.
 */
#include "core/gestor_bd.h"

#include "core/cnxbd.h"
#include "core/comprobacion.h"
#include "core/mensajes.h"
#include "core/texto.h"

namespace Gestor_bd {
namespace {
// Not owned; null while no recording is on.
LlamadasAnotadas* anotadas = nullptr;
}

LlamadasAnotadas::LlamadasAnotadas() {
    if (anotadas) comprobacion::error_programa(QStringLiteral("Dos anotaciones de llamadas a la vez"));
    anotadas = this;
}

LlamadasAnotadas::~LlamadasAnotadas() {
    // Only the recorder in place takes itself out, so an older one that ends later does not switch
    // off a newer one.
    if (anotadas == this) anotadas = nullptr;
}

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
    // A text of 300 characters goes on as its first 240; longer content needs add_texto_entero or
    // add_ligado.
    argumentos_.push_back({texto::primeros_caracteres(valor, 240), entre_comillas});
    hubo_argumentos_ = true;
    return true;
}

bool MySql::add_texto_entero(const QString& t) { return add_ligado(Valor(t)); }

bool MySql::add_ligado(const Valor& v) {
    if (procedimiento.isEmpty()) {
        mensajes::actual().aviso_simple(QString::fromUtf8(kSinProcedimientoParametro));
        return false;
    }
    // This empty entry only holds the position of the "?"; the value itself waits in ligados_.
    argumentos_.push_back({QString(), false, true});
    ligados_.push_back(v);
    hubo_argumentos_ = true;
    return true;
}

bool MySql::add_parametro(const QString& t) { return agregar(texto::sin_espacios(t), true); }

bool MySql::add_parametro(const Decimal& numero) {
    if (!numero.valido()) return rechazar(QString(), Valor(numero), "un número dentro de su rango");
    return agregar(numero.texto(), false);
}

bool MySql::add_parametro(bool logico) { return logico ? agregar("1", false) : agregar(QString(), true); }

bool MySql::add_parametro(const QDate& fecha) {
    return agregar((es_fecha_vacia(fecha) ? kFechaVacia : fecha).toString("yyyy-MM-dd"), true);
}

bool MySql::rechazar(const QString& columna, const Valor& valor, const QString& esperado) {
    if (procedimiento.isEmpty()) return agregar(QString(), true);   // says why, adds nothing
    // Counted before the entry is added: with one argument already in, the refused one is number
    // 2.
    const QString quien = columna.isEmpty() ? "El argumento " + QString::number(argumentos_.size() + 1) + " de " +
                                                  procedimiento.trimmed()
                                            : "La columna " + columna;
    const QString dato = valor.tipo() == Valor::Tipo::Bytes ? QStringLiteral("(bytes)") : "'" + valor.texto() + "'";
    // The first refusal is the one told; later ones leave it as it is.
    if (rechazo_.isEmpty()) rechazo_ = quien + " no admite el valor " + dato + ": se esperaba " + esperado + ".";
    // The argument keeps its place, so that a later one is not taken for it.
    argumentos_.push_back({QString(), true});
    hubo_argumentos_ = true;
    return false;
}

bool MySql::add_parametro(const Valor& valor, Entidades::TipoCol tipo, const QString& columna) {
    if (valor.tipo() == Valor::Tipo::Bytes)
        comprobacion::error_programa("Bytes en una llamada a " + procedimiento + (columna.isEmpty() ? "" : ": " + columna));
    QString esperado;
    const auto convertido = Entidades::convertir(valor, tipo, &esperado);
    if (!convertido) return rechazar(columna, valor, esperado);
    const Valor& v = *convertido;
    switch (v.tipo()) {
    case Valor::Tipo::Logico: return add_parametro(v.logico());
    case Valor::Tipo::Texto: return add_parametro(v.texto());
    case Valor::Tipo::Numero: return add_parametro(v.numero());
    case Valor::Tipo::Fecha: return add_parametro(v.fecha());
    // Null comes back through this function as the default of its kind, so that default must not
    // be null itself or the calls would never end.
    case Valor::Tipo::Nulo: return add_parametro(Entidades::valor_por_defecto(tipo), tipo);
    case Valor::Tipo::Bytes: break;
    }
    return false;   // refused by convertir
}

// For a procedure p with the text Ana, the number 5 and a bound value this writes Call
// p('Ana',5,?); and without arguments Call p().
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
        for (const auto& a : argumentos_)
            partes << (a.ligado ? QStringLiteral("?") : a.entre_comillas ? texto::literal(a.valor) : a.valor);
        comando += partes.join(',') + ");";
    }
    // ligados_ stays, because ejecuta hands it on after this returns.
    argumentos_.clear();
    // Noted before sending, so a call that the database rejects is in the list too.
    if (anotadas) anotadas->llamadas << comando;
    return true;
}

bool MySql::preparar(long handle) {
    // rechazo_ is not cleared here, so after one refused argument ejecuta sends nothing more from
    // this builder.
    if (!rechazo_.isEmpty()) {
        mensajes::actual().aviso_simple(rechazo_);
        argumentos_.clear();
        return false;
    }
    if (handle <= 0 || !CnxBd::cnxmysql::conexion(handle)) {
        const CnxBd::AvisoDeConexion aviso;
        mensajes::actual().aviso_simple(QString::fromUtf8(kSinConexion));
        return false;
    }
    return generar_comando();
}

int MySql::ejecuta(long handle) {
    if (!preparar(handle)) return -1;
    const odbc::Resultado r = CnxBd::ejecutar(handle, comando, ligados_);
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
    const odbc::Resultado r = CnxBd::ejecutar(handle, comando, ligados_, &c);
    if (!r.ok) {
        mensajes::actual().aviso_simple(r.error);
        // A fresh cursor, so that rows read before the failure do not reach the caller.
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
