/*
 * Asks for a printer, the copies and a preview choice, and answers with a map. iniciar starts from
 * an answer whose Valido is false; only imprimir, once a printer is chosen, replaces it with the
 * full map and then closes. ImpresionVentanas::pedir_opciones opens the window and reads the same
 * keys, so a key renamed here must be renamed there too.
 */
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPrinterInfo>

#include "core/mensajes.h"
#include "ui/base/dialogos.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

// The name must stay the one that pedir_opciones passes to ventanas::abrir.
ventanas::Registro<frmimprimir> registro("frmimprimir");

}  // namespace

frmimprimir::frmimprimir() {
    setWindowTitle(QString::fromUtf8("Gestión de Impresión"));

    auto* lbl_impresora = new etiqueta(this, QStringLiteral("Seleccione Impresora"));
    impresoras_ = new cmb(this);
    impresoras_->setObjectName("cmbimpresora");
    impresoras_->setMinimumWidth(260);
    auto* lbl_copias = new etiqueta(this, QStringLiteral("Copias: "));
    copias_ = new spn(this);
    copias_->setObjectName("spncopias");
    // The box holds the count between 1 and 999, so imprimir hands it back without a check of its
    // own.
    copias_->setRange(1, 999);
    copias_->setValue(1);
    copias_->setFixedWidth(70);
    vista_previa_ = new chk(this, QStringLiteral("Vista Previa"));
    vista_previa_->setObjectName("chkvistaprevia");
    vista_previa_->setChecked(false);
    imprimir_ = new btn(this, QStringLiteral("&Imprimir"));
    imprimir_->setObjectName("btnimprimir");
    imprimir_->setFixedSize(100, 30);
    connect(imprimir_, &QPushButton::clicked, this, &frmimprimir::imprimir);

    auto* rejilla = new QGridLayout(this);
    rejilla->setContentsMargins(14, 14, 14, 12);
    rejilla->setHorizontalSpacing(10);
    rejilla->setVerticalSpacing(8);
    rejilla->addWidget(lbl_impresora, 0, 0, 1, 3);
    rejilla->addWidget(impresoras_, 1, 0, 1, 3);
    rejilla->addWidget(lbl_copias, 2, 0);
    rejilla->addWidget(copias_, 2, 1, Qt::AlignLeft);
    rejilla->addWidget(vista_previa_, 2, 2, Qt::AlignRight);
    auto* pie = new QHBoxLayout;
    pie->addStretch();
    pie->addWidget(imprimir_);
    rejilla->addLayout(pie, 3, 0, 1, 3);
}

bool frmimprimir::iniciar(const QVariantList&) {
    // The other keys can be left out: pedir_opciones stops reading at a false Valido.
    retorno = QVariantMap{{QStringLiteral("Valido"), false}};
    // The printers of the workstation, in the order the system lists them.
    for (const QString& nombre : QPrinterInfo::availablePrinterNames())
        if (!nombre.trimmed().isEmpty()) impresoras_->agregar(nombre, nombre);
    // With no printer listed the box has no current row, and imprimir then warns instead of
    // answering.
    if (impresoras_->count() > 0) impresoras_->setCurrentIndex(0);
    return true;
}

void frmimprimir::imprimir() {
    // The window stays open after the warning and retorno keeps its false Valido.
    if (impresoras_->currentIndex() < 0 || impresoras_->valor().trimmed().isEmpty()) {
        mensajes::actual().aviso_simple(QStringLiteral("Seleccione Impresora"));
        return;
    }
    retorno = QVariantMap{{QStringLiteral("Valido"), true},
                          {QStringLiteral("Impresora"), impresoras_->valor().trimmed()},
                          {QStringLiteral("Vista_Previa"), vista_previa_->valor()},
                          {QStringLiteral("Copias"), copias_->value()}};
    cerrar();
}
