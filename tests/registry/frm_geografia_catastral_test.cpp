// The cadastral levels below a district: the data dialogs opened with a
// parent key or a key of their own, their checks and audit, the level picker,
// and the browser's chooser over covered districts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <functional>

#include "core/contexto.h"
#include "core/datos_base.h"
#include "core/entidades/entidades.h"
#include "core/mensajes.h"
#include "core/texto.h"
#include "datos/registry/datos_catastro.h"
#include "registry/frm_catastro.h"
#include "registry/frm_geografia_catastral.h"
#include "tests/comun/ayuda_ui.h"
#include "tests/comun/entorno.h"
#include "tests/comun/sql_prueba.h"
#include "tests/comun/ventana_prueba.h"
#include "ui/base/ventanas.h"

namespace {

// Runs a query directly, apart from the data classes under test, so that what they wrote can be
// checked independently.
Cursor filas(const QString& sentencia) { return prueba::Sql().ejecuta_sql_cursor(sentencia); }

// A covered district of its own, 96 and four digits, under its department and
// province; cases running at once share the department, so a row that is
// already there is left as it is (a read-then-insert raced).
QString distrito() {
    // The remainder plus 1000 stays between 1000 and 9999, so the code has six digits in every
    // case. For example, 12345 gives 3345, then 4345, and the district 964345 lies under province
    // 9643 and department 96.
    const QString codigo = "96" + QString::number(prueba::numero_unico() % 9000 + 1000);
    prueba::Sql d;
    // Parents come before the district, and just the district is marked as covered. The first two
    // and four digits of its code are the keys of the other two levels.
    for (const auto& [id, desc, tipo] : std::vector<std::tuple<QString, QString, QString>>{
             {codigo.left(2), "DEPTO CATASTRO", "DP"}, {codigo.left(4), "PROV CATASTRO", "PV"}, {codigo, "DIST CATASTRO", "DT"}})
        d.ejecuta_sql("Insert Ignore Into gen_ubigeo (Id_Ubigeo, Descripcion, Tipo, Cobertura) Values (?, ?, ?, ?)",
                      {Valor(id), Valor(desc), Valor(tipo), Valor(tipo == "DT" ? 1 : 0)});
    return codigo;
}

// The tax authority's kind "0000000001" of zones or streets. Cases starting
// at once all write it, so the row that is already there stays, without a
// message (two cases that each found it missing and inserted it raced: the
// second showed the server's duplicate-key text).
void tipo_sunat(const char* tabla, const char* columna, const char* larga, const char* corta) {
    // Placeholders can bind values but not identifiers, so the table and column names are put into
    // the text with arg and the descriptions are bound. The names must therefore stay literals
    // written in the tests.
    prueba::Sql().ejecuta_sql(QStringLiteral("Insert Ignore Into %1 (%2, Cod_Sunat, Desc_Larga, Desc_Corta, Estado) "
                                             "Values ('0000000001', '01', ?, ?, 1)")
                                  .arg(QLatin1String(tabla), QLatin1String(columna)),
                              {Valor(QString::fromLatin1(larga)), Valor(QString::fromLatin1(corta))});
}

// A sector, a zone, a block and two streets (one inactive) under a district.
struct Ramas {
    // The order of these members matters: ramas() fills them by position, and as they are all
    // strings, a swap would compile and put keys in the wrong level.
    QString distrito, sector, zona, manzana, via_activa, via_inactiva;
};
// Builds one complete branch from the top down, each row naming the key of the row above it. The
// keys are generated, so a test can count what lies under its own parent without meeting rows of
// another test.
Ramas ramas() {
    tipo_sunat("snt_zonas", "Id_Zona", "URBANIZACION", "URB.");
    // The sector key is 5 wide and the others 10. The dialogs tell a parent's key from their own
    // by its form, so these prefixes and widths must agree with those of the key registry.
    Ramas r{distrito(), prueba::clave_unica("S", 5), prueba::clave_unica("Z", 10), prueba::clave_unica("M", 10),
            prueba::clave_unica("V", 10), prueba::clave_unica("V", 10)};
    Datos::Catastro c;
    Entidades::cat_sectores s;
    s.Id_Sector() = r.sector, s.Id_Ubigeo() = r.distrito, s.Cod_Sector() = "S1", s.Desc_Larga() = "SECTOR NORTE",
    s.Desc_Corta() = "NORTE", s.Estado() = 1;
    EXPECT_GT(c.sectores_insertar(s), 0);
    Entidades::cat_zonas z;
    z.Id_Zona() = r.zona, z.Cod_Zona() = "Z1", z.Id_Tipo() = "0000000001", z.Id_Sector() = r.sector, z.Descripcion() = "LAS FLORES", z.Estado() = 1;
    EXPECT_GT(c.catzona_insertar(z), 0);
    Entidades::cat_manzanas m;
    m.Id_Manzana() = r.manzana, m.Cod_Manzana() = "A", m.Id_Zona() = r.zona, m.Descripcion() = "MANZANA A", m.Estado() = 1;
    EXPECT_GT(c.manzana_insertar(m), 0);
    // Both streets hang from the same block and differ in state, which lets the picker tests show
    // that inactive entries are offered too.
    for (const auto& [id, desc, estado] : std::vector<std::tuple<QString, QString, int>>{
             {r.via_activa, "JR LIMA", 1}, {r.via_inactiva, "AV GRAU", 0}}) {
        Entidades::cat_vias v;
        v.Id_Via() = id, v.Id_Manzana() = r.manzana, v.Descripcion() = desc, v.Estado() = estado;
        EXPECT_GT(c.via_insertar(v), 0);
    }
    return r;
}

// Acts on the modal window that the next click opens, once it is up.
void en_la_modal(std::function<void(QWidget*)> accion, int intentos = 200) {
    // This must be armed before the click, because a click that opens a modal window does not
    // return until that window closes; the timer fires inside the window's own event loop. It
    // looks again every 10 ms, up to 201 times or about two seconds, and then gives up quietly.
    // The action is captured by value because it runs after this function has returned.
    QTimer::singleShot(10, [accion, intentos] {
        QWidget* m = QApplication::activeModalWidget();
        if (m) accion(m);
        else if (intentos > 0) en_la_modal(accion, intentos - 1);
    });
}

// The chooser that opens next picks the entry of `codigo`.
void elegir(const QString& codigo) {
    // The list gives the key of its current row, so the search moves the selection down until the
    // key matches.
    en_la_modal([codigo](QWidget* m) {
        auto* v = qobject_cast<frm_buscar_variado*>(m);
        if (!v) return;
        for (int i = 0; i < v->LstElementos->count(); ++i) {
            v->LstElementos->setCurrentRow(i);
            if (v->LstElementos->valor() == codigo) return v->elegir();
        }
        // With no match the chooser is closed, so the click that opened it can return. Tests pass
        // a key that does not exist to act out closing without a choice.
        v->cerrar();
    });
}

// Prepares context and user before each test. gtest builds a new fixture for every test, so g_,
// which records the messages shown, starts anew as well.
class GeografiaCatastral : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIERE_SERVIDOR();
        ASSERT_TRUE(preparar_contexto());
        prueba_ui::usuario_de_prueba(true);
    }
    mensajes::GuionActivo g_;
};

