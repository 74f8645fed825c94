// The person dialog, the document-type windows, the person chooser and the
// person finder, over document types of the test's own.
#include <gtest/gtest.h>

#include <QApplication>

#include "core/contexto.h"
#include "core/datos_base.h"
#include "core/entidades/entidades.h"
#include "core/mensajes.h"
#include "core/texto.h"
#include "datos/registry/datos_generales.h"
#include "registry/frm_buscar_persona.h"
#include "registry/frm_docidentidad_listado.h"
#include "registry/frm_personas_datos.h"
#include "registry/frm_personas_lsistado.h"
#include "registry/frm_proveedor_listado.h"
#include "registry/frm_sel_persona.h"
#include "tests/comun/ayuda_ui.h"
#include "tests/comun/entorno.h"
#include "tests/comun/sql_prueba.h"
#include "tests/comun/ventana_prueba.h"
#include "ui/base/ventanas.h"

namespace {

using prueba_ui::clave_unica;

// A document type of its own: for natural ("N"), legal ("J") or both ("NJ") persons.
QString tipo_documento(const QString& corta, int ancho, const QString& personas, int estado = 1) {
    // The type gets a fresh key on each call, so tests can add as many as they need without
    // clashing. EXPECT_GT only records a failed insert, so the key is returned even then and later
    // steps may fail as a consequence.
    Entidades::gen_docident d;
    d.Id_DocIdent() = clave_unica("D", 10);
    d.Desc_Larga() = "DOC " + corta;
    d.Desc_Corta() = corta;
    d.Ancho_Numeracion() = ancho;
    d.Id_Pais_Emision() = "PE";
    d.Pers_Natural() = personas.contains('N') ? 1 : 0;
    d.Pers_Juridica() = personas.contains('J') ? 1 : 0;
    d.Estado() = estado;
    EXPECT_GT(Datos::Generales().docidentidad_insertar(d), 0);
    return d.Id_DocIdent().t();
}

// The result has exactly ancho characters: right() keeps the last digits and rightJustified()
// fills a short number with sevens on the left. For a width of 11, 12345 becomes 77777712345; for
// a width of 8, 1234567890 becomes 34567890. The exact width matters because the finder holds the
// focus on a number of another width.
QString numero_unico(int ancho) {
    QString n = QString::number(prueba::numero_unico()).right(ancho);
    return n.rightJustified(ancho, '7');
}

// Inserts the row through the data layer, so none of the dialog's checks run. The mother's surname
// and first name are fixed, which is why the finder's rows are expected as the given surname
// followed by " MAMANI, ROSA". Returns the new key, to compare with what the windows show or
// return.
QString persona(const QString& tipo_doc, const QString& numero, const QString& personeria, const QString& ape,
                const QString& razon = {}, int estado = 1) {
    Entidades::gen_personas p;
    p.Id_Persona() = clave_unica("P", 10);
    p.Id_DocIdentidad() = tipo_doc;
    p.NumDocumento() = numero;
    p.Tipo_Personeria() = personeria;
    p.ApePat() = ape;
    p.ApeMat() = "MAMANI";
    p.Nombres() = "ROSA";
    p.RazSocial() = razon;
    p.Estado() = estado;
    EXPECT_GT(Datos::Generales().persona_insertar(p), 0);
    return p.Id_Persona().t();
}

// Counts by type and number together, whatever the state of the person. A result of 1 after a save
// shows that the stored row was updated and no second one was added.
int personas_con(const QString& tipo, const QString& numero) {
    return prueba::Sql()
        .ejecuta_sql_cursor("Select Id_Persona From gen_personas Where Id_DocIdentidad = ? And NumDocumento = ?",
                            {Valor(tipo), Valor(numero)})
        .filas();
}

// Blank entries are dropped, so a combo's empty first choice never reaches a comparison.
QStringList textos(const QComboBox* c) {
    QStringList r;
    for (int i = 0; i < c->count(); ++i)
        if (!c->itemText(i).trimmed().isEmpty()) r << c->itemText(i).trimmed();
    return r;
}
// Unlike the combo version, this keeps blank rows, so comparing with an exact list also catches an
// extra empty one.
QStringList textos(const QListWidget* l) {
    QStringList r;
    for (int i = 0; i < l->count(); ++i) r << l->item(i)->text().trimmed();
    return r;
}

// Qt emits activated only when the user picks an entry, not when code changes the index. The
// signal is therefore emitted by hand; without it the slots that react to the choice would not
// run.
void elegir_personeria(frm_personas_datos& w, const QString& tipo) {
    w.CmbPersoneria->poner_valor(tipo);
    emit w.CmbPersoneria->activated(w.CmbPersoneria->currentIndex());
}

// Shows the window and moves the focus, so that the leaving steps run.
void enfocar(QWidget* w, QWidget* control) {
    // A widget gets the focus only in an active window, hence show and activateWindow before
    // setFocus. Several event passes are made because handling one event can queue others.
    w->show();
    w->activateWindow();
    control->setFocus();
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

// Every test gets three document types of its own: natural with 8 digits, legal with 11, and an
// inactive natural one. The rows stay in the database afterwards, so the short names are unique
// and lists are searched for them instead of being compared whole.
class Personas : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIERE_SERVIDOR();
        ASSERT_TRUE(preparar_contexto());
        prueba_ui::usuario_de_prueba();
        corta_n = clave_unica("N", 7);
        corta_j = clave_unica("J", 7);
        corta_i = clave_unica("I", 7);
        natural = tipo_documento(corta_n, 8, "N");
        juridica = tipo_documento(corta_j, 11, "J");
        inactivo = tipo_documento(corta_i, 8, "N", 0);
    }
    // Googletest also runs this when SetUp stops at a fatal assertion, so the user is dropped in
    // that case too and does not carry over into the next test.
    void TearDown() override { app().oUser.reset(); }

