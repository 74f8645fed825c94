// Operating routes: the route dialog's checks in order, what a new and an
// edited route store and audit; the routes window's sublot lines (one route
// per sublot, also against a second workstation), their removal and the
// cases without a current route; the sublot picker's lists and checks.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QModelIndex>

#include "core/contexto.h"
#include "core/datos_base.h"
#include "core/entidades/entidades.h"
#include "core/mensajes.h"
#include "datos/operations/datos_operaciones.h"
#include "datos/registry/datos_catastro.h"
#include "operations/frm_rutas.h"
#include "tests/comun/a_la_vez.h"
#include "tests/comun/ayuda_ui.h"
#include "tests/comun/entorno.h"
#include "tests/comun/sql_prueba.h"
#include "tests/comun/ventana_prueba.h"
#include "ui/base/ventanas.h"

namespace {

// Reads the tables directly, apart from the windows under test, with the values bound to the ?
// marks in order.
Cursor filas(const QString& sentencia, const std::vector<Valor>& valores = {}) {
    return prueba::Sql().ejecuta_sql_cursor(sentencia, valores);
}

// Takes the first line found, which is enough while a sublot has at most one. With no line the
// text is empty, and the removal test relies on that.
QString ruta_de(const QString& sublote) {
    return filas("Select Id_Ruta From ope_rutas_det Where Id_SubLote = ?", {sublote}).texto(0, "Id_Ruta");
}

// The helpers store lots, sublots and routes through the data layer under new keys. Tests find
// their rows by key and not by position, since the tables may hold other rows as well.
class Rutas : public ::testing::Test {
protected:
    // The server and the context come before anything else because the helpers below write to the
    // database; a context that fails to start ends the test here.
    void SetUp() override {
        REQUIERE_SERVIDOR();
        ASSERT_TRUE(preparar_contexto());
        prueba_ui::usuario_de_prueba(true);
    }
    // Returns the texts shown since the last call and clears them, so a message left unread would
    // turn up in the next comparison.
    QStringList mostrados() {
        const QStringList r = g_.guion.textos();
        g_.guion.mostrados.clear();
        return r;
    }
    // State 1 makes the lot active and 0 inactive. The insert is checked with EXPECT because a
    // fatal ASSERT cannot be used in a function that returns a value.
    static QString lote(const QString& descripcion, int estado) {
        Entidades::cat_lotes l;
        l.Id_Lote() = prueba::clave_unica("L", 10);
        l.Descripcion() = descripcion;
        l.Estado() = estado;
        EXPECT_GT(Datos::Catastro().lotes_insertar(l), 0);
        return l.Id_Lote().t();
    }
    // The sublot belongs to the lot whose key is given, so the lot is made first.
    static QString sublote(const QString& lote, const QString& descripcion, int estado) {
        Entidades::cat_sublote s;
        s.Id_SubLote() = prueba::clave_unica("S", 10);
        s.Id_Lote() = lote;
        s.Descripcion() = descripcion;
        s.Estado() = estado;
        EXPECT_GT(Datos::Catastro().sublote_insertar(s), 0);
        return s.Id_SubLote().t();
    }
    // Makes an active route with measuring as its one action, which also meets the dialog's rule
    // of at least one action. The dialog is not involved, so none of its messages are left in the
    // record.
    static QString ruta(const QString& descripcion) {
        Entidades::ope_rutas_cab r;
        r.Id_Ruta() = prueba::clave_unica("R", 10);
        r.Desc_Ruta() = descripcion;
        r.Codigo() = "PRUEBA";
        r.Anotacion() = "";
        r.Medicion() = 1;
        r.Reparto() = 0;
        r.Corte() = 0;
        r.Estado() = 1;
        EXPECT_GT(Datos::Operaciones().rutacab_insertar(r), 0);
        return r.Id_Ruta().t();
    }
    // The routes window standing on the route.
    static std::unique_ptr<frm_rutas_operativas> ventana_en(const QString& ruta) {
        // The route has to be stored before this call, because the window is expected to find it
        // in the list it loads when created. A window that could not be made comes back null, and
        // the callers assert on it.
        auto w = prueba_ui::crear<frm_rutas_operativas>("frm_rutas_operativas");
        if (!w) return w;
        const int fila = controles_base::fila_de_clave(w->grilla->cursor(), "Id_Ruta", ruta);
        EXPECT_GE(fila, 0) << ruta.toStdString();
        // Selecting the row makes the route current; the sublot grid and the add and remove
        // buttons follow it.
        w->grilla->selectRow(fila);
        return w;
    }
    // The picker, when it opens, hands back the sublot.
    static void elegir_al_abrir(const QString& lote, const QString& sublote) {
        // Set up before the click on the add button. The lot is set before the sublot because the
        // sublot list is empty until a lot is chosen. Both keys are captured by value, as the step
        // runs after this method has returned.
        prueba_ui::cuando_abra([lote, sublote](QWidget* v) {
            auto* p = static_cast<frm_datos_ruta_detalle*>(v);
            p->CmbLote->poner_valor(lote);
            p->CmbSubLote->poner_valor(sublote);
            p->registrar();
        });
    }
    // Keeps the order of the grid's rows, so comparing the result checks the sorting as well as
    // the content.
    static QStringList sublotes_mostrados(const frm_rutas_operativas& w) {
        QStringList r;
        const Cursor& c = w.GrdSublotes->cursor();
        for (int i = 0; i < c.filas(); ++i) r << c.texto(i, "Id_SubLote");
        return r;
    }
    // Stands in for the person at the screen during a test: the texts shown are collected in
    // guion.mostrados, and questions are answered from guion.respuestas_mensaje.
    mensajes::GuionActivo g_;
};

// ---- route dialog

TEST_F(Rutas, RutaNuevaRevisaEnOrdenGrabaActivaYSeAuditaAlCrearseYAlEditarse) {
    auto w = prueba_ui::crear<frm_rutascab_datos>("frm_rutascab_datos");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->accion, "N");
    EXPECT_EQ(w->windowTitle(), "Registro de nueva ruta");
    // A new route is active and the box is locked; only the edit dialog further down lets it be
    // unticked.
    EXPECT_TRUE(w->ChkActivo->isChecked());
    EXPECT_FALSE(w->ChkActivo->isEnabled());
    EXPECT_EQ(w->TxtDescripcion->maxLength(), 90);
    EXPECT_EQ(w->TxtCodigo->maxLength(), 15);

