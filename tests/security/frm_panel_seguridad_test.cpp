/*
 * Exercises the security panel and the windows it opens for profiles, users and staff, mostly by
 * calling the panel's own methods while scripted answers meet its questions. A case logs an
 * administrator in through a Puesto, places the panel on a user and then compares the messages,
 * the user's row and the audit entries. Windows opened by a panel call are filled in by a
 * Conductor while that call is still running. Two cases end with a real login, after giving up the
 * administrator's Puesto, to see the change from the user's side.
 */
#include <gtest/gtest.h>

#include <QLineEdit>

#include "core/mensajes.h"
#include "security/frm_panel_seguridad.h"
#include "security/frm_seleccion_personal_activo.h"
#include "security/frm_usuarios_datos.h"
#include "tests/comun/ayuda_seguridad.h"
#include "tests/comun/conductor.h"
#include "tests/comun/entorno.h"
#include "tests/comun/ventana_prueba.h"
#include "tests/security/inicio_sesion.h"
#include "ui/base/ventanas.h"

namespace {
using namespace prueba_seguridad;
using controles_base::chk;
using controles_base::cmb;
using controles_base::lst;
using prueba_ui::hijo;
using prueba_ui::pulsar;

// A staff member with an active contract in an area of his own, and no user.
struct Trabajador {
    QString id, area, nombre;
};
// The contract is inserted last because it refers to both the area and the person. The area is new
// for each call, so choosing it in the staff picker leaves exactly one person in the list.
Trabajador trabajador() {
    aa_clase_base_datos_aa d;
    Entidades::rhs_areas area;
    area.Id_Area() = prueba_ui::clave_unica("A", 10);
    area.Desc_Larga() = "AREA " + area.Id_Area().t();
    area.Estado() = 1;
    d.insertar(area);
    Entidades::rhs_personal p;
    p.Id_Personal() = prueba_ui::clave_unica("P", 10);
    p.Nombres() = "LUIS ALBERTO";
    p.ApePat() = "HUAMAN";
    p.ApeMat() = "ROJAS";
    d.insertar(p);
    Entidades::rhs_contratos c;
    c.Id_Contrato() = prueba_ui::clave_unica("K", 10);
    c.Id_Personal() = p.Id_Personal();
    c.Id_Area() = area.Id_Area();
    c.Fec_Inicio() = QDate(2026, 1, 1);
    c.Estado() = 1;
    d.insertar(c);
    return {p.Id_Personal().t(), area.Id_Area().t(), "LUIS ALBERTO HUAMAN ROJAS"};
}

// Returns void because the ASSERT inside needs it; a failure leaves this helper but not the
// calling test. The whole row is read and written back, so the other fields keep their values.
void hacer_super(const QString& id) {
    auto u = leer_usuario(id);
    u.Super_Usuario() = 1;
    ASSERT_GT(Datos::Seguridad().usuario_modificar(u), 0);
}

// Sorted by record number so that tests can address entries by position, the first action in row
// 0.
Cursor bitacora_de_sesion(const QString& sesion) {
    return filas("Select Id_Accion, Anotacion, Id_Tabla, Id_RegAfecto from seg_bitacora Where Id_Sesion = " +
                 literal(sesion) + " Order by Id_Registro");
}

std::unique_ptr<frm_panel_seguridad> panel() {
    return prueba_ui::crear<frm_panel_seguridad>("frm_panel_seguridad");
}

// Looks for the code stored with the item and not for its text. Gives -1 when the code is absent,
// which callers check before they use the row.
int fila_con(const lst* l, const QString& codigo) {
    for (int i = 0; i < l->count(); ++i)
        if (l->item(i)->data(Qt::UserRole).toString() == codigo) return i;
    return -1;
}

// The run of an administrator of his own, logged in on a workstation.
class Panel : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIERE_SERVIDOR();
        ASSERT_TRUE(preparar_contexto());
        sucursal_ = sucursal("SEDE PANEL");
        // The administrator is only created here. Each case decides his level before he logs in.
        admin_ = usuario();
    }
    void TearDown() override {
        // The session ends first, then what a login may have started is released, and finally the
        // next test gets a new connection.
        puesto_.reset();
        arranque::liberar();
        prueba::recrear_conexion();
    }
    void entrar_como_admin(bool super) {
        // The level must be in the row before the Puesto is made, or the session could begin with
        // the ordinary one. It is never taken back, so a case that needs both levels has to start
        // with the ordinary one.
        if (super) hacer_super(admin_.id);
        puesto_ = std::make_unique<Puesto>(admin_, "PUESTO DEL ADMINISTRADOR");
    }
    // A panel positioned on the user's profile and row.
    std::unique_ptr<frm_panel_seguridad> panel_en(const Usuario& u) {
        auto p = panel();
        // Only the profile is chosen; the grid then has to stand on the user by itself. The check
        // below stops a test from acting unnoticed on somebody else's account.
        p->lstPerfiles->poner_valor(leer_usuario(u.id).Id_Perfil().t());
        EXPECT_EQ(p->usuario_actual(), u.id);
        return p;
    }

    mensajes::GuionActivo g_;
    QString sucursal_;
    Usuario admin_;
    std::unique_ptr<Puesto> puesto_;
};

