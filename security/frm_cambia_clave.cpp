/*
 * Lets the current user replace his password after proving the old one. The constructor ties the
 * three password boxes to habilitar, which opens them one after another, and iniciar decides
 * whether the change is forced. In the forced case both reject and closeEvent hold the window open
 * until actualizar has set the result "K". actualizar checks the entries, saves a changed copy of
 * the user, and only then updates the shared user in memory, writes the audit entry and closes.
 */
#include "security/frm_cambia_clave.h"

#include <QCloseEvent>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>

#include "core/contexto.h"
#include "core/entidades/entidades.h"
#include "core/parametros.h"
#include "core/sistema.h"
#include "core/texto.h"
#include "datos/security/datos_seguridad.h"
#include "ui/base/formulario.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

ventanas::Registro<frm_cambia_clave> registro("frm_cambia_clave");

// A password of blanks only is no password: it could never be typed at the login.
bool vacia(const txt* t) { return t->text().trimmed().isEmpty(); }

}  // namespace

frm_cambia_clave::frm_cambia_clave() {
    setWindowTitle(QStringLiteral("Cambio de Password"));

    usuario_ = caja_solo_lectura(this, "txtusuario");
    actual_ = caja_clave(this, "txtactual", kLargoClave);
    nueva_ = caja_clave(this, "txtnueva", kLargoClave);
    confirma_ = caja_clave(this, "txtconfirma", kLargoClave);
    mostrar_ = new chk(this, QStringLiteral("Mostrar Clave"));
    mostrar_->setObjectName("chkmostrar");
    actualizar_ = new btn(this, QStringLiteral("Actualizar Password"));
    actualizar_->setObjectName("btnactualizar");
    actualizar_->setFixedSize(150, 32);

    for (txt* t : {actual_, nueva_, confirma_}) connect(t, &QLineEdit::textChanged, this, &frm_cambia_clave::habilitar);
    connect(mostrar_, &QCheckBox::toggled, this, &frm_cambia_clave::mostrar_claves);
    connect(actualizar_, &QPushButton::clicked, this, &frm_cambia_clave::actualizar);

    // The list below sets the order of the rows, 0 to 3; fila ends at 4, where the footer spans
    // both columns.
    auto* rejilla = new QGridLayout(this);
    rejilla->setContentsMargins(14, 14, 14, 12);
    rejilla->setHorizontalSpacing(10);
    rejilla->setVerticalSpacing(8);
    int fila = 0;
    for (const auto& [texto, control] : {std::pair<const char*, QWidget*>{"Usuario", usuario_},
                                         {"Password Actual", actual_},
                                         {"Nuevo Password", nueva_},
                                         {"Confrime Password", confirma_}}) {
        rejilla->addWidget(new etiqueta(this, QString::fromUtf8(texto)), fila, 0);
        rejilla->addWidget(control, fila++, 1);
    }
    auto* pie = new QHBoxLayout;
    pie->addWidget(mostrar_);
    pie->addStretch();
    pie->addWidget(actualizar_);
    rejilla->addLayout(pie, fila, 0, 1, 2);
    rejilla->setColumnMinimumWidth(1, 220);
    habilitar();
}

bool frm_cambia_clave::iniciar(const QVariantList& argumentos) {
    const QVariant a = argumentos.value(0);
    // Only a real boolean true forces the change. A missing argument is an invalid variant and a
    // text "true" has another type, so both leave the change voluntary.
    forzado_ = a.typeId() == QMetaType::Bool && a.toBool();
    // This only removes the close box; reject and closeEvent stop the other ways of closing.
    if (forzado_) setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint);
    usuario_->setText(app().nombre_usuario());
    actual_->setFocus();
    return true;
}

// Qt calls this for Escape in a dialog, so a forced change has to ignore it here as well as in
// closeEvent.
void frm_cambia_clave::reject() {
    if (!forzado_) frm_base::reject();
}

