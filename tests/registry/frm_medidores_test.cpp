// Meter models and meters: the model dialog's checks, the meter's states
// through the dialog and its modify procedure, one key counter for both,
// their audit entries and their lists.
#include <gtest/gtest.h>

#include <QDate>
#include <QHash>
#include <QSet>
#include <QRadioButton>

#include "core/contexto.h"
#include "core/datos_base.h"
#include "core/entidades/entidades.h"
#include "core/mensajes.h"
#include "core/texto.h"
#include "datos/registry/datos_catastro.h"
#include "registry/frm_medidores.h"
#include "tests/comun/ayuda_ui.h"
#include "tests/comun/entorno.h"
#include "tests/comun/sql_prueba.h"
#include "tests/comun/ventana_prueba.h"
#include "ui/base/ventanas.h"

namespace {

// Queries the test server directly, without going through the dialogs under test.
Cursor filas(const QString& sentencia) { return prueba::Sql().ejecuta_sql_cursor(sentencia); }

// Adds an entry to one of the common lists, named by its Id_Tabla such as "CAT30" for brands, and
// returns the new key. With estado 0 the entry is inactive.
QString entrada(const char* lista, const QString& larga, const QString& corta, int estado = 1) {
    Entidades::cat_tcomun e;
    e.Id_Registro() = prueba::clave_unica("Q", 10);
    e.Id_Tabla() = QString::fromLatin1(lista);
    e.Codigo() = "9999";
    e.Desc_Larga() = larga;
    e.Desc_Corta() = corta;
    e.Estado() = estado;
    // A fatal assertion can't be used in a function that returns a value, so a failed insert is
    // recorded and the key is returned regardless.
    EXPECT_GT(Datos::Catastro().tcomun_insertar(e), 0);
    return e.Id_Registro().t();
}

// Stores a model with its flows but without class, diameter, pressure, material, standard or type.
// The dialog asks for those six, so a test that edits such a model has to call atributos() before
// saving.
QString modelo(const QString& marca, const QString& descripcion, int estado = 1) {
    Entidades::cat_modelos_medidor m;
    m.Id_Modelo() = prueba::clave_unica("Q", 10);
    m.Id_Marca() = marca;
    m.Desc_Larga() = descripcion;
    // Ten characters at most: "MODELO UNICO" becomes "MODELO UNI".
    m.Desc_Corta() = descripcion.left(10);
    m.Caudal_Min() = Decimal::leer("0.03").value();
    m.Caudal_Max() = Decimal::leer("3.13").value();
    m.Caudal_Nom() = Decimal::leer("2.50").value();
    m.Estado() = estado;
    EXPECT_GT(Datos::Catastro().modmedidor_insertar(m), 0);
    return m.Id_Modelo().t();
}

// The seed's branch: other cases add branches of their own and delete them again.
QString sucursal() {
    const Cursor s = filas("Select Id_Sucursal From gen_sucursal Where Id_Sucursal = 'S01' And Estado = 1");
    return s.texto(0, "Id_Sucursal");
}

// Writes the state directly, including 2, installed, which the dialog never lets the operator
// choose. The serial number and internal code are built from the key, so they differ between
// meters.
QString medidor(const QString& marca, const QString& mod, int estado) {
    Entidades::cat_medidores m;
    m.Id_Medidor() = prueba::clave_unica("Q", 10);
    m.Serie_Fabricante() = "SERIE " + m.Id_Medidor().t();
    m.Cod_Interno() = "COD " + m.Id_Medidor().t();
    m.Id_Marca() = marca;
    m.Id_Modelo() = mod;
    m.Anio() = 2020;
    m.Id_Sucursal_Alm() = sucursal();
    m.Estado() = estado;
    EXPECT_GT(Datos::Catastro().medidor_insertar(m), 0);
    return m.Id_Medidor().t();
}

// Reads the record again from the database, so the tests compare what was stored and not what the
// dialog holds.
Entidades::cat_medidores guardado(const QString& clave) { return Datos::Catastro().cargar<Entidades::cat_medidores>(clave); }

// Each case gets a brand of its own with a single model, plus one entry in each of the six
// attribute lists. The messages of the dialogs are collected in g_ and compared by the tests.
class Medidores : public ::testing::Test {
protected:
    // The server and the context come first, since the inserts below need them. The brand must
    // keep exactly one model: the test of the meter's checks expects choosing the brand to select
    // that model by itself.
    void SetUp() override {
        REQUIERE_SERVIDOR();
        ASSERT_TRUE(preparar_contexto());
        prueba_ui::usuario_de_prueba(true);
        ASSERT_FALSE(sucursal().isEmpty()) << "el servidor de pruebas no tiene sucursal activa";
        marca_ = entrada("CAT30", "MARCA " + prueba::clave_unica("Q", 6), "MARCA");
        modelo_ = modelo(marca_, "MODELO UNICO");
        // Kept by list name, so that atributos() and the tests can look up the entry for each
        // combo box.
        for (const char* lista : {"CAT36", "CAT31", "CAT37", "CAT32", "CAT35", "CAT33"})
            entradas_[lista] = entrada(lista, QString("ENTRADA %1 %2").arg(lista, prueba::clave_unica("Q", 6)), "ENTRADA");
    }

