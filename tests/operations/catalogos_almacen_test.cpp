// The warehouse catalogues: units of measure, materials and warehouses, each
// dialog's checks in order and its save, the conversion factor of a material,
// a new material's price row (also when it failed once), and the lists.
#include <gtest/gtest.h>

#include "core/contexto.h"
#include "core/datos_base.h"
#include "core/entidades/entidades.h"
#include "core/mensajes.h"
#include "datos/registry/datos_catastro.h"
#include "operations/frm_almacen.h"
#include "operations/frm_materiales.h"
#include "operations/frm_undmedida.h"
#include "tests/comun/ayuda_ui.h"
#include "tests/comun/entorno.h"
#include "tests/comun/sql_prueba.h"
#include "tests/comun/tablas_prueba.h"
#include "tests/comun/ventana_prueba.h"
#include "ui/base/ventanas.h"

namespace {

using Datos::aa_clase_base_datos_aa;

Cursor filas(const QString& sentencia, const std::vector<Valor>& valores = {}) {
    return prueba::Sql().ejecuta_sql_cursor(sentencia, valores);
}

// Adds an active entry to the catalogue list named by lista and returns its key, for use as a
// drop-down value. The short description is the long one cut to 20 characters.
QString entrada(const char* lista, const QString& descripcion) {
    Entidades::cat_tcomun e;
    e.Id_Registro() = prueba::clave_unica("Q", 10);
    e.Id_Tabla() = QString::fromLatin1(lista);
    e.Codigo() = "9999";
    e.Desc_Larga() = descripcion;
    e.Desc_Corta() = descripcion.left(20);
    e.Estado() = 1;
    EXPECT_GT(Datos::Catastro().tcomun_insertar(e), 0);
    return e.Id_Registro().t();
}

// Stores a unit directly, without the dialog, under a key chosen by the test. Materials need two
// different units, so callers create one per description.
QString unidad(const QString& descripcion) {
    Entidades::alm_undmedida u;
    u.Id_UnidadMedida() = prueba::clave_unica("Q", 10);
    u.Cod_Sunat() = "ZZ";
    u.Desc_Larga() = descripcion;
    u.Desc_Corta() = descripcion.left(10);
    u.Tipo_Unidad() = "C";
    u.Estado() = 1;
    EXPECT_GT(aa_clase_base_datos_aa().insertar(u), 0);
    return u.Id_UnidadMedida().t();
}

// Common base of the window tests. The guion records the messages the dialogs show, and
// mostrados() empties that record as it reads it, so each comparison covers only what appeared
// since the previous one. Calling it twice in a row gives an empty second list.
class CatalogosAlmacen : public prueba_ui::VentanaConUsuario {
protected:
    // What the guion showed, in order, and forgotten.
    QStringList mostrados() {
        const QStringList r = g_.guion.textos();
        g_.guion.mostrados.clear();
        return r;
    }
};

// ---- units

TEST_F(CatalogosAlmacen, UnidadNuevaRevisaEnOrdenYGuardaLaLetraDelTipo) {
    auto w = prueba_ui::crear<frm_undmedida>("frm_undmedida");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Nuevo registro de unidad de medida");
    EXPECT_TRUE(w->ChkActivo->isChecked());
    EXPECT_FALSE(w->ChkActivo->isEnabled()) << "a new unit cannot be saved inactive";
    EXPECT_EQ(w->TxtCodSunat->maxLength(), 3);
    EXPECT_EQ(w->TxtDescLarga->maxLength(), 100);
    EXPECT_EQ(w->TxtDescCorta->maxLength(), 30);
    // No type is preselected, which is what lets the last step below meet its check.
    EXPECT_EQ(w->CmbTipo->valor(), "");

    // Each pair holds the action that fills one field and the message expected while that field is
    // still missing. The order of the pairs is the order of the dialog's checks.
    const std::pair<std::function<void()>, const char*> pasos[] = {
        {[&] { w->TxtCodSunat->setText("HUR"); }, "Ingrese código sunat"},
        {[&] { w->TxtDescLarga->setText("HORA HOMBRE"); }, "Ingrese descripción larga"},
        {[&] { w->TxtDescCorta->setText("HH"); }, "Ingrese descripción corta"},
        {[&] { w->CmbTipo->poner_valor("T"); }, "Seleccione Tipo"},
    };
    for (const auto& [llenar, mensaje] : pasos) {
        // Saving comes before filling: the first round, with everything blank, must report only
        // the sunat code, and the second, with "HUR" entered, only the long description. The exact
        // one-item list proves that the dialog stops at its first failing check. After the loop
        // every field is filled and the save can succeed.
        EXPECT_FALSE(w->grabar());
        EXPECT_EQ(mostrados(), QStringList({QString::fromUtf8(mensaje)}));
        llenar();
    }
    EXPECT_EQ(w->CmbTipo->currentText(), "TIEMPO");
    ASSERT_TRUE(w->grabar());
    EXPECT_EQ(mostrados(), QStringList({"Registro de unidad de medida grabado / actualizado"}));
    // A successful save leaves the new row's key in retorno, and the row is looked up with it.
    const QString clave = w->retorno.toString();
    EXPECT_EQ(clave.size(), 10);
    const Cursor u = filas("Select * From alm_undmedida Where Id_UnidadMedida = ?", {clave});
    ASSERT_EQ(u.filas(), 1);
    // The table holds the letter, while the drop-down shows the word TIEMPO for it.
    EXPECT_EQ(u.texto(0, "Tipo_Unidad"), "T");
    EXPECT_EQ(u.texto(0, "Cod_Sunat"), "HUR");
    EXPECT_EQ(u.valor(0, "Estado").entero(), 1);

    // Passing the key opens the same dialog for editing. Only then is the active box open, and the
    // stored letter is turned back into its word.
    auto e = prueba_ui::crear<frm_undmedida>("frm_undmedida", {clave});
    ASSERT_TRUE(e);
    EXPECT_EQ(e->windowTitle(), QString::fromUtf8("Edición de registro de unidad de medida"));
    EXPECT_EQ(e->CmbTipo->currentText(), "TIEMPO");
    EXPECT_TRUE(e->ChkActivo->isEnabled());
}

// The list reloads after a save and stands on the key the dialog handed back.
TEST_F(CatalogosAlmacen, ListaDeUnidadesSeRecargaEnLaClaveGrabada) {
    auto l = prueba_ui::crear<frm_undmedidalistado>("frm_undmedidalistado");
    ASSERT_TRUE(l);
    EXPECT_EQ(l->windowTitle(), "Listado de Unidad de Medida");
    const QString descripcion = "AAA UNIDAD " + prueba::clave_unica("Q", 6);
    // Registered before the click, because the click itself opens the dialog and the callback has
    // to fill it while it is open. The cast is unchecked, so the button must open a frm_undmedida.
    prueba_ui::cuando_abra([&](QWidget* d) {
        auto* u = static_cast<frm_undmedida*>(d);
        u->TxtCodSunat->setText("ZZ");
        u->TxtDescLarga->setText(descripcion);
        u->TxtDescCorta->setText("AAA");
        u->CmbTipo->poner_valor("O");
        u->grabar();
    });
    l->btnnuevo->click();
    // The list has reloaded by the time click() returns, so its current key must already be that
    // of the new unit. Looking up the description by that key shows the list stands on the right
    // row.
    const QString clave = l->clave_actual();
    EXPECT_EQ(filas("Select Desc_Larga From alm_undmedida Where Id_UnidadMedida = ?", {clave}).texto(0, "Desc_Larga"),
              descripcion);
}

// ---- warehouses

TEST_F(CatalogosAlmacen, AlmacenNuevoRevisaEnOrdenYPuedeGrabarseInactivo) {
    // Without a current branch in the context the dialog has none to start from; the next test
    // covers the opposite case.
    app().oSuc.reset();
    auto w = prueba_ui::crear<frm_almacen_datos>("frm_almacen_datos");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Registro de nuevo almacen");
    EXPECT_TRUE(w->ChkActivo->isChecked());
    EXPECT_TRUE(w->ChkActivo->isEnabled());
    EXPECT_EQ(w->SpnValorizacion->value(), 0);
    EXPECT_EQ(w->SpnValorizacion->maximum(), 100);
    EXPECT_EQ(w->TxtDescCorta->maxLength(), 25);
    const QString sucursal = filas("Select Id_Sucursal From gen_sucursal Where Estado = 1 Order By Id_Sucursal").texto(0, "Id_Sucursal");
    ASSERT_FALSE(sucursal.isEmpty());
    // Index -1 leaves the drop-down with no selection, so the branch check is the first to fail
    // whatever the dialog had chosen on opening.
    w->CmbSucursal->setCurrentIndex(-1);

    const std::pair<std::function<void()>, const char*> pasos[] = {
        {[&] { w->CmbSucursal->poner_valor(sucursal); }, "Seleccione sucursal"},
        {[&] { w->TxtDescLarga->setText("ALMACEN DE PRUEBA"); }, "Ingrese descripción larga"},
        {[&] { w->TxtDescCorta->setText("PRUEBA"); }, "Ingrese descripción corta"},
    };
    for (const auto& [llenar, mensaje] : pasos) {
        EXPECT_FALSE(w->grabar());
        EXPECT_EQ(mostrados(), QStringList({QString::fromUtf8(mensaje)}));
        llenar();
    }
    // Unlike a new unit, a new warehouse may be saved inactive, so Estado must come back as 0.
    w->ChkActivo->setChecked(false);
    w->SpnValorizacion->setValue(35);
    w->ChkHerramientas->setChecked(true);
    ASSERT_TRUE(w->grabar());
    EXPECT_EQ(mostrados(), QStringList({"Datos de almacen registrado / grabado"}));
    const Cursor a = filas("Select * From alm_almacenes Where Id_Almacen = ?", {w->retorno.toString()});
    ASSERT_EQ(a.filas(), 1);
    EXPECT_EQ(a.valor(0, "Estado").entero(), 0);
    EXPECT_EQ(a.texto(0, "Id_Sucursal"), sucursal);
    EXPECT_EQ(a.valor(0, "Valorizacion").numero(), Decimal(35));
    EXPECT_EQ(a.valor(0, "Almacena_Herramientas").entero(), 1);
    // A box the test never ticked is stored as 0, next to the ticked tool box stored as 1.
    EXPECT_EQ(a.valor(0, "Ingreso_Compras").entero(), 0);
}

TEST_F(CatalogosAlmacen, AlmacenNuevoEmpiezaEnLaSucursalActual) {
    auto s = std::make_shared<Entidades::gen_sucursal>();
    // Takes the last active branch, not the first, so that where there are several a drop-down
    // simply standing on its first entry would not pass.
    s->Id_Sucursal() = filas("Select Id_Sucursal From gen_sucursal Where Estado = 1 Order By Id_Sucursal Desc").texto(0, "Id_Sucursal");
    // Set before the dialog is created, because the starting branch is read as it opens.
    app().oSuc = s;
    auto w = prueba_ui::crear<frm_almacen_datos>("frm_almacen_datos");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->CmbSucursal->valor(), s->Id_Sucursal().t());
    // Cleared again so that the branch does not carry over to whatever uses the context next.
    app().oSuc.reset();
}