TEST_F(Panel, UnPerfilYUnUsuarioNuevosQueEntraConSuNombreYCambiaLaClave) {
    entrar_como_admin(true);
    const Trabajador t = trabajador();
    auto p = panel();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->windowTitle(), "Panel de Seguridad");
    EXPECT_EQ(p->lstPerfiles->currentRow(), 0) << "the first profile is chosen on opening";

    // A new profile: its checks in order, then saved active under the next SEG01 key.
    QString caption_perfil;
    bool activo_fijo = false;
    // Held by pointer so that it can be destroyed in the middle of the test, before the login at
    // the end drives windows of its own.
    auto conductor_guardado = std::make_unique<Conductor>();
    Conductor& conductor = *conductor_guardado;
    conductor.cuando("frm_perfil_datos", [&](QDialog* w) {
        caption_perfil = w->windowTitle();
        // True only if the box is both ticked and disabled: a new profile is active and that
        // cannot be changed here.
        activo_fijo = hijo<chk>(w, "chkactivo")->isChecked() && !hijo<chk>(w, "chkactivo")->isEnabled();
        // The first press lacks the long description, the second the short one, and the third
        // saves. That gives two refusals and one confirmation in the message list.
        pulsar(w, "btngrabar");
        hijo<QLineEdit>(w, "txtdesclarga")->setText("CAJEROS DE LA SEDE");
        pulsar(w, "btngrabar");
        hijo<QLineEdit>(w, "txtdesccorta")->setText("CAJEROS");
        hijo<controles_base::edt>(w, "edtanotacion")->poner_valor("  solo cobranza ");
        pulsar(w, "btngrabar");
    });
    p->nuevo_perfil();
    EXPECT_EQ(caption_perfil, "Nuevo registro de perfil");
    EXPECT_TRUE(activo_fijo);
    // After saving, the list stands on the new profile, which is how the test learns its key.
    const QString perfil = p->lstPerfiles->valor();
    const auto guardado = aa_clase_base_datos_aa().cargar<Entidades::seg_perfiles>(perfil);
    ASSERT_TRUE(guardado.Valido);
    EXPECT_EQ(guardado.Desc_Larga().t(), "CAJEROS DE LA SEDE");
    // The note was typed in lower case with blanks around it; it is stored trimmed and in
    // capitals.
    EXPECT_EQ(guardado.Anotacion().t(), "SOLO COBRANZA");
    EXPECT_EQ(guardado.Estado().entero(), 1);
    EXPECT_EQ(p->GrdUsuarios->model()->rowCount(), 0) << "a profile without users";
    EXPECT_EQ(p->lstSucursales->count(), 0);
    EXPECT_EQ(p->lstAtributos->count(), 0);
    EXPECT_EQ(g_.guion.textos(), QStringList({QString::fromUtf8("Ingrese descripción larga"),
                                              QString::fromUtf8("Ingrese descripción corta"),
                                              "Datos del nuevo perfil de usuario grabado"}));

    // A new user of it, linked to a staff member without a user.
    g_.guion.mostrados.clear();
    // Six characters of the staff key make the name unique. With twelve in all it fits the 20 that
    // the login box accepts.
    const QString nombre = "CAJERO" + t.id.right(6);
    struct Vista {
        QString caption, perfil, vence;
        bool perfil_fijo, activo, activo_fijo, cambia, cambia_fijo, bitacora, super_habilitado;
    } v{};
    QStringList areas_vistas;
    conductor.cuando("frm_usuarios_datos", [&](QDialog* w) {
        auto* perfiles = hijo<cmb>(w, "cmbperfil");
        // The values follow the order of the fields in Vista. Those named "fijo" are true when the
        // control is disabled, hence the negations.
        v = {w->windowTitle(), perfiles->valor(), hijo<QLineEdit>(w, "txtvence")->text(), !perfiles->isEnabled(),
             hijo<chk>(w, "chkactivo")->isChecked(), !hijo<chk>(w, "chkactivo")->isEnabled(),
             hijo<chk>(w, "chkcambia")->isChecked(), !hijo<chk>(w, "chkcambia")->isEnabled(),
             hijo<chk>(w, "chkbitacora")->isChecked(), hijo<chk>(w, "chksuper")->isEnabled()};
        // Three presses again: no staff member, then no user name, then a complete user that is
        // saved.
        pulsar(w, "btngrabar");
        hijo<cmb>(w, "cmbtipo")->poner_valor("P");
        // The picker opens from inside this handler: it is driven by a timer of its own.
        prueba_ui::cuando_abra([&](QWidget* elegida) {
            auto* s = static_cast<frm_seleccion_personal_activo*>(elegida);
            for (int i = 0; i < s->lstareas->count(); ++i) areas_vistas << s->lstareas->item(i)->text();
            s->lstareas->poner_valor(t.area);
            // The ASSERT returns from this inner handler only. It guards the next two lines, which
            // need a first item.
            ASSERT_EQ(s->lista->count(), 1);
            s->lista->setCurrentRow(0);
            // Emits the list's signal directly, which runs the same slots as a double click
            // without needing mouse positions.
            emit s->lista->itemDoubleClicked(s->lista->item(0));
        });
        pulsar(w, "btnbuscar");
        pulsar(w, "btngrabar");
        hijo<QLineEdit>(w, "txtnombre")->setText(nombre);
        pulsar(w, "btngrabar");
    });
    p->nuevo_usuario();
    EXPECT_EQ(v.caption, "Registro de Nuevo Usuario");
    EXPECT_EQ(v.perfil, perfil);
    EXPECT_TRUE(v.perfil_fijo && v.activo && v.activo_fijo && v.cambia && v.cambia_fijo && v.bitacora);
    EXPECT_TRUE(v.super_habilitado) << "the administrator is a super-user";
    EXPECT_EQ(v.vence, QDate::currentDate().addDays(45).toString("dd/MM/yyyy"));
    EXPECT_TRUE(areas_vistas.contains("AREA " + t.area));
    // Comparing each area with the one before is enough to prove the whole list sorted. The
    // comparison follows the local alphabet and not character codes.
    for (int i = 1; i < areas_vistas.size(); ++i) EXPECT_LE(texto::comparar_local(areas_vistas[i - 1], areas_vistas[i]), 0);
    EXPECT_EQ(g_.guion.textos(), QStringList({"Seleccione Vinculo con Empleado", "SIngrese Nombre de Usuario",
                                              "Datos del usuario grabado / actualizado"}));

    // Stored as created: the password is the name, to be changed, for 45 days.
    const QString id = p->usuario_actual();
    ASSERT_FALSE(id.isEmpty()) << "the grid stands on the new user";
    EXPECT_EQ(p->nombre_actual(), nombre);
    const auto u = leer_usuario(id);
    // Deciphering shows that the initial password is the user's own name, which is why the change
    // at first login is compulsory.
    EXPECT_EQ(app().oSistema->desencriptar(u.Clave_User().t()), nombre);
    EXPECT_EQ(u.Cambia_Clave().entero(), 1);
    EXPECT_EQ(u.Fecha_Vcmto_clave().fecha(), QDate::currentDate().addDays(45));
    EXPECT_EQ(u.Int_Fallido().entero(), 0);
    EXPECT_EQ(u.Estado().entero(), 1);
    EXPECT_EQ(u.Bitacora().entero(), 1);
    EXPECT_EQ(u.Super_Usuario().entero(), 0);
    EXPECT_EQ(u.Tipo_User().t(), "P");
    EXPECT_EQ(u.Id_Personal().t(), t.id);
    EXPECT_EQ(u.Id_Perfil().t(), perfil);
    const Cursor b = bitacora_de_sesion(app().oSes->Id_Sesion().t());
    QStringList notas;
    for (int i = 0; i < b.filas(); ++i) notas << b.texto(i, "Id_Accion") + " " + b.texto(i, "Anotacion");
    // Creating a user leaves two entries under the same action code, with different wording, and
    // both must be present.
    EXPECT_TRUE(notas.contains("0001 Registro de seg_usuarios Afectado: " + id)) << notas.join(" / ").toStdString();
    EXPECT_TRUE(notas.contains("0001 Se agrego registro en la tabla: seg_usuarios - Id_User: " + id))
        << notas.join(" / ").toStdString();

    // The branch he may log into: "N" changes nothing, "S" grants it.
    const int fila = fila_con(p->lstSucursales, sucursal_);
    ASSERT_GE(fila, 0);
    g_.guion.mostrados.clear();
    g_.guion.respuestas_mensaje = {"N"};
    emit p->lstSucursales->itemDoubleClicked(p->lstSucursales->item(fila));
    // The same row number is used for the list and for the query, so this holds as long as the
    // list shows the rows in the order the query returns them.
    EXPECT_EQ(Datos::Seguridad().sucursales_usuarios_accesos(id).texto(fila, "Acceso"), "0");
    g_.guion.respuestas_mensaje = {"S"};
    // The item is fetched again by row, because a pointer kept from before might not outlive a
    // reload of the list.
    emit p->lstSucursales->itemDoubleClicked(p->lstSucursales->item(fila));
    const QString texto_sucursal = p->lstSucursales->item(fila)->text();
    EXPECT_EQ(g_.guion.textos(),
              QStringList(2, QString::fromUtf8("¿Estas seguro de habilitar la sucusal: ") + texto_sucursal +
                                 " del usuario: " + nombre + "?"));
    EXPECT_EQ(Datos::Seguridad().sucursales_usuarios_accesos(id).texto(fila, "Acceso"), "1");

    // His first login: the password is his name, and he must change it.
    conductor_guardado.reset();
    // The administrator's session has to end before another user logs in, since both use the same
    // app() state.
    puesto_.reset();
    // The last argument is the password he chooses when the change is demanded.
    const InicioSesion s = iniciar_sesion(nombre, nombre, sucursal_, "Cobros2026");
    EXPECT_TRUE(s.entro) << g_.guion.textos().join(" / ").toStdString();
    EXPECT_TRUE(s.cambio_forzado);
    const auto tras = leer_usuario(id);
    EXPECT_EQ(tras.Cambia_Clave().entero(), 0);
    EXPECT_EQ(app().oSistema->desencriptar(tras.Clave_User().t()), "Cobros2026");
}

