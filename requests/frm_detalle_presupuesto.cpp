/*
 * Lists the lines of one budget in a grid whose new and edit buttons are hidden. iniciar keeps the
 * trimmed key in clave_ and then hands over to the base list, which reads its rows through a
 * function that uses clave_; the key therefore has to be set before the base starts.
 */
#include "requests/frm_detalle_presupuesto.h"

#include "datos/requests/datos_solpsp.h"
#include "ui/base/frm_datos.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

ventanas::Registro<frm_detalle_presupuesto> registro("frm_detalle_presupuesto", ventanas::Modo::NoModal,
                                                     {QStringLiteral("0000000001")});

}  // namespace

// The function captures this and not the key, since clave_ is still empty while the constructor
// runs.
frm_detalle_presupuesto::frm_detalle_presupuesto()
    : frm_listado([this] { return Datos::SolPsp().detalle_presupuesto(clave_); },
                  {{"Descripcion", QString::fromUtf8("Descripción"), 330},
                   {"UndMed", QStringLiteral("Und. Med."), 95},
                   {"Cantidad", QStringLiteral("Cantd."), 65},
                   {"Precio_Unit", QStringLiteral("P. Unit"), 80, false, 2},
                   {"Afecto", QStringLiteral("Afecto"), 80, false, 2},
                   {"Inafecto", QStringLiteral("Inafecto"), 80, false, 2},
                   {"Exonerado", QStringLiteral("Exonerado"), 80, false, 2},
                   {"Gratuito", QStringLiteral("Gratuito"), 80, false, 2},
                   {"Impuesto", QStringLiteral("Impuesto"), 80, false, 2},
                   {"Total_Linea", QStringLiteral("Total"), 80, false, 2}},
                  QStringLiteral("Id_Registro"), QString()) {
    btnnuevo->hide();
    btneditar->hide();
}

bool frm_detalle_presupuesto::iniciar(const QVariantList& argumentos) {
    clave_ = texto_argumento(argumentos.value(0)).trimmed();
    // A blank key stops the window here, before the base list starts.
    if (clave_.isEmpty()) return false;
    setWindowTitle("Detalle del Presupuesto: " + clave_);
    retorno = QStringLiteral("X");
    return frm_listado::iniciar(argumentos);
}