// ---- materials

class Materiales : public CatalogosAlmacen {
protected:
    void SetUp() override {
        CatalogosAlmacen::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so without this check
        // the inserts below would run on a fixture that is not ready.
        if (HasFatalFailure()) return;
        // One suffix is shared by the four descriptions, which ties together the rows of one test.
        const QString sufijo = prueba::clave_unica("Q", 6);
        grupo_ = entrada("ALM04", "GRUPO " + sufijo);
        marca_ = entrada("ALM03", "MARCA " + sufijo);
        metro_ = unidad("METRO " + sufijo);
        kilo_ = unidad("KILO " + sufijo);
    }
    // Passing a group key opens the dialog for a new material of that group.
    std::unique_ptr<frm_materiales_datos> nuevo() {
        return prueba_ui::crear<frm_materiales_datos>("frm_materiales_datos", {grupo_});
    }
    // Everything a save asks for, with one unit in both drop-downs.
    void llenar(frm_materiales_datos* w, const QString& descripcion) {
        w->TxtDescLarga->setText(descripcion);
        w->TxtDescCorta->setText("CORTA");
        w->CmbMarca->poner_valor(marca_);
        // With the same unit on both sides the dialog sets the factor to 1.000 by itself, so a
        // save after llenar needs no factor typed in.
        elegir(w->CmbUndPrincipal, metro_);
        elegir(w->CmbUndSecundaria, metro_);
    }
    // Sets the value and then runs the drop-down's reaction to a choice, which the conversion
    // factor depends on. The ASSERT leaves only this helper, not the calling test.
    static void elegir(cntrs_especificos::cmbundmedida* c, const QString& clave) {
        ASSERT_TRUE(c->poner_valor(clave));
        c->ejecutar_eleccion();
    }
    // Counts by description and not by key, because a duplicate material would have a key of its
    // own and stay unnoticed.
    int materiales_llamados(const QString& descripcion) {
        return filas("Select Id_Material From alm_materiales Where Desc_Larga = ?", {descripcion}).filas();
    }
    QString grupo_, marca_, metro_, kilo_;
};

