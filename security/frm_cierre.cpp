/*
 * Shows a notice that the session is being closed from elsewhere and ends by itself if the user
 * does not press the button. iniciar loads the order and fills in the sender and the message,
 * showEvent starts the timer, and paso counts down on the button's caption. The button and the end
 * of the count both lead to terminar, which sets the result and closes.
 */
#include "security/frm_cierre.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/contexto.h"
#include "datos/security/datos_seguridad.h"
#include "ui/base/estilo.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

ventanas::Registro<frm_cierre> registro("frm_cierre", ventanas::Modo::Modal, {QStringLiteral("0000000001")});

}  // namespace

frm_cierre::frm_cierre() {
    // Always in front, and without a close box: it cannot be refused.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    setWindowTitle(QString::fromUtf8("Cierre de Sesión Remota"));

    titulo_ = new QLabel(QString::fromUtf8("Cierre de Sesión Remota"), this);
    titulo_->setObjectName("lbltitulo");
    QFont f = titulo_->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 4);
    titulo_->setFont(f);
    titulo_->setAlignment(Qt::AlignCenter);
    estilo::poner_rol(titulo_, estilo::kAlerta);

    remitente_ = new QLabel(this);
    remitente_->setObjectName("lblremitente");
    remitente_->setTextFormat(Qt::PlainText);
    mensaje_ = new edt(this);
    mensaje_->setObjectName("edtmensaje");
    mensaje_->setReadOnly(true);
    mensaje_->setFocusPolicy(Qt::NoFocus);
    mensaje_->setFixedHeight(96);
    cerrar_ = new btn(this, QString::fromUtf8("Cerrar Sesión"));
    cerrar_->setObjectName("btncerrar");
    cerrar_->setFixedSize(200, 34);
    connect(cerrar_, &QPushButton::clicked, this, &frm_cierre::terminar);

    reloj_ = new crono(this, 1000);
    connect(reloj_, &QTimer::timeout, this, &frm_cierre::paso);

    auto* requerido = new QHBoxLayout;
    auto* lbl = new etiqueta(this, QStringLiteral("Requerido por:"));
    QFont negrita = lbl->font();
    negrita.setBold(true);
    lbl->setFont(negrita);
    requerido->addWidget(lbl);
    requerido->addWidget(remitente_, 1);
    auto* pie = new QHBoxLayout;
    pie->addStretch();
    pie->addWidget(cerrar_);
    pie->addStretch();
    auto* todo = new QVBoxLayout(this);
    todo->setContentsMargins(16, 14, 16, 14);
    todo->setSpacing(10);
    todo->addWidget(titulo_);
    todo->addLayout(requerido);
    todo->addWidget(mensaje_);
    todo->addLayout(pie);
    setMinimumWidth(420);
}

bool frm_cierre::iniciar(const QVariantList& argumentos) {
    const QVariant a = argumentos.value(0);
    // A boolean counts as no order; turned into text it would read "true" or "false" and pass for
    // an order id.
    const QString orden = a.typeId() == QMetaType::Bool ? QString() : a.toString().trimmed();
    if (orden.isEmpty()) return false;
    const Cursor c = Datos::Seguridad().cargar_orden_cierre(orden);
    remitente_->setText(c.texto(0, "NomEnvia"));
    mensaje_->poner_valor("ORDEN: " + orden + "\n" + c.texto(0, "Mensaje_Cierre"));
    cuenta_ = kSegundos;
    return true;
}

void frm_cierre::showEvent(QShowEvent* e) {
    frm_base::showEvent(e);
    // The count begins when the window is seen, not when it is loaded. Starting a running timer
    // again would restart its current second, hence the test.
    if (!reloj_->isActive()) reloj_->start();
}

// The caption is written before the count drops. From 20, the first tick shows 20, the twentieth
// shows 1 and leaves 0, and the twenty-first closes the window.
void frm_cierre::paso() {
    if (cuenta_ > 0) {
        cerrar_->setText("&Cerrar Sesion (" + QString::number(cuenta_) + " segs)");
        --cuenta_;
        return;
    }
    terminar();
}

void frm_cierre::terminar() {
    // The timer stops first, so no later tick can call terminar again while the window closes.
    reloj_->stop();
    retorno = QStringLiteral("S");
    cerrar();
}