    const QString descripcion = "RUTA DE PRUEBA " + prueba::clave_unica("Q", 6);
    // Each pair holds the step that fills a field and the message expected while that field is
    // still missing.
    const std::pair<std::function<void()>, const char*> pasos[] = {
        {[&] { w->TxtDescripcion->setText(descripcion); }, "Ingrese descripción"},
        {[&] { w->TxtCodigo->setText("RP01"); }, "Ingrese Codigo"},
        {[&] {
             w->ChkMedicion->setChecked(true);
             w->ChkReparto->setChecked(true);
             w->ChkCorte->setChecked(true);
         },
         "Seleccione al menos una opcion de acción"},
    };
    // The save is tried before the field is filled. The first round lacks everything and only the
    // description is asked for; once that is filled the second round reaches the code, and the
    // third the actions.
    for (const auto& [llenar, mensaje] : pasos) {
        EXPECT_FALSE(w->grabar());
        EXPECT_EQ(mostrados(), QStringList({QString::fromUtf8(mensaje)}));
        llenar();
    }
    w->EdtAnotacion->setPlainText("  cubre la zona baja  ");
    // Setting the text from code does not move the focus, so the event a user causes by leaving
    // the note is sent by hand. The note typed in small letters with blanks around it is then
    // stored as "CUBRE LA ZONA BAJA".
    QFocusEvent salida(QEvent::FocusOut);
    QApplication::sendEvent(w->EdtAnotacion, &salida);
    ASSERT_TRUE(w->grabar());
    EXPECT_EQ(mostrados(), QStringList({"Datos de la ruta grabada / actualizada"}));
    const QString clave = w->retorno.toString();
    ASSERT_EQ(clave.size(), 10);
    const Cursor r = filas("Select * From ope_rutas_cab Where Id_Ruta = ?", {clave});
    ASSERT_EQ(r.filas(), 1);
    EXPECT_EQ(r.texto(0, "Desc_Ruta"), descripcion);
    EXPECT_EQ(r.texto(0, "Codigo"), "RP01");
    EXPECT_EQ(r.texto(0, "Anotacion"), "CUBRE LA ZONA BAJA");
    for (const char* columna : {"Medicion", "Reparto", "Corte", "Estado"})
        EXPECT_EQ(r.valor(0, columna).entero(), 1) << columna;

