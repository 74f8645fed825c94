/*
 * Shows one message and records that it was read once the user confirms with his password. iniciar
 * keeps the id and fills the read-only fields from a query; leer checks the password, loads the
 * record by that id and stamps it with workstation, date and time. The window stays open
 * afterwards, with the text highlighted and the button disabled.
 */
#include "security/frm_leer_mensaje.h"

#include <QDate>
#include <QTime>

#include "core/contexto.h"
#include "core/entidades/entidades.h"
#include "core/sistema.h"
#include "datos/registry/datos_generales.h"
#include "ui/base/estilo.h"
#include "ui/base/formulario.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

ventanas::Registro<frm_leer_mensaje> registro("frm_leer_mensaje", ventanas::Modo::Modal, {QStringLiteral("0000000001")});

}  // namespace

frm_leer_mensaje::frm_leer_mensaje() {
    // Done in the constructor because setWindowFlags hides a window that is already visible.
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    setWindowTitle(QStringLiteral("Lectura de Mensaje: "));

    formulario f(this);
    de_ = f.fila("De:", f.solo_lectura("txtde"));
    fecha_ = f.fila("Fecha y Hora Envio", f.solo_lectura("txtfecha"));
    estacion_ = f.fila("Estación de Envio", f.solo_lectura("txtestacion"));
    asunto_ = f.fila("Asunto:", f.solo_lectura("txtasunto"));
    mensaje_ = f.fila("Mensaje", f.nota("edtmensaje", 100, true));
    clave_ = f.clave("txtclave");
    clave_->setFixedWidth(180);
    leer_ = f.boton("btnleer", QStringLiteral("&Leer"), 90, 30);
    leer_->setDefault(true);
    f.pie({leer_}, {clave_}, "Clave de Acceso");
    f.ancho_controles(380);
    connect(leer_, &QPushButton::clicked, this, &frm_leer_mensaje::leer);
}

bool frm_leer_mensaje::iniciar(const QVariantList& argumentos) {
    const QVariant a = argumentos.value(0);
    // A Bool counts as no argument, since its text "true" or "false" would otherwise be taken for
    // an id.
    id_ = a.typeId() == QMetaType::Bool ? QString() : a.toString().trimmed();
    if (id_.isEmpty()) return false;
    retorno = QStringLiteral("X");
    setWindowTitle(QStringLiteral("Lectura de Mensaje: ") + id_);

    const Cursor c = Datos::Generales().obtener_mensaje(id_);
    de_->setText(c.texto(0, "Remitente") + " - " + c.texto(0, "User_Remite"));
    const QDate emision = c.valor(0, "Fec_Emision").fecha();
    // With no valid date just the hour follows the dash, as in " - 09:30".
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
    // Trimmed for this test alone; the password is checked below exactly as typed, blanks
    // included.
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
    // iniciar read display columns into a cursor; saving needs the whole record.
    auto m = generales.cargar<Entidades::prg_mensajes>(id_);
    if (!m.Valido) return;
    m.Id_Estacion_Lectura() = c.id_estacion();
    m.Fec_Recep() = QDate::currentDate();
    m.Hor_Recep() = QTime::currentTime().toString(QStringLiteral("HH:mm"));
    // 0 ends the unread state that frm_envia_mensaje::completar set as 1.
    m.Estado() = 0;
    // If the save fails the button stays enabled, so the reading can be confirmed again.
    if (generales.mensaje_modificar(m) <= 0) return;
    estilo::poner_rol(mensaje_, estilo::kResaltado);
    leer_->setEnabled(false);
}