    QString corta_n, corta_j, corta_i, natural, juridica, inactivo;
    // Records the messages shown. Googletest builds a new fixture for each test, so the record
    // starts afresh there; within a test it is cleared before an action whose messages are
    // compared exactly.
    mensajes::GuionActivo g_;
};

// The steps add up on one dialog: each supplies what the message before it asked for. In the third
// step the person type and the document type are set and the number is still empty, so only the
// number may be complained about. Six checks are run as a natural person; the seventh needs a
// legal one.
TEST_F(Personas, LasSieteComprobacionesEnOrdenYLoEscritoQueda) {
    auto w = prueba_ui::crear<frm_personas_datos>("frm_personas_datos");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Nuevo Registro de persona");
    EXPECT_TRUE(w->ChkActivo->isChecked());
    EXPECT_FALSE(w->ChkActivo->isEnabled());
    const QString numero = numero_unico(8);
    const struct {
        // The lambdas hold w and numero by reference, so both must live as long as this table.
        std::function<void()> paso;  // done before "Grabar"
        const char* mensaje;
    } pasos[] = {
        {[] {}, "Registre tipo de documento"},
        {[&] { elegir_personeria(*w, "N"); }, "Seleccione Documento de Identidad"},
        {[&] { w->CntDocumento->mostrar(natural, QString()); }, "Ingrese Numero de Identificacion"},
        {[&] { w->CntDocumento->TxtNumero->setText(numero); }, "Ingrese Apellidos Paterno"},
        {[&] { w->TxtApePat->setText("QUISPE"); }, "Ingrese Apellidos Materno"},
        {[&] { w->TxtApeMat->setText("HUAMAN"); }, "Ingrese Nombres"},
    };
    for (const auto& p : pasos) {
        p.paso();
        // With the record emptied first, the comparison below proves that a save stops at the
        // first failed check and shows that one message alone.
        g_.guion.mostrados.clear();
        EXPECT_FALSE(w->grabar()) << p.mensaje;
        EXPECT_EQ(g_.guion.textos(), QStringList{QString::fromUtf8(p.mensaje)});
        // A refused save leaves the dialog in new-record mode, so the next attempt still inserts.
        EXPECT_EQ(w->accion, "N");
    }
    EXPECT_EQ(w->CntDocumento->TxtNumero->text(), numero) << "a failed save keeps what was typed";
    EXPECT_EQ(w->TxtApeMat->text(), "HUAMAN");

    // The legal name is asked for instead of the three personal names, so the last check needs a
    // second dialog with a legal person and a legal document type.
    auto j = prueba_ui::crear<frm_personas_datos>("frm_personas_datos");
    elegir_personeria(*j, "J");
    j->CntDocumento->mostrar(juridica, numero_unico(11));
    g_.guion.mostrados.clear();
    EXPECT_FALSE(j->grabar());
    EXPECT_EQ(g_.guion.textos(), QStringList{QString::fromUtf8("Ingrese Razón Social")});
    j->TxtRazSocial->setText("AGUAS SAC");
    g_.guion.mostrados.clear();
    ASSERT_TRUE(j->grabar());
    EXPECT_EQ(g_.guion.textos(), QStringList{"Registro de persona grabado / actualizado"});
    // After a successful save retorno holds the person's key. The row is read back from the
    // database so that the stored values are checked, not the boxes.
    const auto p = Datos::aa_clase_base_datos_aa().cargar<Entidades::gen_personas>(j->retorno.toString());
    ASSERT_TRUE(p.Valido);
    EXPECT_EQ(p.Tipo_Personeria().t(), "J");
    EXPECT_EQ(p.RazSocial().t(), "AGUAS SAC");
    EXPECT_EQ(p.Estado().entero(), 1);
}