TEST_F(Panel, ElReseteoSeNiegaBloqueadoYTrasDesbloquearAmbosFuncionan) {
    entrar_como_admin(false);
    OpcionesUsuario o;
    // Starts the user exactly at the number of failed logins that counts as blocked, the lowest
    // value for which the reset must refuse.
    o.int_fallido = frm_panel_seguridad::kIntentosBloqueo;
    o.sucursales = {sucursal_};
    const Usuario bloqueado = usuario(o);
    auto p = panel_en(bloqueado);
    const QString pregunta_reseteo = QString::fromUtf8(
        "Este proceso retorna la clave de usuario a su clave default, la misma que deberá de cambiar el usuario en su "
        "proximo acceso al sistema");

    // Two answers for two calls. "N" ends after the question, while "S" goes on to the refusal, so
    // the two calls leave three texts.
    g_.guion.respuestas_mensaje = {"N", "S"};
    p->resetear();
    p->resetear();
    EXPECT_EQ(g_.guion.textos(),
              QStringList({pregunta_reseteo, pregunta_reseteo,
                           "El usuario se encuentra bloqueado, no se puede resetear hasta desbloquearlo"}));
    // Neither the declined reset nor the refused one touched the password or the flag that forces
    // a change.
    EXPECT_EQ(leer_usuario(bloqueado.id).Clave_User().t(), app().oSistema->encriptar(bloqueado.clave));
    EXPECT_EQ(leer_usuario(bloqueado.id).Cambia_Clave().entero(), 0);

    g_.guion.mostrados.clear();
    g_.guion.respuestas_mensaje = {"N", "S"};
    p->desbloquear();
    // Read between the two calls to show that "N" left the count alone; the second call brings it
    // to zero.
    EXPECT_EQ(leer_usuario(bloqueado.id).Int_Fallido().entero(), frm_panel_seguridad::kIntentosBloqueo);
    p->desbloquear();
    EXPECT_EQ(leer_usuario(bloqueado.id).Int_Fallido().entero(), 0);
    g_.guion.respuestas_mensaje = {"S"};
    p->resetear();
    EXPECT_EQ(g_.guion.textos(), QStringList({"Este proceso desbloqueara al usuario", "Este proceso desbloqueara al usuario",
                                              "El usuario: " + bloqueado.nombre + " ha sido desbloqueado",
                                              pregunta_reseteo,
                                              "Al usuario: " + bloqueado.nombre + " se le reseteo la clave de acceso"}));
    const auto u = leer_usuario(bloqueado.id);
    // A reset puts the user's name in place of the password, the same starting point as for a new
    // user.
    EXPECT_EQ(u.Clave_User().t(), app().oSistema->encriptar(bloqueado.nombre));
    EXPECT_EQ(u.Cambia_Clave().entero(), 1);
    EXPECT_EQ(u.Estado().entero(), 1) << "every other field keeps its value";
    EXPECT_EQ(u.Id_Personal().t(), bloqueado.personal);

    // Both entries, with no table code nor record key.
    const Cursor b = bitacora_de_sesion(app().oSes->Id_Sesion().t());
    // Five calls but two entries: declined and refused actions are not recorded. Rows 0 and 1
    // follow the order of the work, unblocking first.
    ASSERT_EQ(b.filas(), 2);
    EXPECT_EQ(b.texto(0, "Id_Accion"), "0005");
    EXPECT_EQ(b.texto(0, "Anotacion"), admin_.nombre + " desbloqueo a " + bloqueado.nombre);
    EXPECT_EQ(b.texto(1, "Id_Accion"), "0004");
    EXPECT_EQ(b.texto(1, "Anotacion"), admin_.nombre + " reseteo a " + bloqueado.nombre);
    EXPECT_EQ(b.texto(1, "Id_Tabla"), "XXXXX");
    EXPECT_EQ(b.texto(1, "Id_RegAfecto"), "XXXXXXXXXX");

    // Unblocked and reset, he logs in with his name and must change it.
    puesto_.reset();
    const InicioSesion s = iniciar_sesion(bloqueado.nombre, bloqueado.nombre, sucursal_);
    EXPECT_TRUE(s.entro) << g_.guion.textos().join(" / ").toStdString();
    EXPECT_TRUE(s.cambio_forzado);
}