// The key registry hands out keys of the forms the dialogs tell apart.
TEST_F(GeografiaCatastral, LasClavesDelRegistroConservanSuForma) {
    // The order by table code fixes the rows: 0 is the sector, 1 the zone, 2 the block and 3 the
    // street.
    const Cursor t = filas("Select Id_Tabla, Pre_Indice, Ancho_Indice From prg_tablas Where Id_Tabla In "
                           "('CAT04','CAT05','CAT06','CAT07') Order By Id_Tabla");
    ASSERT_EQ(t.filas(), 4);
    const QString sector = t.texto(0, "Pre_Indice").trimmed(), zona = t.texto(1, "Pre_Indice").trimmed();
    EXPECT_EQ(sector, "S");
    EXPECT_EQ(t.valor(0, "Ancho_Indice").entero(), 5);
    EXPECT_EQ(zona, "Z");
    // A sector key and a zone key must differ in width, since the zone dialogs accept either one
    // and act differently on each.
    EXPECT_NE(t.valor(1, "Ancho_Indice").entero(), 5);
    EXPECT_EQ(t.texto(2, "Pre_Indice").trimmed(), "M");
    // A street prefix starting with M would look like a block key, and the street dialog could no
    // longer tell a new street from an existing one.
    EXPECT_FALSE(t.texto(3, "Pre_Indice").trimmed().startsWith('M'));
    EXPECT_FALSE(t.texto(3, "Pre_Indice").trimmed().isEmpty());
}

