/*
 * Administers user accounts in one window: profiles, the users of the selected profile, and that
 * user's branch and attribute grants. Loading runs downward, from cargar_perfiles to
 * cargar_usuarios to mostrar_usuario, and a selection at one level reloads what lies below it.
 * sucursales_ and atributos_ hold the rows behind the two grant lists, and a double click flips
 * the grant at that row. Resetting and unlocking read the account afresh, save it and write a log
 * entry.
 */
#include "security/frm_panel_seguridad.h"

#include <QGridLayout>
#include <QItemSelectionModel>
#include <QVBoxLayout>

#include "core/contexto.h"
#include "core/mensajes.h"
#include "core/sistema.h"
#include "datos/security/datos_seguridad.h"
#include "security/frm_usuarios_datos.h"
#include "ui/base/formulario.h"
#include "ui/base/frm_datos.h"
#include "ui/base/frm_listado.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

ventanas::Registro<frm_panel_seguridad> registro("frm_panel_seguridad", ventanas::Modo::NoModal);

QIcon marca(bool concedido) {
    return QIcon(ventanas::buscar_archivo(concedido ? QStringLiteral("marca_lista.png") : QStringLiteral("desmarca_lista.png")));
}

// A list entry per row, with its grant's picture.
void llenar_concesiones(lst* lista, const Cursor& filas, const char* texto, const char* clave, const char* concedido) {
    const QSignalBlocker quieto(lista);
    // Clearing first makes item i the entry of cursor row i, as entries are added in row order.
    // cambiar_sucursal and cambiar_atributo rely on this match, so the lists must not be sorted on
    // their own.
    lista->clear();
    for (int i = 0; i < filas.filas(); ++i) {
        lista->agregar(filas.texto(i, texto), filas.texto(i, clave));
        lista->item(i)->setIcon(marca(filas.texto(i, concedido) == "1"));
    }
}

QString nombre_administrador() { return app().oUser ? app().oUser->Nombre_User().t() : QString(); }

}  // namespace

frm_panel_seguridad::frm_panel_seguridad() {
    setWindowTitle(QStringLiteral("Panel de Seguridad"));
    formulario f(this);
    lstPerfiles = f.control<lst>("lstPerfiles");
    lstPerfiles->setFixedWidth(220);
    lstPerfiles->setMinimumHeight(380);
    GrdUsuarios = f.control<grd>("GrdUsuarios");
    GrdUsuarios->setMinimumSize(725, 380);
    lstSucursales = f.control<lst>("lstSucursales");
    lstSucursales->setMinimumSize(250, 180);
    lstAtributos = f.control<lst>("lstAtributos");
    lstAtributos->setMinimumSize(250, 180);

    auto boton = [&](const char* nombre, const char* texto, const char* ayuda) {
        btn* b = f.boton(nombre, QString::fromUtf8(texto), 96, 40);
        b->setToolTip(QString::fromUtf8(ayuda));
        return b;
    };
    btnnuevoperfil = boton("btnnuevoperfil", "Nuevo Perfil", "Agregar Nuevo Perfil");
    btnmodificarperfil = boton("btnmodificarperfil", "Modificar Perfil", "Modificar Perfil");
    btnpermisos = boton("btnpermisos", "Permisos", "Permisos por Perfil");
    btnnuevousuario = boton("btnnuevousuario", "Nuevo Usuario", "Agregar Nuevo Usuario");
    btneditarusuario = boton("btneditarusuario", "Editar Usuario", "Editar Usuario");
    btnresetear = boton("btnresetear", "Resetear", "Resetear Usuario");
    btndesbloquear = boton("btndesbloquear", "Desbloquear", "Desbloquear Usuario");
    btnsesiones = boton("btnsesiones", "Sesiones", "Sesiones y Bitacora");

    // Profiles | users above, the user's branches and attributes below them.
    QGridLayout* r = f.rejilla();
    r->addWidget(new etiqueta(this, QStringLiteral("Perfiles de Usuario")), 0, 0);
    r->addWidget(new etiqueta(this, QStringLiteral("Usuarios del Perfil")), 0, 1, 1, 2);
    // The profile list spans rows 1 to 3, level with the user grid in row 1, the two labels in row
    // 2 and the two grant lists in row 3. Row 4 takes the buttons across all three columns.
    r->addWidget(lstPerfiles, 1, 0, 3, 1);
    r->addWidget(GrdUsuarios, 1, 1, 1, 2);
    r->addWidget(new etiqueta(this, QStringLiteral("Sucursales por Usuario")), 2, 1);
    r->addWidget(new etiqueta(this, QStringLiteral("Atributos del Usuario")), 2, 2);
    r->addWidget(lstSucursales, 3, 1);
    r->addWidget(lstAtributos, 3, 2);
    auto* pie = new QHBoxLayout;
    for (btn* b : {btnnuevoperfil, btnmodificarperfil, btnpermisos}) pie->addWidget(b);
    pie->addStretch();
    for (btn* b : {btnnuevousuario, btneditarusuario, btnresetear, btndesbloquear, btnsesiones}) pie->addWidget(b);
    r->addLayout(pie, 4, 0, 1, 3);

    // The lambda drops the row number, which cargar_usuarios could not accept: its parameter is
    // the user to select.
    connect(lstPerfiles, &QListWidget::currentRowChanged, this, [this] { cargar_usuarios(); });
    // This ties to the selection model the grid has now. Giving the grid another model later would
    // create a new selection model, and user changes would no longer reach mostrar_usuario.
    connect(GrdUsuarios->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &frm_panel_seguridad::mostrar_usuario);
    // The item is turned into its row number, which is also its row in sucursales_.
    connect(lstSucursales, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* i) { cambiar_sucursal(lstSucursales->row(i)); });
    connect(lstAtributos, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* i) { cambiar_atributo(lstAtributos->row(i)); });
    connect(btnnuevoperfil, &QPushButton::clicked, this, &frm_panel_seguridad::nuevo_perfil);
    connect(btnmodificarperfil, &QPushButton::clicked, this, &frm_panel_seguridad::modificar_perfil);
    connect(btnnuevousuario, &QPushButton::clicked, this, &frm_panel_seguridad::nuevo_usuario);
    connect(btneditarusuario, &QPushButton::clicked, this, &frm_panel_seguridad::editar_usuario);
    connect(btnpermisos, &QPushButton::clicked, this, &frm_panel_seguridad::permisos);
    connect(btnsesiones, &QPushButton::clicked, this, &frm_panel_seguridad::sesiones);
    connect(btnresetear, &QPushButton::clicked, this, &frm_panel_seguridad::resetear);
    connect(btndesbloquear, &QPushButton::clicked, this, &frm_panel_seguridad::desbloquear);
}

