/*
 * Lets the user pick a tariff through three lists, each loaded from the choice above it. Choosing
 * a type resets the categories and tariffs, and choosing a category loads its tariffs. The result
 * is "X" from the start, and seleccionar replaces it only when all three levels hold a value.
 */
#include "billing/frm_select_tarifa.h"

#include "ui/base/formulario.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

ventanas::Registro<frm_select_tarifa> registro("frm_select_tarifa", ventanas::Modo::Modal);

}  // namespace

frm_select_tarifa::frm_select_tarifa() {
    setWindowTitle(QString::fromUtf8("Selección de Tarifa"));
    formulario f(this);
    cmbtipo = f.fila("Tipo de Categoria", new cntrs_especificos::cmbtipocattar(this));
    cmbtipo->setObjectName("cmbtipo");
    cmbcategoria = f.fila("Categoria", new cntrs_especificos::cmbcattarifa(this));
    cmbcategoria->setObjectName("cmbcategoria");
    cmbtarifa = f.fila("Tarifa", new cntrs_especificos::cmbtarifa(this));
    cmbtarifa->setObjectName("cmbtarifa");
    btnseleccionar = f.boton("btnseleccionar", QStringLiteral("&Seleccionar"));
    f.pie({btnseleccionar});
    f.ancho_controles(320);
    // The lower levels wait for the level above.
    cmbcategoria->setEnabled(false);
    cmbtarifa->setEnabled(false);

    connect(cmbtipo, &cntrs_especificos::lista_catalogo::eleccion, this, &frm_select_tarifa::elegir_tipo);
    connect(cmbcategoria, &cntrs_especificos::lista_catalogo::eleccion, this, &frm_select_tarifa::elegir_categoria);
    connect(btnseleccionar, &QPushButton::clicked, this, &frm_select_tarifa::seleccionar);
}

bool frm_select_tarifa::iniciar(const QVariantList&) {
    retorno = QStringLiteral("X");
    return true;
}

void frm_select_tarifa::elegir_tipo(const QString& tipo) {
    cmbcategoria->setEnabled(true);
    cmbcategoria->clear();
    cmbcategoria->setCurrentIndex(-1);
    // An empty category empties and unlocks the tariff list.
    cmbtarifa->Id_Categoria.clear();
    // The tariffs are reset before the categories load, so a failed load below cannot leave
    // tariffs of the previous type on offer.
    cmbtarifa->Cargar_datos();
    // The type goes in before the load, which takes no argument.
    cmbcategoria->Id_Tipo = tipo;
    if (!cmbcategoria->Cargar_datos()) return;
    // A single active category is chosen and locked by the list; its
    // tariffs follow as if it had been picked.
    if (cmbcategoria->count() == 1 && !cmbcategoria->valor().isEmpty()) elegir_categoria(cmbcategoria->valor());
}

// Runs on the user's choice and is also called directly by elegir_tipo when a type has a single
// category.
void frm_select_tarifa::elegir_categoria(const QString& categoria) {
    cmbtarifa->Id_Categoria = categoria;
    cmbtarifa->Cargar_datos();
}

void frm_select_tarifa::seleccionar() {
    // With a level empty the window stays open and retorno keeps its "X". Otherwise the result is
    // set before closing.
    if (cmbtipo->valor().isEmpty() || cmbcategoria->valor().isEmpty() || cmbtarifa->valor().isEmpty()) return;
    retorno = cmbtarifa->valor();
    cerrar();
}