    // The key passed at creation is what turns the dialog to editing: mode "E" instead of "N",
    // with the stored values loaded.
    auto e = prueba_ui::crear<frm_rutascab_datos>("frm_rutascab_datos", {clave});
    ASSERT_TRUE(e);
    EXPECT_EQ(e->accion, "E");
    EXPECT_EQ(e->windowTitle(), QString::fromUtf8("Edición de datos de ruta"));
    EXPECT_EQ(e->TxtIdRuta->text(), clave);
    EXPECT_EQ(e->TxtCodigo->text(), "RP01");
    EXPECT_TRUE(e->ChkCorte->isChecked());
    ASSERT_TRUE(e->ChkActivo->isEnabled());
    // Measuring stays ticked, so the rule of at least one action still holds and the save goes
    // through with the route inactive.
    e->ChkActivo->setChecked(false);
    e->ChkReparto->setChecked(false);
    e->ChkCorte->setChecked(false);
    ASSERT_TRUE(e->grabar());
    // An edit keeps the key; the two reads that follow find the same row and its audit entries by
    // it.
    EXPECT_EQ(e->retorno.toString(), clave);
    const Cursor m = filas("Select Estado, Medicion, Reparto, Corte From ope_rutas_cab Where Id_Ruta = ?", {clave});
    EXPECT_EQ(m.valor(0, "Estado").entero(), 0);
    EXPECT_EQ(m.valor(0, "Reparto").entero(), 0);
    EXPECT_EQ(m.valor(0, "Medicion").entero(), 1);

    // Sorted by entry number, the creation (0001) comes before the edit (0002). There are exactly
    // two entries: the three refused saves left none under this key.
    const Cursor b =
        filas("Select Id_Accion From seg_bitacora Where Id_Tabla = 'OPE05' And Id_RegAfecto = ? Order By Id_Registro",
              {clave});
    ASSERT_EQ(b.filas(), 2);
    EXPECT_EQ(b.texto(0, "Id_Accion"), "0001");
    EXPECT_EQ(b.texto(1, "Id_Accion"), "0002");
}

// Codes and descriptions carry no uniqueness rule; a refused save keeps the
// dialog open with what was typed, and a further attempt takes a further key.
TEST_F(Rutas, DosRutasPuedenLlevarElMismoCodigo) {
    // A code made for this test, so the count at the end covers the two routes saved here and no
    // others.
    const QString codigo = prueba::clave_unica("C", 8);
    QStringList claves;
    for (int i = 0; i < 2; ++i) {
        auto w = prueba_ui::crear<frm_rutascab_datos>("frm_rutascab_datos");
        ASSERT_TRUE(w);
        w->TxtDescripcion->setText("RUTA REPETIDA");
        w->TxtCodigo->setText(codigo);
        w->ChkMedicion->setChecked(true);
        ASSERT_TRUE(w->grabar()) << i;
        claves << w->retorno.toString();
    }
    EXPECT_NE(claves[0], claves[1]);
    EXPECT_EQ(filas("Select Id_Ruta From ope_rutas_cab Where Codigo = ?", {codigo}).filas(), 2);
}

// ---- routes window

