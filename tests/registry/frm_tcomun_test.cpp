// The maintenance window of a common-code list and its chooser, over lists of
// their own in the key registry of the test server.
#include <gtest/gtest.h>

#include <QListWidget>
#include <set>

#include "core/contexto.h"
#include "core/datos_base.h"
#include "core/entidades/entidades.h"
#include "core/comando_menu.h"
#include "core/mensajes.h"
#include "core/texto.h"
#include "datos/registry/datos_catastro.h"
#include "registry/frm_select_tcomun.h"
#include "registry/frm_tcomun.h"
#include "tests/comun/ayuda_ui.h"
#include "tests/comun/entorno.h"
#include "tests/comun/sql_prueba.h"
#include "tests/comun/ventana_prueba.h"
#include "ui/base/ventanas.h"
#include "ui/listas/listas.h"

namespace {

// Tests the window that maintains a common-code list, using lists created for each test with their
// own counters. Its two buttons change role with the mode: add and edit while viewing, save and
// cancel while writing. The helpers write lists and entries straight to the database, so a test
// can prepare a state and afterwards compare the window with what is stored. The tests follow an
// entry from its creation through its audit records, cancellation and refusal to its deactivation,
// and finally open every list the menu offers. The fixture sets up a user for each test and
// removes it afterwards.
Cursor filas(const QString& sentencia) { return prueba::Sql().ejecuta_sql_cursor(sentencia); }

// Keeps the order of the rows, so the result can be compared as a sequence.
QStringList claves(const Cursor& c) {
    QStringList r;
    for (int i = 0; i < c.filas(); ++i) r << c.texto(i, "Id_Registro");
    return r;
}

// A list id of the key registry with its own counter; `ancho` 1 and
// `ultimo` 9 make a counter that hands out nothing more.
QString lista_nueva(int ancho = 4, int ultimo = 0) {
    Entidades::prg_tablas t;
    t.Id_Tabla() = prueba::clave_unica("Q", 5);
    t.Grupo() = "PRUEBAS";
    t.NomTabla() = "cat_tcomun";
    // The width sets how codes are padded: with 4 the first code is 0001, with 6 it is 000001.
    t.Ancho_Indice() = ancho;
    t.Pre_Indice() = "";
    // The last number given out, so 0 makes the next code number 1. With width 1 and last number 9
    // the next would be 10, which no longer fits.
    t.Valor_Indice() = ultimo;
    // The blanks at both ends are deliberate: the window's title is expected without them.
    t.Descripcion() = " LISTA " + t.Id_Tabla().t() + " ";
    t.Genera_Indice() = 1;
    t.Visible_Usuario() = 1;
    EXPECT_GT(Datos::aa_clase_base_datos_aa().insertar(t), 0);
    return t.Id_Tabla().t();
}

// Writes an entry without using the window or the list's counter, which is why the code is fixed
// at 9999. It returns the generated key, by which the tests choose the entry later.
QString entrada(const QString& lista, const QString& larga, const QString& corta, int estado = 1) {
    Entidades::cat_tcomun e;
    e.Id_Registro() = prueba::clave_unica("Q", 10);
    e.Id_Tabla() = lista;
    e.Codigo() = "9999";
    e.Desc_Larga() = larga;
    e.Desc_Corta() = corta;
    e.Estado() = estado;
    EXPECT_GT(Datos::Catastro().tcomun_insertar(e), 0);
    return e.Id_Registro().t();
}

class TablaComun : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIERE_SERVIDOR();
        prueba_ui::usuario_de_prueba(true);
    }
    void TearDown() override { app().oUser.reset(); }

    static std::unique_ptr<frm_tcomun> abrir(const QString& lista) {
        // Creation may yield no window; the null pointer then passes through the cast unchanged,
        // and the tests use it to tell that a list did not open.
        auto w = ventanas::crear("frm_tcomun", {lista});
        return std::unique_ptr<frm_tcomun>(static_cast<frm_tcomun*>(w.release()));
    }
    // A new entry typed and saved.
    static void agregar(frm_tcomun& w, const QString& larga, const QString& corta) {
        // The first click enters the mode for a new entry and the last one, on the same button,
        // saves it. The texts have to be written in between, as the boxes are locked while
        // viewing.
        w.btnPrimero->click();
        w.txtDescLarga->setText(larga);
        w.txtDescCorta->setText(corta);
        w.btnPrimero->click();
    }
    static QStringList textos_lista(const frm_tcomun& w) {
        QStringList r;
        for (int i = 0; i < w.lstRegistros->count(); ++i) r << w.lstRegistros->item(i)->text();
        return r;
    }

    mensajes::GuionActivo g_;
};