TEST_F(Materiales, ElArgumentoDecideElModo) {
    EXPECT_FALSE(prueba_ui::crear<frm_materiales_datos>("frm_materiales_datos", {QString()})) << "empty opens nothing";
    auto w = nuevo();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->accion, "N");
    EXPECT_EQ(w->windowTitle(), "Registro de nuevo material");
    EXPECT_EQ(w->CmbGrupo->valor(), grupo_);
    EXPECT_FALSE(w->CmbGrupo->isEnabled());
    EXPECT_EQ(w->TxtFxConversion->text(), "0.000");
    EXPECT_TRUE(w->ChkActivo->isChecked());
    EXPECT_FALSE(w->ChkActivo->isEnabled());
    EXPECT_EQ(w->TxtDescLarga->maxLength(), 120);
    EXPECT_EQ(w->TxtCodBarra->maxLength(), 200);

    // The material is stored without the dialog, so that opening it for editing is tested apart
    // from saving. The dialog takes a single argument either way: the group key gave mode "N", and
    // this material key gives "E".
    const QString material = prueba::clave_libre("alm_materiales", "Z", 6);
    Entidades::alm_materiales m;
    m.Id_Material() = material;
    m.Id_Grupo() = grupo_;
    m.Id_UM_Princ() = metro_;
    m.Id_UM_Sec() = kilo_;
    // Two different units with a factor of 2.5, which the edit dialog must show with three
    // decimals as 2.500.
    m.Fx_Conversion() = Decimal::leer("2.5").value();
    m.Desc_Larga() = "MATERIAL " + material;
    m.Estado() = 1;
    ASSERT_GT(aa_clase_base_datos_aa().insertar(m), 0);
    auto e = prueba_ui::crear<frm_materiales_datos>("frm_materiales_datos", {material});
    ASSERT_TRUE(e);
    EXPECT_EQ(e->accion, "E");
    EXPECT_EQ(e->windowTitle(), QString::fromUtf8("Edición de registro de material"));
    EXPECT_EQ(e->TxtFxConversion->text(), "2.500") << "the stored factor, open for entry";
    EXPECT_FALSE(e->TxtFxConversion->isReadOnly());
    EXPECT_TRUE(e->CmbGrupo->isEnabled());
    EXPECT_TRUE(e->ChkActivo->isEnabled());
}

