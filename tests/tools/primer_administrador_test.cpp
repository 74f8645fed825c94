/*
 * Creates an administrator through instalacion::crear_primer_administrador and reads the result
 * back from the database: the user row, the branch, the contract and the menu grants. The returned
 * password then has to pass the real login dialog, which ties the stored cipher to what a person
 * types. A last test takes the phrase file away and expects an error and no user. Both use a free
 * key per run and need the server; the phrase file and app() are shared state, so each test puts
 * back what it changed there.
 */
#include <gtest/gtest.h>

#include <QLineEdit>

#include "tests/comun/ayuda_seguridad.h"
#include "tests/comun/conductor.h"
#include "core/mensajes.h"
#include "tests/comun/entorno.h"
#include "tools/instalacion.h"
#include "ui/base/controles.h"
#include "ui/base/ventanas.h"

namespace {
using namespace prueba_seguridad;
using prueba_ui::hijo;
using prueba_ui::pulsar;

TEST(PrimerAdministrador, SeCreaUnaVezConTodoLoQueElAccesoNecesita) {
    REQUIERE_SERVIDOR();
    mensajes::GuionActivo g;
    instalacion::PrimerAdministrador datos;
    datos.id_user = clave_libre<Entidades::seg_usuarios>("T", 5);
    datos.nombre = "ADMIN " + datos.id_user;

    // Other tests add and remove menu entries of their own meanwhile: the grant
    // is checked on the entries that stood before it.
    const Cursor entradas = filas("Select Id_Registro from prg_menu");
    // Taken before the creation and already quoted by literal, so the list can go straight into
    // the In (...) of the query further down.
    QStringList antes;
    for (int i = 0; i < entradas.filas(); ++i) antes << literal(entradas.texto(i, "Id_Registro"));
    const auto r = instalacion::crear_primer_administrador(datos);
    ASSERT_TRUE(r.error.isEmpty()) << r.error.toStdString();
    ASSERT_TRUE(r.creado);
    EXPECT_EQ(r.nombre, datos.nombre);
    // A random initial password within what the login accepts; never the login name.
    EXPECT_EQ(r.clave.size(), instalacion::kLargoClaveInicial);
    EXPECT_NE(r.clave.toUpper(), datos.nombre.toUpper());
    instalacion::PrimerAdministrador otro;
    otro.id_user = clave_libre<Entidades::seg_usuarios>("T", 5);
    otro.nombre = "ADMIN " + otro.id_user;
    EXPECT_NE(r.clave, instalacion::crear_primer_administrador(otro).clave);

    const auto u = leer_usuario(datos.id_user);
    ASSERT_TRUE(u.Valido);
    EXPECT_EQ(u.Nombre_User().t(), datos.nombre);
    EXPECT_EQ(u.Clave_User().t(), app().oSistema->encriptar(r.clave)) << "enciphered, never in the clear";
    EXPECT_NE(u.Clave_User().t(), r.clave);
    EXPECT_EQ(u.Super_Usuario().entero(), 1);
    EXPECT_EQ(u.Cambia_Clave().entero(), 1);
    EXPECT_EQ(u.Estado().entero(), 1);
    EXPECT_EQ(u.Int_Fallido().entero(), 0);
    EXPECT_EQ(u.Id_Perfil().t(), instalacion::kPerfilAdministrador);

    // The branch S01, an active contract with its area and position, every menu entry.
    bool s01 = false;
    // A branch missing from the rows and one present without access both leave s01 false, so
    // either fails the check.
    const Cursor accesos = Datos::Seguridad().sucursales_usuarios_accesos(datos.id_user);
    for (int i = 0; i < accesos.filas(); ++i)
        if (accesos.texto(i, "Id_Sucursal") == "S01") s01 = accesos.valor(i, "Acceso").entero() == 1;
    EXPECT_TRUE(s01);
    const Cursor contrato = filas("Select Id_Area, Id_Cargo from rhs_contratos Where Estado = 1 and Id_Personal = " +
                                  literal(u.Id_Personal().t()));
    // Fatal, because the two lookups below read row 0 of this result.
    ASSERT_GE(contrato.filas(), 1);
    EXPECT_TRUE(aa_clase_base_datos_aa().cargar<Entidades::rhs_areas>(contrato.texto(0, "Id_Area")).Valido);
    EXPECT_TRUE(aa_clase_base_datos_aa().cargar<Entidades::rhs_cargos>(contrato.texto(0, "Id_Cargo")).Valido);
    // The query returns the entries that lack a grant, so zero rows means that each entry in antes
    // is covered.
    const Cursor faltan = filas("Select m.Id_Registro from prg_menu m Where m.Id_Registro In (" + antes.join(',') +
                                ") And Not Exists (Select 1 From seg_perfil_menu p "
                                "Where p.Id_Perfil = '001' and p.Id_Registro = m.Id_Registro)");
    EXPECT_EQ(faltan.filas(), 0);

    // A second run changes nothing.
    const auto otra = instalacion::crear_primer_administrador(datos);
    // Finding the user already there is a normal outcome: creado is false, yet error stays empty,
    // unlike the run without a phrase.
    EXPECT_FALSE(otra.creado);
    EXPECT_TRUE(otra.error.isEmpty());

    // He gets through the login with that password into S01.
    ASSERT_TRUE(preparar_contexto());
    Conductor conductor;
    // Registered before abrir, which hands back the dialog's result and so needs someone to fill
    // it in and press the button meanwhile.
    conductor.cuando("frm_acceso", [&](QDialog* w) {
        hijo<QLineEdit>(w, "txtUsuario")->setText(datos.nombre);
        hijo<QLineEdit>(w, "txtClave")->setText(r.clave);
        hijo<controles_base::cmb>(w, "cmbsucursales")->poner_valor("S01");
        pulsar(w, "btnacceder");
    });
    EXPECT_EQ(ventanas::abrir("frm_acceso"), QVariant(datos.id_user + "|S01"));
    EXPECT_TRUE(g.guion.mostrados.empty()) << g.guion.textos().join(" / ").toStdString();
    // app() outlives this test, so what the login session left in oSet is dropped before another
    // test runs.
    app().oSet.reset();
}

TEST(PrimerAdministrador, SinFraseNoHaceNada) {
    REQUIERE_SERVIDOR();
    QFile frase(ajustes::ruta(ajustes::kArchivoFrase));
    const QString guardada = frase.fileName() + ".guardada";
    // Renamed rather than deleted, as the same phrase must come back; if the rename failed, the
    // call below would still find it.
    ASSERT_TRUE(QFile::rename(frase.fileName(), guardada));
    instalacion::PrimerAdministrador datos;
    datos.id_user = clave_libre<Entidades::seg_usuarios>("T", 5);
    datos.nombre = "ADMIN " + datos.id_user;
    const auto r = instalacion::crear_primer_administrador(datos);
    // Put back before the checks, so the phrase is in place again whatever they find.
    QFile::rename(guardada, frase.fileName());
    EXPECT_FALSE(r.creado);
    EXPECT_FALSE(r.error.isEmpty());
    EXPECT_FALSE(leer_usuario(datos.id_user).Valido);
}

}  // namespace
