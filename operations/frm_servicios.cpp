/*
 * Lists the logistics services and edits one of them. The list takes its rows from a sorting
 * loader and opens the dialog by its registered name. In the dialog the flag for no estimated time
 * governs the unit and the time: it locks and clears them, and it also decides whether they are
 * required. Loading and saving are left to the base, which works from the fields in the order they
 * are declared.
 */
#include "operations/frm_servicios.h"

#include "datos/operations/datos_logistica.h"
#include "ui/base/formulario.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

ventanas::Registro<frm_servicios_listado> registro_listado("frm_servicios_listado", ventanas::Modo::NoModal);
ventanas::Registro<frm_servicios_datos> registro_dialogo("frm_servicios_datos");

// Given to the list as its loader, so the rows arrive sorted by long description whenever it is
// called.
Cursor servicios() {
    Cursor r = Datos::Logistica().servicios_listado();
    ordenar_filas(r, QStringLiteral("Desc_Larga"));
    return r;
}

}  // namespace

frm_servicios_listado::frm_servicios_listado()
    : frm_listado(servicios,
                  {{"Id_Servicio", QStringLiteral("Id. Servicio"), 100},
                   {"Desc_Larga", QString::fromUtf8("Descripción del Servicio"), 420},
                   {"Estado", QStringLiteral("Activo"), 50, true}},
                  QStringLiteral("Id_Servicio"), QStringLiteral("frm_servicios_datos")) {
    setWindowTitle(QStringLiteral("Listado de Servicios"));
    btnnuevo->setText(QStringLiteral("&Agregar"));
    editar_sin_fila_es_nuevo = true;
}

frm_servicios_datos::frm_servicios_datos() : frm_datos("log_servicios", "LOG06") {
    titulos(QStringLiteral("Registro de Nuevo Servicio"), QString::fromUtf8("Edición de registro de servicio"));
    mensaje_grabado(QStringLiteral("Datos del servicio grabado | actualizado"));
    formulario f(this);
    TxtIdServicio = campo(f, f.solo_lectura("TxtIdServicio"),
                          {.rotulo = "Id. Servicio", .columna = "Id_Servicio", .solo_mostrar = true});
    TxtIdServicio->setFixedWidth(110);
    EdtDescLarga = campo(f, f.nota("EdtDescLarga", 70),
                         {.rotulo = "Desc. Larga", .columna = "Desc_Larga", .requerido = "Ingrese descripción larga"});
    EdtDescCorta = campo(f, f.nota("EdtDescCorta", 46),
                         {.rotulo = "Desc. Corta", .columna = "Desc_Corta", .requerido = "Ingrese descripción corta"});
    // The flag is declared before the unit and the time: a stored service
    // shows its flag first (which locks and clears them) and then its own
    // unit and time.
    ChkNoTiempo = campo(f, f.casilla("ChkNoTiempo", QStringLiteral("Sin Tiempo Estimado")), {.columna = "NoTiempo"});
    // Reads the box when called, not now, so the two checks below follow the flag as it stands at
    // that moment. They capture it by copy because they outlive this constructor.
    const auto con_tiempo = [this] { return !ChkNoTiempo->isChecked(); };
    SpnTiempo = campo(f, f.control<spn>("SpnTiempo"),
                      {.rotulo = "Tiempo Estimado",
                       .columna = "Cantd",
                       .requerido = "Ingrese o seleccione la cantidad de tiempo estimado",
                       .falta = [this, con_tiempo] { return con_tiempo() && SpnTiempo->value() == 0; }});
    // Zero has to stay in the range: sin_tiempo sets it to clear the time, and the check above
    // reads it as missing. Qt's own spin box stops at 99 by default, which would cut larger stored
    // times.
    SpnTiempo->setRange(0, 999999);
    SpnTiempo->setFixedWidth(100);
    CmbUndMedida = new cntrs_especificos::cmbundmedida(this, QStringLiteral("T"));
    CmbUndMedida->setObjectName(QStringLiteral("CmbUndMedida"));
    campo(f, CmbUndMedida,
          {.rotulo = "Und. Medida",
           .columna = "Id_UMedida",
           .requerido = "Seleccione unidad de medida",
           .falta = [this, con_tiempo] { return con_tiempo() && CmbUndMedida->valor().isEmpty(); }});
    ChkActivo = campo(f, f.casilla("ChkActivo"), {.columna = "Estado"});
    boton_unico(QStringLiteral("&Grabar"), "btngrabar");
    f.pie({btngrabar});
    f.ancho_controles(380);
    // The toggled signal also fires when code changes the box, so showing a stored service with
    // the flag set locks the unit and the time without a click.
    connect(ChkNoTiempo, &QCheckBox::toggled, this, &frm_servicios_datos::sin_tiempo);
}

void frm_servicios_datos::sin_tiempo(bool marcado) {
    // Only ticking clears. After 5 with a unit, ticking leaves 0 and no unit; unticking opens both
    // boxes but does not bring the old values back, so they must be entered again.
    if (marcado) {
        CmbUndMedida->setCurrentIndex(-1);
        SpnTiempo->setValue(0);
    }
    CmbUndMedida->setEnabled(!marcado);
    SpnTiempo->setEnabled(!marcado);
}

bool frm_servicios_datos::preparar() {
    // A stored service's flag was applied when its record was shown (the
    // flag's field comes before the unit and the time).
    const bool nuevo = accion == "N";
    if (nuevo) {
        // Zero and no unit both count as missing while the flag is unticked, so a new service
        // cannot pass with a time nobody entered.
        SpnTiempo->setValue(0);
        CmbUndMedida->setCurrentIndex(-1);
        ChkActivo->setChecked(true);
    }
    // A new service is stored active; only a stored one can be switched on or off.
    ChkActivo->setEnabled(!nuevo);
    EdtDescLarga->setFocus();
    return true;
}

// The id box is read-only and receives the record's key here.
void frm_servicios_datos::completar() { TxtIdServicio->setText(clave()); }