TEST_F(Materiales, RevisaEnOrdenYElFactorSigueALasUnidades) {
    // A group key no entry has leaves the group empty.
    auto w = prueba_ui::crear<frm_materiales_datos>("frm_materiales_datos", {QString("ZZZZZZZZZZ")});
    ASSERT_TRUE(w);
    EXPECT_EQ(w->CmbGrupo->valor(), "");
    // Six checks in the dialog's order, the group first because the unknown key left it empty. The
    // last two steps choose different units, which sets up the factor check after the loop.
    const std::pair<std::function<void()>, const char*> pasos[] = {
        {[&] { w->CmbGrupo->poner_valor(grupo_); }, "Seleccione Grupo"},
        {[&] { w->TxtDescLarga->setText("TUBO DE PRUEBA"); }, "Ingrese descripción larga"},
        {[&] { w->TxtDescCorta->setText("TUBO"); }, "Ingrese descripción corta"},
        {[&] { w->CmbMarca->poner_valor(marca_); }, "Seleccione marca"},
        {[&] { elegir(w->CmbUndPrincipal, metro_); }, "Seleccione Und. de Medida Principal"},
        {[&] { elegir(w->CmbUndSecundaria, kilo_); }, "Seleccione Und. de Medida Secundaria"},
    };
    // The name llenar here is the step's action from the pair and hides the fixture's method of
    // the same name.
    for (const auto& [llenar, mensaje] : pasos) {
        EXPECT_FALSE(w->grabar());
        EXPECT_EQ(mostrados(), QStringList({QString::fromUtf8(mensaje)}));
        llenar();
    }
    // Two different units: the factor is open at 0.000 and must be entered.
    EXPECT_EQ(w->TxtFxConversion->text(), "0.000");
    EXPECT_FALSE(w->TxtFxConversion->isReadOnly());
    // All six fields are filled, yet the save is still refused: a factor of zero is not accepted
    // between different units, and this check comes after the others.
    EXPECT_FALSE(w->grabar());
    EXPECT_EQ(mostrados(), QStringList({QString::fromUtf8("Ingrese Factor de conversión para el uso de medida secundaria")}));
    // The same unit twice: 1.000, locked.
    elegir(w->CmbUndSecundaria, metro_);
    EXPECT_EQ(w->TxtFxConversion->text(), "1.000");
    EXPECT_TRUE(w->TxtFxConversion->isReadOnly());
    // Only the first unit chosen: 1.000 as well.
    auto v = nuevo();
    // The secondary unit is chosen while the principal is still empty, which gives 1.000. Choosing
    // a different principal next puts the factor back to 0.000 and opens it for entry.
    elegir(v->CmbUndSecundaria, kilo_);
    EXPECT_EQ(v->TxtFxConversion->text(), "1.000");
    elegir(v->CmbUndPrincipal, metro_);
    EXPECT_EQ(v->TxtFxConversion->text(), "0.000");
    EXPECT_FALSE(v->TxtFxConversion->isReadOnly());
}

