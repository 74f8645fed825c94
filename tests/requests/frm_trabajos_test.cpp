// The works catalogue and the budget templates: the work dialog's opening
// rule, checks and duration; the add-material dialog, the picker and the
// materials window's save text, removal and answers; template lines as they
// are stored, the header's audit fields and the chooser.
#include <gtest/gtest.h>

#include "core/contexto.h"
#include "core/datos_base.h"
#include "core/entidades/entidades.h"
#include "core/mensajes.h"
#include "core/parametros.h"
#include "core/sistema.h"
#include "datos/registry/datos_catastro.h"
#include "requests/frm_pspplantillas.h"
#include "requests/frm_trabajos.h"
#include "tests/comun/ayuda_ui.h"
#include "tests/comun/entorno.h"
#include "tests/comun/sql_prueba.h"
#include "tests/comun/ventana_prueba.h"
#include "ui/base/ventanas.h"

namespace {

using Datos::aa_clase_base_datos_aa;

// Reads the tables directly, so the assertions check what was stored and not what a window shows.
// The values are bound to the ? marks in order.
Cursor filas(const QString& sentencia, const std::vector<Valor>& valores = {}) {
    return prueba::Sql().ejecuta_sql_cursor(sentencia, valores);
}

// Inserts a new work type and returns its key. The key is fresh on each call, so a test can count
// works by type without meeting those of other tests. EXPECT is used in these helpers because a
// gtest ASSERT cannot stand in a function that returns a value; after a failed insert the key is
// still returned.
QString tipo_trabajo() {
    Entidades::cat_tcomun e;
    e.Id_Registro() = prueba::clave_unica("Q", 10);
    e.Id_Tabla() = "OPE01";
    e.Codigo() = "9999";
    e.Desc_Larga() = "AAA TIPO " + e.Id_Registro().t();
    e.Desc_Corta() = "AAA";
    e.Estado() = 1;
    EXPECT_GT(Datos::Catastro().tcomun_insertar(e), 0);
    return e.Id_Registro().t();
}

// The short description is cut to ten characters: "METRO PRUEBA" is stored as "METRO PRUE".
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

// Equal unit keys make a material with one unit, different keys one with two, which decides what
// the add dialog offers. The returned key has to fit the dialog's six-character id box, since the
// tests type it there.
QString material(const QString& descripcion, const QString& grupo, const QString& principal, const QString& secundaria) {
    Entidades::alm_materiales m;
    // From the materials' own counter, as the materials dialog takes them.
    m.Id_Material() = app().oSistema->generar_indice(QStringLiteral("ALM06"));
    m.Id_Grupo() = grupo;
    m.Id_Marca() = "";
    m.Desc_Larga() = descripcion;
    m.Desc_Corta() = descripcion.left(20);
    m.Id_UM_Princ() = principal;
    m.Id_UM_Sec() = secundaria;
    m.Fx_Conversion() = 1;
    m.Estado() = 1;
    EXPECT_GT(aa_clase_base_datos_aa().insertar(m), 0);
    return m.Id_Material().t();
}

// The work is active unless estado is given as 0. With requiere at 0 the list refuses to open the
// materials window for it.
QString trabajo(const QString& tipo, int requiere, int estado = 1) {
    Entidades::ope_trabajos w;
    w.Id_Trabajo() = prueba::clave_unica("Q", 10);
    w.Desc_Larga() = "AAA TRABAJO " + w.Id_Trabajo().t();
    w.Desc_Corta() = "AAA";
    // The column holds minutes in spite of its name, so 60 is one hour; the dialog test below
    // stores "01:30" as 90.
    w.Num_Horas_Estimadas() = 60;
    w.Num_Personas_Estimadas() = 2;
    w.Id_Tipo() = tipo;
    w.Id_Servicio() = "0000000001";
    w.Requiere_material() = requiere;
    w.Estado() = estado;
    EXPECT_GT(aa_clase_base_datos_aa().insertar(w), 0);
    return w.Id_Trabajo().t();
}

class Trabajos : public prueba_ui::VentanaConUsuario {
protected:
    void SetUp() override {
        prueba_ui::VentanaConUsuario::SetUp();
        if (app().oSet) {
            // The tool materials in these tests are inserted with group 0000000003 and are
            // expected to be refused or left out. A change to this value has to be made in those
            // inserts too.
            app().oSet->poner("ALM01", QStringLiteral("0000000003"));
            app().oSet->poner("ALM02", QStringLiteral("0000000004"));
        }
        metro_ = unidad("METRO PRUEBA");
        rollo_ = unidad("ROLLO PRUEBA");
    }
    // Returns the messages shown since the last call and empties the record, so each check sees
    // its own messages alone. The copy has to be taken before the clear. A call whose result is
    // dropped serves to discard earlier messages.
    QStringList mostrados() {
        const QStringList r = g_.guion.textos();
        g_.guion.mostrados.clear();
        return r;
    }
    QString metro_, rollo_;
};

// A type key as sole argument opens a new work with the type box locked and the active mark fixed
// on. A work key followed by "E" opens that work for editing, with both boxes free.
TEST_F(Trabajos, DialogoDeTrabajoAbreSegunElArgumentoRevisaEnOrdenYGuardaMinutos) {
    const QString tipo = tipo_trabajo();
    EXPECT_FALSE(prueba_ui::crear<frm_trabajos_datos>("frm_trabajos_datos", {QString()})) << "no argument, no window";
    // The service is stored before the dialog is created, so that the dialog's service box can
    // offer it when the last step selects it.
    Entidades::cat_tservic servicio;
    servicio.Id_TServic() = prueba::clave_unica("Q", 10);
    servicio.Desc_Larga() = "AAA SERVICIO";
    servicio.Desc_Corta() = "AAA";
    servicio.Estado() = 1;
    ASSERT_GT(aa_clase_base_datos_aa().insertar(servicio), 0);
    auto w = prueba_ui::crear<frm_trabajos_datos>("frm_trabajos_datos", {tipo});
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Registro de nuevo trabajo");
    EXPECT_TRUE(w->ChkActivo->isChecked());
    EXPECT_FALSE(w->ChkActivo->isEnabled());
    EXPECT_EQ(w->CmbTipo->valor(), tipo);
    EXPECT_FALSE(w->CmbTipo->isEnabled());

    // The six checks, in order; the box left without digits is an empty duration.
    w->TxtHoras->clear();
    // Each pair holds the action that fills one box and the message expected while that box is
    // still empty. The order of the pairs is the order of the checks: filling the long
    // description, for example, moves the next failure on to the short one.
    const std::pair<std::function<void()>, const char*> pasos[] = {
        {[&] { w->TxtDescLarga->setText("INSTALACION DE PRUEBA"); }, "Ingrese Descripción Larga"},
        {[&] { w->TxtDescCorta->setText("INSTALACION"); }, "Ingrese Descripcion corta"},
        {[&] { w->TxtHoras->setText("01:30"); }, "Ingrese horas de trabajo"},
        {[&] { w->SpnPersonal->setValue(3); }, "Ingrese numero de personal estimado"},
        {[&] { w->CmbServicio->poner_valor(servicio.Id_TServic().t()); }, "Seleccione el tipo de servicio afecto"},
    };
    for (const auto& [llenar, mensaje] : pasos) {
        // The save stops at the first missing value, so exactly one message is expected even
        // though later boxes are empty too.
        EXPECT_FALSE(w->grabar());
        EXPECT_EQ(mostrados(), QStringList({QString::fromUtf8(mensaje)}));
        llenar();
    }
    ASSERT_TRUE(w->grabar());
    EXPECT_EQ(mostrados(), QStringList({"Datos del trabajo grabado / actualizado"}));
    const QString clave = w->retorno.toString();
    ASSERT_EQ(clave.size(), 10);
    // The dialog was opened with the type's key, so this makes sure the answer is the new work's
    // own key and not the argument handed back.
    EXPECT_NE(clave, tipo);
    Cursor g = filas("Select * From ope_trabajos Where Id_Trabajo = ?", {clave});
    ASSERT_EQ(g.filas(), 1);
    // 1 hour and 30 minutes: 1 × 60 + 30 = 90.
    EXPECT_EQ(g.valor(0, "Num_Horas_Estimadas").entero(), 90);
    EXPECT_EQ(g.valor(0, "Estado").entero(), 1);
    EXPECT_EQ(g.texto(0, "Id_Tipo").trimmed(), tipo);

    // A work to edit (the list marks it, work keys having ten characters):
    // "01:30" shown, "00:00" passes and is 0.
    auto e = prueba_ui::crear<frm_trabajos_datos>("frm_trabajos_datos", {clave, QString("E")});
    ASSERT_TRUE(e);
    EXPECT_EQ(e->windowTitle(), QString::fromUtf8("Edición de datos de trabajos"));
    EXPECT_EQ(e->TxtHoras->text(), "01:30");
    EXPECT_TRUE(e->ChkActivo->isEnabled());
    EXPECT_TRUE(e->CmbTipo->isEnabled());
    e->TxtHoras->setText("00:00");
    ASSERT_TRUE(e->grabar());
    EXPECT_EQ(filas("Select Num_Horas_Estimadas From ope_trabajos Where Id_Trabajo = ?", {clave})
                  .valor(0, "Num_Horas_Estimadas").entero(), 0);
    auto seed = prueba_ui::crear<frm_trabajos_datos>("frm_trabajos_datos", {QString("1")});
    EXPECT_FALSE(seed) << "a short key that is no work opens nothing";
}

TEST_F(Trabajos, ListaSinMaterialesAvisaYConMaterialesAbreLaVentana) {
    const QString tipo = tipo_trabajo();
    // The second work is inactive as well as needing materials. That lets one pair of rows show
    // that the list counts both states and that an inactive work still opens its materials.
    const QString sin = trabajo(tipo, 0), con = trabajo(tipo, 1, 0);
    auto l = prueba_ui::crear<frm_trabajos_listado>("frm_trabajos_listado");
    ASSERT_TRUE(l);
    ASSERT_TRUE(l->LstTipos->poner_valor(tipo));
    EXPECT_EQ(l->grilla->cursor().filas(), 2) << "active and inactive works alike";
    // materiales() acts on the work last loaded, so cargar() has to come before it.
    l->cargar(sin);
    l->materiales();
    EXPECT_EQ(mostrados(), QStringList({"Este trabajo no requiere materiales"}));
    l->cargar(con);
    l->materiales();
    EXPECT_TRUE(mostrados().isEmpty());
    // The materials window is reached through the application's top-level widgets, as the test
    // holds no pointer to it. Closing it keeps it from staying open during later tests.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<frm_trabajos_detalle*>(w)) w->close();
}

// The add-material dialog: its checks, its unit list by the material's
// units, the refusals, and the answer with two decimals.
TEST_F(Trabajos, AgregarMaterialRevisaUnidadesGruposYRedondea) {
    const QString igual = material("AAA MATERIAL UNA UNIDAD", "", metro_, metro_);
    const QString doble = material("AAA MATERIAL DOS UNIDADES", "", metro_, rollo_);
    const QString herramienta = material("AAA HERRAMIENTA", "0000000003", metro_, metro_);
    auto d = prueba_ui::crear<frm_add_material_trabajo>("frm_add_material_trabajo", {QString()});
    ASSERT_TRUE(d);
    EXPECT_EQ(d->TxtIdMaterial->maxLength(), 6);
    EXPECT_FALSE(d->agregar());
    EXPECT_EQ(mostrados(), QStringList({"Seleccione un Item"}));

    // A null mensaje means the typed id is accepted. unidades lists the item data of the unit box,
    // a unit key followed by "|P" for the principal or "|S" for the secondary unit; elegida is the
    // selected index, -1 for none.
    struct Caso {
        QString tecleado;
        const char* mensaje;
        QStringList unidades;
        bool activa;
        int elegida;
    };
    // A material with equal units gives one entry, already chosen and locked; with two different
    // units nothing is chosen and the user has to pick. The two-unit case must stay last, because
    // the checks after the loop go on with that material loaded. The first case needs 999999 to be
    // an id not in the table.
    const Caso casos[] = {
        {"999999", "El id ingresado no ha sido registrado", {}, true, -1},
        {herramienta, "EL iten ingresado se encuentar agrupado en un item no permitido", {}, true, -1},
        {igual, nullptr, {metro_ + "|P"}, false, 0},
        {doble, nullptr, {metro_ + "|P", rollo_ + "|S"}, true, -1},
    };
    for (const Caso& c : casos) {
        d->TxtIdMaterial->setText(c.tecleado);
        // Setting the text from code does not raise the line edit's editing signals, so the step
        // that follows typing is called by hand.
        d->material_ingresado();
        SCOPED_TRACE(c.tecleado.toStdString());
        EXPECT_EQ(mostrados(), c.mensaje ? QStringList({QString::fromUtf8(c.mensaje)}) : QStringList());
        // A refused id is wiped from the box, while an accepted one stays.
        EXPECT_EQ(d->TxtIdMaterial->text(), c.mensaje ? QString() : c.tecleado);
        QStringList unidades;
        for (int i = 0; i < d->CmbUndMedida->count(); ++i) unidades << d->CmbUndMedida->itemData(i).toString();
        EXPECT_EQ(unidades, c.unidades);
        EXPECT_EQ(d->CmbUndMedida->isEnabled(), c.activa);
        EXPECT_EQ(d->CmbUndMedida->currentIndex(), c.elegida);
    }
    EXPECT_FALSE(d->agregar());
    EXPECT_EQ(mostrados(), QStringList({"Seleccione Unidad de Medida"}));
    // Index 1 is the secondary unit, which is why the answer below carries rollo_ and "S".
    d->CmbUndMedida->setCurrentIndex(1);
    EXPECT_FALSE(d->agregar());
    EXPECT_EQ(mostrados(), QStringList({"Ingrese cantidad"}));
    d->TxtCantidad->setText("2.345");
    ASSERT_TRUE(d->agregar());
    // The answer is material|unit|kind|quantity; the unit's item data already contains the bar
    // between the two middle fields. 2.345 becomes 2.35, the half rounded up.
    EXPECT_EQ(d->retorno.toString(), doble + "|" + rollo_ + "|S|2.35");
}

TEST_F(Trabajos, SelectorDeMaterialFiltraDesdeTresLetrasYDejaFueraListadosYGrupos) {
    const QString marca = prueba::clave_unica("Z", 6);
    const QString a = material("AAA SEL " + marca + " UNO", "", metro_, metro_);
    const QString b = material("AAA SEL " + marca + " DOS", "", metro_, metro_);
    material("AAA SEL " + marca + " HERRAMIENTA", "0000000003", metro_, metro_);
    // The argument joins the materials already listed with the excluded groups. Three materials
    // share the mark: a is dropped as listed and the tool by its group, which leaves b.
    auto s = prueba_ui::crear<frm_seleccionar_material>("frm_seleccionar_material", {a + "|" + grupos_excluidos()});
    ASSERT_TRUE(s);
    // Two letters are below the minimum, so the list stays empty although the mark itself would
    // match.
    s->filtro->setText(marca.left(2));
    s->filtrar();
    EXPECT_EQ(s->lista->count(), 0);
    s->filtro->setText("QQQ NADA " + marca);
    s->filtrar();
    EXPECT_EQ(s->lista->count(), 0);
    // Taken after a search without hits, while the box is marked. Style sheet and base colour are
    // joined so that a mark made through either one shows up in the comparison.
    const QString rojo = s->filtro->styleSheet() + s->filtro->palette().color(QPalette::Base).name();
    s->filtro->setText(marca);
    s->filtrar();
    ASSERT_EQ(s->lista->count(), 1) << "the listed material and the tool group are left out";
    s->lista->setCurrentRow(0);
    EXPECT_EQ(s->lista->valor(), b);
    EXPECT_NE(s->filtro->styleSheet() + s->filtro->palette().color(QPalette::Base).name(), rojo) << "a hit clears the mark";
}

// The materials window: new lines appended, the save text, removals and the answers.
TEST_F(Trabajos, MaterialesDeTrabajoGrabanSoloLasLineasNuevasYQuitanAlInstante) {
    const QString w = trabajo(tipo_trabajo(), 1);
    const QString m = material("AAA MATERIAL DE TRABAJO CON UNA DESCRIPCION LARGA", "", metro_, metro_);
    auto v = prueba_ui::crear<frm_trabajos_detalle>("frm_trabajos_detalle", {w});
    ASSERT_TRUE(v);
    // Without lines there is nothing to store, and the save ends with a message.
    v->grabar();
    EXPECT_EQ(mostrados(), QStringList({"Debe de agregar items"}));
    v->eliminar_item();  // an empty list: nothing
    EXPECT_TRUE(mostrados().isEmpty());

    // With ten-character keys and a six-character material a line of the save text takes about 47
    // characters, so seven lines, some 329 characters, pass the 240 asserted below. The same
    // material is used throughout, which also shows that repeats are accepted.
    for (int i = 1; i <= 7; ++i) {
        // The script has to be registered before agregar_item() opens the dialog, and again on
        // each round. The cast is unchecked, so it holds just as long as that call opens the
        // add-material dialog.
        prueba_ui::cuando_abra([&](QWidget* d) {
            auto* a = static_cast<frm_add_material_trabajo*>(d);
            a->TxtIdMaterial->setText(m);
            // The material has a single unit, which the dialog selects by itself, so the quantity
            // can follow without a unit being picked.
            a->material_ingresado();
            a->TxtCantidad->setText(i == 1 ? "2.345" : QString::number(i) + ".5");
            a->agregar();
        });
        v->agregar_item();
    }
    ASSERT_EQ(v->lineas->filas(), 7) << "a typed material already listed is taken again";
    // This key marks a line that is not stored yet. The save text is built from the lines that
    // carry it, and stored lines have keys of their own.
    EXPECT_EQ(v->lineas->clave(0), "XXXXXXXXXX");
    EXPECT_EQ(v->lineas->valor(0, "Cantidad").numero(), Decimal::leer("2.35").value());
    const QString texto = v->texto_grabacion();
    EXPECT_GT(texto.size(), 240);
    // The fields are line key, work, material, unit kind, unit and quantity. A carriage return
    // closes the line, the last one included, which gives seven for seven lines; no bar stands
    // before it.
    EXPECT_TRUE(texto.startsWith("XXXXXXXXXX|" + w + "|" + m + "|P|" + metro_ + "|2.35\r"));
    EXPECT_EQ(texto.count('\r'), 7);
    EXPECT_FALSE(texto.contains("|\r"));
    ASSERT_TRUE(v->grabar());
    EXPECT_EQ(mostrados(), QStringList({"Datos de detalle de trabajo se ha grabado / actualizado"}));
    EXPECT_EQ(filas("Select Id_Registro From ope_trabajos_detalle Where Id_Trabajo = ?", {w}).filas(), 7);

    // Reopened: only stored lines, an empty text; a removed stored line is gone at once.
    auto r = prueba_ui::crear<frm_trabajos_detalle>("frm_trabajos_detalle", {w});
    ASSERT_TRUE(r);
    ASSERT_EQ(r->lineas->filas(), 7);
    EXPECT_EQ(r->texto_grabacion(), "");
    r->lineas->grilla()->selectRow(0);
    // The scripted answers are used in order: the first removal is answered no and leaves the
    // line, the second yes and deletes it.
    g_.guion.respuestas_mensaje = {"N", "S"};
    r->eliminar_item();
    EXPECT_EQ(r->lineas->filas(), 7) << "answered no";
    r->eliminar_item();
    EXPECT_EQ(r->lineas->filas(), 6);
    EXPECT_EQ(filas("Select Id_Registro From ope_trabajos_detalle Where Id_Trabajo = ?", {w}).filas(), 6)
        << "the deletion stands without a save";

    // An answer other than "1" (a material gone meanwhile): the message, the new line kept.
    const QString ida = material("AAA MATERIAL QUE SE RETIRA", "", metro_, metro_);
    prueba_ui::cuando_abra([&](QWidget* d) {
        auto* a = static_cast<frm_add_material_trabajo*>(d);
        a->TxtIdMaterial->setText(ida);
        a->material_ingresado();
        a->TxtCantidad->setText("1");
        a->agregar();
    });
    r->agregar_item();
    ASSERT_EQ(r->lineas->filas(), 7);
    ASSERT_GT(prueba::Sql().ejecuta_sql("Delete From alm_materiales Where Id_Material = ?", {ida}), 0);
    // Drops whatever the removals and the new line have shown, so that the next check sees the
    // save's message alone.
    mostrados();
    EXPECT_FALSE(r->grabar());
    EXPECT_EQ(mostrados(), QStringList({QString::fromUtf8("No se pudo grabar la información")}));
    ASSERT_EQ(r->lineas->filas(), 7);
    // The new line stands after the six stored ones, at index 6, and keeps its unsaved mark, so it
    // still counts as a line to be saved. The table keeps its six rows.
    EXPECT_EQ(r->lineas->clave(6), "XXXXXXXXXX");
    EXPECT_EQ(filas("Select Id_Registro From ope_trabajos_detalle Where Id_Trabajo = ?", {w}).filas(), 6);
}

// The work picker: nothing before a type; from three characters the type's
// active works; a miss marks the box and a hit clears it.
TEST_F(Trabajos, SelectorDeTrabajoBuscaEnLosActivosDelTipo) {
    const QString tipo = tipo_trabajo();
    const QString w = trabajo(tipo, 0);
    trabajo(tipo, 0, 0);
    auto t = prueba_ui::crear<frm_add_trab_plantilla>("frm_add_trab_plantilla");
    ASSERT_TRUE(t);
    auto color = [&] { return t->filtro->styleSheet() + t->filtro->palette().color(QPalette::Base).name(); };
    const QString blanco = color();
    // In this dialog the change of text starts the search by itself, so the test does not call
    // filtrar().
    t->filtro->setText("AAA TRABAJO");
    EXPECT_EQ(t->lista->count(), 0);
    EXPECT_EQ(color(), blanco) << "before a type nothing happens";
    t->CmbTipo->poner_valor(tipo);
    // Choosing a type empties the filter typed before it, so the search starts afresh within that
    // type.
    t->tipo_elegido();
    EXPECT_TRUE(t->filtro->text().isEmpty());
    t->filtro->setText("AA");
    EXPECT_EQ(t->lista->count(), 0);
    t->filtro->setText("ZZZ NADA");
    EXPECT_EQ(t->lista->count(), 0);
    EXPECT_NE(color(), blanco);
    // Lower case, and a word from the middle of "AAA TRABAJO ...": the search ignores case and
    // does not need the start of the description.
    t->filtro->setText("trabajo");
    ASSERT_EQ(t->lista->count(), 1) << "the inactive work is left out";
    EXPECT_EQ(color(), blanco);
    t->lista->setCurrentRow(0);
    t->elegir();
    EXPECT_EQ(t->retorno.toString(), w);
}

TEST_F(Trabajos, PlantillaGuardaCadaLineaAlAgregarlaYElSelectorSoloOfreceActivas) {
    const QString tipo = tipo_trabajo();
    const QString w = trabajo(tipo, 0);
    trabajo(tipo, 0, 0);
    const QString m = material("AAA MATERIAL PLANTILLA", "", metro_, rollo_);
    auto cab = prueba_ui::crear<frm_pspplantilla_cab>("frm_pspplantilla_cab");
    ASSERT_TRUE(cab);
    EXPECT_EQ(cab->windowTitle(), "Registro de Nueva Plantilla de Presupuesto");
    EXPECT_FALSE(cab->ChkActivo->isEnabled());
    EXPECT_FALSE(cab->grabar());
    EXPECT_EQ(mostrados(), QStringList({QString::fromUtf8("Ingrese descripción")}));
    cab->TxtDescripcion->setText("AAA PLANTILLA " + prueba::clave_unica("Q", 6));
    ASSERT_TRUE(cab->grabar());
    const QString p = cab->retorno.toString();
    // Puts old dates and another user into the stored header before it is opened again. Values
    // that differ from today and the current user let the checks tell which fields a second save
    // rewrites: the update pair changes, the creation pair stays. The misspelt column name is the
    // table's own.
    prueba::Sql().ejecuta_sql("Update psp_plantilla_cab Set Fec_Creacion = '2020-01-02', Fec_Actualiza = '2020-01-02', "
          "User_Actutaliza = 'ZZZZZ' Where Id_Plantilla = ?", {p});
    const QString creador = filas("Select User_Crea From psp_plantilla_cab Where Id_Plantilla = ?", {p}).texto(0, "User_Crea");
    EXPECT_EQ(creador.trimmed(), app().id_usuario());
    auto ed = prueba_ui::crear<frm_pspplantilla_cab>("frm_pspplantilla_cab", {p});
    ASSERT_TRUE(ed);
    ASSERT_TRUE(ed->grabar());
    const Cursor c = filas("Select * From psp_plantilla_cab Where Id_Plantilla = ?", {p});
    EXPECT_EQ(c.valor(0, "Fec_Creacion").fecha(), QDate(2020, 1, 2)) << "the creation is kept";
    EXPECT_EQ(c.texto(0, "User_Crea").trimmed(), app().id_usuario());
    EXPECT_EQ(c.valor(0, "Fec_Actualiza").fecha(), QDate::currentDate());
    EXPECT_EQ(c.texto(0, "User_Actutaliza").trimmed(), app().id_usuario());

    auto v = prueba_ui::crear<frm_pspplantillas>("frm_pspplantillas");
    ASSERT_TRUE(v);
    // The lines added below go to the template loaded here.
    v->cargar(p);
    ASSERT_EQ(v->clave_actual(), p);
    // The same work is added twice and gives two separate lines; a repeat is neither refused nor
    // merged.
    for (int i = 0; i < 2; ++i) {
        prueba_ui::cuando_abra([&](QWidget* d) {
            auto* t = static_cast<frm_add_trab_plantilla*>(d);
            t->CmbTipo->poner_valor(tipo);
            t->tipo_elegido();
            t->filtro->setText("AAA TRABAJO");
            t->filtrar();
            ASSERT_EQ(t->lista->count(), 1) << "only the active work of the type";
            t->lista->setCurrentRow(0);
            t->elegir();
        });
        v->agregar_trabajo();
    }
    prueba_ui::cuando_abra([&](QWidget* d) {
        auto* a = static_cast<frm_add_material_trabajo*>(d);
        a->TxtIdMaterial->setText(m);
        a->material_ingresado();
        a->CmbUndMedida->setCurrentIndex(1);
        a->TxtCantidad->setText("3.456");
        a->agregar();
    });
    v->agregar_material();
    // Nothing has been saved by hand at this point, so rows found here were written as they were
    // added. Sorting by key puts them in the order of adding: the two works at 0 and 1, the
    // material at 2.
    const Cursor d = filas("Select * From psp_plantilla_det Where Id_Plantilla = ? Order By Id_Registro", {p});
    ASSERT_EQ(d.filas(), 3);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(d.texto(i, "Tipo_Item"), "T");
        EXPECT_EQ(d.texto(i, "Id_Item").trimmed(), w);
        // A work line takes quantity 1 and fixed marks in place of a unit, "XXX" and "X", since
        // the picker returns just the work's key. A material line keeps the dialog's values, with
        // 3.456 rounded to 3.46.
        EXPECT_EQ(d.valor(i, "Cantd").numero(), Decimal(1));
        EXPECT_EQ(d.texto(i, "Id_UndMed").trimmed(), "XXX");
        EXPECT_EQ(d.texto(i, "TipoUM"), "X");
    }
    EXPECT_EQ(d.texto(2, "Tipo_Item"), "M");
    EXPECT_EQ(d.valor(2, "Cantd").numero(), Decimal::leer("3.46").value());
    EXPECT_EQ(d.texto(2, "Id_UndMed").trimmed(), rollo_);
    EXPECT_EQ(d.texto(2, "TipoUM"), "S");
    EXPECT_EQ(v->GrdLineas->cursor().filas(), 3);

    // Made inactive, the template leaves the chooser.
    auto s = prueba_ui::crear<frm_selplantilla_psp>("frm_selplantilla_psp");
    ASSERT_TRUE(s);
    // The list tells the key of its current row, so the search moves through the rows and leaves
    // the selection changed. It captures s by reference and therefore looks at whichever chooser s
    // holds when it is called.
    auto en_selector = [&] {
        for (int i = 0; i < s->lista->count(); ++i) {
            s->lista->setCurrentRow(i);
            if (s->lista->valor() == p) return true;
        }
        return false;
    };
    EXPECT_TRUE(en_selector());
    prueba::Sql().ejecuta_sql("Update psp_plantilla_cab Set Estado = 0 Where Id_Plantilla = ?", {p});
    // The first chooser was filled before the change, so a new one is opened to read the
    // template's present state.
    s = prueba_ui::crear<frm_selplantilla_psp>("frm_selplantilla_psp");
    ASSERT_TRUE(s);
    EXPECT_FALSE(en_selector());
}

}  // namespace
