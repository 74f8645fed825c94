/*
 * Asks for a single contact value whose kind, received as an argument, decides the label, the
 * length limit and the capitals of the box. leer_argumentos keeps that kind in tipo_, which
 * preparar and grabado read, so it has to run before them.
 */
#include "customer_service/frm_add_medcontacto.h"

#include "ui/base/formulario.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {
ventanas::Registro<frm_add_medcontacto> registro("frm_add_medcontacto", ventanas::Modo::Modal, {QStringLiteral("C")});
}  // namespace

frm_add_medcontacto::frm_add_medcontacto() : frm_datos("atc_contactos", "ATC03", false) {
    setWindowTitle(QStringLiteral("Registro de Medio de Contacto"));
    formulario f(this);
    TxtMedio = f.fila("Medio de Contacto", f.solo_lectura("TxtMedio"));
    TxtValor = campo(f, f.caja("TxtValor"),
                     {.rotulo = "", .columna = "Valor", .requerido = QStringLiteral("Debe de agregar un valor"),
                      .falta = [this] { return TxtValor->text().trimmed().isEmpty(); }});
    boton_unico(QStringLiteral("&Agregar"), "BtnAgregar");
    f.pie({btngrabar});
    f.ancho_controles(300);
    // Nothing is stored here: no key is drawn for the contact.
    clave_al_escribir();
}

// Upper-casing comes first, so "c" is accepted like "C"; a missing or different kind returns
// false. The key stays empty because no stored row is opened.
bool frm_add_medcontacto::leer_argumentos(const QVariantList& argumentos, QString& clave) {
    tipo_ = texto_argumento(argumentos.value(0)).toUpper();
    clave.clear();
    return tipo_ == QLatin1String("C") || tipo_ == QLatin1String("E");
}

bool frm_add_medcontacto::preparar() {
    const bool celular = tipo_ == QLatin1String("C");
    TxtMedio->setText(celular ? QStringLiteral("NUMERO DE CELULAR") : QString::fromUtf8("CORREO ELECTRÓNICO"));
    TxtValor->setMaxLength(celular ? kLargoCelular : kLargoCorreo);
    // A number in capitals; an address as typed.
    TxtValor->poner_mayusculas(celular);
    TxtValor->setFocus();
    return true;
}

// Typing " 98765 " under kind "C" hands back "C|98765".
void frm_add_medcontacto::grabado() { retorno = tipo_ + QLatin1Char('|') + TxtValor->text().trimmed(); }
