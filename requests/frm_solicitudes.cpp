/*
 * Registers a new service request or edits one that is still in its first state. The constructor
 * places the controls in screen order and then declares the fields in checking order, two
 * sequences that differ on purpose. Ticking the no-property box empties and locks the property and
 * the relationship, and choosing the owner relationship copies the property's owner in as
 * applicant. preparar decides what stays editable, and completar makes the record agree with the
 * box.
 */
#include "requests/frm_solicitudes.h"

#include <QDate>

#include "core/contexto.h"
#include "core/entidades/entidades.h"
#include "core/parametros.h"
#include "core/sistema.h"
#include "ui/base/formulario.h"
#include "ui/base/ventanas.h"

using namespace controles_base;
using namespace cntrs_especificos;

namespace {

ventanas::Registro<frm_solicitudes> registro("frm_solicitudes");

// The request state of a registered request, the only one that can be edited.
constexpr const char* kRegistrada = "01";
// The contacts of a person hang on the person's table code.
constexpr const char* kContactosPersona = "GEN12";

// Empty when no branch is loaded, so callers need no null check of their own.
QString sucursal_actual() { return app().oSuc ? app().oSuc->Id_Sucursal().t().trimmed() : QString(); }

// The relationship entry (list GEN14) that means the property's owner.
QString vinculo_propietario() {
    // Also empty when the settings are not loaded; elegir_vinculo guards against matching that.
    return app().oSet ? app().oSet->valor(QStringLiteral("GEN04")).t().trimmed() : QString();
}

}  // namespace

frm_solicitudes::frm_solicitudes() : frm_datos("psp_solicitudes", "PSP02") {
    titulos(QStringLiteral("Registro de nueva solicitud"), QString::fromUtf8("Edición de Datos de Registro de Solicitud"));
    mensaje_grabado(QStringLiteral("Solicitud Registrada / Actualizada"));
    formulario f(this);

    // The controls, placed in the window's order.
    TxtIdSolicitud = f.fila("Id. Solicitud", f.solo_lectura("TxtIdSolicitud"));
    TxtIdSolicitud->setFixedWidth(110);
    TxtFecha = f.fecha("TxtFecha");
    TxtFecha->setFixedWidth(110);
    f.fila("Fecha de Presentación", TxtFecha);
    CmbTSolic = f.fila("Tipo de Solicitud", f.control<cmbtsolic>("CmbTSolic"));
    CmbSucursal = f.fila("Suc. Atencion", f.control<cmbsucursales>("CmbSucursal"));
    CmbTServ = f.fila("Tipo Servicio", f.control<cmbtserv>("CmbTServ"));
    CntPredio = f.control<cntpredio>("CntPredio");
    f.fila_entera(CntPredio);
    ChkSinPredio = f.fila("", f.casilla("ChkSinPredio", QStringLiteral("Sin Registro de Predio")));
    CmbVinculo = cmbtcomun::crear(this, QStringLiteral("GEN14"));
    CmbVinculo->setObjectName(QStringLiteral("CmbVinculo"));
    f.fila("Cond. Vic. Solic", CmbVinculo);
    CntPersona = f.control<cntpersona>("CntPersona");
    f.fila_entera(CntPersona);
    EdtContenido = f.fila("Resumen Presentante", f.nota("EdtContenido", 60));
    EdtAnotacion = f.fila("Antacion:", f.nota("EdtAnotacion", 60));
    boton_unico(QStringLiteral("&Grabar"), "btngrabar");
    f.pie({btngrabar});
    f.ancho_controles(460);

    // The fields, declared in the order "Grabar" checks them.
    const auto con_predio = [this] { return !ChkSinPredio->isChecked(); };
    campo(TxtIdSolicitud, {.rotulo = "Id. Solicitud", .columna = "Id_Solicitud", .solo_mostrar = true});
    campo(TxtFecha, {.rotulo = "Fecha de Presentación", .columna = "Fec_Presenta"});
    campo(CmbSucursal, {.rotulo = "Suc. Atencion", .columna = "Id_Sucursal",
                        .requerido = "Seleccione la sucursal de atención"});
    campo(CmbTServ, {.rotulo = "Tipo Servicio", .columna = "Id_TServ", .requerido = "Seleccione su tipo de servicio"});
    campo(CmbTSolic, {.rotulo = "Tipo de Solicitud", .columna = "Id_TipoSol", .requerido = "Seleccione tipo de solicitud"});
    // The custom test replaces a plain emptiness check: a property is demanded only while the box
    // is unticked.
    campo(CntPredio, {.rotulo = "Predio", .columna = "Id_Predio", .requerido = "Seleccione el predio",
                      .falta = [this, con_predio] { return con_predio() && CntPredio->campo_vacio(); }});
    // A second check on the same control with its own message, for a property that is chosen but
    // has no owner loaded. It names no column, so it only validates.
    campo(CntPredio->TxtPropietario,
          {.requerido = "Cargue Propietario del predio",
           .falta = [this, con_predio] { return con_predio() && CntPredio->Id_Propitario.trimmed().isEmpty(); }});
    campo(CmbVinculo, {.rotulo = "Cond. Vic. Solic", .columna = "Id_Vinc_Sol_Prop"});
    campo(ChkSinPredio, {.rotulo = "Sin Registro de Predio", .columna = "Sin_Predio"});
    campo(CntPersona, {.rotulo = "Presentante", .columna = "Id_Per_Solicita", .requerido = "Seleccione presentante"});
    // The contact lists after the applicant, who fills them.
    campo(CntPersona->CmbCorreo, {.rotulo = "Correo Electrónico", .columna = "Id_Correo"});
    campo(CntPersona->CmbCelular, {.rotulo = "Celular / Telef", .columna = "Id_Celular"});
    campo(EdtContenido, {.rotulo = "Resumen Presentante", .columna = "Contenido",
                         .requerido = "Ingrese resumen del contenido de la solicitud"});
    campo(EdtAnotacion, {.rotulo = "Antacion:", .columna = "Anotacion", .requerido = "Ingrese anotación"});

    CntPersona->CmbCorreo->Id_Tabla = QString::fromLatin1(kContactosPersona);
    CntPersona->CmbCelular->Id_Tabla = QString::fromLatin1(kContactosPersona);
    // toggled also fires when code changes the tick, so loading a stored value can run this
    // handler as well as a click.
    connect(ChkSinPredio, &QCheckBox::toggled, this, [this] { aplicar_sin_predio(); });
    connect(CmbVinculo, &lista_catalogo::eleccion, this, [this](const QString& v) { elegir_vinculo(v); });
}

