/*
 * Creates a user account or edits an existing one, together with its link to a staff member or an
 * agent. leer_argumentos picks the mode from the argument's length and preparar sets up the
 * controls for it. validar checks the name of a new account and can turn the dialog into an edit
 * of the account that already holds it. completar then settles the password fields of the record,
 * and grabado logs the save and reports it. Both ways into editing pass through
 * cuenta_fuera_de_alcance first.
 */
#include "security/frm_usuarios_datos.h"

#include <QHBoxLayout>

#include "core/contexto.h"
#include "core/sistema.h"
#include "core/texto.h"
#include "datos/security/datos_seguridad.h"
#include "ui/base/formulario.h"
#include "ui/base/ventanas.h"
#include "ui/listas/listas.h"

using namespace controles_base;

namespace {

ventanas::Registro<frm_usuarios_datos> registro("frm_usuarios_datos", ventanas::Modo::Modal, {QStringLiteral("001")});

// With nobody logged in the answer is false; oUser is tested before it is used.
bool es_super_usuario() { return app().oUser && app().oUser->Super_Usuario().entero() == 1; }

}  // namespace

bool cuenta_fuera_de_alcance(const Entidades::seg_usuarios& cuenta) {
    // An account without the super-user mark passes whoever asks; the current user's own level
    // matters only for marked ones.
    if (cuenta.Super_Usuario().entero() != 1 || es_super_usuario()) return false;
    decir(QStringLiteral("Solo un super usuario puede modificar la cuenta de otro super usuario"));
    return true;
}

frm_usuarios_datos::frm_usuarios_datos() : frm_datos("seg_usuarios", "SEG02") {
    setWindowTitle(QStringLiteral("Datos del Usuario"));
    formulario f(this);
    txtid = f.solo_lectura("txtid");
    txtid->setFixedWidth(70);
    cmbperfil = new cntrs_especificos::cmbperfiles(this);
    cmbperfil->setObjectName("cmbperfil");
    txtnombre = f.caja("txtnombre");
    cmbtipo = f.control<cmb>("cmbtipo");
    // The text alternates the name shown and the code kept, so valor() gives "P" or "R", the codes
    // that mostrar_vinculo and buscar_vinculo compare.
    cmbtipo->llenar("PERSONAL EMPRESA,P,AGENTE RECAUDADOR,R");
    cmbtipo->setCurrentIndex(-1);
    txtidpersonal = f.solo_lectura("txtidpersonal");
    txtidpersonal->setFixedWidth(100);
    txtpersona = f.solo_lectura("txtpersona");
    btnbuscar = new btnimg(this, "buscar.png", QStringLiteral("Buscar Persona"));
    btnbuscar->setObjectName("btnbuscar");
    btnbuscar->setFixedSize(28, 24);
    chksuper = f.control<chk>("chksuper");
    chksuper->setText(QStringLiteral("Nivel de Super Usuario"));
    chkactivo = f.control<chk>("chkactivo");
    chkactivo->setText(QStringLiteral("Este Usuario esta Activo"));
    chkcambia = f.control<chk>("chkcambia");
    chkcambia->setText(QString::fromUtf8("Debe de cambiar de clave en el siguiente inico de sesión"));
    chkbitacora = f.control<chk>("chkbitacora");
    chkbitacora->setText(QStringLiteral("Registro de Bitacora Obligatorio"));
    txtvence = f.solo_lectura("txtvence");
    txtvence->setFixedWidth(100);
    cmbmodulo = new cntrs_especificos::cmbmodulos(this);
    cmbmodulo->setObjectName("cmbmodulo");

    auto* persona = new QHBoxLayout;
    persona->addWidget(txtidpersonal);
    persona->addWidget(txtpersona, 1);
    persona->addWidget(btnbuscar);
    campo(f, txtid, {.rotulo = "Id. Usuario", .columna = "Id_User", .solo_mostrar = true});
    campo(f, cmbperfil, {.rotulo = "Perfil Asignado", .columna = "Id_Perfil"});
    campo(f, txtnombre, {.rotulo = "Nombre de Usuario", .columna = "Nombre_User"});
    campo(f, cmbtipo, {.rotulo = "Tipo de Vinculo", .columna = "Tipo_User"});
    f.fila("Persona Vinculado", persona);
    campo(f, chksuper, {.rotulo = "", .columna = "Super_Usuario"});
    campo(f, chkactivo, {.rotulo = "", .columna = "Estado"});
    campo(f, chkcambia, {.rotulo = "", .columna = "Cambia_Clave"});
    campo(f, chkbitacora, {.rotulo = "", .columna = "Bitacora"});
    campo(f, txtvence, {.rotulo = "La clave es valida hasta ", .columna = "Fecha_Vcmto_clave"});
    campo(f, cmbmodulo, {.rotulo = "Modulos Predeterminado", .columna = "Id_Modulo"});
    f.pie({btngrabar, btncancelar});
    f.ancho_controles(400);

    // The person row was added as a plain layout and not through campo, so its id box is tied to
    // the column here. txtpersona is tied to none: it only displays the name that mostrar_vinculo
    // looks up.
    enlazar(txtidpersonal, "Id_Personal");
    requerir(cmbperfil, QStringLiteral("Seleccione perfil de usuario"));
    requerir(txtidpersonal, QStringLiteral("Seleccione Vinculo con Empleado"));
    requerir(txtnombre, QStringLiteral("SIngrese Nombre de Usuario"));

    connect(btnbuscar, &QPushButton::clicked, this, &frm_usuarios_datos::buscar_vinculo);
}