TEST_F(Personas, ElTipoDePersoneriaHabilitaSusCajasYSusDocumentos) {
    auto w = prueba_ui::crear<frm_personas_datos>("frm_personas_datos");
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->isAncestorOf(nullptr));
    w->TxtApePat->setText("GUARDADO");
    w->TxtRazSocial->setText("TAMBIEN");
    // nombres says whether the three name boxes are enabled; the legal name box must be the
    // opposite. The inactive type is expected under "N" because this dialog lists inactive types
    // too, while frm_seldocident leaves them out.
    const struct {
        const char* tipo;
        bool nombres;
        QStringList estan, no_estan;
    } casos[] = {
        {"N", true, {corta_n, corta_i}, {corta_j}},
        {"J", false, {corta_j}, {corta_n, corta_i}},
    };
    for (const auto& c : casos) {
        elegir_personeria(*w, c.tipo);
        for (auto* t : {w->TxtApePat, w->TxtApeMat, w->TxtNombres}) EXPECT_EQ(t->isEnabled(), c.nombres) << c.tipo;
        EXPECT_EQ(w->TxtRazSocial->isEnabled(), !c.nombres) << c.tipo;
        EXPECT_EQ(w->TxtApePat->text(), "GUARDADO") << "a disabled box keeps its text";
        EXPECT_EQ(w->TxtRazSocial->text(), "TAMBIEN");
        // The table can hold types added by other tests, so only the presence or absence of this
        // test's own short names is checked.
        const QStringList lista = textos(w->CntDocumento->CmbDoc);
        for (const QString& s : c.estan) EXPECT_TRUE(lista.contains(s)) << c.tipo << " " << s.toStdString();
        for (const QString& s : c.no_estan) EXPECT_FALSE(lista.contains(s)) << c.tipo << " " << s.toStdString();
        EXPECT_TRUE(w->CntDocumento->CmbDoc->valor().isEmpty()) << "the type emptied the chosen document";
    }
}

