/*
 * Turns cash-desk requests into stored procedure calls or short SQL statements with bound values,
 * and turns the results into cursors, amounts, flags or keys. A count starts in lineas_cuadre,
 * which prices the quantities; its lines then go to the blind or the final registration as one
 * JSON text, so header and lines travel in a single call. Final-count lines are stored under the
 * desk's own key, which is how they are later summed or deleted. The methods here keep no state
 * between calls.
 */
#include "datos/cash/datos_caja.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "core/contexto.h"
#include "core/mensajes.h"

namespace Datos {

// The user comes from the running session, not from the caller, so this can't be asked about
// somebody else; tiene_caja_aperturada takes the user as an argument.
Cursor Caja::verificar_caja_activa() { return llamar_cursor("cja_cajas_activas_x_usuario", {app().id_usuario()}); }

Cursor Caja::detalle_movimiento_x_caja(const QString& caja) {
    return llamar_cursor("cja_detalle_movimiento_x_caja", {caja});
}

Cursor Caja::buscar_comprobante_x_suministro(const QString& suministro) {
    return llamar_cursor("cja_buscar_comprobante_x_suministro", {suministro});
}

Cursor Caja::buscar_comprobante_x_cliente(const QString& cliente) {
    return llamar_cursor("cja_buscar_comprobante_x_cliente", {cliente});
}

Cursor Caja::detalle_deuda_recibo(const QString& documento) {
    return llamar_cursor("cja_detalle_deuda_recibo", {documento});
}

Decimal Caja::obtener_efectivo_x_caja(const QString& caja) {
    // The result set lives only in this call; a null amount is no cash.
    const Cursor c = llamar_cursor("cja_efectivo_x_Caja", {caja});
    // A result without a Monto column is treated like one without rows, so the read below needs
    // both a first row and that column.
    if (c.vacio() || c.indice("Monto") < 0) return Decimal();
    return c.valor(0, "Monto").numero();
}

Cursor Caja::resumen_caja(const QString& caja) { return llamar_cursor("cja_resumen_caja", {caja}); }

Cursor Caja::operaciones_x_caja(const QString& caja) { return llamar_cursor("cja_operaciones_x_caja", {caja}); }

int Caja::anular_movimiento_caja(const QString& movimiento, const QString& usuario, const QString& justificacion) {
    return llamar("cja_anular_movimiento_caja", {movimiento, usuario, justificacion});
}

Cursor Caja::documentos_x_cobrar() { return llamar_cursor("fac_documentos_x_cobrar"); }

Cursor Caja::doc_x_cobrar_x_serie_numero(const QString& serie, const QString& correlativo) {
    return llamar_cursor("fac_documentos_x_cobrar_x_Serie_correla", {serie, correlativo});
}

Cursor Caja::series_recmensual_activos() { return llamar_cursor("cja_series_recmensual_activos"); }

namespace {

// The lines of a count as the count procedures take them.
QString json_cuadre(const std::vector<linea_cuadre>& lineas) {
    // Monto travels as text because a JSON number in Qt is a double and could lose the exact
    // decimals. Three coins of 0.20 become Cantidad 3 and Monto "0.60". No lines give "[]".
    QJsonArray a;
    for (const linea_cuadre& l : lineas)
        a.append(QJsonObject{{"Id_OpDinero", l.id_opdinero}, {"Cantidad", l.cantidad},
                             {"Monto", l.monto.redondeado(2).con_escala(2).texto()}});
    return QString::fromUtf8(QJsonDocument(a).toJson(QJsonDocument::Compact));
}

}  // namespace

// Walks the denomination table, not the quantities, so the result has the table's length and order
// whatever is passed. {2, 0, 1} gives code "11" with 2 and 400.00, "10" with 0 and 0.00, "09" with
// 1 and 50.00, and zeros from there on; quantities past the table's end are ignored.
std::vector<linea_cuadre> lineas_cuadre(const std::vector<int>& cantidades) {
    std::vector<linea_cuadre> r;
    for (int i = 0; i < kNumDenominaciones; ++i) {
        const int n = i < int(cantidades.size()) ? cantidades[size_t(i)] : 0;
        // The parse result is dereferenced without a test, so each face value in kDenominaciones
        // must stay a readable decimal text.
        const Decimal valor = *Decimal::leer(QString::fromLatin1(kDenominaciones[i].valor));
        r.push_back({QString::fromLatin1(kDenominaciones[i].codigo), n, (valor * Decimal(n)).con_escala(2)});
    }
    return r;
}

Decimal total_cuadre(const std::vector<linea_cuadre>& lineas) {
    // Starting from a zero with two decimals makes an empty list answer 0.00.
    Decimal t = Decimal::desde_mantisa(0, 2);
    for (const linea_cuadre& l : lineas) t = t + l.monto;
    return t.con_escala(2);
}

// COUNT(*) yields a row even when nothing matches, so the number decides and the test for an empty
// cursor covers a read that brought no row.
bool Caja::es_cajero(const QString& usuario) {
    const Cursor c = ejecuta_sql_cursor(
        QStringLiteral("SELECT COUNT(*) AS Filas FROM seg_atributos_usuario_det WHERE Id_Atributo = 'CJA01' AND Id_Usuario = ?"),
        {Valor(usuario.trimmed())});
    return !c.vacio() && c.valor(0, "Filas").entero() > 0;
}

// Reads its own attribute and does not look at the cashier's, so a user may hold either grant,
// both or none.
bool Caja::es_supervisor_caja(const QString& usuario) {
    const Cursor c = ejecuta_sql_cursor(
        QStringLiteral("SELECT COUNT(*) AS Filas FROM seg_atributos_usuario_det WHERE Id_Atributo = 'CJA02' AND Id_Usuario = ?"),
        {Valor(usuario.trimmed())});
    return !c.vacio() && c.valor(0, "Filas").entero() > 0;
}

// Only desks in state 'A' count; one or several open desks give the same answer.
bool Caja::tiene_caja_aperturada(const QString& usuario) {
    const Cursor c = ejecuta_sql_cursor(
        QStringLiteral("SELECT COUNT(*) AS Filas FROM cja_cajas WHERE Estado = 'A' AND Id_User = ?"), {Valor(usuario.trimmed())});
    return !c.vacio() && c.valor(0, "Filas").entero() > 0;
}

// The arguments are positional and must keep the procedure's order: key, supervisor, calculated
// amount, entered amount, result, justification, then the lines. The amounts are sent as the
// header holds them and are not recomputed from the lines.
int Caja::registrar_cuadre_ciego(const Entidades::cja_cuadre_cab& cabecera, const std::vector<linea_cuadre>& lineas) {
    return llamar("cja_registrar_cuadre_ciego",
                  {cabecera.Id_Cuadre().t(), cabecera.Id_Supervisor().t(), cabecera.Monto_Calculado().numero(),
                   cabecera.Monto_Ingresado().numero(), cabecera.Resultado().numero(), cabecera.Desc_Final().t(),
                   Argumento::texto_entero(json_cuadre(lineas))});
}

// The empty optional keeps a refused count apart from a valid count worth 0.00, so callers must
// test it before using the amount.
std::optional<Decimal> Caja::registrar_cuadre_final(const QString& caja, const std::vector<linea_cuadre>& lineas) {
    const Cursor r = llamar_cursor("cja_registrar_cuadre_final", {caja, Argumento::texto_entero(json_cuadre(lineas))});
    if (r.fallido() || r.vacio()) return std::nullopt;
    return r.valor(0, "Monto").numero();
}

// SUM over no rows is null, hence the IFNULL: a desk without final lines answers 0. The 'F' filter
// leaves out other kinds of count stored under the same key.
Decimal Caja::efectivo_contado_cierre(const QString& caja) {
    const Cursor c = ejecuta_sql_cursor(
        QStringLiteral("SELECT CAST(IFNULL(SUM(Monto), 0) AS DECIMAL(14,2)) AS Monto FROM cja_cuadre_det"
                       " WHERE Tipo_Cuadre = 'F' AND Id_Cuadre = ?"),
        {Valor(caja.trimmed())});
    return c.vacio() ? Decimal() : c.valor(0, "Monto").numero();
}

// Uses the same filter as efectivo_contado_cierre, which therefore reads 0 once this has
// succeeded; lines of another Tipo_Cuadre stay.
int Caja::eliminar_cuadre_final(const QString& caja) {
    return ejecuta_sql(QStringLiteral("DELETE FROM cja_cuadre_det WHERE Tipo_Cuadre = 'F' AND Id_Cuadre = ?"),
                       {Valor(caja.trimmed())});
}

// Each loop builds one JSON list and its total together, and the call is made only if the totals
// agree. Lines of 30.50 and 19.50 against a single payment of 50.00 pass; against 49.90 the
// cashier gets the message and an empty key comes back before the database is reached.
QString Caja::registrar_cobro(const QString& caja, const QString& documento, const std::vector<linea_cobro>& lineas,
                              const std::vector<pago_cobro>& pagos) {
    Decimal total, recibido;
    QJsonArray jl, jp;
    for (const linea_cobro& l : lineas) {
        total = total + l.pago;
        jl.append(QJsonObject{{"Id_Registro", l.id_registro.trimmed()}, {"Pago", l.pago.con_escala(2).texto()}});
    }
    for (const pago_cobro& p : pagos) {
        recibido = recibido + p.monto;
        // A blank entity, spaces included, is replaced by the "none" code, while the operation
        // number goes untrimmed.
        jp.append(QJsonObject{{"Id_Medio", p.medio.trimmed()},
                              {"Id_EntFinac", p.entidad.trimmed().isEmpty() ? QStringLiteral("XXXX") : p.entidad.trimmed()},
                              {"NumOperacion", p.operacion},
                              {"Monto", p.monto.con_escala(2).texto()}});
    }
    // Amounts are compared at two decimals.
    if (total.con_escala(2).texto() != recibido.con_escala(2).texto()) {
        mensajes::actual().mensaje(QStringLiteral("El Monto a pagar no coincide con lo recibido, verifique información"), QStringLiteral("M"), QString());
        return {};
    }
    const Cursor r = llamar_cursor(
        "cja_registrar_cobro",
        {caja, documento, Argumento::texto_entero(QString::fromUtf8(QJsonDocument(jl).toJson(QJsonDocument::Compact))),
         Argumento::texto_entero(QString::fromUtf8(QJsonDocument(jp).toJson(QJsonDocument::Compact)))});
    // Gives the same empty key as the mismatch above, so callers need a single test for a payment
    // that was not made.
    if (r.fallido() || r.vacio()) return {};
    return r.texto(0, "Id_Movimiento").trimmed();
}

}  // namespace Datos