TEST_F(GeografiaCatastral, CadaDialogoDistinguePadreDeClavePropia) {
    const Ramas r = ramas();
    struct Caso {
        const char* ventana;
        QString argumento;
        QString accion, titulo;
    };
    // The single argument decides the action: a parent's key starts a new record (N) and a key of
    // the dialog's own level edits that record (E). The sector dialog shows both with a district
    // and then a sector.
    for (const Caso& c : {Caso{"frm_sectores_datos", r.distrito, "N", "Nuevo Registro de Sector"},
                          Caso{"frm_sectores_datos", r.sector, "E", QString::fromUtf8("Edición de Registro de Sector")},
                          Caso{"frm_zonas_datos", r.sector, "N", "Registro de nueva zona"},
                          Caso{"frm_zonas_datos", r.zona, "E", QString::fromUtf8("Edición de datos de zona")},
                          Caso{"frm_add_catzona", r.zona, "E", QString::fromUtf8("Edición de registro de zona")},
                          Caso{"frm_add_catmanzana", r.zona, "N", "Registro de nueva manzana"},
                          Caso{"frm_add_catmanzana", r.manzana, "E", QString::fromUtf8("Edición de registro de manzana")},
                          Caso{"frm_add_calle", r.manzana, "N", QString::fromUtf8("Nuevo registro de calle / vía ")},
                          Caso{"frm_add_calle", r.via_activa, "E", QString::fromUtf8("Edición de registro de vía / calle")}}) {
        SCOPED_TRACE(std::string(c.ventana) + " " + c.argumento.toStdString());
        auto w = ventanas::crear(c.ventana, {c.argumento});
        ASSERT_TRUE(w);
        EXPECT_EQ(w->accion, c.accion);
        EXPECT_EQ(w->windowTitle(), c.titulo);
        EXPECT_EQ(w->retorno.toString(), "X");
        auto* activo = w->findChild<controles_base::chk*>("ChkActivo");
        ASSERT_TRUE(activo);
        EXPECT_TRUE(activo->isChecked());
        // A new record starts active and the box is locked, so it cannot be created inactive;
        // editing unlocks it. The edited rows here are active, so the box is ticked in both cases.
        EXPECT_EQ(activo->isEnabled(), c.accion == "E");
    }
    // The parent is shown in different forms: the zone dialog writes key and description, the
    // street dialog just the description of the block.
    auto zona = ventanas::crear("frm_zonas_datos", {r.sector});
    EXPECT_EQ(static_cast<frm_zonas_datos*>(zona.get())->TxtSector->text(), r.sector + " - SECTOR NORTE");
    auto calle = ventanas::crear("frm_add_calle", {r.manzana});
    EXPECT_EQ(static_cast<frm_add_calle*>(calle.get())->TxtManzana->text(), "MANZANA A");
    EXPECT_TRUE(g_.guion.mostrados.empty());

    // Nothing to open with, or a key that names no row: no window.
    for (const char* v : {"frm_sectores_datos", "frm_zonas_datos", "frm_add_catmanzana", "frm_add_calle"})
        EXPECT_FALSE(ventanas::crear(v, {QString()})) << v;
    EXPECT_FALSE(ventanas::crear("frm_add_catmanzana", {QStringLiteral("ZNOEXISTE")}));
    EXPECT_FALSE(ventanas::crear("frm_add_calle", {QStringLiteral("VNOEXISTE")}));
    // This compares the full list of messages since the test began, so it also proves that the
    // four attempts with an empty key were refused without a message. Just the two unknown keys
    // produce one.
    EXPECT_EQ(g_.guion.textos(), QStringList({QString::fromUtf8("No se encontró el registro ZNOEXISTE"),
                                              QString::fromUtf8("No se encontró el registro VNOEXISTE")}));
}