// The same stored person is reached in two ways: by leaving the number box and by saving directly.
// guardado carries the surname from one round to the next: "ROJAS" becomes "ROJAS LUNA", which the
// second dialog must load, and then "ROJAS LUNA SOL".
TEST_F(Personas, UnDocumentoRegistradoPasaAEdicionAlSalirYAlGrabar) {
    const QString numero = numero_unico(8);
    const QString id = persona(natural, numero, "N", "ROJAS");
    QString guardado = "ROJAS";
    for (bool saliendo : {true, false}) {
        auto w = prueba_ui::crear<frm_personas_datos>("frm_personas_datos");
        ASSERT_TRUE(w);
        elegir_personeria(*w, "N");
        w->CntDocumento->mostrar(natural, numero);
        // These names differ from the stored ones, so finding the stored surname later proves that
        // loading the person replaced what was typed.
        w->TxtApePat->setText("OTRO");
        w->TxtApeMat->setText("OTRO");
        w->TxtNombres->setText("OTRO");
        g_.guion.mostrados.clear();
        const QString aviso = "El " + corta_n + " " + numero + QString::fromUtf8(" ya ha sido registrado, se pasara al modo de edición");
        if (saliendo) {
            // The number box must hold the focus first; otherwise moving to the surname box would
            // not count as leaving it and no lookup would run.
            enfocar(w.get(), w->CntDocumento->TxtNumero);
            w->TxtApePat->setFocus();
            for (int i = 0; i < 5; ++i) QApplication::processEvents();
            EXPECT_EQ(g_.guion.textos(), QStringList{aviso});
        } else {
            // This first save returns false because it only switches to editing. Nothing typed is
            // stored until the second save below, after the user has seen the stored data.
            EXPECT_FALSE(w->grabar()) << "the save looks the document up and edits instead";
            EXPECT_EQ(g_.guion.textos(), QStringList{aviso});
        }
        EXPECT_EQ(w->accion, "E") << saliendo;
        EXPECT_EQ(w->TxtIdPersona->text(), id);
        EXPECT_EQ(w->TxtApePat->text(), guardado) << "the stored person is shown";
        // Once a stored person is loaded, the document that identifies it is locked, while the
        // active box, which is locked for a new record, opens.
        EXPECT_FALSE(w->CntDocumento->isEnabled());
        EXPECT_TRUE(w->ChkActivo->isEnabled());
        guardado += saliendo ? " LUNA" : " SOL";
        w->TxtApePat->setText(guardado);
        ASSERT_TRUE(w->grabar());
        EXPECT_EQ(w->retorno.toString(), id);
        EXPECT_EQ(personas_con(natural, numero), 1);
        EXPECT_EQ(Datos::aa_clase_base_datos_aa().cargar<Entidades::gen_personas>(id).ApePat().t(), guardado);
    }
}

TEST_F(Personas, UnSegundoIngresoDelMismoDocumentoSeRechaza) {
    const QString numero = numero_unico(8);
    persona(natural, numero, "N", "PRIMERA");
    // Another workstation that did not see the first: its insert goes straight to the database.
    Entidades::gen_personas p;
    // A new primary key, so the rejection can only come from the repeated document and not from a
    // repeated key.
    p.Id_Persona() = clave_unica("P", 10);
    p.Id_DocIdentidad() = natural;
    p.NumDocumento() = numero;
    p.Tipo_Personeria() = "N";
    p.ApePat() = "SEGUNDA";
    p.Estado() = 1;
    g_.guion.mostrados.clear();
    // The data layer itself refuses the duplicate with a result of zero or less and shows the
    // message, so the rule holds without the dialog's lookup.
    EXPECT_LE(Datos::Generales().persona_insertar(p), 0);
    EXPECT_TRUE(g_.guion.textos().join(' ').contains("El " + corta_n + " " + numero + " ya ha sido registrado"))
        << g_.guion.textos().join('|').toStdString();
    EXPECT_EQ(personas_con(natural, numero), 1);
    // The same number under another type is another document.
    p.Id_Persona() = clave_unica("P", 10);
    p.Id_DocIdentidad() = inactivo;
    EXPECT_GT(Datos::Generales().persona_insertar(p), 0);
    // Rows without a number hold no document to repeat.
    for (int i = 0; i < 2; ++i) {
        // The second round is the one that matters: it repeats both the type and the empty number
        // of the first, and must still be accepted.
        p.Id_Persona() = clave_unica("P", 10);
        p.NumDocumento() = QString();
        EXPECT_GT(Datos::Generales().persona_insertar(p), 0) << i;
    }
}

