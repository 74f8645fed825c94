/*
 * Asks the current user to retype the password before an action goes ahead, and hands back "S"
 * when it is confirmed or "X" when it is not. iniciar takes the attribute's key from the opener,
 * shows its description and resets the count of failures. confirmar then checks what was typed,
 * and either closes with the answer, lets the user try again, or closes with an audit entry once
 * the failures reach kIntentos.
 */
#include <QGridLayout>
#include <QHBoxLayout>

#include "core/cnxbd.h"
#include "core/contexto.h"
#include "core/datos_base.h"
#include "core/entidades/entidades.h"
#include "core/mensajes.h"
#include "core/sistema.h"
#include "ui/base/dialogos.h"
#include "ui/base/formulario.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

ventanas::Registro<frm_confirma_atributo> registro("frm_confirma_atributo", ventanas::Modo::Modal, {QStringLiteral("SOL01")});

}  // namespace

frm_confirma_atributo::frm_confirma_atributo() {
    setWindowTitle(QStringLiteral("Confirme Atributo"));

    auto* lbl_usuario = new etiqueta(this, QStringLiteral("Nombre de Usuario"));
    auto* lbl_clave = new etiqueta(this, QStringLiteral("Passwords de Usuario"));
    usuario_ = caja_solo_lectura(this, "txtusuario");
    clave_ = caja_clave(this, "txtclave");
    descripcion_ = new edt(this);
    descripcion_->setObjectName("edtdescripcion");
    descripcion_->setReadOnly(true);
    // Takes no focus, like the user box, so the keyboard stays with the password and the button.
    descripcion_->setFocusPolicy(Qt::NoFocus);
    descripcion_->setFixedHeight(64);
    confirmar_ = new btn(this, QStringLiteral("&Confirmar"));
    confirmar_->setObjectName("btnconfirmar");
    confirmar_->setFixedSize(100, 30);
    // As the default button it answers Enter pressed in the password box.
    confirmar_->setDefault(true);
    connect(confirmar_, &QPushButton::clicked, this, &frm_confirma_atributo::confirmar);

    auto* rejilla = new QGridLayout(this);
    rejilla->setContentsMargins(14, 14, 14, 12);
    rejilla->setHorizontalSpacing(10);
    rejilla->setVerticalSpacing(8);
    rejilla->addWidget(lbl_usuario, 0, 0);
    rejilla->addWidget(usuario_, 0, 1);
    rejilla->addWidget(lbl_clave, 1, 0);
    rejilla->addWidget(clave_, 1, 1);
    rejilla->addWidget(descripcion_, 2, 0, 1, 2);
    auto* pie = new QHBoxLayout;
    pie->addStretch();
    pie->addWidget(confirmar_);
    rejilla->addLayout(pie, 3, 0, 1, 2);
    rejilla->setColumnMinimumWidth(1, 220);
}

// Needs the attribute's key as first argument. A missing one reads as an empty text and refuses
// the opening.
bool frm_confirma_atributo::iniciar(const QVariantList& argumentos) {
    const QVariant a = argumentos.value(0);
    // A logical value counts as no key; turned into text it would give "false" or "true" and pass
    // the check below.
    id_atributo_ = a.typeId() == QMetaType::Bool ? QString() : a.toString().trimmed();
    if (id_atributo_.isEmpty()) return false;

    QString descripcion;
    // Without a connection, a record or its column, the description stays empty and the window
    // opens all the same.
    if (app().oConexion) {
        const auto r = Datos::aa_clase_base_datos_aa().registro_a_objeto(QStringLiteral("seg_atributos_usuario_cab"), id_atributo_);
        if (r && r->tiene(QStringLiteral("Descripcion"))) descripcion = (*r)[QStringLiteral("Descripcion")].t();
    }
    usuario_->setText(app().nombre_usuario());
    descripcion_->poner_valor(descripcion);
    // Set before the user can act, so closing the window by its close box also hands back "X".
    retorno = QStringLiteral("X");
    fallidos_ = 0;
    clave_->setFocus();
    return true;
}

void frm_confirma_atributo::confirmar() {
    const QString tecleada = clave_->text();
    // Trimmed just for this test: the password is verified as typed, spaces included. An empty box
    // does not count as a failure.
    if (tecleada.trimmed().isEmpty()) {
        decir(QStringLiteral("Ingrese password del confirmación"));
        clave_->setFocus();
        return;
    }
    // Without oSistema nothing can be verified, and the attempt counts as a wrong password.
    const bool correcta = app().oSistema && app().oSistema->verificar_clave_usuario(tecleada);
    if (correcta) {
        retorno = QStringLiteral("S");
        cerrar();
        return;
    }
    decir(QStringLiteral("Error de password de usuario"));
    // Counted before comparing: with kIntentos at 3, the first two failures clear the box for
    // another try and the third closes the window.
    if (++fallidos_ >= kIntentos) {
        decir(QStringLiteral("Ha ingresado password 3 incorrectamente,la ventana de confirmación se cerrara sin dar "
                             "autorización y se registrará en la bitacaora de acciones"));
        retorno = QStringLiteral("X");
        // The entry carries the description shown in the window, not the attribute's key, along
        // with the user's id.
        if (app().oSistema)
            app().oSistema->bitacora(QStringLiteral("007"), descripcion_->valor().trimmed(), QStringLiteral("SEG02"),
                                     app().id_usuario());
        cerrar();
        return;
    }
    clave_->clear();
    clave_->setFocus();
}