TEST_F(GeografiaCatastral, LaManzanaNuevaSeRevisaEnOrdenSeGrabaYSeAudita) {
    const Ramas r = ramas();
    auto w = ventanas::crear("frm_add_catmanzana", {r.zona});
    ASSERT_TRUE(w);
    auto* m = static_cast<frm_add_catmanzana*>(w.get());
    // Both boxes are empty at the first click, yet it gives just the message for the code:
    // checking stops at the first missing field. The messages are not cleared between clicks, so
    // the list below also proves their order.
    m->btngrabar->click();
    m->TxtCodManzana->setText("B");
    m->btngrabar->click();
    EXPECT_EQ(g_.guion.textos(), QStringList({"Ingrese codigo de manzana", QString::fromUtf8("Ingrese descripción")}));
    EXPECT_TRUE(m->TxtIdManzana->text().isEmpty());
    EXPECT_EQ(m->TxtCodManzana->text(), "B") << "lo tecleado se conserva";
    m->TxtDescripcion->setText("MANZANA B");
    m->btngrabar->click();
    // After a successful save retorno holds the new key in place of the X it has on opening, and
    // that key leads to the stored row and its audit entry.
    const QString clave = m->retorno.toString();
    ASSERT_TRUE(clave.startsWith('M'));
    const auto guardada = Datos::Catastro().cargar<Entidades::cat_manzanas>(clave);
    EXPECT_EQ(guardada.Id_Zona().t().trimmed(), r.zona);
    EXPECT_EQ(guardada.Estado().entero(), 1);
    const Cursor a = filas("Select Id_Accion, Id_Tabla From seg_bitacora Where Id_RegAfecto = " + texto::literal(clave));
    ASSERT_EQ(a.filas(), 1);
    EXPECT_EQ(a.texto(0, "Id_Accion"), "0001");
    EXPECT_EQ(a.texto(0, "Id_Tabla"), "CAT06");

    // The zone dialog declares no table code: its save is not audited.
    auto z = ventanas::crear("frm_zonas_datos", {r.sector});
    auto* zw = static_cast<frm_zonas_datos*>(z.get());
    zw->TxtCodZona->setText("Z9");
    zw->TxtDescripcion->setText("ZONA SIN AUDITAR");
    // The kind must be in the drop-down for this to succeed; ramas() has made sure that its row
    // exists.
    ASSERT_TRUE(zw->CmbTipoZona->poner_valor("0000000001"));
    zw->btngrabar->click();
    const QString zona = zw->retorno.toString();
    ASSERT_TRUE(zona.startsWith('Z'));
    EXPECT_EQ(filas("Select 1 From seg_bitacora Where Id_RegAfecto = " + texto::literal(zona)).filas(), 0);
}

