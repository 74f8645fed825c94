/*
 * Lists the identity document types and edits one of them. The list takes its rows from
 * tipos_por_nombre and names frm_docidentidad_datos as its dialog. The dialog ties each control to
 * a column of gen_docident through campo and adds its own steps by overriding preparar, validar,
 * completar and grabado.
 */
#include "registry/frm_docidentidad_listado.h"

#include <algorithm>

#include "core/entidades/entidades.h"
#include "core/texto.h"
#include "datos/registry/datos_generales.h"
#include "ui/base/formulario.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

ventanas::Registro<frm_docidentidad_listado> registro_listado("frm_docidentidad_listado", ventanas::Modo::NoModal);
ventanas::Registro<frm_docidentidad_datos> registro_datos("frm_docidentidad_datos");

// Every type, by its long name.
Cursor tipos_por_nombre() {
    Cursor r = Datos::Generales().docidentidad_listado();
    const int col = r.indice("Desc_Larga");
    // Without the Desc_Larga column there is nothing to sort by, and a negative index would read
    // outside the row, so the cursor goes back as it came.
    if (col < 0) return r;
    auto& filas = r.filas_mut();
    // The sort is stable, so types with the same long name keep the order in which they were read.
    std::stable_sort(filas.begin(), filas.end(),
                     [col](const auto& a, const auto& b) { return texto::comparar_local(a[size_t(col)].t(), b[size_t(col)].t()) < 0; });
    return r;
}

}  // namespace

frm_docidentidad_listado::frm_docidentidad_listado()
    : frm_listado(tipos_por_nombre,
                  {{"Id_DocIdent", QStringLiteral("Id. Doc."), 90},
                   {"Desc_Larga", QString::fromUtf8("Descripción"), 380},
                   {"Estado", QStringLiteral("Activo"), 50, true}},
                  QStringLiteral("Id_DocIdent"), QStringLiteral("frm_docidentidad_datos")) {
    setWindowTitle(QStringLiteral("Documentos de Identidad"));
    btnnuevo->setText(QStringLiteral("&Agregar"));
    editar_sin_fila_es_nuevo = true;
}

frm_docidentidad_datos::frm_docidentidad_datos() : frm_datos("gen_docident", "GEN03") {
    titulos(QStringLiteral("Registro de Documento de Identidad"), QString::fromUtf8("Edición de Documento de Identidad"));
    formulario f(this);
    // Marked solo_mostrar because the user never types the key; completar writes it into the box.
    TxtIdDocumento = campo(f, f.solo_lectura("TxtIdDocumento"),
                           {.rotulo = "Id. Documento", .columna = "Id_DocIdent", .solo_mostrar = true});
    TxtIdDocumento->setFixedWidth(110);
    TxtDescLarga = campo(f, f.caja("TxtDescLarga", 90),
                         {.rotulo = "Desc. Larga", .columna = "Desc_Larga", .requerido = "Ingrese Descripción Larga"});
    TxtDescCorta = campo(f, f.caja("TxtDescCorta", 8),
                         {.rotulo = "Desc. Corta", .columna = "Desc_Corta", .requerido = "Ingrese Descripción Corta"});
    TxtDescCorta->setFixedWidth(110);
    SpnAncho = campo(f, f.control<spn>("SpnAncho"), {.rotulo = "Ancho Numerac.", .columna = "Ancho_Numeracion"});
    SpnAncho->setFixedWidth(80);
    CmbPais = campo(f, new cntrs_especificos::cmbpaises(this), {.rotulo = "País Emisión", .columna = "Id_Pais_Emision",
                                                                .requerido = "Seleccione País de Emisión", .nombre = "CmbPais"});
    ChkNatural = campo(f, f.casilla("ChkNatural", QStringLiteral("Persona Natural")), {.columna = "Pers_Natural"});
    ChkJuridica = campo(f, f.casilla("ChkJuridica", QString::fromUtf8("Persona Jurídica")), {.columna = "Pers_Juridica"});
    ChkActivo = campo(f, f.casilla("ChkActivo"), {.columna = "Estado"});
    boton_unico(QStringLiteral("&Grabar"), "btngrabar");
    f.pie({btngrabar});
    f.ancho_controles(360);
}

bool frm_docidentidad_datos::preparar() {
    retorno = QStringLiteral("X");
    const bool nuevo = accion == "N";
    // A new type starts as active and its box is locked below, so it cannot be entered as
    // inactive; an existing one can be switched either way.
    if (nuevo) {
        ChkActivo->setChecked(true);
        // If the combo stands on an entry with no value, the selection is removed, so a new type
        // starts with no country shown.
        if (CmbPais->currentIndex() >= 0 && CmbPais->valor().isEmpty()) CmbPais->setCurrentIndex(-1);
    }
    ChkActivo->setEnabled(!nuevo);
    // The box above it is read-only, so typing starts at the long description.
    TxtDescLarga->setFocus();
    return true;
}

bool frm_docidentidad_datos::validar() {
    // One ticked box is enough, and both may be ticked. The rule spans two fields, so it is
    // checked here and not with a requerido message on either one.
    if (ChkNatural->isChecked() || ChkJuridica->isChecked()) return true;
    decir(QStringLiteral("Seleccione al menos un tipo de personeria"));
    ChkNatural->setFocus();
    return false;
}

// Shows the record's key from clave() in the read-only box.
void frm_docidentidad_datos::completar() { TxtIdDocumento->setText(clave()); }

// The same message serves a new record and an edited one.
void frm_docidentidad_datos::grabado() { decir(QStringLiteral("Datos del documento de identidad grabados / actualziados")); }
