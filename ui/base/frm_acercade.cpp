/*
 * Shows a fixed 500 by 400 box with a background picture and one centred label. The constructor
 * lays both out; iniciar fills the label, so its text is read at opening.
 */
#include "core/contexto.h"
#include "core/parametros.h"
#include "ui/base/dialogos.h"
#include "ui/base/estilo.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

ventanas::Registro<frm_acercade> registro("frm_acercade");

}  // namespace

frm_acercade::frm_acercade() {
    setWindowTitle(QStringLiteral("Acerca de"));
    setFixedSize(500, 400);

    auto* fondo = new imagen(this, QStringLiteral("acerca_500_400.jpg"), true);
    fondo->setObjectName("imgfondo");
    fondo->setGeometry(0, 0, 500, 400);

    // Made after the picture, since later siblings stack on top and the picture would otherwise
    // cover it.
    nombre_ = new QLabel(this);
    nombre_->setObjectName("lblnombre");
    nombre_->setGeometry(20, 272, 460, 48);
    nombre_->setAlignment(Qt::AlignCenter);
    nombre_->setWordWrap(true);
    nombre_->setTextFormat(Qt::PlainText);
    QFont f = nombre_->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 3);
    nombre_->setFont(f);
    estilo::poner_rol(nombre_, estilo::kTitulo);
}

bool frm_acercade::iniciar(const QVariantList&) {
    // Without oSet the label stays empty and the window still opens.
    nombre_->setText(app().oSet ? app().oSet->valor(QStringLiteral("PRG01")).t() : QString());
    return true;
}