// A missing list id is refused silently, whereas an id that is not registered is refused with a
// message naming it.
TEST_F(TablaComun, SinIdOSinRegistroNoAbre) {
    EXPECT_FALSE(abrir(""));
    EXPECT_TRUE(g_.guion.mostrados.empty());
    EXPECT_FALSE(abrir("QNADA"));
    EXPECT_EQ(g_.guion.textos(), QStringList({"La lista QNADA no está registrada"}));
}

TEST_F(TablaComun, ListaVaciaAgregaSuPrimeraEntradaQueQuedaElegidaYAuditada) {
    const QString lista = lista_nueva();
    auto w = abrir(lista);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "LISTA " + lista);
    EXPECT_EQ(w->accion, "V");
    // The window answers "X" until something has been saved, and "SI" from then on, so its caller
    // can tell whether the list changed.
    EXPECT_EQ(w->retorno.toString(), "X");
    EXPECT_EQ(w->lstRegistros->count(), 0);
    for (auto* caja : {w->txtCodigo, w->txtDescLarga, w->txtDescCorta}) EXPECT_TRUE(caja->text().isEmpty());
    EXPECT_FALSE(w->txtDescLarga->isEnabled());
    EXPECT_EQ(w->btnPrimero->toolTip(), "Agregar Registro");
    EXPECT_EQ(w->btnSegundo->toolTip(), "Editar Registro");

    w->btnPrimero->click();
    EXPECT_EQ(w->accion, "N");
    EXPECT_EQ(w->windowTitle(), "Agegar Registro");
    EXPECT_TRUE(w->chkActivo->isChecked()) << "una entrada nueva empieza activa";
    EXPECT_FALSE(w->chkActivo->isEnabled());
    // The list is locked while an entry is being written, so the choice cannot move away from
    // under the text.
    EXPECT_FALSE(w->lstRegistros->isEnabled());
    EXPECT_TRUE(w->txtDescLarga->isEnabled());
    EXPECT_EQ(w->btnPrimero->toolTip(), "Grabar Registro");
    EXPECT_EQ(w->btnSegundo->toolTip(), "Cancelar Registro");

    w->txtDescLarga->setText("MEDIDORES DE PRUEBA");
    w->txtDescCorta->setText("MED");
    w->btnPrimero->click();
    EXPECT_EQ(w->accion, "V");
    EXPECT_EQ(w->windowTitle(), "LISTA " + lista);
    EXPECT_EQ(w->retorno.toString(), "SI");
    ASSERT_EQ(w->lstRegistros->count(), 1);
    EXPECT_TRUE(w->lstRegistros->isEnabled());
    const QString clave = w->lstRegistros->valor();
    EXPECT_FALSE(clave.isEmpty()) << "la guardada queda elegida";
    // The code comes from the list's own counter, here width 4 and last number 0; the key is a
    // separate value.
    EXPECT_EQ(w->txtCodigo->text(), "0001");
    EXPECT_EQ(w->txtDescLarga->text(), "MEDIDORES DE PRUEBA");
    EXPECT_FALSE(w->txtDescLarga->isEnabled());
    // Read back from the database, so the checks below do not depend on what the window displays.
    const auto guardada = Datos::Catastro().cargar<Entidades::cat_tcomun>(clave);
    ASSERT_TRUE(guardada.Valido);
    EXPECT_EQ(guardada.Id_Tabla().t(), lista);
    EXPECT_EQ(guardada.Estado().entero(), 1);

    // The edit is audited too, each save once, with the list id as table code.
    w->btnSegundo->click();
    EXPECT_EQ(w->accion, "E");
    EXPECT_EQ(w->windowTitle(), "Edición de registro");
    // Unlike a new entry, which is fixed as active, an existing one can be deactivated.
    EXPECT_TRUE(w->chkActivo->isEnabled());
    w->txtDescCorta->setText("MEDS");
    w->btnPrimero->click();
    EXPECT_EQ(w->accion, "V");
    EXPECT_EQ(w->txtDescCorta->text(), "MEDS");
    // Closed before the audit is counted, so a record written on closing would be counted as well.
    w->cerrar();
    const Cursor auditoria =
        filas("Select Id_Accion, Id_Tabla From seg_bitacora Where Id_RegAfecto = " + texto::literal(clave) +
              " And Id_Tabla = " + texto::literal(lista) + " Order By Id_Registro");
    ASSERT_EQ(auditoria.filas(), 2) << "cerrar no agrega otra";
    EXPECT_EQ(auditoria.texto(0, "Id_Accion"), "0001");
    EXPECT_EQ(auditoria.texto(1, "Id_Accion"), "0002");
    EXPECT_EQ(auditoria.texto(0, "Id_Tabla"), lista);
    EXPECT_EQ(auditoria.texto(1, "Id_Tabla"), lista);
}