bool frm_panel_seguridad::iniciar(const QVariantList&) {
    cargar_perfiles();
    return true;
}

void frm_panel_seguridad::cargar_perfiles(const QString& elegir) {
    const Cursor c = Datos::Seguridad().perfilusuario_listado();
    {
        // Clearing, filling and selecting would each call cargar_usuarios. The block ends before
        // the direct call below, so the users are loaded once, for the final profile.
        const QSignalBlocker quieto(lstPerfiles);
        lstPerfiles->clear();
        for (int i = 0; i < c.filas(); ++i) lstPerfiles->agregar(c.texto(i, "Desc_Larga"), c.texto(i, "Id_Perfil"));
        // The first profile is the fallback when none was asked for or the wanted one cannot be
        // selected.
        if (lstPerfiles->count() > 0 && (elegir.isEmpty() || !lstPerfiles->poner_valor(elegir)))
            lstPerfiles->setCurrentRow(0);
    }
    cargar_usuarios();
}

void frm_panel_seguridad::cargar_usuarios(const QString& elegir) {
    const QString perfil = lstPerfiles->valor();
    // Emptied before the users are read: a profile without users returns early below, and the
    // grants of the previous user must not stay on screen or in the cursors.
    lstSucursales->clear();
    lstAtributos->clear();
    sucursales_ = Cursor();
    atributos_ = Cursor();
    {
        // New rows can move the current row while the grid is being filled, which would load
        // grants for a user about to be replaced.
        const QSignalBlocker quieto(GrdUsuarios->selectionModel());
        // With no profile selected the grid is emptied without a query.
        mostrar_columnas(GrdUsuarios, perfil.isEmpty() ? Cursor() : Datos::Seguridad().usuarios_x_perfil(perfil),
                         {{"Id_User", "Id. User", 60},
                          {"Nombre_User", "Nombre de Usuario", 140},
                          {"NomApe", "Nombres y Apellidos", 200},
                          {"Super_Usuario", "S.U.", 40, true},
                          {"Cambia_Clave", "C.C.", 40, true},
                          {"Fecha_Vcmto_clave", "Fec. Caduca Passwords", 155},
                          {"Estado", "Activo", 55, true}});
    }
    if (GrdUsuarios->cursor().vacio()) return;
    // A negative row, meaning the key was not found, becomes 0: -1 selects the first user, 4
    // selects the fifth.
    const int fila = std::max(0, fila_de_clave(GrdUsuarios->cursor(), "Id_User", elegir));
    GrdUsuarios->selectRow(fila);
    // selectRow sends a signal just when the current row moves. If row 0 was already current there
    // is none, and this call is what loads the grants.
    mostrar_usuario();
}