TEST_F(Panel, SoloUnSuperUsuarioTocaLaCuentaDeOtro) {
    OpcionesUsuario o;
    o.int_fallido = frm_panel_seguridad::kIntentosBloqueo;
    const Usuario jefe = usuario(o);
    hacer_super(jefe.id);
    const QString refusal = QStringLiteral("Solo un super usuario puede modificar la cuenta de otro super usuario");
    // The ordinary administrator goes first. That round must leave the blocked account untouched,
    // so the second can start from it, and the level given in the second is permanent.
    for (bool super : {false, true}) {
        SCOPED_TRACE(super);
        entrar_como_admin(super);
        g_.guion.mostrados.clear();
        auto p = panel_en(jefe);
        g_.guion.respuestas_mensaje = {"S", "S", "S", "S"};
        p->desbloquear();
        p->resetear();
        // Created just before the edit call, so it notes only the windows that this call opens.
        prueba_ui::Vigia vigia;
        p->editar_usuario();
        const auto u = leer_usuario(jefe.id);
        if (!super) {
            EXPECT_EQ(u.Int_Fallido().entero(), frm_panel_seguridad::kIntentosBloqueo);
            EXPECT_EQ(u.Clave_User().t(), app().oSistema->encriptar(jefe.clave));
            // The third text is the long reset question, taken from the list itself, so only its
            // place is checked here. Both questions come before their refusals; editing is refused
            // without a question.
            EXPECT_EQ(g_.guion.textos(), QStringList({"Este proceso desbloqueara al usuario", refusal,
                                                      g_.guion.textos().value(2), refusal, refusal}));
            EXPECT_TRUE(vigia.mostradas.empty()) << "the user dialog does not open";
            // The rule holds in the dialog too and not only in the panel: asked for directly with
            // this user's id, it is not created.
            EXPECT_FALSE(ventanas::crear("frm_usuarios_datos", {jefe.id}));
            // Nor does the dialog of a new user let him grant the level.
            auto d = ventanas::crear("frm_usuarios_datos", {leer_usuario(jefe.id).Id_Perfil().t()});
            ASSERT_TRUE(d);
            EXPECT_FALSE(hijo<chk>(d.get(), "chksuper")->isEnabled());
        } else {
            EXPECT_EQ(u.Int_Fallido().entero(), 0);
            EXPECT_EQ(u.Clave_User().t(), app().oSistema->encriptar(jefe.nombre));
            EXPECT_FALSE(g_.guion.textos().contains(refusal));
            EXPECT_EQ(vigia.mostradas, std::vector<QString>({"frm_usuarios_datos"}));
        }
        // Ends this round's session and prepares the context again, so the next Puesto does not
        // start on top of the old one.
        puesto_.reset();
        ASSERT_TRUE(preparar_contexto());
    }
}