TEST_F(Personas, ElegirTipoDeDocumento) {
    auto w = prueba_ui::crear<frm_seldocident>("frm_seldocident", {"N"});
    ASSERT_TRUE(w);
    const QStringList lista = textos(w->lista);
    EXPECT_TRUE(lista.contains(corta_n));
    EXPECT_FALSE(lista.contains(corta_j)) << "a legal-person type never shows for N";
    EXPECT_FALSE(lista.contains(corta_i)) << "an inactive type is not offered";
    // Closing without a choice leaves false in retorno, which lets a caller tell a cancel from a
    // chosen type.
    w->cerrar();
    EXPECT_EQ(w->retorno, QVariant(false));
    // With an empty person type the window does not open, and the helper returns a null pointer.
    EXPECT_FALSE(prueba_ui::crear<frm_seldocident>("frm_seldocident", {""}));

    auto b = prueba_ui::crear<frm_buscar_persona>("frm_buscar_persona");
    ASSERT_TRUE(b);
    // The finder lists natural persons only, so its document box does not offer a type meant for
    // legal ones.
    EXPECT_FALSE(textos(b->CntDocumento->CmbDoc).contains(corta_j));
}

TEST_F(Personas, ElSelectorConservaSusCoincidenciasHastaTresCaracteres) {
    // 0x30 is the character '0', so the number is filled to seven digits: 42 gives QZ0000042. The
    // mark makes the searches below match just the two persons added here.
    const QString marca = "QZ" + QString::number(prueba::numero_unico()).rightJustified(7, QChar(0x30));
    persona(natural, numero_unico(8), "N", "A" + marca);
    persona(natural, numero_unico(8), "N", "B" + marca);
    auto w = prueba_ui::crear<frm_sel_persona>("frm_sel_persona");
    ASSERT_TRUE(w);
    // Dropping the first letter leaves text that starts no surname: "Z0000042" is found only
    // inside "AQZ0000042" and "BQZ0000042".
    w->filtro->setText(marca.mid(1));
    w->filtrar();
    EXPECT_EQ(w->lista->count(), 2) << "three or more characters match anywhere";
    // One or two characters start no new search, so the two rows of the previous search stay
    // although neither text matches them.
    for (const char* corto : {"X", "XY"}) {
        w->filtro->setText(corto);
        w->filtrar();
        EXPECT_EQ(w->lista->count(), 2) << corto;
    }
    // A text that matches nobody empties the list and turns the box red;
    // a match again turns it white.
    const auto fondo = [&] { return w->filtro->palette().color(QPalette::Base); };
    EXPECT_EQ(fondo(), QColor(Qt::white));
    // The text is longer than either stored surname and ends in letters they lack, so nobody can
    // match.
    w->filtro->setText(marca + "ZZZ");
    w->filtrar();
    EXPECT_EQ(w->lista->count(), 0);
    EXPECT_EQ(fondo(), QColor(178, 10, 10));
    w->filtro->setText(marca);
    w->filtrar();
    EXPECT_EQ(w->lista->count(), 2);
    EXPECT_EQ(fondo(), QColor(Qt::white));
}

// "Editar" with no current row opens the list's dialog for a new record.
TEST_F(Personas, EditarSinFilaAbreElDialogoDeUnRegistroNuevo) {
    const struct {
        const char* lista;
        const char* titulo_nuevo;
    } casos[] = {
        {"frm_personas_lsistado", "Nuevo Registro de persona"},
        {"frm_docidentidad_listado", "Registro de Documento de Identidad"},
        {"frm_proveedor_listado", "Agregar nuevo registro de proveedor"},
    };
    for (const auto& c : casos) {
        // The window is created by name but handled as the common list base, which lets one loop
        // cover all three lists.
        auto w = prueba_ui::crear<controles_base::frm_listado>(c.lista);
        ASSERT_TRUE(w) << c.lista;
        w->show();
        // An invalid index clears the grid's current row. The empty key asserted next is the
        // precondition of the test: with a current row the button would have a record to edit.
        w->grilla->setCurrentIndex(QModelIndex());
        ASSERT_TRUE(w->clave_actual().isEmpty()) << c.lista;
        QString titulo, accion;
        // The handler is set before the click that opens the dialog. It copies the title and mode
        // out before closing, since they are compared after the click.
        prueba_ui::cuando_abra([&](QWidget* d) {
            titulo = d->windowTitle();
            // static_cast makes no check at run time, so every list in the table must open a
            // dialog derived from frm_base.
            auto* b = static_cast<controles_base::frm_base*>(d);
            accion = b->accion;
            b->cerrar();
        });
        w->btneditar->click();
        EXPECT_EQ(titulo, QString::fromUtf8(c.titulo_nuevo)) << c.lista;
        EXPECT_EQ(accion, "N") << c.lista;
    }
}

