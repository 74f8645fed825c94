/*
 * Edits one billing cycle of fac_ciclos. The constructor ties each control to its column, preparar
 * sets the dialog up for a new or an existing cycle, validar checks the measuring days and grabado
 * shows the key and a message. The period's last day is never typed: facturacion::dia_cierre
 * derives it from the first day, both when that day changes and once more in preparar.
 */
#include "billing/frm_factcilclos_datos.h"

#include <QHBoxLayout>

#include "datos/billing/programacion_ciclo.h"
#include "ui/base/formulario.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

ventanas::Registro<frm_factcilclos_datos> registro("frm_factcilclos_datos");

// Setting the range also lifts a spin box's initial 0 to 1, so a day field never holds a value
// outside 1 to 31.
spn* dia(formulario& f, const char* nombre) {
    auto* s = f.control<spn>(nombre);
    s->setRange(1, 31);
    s->setFixedWidth(70);
    return s;
}

// "Desde:" and "Hasta:" side by side on one row.
QHBoxLayout* desde_hasta(QWidget* ventana, spn* desde, spn* hasta) {
    // The labels are children of ventana, but the layout is returned without a parent: the caller
    // has to place it in the form.
    auto* capa = new QHBoxLayout;
    capa->addWidget(new etiqueta(ventana, QStringLiteral("Desde:")));
    capa->addWidget(desde);
    capa->addSpacing(16);
    capa->addWidget(new etiqueta(ventana, QStringLiteral("Hasta:")));
    capa->addWidget(hasta);
    capa->addStretch();
    return capa;
}

}  // namespace

frm_factcilclos_datos::frm_factcilclos_datos() : frm_datos("fac_ciclos", "FAC01") {
    formulario f(this);
    txtid = campo(f, f.solo_lectura("txtid"), {.rotulo = "Id. Ciclo", .columna = "Id_Ciclo", .solo_mostrar = true});
    txtid->setFixedWidth(110);
    txtlarga = campo(f, f.caja("txtlarga", 60), {.rotulo = "Desc. Larga", .columna = "Desc_Larga", .requerido = "Ingrese descripción larga del ciclo"});
    txtcorta = campo(f, f.caja("txtcorta", 20), {.rotulo = "Desc. Corta", .columna = "Desc_Corta", .requerido = "Ingrese descripción corta del ciclo"});
    // The paired day fields are bound here without a row of their own; desde_hasta then sets both
    // on one row, which is why the fields must exist before it is called.
    spninicio = campo(dia(f, "spninicio"), {.rotulo = "Periodo", .columna = "Inicio"});
    spnfin = campo(dia(f, "spnfin"), {.rotulo = "Periodo", .columna = "Fin"});
    // Read-only, without arrows and out of the tab order, the box cannot be changed by the user,
    // while setValue still works from code. It keeps its binding to the Fin column.
    spnfin->setReadOnly(true);
    spnfin->setButtonSymbols(QAbstractSpinBox::NoButtons);
    spnfin->setFocusPolicy(Qt::NoFocus);
    f.fila("Periodo", desde_hasta(this, spninicio, spnfin));
    spnmedinicio = campo(dia(f, "spnmedinicio"), {.rotulo = "Medición", .columna = "MedInicio"});
    spnmedfin = campo(dia(f, "spnmedfin"), {.rotulo = "Medición", .columna = "MedFin"});
    f.fila("Medición", desde_hasta(this, spnmedinicio, spnmedfin));
    spnemision = campo(f, dia(f, "spnemision"), {.rotulo = "Día de Emisión", .columna = "DiaEmision"});
    spnvcmto = campo(f, dia(f, "spnvcmto"), {.rotulo = "Venciimiento", .columna = "DiaVcmto"});
    chkactivo = campo(f, f.casilla("chkactivo"), {.rotulo = "", .columna = "Estado"});
    f.pie({btngrabar, btncancelar});
    f.ancho_controles(300);

    // Runs for changes made by code as well as by the user, but a spin box emits nothing when it
    // is set to the value it already has.
    connect(spninicio, &QSpinBox::valueChanged, this, [this](int inicio) { spnfin->setValue(facturacion::dia_cierre(inicio)); });
}

bool frm_factcilclos_datos::preparar() {
    if (accion == "N") {
        setWindowTitle(QStringLiteral("Registro de Nuevo Ciclo"));
        // A new cycle starts active and cannot be unticked here; an existing one keeps the box
        // enabled.
        chkactivo->setChecked(true);
        chkactivo->setEnabled(false);
    } else {
        setWindowTitle(QString::fromUtf8("Edición de ciclo de facturación"));
    }
    // Needed besides the signal: if the first day still has its initial value, valueChanged has
    // not fired and the last day would not match it.
    spnfin->setValue(facturacion::dia_cierre(spninicio->value()));
    txtlarga->setFocus();
    return true;
}

bool frm_factcilclos_datos::validar() {
    // The days are compared as plain numbers and equal ones pass: 10 to 15 is accepted, 28 to 3 is
    // refused, so the measuring span cannot run over into the next month.
    if (spnmedinicio->value() > spnmedfin->value()) {
        decir(QString::fromUtf8("Error de periodo de medición"));
        spnmedinicio->setFocus();
        return false;
    }
    return true;
}

void frm_factcilclos_datos::grabado() {
    // Taken from clave() at this point so that a cycle just created shows its key.
    txtid->setText(clave());
    decir(QStringLiteral("Datos del ciclo grabado / actualizado"));
}