// Codes are counted per list and may repeat between lists, while keys must be unique across all of
// them.
TEST_F(TablaComun, CadaListaNumeraSusCodigosYLasClavesNoSeRepiten) {
    const QString a = lista_nueva(), b = lista_nueva(6);
    auto wa = abrir(a);
    auto wb = abrir(b);
    ASSERT_TRUE(wa && wb);
    // The saves alternate between the lists, so the one in the second list falls between the two
    // of the first. The first must still go from 0001 to 0002 without a gap.
    agregar(*wa, "UNO", "1");
    agregar(*wb, "PRIMERO", "P");
    agregar(*wa, "DOS", "2");
    std::set<QString> claves;
    for (const auto& [w, lista, codigos] : std::vector<std::tuple<frm_tcomun*, QString, QStringList>>{
             {wa.get(), a, {"0001", "0002"}}, {wb.get(), b, {"000001"}}}) {
        const Cursor c = Datos::Catastro().tcomun_listado_x_idtabla(lista);
        QStringList leidos;
        for (int i = 0; i < c.filas(); ++i) {
            // Trimmed so that padding in the stored column does not affect the comparison.
            leidos << c.texto(i, "Codigo").trimmed();
            claves.insert(c.texto(i, "Id_Registro"));
        }
        // The rows come ordered by key, which need not follow the codes, so the codes are sorted
        // before comparing.
        leidos.sort();
        EXPECT_EQ(leidos, codigos) << lista.toStdString();
    }
    // Three entries were added, and a set drops duplicates, so fewer than three here would mean a
    // repeated key.
    EXPECT_EQ(claves.size(), 3u);
}

// Cancelling an edit and cancelling a new entry must end alike: back in viewing mode, on the first
// entry of the list, with nothing written.
TEST_F(TablaComun, CancelarMuestraLaPrimeraYNoGuarda) {
    const QString lista = lista_nueva();
    const QString alfa = entrada(lista, "ALFA", "A"), beta = entrada(lista, "BETA", "B");
    const QString tercera = entrada(lista, "GAMMA", "G");
    // The window's first entry is the list's first by key, which need not be
    // the first one written.
    const Cursor orden = Datos::Catastro().tcomun_listado_x_idtabla(lista);
    ASSERT_EQ(orden.filas(), 3);
    const QString primera = orden.texto(0, "Id_Registro");
    const QString texto_primera = primera == alfa ? "ALFA" : primera == beta ? "BETA" : "GAMMA";
    for (const char* boton : {"editar", "nuevo"}) {
        SCOPED_TRACE(boton);
        auto w = abrir(lista);
        ASSERT_TRUE(w);
        // The entry is chosen explicitly, so that cancelling has a position to leave and a text
        // that could have been overwritten.
        w->lstRegistros->poner_valor(tercera);
        EXPECT_EQ(w->txtDescLarga->text(), "GAMMA");
        (std::string(boton) == "editar" ? w->btnSegundo : w->btnPrimero)->click();
        w->txtDescLarga->setText("CAMBIADA");
        // The second button now cancels, whichever button started the writing.
        w->btnSegundo->click();
        EXPECT_EQ(w->accion, "V");
        EXPECT_EQ(w->windowTitle(), "LISTA " + lista);
        EXPECT_EQ(w->lstRegistros->valor(), primera);
        EXPECT_EQ(w->txtDescLarga->text(), texto_primera);
        EXPECT_FALSE(w->txtDescLarga->isEnabled());
        EXPECT_TRUE(w->lstRegistros->isEnabled());
        EXPECT_EQ(w->btnPrimero->toolTip(), "Agregar Registro");
        EXPECT_EQ(w->lstRegistros->count(), 3);
    }
    // The record is read after both rounds, since the window showing the old text would not prove
    // that the database kept it.
    EXPECT_EQ(Datos::Catastro().cargar<Entidades::cat_tcomun>(tercera).Desc_Larga().t(), "GAMMA");
}