void frm_panel_seguridad::mostrar_usuario() {
    cargar_sucursales();
    cargar_atributos();
}

void frm_panel_seguridad::cargar_sucursales() {
    const QString usuario = usuario_actual();
    // Without a user the cursor is empty, which also empties the list below.
    sucursales_ = usuario.isEmpty() ? Cursor() : Datos::Seguridad().sucursales_usuarios_accesos(usuario);
    llenar_concesiones(lstSucursales, sucursales_, "Desc_Larga", "Id_Sucursal", "Acceso");
}

void frm_panel_seguridad::cargar_atributos(const QString& elegir) {
    const QString usuario = usuario_actual();
    atributos_ = usuario.isEmpty() ? Cursor() : Datos::Seguridad().atributos_usuario(usuario);
    llenar_concesiones(lstAtributos, atributos_, "Descripcion", "Id_Atributo", "Permitido");
    // Puts the selection back on the attribute just changed, since refilling the list lost it.
    if (!elegir.isEmpty()) lstAtributos->poner_valor(elegir);
}

// An empty string means no current row; the callers test for it before acting on a user.
QString frm_panel_seguridad::usuario_actual() const {
    const int fila = GrdUsuarios->fila_actual();
    return fila >= 0 ? GrdUsuarios->cursor().texto(fila, "Id_User") : QString();
}

QString frm_panel_seguridad::nombre_actual() const {
    const int fila = GrdUsuarios->fila_actual();
    return fila >= 0 ? GrdUsuarios->cursor().texto(fila, "Nombre_User") : QString();
}

void frm_panel_seguridad::cambiar_sucursal(int fila) {
    const QString usuario = usuario_actual();
    // The row comes from the list but is used on the cursor, so it is checked against the cursor's
    // own row count.
    if (fila < 0 || fila >= sucursales_.filas() || usuario.isEmpty()) return;
    // The current grant decides both the question and the action: "1" asks to disable and removes
    // the access, anything else asks to enable and adds it.
    const bool concedida = sucursales_.texto(fila, "Acceso") == "1";
    const QString sucursal = sucursales_.texto(fila, "Id_Sucursal");
    const QString pregunta = QString::fromUtf8(concedida ? "¿Estas seguro de desahabilitar la sucusal: "
                                                         : "¿Estas seguro de habilitar la sucusal: ") +
                             lstSucursales->item(fila)->text() + " del usuario: " + nombre_actual() + "?";
    if (app().oSistema->mensaje(pregunta, QStringLiteral("P")) != "S") return;
    Datos::Seguridad seguridad;
    const int r = concedida ? seguridad.quitar_user_sucursal(sucursal, usuario)
                            : seguridad.autoriza_user_sucursal(sucursal, usuario);
    // Reloading changes the picture; if no row was changed, the list stays as it is.
    if (r > 0) cargar_sucursales();
}

void frm_panel_seguridad::cambiar_atributo(int fila) {
    const QString usuario = usuario_actual();
    if (fila < 0 || fila >= atributos_.filas() || usuario.isEmpty()) return;
    const bool concedido = atributos_.texto(fila, "Permitido") == "1";
    const QString atributo = atributos_.texto(fila, "Id_Atributo");
    const QString pregunta = QString::fromUtf8(concedido ? "¿Estas seguro de desahabilitar el atributo: "
                                                         : "¿Estas seguro de habilitar el atributo: ") +
                             lstAtributos->item(fila)->text() + " del usuario: " + nombre_actual() + "?";
    if (mensajes::actual().pregunta_simple(pregunta)) {
        Datos::Seguridad seguridad;
        concedido ? seguridad.quitar_atributo(atributo, usuario) : seguridad.agregar_atributo(atributo, usuario);
    }
    // Runs after a refusal as well, so the pictures show what the database holds whatever the
    // answer was.
    cargar_atributos(atributo);
}

