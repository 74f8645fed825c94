#pragma once
// Data access of connection requests, feasibility and budgets: one method
// per stored procedure. Keys and codes are text; a record's null fields
// travel as the defaults of their column kinds, its unset ones as empty text.
#include "core/datos_base.h"
#include "core/entidades/entidades.h"

namespace Datos {

// What a request's studies decide, read in the order the database returns
// them: the first whose result is not 1 (feasible) decides, 0 (pending)
// makes the request wait and 2 makes it not feasible; none such, or no
// study at all, and the request is feasible.
enum class Factibilidad { Espera, NoFactible, Factible };
Factibilidad decidir_factibilidad(const std::vector<int>& resultados);
// The request's new state: "04" not feasible; feasible, "06" when its type
// needs a budget and "10" otherwise; empty while it waits.
QString estado_por_decision(Factibilidad decision, bool presupuesto);

class SolPsp : public aa_clase_base_datos_aa {
public:
    // ---- Request types
    int tiposol_insertar(const Entidades::psp_tiposolicitud& e) { return insertar(e); }
    int tiposol_modificar(const Entidades::psp_tiposolicitud& e) { return modificar(e); }
    // Every connection-request type, active or not: Id_Tipo, Desc_Larga, Estado ...
    Cursor tiposol_listado() { return listado<Entidades::psp_tiposolicitud>(); }
    Cursor tiposol_obtener_x_id(const QString& id) { return obtener_x<Entidades::psp_tiposolicitud>(id); }

    // ---- Requests. The modify refuses to write "01" over a request that
    // has left "01" (an admission made meanwhile from another workstation).
    int solic_insertar(const Entidades::psp_solicitudes& e) { return insertar(e); }
    int solic_modificar(const Entidades::psp_solicitudes& e) { return modificar(e); }
    Cursor solic_listado() { return listado<Entidades::psp_solicitudes>(); }
    Cursor solic_obtener_x_id(const QString& id) { return obtener_x<Entidades::psp_solicitudes>(id); }
    // The branch's requests, the newest first: Id_Solicitud, Fec_Presenta,
    // Solicitante, Tipo_Servicio, Tipo_Solicitud, Estado (the state's text),
    // then Est (the state's code) ...
    Cursor solicitud_listado_x_sucursal(const QString& sucursal);

    // ---- Feasibility studies
    int factsol_insertar(const Entidades::psp_factibilidades_solictudes& e) { return insertar(e); }
    int factsol_modificar(const Entidades::psp_factibilidades_solictudes& e) { return modificar(e); }
    Cursor factsol_listado() { return listado<Entidades::psp_factibilidades_solictudes>(); }
    Cursor factsol_obtener_x_id(const QString& id) { return obtener_x<Entidades::psp_factibilidades_solictudes>(id); }
    // Every study of the branch's requests under study ("02", "03"), decided
    // ones too, with the request's data.
    Cursor factibilidad_pendiente(const QString& sucursal);
    // The request's studies in the stable order TC, OP, CM, LG: Resultado ...
    Cursor verificafactibilidad_solcitud(const QString& solicitud);
    // Every study whose verdict is registered.
    Cursor factibilidades_emitidas();
    // One study's verdict as the detail panel shows it.
    Cursor datos_factibilidad(const QString& registro);
    // A verdict, one call and all or nothing: the request locked, then the
    // study; a study already decided refused ("La factibilidad ya ha sido
    // procesada"); the signed document stored as the study's attached file
    // (owner "PSP03", titled with the document kind's text and its code);
    // Resultado, Anotacion, Id_User_Genera, Fec_Emision (empty: 1900-01-01),
    // Id_Documento and CodDocumento of `veredicto` written with Estado "02"
    // and the file's key; the request put in "03" while under study. Every
    // value travels bound, the document's bytes as binary. The file's key;
    // empty when refused (the refusal was shown).
    QString registrar_factibilidad(const Entidades::psp_factibilidades_solictudes& veredicto,
                                   const QByteArray& documento);
    // The state a re-evaluation gives ("04", "06", "10"), written only while
    // the request is still under study ("02", "03"): 1 written, 0 the request
    // had moved on meanwhile, negative when the call failed (shown).
    int estado_por_factibilidad(const QString& solicitud, const QString& estado);