TEST_F(Panel, AtributosConLaPreguntaSimpleYLaSeleccionQueSeQueda) {
    entrar_como_admin(false);
    const Usuario u = usuario();
    Entidades::seg_atributos_usuario_cab a;
    a.Id_Atributo() = prueba_seguridad::clave_libre<Entidades::seg_atributos_usuario_cab>("Z", 5);
    a.Descripcion() = "ANULAR RECIBOS " + a.Id_Atributo().t();
    // With 0 the panel asks a plain yes or no question, as the last check on the kind of message
    // confirms.
    a.Confirma_Clave() = 0;
    a.Grupo() = "CAJA";
    ASSERT_GT(aa_clase_base_datos_aa().insertar(a), 0);
    const QString id = a.Id_Atributo().t();
    auto p = panel_en(u);
    // Reads the grant from the database each time, so it shows what was saved and not what the
    // list displays. The row number again assumes that list and query share their order.
    auto concedido = [&] { return Datos::Seguridad().atributos_usuario(u.id).texto(fila_con(p->lstAtributos, id), "Permitido"); };
    auto doble_click = [&](bool respuesta) {
        g_.guion.respuestas_pregunta = {respuesta};
        // The row is looked up on every call, because the list may have been filled again since
        // the last one.
        const int fila = fila_con(p->lstAtributos, id);
        ASSERT_GE(fila, 0);
        emit p->lstAtributos->itemDoubleClicked(p->lstAtributos->item(fila));
        EXPECT_EQ(p->lstAtributos->valor(), id) << "the same attribute stays selected";
    };
    // Answering no keeps "0", the first yes gives "1" and the second yes returns it to "0": the
    // same double click grants or withdraws according to the current state.
    doble_click(false);
    EXPECT_EQ(concedido(), "0");
    doble_click(true);
    EXPECT_EQ(concedido(), "1");
    doble_click(true);
    EXPECT_EQ(concedido(), "0");
    const QString cola = a.Descripcion().t() + " del usuario: " + u.nombre + "?";
    EXPECT_EQ(g_.guion.textos(), QStringList({QString::fromUtf8("¿Estas seguro de habilitar el atributo: ") + cola,
                                              QString::fromUtf8("¿Estas seguro de habilitar el atributo: ") + cola,
                                              QString::fromUtf8("¿Estas seguro de desahabilitar el atributo: ") + cola}));
    for (const auto& m : g_.guion.mostrados) EXPECT_EQ(m.clase, "pregunta");
}

