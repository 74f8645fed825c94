#include <QHBoxLayout>
#include <QVBoxLayout>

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
    texto_ = preparar_aviso(this, QStringLiteral("gotitaparada.png"), "lblpregunta");
    auto* gota = findChild<imagen*>("imggota");

    opcion1_ = new btn(this, QString());
    opcion1_->setObjectName("btnopcion1");
    opcion2_ = new btn(this, QString());
    opcion2_->setObjectName("btnopcion2");
    for (btn* b : {opcion1_, opcion2_}) b->setMinimumSize(120, 34);
    connect(opcion1_, &QPushButton::clicked, this, [this] {
        retorno = 1;
        cerrar();
    });
    connect(opcion2_, &QPushButton::clicked, this, [this] {
        retorno = 2;
        cerrar();
    });

    auto* arriba = new QHBoxLayout;
    arriba->setSpacing(14);
    arriba->addWidget(gota, 0, Qt::AlignTop);
    arriba->addWidget(texto_, 1);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(opcion1_);
    botones->addWidget(opcion2_);
    botones->addStretch();
    auto* todo = new QVBoxLayout(this);
    todo->setContentsMargins(14, 14, 14, 12);
    todo->setSpacing(12);
    todo->addLayout(arriba);
    todo->addLayout(botones);
}

bool frm_opciones::iniciar(const QVariantList& argumentos) {
    const QString pregunta = argumentos.value(0).typeId() == QMetaType::Bool ? QString() : argumentos.value(0).toString().trimmed();
    if (pregunta.isEmpty()) return false;
    texto_->setText(pregunta);
    opcion1_->setText(argumentos.value(1).toString().trimmed());
    opcion2_->setText(argumentos.value(2).toString().trimmed());
    opcion1_->setFocus();
    return true;
}

void frm_opciones::cierre() {
    if (app().oMenu) reconstruir_menu();
}