TEST_F(Personas, CadaControlDelBuscadorRecibeElClic) {
    auto w = prueba_ui::crear<frm_buscar_persona>("frm_buscar_persona");
    ASSERT_TRUE(w);
    // Comparing the joined names with an empty string, instead of testing for an empty list, makes
    // a failure print the covered controls.
    EXPECT_EQ(prueba_ui::tapados(w.get()).join(", ").toStdString(), "");
}

TEST_F(Personas, ElBuscador) {
    const QString marca = "QW" + QString::number(prueba::numero_unico()).rightJustified(7, QChar(0x30));
    const QString numero = numero_unico(8);
    // Three persons share the mark: an inactive natural one, an active natural one with "X" in
    // front, and a legal one with "Y" in front. Together they show that the state does not filter
    // the results while the person type does.
    const QString id = persona(natural, numero, "N", marca, {}, 0);
    persona(natural, numero_unico(8), "N", "X" + marca);
    persona(natural, numero_unico(8), "J", "Y" + marca, "EMPRESA " + marca);
    auto w = prueba_ui::crear<frm_buscar_persona>("frm_buscar_persona");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Busqueda de Personas Registradas");
    // "X" is the return value while nobody has been chosen; the end of this test relies on it to
    // see that a person came back.
    EXPECT_EQ(w->retorno.toString(), "X");

    // By document: a number of another width keeps the focus.
    enfocar(w.get(), w->CntDocumento->CmbDoc);
    // Five digits are given where the type calls for eight, so leaving the box must put the focus
    // back on it.
    w->CntDocumento->mostrar(natural, numero.left(5));
    enfocar(w.get(), w->CntDocumento->TxtNumero);
    w->OptModo->setFocus();
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    EXPECT_TRUE(w->CntDocumento->TxtNumero->hasFocus());
    // With all eight digits the focus may leave, and leaving is what runs the search by document;
    // no button is pressed.
    w->CntDocumento->TxtNumero->setText(numero);
    w->OptModo->setFocus();
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    EXPECT_EQ(textos(w->LstResultado), QStringList{marca + " MAMANI, ROSA"}) << "an inactive person is listed";
    EXPECT_EQ(w->LstResultado->valor(), id);

    // An unregistered document.
    g_.guion.mostrados.clear();
    w->CntDocumento->mostrar(natural, numero_unico(8));
    // A failed search clears both the document type and the number, so the next one starts from an
    // empty document.
    w->buscar_documento();
    EXPECT_EQ(g_.guion.textos(), QStringList{"El documento consultado no ha sido registrado"});
    EXPECT_TRUE(w->CntDocumento->CmbDoc->valor().isEmpty());
    EXPECT_TRUE(w->CntDocumento->TxtNumero->text().isEmpty());

    // By names.
    w->OptModo->poner_valor(2);
    w->poner_modo(2);
    EXPECT_EQ(w->LblBusqueda->text(), "Nombres y Apellidos");
    // Lists are compared in order, so the plain mark must come before the one with "X". Two
    // characters give an empty list here, unlike the chooser, which keeps its earlier rows.
    const struct {
        QString texto;
        QStringList lista;
    } casos[] = {
        {marca, {marca + " MAMANI, ROSA", "X" + marca + " MAMANI, ROSA"}},
        {marca.left(2), {}},
        {"Y" + marca, {}},  // the legal person is never listed
        {marca.mid(1), {marca + " MAMANI, ROSA", "X" + marca + " MAMANI, ROSA"}},
    };
    for (const auto& c : casos) {
        // Changing the text is enough to refresh the list; no search method is called before the
        // rows are read.
        w->TxtNombres->setText(c.texto);
        EXPECT_EQ(textos(w->LstResultado), c.lista) << c.texto.toStdString();
    }

    // A legal person saved through the add button is returned.
    const QString ruc = numero_unico(11);
    prueba_ui::cuando_abra([&](QWidget* d) {
        // A fatal assertion inside a lambda leaves only the lambda. If another window opened, the
        // cast gives null, this handler stops, and the test goes on to the checks after agregar().
        auto* p = dynamic_cast<frm_personas_datos*>(d);
        ASSERT_TRUE(p);
        elegir_personeria(*p, "J");
        enfocar(p, p->CntDocumento->CmbDoc);  // the type list left, as the user tabs on
        p->CntDocumento->mostrar(juridica, ruc);
        p->TxtRazSocial->setText("NUEVA " + marca);
        p->grabar();
    });
    g_.guion.mostrados.clear();
    w->agregar();
    // The result of the save inside the dialog is not checked there. A key other than "X" shows
    // that it succeeded and that the finder passed the new person on.
    const QString nueva = w->retorno.toString();
    EXPECT_NE(nueva, "X") << g_.guion.textos().join('|').toStdString();
    EXPECT_EQ(Datos::aa_clase_base_datos_aa().cargar<Entidades::gen_personas>(nueva).NumDocumento().t(), ruc);
}

