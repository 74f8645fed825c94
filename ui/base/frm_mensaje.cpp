#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/contexto.h"
#include "ui/base/dialogos.h"
#include "ui/base/formulario.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

ventanas::Registro<frm_mensaje> registro("frm_mensaje", ventanas::Modo::Modal,
                                         {QStringLiteral("¿Desea grabar los cambios realizados en el registro?"),
                                          QStringLiteral("P")});

// A type given as the logical false or left empty counts as no type.
QString como_texto(const QVariant& v) {
    if (v.typeId() == QMetaType::Bool) return v.toBool() ? QStringLiteral("1") : QString();
    return v.toString();
}

}  // namespace

frm_mensaje::frm_mensaje() {
    std::vector<btn*> b;
    texto_ = preparar_aviso(this, QStringLiteral("gota_sistema.png"), "lblmensaje",
                            {{"&Aceptar", "btnaceptar", QStringLiteral("A")},
                             {"&Si", "btnsi", QStringLiteral("S")},
                             {"&No", "btnno", QStringLiteral("N")}},
                            QSize(90, 30), b);
    imagen_ = findChild<imagen*>("imggota");
    aceptar_ = b[0];
    si_ = b[1];
    no_ = b[2];
}

bool frm_mensaje::iniciar(const QVariantList& argumentos) {
    const QString texto = como_texto(argumentos.value(0)).trimmed();
    const QString tipo = como_texto(argumentos.value(1)).trimmed().toUpper();
    if (texto.isEmpty() || tipo.isEmpty() || tipo == "0") return false;
    texto_->setText(texto_de_aviso(texto));

    const bool m = tipo == "M", p = tipo == "P", s = tipo == "S", otro = !m && !p && !s;
    aceptar_->setVisible(m || otro);
    si_->setVisible(p || s || otro);
    no_->setVisible(p || otro);
    btn* primero = m || otro ? aceptar_ : si_;
    primero->setDefault(true);
    primero->setFocus();
    return true;
}

void frm_mensaje::cierre() {
    // Its own closing step: the menu bar whenever there is a menu engine, no audit.
    if (app().oMenu) reconstruir_menu();
}

QString texto_de_aviso(const QString& texto) {
    // Some texts, stored ones among them, break their lines with a carriage
    // return, which a label would show as a blank.
    return QString(texto).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace('\r', '\n');
}

QLabel* preparar_aviso(frm_base* ventana, const QString& dibujo, const char* nombre_texto,
                       std::initializer_list<boton_aviso> botones, QSize tamano, std::vector<btn*>& creados) {
    // Movable, always in front, and without a close box: only its buttons close it.
    ventana->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    ventana->setWindowTitle(QString::fromUtf8(kTituloMensaje));
    auto* gota = new imagen(ventana, dibujo, true);
    gota->setObjectName("imggota");
    gota->setFixedSize(72, 72);
    auto* texto = new QLabel(ventana);
    texto->setObjectName(QString::fromLatin1(nombre_texto));
    texto->setWordWrap(true);
    texto->setTextFormat(Qt::PlainText);
    texto->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    texto->setMinimumWidth(320);
    texto->setMaximumWidth(420);
    texto->setMinimumHeight(60);

    auto* arriba = new QHBoxLayout;
    arriba->setSpacing(14);
    arriba->addWidget(gota, 0, Qt::AlignTop);
    arriba->addWidget(texto, 1);
    auto* fila = new QHBoxLayout;
    fila->addStretch();
    for (const boton_aviso& d : botones) {
        auto* b = new btn(ventana, QString::fromUtf8(d.texto));
        b->setObjectName(QString::fromLatin1(d.nombre));
        // Fixed captions get a fixed size; captions the opener gives may grow.
        if (d.texto[0])
            b->setFixedSize(tamano);
        else
            b->setMinimumSize(tamano);
        const QVariant respuesta = d.respuesta;
        QObject::connect(b, &QPushButton::clicked, ventana, [ventana, respuesta] {
            ventana->retorno = respuesta;
            ventana->cerrar();
        });
        fila->addWidget(b);
        creados.push_back(b);
    }
    fila->addStretch();
    auto* todo = new QVBoxLayout(ventana);
    todo->setContentsMargins(kMargen, kMargen, kMargen, kMargenPie);
    todo->setSpacing(12);
    todo->addLayout(arriba);
    todo->addLayout(fila);
    return texto;
}
