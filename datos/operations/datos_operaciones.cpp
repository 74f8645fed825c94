/*
 * Carries the field-operation requests to the database. Most methods call a named routine; the two
 * on ope_rutas_det bind their values into fixed SQL, and a new crew line has its unset fields
 * filled before the generic insert. Reads return cursors and writes return an int.
 */
#include "datos/operations/datos_operaciones.h"

namespace Datos {

Cursor Operaciones::detalle_x_trabajo(const QString& trabajo) {
    return llamar_cursor("ope_detalle_x_trabajo", {trabajo});
}

Cursor Operaciones::actualiza_detalle_trabajo(const QString& texto) {
    return llamar_cursor("ope_detalle_trabajos", {Argumento::texto_entero(texto)});
}

Cursor Operaciones::datos_doc_para_orden(const QString& tipo_documento) {
    return llamar_cursor("ope_datos_doc_para_orden", {tipo_documento});
}

Cursor Operaciones::sublotes_x_ruta(const QString& ruta) { return llamar_cursor("ope_sublotes_x_ruta", {ruta}); }

Cursor Operaciones::rutasdet_x_sublote(const QString& sublote) {
    // The key is trimmed because the match is exact and surrounding blanks would count as part of
    // it. The query does not filter by route, so a sublot held by another route is found too.
    return ejecuta_sql_cursor(QStringLiteral("Select Id_Ruta, Id_SubLote From ope_rutas_det Where Id_SubLote = ?"),
                              {Valor(sublote.trimmed())});
}

int Operaciones::rutasdet_eliminar(const QString& ruta, const QString& sublote) {
    // Values bind in placeholder order, route first and sublot second; swapping them would look
    // for the wrong pair. Both conditions are needed to leave the route's other sublots in place.
    return ejecuta_sql(QStringLiteral("Delete From ope_rutas_det Where Id_Ruta = ? And Id_SubLote = ?"),
                       {Valor(ruta.trimmed()), Valor(sublote.trimmed())});
}

Cursor Operaciones::datos_padron_corte(const QString& sucursal) {
    return llamar_cursor("ope_datos_padron_corte", {sucursal});
}

int Operaciones::generar_padron_corte(const QString& usuario, const QString& descripcion) {
    return llamar("ope_generar_padron_corte", {usuario, descripcion});
}

Cursor Operaciones::listado_ots_x_sucursal(const QString& sucursal) {
    return llamar_cursor("ope_listado_ots_x_sucursal", {sucursal});
}

Cursor Operaciones::personal_corte_sucursal(const QString& sucursal) {
    return llamar_cursor("rhs_personal_corte_x_sucursal", {sucursal});
}

Cursor Operaciones::ot_personal_x_orden(const QString& orden) { return llamar_cursor("ope_ot_personal", {orden}); }

int Operaciones::otpers_insertar(const Entidades::ope_ordentrabajo_personal& e) {
    // A new line is linked to no property line and is not the chief until
    // the chief is chosen; an unset field would reach the number column as ''.
    Entidades::ope_ordentrabajo_personal linea = e;
    // The defaults go into a copy because the caller's entity is const, and it keeps its unset
    // fields. A field that already holds a property link is left alone.
    if (linea.Id_RegTrabOrd().es_falso()) linea.Id_RegTrabOrd() = QString();
    // The flag becomes a numeric 0, so the column receives a number and not an empty text.
    if (linea.Jf_Cuadrilla().es_falso()) linea.Jf_Cuadrilla() = 0;
    return insertar(linea);
}

int Operaciones::ot_asignar_jefe_cuadrilla(const QString& linea) {
    // Only the crew line's key is sent, so the routine has to work out from it which order is
    // meant.
    return llamar("ope_personal_ordtrab_jfcuadrilla", {linea});
}

Cursor Operaciones::ot_predios_orden_corte_servicio(const QString& orden) {
    return llamar_cursor("ope_detalle_orden_corte_serv", {orden});
}

}  // namespace Datos