bool frm_usuarios_datos::leer_argumentos(const QVariantList& argumentos, QString& clave) {
    const QString a = texto_argumento(argumentos.value(0));
    // Length alone decides: "001" is taken as a profile and leaves clave empty for a new account,
    // while a five-character value becomes the key of an existing one. Other lengths are refused.
    if (a.size() == 3) {
        perfil_ = a;
        clave.clear();
        return true;
    }
    if (a.size() == 5) {
        clave = a;
        return true;
    }
    return false;
}

bool frm_usuarios_datos::preparar() {
    // Applies to new and existing accounts alike: only a super-user can grant or remove that
    // level.
    chksuper->setEnabled(es_super_usuario());
    if (accion == "E") {
        // The check needs the account's record, and it comes before any control is switched to
        // editing.
        if (cuenta_fuera_de_alcance(registro<Entidades::seg_usuarios>())) return false;
        modo_edicion();
        return true;
    }
    setWindowTitle(QStringLiteral("Registro de Nuevo Usuario"));
    // The profile came with the argument and is fixed for a new account; modo_edicion unlocks it.
    cmbperfil->poner_valor(perfil_);
    cmbperfil->setEnabled(false);
    chkactivo->setChecked(true);
    chkactivo->setEnabled(false);
    chkcambia->setChecked(true);
    chkcambia->setEnabled(false);
    // Only a default: unlike the two boxes above, this one stays open to change.
    chkbitacora->setChecked(true);
    // The expiry shown is 45 days from today: on 1 March it reads 15 April.
    txtvence->setText(QDate::currentDate().addDays(kDiasVigenciaClave).toString(QString::fromLatin1(kFormatoFecha)));
    return true;
}

// Runs from preparar when an existing account is opened, and from validar when a new name turns
// out to be taken. In the second case it also has to undo the locks that preparar put on the
// profile and the check boxes. The user name is locked in both.
void frm_usuarios_datos::modo_edicion() {
    setWindowTitle(QString::fromUtf8("Edición de Datos de Usuario"));
    const auto& u = registro<Entidades::seg_usuarios>();
    mostrar_vinculo(u.Tipo_User().t(), u.Id_Personal().t());
    txtnombre->setEnabled(false);
    cmbperfil->setEnabled(true);
    chkactivo->setEnabled(true);
    chkcambia->setEnabled(true);
}

// Both boxes are emptied first, so an empty id, an unknown type or a record that fails to load
// leaves no person shown rather than the previous one.
void frm_usuarios_datos::mostrar_vinculo(const QString& tipo, const QString& id) {
    txtidpersonal->clear();
    txtpersona->clear();
    if (id.isEmpty()) return;
    Datos::aa_clase_base_datos_aa datos;
    if (tipo == "P") {
        const auto p = datos.cargar<Entidades::rhs_personal>(id);
        if (!p.Valido) return;
        // Empty name parts are left out, so a person without a second surname gets no stray space
        // at the end.
        QStringList partes;
        for (const QString& s : {p.Nombres().t(), p.ApePat().t(), p.ApeMat().t()})
            if (!s.isEmpty()) partes << s;
        txtidpersonal->setText(p.Id_Personal().t());
        txtpersona->setText(partes.join(' '));
    } else if (tipo == "R") {
        const auto a = datos.cargar<Entidades::cja_agentes>(id);
        if (!a.Valido) return;
        txtidpersonal->setText(a.Id_Agente().t());
        txtpersona->setText(a.Razon_Social().t());
    }
}

