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
    if (col < 0) return r;
    auto& filas = r.filas_mut();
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
    formulario f(this);
    TxtIdDocumento = f.fila("Id. Documento", f.solo_lectura("TxtIdDocumento"));
    TxtIdDocumento->setFixedWidth(110);
    TxtDescLarga = f.fila("Desc. Larga", f.caja("TxtDescLarga", 90));
    TxtDescCorta = f.fila("Desc. Corta", f.caja("TxtDescCorta", 8));
    TxtDescCorta->setFixedWidth(110);
    SpnAncho = f.fila("Ancho Numerac.", f.control<spn>("SpnAncho"));
    SpnAncho->setFixedWidth(80);
    CmbPais = f.fila("País Emisión", new cntrs_especificos::cmbpaises(this));
    CmbPais->setObjectName(QStringLiteral("CmbPais"));
    ChkNatural = f.fila("", f.control<chk>("ChkNatural"));
    ChkNatural->setText(QStringLiteral("Persona Natural"));
    ChkJuridica = f.fila("", f.control<chk>("ChkJuridica"));
    ChkJuridica->setText(QString::fromUtf8("Persona Jurídica"));
    ChkActivo = f.fila("", f.casilla("ChkActivo"));
    boton_unico(QStringLiteral("&Grabar"), "btngrabar");
    f.pie({btngrabar});
    f.ancho_controles(360);

    mostrar(TxtIdDocumento, "Id_DocIdent");
    enlazar(TxtDescLarga, "Desc_Larga");
    enlazar(TxtDescCorta, "Desc_Corta");
    enlazar(SpnAncho, "Ancho_Numeracion");
    enlazar(CmbPais, "Id_Pais_Emision");
    enlazar(ChkNatural, "Pers_Natural");
    enlazar(ChkJuridica, "Pers_Juridica");
    enlazar(ChkActivo, "Estado");
    requerir(TxtDescLarga, QString::fromUtf8("Ingrese Descripción Larga"));
    requerir(TxtDescCorta, QString::fromUtf8("Ingrese Descripción Corta"));
    requerir(CmbPais, QString::fromUtf8("Seleccione País de Emisión"));
}

bool frm_docidentidad_datos::preparar() {
    retorno = QStringLiteral("X");
    const bool nuevo = accion == "N";
    setWindowTitle(nuevo ? QStringLiteral("Registro de Documento de Identidad") : QString::fromUtf8("Edición de Documento de Identidad"));
    if (nuevo) {
        ChkActivo->setChecked(true);
        if (CmbPais->currentIndex() >= 0 && CmbPais->valor().isEmpty()) CmbPais->setCurrentIndex(-1);
    }
    ChkActivo->setEnabled(!nuevo);
    TxtDescLarga->setFocus();
    return true;
}

bool frm_docidentidad_datos::validar() {
    if (ChkNatural->isChecked() || ChkJuridica->isChecked()) return true;
    decir(QStringLiteral("Seleccione al menos un tipo de personeria"));
    ChkNatural->setFocus();
    return false;
}

void frm_docidentidad_datos::completar() { TxtIdDocumento->setText(clave()); }

void frm_docidentidad_datos::grabado() { decir(QStringLiteral("Datos del documento de identidad grabados / actualziados")); }