TEST_F(Rutas, VentanaListaLasRutasInactivasTambienYMuestraLosSublotesDeLaActual) {
    const QString l = lote("LOTE VENTANA", 1);
    const QString s1 = sublote(l, "SUBLOTE UNO", 1), s2 = sublote(l, "SUBLOTE DOS", 1);
    const QString activa = ruta("RUTA CON SUBLOTES");
    // Filled in by hand because the ruta() helper always stores an active route.
    Entidades::ope_rutas_cab inactiva;
    inactiva.Id_Ruta() = prueba::clave_unica("R", 10);
    inactiva.Desc_Ruta() = "RUTA INACTIVA";
    inactiva.Codigo() = "INA";
    inactiva.Anotacion() = "";
    inactiva.Medicion() = 1;
    inactiva.Reparto() = 0;
    inactiva.Corte() = 0;
    inactiva.Estado() = 0;
    ASSERT_GT(Datos::Operaciones().rutacab_insertar(inactiva), 0);
    for (const QString& s : {s1, s2}) {
        Entidades::ope_rutas_det d;
        d.Id_Ruta() = activa;
        d.Id_SubLote() = s;
        ASSERT_GT(Datos::Operaciones().rutasdet_insertar(d), 0);
    }

    // Created after the inserts, so that its first load already includes the new routes and their
    // lines.
    auto w = prueba_ui::crear<frm_rutas_operativas>("frm_rutas_operativas");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Control y Registro de Rutas");
    EXPECT_EQ(w->btnnuevo->text(), "Agregar Ruta");
    EXPECT_EQ(w->btneditar->text(), "Editar Ruta");
    // The blank at the end of the description heading belongs to the expected text.
    const QStringList encabezados = {"Id. Ruta", QString::fromUtf8("Descripción "), QString::fromUtf8("Código de Ruta"), "Activo"};
    for (int i = 0; i < encabezados.size(); ++i)
        EXPECT_EQ(w->grilla->model()->headerData(i, Qt::Horizontal).toString(), encabezados[i]);
    EXPECT_EQ(w->GrdSublotes->model()->headerData(0, Qt::Horizontal).toString(), "Lote ");
    EXPECT_EQ(w->GrdSublotes->model()->headerData(1, Qt::Horizontal).toString(), "Sublote");
    EXPECT_GE(controles_base::fila_de_clave(w->grilla->cursor(), "Id_Ruta", inactiva.Id_Ruta().t()), 0);
    // The first route is current, its sublots shown.
    EXPECT_EQ(w->grilla->fila_actual(), 0);
    // Which route comes first depends on what the table holds, so the number of lines is compared
    // with the data layer's answer and not with a fixed figure.
    const QString primera = w->grilla->cursor().texto(0, "Id_Ruta");
    EXPECT_EQ(w->GrdSublotes->cursor().filas(), Datos::Operaciones().sublotes_x_ruta(primera).filas());

    w->grilla->selectRow(controles_base::fila_de_clave(w->grilla->cursor(), "Id_Ruta", activa));
    // The lines were stored as UNO, DOS and are shown as DOS, UNO: the lot is the same for both,
    // so the sublot description decides.
    EXPECT_EQ(sublotes_mostrados(*w), QStringList({s2, s1})) << "by lot and sublot description";
    EXPECT_EQ(w->GrdSublotes->cursor().texto(0, "Lote"), "LOTE VENTANA");
    // Moving to a route without lines has to empty the grid; the two lines of the previous route
    // must not stay behind.
    w->grilla->selectRow(controles_base::fila_de_clave(w->grilla->cursor(), "Id_Ruta", inactiva.Id_Ruta().t()));
    EXPECT_TRUE(sublotes_mostrados(*w).isEmpty());
}

// A sublot stands in one route: a second line for it, in the same route or
// another, is refused with the window's text and nothing is written.
TEST_F(Rutas, UnSubloteEstaEnUnaSolaRuta) {
    const QString l = lote("LOTE UNICO", 1);
    const QString s = sublote(l, "SUBLOTE UNICO", 1);
    const QString a = ruta("RUTA A"), b = ruta("RUTA B");
    auto w = ventana_en(a);
    ASSERT_TRUE(w);
    // The answer to the picker is laid down first, because the click opens it and returns once it
    // has been dealt with.
    elegir_al_abrir(l, s);
    w->btnagregar->click();
    EXPECT_TRUE(mostrados().isEmpty()) << "no success message";
    EXPECT_EQ(ruta_de(s), a);
    EXPECT_EQ(sublotes_mostrados(*w), QStringList({s}));

    // The sublot already stands in route a. Adding it again to a and then to b must end the same
    // way: one message, one line, and that line still in a.
    for (const QString& otra : {a, b}) {
        SCOPED_TRACE(otra == a ? "la misma ruta" : "otra ruta");
        w->grilla->selectRow(controles_base::fila_de_clave(w->grilla->cursor(), "Id_Ruta", otra));
        elegir_al_abrir(l, s);
        w->btnagregar->click();
        EXPECT_EQ(mostrados(), QStringList({"El Registro del sublote ya esta registrado"}));
        EXPECT_EQ(filas("Select Id_Ruta From ope_rutas_det Where Id_SubLote = ?", {s}).filas(), 1);
        EXPECT_EQ(ruta_de(s), a);
    }
}