// Each new record's save is audited under its dialog's table code; the zone
// dialog declares none.
TEST_F(GeografiaCatastral, CadaNivelNuevoSeAuditaConSuCodigo) {
    const Ramas r = ramas();
    // The controls are found by object name and type, so one helper can fill any of the dialogs
    // without knowing its class. Renaming a control in a dialog means changing the name here too.
    auto escribir = [](QWidget* w, const char* nombre, const QString& texto) {
        w->findChild<controles_base::txt*>(nombre)->setText(texto);
    };
    auto tipo = [](QWidget* w, const char* nombre, const QString& clave) {
        return w->findChild<controles_base::cmb*>(nombre)->poner_valor(clave);
    };
    // ramas() writes the kind for zones but not the one for streets, which the street dialog's
    // drop-down needs below.
    tipo_sunat("snt_vias", "Id_Via", "AVENIDA", "AV.");
    struct Caso {
        const char* ventana;
        QString padre;
        std::function<void(QWidget*)> llenar;
        QString codigo;  // empty: not audited
    };
    // Every case opens its dialog with a parent key, so each save creates a record. Zones appear
    // twice because two dialogs create them: frm_add_catzona is audited as CAT05 and
    // frm_zonas_datos is not audited. The fill functions hold references to the helpers above, so
    // the vector must not outlive them.
    const std::vector<Caso> casos{
        {"frm_sectores_datos", r.distrito,
         [&](QWidget* w) {
             escribir(w, "TxtCodSector", "S9"), escribir(w, "TxtDescLarga", "SECTOR SUR"), escribir(w, "TxtDescCorta", "SUR");
         },
         "CAT04"},
        {"frm_add_catzona", r.sector,
         [&](QWidget* w) {
             EXPECT_TRUE(tipo(w, "CmbTipoZona", "0000000001"));
             escribir(w, "TxtCodZona", "Z8"), escribir(w, "TxtDescripcion", "ZONA ANTIGUA");
         },
         "CAT05"},
        {"frm_zonas_datos", r.sector,
         [&](QWidget* w) {
             EXPECT_TRUE(tipo(w, "CmbTipoZona", "0000000001"));
             escribir(w, "TxtCodZona", "Z7"), escribir(w, "TxtDescripcion", "ZONA NUEVA");
         },
         ""},
        {"frm_add_catmanzana", r.zona,
         [&](QWidget* w) { escribir(w, "TxtCodManzana", "C"), escribir(w, "TxtDescripcion", "MANZANA C"); }, "CAT06"},
        {"frm_add_calle", r.manzana,
         [&](QWidget* w) {
             EXPECT_TRUE(tipo(w, "CmbTipoVia", "0000000001"));
             escribir(w, "TxtDescripcion", "PJ LOS PINOS");
         },
         "CAT07"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ventana);
        auto w = ventanas::crear(c.ventana, {c.padre});
        ASSERT_TRUE(w);
        c.llenar(w.get());
        // The save is called through the common base class, which spares the loop from knowing
        // each dialog's type or button.
        static_cast<controles_base::frm_datos*>(w.get())->grabar();
        const QString clave = w->retorno.toString();
        // An unchanged X means that nothing was saved, and searching the audit for it would say
        // nothing about this record.
        ASSERT_FALSE(clave.isEmpty() || clave == "X");
        const Cursor a = filas("Select Id_Accion, Id_Tabla From seg_bitacora Where Id_RegAfecto = " + texto::literal(clave));
        // The count is exact in both directions: one entry when a code is expected, none when it
        // is empty.
        ASSERT_EQ(a.filas(), c.codigo.isEmpty() ? 0 : 1);
        if (!c.codigo.isEmpty()) { EXPECT_EQ(a.texto(0, "Id_Tabla"), c.codigo); }
    }
}

TEST_F(GeografiaCatastral, ElSelectorOfreceInactivosYFiltraSinVolverALaBase) {
    const Ramas r = ramas();
    for (const char* ventana : {"frm_buscar_elemento_catastro", "frm_buscar_variado"}) {
        SCOPED_TRACE(ventana);
        // The two pickers ask for the same streets with different level codes, C and VIA, and name
        // their filter boxes differently. The expectations that follow are the same for both.
        const QVariantList args = QString(ventana) == "frm_buscar_variado" ? QVariantList{"VIA", r.manzana}
                                                                           : QVariantList{"C", r.manzana};
        auto w = ventanas::crear(ventana, args);
        ASSERT_TRUE(w);
        auto* lista = w->findChild<controles_base::lst*>("LstElementos");
        auto* filtro = w->findChild<controles_base::txt*>(QString(ventana) == "frm_buscar_variado" ? "TxtFiltro" : "TxtBuscar");
        ASSERT_TRUE(lista && filtro);
        EXPECT_EQ(lista->count(), 2) << "la vía inactiva también";
        filtro->setText("NADA");
        EXPECT_EQ(lista->count(), 0);
        // The box turns red when the filter leaves nothing, and emptying the filter restores both
        // the two streets and the white background.
        EXPECT_EQ(filtro->palette().color(QPalette::Base), QColor(178, 10, 10));
        filtro->setText("");
        EXPECT_EQ(lista->count(), 2);
        EXPECT_EQ(filtro->palette().color(QPalette::Base), QColor(Qt::white));
        EXPECT_EQ(w->retorno.toString(), "X");
    }
    // A level below another needs its parent's key, so an empty one gives no window.
    EXPECT_FALSE(ventanas::crear("frm_buscar_elemento_catastro", {"S", QString()}));
    // DE is not a level code (the department's is DEP), and it is refused instead of opening an
    // empty list.
    EXPECT_FALSE(ventanas::crear("frm_buscar_variado", {"DE"}));
}