// The current link is dropped before the search opens. Leaving the search without a choice
// therefore leaves the account with no person until one is picked.
void frm_usuarios_datos::buscar_vinculo() {
    txtidpersonal->clear();
    txtpersona->clear();
    const QString tipo = cmbtipo->valor();
    QVariant r;
    if (tipo == "P")
        r = ventanas::abrir("frm_seleccion_personal_activo", {QStringLiteral("U")});
    else if (tipo == "R")
        r = ventanas::abrir("frm_busca_agente");
    else
        return;
    const QString id = texto_argumento(r);
    // "X" is what the staff window returns when it is closed without a choice.
    if (id.isEmpty() || id == "X") return;
    mostrar_vinculo(tipo, id);
}

bool frm_usuarios_datos::validar() {
    // In edit mode the name is locked, so the checks below concern new accounts only.
    if (accion != "N") return true;
    const QString nombre = txtnombre->text().trimmed();
    // The name is the first password: a character the enciphered form lacks
    // would make a password nobody can type.
    if (!texto::cabe_en_cp1252(nombre)) {
        decir(QString::fromUtf8(kNombreNoGuardable));
        txtnombre->setFocus();
        return false;
    }
    const Cursor existente = Datos::Seguridad().usuario_obtener_x_nomuser(nombre);
    if (existente.vacio()) return true;
    const QString pregunta = QStringLiteral("El nombre de usuario ingresado ya esta registrado") + "\n" +
                             QString::fromUtf8("¿Desea pasar a modo de edición?");
    if (app().oSistema->mensaje(pregunta, QStringLiteral("P")) == "S") {
        const QString id = existente.texto(0, "Id_User");
        // The account is loaded on its own first, so that its level is checked before
        // cargar_registro brings it into the form.
        const auto cuenta = Datos::Seguridad().cargar<Entidades::seg_usuarios>(id);
        if (!cuenta_fuera_de_alcance(cuenta) && cargar_registro(id)) {
            modo_edicion();
            // False even though the switch worked: the save under way was meant for a new account,
            // and the user must see the existing data before saving again.
            return false;
        }
    }
    // Reached when the user declines, the account is out of his reach or its record does not load:
    // another name is needed.
    txtnombre->clear();
    txtnombre->setFocus();
    return false;
}

void frm_usuarios_datos::completar() {
    auto& u = registro<Entidades::seg_usuarios>();
    if (accion != "N") {
        // The dialog never changes the password, its expiry or the failed
        // logins: they go as stored now, so that a password changed or a
        // failed login recorded while the dialog was open is not undone.
        const auto guardado = Datos::Seguridad().cargar<Entidades::seg_usuarios>(u.Id_User().t());
        // If the stored row cannot be read, the record keeps the values it already has.
        if (guardado.Valido)
            for (const char* campo : {"Clave_User", "Fecha_Vcmto_clave", "Int_Fallido"})
                u[QString::fromLatin1(campo)] = guardado[QString::fromLatin1(campo)];
        return;
    }
    // The first password is the user name itself, to be changed at the first login.
    u.Clave_User() = app().oSistema->encriptar(txtnombre->text().trimmed());
    u.Int_Fallido() = 0;
}


void frm_usuarios_datos::grabado() {
    const QString id = registro<Entidades::seg_usuarios>().Id_User().t();
    // What counts is the logging mark of the user at work, not that of the account just saved.
    if (app().oUser && app().oUser->Bitacora().entero() == 1)
        app().oSistema->bitacora(accion == "N" ? QStringLiteral("0001") : QStringLiteral("0002"),
                                 "Registro de seg_usuarios Afectado: " + id);
    decir(QStringLiteral("Datos del usuario grabado / actualizado"));
}