// The check before the insert leaves a moment in which another workstation
// may store the same sublot: the insert itself refuses it, with the same
// text and not the server's, whichever of two inserts at once comes second.
TEST_F(Rutas, ElSubloteQueOtraEstacionGraboEntretantoSeRechazaConElTextoDeLaVentana) {
    const QString l = lote("LOTE CARRERA", 1);
    const QString a = ruta("RUTA CARRERA A"), b = ruta("RUTA CARRERA B");
    const QString s = sublote(l, "SUBLOTE CARRERA", 1);
    // This line goes in through the data layer, without the window and its check, as if another
    // workstation had stored it.
    Entidades::ope_rutas_det primera;
    primera.Id_Ruta() = b;
    primera.Id_SubLote() = s;
    ASSERT_GT(Datos::Operaciones().rutasdet_insertar(primera), 0);
    // The copy keeps the sublot and changes the route alone, so the sublot is what the second
    // insert is refused for.
    Entidades::ope_rutas_det segunda = primera;
    segunda.Id_Ruta() = a;
    // A refused insert returns zero or less, and its message is shown from inside the call.
    EXPECT_LE(Datos::Operaciones().rutasdet_insertar(segunda), 0);
    EXPECT_EQ(mostrados(), QStringList({"El Registro del sublote ya esta registrado"})) << "the procedure's text alone";
    EXPECT_EQ(ruta_de(s), b);

    // Repeated because the order of two simultaneous inserts differs from run to run. Each round
    // needs a sublot of its own, as the one before is already taken.
    for (int ronda = 0; ronda < 4; ++ronda) {
        SCOPED_TRACE(ronda);
        const QString otro = sublote(l, "SUBLOTE A LA VEZ", 1);
        Entidades::ope_rutas_det en_a, en_b;
        en_a.Id_Ruta() = a;
        en_b.Id_Ruta() = b;
        en_a.Id_SubLote() = en_b.Id_SubLote() = otro;
        const auto [ra, rb] = prueba::a_la_vez(prueba::llamada("operutasdet_insertar", en_a),
                                               prueba::llamada("operutasdet_insertar", en_b));
        // Exactly one of the two must succeed. Both succeeding would put the sublot in two routes,
        // and both failing would leave it in none.
        ASSERT_NE(ra.ok, rb.ok);
        // Picks the result of the insert that lost, whichever it was. The text only has to be
        // contained in the error, so other words around it do no harm.
        EXPECT_TRUE((ra.ok ? rb : ra).error.contains("El Registro del sublote ya esta registrado"))
            << (ra.ok ? rb : ra).error.toStdString();
        EXPECT_EQ(filas("Select Id_Ruta From ope_rutas_det Where Id_SubLote = ?", {otro}).filas(), 1);
    }
}

TEST_F(Rutas, QuitarPreguntaBorraLaLineaDeLaRutaYRefresca) {
    const QString l = lote("LOTE QUITAR", 1);
    const QString s1 = sublote(l, "SUBLOTE QUITAR 1", 1), s2 = sublote(l, "SUBLOTE QUITAR 2", 1);
    const QString r = ruta("RUTA QUITAR");
    for (const QString& s : {s1, s2}) {
        Entidades::ope_rutas_det d;
        d.Id_Ruta() = r;
        d.Id_SubLote() = s;
        ASSERT_GT(Datos::Operaciones().rutasdet_insertar(d), 0);
    }
    auto w = ventana_en(r);
    ASSERT_TRUE(w);
    // Both descriptions differ in the final digit, so s1 is row 0 and s2 row 1; the selections
    // below depend on this order.
    ASSERT_EQ(sublotes_mostrados(*w), QStringList({s1, s2}));

    w->GrdSublotes->selectRow(1);
    // The answer is laid down before the click, since the question comes up during it. With "N"
    // the question is the only message and the line stays.
    g_.guion.respuestas_mensaje = {"N"};
    w->btnquitar->click();
    EXPECT_EQ(mostrados(), QStringList({"Confirme que se va eliminar el detalle"}));
    EXPECT_EQ(ruta_de(s2), r);

    // The row is selected again, so this step does not depend on where the refused one left the
    // grid.
    w->GrdSublotes->selectRow(1);
    g_.guion.respuestas_mensaje = {"S"};
    w->btnquitar->click();
    EXPECT_EQ(mostrados(), QStringList({"Confirme que se va eliminar el detalle", "Se ha eliminado el el sublote de la ruta"}));
    // An empty route means that s2 has no line left. The line of s1 in the same route shows that
    // the removal took the selected sublot and not the whole route.
    EXPECT_TRUE(ruta_de(s2).isEmpty());
    EXPECT_EQ(ruta_de(s1), r);
    EXPECT_EQ(sublotes_mostrados(*w), QStringList({s1}));
}