void frm_solicitudes::aplicar_sin_predio() {
    const bool sin = ChkSinPredio->isChecked();
    // Ticking drops what was chosen, so a hidden choice cannot remain; index -1 leaves the
    // relationship unselected. Unticking restores nothing, it only reopens both controls and moves
    // the focus to the property.
    if (sin) {
        CntPredio->limpiar();
        CmbVinculo->setCurrentIndex(-1);
    }
    CntPredio->setEnabled(!sin);
    CmbVinculo->setEnabled(!sin);
    if (!sin) CntPredio->txtIdPredio->setFocus();
}

void frm_solicitudes::elegir_vinculo(const QString& vinculo) {
    // The first test keeps an empty choice from equalling an owner setting that is itself empty,
    // which would clear or replace the applicant.
    if (!vinculo.isEmpty() && vinculo.trimmed() == vinculo_propietario()) {
        // The owner comes from the property control, so the property has to be chosen first; with
        // no owner known the applicant is cleared rather than left from an earlier choice.
        const QString propietario = CntPredio->Id_Propitario.trimmed();
        if (propietario.isEmpty())
            CntPersona->Limpiar();
        else
            CntPersona->Cargar_persona(propietario);
        return;
    }
    // For other relationships the focus goes to the applicant's document in a new request. In an
    // edit the applicant is locked, so it goes to the summary.
    if (accion == "N")
        CntPersona->CntDocumento->CmbDoc->setFocus();
    else
        EdtContenido->setFocus();
}

bool frm_solicitudes::preparar() {
    // The branch is display-only in both modes: a new request takes the current branch, an edit
    // keeps the stored one.
    CmbSucursal->setEnabled(false);
    if (accion == "N") {
        CmbSucursal->poner_valor(sucursal_actual());
        TxtFecha->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
        CntPersona->Limpiar();
        return true;
    }
    // This must come before the property is disabled below, because aplicar_sin_predio sets the
    // enabled state itself and would otherwise have the last word.
    if ((*oreg)["Sin_Predio"].entero() == 1) aplicar_sin_predio();
    // The property and the applicant of a stored request stay as registered;
    // the box stays usable, and unticking it opens the property again.
    CntPredio->setEnabled(false);
    CntPersona->setEnabled(false);
    // A request past state "01" still opens, since true is returned below, but with saving
    // disabled and a viewing title.
    if ((*oreg)["Estado"].t().trimmed() != kRegistrada) {
        decir(QString::fromUtf8("El estado de la solictud ya no permite la modificación"));
        btngrabar->setEnabled(false);
        setWindowTitle(QString::fromUtf8("Visualización de Datos de Registro de Solicitud"));
    }
    return true;
}

void frm_solicitudes::completar() {
    auto& r = *oreg;
    // The property and relationship are blanked in the record too, so a request marked as having
    // no property never carries either.
    if (ChkSinPredio->isChecked()) {
        r["Id_Predio"] = QString();
        r["Id_Vinc_Sol_Prop"] = QString();
    }
    // Stored as 1 or 0, the same form preparar compares against when the request is opened again.
    r["Sin_Predio"] = ChkSinPredio->isChecked() ? 1 : 0;
    // This gives a new request its first state. An edit can be saved only from that same state, so
    // for it the value does not change.
    r["Estado"] = QString::fromLatin1(kRegistrada);
    TxtIdSolicitud->setText(clave());
}