TEST_F(GeografiaCatastral, ElNavegadorSoloDejaBuscarDepartamentosAlAbrir) {
    const Ramas r = ramas();
    auto w = ventanas::crear("frm_catastro");
    ASSERT_TRUE(w);
    auto* c = static_cast<frm_catastro*>(w.get());
    // Each level is searched within the one above it. With nothing chosen yet, just the
    // department, which has no parent, can be searched.
    for (int i = 0; i < frm_catastro::kNiveles; ++i) {
        EXPECT_TRUE(c->cajas[size_t(i)]->text().isEmpty());
        EXPECT_EQ(c->botones_buscar[size_t(i)]->isEnabled(), i == frm_catastro::Departamento) << i;
    }
    EXPECT_EQ(c->botones_buscar[frm_catastro::Provincia]->toolTip(), "Bsucar Provincia");
    EXPECT_EQ(c->botones_agregar[frm_catastro::Zona]->toolTip(), "Agergar Zona");
    EXPECT_EQ(c->botones_buscar[frm_catastro::Calle]->toolTip(), "Bucar Calle");

    // The department of a covered district is offered once, and so is its province.
    for (const auto& [args, codigo] : std::vector<std::pair<QVariantList, QString>>{
             {{"DEP"}, r.distrito.left(2)}, {{"PRV", r.distrito.left(2)}, r.distrito.left(4)}, {{"DST", r.distrito.left(4)}, r.distrito}}) {
        auto v = ventanas::crear("frm_buscar_variado", args);
        ASSERT_TRUE(v);
        auto* lista = v->findChild<controles_base::lst*>("LstElementos");
        int veces = 0;
        for (int i = 0; i < lista->count(); ++i) {
            lista->setCurrentRow(i);
            // The comparison adds 1 for a match and 0 otherwise, so veces counts how often the
            // code is offered.
            veces += lista->valor() == codigo;
        }
        EXPECT_EQ(veces, 1) << codigo.toStdString();
        // The window is never shown here, so isVisible would be false whatever the button's state.
        // isVisibleTo tells whether the button would appear if the window did.
        EXPECT_FALSE(v->findChild<controles_base::btnimg*>("BtnEditar")->isVisibleTo(v.get()));
    }
}

