/*
 * Lists the units of measure and edits one unit at a time. The list draws its rows from unidades
 * and passes on the name under which the dialog is registered here. The dialog ties its controls
 * to columns of alm_undmedida in the constructor; preparar then sets the starting state according
 * to the action, and completar shows the record's key.
 */
#include "operations/frm_undmedida.h"

#include "datos/operations/datos_almacen.h"
#include "ui/base/formulario.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

ventanas::Registro<frm_undmedidalistado> registro_listado("frm_undmedidalistado", ventanas::Modo::NoModal);
ventanas::Registro<frm_undmedida> registro_dialogo("frm_undmedida");

Cursor unidades() {
    Cursor r = Datos::Almacen().undmedida_listado();
    // Sorting here by description keeps the list's order independent of the one the query returns.
    ordenar_filas(r, QStringLiteral("Desc_Larga"));
    return r;
}

}  // namespace

frm_undmedidalistado::frm_undmedidalistado()
    : frm_listado(unidades,
                  {{"Id_UnidadMedida", QStringLiteral("Id. UndMed"), 100},
                   {"Desc_Larga", QString::fromUtf8("Descripción"), 390},
                   {"Estado", QStringLiteral("Activo"), 50, true}},
                  QStringLiteral("Id_UnidadMedida"), QStringLiteral("frm_undmedida")) {
    setWindowTitle(QStringLiteral("Listado de Unidad de Medida"));
    editar_sin_fila_es_nuevo = true;
}

frm_undmedida::frm_undmedida() : frm_datos("alm_undmedida", "ALM05") {
    titulos(QStringLiteral("Nuevo registro de unidad de medida"),
            QString::fromUtf8("Edición de registro de unidad de medida"));
    mensaje_grabado(QStringLiteral("Registro de unidad de medida grabado / actualizado"));
    formulario f(this);
    TxtIdUnidad = campo(f, f.solo_lectura("TxtIdUnidad"),
                        {.rotulo = "Id. Unidad", .columna = "Id_UnidadMedida", .solo_mostrar = true});
    TxtIdUnidad->setFixedWidth(110);
    TxtCodSunat = campo(f, f.caja("TxtCodSunat"),
                        {.rotulo = "Cod. Sunat", .columna = "Cod_Sunat", .requerido = "Ingrese código sunat"});
    TxtCodSunat->setFixedWidth(60);
    TxtDescLarga = campo(f, f.caja("TxtDescLarga"),
                         {.rotulo = "Desc. Larga", .columna = "Desc_Larga", .requerido = "Ingrese descripción larga"});
    TxtDescCorta = campo(f, f.caja("TxtDescCorta"),
                         {.rotulo = "Desc. Corta", .columna = "Desc_Corta", .requerido = "Ingrese descripción corta"});
    CmbTipo = f.control<cmb>("CmbTipo");
    // Labels and stored letters alternate: "PESO,P" shows PESO and stores P. A label added without
    // its letter would shift the pairs after it.
    CmbTipo->llenar(QStringLiteral("CANTIDAD,C,PESO,P,LONGITUD,L,TIEMPO,T,VOLUMEN,V,SUPERFICE,S,OTRO,O"));
    campo(f, CmbTipo, {.rotulo = "Tipo", .columna = "Tipo_Unidad", .requerido = "Seleccione Tipo"});
    ChkActivo = campo(f, f.casilla("ChkActivo"), {.columna = "Estado"});
    boton_unico(QStringLiteral("&Grabar"), "btngrabar");
    f.pie({btngrabar});
    f.ancho_controles(340);
}

bool frm_undmedida::preparar() {
    const bool nuevo = accion == "N";
    // A new unit starts with no kind chosen, so the required check on Tipo makes the user pick
    // one.
    if (nuevo) {
        ChkActivo->setChecked(true);
        CmbTipo->setCurrentIndex(-1);
    }
    // The tick is locked on a new unit, which is therefore created active; it can be changed once
    // the unit exists.
    ChkActivo->setEnabled(!nuevo);
    return true;
}

void frm_undmedida::completar() { TxtIdUnidad->setText(clave()); }
