/*
 * Reads and saves tax-document data, mostly by handing the arguments to a stored procedure and
 * returning its cursor. Two lookups run their own SELECT with bound, trimmed keys and reduce the
 * cursor to plain values. Saving a document type sends the type and its allowed identity documents
 * in one call, and docident_permitidos reads those pairs back.
 */
#include "datos/cash/datos_contabilidad.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace Datos {

// The identity keys are trimmed and sent as one JSON array: {"01 ", "06"} becomes ["01","06"], and
// an empty list becomes "[]". The order of the arguments must match the procedure's parameters.
QString Contabilidad::doctrib_grabar(const Entidades::ctb_doctributario& e, const QStringList& docident) {
    QJsonArray claves;
    for (const QString& c : docident) claves.append(c.trimmed());
    // Sends the record's flags as integers, whatever kind of value the field holds.
    auto marca = [](const Valor& v) { return int(v.entero()); };
    const Cursor r = llamar_cursor(
        "ctb_grabar_doctributario",
        {e.Id_DocTrib().t(), e.Desc_Larga().t(), e.Desc_Corta().t(), e.Cod_Sunat().t(), marca(e.Emite()),
         marca(e.Recibe()), marca(e.Afecto_Igv()), marca(e.Emision_Electronica()), marca(e.Detraccion()),
         marca(e.Persepcion()), marca(e.Calc_Inverso()), marca(e.Activo()),
         Argumento::texto_entero(QString::fromUtf8(QJsonDocument(claves).toJson(QJsonDocument::Compact)))});
    return r.fallido() ? QString() : r.texto(0, "Id_DocTrib");
}

// An empty list means the type has no pairs, while nullopt means they could not be read; a caller
// that merged the two could save a type with its pairs wiped.
std::optional<QStringList> Contabilidad::docident_permitidos(const QString& doctrib) {
    const Cursor c = ejecuta_sql_cursor(
        QStringLiteral("SELECT Id_DocIdentf FROM ctb_docident_doctrib WHERE Id_DocTrib = ?"), {Valor(doctrib.trimmed())});
    if (c.fallido()) return std::nullopt;
    QStringList r;
    for (int i = 0; i < c.filas(); ++i) r << c.texto(i, "Id_DocIdentf").trimmed();
    return r;
}

Cursor Contabilidad::docidentf_x_doctrib(const QString& doctrib) {
    return llamar_cursor("ctb_docidentf_x_doctrib", {doctrib});
}

Cursor Contabilidad::serie_listado_completo() { return llamar_cursor("ctb_serie_listado"); }

Cursor Contabilidad::docemitir_x_sucursal(const QString& sucursal) {
    return llamar_cursor("ctb_docemitir_x_sucursal", {sucursal});
}

Cursor Contabilidad::series_x_documento(const QString& sucursal, const QString& documento) {
    return llamar_cursor("ctb_series_x_documento", {sucursal, documento});
}

Cursor Contabilidad::series_emision() { return llamar_cursor("ctb_series_emision"); }

Cursor Contabilidad::obtener_iddocumento_x_serie_correlativo(const QString& serie, const QString& correlativo) {
    return llamar_cursor("cbt_obtener_iddocumento_x_serie_correlativo", {serie, correlativo});
}

// A failed read and a missing document both give an empty key, so the result alone doesn't tell
// them apart.
QString Contabilidad::id_documento_x_serie_numero(const QString& serie, const QString& correlativo) {
    const Cursor c = ejecuta_sql_cursor(
        QStringLiteral("SELECT Id_Documento FROM ctb_docemitidos_cab WHERE Id_Serie = ? AND Correlativo = ?"),
        {Valor(serie.trimmed()), Valor(correlativo.trimmed())});
    return c.fallido() || c.vacio() ? QString() : c.texto(0, "Id_Documento").trimmed();
}

Cursor Contabilidad::documentos_emitidos(const QString& sucursal, const QDate& hasta) {
    return llamar_cursor("ctb_documentos_emitidos", {sucursal, hasta});
}

Cursor Contabilidad::documentos_emitidos_x_periodo(const QString& periodo) {
    return llamar_cursor("ctb_documentos_emitidos_x_periodo", {periodo});
}

}  // namespace Datos