TEST_F(Materiales, UnMaterialNuevoTomaSuClaveYSuFilaDePrecios) {
    auto w = nuevo();
    ASSERT_TRUE(w);
    const QString descripcion = "CODO " + prueba::clave_unica("Q", 8);
    llenar(w.get(), descripcion);
    w->ChkComercializable->setChecked(true);
    ASSERT_TRUE(w->grabar());
    EXPECT_EQ(mostrados(), QStringList({"Datos de material grabado / actualizado"}));
    const QString clave = w->retorno.toString();
    EXPECT_EQ(clave.size(), 6);
    const Cursor m = filas("Select * From alm_materiales Where Id_Material = ?", {clave});
    ASSERT_EQ(m.filas(), 1);
    EXPECT_EQ(m.texto(0, "Id_Grupo"), grupo_);
    EXPECT_EQ(m.texto(0, "Id_Marca"), marca_);
    // Nobody typed this factor; it is the 1.000 the dialog sets for equal units.
    EXPECT_EQ(m.valor(0, "Fx_Conversion").numero(), Decimal(1));
    EXPECT_EQ(m.valor(0, "Comercializable").entero(), 1);
    EXPECT_EQ(m.valor(0, "Estado").entero(), 1);
    // Saving a new material also creates its price row, exactly one under the same key.
    EXPECT_EQ(filas("Select Id_Material From log_precios Where Id_Material = ?", {clave}).filas(), 1);
}