    // Chooses an entry of each attribute list of a model dialog.
    void atributos(frm_modelos_medidor* m) {
        EXPECT_TRUE(m->CmbClase->poner_valor(entradas_["CAT36"]));
        EXPECT_TRUE(m->CmbDiametro->poner_valor(entradas_["CAT31"]));
        EXPECT_TRUE(m->CmbPresion->poner_valor(entradas_["CAT37"]));
        EXPECT_TRUE(m->CmbMaterial->poner_valor(entradas_["CAT32"]));
        EXPECT_TRUE(m->CmbNorma->poner_valor(entradas_["CAT35"]));
        EXPECT_TRUE(m->CmbTipo->poner_valor(entradas_["CAT33"]));
    }
    // Only the user is dropped here. The inserted rows are not deleted, which is why the helpers
    // ask for unique keys.
    void TearDown() override { app().oUser.reset(); }

    // An empty key opens the dialog for a new meter, any other for editing that one. Ownership
    // moves to the caller under the real type; if creation fails the result is null, so callers
    // check it before use.
    std::unique_ptr<frm_medidores> abrir(const QString& clave = {}) {
        auto w = ventanas::crear("frm_medidores", clave.isEmpty() ? QVariantList{} : QVariantList{clave});
        EXPECT_TRUE(w);
        return std::unique_ptr<frm_medidores>(static_cast<frm_medidores*>(w.release()));
    }