TEST_F(GeografiaCatastral, ElNavegadorBajaNivelPorNivelYVaciaLosDeAbajo) {
    const Ramas r = ramas();
    auto w = ventanas::crear("frm_catastro");
    auto* c = static_cast<frm_catastro*>(w.get());
    w->show();
    // The keys follow the browser's level order, as the loop uses one index for the key, the
    // button and the box. The last is the inactive street, which must be as selectable as an
    // active one.
    const QString claves[] = {r.distrito.left(2), r.distrito.left(4), r.distrito, r.sector, r.zona, r.manzana, r.via_inactiva};
    // Another case may have named the department first.
    auto nombre = [](const QString& id) {
        return Datos::aa_clase_base_datos_aa().cargar<Entidades::gen_ubigeo>(id).Descripcion().t().trimmed();
    };
    const QString textos[] = {nombre(claves[0]), nombre(claves[1]), nombre(claves[2]), "SECTOR NORTE", "LAS FLORES",
                              "MANZANA A", "AV GRAU"};
    for (int i = 0; i < frm_catastro::kNiveles; ++i) {
        // The choice is armed first because the click blocks until the chooser closes. Levels must
        // be taken from the top down, since a level's search button stays disabled until its
        // parent is chosen.
        elegir(claves[i]);
        c->botones_buscar[size_t(i)]->click();
        EXPECT_EQ(c->cajas[size_t(i)]->text(), claves[i] + " - " + textos[i]) << i;
    }
    // A block made with the add button shows at once; the street is emptied.
    en_la_modal([](QWidget* m) {
        auto* d = qobject_cast<frm_add_catmanzana*>(m);
        if (!d) return;
        d->TxtCodManzana->setText("B");
        d->TxtDescripcion->setText("MANZANA NUEVA");
        d->btngrabar->click();
    });
    // The new block replaces the one chosen in the loop. The street belonged to the old block, so
    // its box has to be emptied along with the change.
    c->botones_agregar[frm_catastro::Manzana]->click();
    const QString nueva = c->clave(frm_catastro::Manzana);
    EXPECT_TRUE(nueva.startsWith('M'));
    EXPECT_EQ(c->cajas[frm_catastro::Manzana]->text(), nueva + " - MANZANA NUEVA");
    EXPECT_TRUE(c->cajas[frm_catastro::Calle]->text().isEmpty());

    // Another zone keeps what is above it; another department empties the six below.
    elegir(r.zona);
    // The key is the same zone as before, and choosing it again still empties the levels below.
    // With no block left, the street search is disabled, while the sector above stays.
    c->botones_buscar[frm_catastro::Zona]->click();
    EXPECT_TRUE(c->cajas[frm_catastro::Manzana]->text().isEmpty());
    EXPECT_FALSE(c->botones_buscar[frm_catastro::Calle]->isEnabled());
    EXPECT_FALSE(c->cajas[frm_catastro::Sector]->text().isEmpty());
    elegir("NINGUNO");  // closed without a choice
    c->botones_buscar[frm_catastro::Departamento]->click();
    // The loop covers all seven boxes, the department's own included: closing the chooser without
    // a choice clears that level too.
    for (int i = 0; i < frm_catastro::kNiveles; ++i) EXPECT_TRUE(c->cajas[size_t(i)]->text().isEmpty()) << i;
    EXPECT_FALSE(c->botones_buscar[frm_catastro::Provincia]->isEnabled());
    w->hide();
}

TEST_F(GeografiaCatastral, EditarDesdeElSelectorYCerrarSinGrabarReleeLaLista) {
    const Ramas r = ramas();
    auto w = ventanas::crear("frm_buscar_variado", {"SEC", r.distrito});
    auto* v = static_cast<frm_buscar_variado*>(w.get());
    w->show();
    ASSERT_EQ(v->LstElementos->count(), 1);
    // The text matches SECTOR NORTE, so the row stays in the list and can be selected. It also
    // gives the filter something to lose, which shows below that the list was read again.
    v->TxtFiltro->setText("NORTE");
    v->LstElementos->setCurrentRow(0);
    QString titulo;
    // The title is captured by reference, which works because the local outlives the click that
    // waits for the dialog. If no window came up it would stay empty and the comparison below
    // would fail.
    en_la_modal([&titulo](QWidget* m) {
        titulo = m->windowTitle();
        static_cast<controles_base::frm_base*>(m)->cerrar();
    });
    v->BtnEditar->click();
    EXPECT_EQ(titulo, QString::fromUtf8("Edición de Registro de Sector"));
    // Editing is not choosing: the picker still returns X after its edit dialog closes, and it
    // stays open with the sector listed.
    EXPECT_EQ(v->retorno.toString(), "X");
    EXPECT_TRUE(v->TxtFiltro->text().isEmpty());
    EXPECT_EQ(v->LstElementos->count(), 1);
    w->hide();
}

}  // namespace
