/*
 * Edits one seg_perfiles record in a modal form: the constructor pairs each control with a column
 * of that record, and the overridden steps adapt the shared flow of frm_datos. Opening goes
 * through preparar, completar adjusts the record itself, and grabado tells the user the outcome.
 * The value "N" in accion marks a new profile and decides both the opening state and the final
 * message.
 */
#include "security/frm_perfil_datos.h"

#include "core/mensajes.h"
#include "datos/security/datos_seguridad.h"
#include "ui/base/formulario.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

ventanas::Registro<frm_perfil_datos> registro("frm_perfil_datos", ventanas::Modo::Modal);

}  // namespace

frm_perfil_datos::frm_perfil_datos() : frm_datos("seg_perfiles", "SEG01") {
    // Only its own buttons end it.
    setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint);
    titulos(QStringLiteral("Nuevo registro de perfil"), QString::fromUtf8("Edición de datos del perfil"));
    formulario f(this);
    txtid = campo(f, f.solo_lectura("txtid"), {.rotulo = "Ic. Perfil", .columna = "Id_Perfil", .solo_mostrar = true});
    txtid->setFixedWidth(60);
    txtdesclarga = campo(f, f.caja("txtdesclarga"),
                         {.rotulo = "Desc. Larga", .columna = "Desc_Larga", .requerido = "Ingrese descripción larga"});
    txtdesccorta = campo(f, f.caja("txtdesccorta"),
                         {.rotulo = "Desc. Corta", .columna = "Desc_Corta", .requerido = "Ingrese descripción corta"});
    edtanotacion = campo(f, f.nota("edtanotacion", 70), {.rotulo = "Anotación", .columna = "Anotacion"});
    chkactivo = campo(f, f.casilla("chkactivo"), {.columna = "Estado"});
    f.pie({btngrabar, btncancelar});
    f.ancho_controles(380);
}

bool frm_perfil_datos::preparar() {
    // A new profile is ticked as active and the tick is then locked; an existing one keeps the box
    // usable.
    if (accion == "N") {
        chkactivo->setChecked(true);
        chkactivo->setEnabled(false);
        txtdesclarga->setFocus();
    }
    return true;
}

void frm_perfil_datos::completar() {
    // The note is trimmed and upper case even when its box never lost the focus.
    auto& p = registro<Entidades::seg_perfiles>();
    // The reference p makes this change the form's own record; working on a copy would lose it.
    p.Anotacion() = p.Anotacion().t().toUpper();
}


void frm_perfil_datos::grabado() {
    mensajes::actual().aviso_simple(accion == "N" ? QStringLiteral("Datos del nuevo perfil de usuario grabado")
                                                  : QStringLiteral("Datos del perfil de usuario actualizado"));
}
