/*
 * Opens a cash desk for the current user with the amount typed. preparar turns away a user who may
 * not open one and fills the boxes, validar asks for confirmation of a zero amount, and completar
 * sets the columns that the user does not type. The save itself is handed to caja_insertar.
 */
#include "cash/frm_apertura_caja.h"

#include <QDate>
#include <QTime>

#include "core/contexto.h"
#include "core/entidades/entidades.h"
#include "core/sistema.h"
#include "datos/cash/datos_caja.h"
#include "ui/base/formulario.h"
#include "ui/base/frm_proceso.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

ventanas::Registro<frm_apertura_caja> registro("frm_apertura_caja");

// "NAME - Names Surname Surname", each part trimmed.
QString responsable() {
    const auto& u = app().oUser;
    // Without a user in the session the box stays empty.
    if (!u) return {};
    const auto p = Datos::Caja().cargar<Entidades::rhs_personal>(u->Id_Personal().t().trimmed());
    QStringList nombre;
    // Empty parts are skipped before joining, so a missing second surname leaves no stray blank at
    // the end.
    for (const Valor& v : {p.Nombres(), p.ApePat(), p.ApeMat()})
        if (!v.t().trimmed().isEmpty()) nombre << v.t().trimmed();
    return u->Nombre_User().t().trimmed() + " - " + nombre.join(' ');
}

}  // namespace

frm_apertura_caja::frm_apertura_caja() : frm_datos("cja_cajas", "CJA03") {
    titulos(QStringLiteral("Apertura de Caja"), QStringLiteral("Apertura de Caja"));
    mensaje_grabado(QStringLiteral("La caja ha sido aperturada, ya puede registrar cobros"));
    escribir_con(&Datos::Caja::caja_insertar);
    formulario f(this);
    // These two boxes are display only and tied to no column; completar sets the user and the date
    // in the record.
    TxtResponsable = f.fila("Responsable", f.solo_lectura("TxtResponsable"));
    TxtFecApertura = f.fila("Fec. Apertura", f.solo_lectura("TxtFecApertura"));
    TxtFecApertura->setFixedWidth(100);
    TxtMontoApertura = campo(f, f.decimal("TxtMontoApertura", 5, 2), {.rotulo = "Monto Apertura", .columna = "Monto_Apertura"});
    TxtMontoApertura->setFixedWidth(100);
    boton_unico(QStringLiteral("&Aperturar"), "BtnAperturar");
    f.pie({btngrabar});
    f.ancho_controles(340);
}

bool frm_apertura_caja::preparar() {
    // The window does not open for a user who is no cashier or already has a desk open.
    const QString usuario = app().id_usuario();
    Datos::Caja caja;
    // Both refusals come before any box is filled, and each tells the user why the window does not
    // open.
    if (!caja.es_cajero(usuario)) {
        decir(QStringLiteral("EL usuario no tiene atributo de cajero, no puede aperturar caja"));
        return false;
    }
    if (caja.tiene_caja_aperturada(usuario)) {
        decir(QStringLiteral("El usuario actual tiene ya una caja aperturada"));
        return false;
    }
    TxtResponsable->setText(responsable());
    TxtFecApertura->setText(QDate::currentDate().toString(QString::fromLatin1(kFormatoFecha)));
    // A mantissa of 0 with two decimals gives 0.00.
    TxtMontoApertura->poner_valor(Decimal::desde_mantisa(0, 2));
    TxtMontoApertura->setFocus();
    return true;
}

bool frm_apertura_caja::validar() {
    // Zero is allowed, but only when the user confirms it: the answer to the question becomes the
    // result of the check.
    if (TxtMontoApertura->valor() != Decimal(0)) return true;
    return frm_proceso::preguntar(QString::fromUtf8("EL Monto de aparetura es 0.00,¿Desea continuar asi?"));
}

void frm_apertura_caja::completar() {
    auto& c = registro<Entidades::cja_cajas>();
    c.Id_User() = app().id_usuario();
    // Date and time are both taken when the record is completed, not from the box that preparar
    // filled.
    c.Fecha_Apertura() = QDate::currentDate();
    c.Hora_Apertura() = Proc_Sistema::Sistema::horas_a_numeros(QTime::currentTime().toString(QStringLiteral("HH:mm")));
    // An open desk has no closing yet, so its closing columns get the empty date and zeros instead
    // of being left unset.
    c.Fecha_Cierre() = kFechaVacia;
    c.Hora_Cierre() = 0;
    c.Monto_Cierre() = Decimal::desde_mantisa(0, 2);
    c.Estado() = QStringLiteral("A");
}