// Without a current route, "Editar Ruta" opens a new route and the add
// button opens nothing and writes nothing.
TEST_F(Rutas, SinRutaActualEditarAbreUnaNuevaYAgregarNoHaceNada) {
    auto w = prueba_ui::crear<frm_rutas_operativas>("frm_rutas_operativas");
    ASSERT_TRUE(w);
    // The window starts on its first route, so the current row is taken away with an invalid index
    // to reach the case without one.
    w->grilla->setCurrentIndex(QModelIndex());
    ASSERT_TRUE(w->clave_actual().isEmpty());
    {
        // The watcher ends with this block, before the edit button opens a dialog that is
        // expected.
        prueba_ui::Vigia vigia;
        w->btnagregar->click();
        EXPECT_TRUE(vigia.mostradas.empty());
    }
    QString modo;
    // Notes the mode while the dialog is open and then cancels, so no route is saved. Capturing by
    // reference works because the variable outlives the click that runs this step.
    prueba_ui::cuando_abra([&modo](QWidget* v) {
        auto* d = static_cast<frm_rutascab_datos*>(v);
        modo = d->accion;
        d->cancelar();
    });
    w->btneditar->click();
    EXPECT_EQ(modo, "N");
}

// A route saved from the window becomes its current row.
TEST_F(Rutas, AgregarRutaRecargaEnLaRutaGrabada) {
    auto w = prueba_ui::crear<frm_rutas_operativas>("frm_rutas_operativas");
    ASSERT_TRUE(w);
    QString clave;
    // The key is read inside the step, while the dialog still exists; after the click it may be
    // gone.
    prueba_ui::cuando_abra([&clave](QWidget* v) {
        auto* d = static_cast<frm_rutascab_datos*>(v);
        d->TxtDescripcion->setText("ZZZ RUTA NUEVA DESDE LA VENTANA");
        d->TxtCodigo->setText("ZZ");
        d->ChkReparto->setChecked(true);
        d->grabar();
        clave = d->retorno.toString();
    });
    w->btnnuevo->click();
    ASSERT_EQ(clave.size(), 10);
    EXPECT_EQ(w->clave_actual(), clave);
    EXPECT_TRUE(sublotes_mostrados(*w).isEmpty());
}

// ---- sublot picker

TEST_F(Rutas, SelectorOfreceLotesActivosYTodosLosSublotesDelLotePorDescripcion) {
    const QString sufijo = prueba::clave_unica("Q", 6);
    const QString activo = lote("LOTE ACTIVO " + sufijo, 1), inactivo = lote("LOTE INACTIVO " + sufijo, 0);
    // B is stored before A, and A is inactive. Finding A first and B second in the list shows that
    // the description sets the order and that a sublot's state does not keep it out.
    sublote(activo, "B SUBLOTE " + sufijo, 1);
    const QString sa = sublote(activo, "A SUBLOTE " + sufijo, 0);
    sublote(inactivo, "C SUBLOTE " + sufijo, 1);

    auto p = prueba_ui::crear<frm_datos_ruta_detalle>("frm_datos_ruta_detalle");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->windowTitle(), "Agregar datos a ruta");
    EXPECT_EQ(p->retorno.toString(), "X");
    // findData gives -1 for a key that is not in the list, so zero or more means offered and a
    // negative value means left out.
    EXPECT_GE(p->CmbLote->findData(activo), 0);
    EXPECT_LT(p->CmbLote->findData(inactivo), 0);
    EXPECT_EQ(p->CmbLote->valor(), "");
    EXPECT_EQ(p->CmbSubLote->count(), 0);

    EXPECT_FALSE(p->registrar());
    EXPECT_EQ(mostrados(), QStringList({"Seleccione lote"}));
    // Setting the lot fills the second list, which had no entries until now.
    ASSERT_TRUE(p->CmbLote->poner_valor(activo));
    QStringList ofrecidos;
    for (int i = 0; i < p->CmbSubLote->count(); ++i) ofrecidos << p->CmbSubLote->itemText(i);
    EXPECT_EQ(ofrecidos, QStringList({"A SUBLOTE " + sufijo, "B SUBLOTE " + sufijo}));
    // Filling the list does not choose a sublot by itself, so saving now stops at the second
    // check.
    EXPECT_EQ(p->CmbSubLote->valor(), "");
    EXPECT_FALSE(p->registrar());
    EXPECT_EQ(mostrados(), QStringList({"Seleccione Sublote"}));
    ASSERT_TRUE(p->CmbSubLote->poner_valor(sa));
    // An inactive sublot is accepted as well; its key takes the place of the "X" the picker
    // started with.
    EXPECT_TRUE(p->registrar());
    EXPECT_EQ(p->retorno.toString(), sa);
}

}  // namespace
