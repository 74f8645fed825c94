/*
 * Asks for a login name, a password and a branch, and ends with either the refusal mark or the
 * user and branch joined in one string. The constructor builds the controls and connects the text
 * changes to habilitar, which opens the later fields as the earlier ones are filled; iniciar then
 * sets the result and a new counter of wrong passwords. The button runs acceder, which checks the
 * fields, the user, the password and the right to the branch in that order and stops at the first
 * failure. The result stays "X" until the last of these checks has passed.
 */
#include "security/frm_acceso.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "core/contexto.h"
#include "core/parametros.h"
#include "core/sistema.h"
#include "datos/security/acceso_usuario.h"
#include "datos/security/datos_seguridad.h"
#include "ui/base/estilo.h"
#include "ui/base/formulario.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

ventanas::Registro<frm_acceso> registro("frm_acceso");

}  // namespace

frm_acceso::frm_acceso() {
    setWindowTitle(QStringLiteral("Acceso al Sistema"));

    txtUsuario = new txt(this);
    txtUsuario->setObjectName("txtUsuario");
    txtUsuario->setMaxLength(kLargoUsuario);
    // Without this filter eventFilter would not see the keys typed in the login name.
    txtUsuario->installEventFilter(this);
    txtClave = caja_clave(this, "txtClave", kLargoClave);
    cmbsucursales = new cntrs_especificos::cmbsucursales(this);
    cmbsucursales->setObjectName("cmbsucursales");
    cmbsucursales->setCurrentIndex(-1);
    version_ = new QLabel(this);
    version_->setObjectName("lblversion");
    estilo::poner_rol(version_, estilo::kTenue);
    acceder_ = new btn(this, QStringLiteral("&Acceder al Sistema"));
    acceder_->setObjectName("btnacceder");
    acceder_->setFixedSize(150, 34);
    // Keeps Enter in another field of the dialog from pressing this button as the automatic
    // default.
    acceder_->setAutoDefault(false);
    connect(acceder_, &QPushButton::clicked, this, &frm_acceso::acceder);
    connect(txtUsuario, &QLineEdit::textChanged, this, &frm_acceso::habilitar);
    connect(txtClave, &QLineEdit::textChanged, this, &frm_acceso::habilitar);

    auto* rejilla = new QGridLayout;
    rejilla->setHorizontalSpacing(10);
    rejilla->setVerticalSpacing(8);
    rejilla->addWidget(new etiqueta(this, QStringLiteral("Nombre de Usuario")), 0, 0);
    rejilla->addWidget(txtUsuario, 0, 1);
    rejilla->addWidget(new etiqueta(this, QStringLiteral("Password de Usuario")), 1, 0);
    rejilla->addWidget(txtClave, 1, 1);
    rejilla->addWidget(new etiqueta(this, QStringLiteral("Seleccione Sucursal")), 2, 0);
    rejilla->addWidget(cmbsucursales, 2, 1);
    rejilla->setColumnMinimumWidth(1, 240);
    auto* pie = new QHBoxLayout;
    pie->addWidget(version_, 0, Qt::AlignBottom);
    pie->addStretch();
    pie->addWidget(acceder_);
    auto* todo = new QVBoxLayout(this);
    todo->setContentsMargins(16, 16, 16, 12);
    todo->setSpacing(12);
    todo->addLayout(rejilla);
    todo->addLayout(pie);
    // The signals above fire only when a text changes, so the first state of the fields has to be
    // set by hand.
    habilitar();
}

bool frm_acceso::iniciar(const QVariantList&) {
    retorno = QStringLiteral("X");
    // A fresh counter replaces the old one, so wrong passwords do not carry over from an earlier
    // opening of the same object.
    intentos_ = Datos::acceso_usuario();
    version_->setText("Ver. " + (app().oSet ? app().oSet->valor(QStringLiteral("PRG00")).t() : QString()));
    txtUsuario->setFocus();
    return true;
}

int frm_acceso::limite() { return Datos::acceso_usuario::limite(); }

bool frm_acceso::eventFilter(QObject* o, QEvent* e) {
    // Enter in the login name moves to the password.
    if (o == txtUsuario && e->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(e)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            if (txtClave->isEnabled()) txtClave->setFocus();
            // The key is consumed even when the password is still disabled, so the dialog does not
            // handle Enter as well.
            return true;
        }
    }
    return frm_base::eventFilter(o, e);
}

// The password needs a login name, and the branch needs both. With "ana" and a password typed, the
// branch is open; blanking the name closes both fields although the password keeps its text. The
// button stays enabled, which is why acceder tests the fields again.
void frm_acceso::habilitar() {
    const bool hay_usuario = !txtUsuario->text().trimmed().isEmpty();
    txtClave->setEnabled(hay_usuario);
    cmbsucursales->setEnabled(hay_usuario && !txtClave->text().trimmed().isEmpty());
}

// The texts are trimmed for the empty tests, but the password itself goes to the check exactly as
// typed.
void frm_acceso::acceder() {
    const QString nombre = txtUsuario->text().trimmed();
    const QString clave = txtClave->text();
    if (nombre.isEmpty()) return decir(QStringLiteral("Ingrese Usuario"));
    if (clave.trimmed().isEmpty()) return decir(QStringLiteral("Ingrese Clave"));
    const QString sucursal = cmbsucursales->valor().trimmed();
    if (sucursal.isEmpty()) return decir(QStringLiteral("Seleccione sucursal"));

    // An inactive user is refused as one that does not exist.
    const QString id = Datos::acceso_usuario::usuario_activo(nombre);
    // This return comes before the counter is touched, so an unknown login name does not use up an
    // attempt.
    if (id.isEmpty()) {
        decir(QStringLiteral("El usuario ingresado no se encuentra registrado"));
        txtUsuario->clear();
        txtClave->clear();
        cmbsucursales->setCurrentIndex(-1);
        txtUsuario->setFocus();
        return;
    }

    if (!Datos::acceso_usuario::clave_correcta(id, clave)) {
        // At the limit the failed login is recorded for the user.
        if (intentos_.clave_errada(id)) {
            // The limit is shown with at least two digits: 3 reads "03" and 12 stays "12".
            decir("Ha ingresado la clave incorrecta " + QString::number(limite()).rightJustified(2, '0') +
                  " veces, se cerrar el sistema");
            retorno = QStringLiteral("X");
            cerrar();
            return;
        }
        decir(QStringLiteral("La clave ingresada no es correcta"));
        // The name stays for another try. Clearing the password also disables the branch through
        // habilitar, while the password remains enabled and can take the focus.
        txtClave->clear();
        cmbsucursales->setCurrentIndex(-1);
        txtClave->setFocus();
        return;
    }

    bool permitida = false;
    const Cursor accesos = Datos::Seguridad().sucursales_usuarios_accesos(id);
    // One row must have both Acceso 1 and the chosen branch. The loop stops at the first such row;
    // a user without rows is refused.
    for (int i = 0; i < accesos.filas() && !permitida; ++i)
        permitida = accesos.valor(i, "Acceso").numero() == Decimal(1) && accesos.texto(i, "Id_Sucursal") == sucursal;
    if (!permitida) {
        decir(QStringLiteral("El usuario no esta habilitado para la sucursal seleccinada"));
        cmbsucursales->setCurrentIndex(-1);
        cmbsucursales->setFocus();
        return;
    }

    // User "U7" at branch "02" gives "U7|02". It is set before closing so that it replaces the "X"
    // of iniciar.
    retorno = id + "|" + sucursal;
    cerrar();
}
