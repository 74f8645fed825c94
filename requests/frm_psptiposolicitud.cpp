/*
 * Lists the request types and edits one of them in a dialog bound field by field to its columns.
 * The list window gets its rows from tipos() and names the dialog its base opens; the dialog's
 * constructor declares the fields, preparar sets the active box and the focus, and completar shows
 * the key.
 */
#include "requests/frm_psptiposolicitud.h"

#include "datos/requests/datos_solpsp.h"
#include "ui/base/formulario.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

// The list constructor passes "frm_psptiposolicitud" as text, so that string and the dialog's
// registered name must stay equal.
ventanas::Registro<frm_psptiposolicitud_listado> registro_listado("frm_psptiposolicitud_listado",
                                                                  ventanas::Modo::NoModal);
ventanas::Registro<frm_psptiposolicitud> registro_dialogo("frm_psptiposolicitud");

// Every type, active or not, in the order the database gives them.
Cursor tipos() { return Datos::SolPsp().tiposol_listado(); }

}  // namespace

// The function tipos is passed, not a loaded cursor, so the rows are read when the base asks for
// them and can be read again.
frm_psptiposolicitud_listado::frm_psptiposolicitud_listado()
    : frm_listado(tipos,
                  {{"Id_Tipo", QStringLiteral("Id. Tipo"), 100},
                   {"Desc_Larga", QString::fromUtf8("Descripción"), 380},
                   {"Estado", QStringLiteral("Activo"), 50, true}},
                  QStringLiteral("Id_Tipo"), QStringLiteral("frm_psptiposolicitud")) {
    setWindowTitle(QStringLiteral("Listado de Tipo de Solicitudes"));
    btnnuevo->setText(QStringLiteral("&Agregar"));
}

frm_psptiposolicitud::frm_psptiposolicitud() : frm_datos("psp_tiposolicitud", "PSP01") {
    titulos(QStringLiteral("Agregar registro de tipo de solicitud"), QString::fromUtf8("Edición de registro"));
    mensaje_grabado(QStringLiteral("Datos del tipo de solicitud grabado / actualizado"));
    formulario f(this);
    TxtIdTipo = campo(f, f.solo_lectura("TxtIdTipo"), {.rotulo = "Id. Tipo", .columna = "Id_Tipo", .solo_mostrar = true});
    TxtIdTipo->setFixedWidth(110);
    TxtDescLarga = campo(f, f.caja("TxtDescLarga"),
                         {.rotulo = "Desc. Larga", .columna = "Desc_Larga", .requerido = "Ingrese descripción larga"});
    TxtDescCorta = campo(f, f.caja("TxtDescCorta"),
                         {.rotulo = "Desc. Corta", .columna = "Desc_Corta", .requerido = "Ingrese descripción Corta"});
    // The captions as the utility's staff know them.
    const auto casilla = [&](const char* nombre, const char* texto, const char* columna) {
        // The captions arrive as UTF-8 bytes with accents, hence the conversion. The lambda
        // captures the local form by reference, so it must not outlive this constructor.
        return campo(f, f.casilla(nombre, QString::fromUtf8(texto)), {.columna = columna});
    };
    ChkPresupuesto = casilla("ChkPresupuesto", "Requiere Presupuesto", "Presupuesto");
    ChkTecnica = casilla("ChkTecnica", "Requiere Facttibilidad Técnica", "Fact_tecnica");
    ChkOperativa = casilla("ChkOperativa", "Requiere Facttibilidad  Operativa", "fact_operativa");
    ChkComercial = casilla("ChkComercial", "Requiere Facttibilidad  Comercial", "fact_comercial");
    ChkLegal = casilla("ChkLegal", "Requiere Facttibilidad  Legal", "fact_legal");
    ChkAprobacion = casilla("ChkAprobacion", "Requiere Aprobaciónes ", "Req_Aprobacion");
    ChkActivo = casilla("ChkActivo", "Activo", "Estado");
    boton_unico(QStringLiteral("&Grabar"), "btngrabar");
    f.pie({btngrabar});
    f.ancho_controles(380);
}

bool frm_psptiposolicitud::preparar() {
    // A new type is born active: it can only be made inactive by an edit.
    const bool nuevo = accion == "N";
    if (nuevo) ChkActivo->setChecked(true);
    // Enabled exactly when the record is not new, so the tick set above cannot be removed before
    // the type is first stored.
    ChkActivo->setEnabled(!nuevo);
    // The id box above is read-only, so typing starts at the first field that accepts it.
    TxtDescLarga->setFocus();
    return true;
}

// The id field is declared display-only, so the key is copied to the screen here.
void frm_psptiposolicitud::completar() { TxtIdTipo->setText(clave()); }