TEST_F(Panel, ElDialogoDeUsuarioSegunSuArgumentoYUnNombreRepetido) {
    entrar_como_admin(false);
    const Usuario u = usuario();
    const QString perfil = leer_usuario(u.id).Id_Perfil().t();
    // No argument, an empty one and two keys that fit neither a user nor a profile: in all four
    // cases no window is created.
    for (const QVariantList& a : {QVariantList{}, QVariantList{QString()}, QVariantList{"01"}, QVariantList{"0001"}}) {
        SCOPED_TRACE(a.value(0).toString().toStdString());
        EXPECT_FALSE(ventanas::crear("frm_usuarios_datos", a));
    }
    auto e = ventanas::crear("frm_usuarios_datos", {u.id});
    ASSERT_TRUE(e);
    EXPECT_EQ(e->accion, "E");
    EXPECT_EQ(e->windowTitle(), QString::fromUtf8("Edición de Datos de Usuario"));
    EXPECT_FALSE(hijo<QLineEdit>(e.get(), "txtnombre")->isEnabled());
    EXPECT_EQ(hijo<QLineEdit>(e.get(), "txtidpersonal")->text(), u.personal);
    EXPECT_EQ(hijo<QLineEdit>(e.get(), "txtpersona")->text(), "ROSA QUISPE MAMANI");

    // A new user named as an existing one: "S" shows that one for editing, saving nothing.
    // Users of that name only: other cases write users of their own meanwhile.
    const QString mismos = "Select Id_User from seg_usuarios Where Nombre_User = " + literal(u.nombre);
    const int antes = filas(mismos).filas();
    auto n = ventanas::crear("frm_usuarios_datos", {perfil});
    ASSERT_TRUE(n);
    auto* d = static_cast<frm_usuarios_datos*>(n.get());
    EXPECT_EQ(d->accion, "N");
    // The fields are set directly, without the picker, so the repeated name is the one thing left
    // to object to.
    d->txtidpersonal->setText(u.personal);
    d->txtnombre->setText(u.nombre);
    g_.guion.respuestas_mensaje = {"N"};
    EXPECT_FALSE(d->grabar());
    EXPECT_EQ(d->txtnombre->text(), "") << "\"N\" clears the name";
    d->txtnombre->setText(u.nombre);
    g_.guion.respuestas_mensaje = {"S"};
    // grabar returns false here as well: "S" only turns the dialog from "N" to "E" and loads the
    // existing user, so a caller must not read it as saved.
    EXPECT_FALSE(d->grabar());
    EXPECT_EQ(d->accion, "E");
    EXPECT_EQ(d->txtid->text(), u.id);
    EXPECT_FALSE(d->txtnombre->isEnabled());
    EXPECT_EQ(g_.guion.textos(),
              QStringList(2, QStringLiteral("El nombre de usuario ingresado ya esta registrado\n") +
                                 QString::fromUtf8("¿Desea pasar a modo de edición?")));
    EXPECT_EQ(filas(mismos).filas(), antes);
}

