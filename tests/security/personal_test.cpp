// The staff register end to end against the test server: a person and a
// member of staff registered through their forms, a contract added through
// the contracts window, a user for the member, and that user's login; a
// second active contract for the same member is refused.
#include <gtest/gtest.h>

#include <QApplication>

#include "core/contexto.h"
#include "core/entidades/entidades.h"
#include "core/mensajes.h"
#include "registry/frm_personas_datos.h"
#include "datos/security/datos_seguridad.h"
#include "security/frm_contratos_personal.h"
#include "security/frm_personal_datos.h"
#include "security/frm_personal_listado.h"
#include "security/frm_usuarios_datos.h"
#include "tests/comun/ayuda_seguridad.h"
#include "tests/comun/conductor.h"
#include "tests/comun/entorno.h"
#include "ui/base/ventanas.h"

namespace {
using namespace prueba_seguridad;
using prueba_ui::clave_unica;
using prueba_ui::hijo;
using prueba_ui::pulsar;

// An active row of a catalogue, with a key and a long name of its own.
QString catalogo(const QString& tabla, const QString& descripcion, std::map<QString, Valor> mas = {}) {
    auto r = Entidades::crear(tabla);
    EXPECT_TRUE(r);
    // The key goes into the first column and also ends the description, so two rows made with the
    // same description still differ.
    const QString clave = clave_unica("H", 10);
    r->campo(0) = clave;
    (*r)["Desc_Larga"] = descripcion + " " + clave;
    (*r)["Estado"] = 1;
    // The extra columns are written last, so an entry in mas can add a column or replace the
    // description or the state set above.
    for (const auto& [k, v] : mas) (*r)[k] = v;
    // Google Test's fatal assertions need a void function and this one returns the key, so a
    // failed insert is recorded as a failure while the key still goes back to the caller.
    EXPECT_GT(aa_clase_base_datos_aa().insertar(*r), 0) << tabla.toStdString();
    return clave;
}

// Creates the named form without showing it. The caller's w owns it and the returned pointer only
// borrows it, so reusing w for another form destroys the previous one and leaves its old pointer
// dangling. A form that was not created, or is of another type than T, gives null, which callers
// check with ASSERT_TRUE.
template <typename T>
T* abrir_sin_mostrar(std::unique_ptr<controles_base::frm_base>& w, const QString& nombre, const QVariantList& a = {}) {
    w = ventanas::crear(nombre, a);
    EXPECT_TRUE(w) << nombre.toStdString();
    return dynamic_cast<T*>(w.get());
}

// Counts in the table itself rather than through a window, so the result does not depend on what a
// form holds. The outer filas runs the query; the inner one is the number of rows it brought.
int contratos_activos(const QString& personal) {
    return filas("Select Id_Contrato From rhs_contratos Where Estado = 1 And Id_Personal = " + literal(personal)).filas();
}

// The stages must stay in this order: the same document number serves both registration forms, the
// key returned by the staff form feeds the list, the contracts and the user, and the login needs
// that user and the branch created at the start.
TEST(RegistroDePersonal, PersonaPersonalContratoUsuarioEIngreso) {
    REQUIERE_SERVIDOR();
    ASSERT_TRUE(preparar_contexto());
    mensajes::GuionActivo g;
    const QString sede = sucursal("SEDE PERSONAL");
    OpcionesUsuario operador;
    operador.sucursales = {sede};
    Puesto puesto(usuario(operador), "ESTACION PERSONAL");
    app().oSuc = std::make_shared<Entidades::gen_sucursal>(aa_clase_base_datos_aa().cargar<Entidades::gen_sucursal>(sede));

    Entidades::gen_docident dni;
    dni.Id_DocIdent() = clave_unica("D", 10);
    dni.Desc_Larga() = "DOC NACIONAL";
    dni.Desc_Corta() = clave_unica("N", 6);
    dni.Ancho_Numeracion() = 8;
    dni.Pers_Natural() = 1;
    dni.Estado() = 1;
    ASSERT_GT(aa_clase_base_datos_aa().insertar(dni), 0);
    // For a non-negative unique number the remainder lies in 0 to 89999999, so the sum always has
    // eight digits, the width given to the document type. For example, 123456789 leaves 33456789
    // and becomes 43456789.
    const QString numero = QString::number(prueba::numero_unico() % 90000000 + 10000000);
    const QString pais = catalogo("snt_paises", "PERU");
    const QString civil = catalogo("snt_estadocivil", "SOLTERO");
    const QString area = catalogo("rhs_areas", "AREA COMERCIAL");
    // The position is tied to the area just created; the contract dialog is later expected to
    // accept it once that area is chosen.
    const QString cargo = catalogo("rhs_cargos", "LECTOR", {{"Id_Area", area}});
    const QString tcontrato = catalogo("rhs_snt_tipocontrato", "PLAZO FIJO");
    const QString regimen = catalogo("rhs_snt_reglaboral", "PRIVADO");
    const QString vinculo = catalogo("rhs_snt_tipovinculo", "DEPENDIENTE");
    const QString ttrab = catalogo("rhs_snt_tipotrabajador", "EMPLEADO");

    // The person.
    std::unique_ptr<controles_base::frm_base> w;
    auto* fp = abrir_sin_mostrar<frm_personas_datos>(w, "frm_personas_datos");
    ASSERT_TRUE(fp);
    EXPECT_EQ(fp->windowTitle(), "Nuevo Registro de persona");
    fp->CmbPersoneria->poner_valor("N");
    // Qt sends activated only when a user picks an item, so after a selection made from code the
    // signal is emitted by hand to run whatever depends on it.
    emit fp->CmbPersoneria->activated(fp->CmbPersoneria->currentIndex());
    fp->CntDocumento->mostrar(dni.Id_DocIdent().t(), numero);
    fp->TxtApePat->setText("CONDORI");
    fp->TxtApeMat->setText("MAMANI");
    fp->TxtNombres->setText("LUIS");
    ASSERT_TRUE(fp->grabar());
    const auto persona = aa_clase_base_datos_aa().cargar<Entidades::gen_personas>(fp->retorno.toString());
    ASSERT_TRUE(persona.Valido);
    EXPECT_EQ(persona.NumDocumento().t(), numero);
    EXPECT_EQ(persona.Tipo_Personeria().t(), "N");
    EXPECT_EQ(persona.Estado().entero(), 1);

    // The member of staff.
    auto* fs = abrir_sin_mostrar<frm_personal_datos>(w, "frm_personal_datos");
    ASSERT_TRUE(fs);
    EXPECT_EQ(fs->windowTitle(), "Registro nuevo de personal");
    // Earlier messages are dropped because the next check compares the whole list: the empty form
    // must give exactly one message, about the document, and stop there.
    g.guion.mostrados.clear();
    ASSERT_FALSE(fs->grabar());
    EXPECT_EQ(g.guion.textos(), QStringList{"Seleccione documento de identidad"});
    fs->CntDocumento->mostrar(dni.Id_DocIdent().t(), numero);
    fs->TxtApePat->setText("CONDORI");
    fs->TxtApeMat->setText("MAMANI");
    fs->TxtNombres->setText("LUIS");
    fs->CmbNacionalidad->poner_valor(pais);
    fs->CmbSexo->poner_valor("M");
    fs->TxtFecNac->setText("14/02/1990");
    fs->CmbEstCivil->poner_valor(civil);
    ASSERT_TRUE(fs->grabar());
    const QString personal = fs->retorno.toString();
    const auto miembro = aa_clase_base_datos_aa().cargar<Entidades::rhs_personal>(personal);
    ASSERT_TRUE(miembro.Valido);
    EXPECT_EQ(miembro.NumDoc().t(), numero);
    EXPECT_EQ(miembro.Sexo().t(), "M");
    // The text is read day first: 14/02/1990 becomes 14 February. A day above 12 cannot be
    // mistaken for a month.
    EXPECT_EQ(miembro.FecNac().fecha(), QDate(1990, 2, 14));
    EXPECT_EQ(g.guion.textos().last(), "Datos del empleado grabado / actualizado");

    // The same document in a new form: the question, yes edits that member.
    fs = abrir_sin_mostrar<frm_personal_datos>(w, "frm_personal_datos");
    // This form is really shown and activated, since the check on the document depends on focus
    // leaving the field, and Qt gives focus only within an active window.
    fs->show();
    fs->activateWindow();
    QApplication::processEvents();
    // The answer has to be in place before the focus moves, because the question comes up while
    // those events are processed.
    g.guion.respuestas_pregunta = {true};
    fs->CntDocumento->mostrar(dni.Id_DocIdent().t(), numero);
    fs->TxtNombres->setFocus();  // leaving the number
    // Several rounds, so that events posted while handling the focus change are also delivered
    // before the checks.
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    EXPECT_EQ(g.guion.contar("pregunta"), 1);
    EXPECT_EQ(fs->accion, "E");
    EXPECT_EQ(fs->TxtApePat->text(), "CONDORI");
    EXPECT_FALSE(fs->CntDocumento->isEnabled());
    fs->hide();

    // The list shows him, without an active contract.
    auto* lista = abrir_sin_mostrar<frm_personal_listado>(w, "frm_personal_listado");
    ASSERT_TRUE(lista);
    lista->cargar(personal);
    EXPECT_EQ(lista->clave_actual(), personal);
    // The names are fixed while the keys are unique, so another row may bear the same name; only
    // that some row is found is checked, not which one.
    lista->buscar("CONDORI MAMANI");
    EXPECT_EQ(lista->clave_actual().isEmpty(), false);

    // The contract, through the contracts window and its add dialog.
    std::unique_ptr<controles_base::frm_base> wc;
    auto* fc = abrir_sin_mostrar<frm_contratos_personal>(wc, "frm_contratos_personal", {personal});
    ASSERT_TRUE(fc);
    EXPECT_EQ(fc->windowTitle(), "CONTRATOS DE: LUIS CONDORI MAMANI");
    // Ten X's are what the window gives when the member has no active contract; the same text is
    // used below to see that one has appeared.
    EXPECT_EQ(fc->contrato_activo(), "XXXXXXXXXX");
    // Both attempts are filled by this one function, so the second differs from the first only in
    // that an active contract already exists.
    auto llenar = [&](frm_agregar_contrato* d) {
        d->CmbTContrato->poner_valor(tcontrato);
        d->CmbRegLaboral->poner_valor(regimen);
        d->CmbVincLaboral->poner_valor(vinculo);
        d->CmbTTrabajador->poner_valor(ttrab);
        d->CmbAreas->poner_valor(area);
        // Running the choice of area must come before setting the position, whose list depends on
        // it.
        d->CmbAreas->ejecutar_eleccion();
        d->CmbCargos->poner_valor(cargo);
        d->TxtDesde->setText("01/03/2026");
        d->ChkIndefinido->setChecked(true);
        d->CmbSucursales->poner_valor(sede);
    };
    // The assertions inside the callback run only if the dialog opens, and a fatal one there
    // leaves just the callback; this flag proves that it was reached with the right type.
    bool visto = false;
    prueba_ui::cuando_abra([&](QWidget* v) {
        auto* d = dynamic_cast<frm_agregar_contrato*>(v);
        ASSERT_TRUE(d);
        visto = true;
        llenar(d);
        EXPECT_EQ(d->CmbCargos->valor(), cargo) << "the positions of the chosen area";
        d->registrar();
    });
    fc->agregar();
    ASSERT_TRUE(visto);
    EXPECT_NE(fc->contrato_activo(), "XXXXXXXXXX");
    const auto contrato = aa_clase_base_datos_aa().cargar<Entidades::rhs_contratos>(fc->contrato_activo());
    ASSERT_TRUE(contrato.Valido);
    EXPECT_EQ(contrato.Id_Personal().t(), personal);
    EXPECT_EQ(contrato.Id_SucAsigna().t(), sede);
    EXPECT_EQ(contrato.Estado().entero(), 1);
    EXPECT_EQ(filas("Select Fec_Fin From rhs_contratos Where Id_Contrato = " + literal(fc->contrato_activo())).texto(0, "Fec_Fin"),
              "") << "open-ended: stored as the empty date";
    EXPECT_EQ(contratos_activos(personal), 1);

    // A second active contract: the button does nothing, and the database refuses one sent anyway.
    {
        prueba_ui::Vigia vigia;
        fc->agregar();
        // Gives a window opened with a delay the chance to appear before the list is checked for
        // being empty.
        QApplication::processEvents();
        EXPECT_TRUE(vigia.mostradas.empty());
    }
    std::unique_ptr<controles_base::frm_base> wd;
    auto* otro = abrir_sin_mostrar<frm_agregar_contrato>(wd, "frm_agregar_contrato", {personal});
    ASSERT_TRUE(otro);
    llenar(otro);
    EXPECT_FALSE(otro->registrar());
    EXPECT_EQ(otro->retorno.toString(), "X");
    EXPECT_EQ(contratos_activos(personal), 1);

    // His user, through the user dialog of the security panel; his branch.
    std::unique_ptr<controles_base::frm_base> wu;
    auto* fu = abrir_sin_mostrar<frm_usuarios_datos>(wu, "frm_usuarios_datos", {app().oUser->Id_Perfil().t()});
    ASSERT_TRUE(fu);
    const QString nombre_usuario = clave_unica("LC", 12);
    fu->txtidpersonal->setText(personal);
    fu->txtnombre->setText(nombre_usuario);
    ASSERT_TRUE(fu->grabar());
    const auto u = aa_clase_base_datos_aa().cargar<Entidades::seg_usuarios>(fu->retorno.toString());
    ASSERT_TRUE(u.Valido);
    EXPECT_EQ(u.Id_Personal().t(), personal);
    // The branch is granted before the login, which selects that same branch.
    ASSERT_GT(Datos::Seguridad().autoriza_user_sucursal(sede, u.Id_User().t()), 0);

    // The steps for the login form are registered before it is opened, because they have to run
    // while abrir is waiting for its result.
    Conductor conductor;
    conductor.cuando("frm_acceso", [&](QDialog* v) {
        hijo<QLineEdit>(v, "txtUsuario")->setText(u.Nombre_User().t());
        hijo<QLineEdit>(v, "txtClave")->setText(nombre_usuario);  // the first password is the name
        hijo<controles_base::cmb>(v, "cmbsucursales")->poner_valor(sede);
        pulsar(v, "btnacceder");
    });
    const QVariant ingreso = ventanas::abrir("frm_acceso");
    // The login returns the user key and the branch key joined by a bar.
    ASSERT_EQ(ingreso.toString(), u.Id_User().t() + "|" + sede);
    // Until this call the context still holds the operator; loading the new user shows that his
    // record leads back to the member of staff.
    ASSERT_TRUE(cargar_usuario_contexto(u.Id_User().t()));
    EXPECT_EQ(app().oUser->Id_Personal().t(), personal);
}

}  // namespace
