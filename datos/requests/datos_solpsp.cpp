/*
 * Passes the work on requests, feasibility studies and budgets to stored procedures, handing back
 * their rows or a small result code. Two free functions hold the only decision made outside the
 * database: decidir_factibilidad reduces the studies' results to one outcome, and
 * estado_por_decision turns that into the state code that estado_por_factibilidad can write.
 * Arguments go by position, so each list must keep the order its procedure expects.
 */
#include "datos/requests/datos_solpsp.h"

#include "core/cnxbd.h"
#include "core/contexto.h"
#include "core/gestor_bd.h"
#include "core/mensajes.h"

namespace Datos {

Cursor SolPsp::solicitud_listado_x_sucursal(const QString& sucursal) {
    return llamar_cursor("psp_listado_solicitudes_x_sucursal", {sucursal});
}

Cursor SolPsp::factibilidad_pendiente(const QString& sucursal) {
    return llamar_cursor("psp_factibilidad_pendiente", {sucursal});
}

Cursor SolPsp::verificafactibilidad_solcitud(const QString& solicitud) {
    return llamar_cursor("psp_verificafactibilidad_solcitud", {solicitud});
}

Cursor SolPsp::factibilidades_emitidas() { return llamar_cursor("psp_factibilidades_emitidas"); }

Cursor SolPsp::datos_factibilidad(const QString& registro) { return llamar_cursor("psp_factibilidad_datos", {registro}); }

// The order of the results matters: 1, 0, 2 waits because the 0 is met first, while 1, 2, 0 is not
// feasible. A value other than 1 or 2 counts as pending.
Factibilidad decidir_factibilidad(const std::vector<int>& resultados) {
    for (const int r : resultados)
        if (r != 1) return r == 2 ? Factibilidad::NoFactible : Factibilidad::Espera;
    return Factibilidad::Factible;
}

// The budget flag matters only for a feasible request. The empty text for a waiting one means
// there is no state to write, so callers should test for it first.
QString estado_por_decision(Factibilidad decision, bool presupuesto) {
    switch (decision) {
    case Factibilidad::NoFactible: return QStringLiteral("04");
    case Factibilidad::Factible: return presupuesto ? QStringLiteral("06") : QStringLiteral("10");
    case Factibilidad::Espera: break;
    }
    return {};
}

QString SolPsp::registrar_factibilidad(const Entidades::psp_factibilidades_solictudes& v, const QByteArray& documento) {
    using A = Argumento;
    // The verdict and the date are converted to a number and a date before binding, and the
    // document goes as bytes, so none of them travels as text.
    const Cursor c = llamar_cursor(
        "psp_registrar_factibilidad",
        {A::ligado(v.Id_Registro().t()), A::ligado(Valor(v.Resultado().entero())), A::ligado(v.Anotacion().t()),
         A::ligado(v.Id_User_Genera().t()), A::ligado(Valor(v.Fec_Emision().fecha())), A::ligado(v.Id_Documento().t()),
         A::ligado(v.CodDocumento().t()), A::ligado(Valor::bytes(documento))});
    return c.vacio() ? QString() : c.texto(0, "Id_Archivo");
}

// A call that returns no row counts as failed (-1), apart from the 0 that a row gives when its
// Cambiado is not 1.
int SolPsp::estado_por_factibilidad(const QString& solicitud, const QString& estado) {
    const Cursor c = llamar_cursor("psp_estado_por_factibilidad", {solicitud, estado});
    if (c.fallido() || c.vacio()) return -1;
    return c.valor(0, "Cambiado").entero() == 1 ? 1 : 0;
}

Cursor SolPsp::detalle_plantilla(const QString& plantilla) { return llamar_cursor("psp_detalle_plantilla", {plantilla}); }

Cursor SolPsp::solicitudes_x_estado_sucursal(const QString& estado, const QString& sucursal) {
    return llamar_cursor("psp_solicitudes_x_estado_sucursal", {estado, sucursal});
}

// These columns match the names and order of presupuesto::campos, and presupuesto::desde_fila
// reads them by name; change them together.
Cursor SolPsp::detalle_presupuesto(const QString& presupuesto) {
    return llamar_cursor("psp_detalle_presupuesto", {presupuesto});
}

// The text goes as a single argument through texto_entero, unlike the short keys passed plainly
// elsewhere.
Cursor SolPsp::insertar_modificar_presupuesto(const QString& texto) {
    return llamar_cursor("psp_insertar_modificar_presupuesto", {Argumento::texto_entero(texto)});
}

int SolPsp::eliminar_linea_presupuesto(const QString& registro) {
    return llamar("psp_eliminar_linea_presupuesto", {registro});
}

Cursor SolPsp::listado_presupuestos() { return llamar_cursor("psp_listado_presupuestos"); }

int SolPsp::responder_presupuesto(const QString& presupuesto, const QString& estado) {
    return llamar("psp_responder_presupuesto", {presupuesto, estado});
}

Entidades::fac_conceptos_montos SolPsp::obtener_precio_concepto(const QString& concepto) {
    QString registro;
    {
        // The price row's key only; its result set goes before the row is loaded.
        const Cursor c = llamar_cursor("fac_precio_concepto", {concepto});
        // The column is looked up before it is read, so a result without Id_Registro leaves the
        // key empty, just as no row does.
        if (!c.vacio() && c.indice("Id_Registro") >= 0) registro = c.texto(0, "Id_Registro").trimmed();
    }
    // An empty key loads nothing: the record comes back with Valido false.
    return cargar<Entidades::fac_conceptos_montos>(registro);
}

Cursor SolPsp::presupuesto_x_facturar() { return llamar_cursor("psp_presupuesto_x_facturar"); }

int SolPsp::admitir_solicitud(const QString& solicitud, int eleccion) {
    return llamar("psp_admitir_solicitud", {solicitud, eleccion});
}


}  // namespace Datos
