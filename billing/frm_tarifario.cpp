/*
 * Lists the tariff schedules and edits one fac_tarifarios record. The list hands its base a query,
 * the columns, the key column and the name of the dialog to open. In the dialog, preparar adjusts
 * the controls to a new or stored record, validar refuses an inactive schedule without an end
 * date, and completar finishes the record. An open schedule is stored with the date kSinFin but
 * shown with an empty box, so preparar and completar translate in opposite directions.
 */
#include "billing/frm_tarifario.h"

#include "datos/billing/datos_facturacion.h"
#include "core/entidades/entidades.h"
#include "ui/base/formulario.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

// The list opens without blocking the other windows, while the dialog below is modal. The dialog's
// name must match the one the list passes to its base.
ventanas::Registro<frm_tarifario_listado> registro_listado("frm_tarifario_listado", ventanas::Modo::NoModal);
ventanas::Registro<frm_tarifario_datos> registro_datos("frm_tarifario_datos", ventanas::Modo::Modal);

// The end date of a schedule still open.
const QDate kSinFin(1900, 1, 1);

}  // namespace

// ---------------------------------------------------------------- frm_tarifario_listado

frm_tarifario_listado::frm_tarifario_listado()
    : frm_listado([] { return Datos::Facturacion().listado_tarifarios(); },
                  {{"Id_Tarifario", "Id. Tarifario", 95},
                   {"Sucursal", "Sucursal", 160},
                   {"Desc_Larga", "Descripcion", 300},
                   {"Resol_Sunass", "Res. Sustento", 185},
                   {"Estado", "Activo", 50, true}},
                  QStringLiteral("Id_Tarifario"), QStringLiteral("frm_tarifario_datos")) {
    setWindowTitle(QStringLiteral("Tarifarios del Servicio"));
    btnnuevo->setText(QStringLiteral("&Agregar"));
    grilla->setMinimumSize(800, 340);
}

// ---------------------------------------------------------------- frm_tarifario_datos

frm_tarifario_datos::frm_tarifario_datos() : frm_datos("fac_tarifarios", "FAC08") {
    boton_unico(QStringLiteral("&Grabar"), "btngrabar");
    formulario f(this);
    txtid = campo(f, f.solo_lectura("txtid"), {.rotulo = "Id. Tarifario", .columna = "Id_Tarifario", .solo_mostrar = true});
    txtid->setFixedWidth(110);
    cmbsucursal = campo(f, new cntrs_especificos::cmbsucursales(this), {.rotulo = "Sucursal", .columna = "Id_Sucursal", .requerido = "Seleccione sucursal"});
    cmbsucursal->setObjectName(QStringLiteral("cmbsucursal"));
    txtdesclarga = campo(f, f.caja("txtdesclarga"), {.rotulo = "Desc. Larga", .columna = "Desc_Larga", .requerido = "Ingrese descripción larga"});
    txtdesccorta = campo(f, f.caja("txtdesccorta"), {.rotulo = "Desc. Corta", .columna = "Desc_Corta", .requerido = "Ingrese descripción corta"});
    txtresolucion = campo(f, f.caja("txtresolucion"), {.rotulo = "Res. Sunass", .columna = "Resol_Sunass"});
    txtinicio = campo(f, f.fecha("txtinicio"), {.rotulo = "Inicio Vigencia", .columna = "Fec_Inicio", .requerido = "Ingres fecha de inicio de vigencia"});
    txtfin = campo(f, f.fecha("txtfin"), {.rotulo = "Fin de  Vigencia", .columna = "Fec_Fin"});
    chkactivo = campo(f, f.casilla("chkactivo"), {.rotulo = "", .columna = "Estado"});
    f.pie({btngrabar});
    f.ancho_controles(380);
}

bool frm_tarifario_datos::preparar() {
    if (accion == "N") {
        setWindowTitle(QStringLiteral("Registro de Nuevo Tarifario"));
        // A schedule starts active and open.
        chkactivo->setChecked(true);
        // Active is ticked and locked, so the check in validar cannot stop a new record. The end
        // date is locked too and therefore stays empty until a later edit.
        chkactivo->setEnabled(false);
        txtfin->clear();
        txtfin->setEnabled(false);
    } else {
        setWindowTitle(QString::fromUtf8("Edición de registro de tarifario"));
        // Only the year is compared, so any date in 1900 is shown as open. Emptying the box lets
        // the operator tell an open schedule from a closed one, and completar puts the marker back
        // if it stays empty.
        if (registro<Entidades::fac_tarifarios>().Fec_Fin().fecha().year() == kSinFin.year()) txtfin->clear();
    }
    return true;
}

bool frm_tarifario_datos::validar() {
    // Only the pair "inactive and no end date" is refused. An active schedule may already carry an
    // end date, and an inactive one passes once the date is filled in.
    if (!chkactivo->isChecked() && txtfin->text().trimmed().isEmpty()) {
        decir(QStringLiteral("Para desactivar un tarifario requiere ingresar la fecha de fin de vigencia"));
        txtfin->setFocus();
        return false;
    }
    return true;
}

void frm_tarifario_datos::completar() {
    auto& r = registro<Entidades::fac_tarifarios>();
    // An empty box leaves an invalid date, which is replaced by the marker. A stored 1900-01-01
    // thus shows as blank and, left untouched, is saved as 1900-01-01 again.
    if (!r.Fec_Fin().fecha().isValid()) r.Fec_Fin() = kSinFin;
    // The key box shows the key this attempt took; a refused attempt's key is never reused.
    txtid->setText(clave());
}


void frm_tarifario_datos::grabado() { decir(QStringLiteral("Registro de tarifario grabado / actualizado")); }