TEST_F(Personas, DocumentoDeIdentidadComprobacionesYGrabado) {
    // This first window serves only to check the opening state; the steps below use a second one.
    auto w = prueba_ui::crear<frm_docidentidad_datos>("frm_docidentidad_datos");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Registro de Documento de Identidad");
    EXPECT_TRUE(w->ChkActivo->isChecked());
    EXPECT_FALSE(w->ChkActivo->isEnabled());
    const QString corta = clave_unica("C", 7);
    Entidades::snt_paises pais;
    pais.Id_Pais() = clave_unica("S", 10);
    pais.Cod_Iso2() = "ZZ";
    pais.Desc_Larga() = "PAIS " + pais.Id_Pais().t();
    pais.Estado() = 1;
    ASSERT_GT(Datos::aa_clase_base_datos_aa().insertar(pais), 0);
    // The window is created again after the country is inserted, so that its country list can
    // contain the new row.
    w = prueba_ui::crear<frm_docidentidad_datos>("frm_docidentidad_datos");
    const struct {
        std::function<void()> paso;
        const char* mensaje;
    } pasos[] = {
        {[] {}, "Ingrese Descripción Larga"},
        {[&] { w->TxtDescLarga->setText("CARNET"); }, "Ingrese Descripción Corta"},
        {[&] { w->TxtDescCorta->setText(corta); }, "Seleccione País de Emisión"},
        {[&] { ASSERT_TRUE(w->CmbPais->poner_valor(pais.Id_Pais().t())); }, "Seleccione al menos un tipo de personeria"},
    };
    for (const auto& p : pasos) {
        p.paso();
        g_.guion.mostrados.clear();
        EXPECT_FALSE(w->grabar()) << p.mensaje;
        EXPECT_EQ(g_.guion.textos(), QStringList{QString::fromUtf8(p.mensaje)});
    }
    // One of the two person types satisfies the last check. Natural stays unchecked and is
    // expected back as 0.
    w->ChkJuridica->setChecked(true);
    w->SpnAncho->setValue(9);
    g_.guion.mostrados.clear();
    ASSERT_TRUE(w->grabar());
    EXPECT_EQ(g_.guion.textos(), QStringList{"Datos del documento de identidad grabados / actualziados"});
    const auto d = Datos::aa_clase_base_datos_aa().cargar<Entidades::gen_docident>(w->retorno.toString());
    ASSERT_TRUE(d.Valido);
    EXPECT_EQ(d.Desc_Corta().t(), corta);
    EXPECT_EQ(d.Ancho_Numeracion().entero(), 9);
    EXPECT_EQ(d.Pers_Natural().entero(), 0);
    EXPECT_EQ(d.Estado().entero(), 1);

    // Passing a key opens the stored type for editing, which changes the title and unlocks the
    // active box.
    auto e = prueba_ui::crear<frm_docidentidad_datos>("frm_docidentidad_datos", {d.Id_DocIdent().t()});
    ASSERT_TRUE(e);
    EXPECT_EQ(e->windowTitle(), QString::fromUtf8("Edición de Documento de Identidad"));
    EXPECT_TRUE(e->ChkActivo->isEnabled());
    EXPECT_EQ(e->TxtDescCorta->text(), corta);
    EXPECT_EQ(e->CmbPais->valor(), pais.Id_Pais().t());
}

}  // namespace
