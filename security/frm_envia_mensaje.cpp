#include "security/frm_envia_mensaje.h"

#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QTime>
#include <algorithm>

#include "core/contexto.h"
#include "core/entidades/entidades.h"
#include "core/sistema.h"
#include "core/texto.h"
#include "registry/datos_generales.h"
#include "security/datos_seguridad.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

ventanas::Registro<frm_envia_mensaje> registro("frm_envia_mensaje");

// Given names, paternal and maternal surname of the user's staff record,
// separated by single blanks, then " - " and the login name.
QString remitente() {
    const auto& u = app().oUser;
    if (!u) return QString();
    QStringList partes;
    if (const auto p = u->anexo(QStringLiteral("oPersonal")))
        for (const char* campo : {"Nombres", "ApePat", "ApeMat"})
            if (const QString t = (*p)[QString::fromLatin1(campo)].t(); !t.isEmpty()) partes << t;
    return partes.join(' ') + " - " + u->Nombre_User().t();
}

}  // namespace

frm_envia_mensaje::frm_envia_mensaje() {
    setWindowTitle(QStringLiteral("Emvio de Mensaje"));

    remitente_ = new txt(this);
    remitente_->setObjectName("txtremitente");
    remitente_->setReadOnly(true);
    remitente_->setFocusPolicy(Qt::NoFocus);
    destinatarios_ = new cmb(this);
    destinatarios_->setObjectName("cmbdestinatario");
    asunto_ = new txt(this);
    asunto_->setObjectName("txtasunto");
    asunto_->setMaxLength(60);
    mensaje_ = new edt(this);
    mensaje_->setObjectName("edtmensaje");
    mensaje_->setFixedHeight(100);
    enviar_ = new btn(this, QStringLiteral("&Enviar"));
    enviar_->setObjectName("btnenviar");
    enviar_->setFixedSize(100, 32);
    connect(enviar_, &QPushButton::clicked, this, &frm_envia_mensaje::enviar);

    auto* rejilla = new QGridLayout(this);
    rejilla->setContentsMargins(14, 14, 14, 12);
    rejilla->setHorizontalSpacing(10);
    rejilla->setVerticalSpacing(8);
    int fila = 0;
    for (const auto& [texto, control] : {std::pair<const char*, QWidget*>{"Remitente", remitente_},
                                         {"Destinatario", destinatarios_},
                                         {"Asunto", asunto_},
                                         {"Mensaje", mensaje_}}) {
        rejilla->addWidget(new etiqueta(this, QString::fromUtf8(texto)), fila, 0,
                           control == mensaje_ ? Qt::AlignTop : Qt::AlignVCenter);
        rejilla->addWidget(control, fila++, 1);
    }
    auto* pie = new QHBoxLayout;
    pie->addStretch();
    pie->addWidget(enviar_);
    rejilla->addLayout(pie, fila, 0, 1, 2);
    rejilla->setColumnMinimumWidth(1, 380);
}

bool frm_envia_mensaje::iniciar(const QVariantList&) {
    remitente_->setText(remitente());
    // Every active user but oneself, by name.
    const QString yo = app().id_usuario();
    const Cursor c = Datos::Seguridad().usuarios_activos();
    std::vector<int> filas;
    for (int i = 0; i < c.filas(); ++i)
        if (c.texto(i, "Id_User") != yo) filas.push_back(i);
    std::stable_sort(filas.begin(), filas.end(),
                     [&c](int a, int b) { return texto::comparar_local(c.texto(a, "NomApe"), c.texto(b, "NomApe")) < 0; });
    for (int i : filas)
        destinatarios_->agregar(c.texto(i, "Nombre_User") + " - " + c.texto(i, "NomApe") + " [" + c.texto(i, "Estado") + "]",
                                c.texto(i, "Id_User"));
    destinatarios_->setCurrentIndex(-1);
    return true;
}

void frm_envia_mensaje::enviar() {
    const QString destino = destinatarios_->valor().trimmed();
    if (destino.isEmpty()) return decir(QStringLiteral("Seleccione destinatario"));
    const QString asunto = asunto_->text().trimmed();
    if (asunto.isEmpty()) return decir(QStringLiteral("Ingrese asunto"));
    const QString mensaje = mensaje_->valor().trimmed();
    if (mensaje.isEmpty()) return decir(QStringLiteral("Ingrese mensaje"));

    auto& c = app();
    Entidades::prg_mensajes m;
    m.Id_Mensaje() = c.oSistema->generar_indice(QStringLiteral("PRG03"));
    m.Id_User_Origen() = c.id_usuario();
    m.Id_Estacion_Origen() = c.id_estacion();
    m.Id_User_Destino() = destino;
    m.Id_Estacion_Lectura() = QString();
    m.Fec_Emision() = QDate::currentDate();
    m.Hor_Emision() = QTime::currentTime().toString(QStringLiteral("HH:mm"));
    m.Titulo() = asunto;
    m.Mensaje() = mensaje;
    m.Fec_Recep() = kFechaVacia;
    m.Hor_Recep() = QString();
    m.Estado() = 1;
    if (Datos::Generales().mensaje_insertar(m) <= 0) return;
    decir(QStringLiteral("Mensaje Enviado"));
    cerrar();
}
