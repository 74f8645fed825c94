/*
 * Asks a cash supervisor to sign with user name, password and a written justification, and then
 * either annuls a movement or just hands the signature back. leer_argumentos fixes the kind and
 * the key, and preparar sets title, button and message to suit. validar must succeed before
 * escribir and grabado, because they use the supervisor_ and justificacion_ it stores.
 */
#include "cash/frm_anular_mov_caja.h"

#include "datos/cash/datos_caja.h"
#include "ui/base/formulario.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

ventanas::Registro<frm_anular_mov_caja> registro("frm_anular_mov_caja", ventanas::Modo::Modal,
                                                 {QStringLiteral("AM"), QStringLiteral("0000000001")});

}  // namespace

frm_anular_mov_caja::frm_anular_mov_caja() : frm_datos("cja_movimiento_anula", "CJA11", false) {
    // The annulment draws its record's key inside its own call.
    clave_al_escribir();
    formulario f(this);
    // User name and password are tied to no column: they serve the check in validar, while the
    // justification has a column of its own.
    TxtUsuario = campo(f, f.caja("TxtUsuario", kLargoUsuario), {.rotulo = "Usuario:", .requerido = "Ingrese Usuario"});
    TxtClave = campo(f, f.clave("TxtClave", kLargoClave), {.rotulo = "Passwords:", .requerido = "Ingrese clave de acceso"});
    EdtJustificacion = campo(f, f.nota("EdtJustificacion", 80),
                             {.rotulo = "Justificación", .columna = "Justificacion",
                              .requerido = QString::fromUtf8("Ingrese justificación")});
    f.pie({btngrabar});
    f.ancho_controles(320);
}

bool frm_anular_mov_caja::leer_argumentos(const QVariantList& a, QString& clave) {
    tipo_ = texto_argumento(a.value(0)).toUpper();
    clave_ = texto_argumento(a.value(1));
    // The key received belongs to the movement or the count, not to a record of this dialog, so it
    // is kept in clave_ and the dialog's own key is left empty.
    clave.clear();
    return !clave_.isEmpty() && (tipo_ == "AM" || tipo_ == "RC");
}

bool frm_anular_mov_caja::preparar() {
    if (tipo_ == "AM") {
        setWindowTitle(QString::fromUtf8("Autorización de anulación de movimiento en caja"));
        boton_unico(QStringLiteral("&Anular Movimiento"), "BtnAutorizar", 150);
        mensaje_grabado(QStringLiteral("EL movimiento ha sido anulado"));
    } else {
        setWindowTitle(QString::fromUtf8("Autorización de cuadre de caja"));
        boton_unico(QStringLiteral("&Registrar Cuadre"), "BtnAutorizar", 150);
        // The count waits for this signature: nothing closes the window but the signature.
        setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint);
    }
    TxtUsuario->setFocus();
    return true;
}

void frm_anular_mov_caja::vaciar_usuario() {
    TxtUsuario->clear();
    TxtClave->clear();
}

bool frm_anular_mov_caja::validar() {
    const QString justificacion = EdtJustificacion->valor().trimmed().toUpper();
    // The cleaned text goes back into the box, so the user sees what is measured and kept. Blanks
    // at the ends do not count: 19 letters and five spaces are refused.
    EdtJustificacion->poner_valor(justificacion);
    if (justificacion.size() < kJustificacionMinima) {
        decir(QStringLiteral("Ingrese una jsutifacion mas extensa"));
        EdtJustificacion->setFocus();
        return false;
    }
    // The supervisor signs in by the login's rules.
    const QString id = Datos::acceso_usuario::usuario_activo(TxtUsuario->text());
    if (id.isEmpty()) {
        decir(QStringLiteral("El usuario ingresado no esta registrado en el sistema"));
        vaciar_usuario();
        TxtUsuario->setFocus();
        return false;
    }
    if (Datos::acceso_usuario::bloqueado(id)) {
        decir(QString::fromUtf8(Datos::kUsuarioBloqueado));
        vaciar_usuario();
        TxtUsuario->setFocus();
        return false;
    }
    // A wrong password is recorded against the user and clears only the password box; the other
    // sign-in failures clear the user name as well.
    if (!Datos::acceso_usuario::clave_correcta(id, TxtClave->text())) {
        intentos_.clave_errada(id);
        decir(QStringLiteral("La clave ingresada no es correcta"));
        TxtClave->clear();
        TxtClave->setFocus();
        return false;
    }
    // The role is looked at last, once the password has proved who is signing.
    if (!Datos::Caja().es_supervisor_caja(id)) {
        decir(QStringLiteral("El usuario validado no es supervisor de caja"));
        vaciar_usuario();
        TxtUsuario->setFocus();
        return false;
    }
    supervisor_ = id;
    justificacion_ = justificacion;
    return true;
}

int frm_anular_mov_caja::escribir() {
    // A count has nothing to write here; 1 is returned without a database call, and the signature
    // leaves through grabado.
    if (tipo_ == "RC") return 1;
    return Datos::Caja().anular_movimiento_caja(clave_, supervisor_, justificacion_);
}

void frm_anular_mov_caja::grabado() {
    // The justification is free text and may hold a "|" of its own, so only the first one
    // separates the two parts.
    retorno = tipo_ == "AM" ? QStringLiteral("S") : supervisor_ + "|" + justificacion_;
}
