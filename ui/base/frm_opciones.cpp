/*
 * Puts a question with two answers to the operator. iniciar answers false without a question and
 * otherwise fills the label and both captions; the buttons built by preparar_aviso store 1 or 2 in
 * retorno and close the window. The closing step, cierre, rebuilds the menu when there is a menu
 * engine.
 */
#include "core/contexto.h"
#include "ui/base/dialogos.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

ventanas::Registro<frm_opciones> registro("frm_opciones", ventanas::Modo::Modal,
                                          {QStringLiteral("Determine si el cliente ha aprobado / rechazado el presupuesto"),
                                           QStringLiteral("APROBAR"), QStringLiteral("RECHAZAR")});

}  // namespace

frm_opciones::frm_opciones() {
    std::vector<btn*> b;
    texto_ = preparar_aviso(this, QStringLiteral("gotitaparada.png"), "lblpregunta",
                            {{"", "btnopcion1", 1}, {"", "btnopcion2", 2}}, QSize(120, 34), b);
    opcion1_ = b[0];
    opcion2_ = b[1];
}

bool frm_opciones::iniciar(const QVariantList& argumentos) {
    // A logical value in place of the question counts as none.
    const QString pregunta = argumentos.value(0).typeId() == QMetaType::Bool ? QString() : argumentos.value(0).toString().trimmed();
    if (pregunta.isEmpty()) return false;
    texto_->setText(texto_de_aviso(pregunta));
    opcion1_->setText(argumentos.value(1).toString().trimmed());
    opcion2_->setText(argumentos.value(2).toString().trimmed());
    opcion1_->setFocus();
    return true;
}

void frm_opciones::cierre() {
    if (app().oMenu) reconstruir_menu();
}