// The price row failing once: the material stays stored and the dialog edits
// it; the second "Grabar" stores no second material and gives it its row.
TEST_F(Materiales, LaFilaDePreciosFallidaNoDuplicaElMaterial) {
    auto w = nuevo();
    ASSERT_TRUE(w);
    const QString descripcion = "VALVULA " + prueba::clave_unica("Q", 8);
    llenar(w.get(), descripcion);
    // This row makes the price step fail for a material with this description, so it must be in
    // place before the save. Other materials are not affected.
    ASSERT_GT(prueba::Sql().ejecuta_sql("Insert Into prueba_falla_precios (Desc_Larga) Values (?)", {descripcion}), 0);
    EXPECT_FALSE(w->grabar());
    // Kept in a local because reading empties the record. Only the absence of the success message
    // is required; the wording of the error is left open.
    const QStringList tras_fallo = mostrados();
    EXPECT_FALSE(tras_fallo.contains("Datos de material grabado / actualizado"));
    EXPECT_EQ(materiales_llamados(descripcion), 1);
    // The switch from "N" to "E" is what keeps the second save from inserting the material again.
    EXPECT_EQ(w->accion, "E");
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Edición de registro de material"));
    // The key is taken from the text box, since retorno still holds "X" after the failed save.
    const QString clave = w->TxtIdMaterial->text();
    EXPECT_EQ(clave.size(), 6);
    EXPECT_EQ(w->retorno, QVariant(QString("X")));

    // Removes the cause of the failure, so the second save can complete the price row.
    prueba::Sql().ejecuta_sql("Delete From prueba_falla_precios Where Desc_Larga = ?", {descripcion});
    ASSERT_TRUE(w->grabar());
    EXPECT_EQ(mostrados(), QStringList({"Datos de material grabado / actualizado"}));
    // The key is handed back only once both the material and its price row are stored.
    EXPECT_EQ(w->retorno, QVariant(clave));
    EXPECT_EQ(materiales_llamados(descripcion), 1);
    EXPECT_EQ(filas("Select Id_Material From log_precios Where Id_Material = ?", {clave}).filas(), 1);
}

TEST_F(Materiales, ListaPorGrupo) {
    auto l = prueba_ui::crear<frm_materiales_listado>("frm_materiales_listado");
    ASSERT_TRUE(l);
    EXPECT_EQ(l->windowTitle(), "Listado de Materiales");
    EXPECT_EQ(l->LstGrupos->valor(), "") << "no group chosen at the opening";
    EXPECT_EQ(l->grilla->cursor().filas(), 0);
    {
        // Without a group or a row, the three buttons open nothing.
        prueba_ui::Vigia vigia;
        l->btnnuevo->click();
        l->btneditar->click();
        l->btnprecios->click();
        EXPECT_TRUE(vigia.mostradas.empty());
    }
    ASSERT_TRUE(l->LstGrupos->poner_valor(grupo_));
    EXPECT_EQ(l->grilla->cursor().filas(), 0) << "a new group has no material";
    const QString descripcion = "TEE " + prueba::clave_unica("Q", 8);
    prueba_ui::cuando_abra([&](QWidget* d) {
        auto* m = static_cast<frm_materiales_datos*>(d);
        // The list passes its chosen group on to the new material.
        EXPECT_EQ(m->CmbGrupo->valor(), grupo_);
        llenar(m, descripcion);
        m->grabar();
    });
    l->btnnuevo->click();
    // The reload keeps the chosen group, and the grid now holds the new material alone, as the
    // group was created for this test and was empty before.
    EXPECT_EQ(l->LstGrupos->valor(), grupo_);
    ASSERT_EQ(l->grilla->cursor().filas(), 1);
    EXPECT_EQ(l->grilla->cursor().texto(0, "Desc_Larga"), descripcion);
    EXPECT_EQ(l->clave_actual(), l->grilla->cursor().texto(0, "Id_Material"));
}

}  // namespace