TEST_F(Panel, UnNombreQueNoPuedeSerLaClaveInicialNoCreaElUsuario) {
    entrar_como_admin(false);
    const Usuario u = usuario();
    auto n = ventanas::crear("frm_usuarios_datos", {leer_usuario(u.id).Id_Perfil().t()});
    ASSERT_TRUE(n);
    auto* d = static_cast<frm_usuarios_datos*>(n.get());
    // The first four letters cannot be kept by the encipherment. As the name doubles as the
    // initial password, such a user could not be given a matching one.
    const QString nombre = QString::fromUtf8("ЖОРА") + prueba_ui::clave_unica("", 4);
    d->txtidpersonal->setText(u.personal);
    d->txtnombre->setText(nombre);
    EXPECT_FALSE(d->grabar());
    EXPECT_EQ(g_.guion.textos(), QStringList({QString::fromUtf8(kNombreNoGuardable)}));
    // The refusal comes before the insert, so no row with this name is left behind.
    EXPECT_EQ(filas("Select Id_User from seg_usuarios Where Nombre_User = " + literal(nombre)).filas(), 0);
}

TEST_F(Panel, EditarUnUsuarioNoDeshaceSuClaveNiSusIngresosFallidosDeMientras) {
    entrar_como_admin(false);
    const Usuario u = usuario();
    // The dialog reads the user here, before the changes below, so from then on it holds an
    // outdated password, expiry and failure count.
    auto e = ventanas::crear("frm_usuarios_datos", {u.id});
    ASSERT_TRUE(e);
    auto* d = static_cast<frm_usuarios_datos*>(e.get());

    // While the dialog is open the user changes his password and fails a login.
    auto cambiado = leer_usuario(u.id);
    cambiado.Clave_User() = app().oSistema->encriptar("OtraClave9");
    cambiado.Fecha_Vcmto_clave() = QDate::currentDate().addDays(90);
    ASSERT_GT(Datos::Seguridad().usuario_modificar(cambiado), 0);
    // Comes after the update above because `cambiado` was read with a count of zero, and saving it
    // later could put that zero back.
    Datos::Seguridad().registrar_ingreso_fallido_usuario(u.id);

    // A field the dialog does show is changed, so the save has something of its own to write.
    d->chkbitacora->setChecked(false);
    ASSERT_TRUE(d->grabar());
    const auto guardado = leer_usuario(u.id);
    EXPECT_EQ(guardado.Bitacora().entero(), 0) << "what the dialog shows is saved";
    // Password, expiry and failure count keep the values written in the meantime. Saving the row
    // as first read would have brought back the old password and a count of 0 instead of 1.
    EXPECT_EQ(guardado.Clave_User().t(), app().oSistema->encriptar("OtraClave9"));
    EXPECT_EQ(guardado.Fecha_Vcmto_clave().fecha(), QDate::currentDate().addDays(90));
    EXPECT_EQ(guardado.Int_Fallido().entero(), 1);
}

}  // namespace
