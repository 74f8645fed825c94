/*
 * Shows the stock-movement types in a list and edits them in a dialog. The list reads through
 * movimientos(), which turns the stored letter into a word for display, while the dialog works
 * with the letter itself through the values of its drop-down. For a new type preparar() leaves the
 * kind open and fixes the active mark.
 */
#include "operations/frm_almmovimientos.h"

#include "datos/operations/datos_almacen.h"
#include "ui/base/formulario.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

ventanas::Registro<frm_almmovimientos_listado> registro_listado("frm_almmovimientos_listado", ventanas::Modo::NoModal);
ventanas::Registro<alm_almmovimientos_datos> registro_dialogo("alm_almmovimientos_datos");

// The types with their kind in words: "INGRESO" for an entry, "SALIDA" for
// anything else.
Cursor movimientos() {
    Cursor r = Datos::Almacen().movimiento_listado();
    // The index is negative when the result has no such column. It is used below as an unsigned
    // subscript without another check, so the rows are then returned untouched.
    const int tipo = r.indice(QStringLiteral("Tipo"));
    if (tipo >= 0)
        for (auto& f : r.filas_mut())
            f[size_t(tipo)] = Valor(f[size_t(tipo)].t().trimmed() == "I" ? QStringLiteral("INGRESO") : QStringLiteral("SALIDA"));
    return r;
}

}  // namespace

// The words exist in the list's own rows alone; the row key, not the shown kind, is what
// identifies a type to the dialog.
frm_almmovimientos_listado::frm_almmovimientos_listado()
    : frm_listado(movimientos,
                  {{"Id_Movimiento", QStringLiteral("Id. Movimiento"), 110},
                   {"Tipo", QStringLiteral("Tipo "), 90},
                   {"Desc_Larga", QString::fromUtf8("Descripción"), 360},
                   {"Estado", QStringLiteral("Activo"), 50, true}},
                  QStringLiteral("Id_Movimiento"), QStringLiteral("alm_almmovimientos_datos")) {
    setWindowTitle(QStringLiteral("Listado de Movimientos en Almacen"));
    btnnuevo->setText(QStringLiteral("&Agregar"));
    editar_sin_fila_es_nuevo = true;
    recargar_en_primera_fila = true;
}

alm_almmovimientos_datos::alm_almmovimientos_datos() : frm_datos("alm_movimientos", "ALM01") {
    titulos(QStringLiteral("Registro de Nuevo Movimiento"), QString::fromUtf8("Edición de registro de movimiento"));
    mensaje_grabado(QStringLiteral("Datos del movimiento grabado"));
    formulario f(this);
    TxtIdMovimiento = campo(f, f.solo_lectura("TxtIdMovimiento"),
                            {.rotulo = "Id. Movimiento", .columna = "Id_Movimiento", .solo_mostrar = true});
    TxtIdMovimiento->setFixedWidth(110);
    CmbTipo = f.control<cmb>("CmbTipo");
    CmbTipo->llenar(QStringLiteral("INGRESO,I,SALIDA,S"));
    CmbTipo->setFixedWidth(140);
    campo(f, CmbTipo, {.rotulo = "Tipo de Movimiento", .columna = "Tipo", .requerido = "Seleccione tipo de movimiento"});
    TxtDescLarga = campo(f, f.caja("TxtDescLarga"),
                         {.rotulo = "Desc. Larga", .columna = "Desc_Larga", .requerido = "Ingrese descripción larga"});
    TxtDescCorta = campo(f, f.caja("TxtDescCorta"),
                         {.rotulo = "Desc. Corta", .columna = "Desc_Corta", .requerido = "Ingrese descripción corta"});
    ChkActivo = campo(f, f.casilla("ChkActivo"), {.columna = "Estado"});
    boton_unico(QStringLiteral("&Grabar"), "btngrabar");
    f.pie({btngrabar});
    f.ancho_controles(380);
}

bool alm_almmovimientos_datos::preparar() {
    const bool nuevo = accion == "N";
    if (nuevo) {
        // Index -1 leaves nothing selected, so the required-field message makes the user choose
        // between entry and exit instead of accepting a default.
        CmbTipo->setCurrentIndex(-1);
        ChkActivo->setChecked(true);
    }
    // Set for both actions: locked for a new type, open when editing. The tick has to be put in
    // before, because the user cannot change a disabled box.
    ChkActivo->setEnabled(!nuevo);
    return true;
}

// The dialog's key box takes no typing; its text comes from clave().
void alm_almmovimientos_datos::completar() { TxtIdMovimiento->setText(clave()); }
