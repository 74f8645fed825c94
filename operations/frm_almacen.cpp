/*
 * Registers the warehouse list and its record dialog under their names and describes both mostly
 * as data: grid columns for the list, controls tied to record columns for the dialog. The list
 * names the dialog by its text "frm_almacen_datos", so that text and the registration have to
 * change together. The dialog's constructor builds the controls, preparar() gives a new record its
 * starting values and completar() shows the key.
 */
#include "operations/frm_almacen.h"

#include "core/contexto.h"
#include "core/entidades/entidades.h"
#include "datos/operations/datos_almacen.h"
#include "ui/base/formulario.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

ventanas::Registro<frm_almacen_listado> registro_listado("frm_almacen_listado", ventanas::Modo::NoModal);
ventanas::Registro<frm_almacen_datos> registro_dialogo("frm_almacen_datos");

}  // namespace

// The query is handed over as a function, so the base class decides when the rows are read, and
// each call reads them from the database again.
frm_almacen_listado::frm_almacen_listado()
    : frm_listado([] { return Datos::Almacen().almacen_listado(); },
                  {{"Id_Almacen", QStringLiteral("Id. Almacen"), 100},
                   {"Desc_Larga", QString::fromUtf8("Descripción del Almacen"), 390},
                   {"Estado", QStringLiteral("Activo"), 50, true}},
                  QStringLiteral("Id_Almacen"), QStringLiteral("frm_almacen_datos")) {
    setWindowTitle(QStringLiteral("Listado de Almacenes"));
    btnnuevo->setText(QStringLiteral("&Agregar"));
    editar_sin_fila_es_nuevo = true;
}

frm_almacen_datos::frm_almacen_datos() : frm_datos("alm_almacenes", "ALM02") {
    titulos(QStringLiteral("Registro de nuevo almacen"), QStringLiteral("Editar registro de almacen"));
    mensaje_grabado(QStringLiteral("Datos de almacen registrado / grabado"));
    formulario f(this);
    TxtIdAlmacen = campo(f, f.solo_lectura("TxtIdAlmacen"),
                         {.rotulo = "Id. Almacen", .columna = "Id_Almacen", .solo_mostrar = true});
    TxtIdAlmacen->setFixedWidth(110);
    // A field with a .requerido text has to be filled, and that text is its message. The valuation
    // and the check boxes carry none, so they can be left as they are.
    CmbSucursal = campo(f, f.control<cntrs_especificos::cmbsucursales>("CmbSucursal"),
                        {.rotulo = "Sucursal", .columna = "Id_Sucursal", .requerido = "Seleccione sucursal"});
    TxtDescLarga = campo(f, f.caja("TxtDescLarga"), {.rotulo = "Descripción Larga", .columna = "Desc_Larga",
                                                     .requerido = "Ingrese descripción larga"});
    TxtDescCorta = campo(f, f.caja("TxtDescCorta"), {.rotulo = "Descripción Corta", .columna = "Desc_Corta",
                                                     .requerido = "Ingrese descripción corta"});
    SpnValorizacion = campo(f, f.control<spn>("SpnValorizacion"), {.rotulo = "Valorización", .columna = "Valorizacion"});
    // A spin box clamps to its range: a value of 120 set by code would end up as 100.
    SpnValorizacion->setRange(0, 100);
    SpnValorizacion->setFixedWidth(80);
    ChkIngresoCompras = campo(f, f.casilla("ChkIngresoCompras", QStringLiteral("Permite Ingreso de Compras")),
                              {.columna = "Ingreso_Compras"});
    ChkHerramientas = campo(f, f.casilla("ChkHerramientas", QStringLiteral("Permite Herramientas")),
                            {.columna = "Almacena_Herramientas"});
    ChkDespachoTerceros = campo(f, f.casilla("ChkDespachoTerceros", QStringLiteral("Permite Despacho Terceros")),
                                {.columna = "Despacho_terceros"});
    ChkActivo = campo(f, f.casilla("ChkActivo"), {.columna = "Estado"});
    boton_unico(QStringLiteral("&Grabar"), "btngrabar");
    f.pie({btngrabar});
    f.ancho_controles(340);
}

bool frm_almacen_datos::preparar() {
    // The defaults belong to action "N" alone; with another action the loaded values must not be
    // overwritten.
    if (accion == "N") {
        // A new warehouse may be stored inactive: its box stays open.
        ChkActivo->setChecked(true);
        SpnValorizacion->setValue(0);
        // There may be no current branch. The drop-down is then left as it was, and the
        // required-field message covers a missing choice.
        if (app().oSuc) CmbSucursal->poner_valor((*app().oSuc)["Id_Sucursal"].t());
    }
    return true;
}

// The key box is read-only, so its text has to be set here from clave().
void frm_almacen_datos::completar() { TxtIdAlmacen->setText(clave()); }
