/*
 * Composes a message to one user and saves it through the frm_datos base. The constructor ties the
 * typed fields to their columns, preparar fills the sender box and the recipient list, and
 * completar adds the values the user does not type: who sends, from which workstation and when.
 * The message starts as unread, with its reading fields blank for frm_leer_mensaje to fill.
 */
#include "security/frm_envia_mensaje.h"

#include <QDate>
#include <QTime>
#include <algorithm>

#include "core/contexto.h"
#include "core/entidades/entidades.h"
#include "core/sistema.h"
#include "core/texto.h"
#include "datos/registry/datos_generales.h"
#include "datos/security/datos_seguridad.h"
#include "ui/base/formulario.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

ventanas::Registro<frm_envia_mensaje> registro("frm_envia_mensaje");

// Given names, paternal and maternal surname of the user's staff record,
// separated by single blanks, then " - " and the login name.
QString remitente() {
    // With no user the box stays empty. Blank name parts are skipped, so "ANA", "RUIZ" and an
    // empty maternal surname with login "ARUIZ" give "ANA RUIZ - ARUIZ".
    const auto& u = app().oUser;
    if (!u) return QString();
    QStringList partes;
    if (const auto p = u->anexo(QStringLiteral("oPersonal")))
        for (const char* campo : {"Nombres", "ApePat", "ApeMat"})
            if (const QString t = (*p)[QString::fromLatin1(campo)].t(); !t.isEmpty()) partes << t;
    return partes.join(' ') + " - " + u->Nombre_User().t();
}

}  // namespace

// Its new keys come from "PRG03"; the system writes no audit entry for it.
frm_envia_mensaje::frm_envia_mensaje() : frm_datos("prg_mensajes", "PRG03", false) {
    setWindowTitle(QStringLiteral("Emvio de Mensaje"));

    formulario f(this);
    remitente_ = f.fila("Remitente", f.solo_lectura("txtremitente"));
    destinatarios_ = campo(f, f.control<cmb>("cmbdestinatario"), {.rotulo = "Destinatario", .columna = "Id_User_Destino", .requerido = "Seleccione destinatario"});
    asunto_ = campo(f, f.caja("txtasunto"), {.rotulo = "Asunto", .columna = "Titulo", .requerido = "Ingrese asunto"});
    mensaje_ = campo(f, f.nota("edtmensaje", 100), {.rotulo = "Mensaje", .columna = "Mensaje", .requerido = "Ingrese mensaje"});
    boton_unico(QStringLiteral("&Enviar"), "btnenviar");
    f.pie({btngrabar});
    f.ancho_controles(380);
}

bool frm_envia_mensaje::preparar() {
    remitente_->setText(remitente());
    // Every active user but oneself, by name.
    const QString yo = app().id_usuario();
    const Cursor c = Datos::Seguridad().usuarios_activos();
    std::vector<int> filas;
    for (int i = 0; i < c.filas(); ++i)
        if (c.texto(i, "Id_User") != yo) filas.push_back(i);
    // Row numbers are sorted, not the rows, so the cursor stays as read: names C, A, B in rows 0,
    // 1, 2 give the order 1, 2, 0.
    std::stable_sort(filas.begin(), filas.end(),
                     [&c](int a, int b) { return texto::comparar_local(c.texto(a, "NomApe"), c.texto(b, "NomApe")) < 0; });
    for (int i : filas)
        destinatarios_->agregar(c.texto(i, "Nombre_User") + " - " + c.texto(i, "NomApe") + " [" + c.texto(i, "Estado") + "]",
                                c.texto(i, "Id_User"));
    // A combo box selects its first entry when it is filled; -1 undoes that, so a recipient has to
    // be chosen on purpose.
    destinatarios_->setCurrentIndex(-1);
    return true;
}

void frm_envia_mensaje::completar() {
    auto& c = app();
    // Taken by reference, so the values land in the form's own record.
    auto& m = registro<Entidades::prg_mensajes>();
    m.Id_User_Origen() = c.id_usuario();
    m.Id_Estacion_Origen() = c.id_estacion();
    m.Id_Estacion_Lectura() = QString();
    m.Fec_Emision() = QDate::currentDate();
    m.Hor_Emision() = QTime::currentTime().toString(QStringLiteral("HH:mm"));
    m.Fec_Recep() = kFechaVacia;
    m.Hor_Recep() = QString();
    // 1 means unread; frm_leer_mensaje::leer sets it to 0.
    m.Estado() = 1;
}


void frm_envia_mensaje::grabado() { decir(QStringLiteral("Mensaje Enviado")); }
