#include "security/frm_leer_mensaje.h"

#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QTime>

#include "core/contexto.h"
#include "core/entidades/entidades.h"
#include "core/sistema.h"
#include "registry/datos_generales.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

ventanas::Registro<frm_leer_mensaje> registro("frm_leer_mensaje", ventanas::Modo::Modal, {QStringLiteral("0000000001")});

}  // namespace

frm_leer_mensaje::frm_leer_mensaje() {
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    setWindowTitle(QStringLiteral("Lectura de Mensaje: "));

    de_ = txt_solo_lectura(this, "txtde");
    fecha_ = txt_solo_lectura(this, "txtfecha");
    estacion_ = txt_solo_lectura(this, "txtestacion");
    asunto_ = txt_solo_lectura(this, "txtasunto");
    mensaje_ = new edt(this);
    mensaje_->setObjectName("edtmensaje");
    mensaje_->setReadOnly(true);
    mensaje_->setFocusPolicy(Qt::NoFocus);
    mensaje_->setFixedHeight(100);
    clave_ = new txt(this);
    clave_->setObjectName("txtclave");
    clave_->poner_mayusculas(false);
    clave_->setEchoMode(QLineEdit::Password);
    clave_->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    clave_->setMaxLength(20);
    clave_->setFixedWidth(180);
    leer_ = new btn(this, QStringLiteral("&Leer"));
    leer_->setObjectName("btnleer");
    leer_->setFixedSize(90, 30);
    leer_->setDefault(true);
    connect(leer_, &QPushButton::clicked, this, &frm_leer_mensaje::leer);

    auto* rejilla = new QGridLayout(this);
    rejilla->setContentsMargins(14, 14, 14, 12);
    rejilla->setHorizontalSpacing(10);
    rejilla->setVerticalSpacing(8);
    filas_formulario filas(rejilla, this);
    filas.poner("De:", de_);
    filas.poner("Fecha y Hora Envio", fecha_);
    filas.poner("Estación de Envio", estacion_);
    filas.poner("Asunto:", asunto_);
    filas.poner("Mensaje", mensaje_, Qt::AlignTop);
    auto* pie = new QHBoxLayout;
    pie->addWidget(clave_);
    pie->addStretch();
    pie->addWidget(leer_);
    rejilla->addWidget(new etiqueta(this, QStringLiteral("Clave de Acceso")), filas.fila(), 0);
    rejilla->addLayout(pie, filas.fila(), 1);
    rejilla->setColumnMinimumWidth(1, 380);
}

bool frm_leer_mensaje::iniciar(const QVariantList& argumentos) {
    const QVariant a = argumentos.value(0);
    id_ = a.typeId() == QMetaType::Bool ? QString() : a.toString().trimmed();
    if (id_.isEmpty()) return false;
    retorno = QStringLiteral("X");
    setWindowTitle(QStringLiteral("Lectura de Mensaje: ") + id_);

    const Cursor c = Datos::Generales().obtener_mensaje(id_);
    de_->setText(c.texto(0, "Remitente") + " - " + c.texto(0, "User_Remite"));
    const QDate emision = c.valor(0, "Fec_Emision").fecha();
    fecha_->setText((emision.isValid() ? emision.toString(QString::fromLatin1(kFormatoFecha)) : QString()) + " - " +
                    c.texto(0, "Hor_Emision"));
    estacion_->setText(c.texto(0, "Estacion_Origen"));
    asunto_->setText(c.texto(0, "titulo"));
    mensaje_->poner_valor(c.texto(0, "Mensaje"));
    clave_->setFocus();
    return true;
}

void frm_leer_mensaje::leer() {
    auto& c = app();
    if (clave_->text().trimmed().isEmpty()) {
        decir(QStringLiteral("Ingrese clave de acceso"));
        clave_->setFocus();
        return;
    }
    if (!c.oSistema->verificar_clave_usuario(clave_->text())) {
        decir(QStringLiteral("La clave ingresada no es correcta"));
        clave_->clear();
        clave_->setFocus();
        return;
    }
    Datos::Generales generales;
    auto m = generales.cargar<Entidades::prg_mensajes>(id_);
    if (!m.Valido) return;
    m.Id_Estacion_Lectura() = c.id_estacion();
    m.Fec_Recep() = QDate::currentDate();
    m.Hor_Recep() = QTime::currentTime().toString(QStringLiteral("HH:mm"));
    m.Estado() = 0;
    if (generales.mensaje_modificar(m) <= 0) return;
    mensaje_->setStyleSheet(QStringLiteral("color: blue;"));
    leer_->setEnabled(false);
}
