// Supply schedules and reservoirs: times typed as "HH:MM" and stored as
// minutes, the shift checks, the schedule drop-down's F4, the reservoir's
// checks and its exact capacity.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>

#include "core/contexto.h"
#include "core/datos_base.h"
#include "core/entidades/entidades.h"
#include "core/mensajes.h"
#include "core/texto.h"
#include "datos/registry/datos_catastro.h"
#include "registry/frm_horaabast.h"
#include "tests/comun/ayuda_ui.h"
#include "tests/comun/entorno.h"
#include "tests/comun/sql_prueba.h"
#include "tests/comun/ventana_prueba.h"
#include "ui/base/ventanas.h"
#include "ui/listas/listas.h"

namespace {

// Takes no bound values, so a caller that needs a key in the sentence quotes it with
// texto::literal first.
Cursor filas(const QString& sentencia) { return prueba::Sql().ejecuta_sql_cursor(sentencia); }

// Handling one event can post others, as a focus change does, so a single pass may leave work
// pending. Five passes are a fixed bound and not a wait for a condition.
void esperar() {
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

// The start and end of the morning, afternoon and night shifts, in the order in which
// teclear_horas writes them. The fields are filled by position from brace lists, so reordering
// them would silently change the cases.
struct Horas {
    const char *mn_ini, *mn_fin, *td_ini, *td_fin, *nc_ini, *nc_fin;
};

// Writes all six boxes, so no default of the dialog takes part in the save that follows.
void teclear_horas(frm_horaabast_datos* w, const Horas& h) {
    w->TxtMnIni->setText(h.mn_ini), w->TxtMnFin->setText(h.mn_fin);
    w->TxtTdIni->setText(h.td_ini), w->TxtTdFin->setText(h.td_fin);
    w->TxtNcIni->setText(h.nc_ini), w->TxtNcFin->setText(h.nc_fin);
}

// A district of its own, 97 and four digits, under its department and
// province; cases running at once share the department, so a row that is
// already there is left as it is.
QString distrito() {
    // The remainder plus 1000 lies between 1000 and 9999, which keeps the code at six digits: 1234
    // gives 2234 and the district "972234". Numbers that differ by a multiple of 9000 give the
    // same district.
    const QString codigo = "97" + QString::number(prueba::numero_unico() % 9000 + 1000);
    prueba::Sql d;
    // Goes from department to district, so each parent is in place before the row under it. For
    // "972234" the keys are "97", "9722" and "972234".
    for (const auto& [id, desc, tipo] : std::vector<std::tuple<QString, QString, QString>>{
             {codigo.left(2), "DEPTO RESERVORIO", "DP"}, {codigo.left(4), "PROV RESERVORIO", "PV"}, {codigo, "DIST RESERVORIO", "DT"}})
        d.ejecuta_sql("Insert Ignore Into gen_ubigeo (Id_Ubigeo, Descripcion, Tipo, Cobertura) Values (?, ?, ?, 0)",
                      {Valor(id), Valor(desc), Valor(tipo)});
    return codigo;
}

// Common ground of the schedule and reservoir tests. GoogleTest builds a new fixture for each
// test, so each one starts with its own user and with an empty record of messages.
class Abastecimiento : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so the bodies can count on the
    // context and the user being there.
    void SetUp() override {
        REQUIERE_SERVIDOR();
        ASSERT_TRUE(preparar_contexto());
        prueba_ui::usuario_de_prueba(true);
    }
    // The user hangs from the shared application object, which outlives the fixture, so it is
    // dropped here to keep it from reaching the next test.
    void TearDown() override { app().oUser.reset(); }

    // The cast is unchecked: the window in v must have been created as "frm_horaabast_datos". The
    // unique_ptr keeps ownership, so the pointer returned is valid only while v lives.
    static frm_horaabast_datos* horario(std::unique_ptr<controles_base::frm_base>& v) {
        return static_cast<frm_horaabast_datos*>(v.get());
    }
    // Collects the messages shown during the test. The list keeps growing, so a test that compares
    // it step by step has to clear guion.mostrados itself.
    mensajes::GuionActivo g_;
};

// The times are stored as minutes and shown back as typed, in the dialog and
// in the list, with the shift totals.
TEST_F(Abastecimiento, LasHorasSeGuardanEnMinutosYSeMuestranComoSeTeclearon) {
    auto v = ventanas::crear("frm_horaabast_datos");
    ASSERT_TRUE(v);
    auto* w = horario(v);
    EXPECT_EQ(w->windowTitle(), "Nuevo Registro");
    EXPECT_EQ(w->TxtNcFin->text(), "00:00");
    EXPECT_TRUE(w->ChkActivo->isChecked());
    // A new schedule starts active and the box is locked. It can be changed only when the record
    // is edited, as the second dialog below shows.
    EXPECT_FALSE(w->ChkActivo->isEnabled());
    w->TxtDescripcion->setText("HORARIO PARTIDO");
    // The night shift has no length, and it must be stored as 0 and 0 and not be refused.
    teclear_horas(w, {"06:00", "10:00", "13:00", "16:30", "00:00", "00:00"});
    ASSERT_TRUE(w->grabar());
    // The key is assigned during the save, so the test learns it from retorno and uses it for all
    // the lookups that follow.
    const QString clave = w->retorno.toString();
    EXPECT_EQ(g_.guion.textos(), QStringList({"Registro de horario de grabado / actualizado"}));
    const auto h = Datos::Catastro().cargar<Entidades::cat_horabast>(clave);
    // Minutes counted from midnight: 06:00 is 6 * 60 = 360 and 16:30 is 16 * 60 + 30 = 990. The
    // last number is Estado, 1 for an active schedule.
    EXPECT_EQ(QList<qint64>({h.Mn_HorIni().entero(), h.Mn_HorFin().entero(), h.Td_HorIni().entero(), h.Td_HorFin().entero(),
                             h.Nc_HorIni().entero(), h.Nc_HorFin().entero(), h.Estado().entero()}),
              QList<qint64>({360, 600, 780, 990, 0, 0, 1}));
    const Cursor a = filas("Select Id_Tabla, Id_Accion From seg_bitacora Where Id_Tabla = 'CAT03' And Id_RegAfecto = " +
                           texto::literal(clave));
    // One save leaves exactly one row in the log for this key.
    ASSERT_EQ(a.filas(), 1);
    EXPECT_EQ(a.texto(0, "Id_Tabla"), "CAT03");

    // With a key as argument the same dialog opens for editing, and the stored minutes have to
    // come back as two padded pairs of digits, 360 as "06:00".
    auto e = ventanas::crear("frm_horaabast_datos", {clave});
    ASSERT_TRUE(e);
    auto* we = horario(e);
    EXPECT_EQ(we->windowTitle(), QString::fromUtf8("Edición de Registro"));
    EXPECT_EQ(QStringList({we->TxtMnIni->text(), we->TxtMnFin->text(), we->TxtTdIni->text(), we->TxtTdFin->text()}),
              QStringList({"06:00", "10:00", "13:00", "16:30"}));
    EXPECT_TRUE(we->ChkActivo->isEnabled());

    auto l = ventanas::crear("frm_horaabast_listado");
    ASSERT_TRUE(l);
    auto* lista = static_cast<frm_horaabast_listado*>(l.get());
    const Cursor& c = lista->grilla->cursor();
    // The table may hold schedules of other tests, so the row is looked up by its key and no
    // position is assumed.
    const int fila = controles_base::fila_de_clave(c, "Id_Horario", clave);
    ASSERT_GE(fila, 0);
    QStringList mostrado;
    // Columns 2 to 11 hold start, end and length for each of the three shifts, then the total:
    // 04:00 + 03:30 + 00:00 = 07:30.
    for (int col = 2; col < 12; ++col) mostrado << lista->grilla->model()->index(fila, col).data().toString();
    EXPECT_EQ(mostrado, QStringList({"06:00", "10:00", "04:00", "13:00", "16:30", "03:30", "00:00", "00:00", "00:00", "07:30"}));
    EXPECT_EQ(lista->grilla->model()->headerData(11, Qt::Horizontal).toString(), "Total  Ciclo");
}

// The checks in order; equal start and end (all at 00:00) is accepted.
TEST_F(Abastecimiento, LosTurnosSeRevisanEnOrden) {
    struct Caso {
        const char* descripcion;
        Horas horas;
        const char* mensaje;  // nullptr: saved
    };
    // Only the first failing check is reported, so a row that breaks several shows their order:
    // the second row has all three shifts reversed and must name the morning, the third only the
    // last two and must name the afternoon. A night from 22:00 to 02:00 is 1320 to 120 minutes, an
    // end before its start, so a shift across midnight is refused.
    const Caso casos[] = {
        {"", {"00:00", "00:00", "00:00", "00:00", "00:00", "00:00"}, "Ingrese descripción del horario"},
        {"MAÑANA AL REVES", {"10:00", "06:00", "14:00", "13:00", "23:00", "22:00"}, "Error de horas en le turno de mañana"},
        {"TARDE AL REVES", {"06:00", "10:00", "14:00", "13:00", "23:00", "22:00"}, "Error de horas en le turno de tarde"},
        {"NOCHE POR MEDIANOCHE", {"06:00", "10:00", "13:00", "14:00", "22:00", "02:00"}, "Error de horas en le turno de noche"},
        {"TODO CERO", {"00:00", "00:00", "00:00", "00:00", "00:00", "00:00"}, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.descripcion);
        // The fixture lasts for the whole loop, so the messages of the previous case would
        // otherwise be compared again.
        g_.guion.mostrados.clear();
        auto v = ventanas::crear("frm_horaabast_datos");
        auto* w = horario(v);
        w->TxtDescripcion->setText(QString::fromUtf8(c.descripcion));
        teclear_horas(w, c.horas);
        EXPECT_EQ(w->grabar(), c.mensaje == nullptr);
        if (c.mensaje) {
            EXPECT_EQ(g_.guion.textos(), QStringList({QString::fromUtf8(c.mensaje)}));
            EXPECT_EQ(w->TxtNcIni->text(), c.horas.nc_ini) << "lo tecleado se conserva";
            // An empty key box after the refusal shows that no record was given a key.
            EXPECT_TRUE(w->TxtIdHorario->text().isEmpty());
            continue;
        }
        // Only the accepted case gets here. Its six times are 00:00, which is why the loop below
        // expects 0 for all of them.
        const auto h = Datos::Catastro().cargar<Entidades::cat_horabast>(w->retorno.toString());
        // The pointers refer to values inside h, so h has to stay alive for the whole loop.
        for (const Valor* m : {&h.Mn_HorIni(), &h.Mn_HorFin(), &h.Td_HorIni(), &h.Td_HorFin(), &h.Nc_HorIni(), &h.Nc_HorFin()})
            EXPECT_EQ(m->entero(), 0);
    }
}

// "24:00" never reaches the save: the time box refuses it and goes back to 00:00.
TEST_F(Abastecimiento, LaCajaDeHoraRechazaVeinticuatro) {
    auto v = ventanas::crear("frm_horaabast_datos");
    auto* w = horario(v);
    // With a description in place, the refusal below cannot come from the description check.
    w->TxtDescripcion->setText("HORARIO");
    w->TxtTdFin->setText("24:00");
    EXPECT_FALSE(w->grabar());
    // The time box's notice, under its title, is the only one shown.
    ASSERT_EQ(g_.guion.mostrados.size(), 1u);
    EXPECT_EQ(g_.guion.mostrados[0].texto, "Hora fuera de rango (00:00 - 23:59).");
    EXPECT_EQ(g_.guion.mostrados[0].tipo, "Error");
    // 00:00 is a valid time, yet the save that met "24:00" still failed, so the replaced time is
    // not stored without the user seeing it.
    EXPECT_EQ(w->TxtTdFin->text(), "00:00");
    EXPECT_TRUE(w->TxtIdHorario->text().isEmpty());
}

// F4 on the schedule drop-down creates a schedule, which the list then holds chosen.
TEST_F(Abastecimiento, ElNuevoHorarioDeF4QuedaElegido) {
    cntrs_especificos::cmbhorarios lista;
    lista.show();
    QString nuevo;
    // Registered before the key is sent, because the dialog opens and is answered inside
    // sendEvent; nuevo is already filled when that call returns.
    prueba_ui::cuando_abra([&](QWidget* m) {
        auto* w = qobject_cast<frm_horaabast_datos*>(m);
        // A failed assertion in here leaves only the lambda. The test goes on with nuevo empty,
        // and the assertion after sendEvent stops it.
        ASSERT_TRUE(w);
        w->TxtDescripcion->setText("HORARIO DESDE F4 " + prueba::clave_unica("Q", 4));
        teclear_horas(w, {"05:00", "09:00", "00:00", "00:00", "00:00", "00:00"});
        w->grabar();
        nuevo = w->retorno.toString();
    });
    QKeyEvent f4(QEvent::KeyPress, Qt::Key_F4, Qt::NoModifier);
    QApplication::sendEvent(&lista, &f4);
    ASSERT_FALSE(nuevo.isEmpty());
    // Being non-empty is not enough, because "X" is an answer without a key.
    EXPECT_NE(nuevo, "X");
    EXPECT_EQ(lista.valor(), nuevo);
}

// The lists: the saved record becomes the current row; "Editar" with no rows
// opens the dialog for a new record.
TEST_F(Abastecimiento, LasListasQuedanEnElRegistroGrabado) {
    // llenar fills only the fields that its own dialog requires. The other steps are the same for
    // both lists.
    struct Caso {
        const char* lista;
        std::function<void(QWidget*)> llenar;
    };
    // Declared outside the loop because the reservoir case captures it by reference and reads it
    // when its dialog opens.
    const QString lugar = distrito();
    for (const Caso& c : {Caso{"frm_horaabast_listado",
                               [](QWidget* d) { static_cast<frm_horaabast_datos*>(d)->TxtDescripcion->setText("DESDE LA LISTA"); }},
                          Caso{"frm_reservorio_listado", [&](QWidget* d) {
                                   auto* r = static_cast<frm_reservorio_datos*>(d);
                                   r->TxtDescLarga->setText("RESERVORIO DESDE LA LISTA");
                                   r->TxtDescCorta->setText("LISTA");
                                   r->EdtDireccion->poner_valor("JR LIMA 100");
                                   r->CntUbigeo->poner_valor(lugar);
                               }}}) {
        SCOPED_TRACE(c.lista);
        auto v = ventanas::crear(c.lista);
        ASSERT_TRUE(v);
        // Both lists are handled through frm_listado and both dialogs through frm_datos, so a
        // single body covers the two pairs.
        auto* l = static_cast<controles_base::frm_listado*>(v.get());
        QString guardado;
        prueba_ui::cuando_abra([&](QWidget* d) {
            auto* w = static_cast<controles_base::frm_datos*>(d);
            EXPECT_EQ(w->accion, "N");
            c.llenar(d);
            w->grabar();
            guardado = w->retorno.toString();
        });
        l->btnnuevo->click();
        ASSERT_FALSE(guardado.isEmpty());
        // The test selects no row itself: the list has to reload after the save and move to the
        // new key.
        EXPECT_EQ(l->clave_actual(), guardado);

        // Puts a cursor without rows in the grid. The records stay in the database and only the
        // view is emptied, so the edit button finds no current row.
        controles_base::mostrar_columnas(l->grilla, Cursor(Cursor::nuevo_nombre()), {});
        QString accion;
        prueba_ui::cuando_abra([&](QWidget* d) {
            auto* w = static_cast<controles_base::frm_datos*>(d);
            accion = w->accion;
            // Only the mode matters here, so the dialog is closed without saving a second record.
            w->cancelar();
        });
        l->btneditar->click();
        EXPECT_EQ(accion, "N");
    }
}

// ---------------------------------------------------------------- reservoirs

class Reservorios : public Abastecimiento {
protected:
    // The base SetUp goes first, since distrito() writes to the database and needs the server to
    // be there.
    void SetUp() override {
        Abastecimiento::SetUp();
        distrito_ = distrito();
    }
    QString distrito_;
};

TEST_F(Reservorios, CuatroControlesEnOrdenYCapacidadExacta) {
    auto v = ventanas::crear("frm_reservorio_datos");
    ASSERT_TRUE(v);
    auto* w = static_cast<frm_reservorio_datos*>(v.get());
    EXPECT_EQ(w->windowTitle(), "Registro de Nuevo Reservorio");
    EXPECT_EQ(w->TxtCapacidad->text(), "0.00");
    EXPECT_FALSE(w->ChkActivo->isEnabled());
    // Each step fills one field, in the order of the checks, so the next save stops one check
    // further on. The save before the loop and the three inside it give four refusals and four
    // messages.
    const std::vector<std::function<void()>> pasos{
        [&] { w->TxtDescLarga->setText("RESERVORIO ALTO"); },
        [&] { w->TxtDescCorta->setText("ALTO"); },
        [&] { w->EdtDireccion->poner_valor("  cerro la cruz s/n "); },
    };
    EXPECT_FALSE(w->grabar());
    for (const auto& paso : pasos) {
        paso();
        EXPECT_FALSE(w->grabar());
    }
    EXPECT_EQ(g_.guion.textos(), QStringList({QString::fromUtf8("Ingrese descripción larga"), QString::fromUtf8("Ingrese descrición corta"),
                                              QString::fromUtf8("Ingrese dirección"), "Seleccione Ubigeo"}));
    w->CntUbigeo->poner_valor(distrito_);
    // Capacity 0.00 and an empty note are accepted.
    ASSERT_TRUE(w->grabar());
    const QString clave = w->retorno.toString();
    auto r = Datos::Catastro().cargar<Entidades::cat_reservorios>(clave);
    EXPECT_EQ(r.Capacidad().numero(), Decimal(0));
    EXPECT_EQ(r.Anotacion().t(), "");
    // Typed in lower case with spaces at both ends, and stored trimmed and in capitals.
    EXPECT_EQ(r.Direccion().t(), "CERRO LA CRUZ S/N");
    EXPECT_EQ(r.Id_Ubigeo().t(), distrito_);
    // The messages were not cleared, so the four refusals come before this one and only the last
    // is compared.
    EXPECT_EQ(g_.guion.textos().last(), "Registro de reservorio grabado / actualizado");

    // Edited: the district's name shows, and the capacity is read exactly from its mask.
    auto e = ventanas::crear("frm_reservorio_datos", {clave});
    ASSERT_TRUE(e);
    auto* we = static_cast<frm_reservorio_datos*>(e.get());
    EXPECT_EQ(we->windowTitle(), QString::fromUtf8("Edición de Datos de Reservorio"));
    EXPECT_FALSE(we->CntUbigeo->descripcion->text().isEmpty());
    // Nine whole digits and two decimals fill the mask. The value is compared as a Decimal, so a
    // rounding of the cents would show.
    we->TxtCapacidad->setText("999,999,999.99");
    EXPECT_EQ(we->TxtCapacidad->valor(), Decimal::leer("999999999.99").value());
    // QValidator::validate takes both arguments by non-const reference, so they have to be named
    // variables.
    QString mas = "9999999999";
    int pos = 0;
    EXPECT_EQ(we->TxtCapacidad->validator()->validate(mas, pos), QValidator::Invalid) << "diez cifras no caben en la máscara";
    ASSERT_TRUE(we->grabar());
    // r still holds what was read before the edit, so the record is loaded again.
    r = Datos::Catastro().cargar<Entidades::cat_reservorios>(clave);
    EXPECT_EQ(r.Capacidad().t(), "999999999.99");
    // The creation and the edit leave one row each. Sorting by Id_Accion fixes their places, so
    // index 1 is the edit, "0002".
    const Cursor a = filas("Select Id_Accion From seg_bitacora Where Id_Tabla = 'CAT01' And Id_RegAfecto = " + texto::literal(clave) +
                           " Order By Id_Accion");
    ASSERT_EQ(a.filas(), 2);
    EXPECT_EQ(a.texto(1, "Id_Accion"), "0002");
}

// The short description gives up the focus while the long one is empty. hasFocus() is true only in
// an active window, hence the show and the activation first, and each change of focus needs its
// events handled before it is checked.
TEST_F(Reservorios, LaDescripcionCortaEsperaALaLarga) {
    auto v = ventanas::crear("frm_reservorio_datos");
    auto* w = static_cast<frm_reservorio_datos*>(v.get());
    w->show();
    w->activateWindow();
    esperar();
    w->TxtDescCorta->setFocus();
    esperar();
    EXPECT_FALSE(w->TxtDescCorta->hasFocus());
    w->TxtDescLarga->setText("RESERVORIO BAJO");
    w->TxtDescCorta->setFocus();
    esperar();
    EXPECT_TRUE(w->TxtDescCorta->hasFocus());
}

}  // namespace