void frm_panel_seguridad::abrir_perfil(const QVariantList& argumentos) {
    const QString r = texto_argumento(ventanas::abrir("frm_perfil_datos", argumentos));
    // An empty result or "X" means there is nothing to reload. Otherwise the result is the
    // profile's key, and the reload selects it, which also refreshes the users and grants.
    if (!r.isEmpty() && r != "X") cargar_perfiles(r);
}

void frm_panel_seguridad::nuevo_perfil() { abrir_perfil({}); }

void frm_panel_seguridad::modificar_perfil() {
    const QString perfil = lstPerfiles->valor();
    // With no profile selected this opens the window without arguments, just as nuevo_perfil does.
    abrir_perfil(perfil.isEmpty() ? QVariantList() : QVariantList{perfil});
}

void frm_panel_seguridad::abrir_usuario(const QString& argumento) {
    const QString r = texto_argumento(ventanas::abrir("frm_usuarios_datos", {argumento}));
    // Reloads the users of the profile selected here. A user who now belongs to another profile is
    // not found there, and the first user is selected instead.
    if (!r.isEmpty() && r != "X") cargar_usuarios(r);
}

// The single argument carries a profile id here and a user id in editar_usuario.
void frm_panel_seguridad::nuevo_usuario() { abrir_usuario(lstPerfiles->valor()); }

void frm_panel_seguridad::editar_usuario() {
    const QString usuario = usuario_actual();
    if (!usuario.isEmpty()) abrir_usuario(usuario);
}

void frm_panel_seguridad::permisos() { ventanas::abrir("frm_permisos_x_perfil", {lstPerfiles->valor()}); }

void frm_panel_seguridad::sesiones() {
    const QString usuario = usuario_actual();
    if (!usuario.isEmpty()) ventanas::abrir("bitacora_usuario", {usuario});
}

// Reads the account from the database, since the grid holds a few columns and usuario_modificar is
// given the whole record. On false, cuenta may be an invalid or out-of-reach account, so callers
// must stop without using it.
bool frm_panel_seguridad::cuenta_actual(Entidades::seg_usuarios& cuenta) const {
    cuenta = Datos::Seguridad().cargar<Entidades::seg_usuarios>(usuario_actual());
    return cuenta.Valido && !cuenta_fuera_de_alcance(cuenta);
}

void frm_panel_seguridad::resetear() {
    if (usuario_actual().isEmpty()) return;
    const QString pregunta = QString::fromUtf8(
        "Este proceso retorna la clave de usuario a su clave default, la misma que deberá de cambiar el usuario en su "
        "proximo acceso al sistema");
    if (app().oSistema->mensaje(pregunta, QStringLiteral("P")) != "S") return;
    Entidades::seg_usuarios u;
    // Loaded after the question, so changes made while the dialog was open are seen. An account
    // out of reach ends the process here with no message.
    if (!cuenta_actual(u)) return;
    // An account that has reached the limit of failed attempts must go through desbloquear first,
    // which sets the count back to 0.
    if (u.Int_Fallido().entero() >= kIntentosBloqueo) {
        decir(QStringLiteral("El usuario se encuentra bloqueado, no se puede resetear hasta desbloquearlo"));
        return;
    }
    const QString nombre = u.Nombre_User().t();
    u.Cambia_Clave() = 1;
    u.Clave_User() = app().oSistema->encriptar(nombre);
    // The log entry and the notice come after this check, so neither reports a reset that was not
    // saved.
    if (Datos::Seguridad().usuario_modificar(u) <= 0) return;
    app().oSistema->bitacora(QStringLiteral("0004"), nombre_administrador() + " reseteo a " + nombre);
    decir("Al usuario: " + nombre + " se le reseteo la clave de acceso");
}

void frm_panel_seguridad::desbloquear() {
    if (usuario_actual().isEmpty()) return;
    if (app().oSistema->mensaje(QStringLiteral("Este proceso desbloqueara al usuario"), QStringLiteral("P")) != "S") return;
    Entidades::seg_usuarios u;
    if (!cuenta_actual(u)) return;
    // Brings the count back under the limit that resetear tests. The password is left as it was,
    // so unlocking and resetting are separate steps.
    u.Int_Fallido() = 0;
    // A save that changes no row ends here, without log entry or notice.
    if (Datos::Seguridad().usuario_modificar(u) <= 0) return;
    const QString nombre = u.Nombre_User().t();
    app().oSistema->bitacora(QStringLiteral("0005"), nombre_administrador() + " desbloqueo a " + nombre);
    decir("El usuario: " + nombre + " ha sido desbloqueado");
}
