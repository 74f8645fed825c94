/*
 * Turns a meter key into a filled card. The key comes from the chooser through elegido or from a
 * host through poner_campo, and both lead to cargar_datos, which clears the card before it
 * queries.
 */
#include "ui/listas/cntmedidor.h"

#include "datos/registry/datos_catastro.h"

using namespace controles_base;

namespace cntrs_especificos {

cntmedidor::cntmedidor(QWidget* padre) : cnt_selector(QStringLiteral("frm_seleccion_medidores_disponibles"), padre) {
    // txtSerie and Btnimg1 are references to the base's codigo and boton, so these settings act on
    // the base's own widgets.
    txtSerie->setObjectName(QStringLiteral("txtSerie"));
    Btnimg1->setObjectName(QStringLiteral("Btnimg1"));
    Btnimg1->setToolTip(QStringLiteral("Buscar Medidor"));
    txtSerie->setReadOnly(true);
    txtSerie->setEnabled(false);
    txtSerie->setFixedWidth(180);
    como_tarjeta("Serie de Fábrica", 1, 120);
    txtCodInterno = dato("Código Interno", "txtCodInterno");
    txtMarca = dato("Marca de Medidor", "txtMarca");
    txtModelo = dato("Modelo de Medidor", "txtModelo");
}

void cntmedidor::cargar_datos(const QString& medidor) {
    limpiar_datos();
    if (medidor.trimmed().isEmpty()) return;
    const Cursor filas = Datos::Catastro().datos_medidor(medidor.trimmed());
    if (filas.filas() == 0) return;
    // Taken from the row, not from the argument: poner_campo compares it with the requested key to
    // tell whether the load succeeded.
    Id_Medidor = filas.texto(0, "Id_Medidor").trimmed();
    txtSerie->setText(filas.texto(0, "Serie_Fabricante").trimmed());
    txtCodInterno->setText(filas.texto(0, "Cod_Interno").trimmed());
    txtMarca->setText(filas.texto(0, "Marca_Medidor").trimmed());
    txtModelo->setText(filas.texto(0, "Modelo").trimmed());
}

void cntmedidor::limpiar_datos() {
    Id_Medidor.clear();
    txtSerie->clear();
    vaciar_datos();
}

void cntmedidor::buscar() {
    // Cleared before the chooser opens, so the former meter does not remain if no answer is
    // loaded.
    limpiar_datos();
    cnt_selector::buscar();
}

}  // namespace cntrs_especificos