void frm_cambia_clave::closeEvent(QCloseEvent* e) {
    // Forced, the window ends only with a change.
    if (forzado_ && retorno != QVariant(QStringLiteral("K"))) {
        e->ignore();
        return;
    }
    frm_base::closeEvent(e);
}

// The order matters: the second line reads the state the first has just set. If the current
// password is blanked while a new one is typed, the new password, its confirmation and the button
// are all disabled together.
void frm_cambia_clave::habilitar() {
    nueva_->setEnabled(!vacia(actual_));
    confirma_->setEnabled(nueva_->isEnabled() && !vacia(nueva_));
    actualizar_->setEnabled(!vacia(actual_) && !vacia(nueva_) && !vacia(confirma_));
}

void frm_cambia_clave::mostrar_claves(bool si) {
    for (txt* t : {actual_, nueva_, confirma_}) t->setEchoMode(si ? QLineEdit::Normal : QLineEdit::Password);
}

void frm_cambia_clave::actualizar() {
    if (vacia(actual_) || vacia(nueva_) || vacia(confirma_)) return;
    auto& c = app();
    // The test for a current user comes first and also protects the copy made from him further
    // down.
    if (!c.oUser || !c.oSistema->verificar_clave_usuario(actual_->text())) {
        decir(QStringLiteral("La clave actual no es correcta"));
        // Emptying the current password disables the other two boxes through habilitar, so the
        // focus goes back to the one still open.
        for (txt* t : {actual_, nueva_, confirma_}) t->clear();
        actual_->setFocus();
        return;
    }
    // Blanks at the ends do not count: " abc " and "abc" confirm each other, and "abc" is what
    // gets enciphered.
    const QString nueva = nueva_->text().trimmed();
    if (nueva != confirma_->text().trimmed()) {
        decir(QString::fromUtf8("La confirmación de nueva clave no es correcta"));
        confirma_->clear();
        confirma_->setFocus();
        return;
    }
    // Both sides are trimmed, so adding blanks around the current password does not make it a new
    // one.
    if (nueva == actual_->text().trimmed()) {
        decir(QStringLiteral("No es posible utilizar el mismo passwords"));
        return;
    }
    // A character the enciphered form lacks would be stored as "?".
    if (!texto::cabe_en_cp1252(nueva)) {
        decir(QString::fromUtf8(kCaracteresNoGuardables));
        nueva_->clear();
        confirma_->clear();
        nueva_->setFocus();
        return;
    }

    // The change is made on a copy: the current user takes it only once it
    // is saved, so that a failed save leaves him as he was.
    Entidades::seg_usuarios cambiado = *c.oUser;
    // The days until the new password expires. With 30, a change on 10 March gives 9 April;
    // without loaded parameters it is 0, which gives the current day.
    const int dias = c.oSet ? int(c.oSet->valor(QStringLiteral("SEG04")).entero()) : 0;
    cambiado.Clave_User() = c.oSistema->encriptar(nueva).trimmed();
    cambiado.Cambia_Clave() = 0;
    cambiado.Fecha_Vcmto_clave() = QDate::currentDate().addDays(dias);
    // Zero or less means that nothing was saved: the window stays open, with no audit entry and no
    // "K".
    if (Datos::Seguridad().usuario_modificar(cambiado) <= 0) return;
    // Only the three changed fields are copied back, by name, so the rest of the shared user is
    // left alone.
    for (const char* campo : {"Clave_User", "Cambia_Clave", "Fecha_Vcmto_clave"})
        (*c.oUser)[QString::fromLatin1(campo)] = cambiado[QString::fromLatin1(campo)];

    c.oSistema->bitacora(QStringLiteral("0003"), QStringLiteral("Cambio de Clave"));
    // Must be set before cerrar, because closeEvent refuses a forced window whose result is not
    // yet "K".
    retorno = QStringLiteral("K");
    cerrar();
}
