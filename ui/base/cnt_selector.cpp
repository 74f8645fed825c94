#include "ui/base/cnt_selector.h"

#include <QHBoxLayout>

#include "ui/base/ventanas.h"

namespace controles_base {

cnt_selector::cnt_selector(const QString& ventana, QWidget* padre) : cnt(padre), ventana_(ventana) {
    setFrameShape(QFrame::NoFrame);
    codigo = new txt(this);
    codigo->setObjectName(QStringLiteral("txtcodigo"));
    codigo->setFixedWidth(100);
    boton = new btnimg(this, QStringLiteral("buscar.png"), QStringLiteral("Buscar"));
    boton->setObjectName(QStringLiteral("btnbuscar"));
    boton->setFixedSize(26, 24);
    descripcion = new txt(this);
    descripcion->setObjectName(QStringLiteral("txtdescripcion"));
    descripcion->setReadOnly(true);
    descripcion->setFocusPolicy(Qt::NoFocus);
    auto* capa = new QHBoxLayout(this);
    capa->setContentsMargins(0, 0, 0, 0);
    capa->setSpacing(4);
    capa->addWidget(codigo);
    capa->addWidget(boton);
    capa->addWidget(descripcion, 1);
    connect(boton, &QPushButton::clicked, this, &cnt_selector::buscar);
    connect(codigo, &QLineEdit::editingFinished, this, [this] {
        if (codigo->text().trimmed() != clave_ && completo(codigo->text().trimmed())) poner_valor(codigo->text());
    });
}

void cnt_selector::poner_valor(const QString& clave) {
    const QString pedida = clave.trimmed();
    const QString texto = pedida.isEmpty() ? QString() : describir(pedida).trimmed();
    const QString nueva = texto.isEmpty() ? QString() : pedida;
    codigo->setText(nueva);
    descripcion->setText(texto);
    if (nueva == clave_) return;
    clave_ = nueva;
    emit cambiado(clave_);
}

void cnt_selector::buscar() {
    const QVariant r = ventanas::abrir(ventana_, argumentos_busqueda);
    if (r.typeId() != QMetaType::QString) return;
    const QString clave = r.toString().trimmed();
    if (clave.isEmpty() || clave == "X") return;
    poner_valor(clave);
}

}  // namespace controles_base