    QString marca_, modelo_;
    QHash<QString, QString> entradas_;
    // Collects messages for the whole case, so a count or a list taken at the end covers all the
    // saves made in it.
    mensajes::GuionActivo g_;
};

// How each state opens, what the operator may choose and what is stored.
TEST_F(Medidores, LosEstadosDelMedidor) {
    struct Caso {
        const char* nombre;
        int guardado;       // -1: a new meter
        int opcion_abierta; // the option shown on opening
        bool grupo_habilitado;
        int elegir;         // the option chosen before saving (0: as opened)
        int despues;        // the state stored after the save
    };
    // The options count from 1 and the states from 0, so option = state + 1. A meter stored with
    // state 0 opens with option 1; choosing 2 stores state 1. An installed meter, state 2, opens
    // with option 3 in a disabled group and is stored as 2 again. A new meter opens at 0, with
    // nothing chosen.
    const Caso casos[] = {
        {"nuevo inoperativo", -1, 0, true, 1, 0},
        {"nuevo en almacen", -1, 0, true, 2, 1},
        {"inoperativo pasa a almacen", 0, 1, true, 2, 1},
        {"almacen pasa a inoperativo", 1, 2, true, 1, 0},
        {"instalado se guarda instalado", 2, 3, false, 0, 2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const QString clave = c.guardado < 0 ? QString() : medidor(marca_, modelo_, c.guardado);
        auto w = abrir(clave);
        ASSERT_TRUE(w);
        EXPECT_EQ(w->OptEstado->valor(), c.opcion_abierta);
        EXPECT_EQ(w->OptEstado->isEnabled(), c.grupo_habilitado);
        ASSERT_EQ(w->OptEstado->cantidad(), 3);
        EXPECT_EQ(w->OptEstado->opcion(1)->text(), "Inoperativo");
        EXPECT_EQ(w->OptEstado->opcion(3)->text(), "Operativo en Predio");
        // Checked on the option itself, because for the first four cases the group is enabled and
        // would not keep the operator from choosing it.
        EXPECT_FALSE(w->OptEstado->opcion(3)->isEnabled()) << "Operativo en Predio nunca se ofrece";
        if (c.opcion_abierta) {
            EXPECT_TRUE(w->OptEstado->opcion(c.opcion_abierta)->isChecked());
        }
        // A new meter needs every required field filled. For a stored one the model and branch
        // must already show, and just the serial number is changed.
        if (c.guardado < 0) {
            w->CntModMedidor->cargar(marca_, modelo_);
            w->TxtSerie->setText("SERIE NUEVA");
            w->TxtCodInterno->setText("COD NUEVO");
            ASSERT_TRUE(w->CmbSucursal->poner_valor(sucursal()));
        } else {
            EXPECT_EQ(w->CntModMedidor->CmbModelo->valor_campo().t(), modelo_);
            EXPECT_EQ(w->CmbSucursal->valor(), sucursal());
            w->TxtSerie->setText("SERIE CAMBIADA");
        }
        if (c.elegir) w->OptEstado->poner_valor(c.elegir);
        ASSERT_TRUE(w->grabar());
        // After a save, retorno holds the key of the record; for a new meter this is the one way
        // the test learns it.
        const auto m = guardado(w->retorno.toString());
        EXPECT_EQ(m.Estado().entero(), c.despues);
        EXPECT_TRUE(m.Serie_Fabricante().t().startsWith("SERIE ")) << "los demás campos se graban";
        if (c.guardado >= 0) {
            EXPECT_EQ(m.Serie_Fabricante().t(), "SERIE CAMBIADA");
        }
    }
    // One message for each of the five cases, so none was saved twice or without notice.
    EXPECT_EQ(g_.guion.textos().count("Datos del medidor grabado / actualizado"), 5);
}

// A dialog opened while the meter was in stock and saved after it was
// installed leaves it installed.
TEST_F(Medidores, UnDialogoViejoNoDesinstalaElMedidor) {
    const QString clave = medidor(marca_, modelo_, 1);
    auto w = abrir(clave);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->OptEstado->valor(), 2);
    // Changes the record behind the open dialog, which still shows option 2, in stock, as it read
    // it on opening.
    auto instalado = guardado(clave);
    instalado.Estado() = 2;
    ASSERT_GT(Datos::Catastro().medidor_modificar(instalado), 0);
    w->TxtCodInterno->setText("COD TARDIO");
    // The save must not write back the state read on opening, yet the other fields do get stored:
    // the state stays 2 and the internal code becomes "COD TARDIO".
    ASSERT_TRUE(w->grabar()) << qPrintable(g_.guion.textos().join(" | "));
    EXPECT_EQ(guardado(clave).Estado().entero(), 2);
    EXPECT_EQ(guardado(clave).Cod_Interno().t(), "COD TARDIO");
}

// The six checks in order; a brand without models stops at the model, and
// the dialog keeps what was typed.
TEST_F(Medidores, ElMedidorSeRevisaEnOrden) {
    const QString sin_modelos = entrada("CAT30", "MARCA SIN MODELOS " + prueba::clave_unica("Q", 6), "VACIA");
    auto w = abrir();
    ASSERT_TRUE(w);
    w->OptEstado->poner_valor(0);
    // Each step satisfies the check that stopped the previous save, so the next save stops one
    // check later. The first save and the five steps give the six messages. The second step names
    // only the brand, and its single model fills itself in; that is why the serial number is asked
    // for next.
    const std::vector<std::function<void()>> pasos{
        [&] { w->CntModMedidor->cargar(sin_modelos, {}); },
        [&] { w->CntModMedidor->cargar(marca_, {}); },
        [&] { w->TxtSerie->setText("S-1"); },
        [&] { w->TxtCodInterno->setText("C-1"); },
        [&] { w->CmbSucursal->poner_valor(sucursal()); },
    };
    EXPECT_FALSE(w->grabar());
    for (const auto& paso : pasos) {
        paso();
        EXPECT_FALSE(w->grabar());
    }
    // The texts are compared letter for letter and in order, so a check that is moved, repeated or
    // reworded shows up here.
    EXPECT_EQ(g_.guion.textos(), QStringList({"Seleccione Marca del medidor", "Seleccione modelo del medidor",
                                              "Ingrese Serial de Fabrica", QString::fromUtf8("Ingrese código interno"),
                                              "Seleccioen el Almacen de Origen y Destino del medidor",
                                              "Seleccione un estado del medidor"}));
    EXPECT_EQ(w->TxtSerie->text(), "S-1");
    EXPECT_EQ(w->CntModMedidor->CmbModelo->valor_campo().t(), modelo_) << "la marca de un solo modelo lo elige";
    EXPECT_TRUE(w->TxtIdMedidor->text().isEmpty());
    // "X" is what retorno holds while nothing has been saved; a key replaces it after a save.
    EXPECT_EQ(w->retorno.toString(), "X");
}

TEST_F(Medidores, ElAnioVaDeDosMilAlAnioEnCurso) {
    auto w = abrir();
    ASSERT_TRUE(w);
    const int anio = QDate::currentDate().year();
    EXPECT_EQ(w->SpnAnio->value(), anio);
    // Values set by code are brought back into the range: 1999 becomes 2000, and next year becomes
    // the current one.
    w->SpnAnio->setValue(1999);
    EXPECT_EQ(w->SpnAnio->value(), 2000);
    w->SpnAnio->setValue(anio + 1);
    EXPECT_EQ(w->SpnAnio->value(), anio);
    for (const QString& tecleado : {QStringLiteral("1999"), QString::number(anio + 1)}) {
        QString t = tecleado;
        int pos = 0;
        // Typed text is judged by validate(), not by setValue(). The cast is needed because
        // validate() is public in QAbstractSpinBox and protected in QSpinBox. The test asks just
        // that the text is not acceptable, which allows both an invalid and an unfinished entry.
        EXPECT_NE(static_cast<QAbstractSpinBox*>(w->SpnAnio)->validate(t, pos), QValidator::Acceptable) << qPrintable(tecleado);
    }
}

// The model dialog: eleven checks in order, then the save.
TEST_F(Medidores, ElModeloSeRevisaEnOnceControlesEnOrden) {
    auto& entradas = entradas_;
    auto v = ventanas::crear("frm_modelos_medidor");
    ASSERT_TRUE(v);
    auto* w = static_cast<frm_modelos_medidor*>(v.get());
    EXPECT_EQ(w->windowTitle(), "Nuevo registro de modelo de medidor");
    // A new model starts active and the box is locked; it is unlocked when a stored model is
    // edited.
    EXPECT_TRUE(w->ChkActivo->isChecked());
    EXPECT_FALSE(w->ChkActivo->isEnabled());
    // This starting value counts as not entered: the check of the nominal flow still stops the
    // save while it stands.
    EXPECT_EQ(w->TxtCNom->text(), "0.00");
    // Ten steps, each answering the message just given. With the save before them they produce the
    // eleven messages, and the type, the last thing asked for, is filled in afterwards.
    const std::vector<std::function<void()>> pasos{
        [&] { w->CmbMarca->poner_valor(marca_); },
        [&] { w->TxtDescLarga->setText("MODELO DE PRUEBA"); },
        [&] { w->TxtDescCorta->setText("PRUEBA"); },
        [&] { w->CmbClase->poner_valor(entradas["CAT36"]); },
        [&] { w->CmbDiametro->poner_valor(entradas["CAT31"]); },
        [&] { w->CmbPresion->poner_valor(entradas["CAT37"]); },
        [&] { w->TxtCNom->setText("2.5"); },
        [&] { w->TxtCMin->setText("0.03"); },
        [&] { w->CmbMaterial->poner_valor(entradas["CAT32"]); },
        [&] { w->CmbNorma->poner_valor(entradas["CAT35"]); },
    };
    EXPECT_FALSE(w->grabar());
    for (const auto& paso : pasos) {
        paso();
        EXPECT_FALSE(w->grabar());
    }
    EXPECT_EQ(g_.guion.textos(),
              QStringList({"Seleccione marca", QString::fromUtf8("Ingrese descripción larga"),
                           QString::fromUtf8("Ingrese descripción corta"), "Seleccione clase", "Seleccione Diametro",
                           QString::fromUtf8("Seleccione Presión"), "Ingrese caudal nominal", "Ingrese caudal minimo",
                           "Seleccione Material", QString::fromUtf8("Seleccione norma de fabricación"),
                           "Seleccione tipo de medidor"}));
    EXPECT_EQ(w->TxtDescLarga->text(), "MODELO DE PRUEBA") << "lo tecleado se conserva";
    ASSERT_TRUE(w->CmbTipo->poner_valor(entradas["CAT33"]));
    ASSERT_TRUE(w->grabar());
    const QString clave = w->retorno.toString();
    EXPECT_EQ(w->TxtIdModelo->text(), clave);
    const auto m = Datos::Catastro().cargar<Entidades::cat_modelos_medidor>(clave);
    EXPECT_EQ(m.Id_Marca().t(), marca_);
    EXPECT_EQ(m.Id_Tipo().t(), entradas["CAT33"]);
    EXPECT_EQ(m.Id_NormaFav().t(), entradas["CAT35"]);
    // Compared as decimals, so the typed "2.5" and 2.50 are the same flow.
    EXPECT_EQ(m.Caudal_Nom().numero(), Decimal::leer("2.50").value());
    EXPECT_EQ(m.Caudal_Min().numero(), Decimal::leer("0.03").value());
    EXPECT_EQ(m.Estado().entero(), 1);
    EXPECT_EQ(g_.guion.textos().last(), "Datos del modelo de medidor grabado / actualziado");

    // Edited: the record shows in every control.
    auto e = ventanas::crear("frm_modelos_medidor", {clave});
    auto* we = static_cast<frm_modelos_medidor*>(e.get());
    EXPECT_EQ(we->windowTitle(), QString::fromUtf8("Edición de registro de modelo de medidor"));
    EXPECT_EQ(we->CmbNorma->valor(), entradas["CAT35"]);
    EXPECT_EQ(we->TxtCMin->text(), "0.03");
    EXPECT_TRUE(we->ChkActivo->isEnabled());
}

// Models and meters draw their keys from one counter, and each audit entry
// names the saved record's own key.
TEST_F(Medidores, UnContadorParaAmbosYCadaBitacoraNombraSuClave) {
    auto v = ventanas::crear("frm_modelos_medidor", {modelo_});
    ASSERT_TRUE(v);
    auto* m = static_cast<frm_modelos_medidor*>(v.get());
    // A stored model lacking the attributes the dialog asks for.
    atributos(m);
    m->TxtDescLarga->setText("MODELO EDITADO");
    m->show();
    ASSERT_TRUE(m->grabar());

    QStringList claves;
    // Each round saves a model and then a meter, so claves holds model, meter, model, meter.
    // Alternating them would expose two counters that hand out the same key.
    for (int i = 0; i < 2; ++i) {
        auto nuevo = ventanas::crear("frm_modelos_medidor");
        auto* n = static_cast<frm_modelos_medidor*>(nuevo.get());
        n->CmbMarca->poner_valor(marca_);
        n->TxtDescLarga->setText("MODELO NUEVO");
        n->TxtDescCorta->setText("NUEVO");
        atributos(n);
        n->TxtCNom->setText("1");
        n->TxtCMin->setText("1");
        n->show();
        ASSERT_TRUE(n->grabar());
        claves << n->retorno.toString();

        auto w = abrir();
        w->CntModMedidor->cargar(marca_, modelo_);
        w->TxtSerie->setText("S");
        w->TxtCodInterno->setText("C");
        w->CmbSucursal->poner_valor(sucursal());
        w->OptEstado->poner_valor(2);
        w->show();
        ASSERT_TRUE(w->grabar());
        claves << w->retorno.toString();
    }
    // The set drops repeated keys, so a size of 4 means that all four differ.
    EXPECT_EQ(QSet<QString>(claves.begin(), claves.end()).size(), 4) << qPrintable(claves.join(","));
    for (const QString& k : claves) {
        // Adds the matches in both tables: 1 means that the key belongs to a single record, either
        // a model or a meter.
        EXPECT_EQ(filas("Select 1 From cat_modelos_medidor Where Id_Modelo = " + texto::literal(k)).filas() +
                      filas("Select 1 From cat_medidores Where Id_Medidor = " + texto::literal(k)).filas(),
                  1)
            << qPrintable(k);
    }

    struct Esperada {
        QString clave, accion, anotacion;
    };
    // "0002" marks a change and "0001" an addition. claves[0] is the first new model and claves[1]
    // the first new meter.
    for (const Esperada& e : {Esperada{modelo_, "0002", "Se modifico registro en la tabla: cat_modelos_medidor - Id_Modelo: " + modelo_},
                              Esperada{claves[0], "0001", "Se agrego registro en la tabla: cat_modelos_medidor - Id_Modelo: " + claves[0]},
                              Esperada{claves[1], "0001", "Se agrego registro en la tabla: cat_medidores - Id_Medidor: " + claves[1]}}) {
        // Models and meters are both logged under CAT39, so the entry is found by the key of the
        // record, and the annotation tells which table it was. Exactly one entry is expected; for
        // modelo_ it is the edit, as the helper's direct insert leaves none.
        const Cursor a = filas("Select Id_Accion, Id_Tabla, Anotacion From seg_bitacora Where Id_Tabla = 'CAT39' And Id_RegAfecto = " +
                               texto::literal(e.clave));
        ASSERT_EQ(a.filas(), 1) << qPrintable(e.clave);
        EXPECT_EQ(a.texto(0, "Id_Tabla"), "CAT39");
        EXPECT_EQ(a.texto(0, "Id_Accion"), e.accion);
        EXPECT_EQ(a.texto(0, "Anotacion"), e.anotacion);
    }
}

// The model list: the brand's short description even for an inactive brand,
// the saved model as the current row, and "Editar" without rows opens a new one.
TEST_F(Medidores, ListaDeModelos) {
    // The long and short descriptions differ, so the "RETIRADA" expected in the list can only be
    // the short one.
    const QString inactiva = entrada("CAT30", "MARCA RETIRADA " + prueba::clave_unica("Q", 6), "RETIRADA", 0);
    const QString mod = modelo(inactiva, "MODELO DE MARCA RETIRADA", 0);
    auto v = ventanas::crear("frm_modelos_medidor_listado");
    ASSERT_TRUE(v);
    auto* l = static_cast<frm_modelos_medidor_listado*>(v.get());
    EXPECT_EQ(l->windowTitle(), "Listado de Modelos de Medidor");
    // A negative row means that the key isn't in the list, so it is asserted before being used as
    // an index.
    const int fila = controles_base::fila_de_clave(l->grilla->cursor(), "Id_Modelo", mod);
    ASSERT_GE(fila, 0);
    EXPECT_EQ(l->grilla->cursor().texto(fila, "Marca"), "RETIRADA");
    // Neighbours may be equal, since several models can share a description. The comparison is the
    // program's local one, not one by character code.
    for (int i = 1; i < l->grilla->cursor().filas(); ++i)
        EXPECT_LE(texto::comparar_local(l->grilla->cursor().texto(i - 1, "Desc_Larga"), l->grilla->cursor().texto(i, "Desc_Larga")), 0);

    // Edit the model from the list: it stays the current row.
    l->grilla->selectRow(fila);
    // Prepared before the click, because the dialog is answered while the click is still running.
    // A failed ASSERT inside the lambda leaves just the lambda, not the test.
    prueba_ui::cuando_abra([&](QWidget* d) {
        auto* m = qobject_cast<frm_modelos_medidor*>(d);
        ASSERT_TRUE(m);
        EXPECT_EQ(m->accion, "E");
        // The stored model has an inactive brand and none of the six attributes, so both are
        // supplied before saving.
        m->CmbMarca->poner_valor(marca_);
        atributos(m);
        m->grabar();
    });
    l->btneditar->click();
    EXPECT_EQ(l->clave_actual(), mod);

    // No rows: "Editar" opens the dialog for a new model.
    controles_base::mostrar_columnas(l->grilla, Cursor(Cursor::nuevo_nombre()), {});
    // Filled inside the dialog's lambda, so it stays empty, and the last check fails, if no dialog
    // opens. Cancelling leaves no new model behind.
    QString accion;
    prueba_ui::cuando_abra([&](QWidget* d) {
        auto* m = qobject_cast<frm_modelos_medidor*>(d);
        ASSERT_TRUE(m);
        accion = m->accion;
        m->cancelar();
    });
    l->btneditar->click();
    EXPECT_EQ(accion, "N");
}

TEST_F(Medidores, ListaDeMedidores) {
    // State 2 can't be chosen in the dialog, so the meter is inserted directly. The list has to
    // show it as the text "Operativo en Predio", not as a number.
    const QString clave = medidor(marca_, modelo_, 2);
    auto v = ventanas::crear("frm_medidores_listado");
    ASSERT_TRUE(v);
    auto* l = static_cast<frm_medidores_listado*>(v.get());
    EXPECT_EQ(l->windowTitle(), "Listado de Medidores Registrados");
    const Cursor& c = l->grilla->cursor();
    const int fila = controles_base::fila_de_clave(c, "Id_Medidor", clave);
    ASSERT_GE(fila, 0);
    EXPECT_EQ(c.texto(fila, "Estado"), "Operativo en Predio");
    EXPECT_EQ(c.texto(fila, "Modelo"), "MODELO UNICO");
    // The order is by internal code, compared in the same local way as the model list.
    for (int i = 1; i < c.filas(); ++i)
        EXPECT_LE(texto::comparar_local(c.texto(i - 1, "Cod_Interno"), c.texto(i, "Cod_Interno")), 0);
    // Read from the model of the grid, so the comparison covers the number of columns and their
    // order as well as their titles.
    QStringList encabezados;
    for (int i = 0; i < l->grilla->model()->columnCount(); ++i)
        encabezados << l->grilla->model()->headerData(i, Qt::Horizontal).toString();
    EXPECT_EQ(encabezados, QStringList({"Id. Medidor", "Serie de Fabricante", "Cod. Interno EPS", "Marca", "Modelo", "Estado"}));
}

}  // namespace