    // ---- Budget templates, header and lines
    int pspplantilla_insertar(const Entidades::psp_plantilla_cab& e) { return insertar(e); }
    int pspplantilla_modificar(const Entidades::psp_plantilla_cab& e) { return modificar(e); }
    Cursor pspplantilla_listado() { return listado<Entidades::psp_plantilla_cab>(); }
    Cursor pspplantilla_obtener_x_id(const QString& id) { return obtener_x<Entidades::psp_plantilla_cab>(id); }
    // The template's lines in the order they were added: Tipo_Item,
    // Descripcion, Cantd, UndMed, then Id_Item, Id_UndMed ...
    Cursor detalle_plantilla(const QString& plantilla);

    int pspplantdet_insertar(const Entidades::psp_plantilla_det& e) { return insertar(e); }
    int pspplantdet_modificar(const Entidades::psp_plantilla_det& e) { return modificar(e); }
    Cursor pspplantdet_listado() { return listado<Entidades::psp_plantilla_det>(); }
    Cursor pspplantdet_obtener_x_id(const QString& id) { return obtener_x<Entidades::psp_plantilla_det>(id); }

    // The branch's requests in one state: Id_Solicitud, Fec_Presenta,
    // Solicitante, Tipo_Solicitud ...
    Cursor solicitudes_x_estado_sucursal(const QString& estado, const QString& sucursal);
    // The budget's lines in exactly the 19 columns the budget window fills by
    // position; "XXXXXXXXXX" gives the columns and no row.
    Cursor detalle_presupuesto(const QString& presupuesto);

    // ---- Budgets, header and lines
    int pspcab_insertar(const Entidades::psp_presupuesto_cab& e) { return insertar(e); }
    int pspcab_modificar(const Entidades::psp_presupuesto_cab& e) { return modificar(e); }
    Cursor pspcab_listado() { return listado<Entidades::psp_presupuesto_cab>(); }
    Cursor pspcab_obtener_x_id(const QString& id) { return obtener_x<Entidades::psp_presupuesto_cab>(id); }

    // The line procedures take 21 of the 23 columns: not Gratuito nor OtTibuto.
    int pspdet_insertar(const Entidades::psp_presupuesto_det& e) { return insertar(e, kColumnasLinea); }
    int pspdet_modificar(const Entidades::psp_presupuesto_det& e) { return modificar(e, kColumnasLinea); }
    Cursor pspdet_listado() { return listado<Entidades::psp_presupuesto_det>(); }
    Cursor pspdet_obtener_x_id(const QString& id) { return obtener_x<Entidades::psp_presupuesto_det>(id); }

    // The budget save text whole, however long: Ok ("1" when saved) and
    // Id_Presupuesto; no row when the call failed.
    Cursor insertar_modificar_presupuesto(const QString& texto);
    // Removes a saved line of a budget still registered ("R") and sets the
    // header's six totals to the sum of the lines left, in one call; the
    // estimated persons and time stay. A budget processed meanwhile is
    // refused in words and keeps its line.
    int eliminar_linea_presupuesto(const QString& registro);
    // Every budget of every branch: Id_Presupuesto, Prioridad, Id_Solictud,
    // Cliente, Afecto, Impuesto, Total_Final, Estado (the state's text) ...,
    // Est (its code).
    Cursor listado_presupuestos();
    // The customer's answer to a budget in "R": `estado` "A" approved or "X"
    // rejected, today as Fec_Proceso, nothing else of the header written. A
    // budget no longer in "R" is refused in words ("El presupuesto ya has
    // sido procesado"), as is a key that names none. Above 0 when recorded.
    int responder_presupuesto(const QString& presupuesto, const QString& estado);
    // The concept's price row in force; Valido false when it has none.
    Entidades::fac_conceptos_montos obtener_precio_concepto(const QString& concepto);
    // Approved budgets not yet invoiced.
    Cursor presupuesto_x_facturar();

    // ---- Admission: one call that locks the request, refuses one that has
    // left "01" ("La Solicitud ya ha sido procesada"), and sets "00" for a
    // rejection, or "02" with the type's studies, or "06"/"10" without; all
    // or nothing. `eleccion`: 1 admit, 2 reject.
    int admitir_solicitud(const QString& solicitud, int eleccion);


    inline static const QStringList kColumnasLinea{
        "Id_Registro", "Id_Presupuesto", "Id_Plantilla", "Id_Trabajo", "Id_Material", "Id_UndMed", "Cantidad",
        "Precio_Unit", "Afecto", "Inafecto", "Exonerado", "Impuesto", "Total_linea", "Costo_Real",
        "Prec_Unit_Real", "Fx_Tarifario", "Fec_Registro", "Hor_Registro", "Id_User_Registro", "Fec_Actualiza",
        "Id_Tarifario"};
};

}  // namespace Datos