// A save can fail on a missing description or because no code can be had. In either case the
// window stays in the new-entry mode with the text as typed, still answers "X", and the list stays
// empty.
TEST_F(TablaComun, LoEscritoQuedaTrasUnaComprobacionOUnaClaveQueNoLlega) {
    struct Caso {
        const char* que;
        int ancho, ultimo;
        QString larga, corta, mensaje;
    };
    // A single blank counts as no short description, yet it stays in the box as typed. The last
    // case has both descriptions, so it passes those checks and fails only when the exhausted
    // counter is asked for a code: after 9, width 1 has no room for 10.
    for (const Caso& c : {Caso{"sin larga", 4, 0, "", "CORTA", "Ingrese desecripción larga"},
                          Caso{"sin corta", 4, 0, "LARGA", " ", "Ingrese descripción corta"},
                          Caso{"sin código", 1, 9, "LARGA", "CORTA", QString::fromUtf8(Datos::kSinClave)}}) {
        SCOPED_TRACE(c.que);
        g_.guion.mostrados.clear();
        // A new list for each case, so the count of zero at the end cannot be affected by the case
        // before.
        const QString lista = lista_nueva(c.ancho, c.ultimo);
        auto w = abrir(lista);
        ASSERT_TRUE(w);
        w->btnPrimero->click();
        w->txtDescLarga->setText(c.larga);
        w->txtDescCorta->setText(c.corta);
        w->btnPrimero->click();
        EXPECT_EQ(g_.guion.textos(), QStringList({c.mensaje}));
        EXPECT_EQ(w->accion, "N");
        EXPECT_EQ(w->txtDescLarga->text(), c.larga);
        EXPECT_EQ(w->txtDescCorta->text(), c.corta);
        EXPECT_EQ(w->retorno.toString(), "X");
        EXPECT_EQ(Datos::Catastro().tcomun_listado_x_idtabla(lista).filas(), 0);
    }
}

// Deactivating removes an entry from the places where one is chosen but not from the window that
// maintains it, where it can be activated again.
TEST_F(TablaComun, LaInactivaSigueEnLaVentanaYSaleDeLosSelectores) {
    const QString lista = lista_nueva();
    const QString uno = entrada(lista, "UNO", "1"), dos = entrada(lista, "DOS", "2");
    auto w = abrir(lista);
    ASSERT_TRUE(w);
    w->lstRegistros->poner_valor(dos);
    w->btnSegundo->click();
    w->chkActivo->setChecked(false);
    w->btnPrimero->click();
    // Both stay, in the list's order by key (which need not be the order written).
    const bool uno_primero = Datos::Catastro().tcomun_listado_x_idtabla(lista).texto(0, "Id_Registro") == uno;
    EXPECT_EQ(textos_lista(*w), uno_primero ? QStringList({"UNO", "DOS"}) : QStringList({"DOS", "UNO"}));
    // The saved entry stays selected after the list is reloaded, whatever its position.
    EXPECT_EQ(w->lstRegistros->valor(), dos);
    EXPECT_FALSE(w->chkActivo->isChecked());

    // The full list, inactive entry included, goes through the chooser's own filter, which must
    // leave the active one alone.
    const Cursor elegibles = frm_select_tcomun::entradas_activas(Datos::Catastro().tcomun_listado_x_idtabla(lista), true);
    EXPECT_EQ(claves(elegibles), QStringList({uno}));
    // The combo is created without a parent widget, so nothing else would delete it and the test
    // owns it.
    std::unique_ptr<cntrs_especificos::cmbtcomun> combo(cntrs_especificos::cmbtcomun::crear(nullptr, lista));
    ASSERT_TRUE(combo);
    EXPECT_TRUE(combo->poner_valor(uno));
    // Setting a value reports whether the entry was found, so false means that the inactive one is
    // not offered.
    EXPECT_FALSE(combo->poner_valor(dos));
}

// Takes the menu as stored in the database and opens the window for each list it names. It thereby
// ties three things together: the command text, the registered lists and the set of lists expected
// here.
TEST_F(TablaComun, CadaListaTieneSuEntradaDeMenuQueLaAbre) {
    const Cursor menu = filas("Select Comando From prg_menu Where Comando Like '%frm_tcomun%'");
    QStringList listas;
    for (int i = 0; i < menu.filas(); ++i) {
        // The command must parse into the window's name and exactly one argument, the list id,
        // which is then used to open it.
        const auto accion = comando_menu::analizar(menu.texto(i, "Comando"));
        ASSERT_TRUE(accion) << menu.texto(i, "Comando").toStdString();
        EXPECT_EQ(accion->nombre, "frm_tcomun");
        ASSERT_EQ(accion->argumentos.size(), 1);
        listas << accion->argumentos.first().toString();
        EXPECT_TRUE(abrir(listas.last())) << listas.last().toStdString();
    }
    // The query asks for no order, so the ids are sorted first. Comparing the whole sequence
    // catches a missing list, an extra one and one that appears twice.
    listas.sort();
    EXPECT_EQ(listas, QStringList({"ALM03", "ALM04", "ATC06", "ATC07", "ATC11", "CAT08", "CAT22", "CAT26", "CAT30",
                                   "CAT31", "CAT32", "CAT33", "CAT35", "CAT36", "CAT37", "CJA01", "GEN13", "GEN14",
                                   "GEN15", "LOG03", "OPE01", "VEH01", "VEH02", "VEH03", "VEH04", "VEH05"}));
    // An unregistered list would have left a message, so an empty record confirms that every
    // opening went through without one.
    EXPECT_TRUE(g_.guion.mostrados.empty());
}

}  // namespace
