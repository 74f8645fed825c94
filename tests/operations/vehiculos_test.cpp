// The vehicle register: the dialog's eight checks in order, each picker's
// check after a cancelled search, "Sin Placa" on a new and an existing
// vehicle, the year and the acquisition date, what a save stores, and the
// list standing on the saved vehicle.
#include <gtest/gtest.h>

#include <functional>

#include "core/contexto.h"
#include "core/datos_base.h"
#include "core/entidades/entidades.h"
#include "core/mensajes.h"
#include "core/reloj.h"
#include "operations/frm_vehiculos.h"
#include "tests/comun/ayuda_ui.h"
#include "tests/comun/entorno.h"
#include "tests/comun/sql_prueba.h"
#include "tests/comun/tablas_prueba.h"
#include "tests/comun/ventana_prueba.h"
#include "ui/base/ventanas.h"

namespace {

using prueba::alta;
using cntrs_especificos::cnttcomun;

// Reads the row straight from the table, so the tests compare what was stored and not what the
// dialog still shows. The date is cast to text as F, which lets it be compared with plain strings
// such as "1900-01-01". An unknown key gives a cursor without rows, which is why callers assert
// one row before reading columns.
Cursor vehiculo(const QString& id) {
    return prueba::Sql().ejecuta_sql_cursor(
        "Select *, Cast(Fec_Adquision As Char) As F From veh_vehiculos Where Id_Vehiculo = ?", {id});
}

// An entry of each vehicle list, and an active branch.
class Vehiculos : public prueba_ui::VentanaConUsuario {
protected:
    void SetUp() override {
        VentanaConUsuario::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so without this check the
        // inserts below would run on a half-prepared fixture.
        if (HasFatalFailure()) return;
        // The long description carries the list's code ("LARGA VEH02") while the short one is the
        // same for each list. A picker that read the wrong list, or showed the short text, would
        // therefore fail its comparison.
        for (const char* lista : {"VEH01", "VEH02", "VEH03", "VEH04", "VEH05"}) {
            const QString k = prueba::clave_unica("Q", 10);
            alta<Entidades::cat_tcomun>({{"Id_Registro", k}, {"Id_Tabla", lista}, {"Codigo", "9999"},
                                         {"Desc_Larga", QString("LARGA ") + lista}, {"Desc_Corta", "CORTA"}, {"Estado", 1}});
            entradas_[lista] = k;
        }
        // The branch is not created here: the active one with the lowest key in the database is
        // taken, and a database without one stops the setup.
        sucursal_ = prueba::Sql().ejecuta_sql_cursor("Select Id_Sucursal From gen_sucursal Where Estado = 1 Order By Id_Sucursal")
                        .texto(0, "Id_Sucursal");
        ASSERT_FALSE(sucursal_.isEmpty());
    }
    // The pickers in the order of their checks, with their lists and messages.
    struct Selector {
        // A pointer to member, so the static table is tied to no window; each test binds it to its
        // own dialog with ->*.
        cnttcomun* frm_vehiculo_datos::*panel;
        const char* lista;
        const char* mensaje;
    };
    static inline const Selector kSelectores[] = {
        {&frm_vehiculo_datos::CntMarca, "VEH02", "Seleccione marca del vehiculo"},
        {&frm_vehiculo_datos::CntTipo, "VEH01", "Seleccione tipo de vehiculo"},
        {&frm_vehiculo_datos::CntModelo, "VEH05", "Seleccione tipo de modelo"},
        {&frm_vehiculo_datos::CntUso, "VEH03", "Seleccione uso del vehiculo"},
        {&frm_vehiculo_datos::CntCombustible, "VEH04", "Seleccione combistible del vehiculo"},
    };
    // Sets the key and loads its text without opening the search window. The list must be one that
    // SetUp registered: indexing the map with another code would quietly add an empty key.
    void elegir(cnttcomun* p, const char* lista) {
        p->Id_Registro = entradas_[lista];
        p->cargar_valor();
    }
    // Everything a save asks for.
    void llenar(frm_vehiculo_datos* w, const QString& placa) {
        // Description, year, passengers and acquisition date keep the dialog's initial values. The
        // date thus stays empty, which a save accepts.
        w->TxtPlaca->setText(placa);
        for (const Selector& s : kSelectores) elegir(w->*s.panel, s.lista);
        w->CmbSucursal->poner_valor(sucursal_);
    }
    // Reading also empties the record, so each call returns only the messages shown since the
    // previous one. Call it once per action and keep the result if it is needed twice.
    QStringList mostrados() {
        const QStringList r = g_.guion.textos();
        g_.guion.mostrados.clear();
        return r;
    }
    // List code to the key of the entry created for it in SetUp.
    std::map<QString, QString> entradas_;
    QString sucursal_;
};

TEST_F(Vehiculos, NuevoRevisaEnOrdenYGuardaLoIngresado) {
    const QDate hoy = QDate::currentDate();
    // The clock is given the same day that `hoy` holds, and the year and date expectations below
    // are built from that one value.
    reloj::Fijo fijo(QDateTime(hoy, QTime(9, 0)));
    auto w = prueba_ui::crear<frm_vehiculo_datos>("frm_vehiculo_datos");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Registro de nuevo vehiculo");
    EXPECT_EQ(w->retorno.toString(), "X");
    EXPECT_TRUE(w->ChkActivo->isChecked());
    EXPECT_FALSE(w->ChkActivo->isEnabled()) << "a new vehicle cannot be made inactive";
    EXPECT_EQ(w->SpnPasajeros->value(), 1);
    EXPECT_EQ(w->SpnPasajeros->maximum(), 99);
    EXPECT_EQ(w->SpnAnio->value(), hoy.year());
    EXPECT_EQ(w->SpnAnio->minimum(), 1985);
    // The spin box clamps to its maximum: with 2030 as the current year, setting 2031 leaves 2030.
    w->SpnAnio->setValue(hoy.year() + 1);
    EXPECT_EQ(w->SpnAnio->value(), hoy.year()) << "a year still to come cannot be chosen";
    EXPECT_EQ(w->TxtPlaca->maxLength(), 6);
    EXPECT_EQ(w->TxtFecAdquision->text(), "");
    // Leaves the combo without a selection, so that the branch check has something to refuse when
    // its turn comes.
    w->CmbSucursal->setCurrentIndex(-1);

    // Each pair holds the input that satisfies a check and the message expected while that input
    // is still absent. The order is the order of the checks: swapping two rows would make the save
    // name a different field than the row expects.
    const std::pair<std::function<void()>, const char*> pasos[] = {
        {[&] { w->TxtPlaca->setText("AB12"); }, "Ingrese Placa"},
        {[&] { elegir(w->CntMarca, "VEH02"); }, "Seleccione marca del vehiculo"},
        {[&] { elegir(w->CntTipo, "VEH01"); }, "Seleccione tipo de vehiculo"},
        {[&] { elegir(w->CntModelo, "VEH05"); }, "Seleccione tipo de modelo"},
        {[&] { elegir(w->CntUso, "VEH03"); }, "Seleccione uso del vehiculo"},
        {[&] { elegir(w->CntCombustible, "VEH04"); }, "Seleccione combistible del vehiculo"},
        {[&] { w->CmbSucursal->poner_valor(sucursal_); }, "Seleccione sucursal de asignación"},
        {[&] { w->TxtFecAdquision->setText(hoy.addDays(1).toString("dd/MM/yyyy")); }, nullptr},
        {[&] { w->TxtFecAdquision->setText(hoy.toString("dd/MM/yyyy")); }, "No puede adquier a futuro"},
    };
    // The save is tried before the row's input is applied. The first pass has no plate and gets
    // "Ingrese Placa", then types AB12; the second gets past the plate and stops at the brand. The
    // last pass replaces tomorrow's date with today's, leaving a complete form for the save after
    // the loop.
    for (const auto& [llenar, mensaje] : pasos) {
        // The row without a message only types tomorrow's date. By then all the required fields
        // are filled and an empty date is valid, so a save at that point would succeed and spoil
        // the next row.
        if (mensaje) {
            EXPECT_FALSE(w->grabar());
            EXPECT_EQ(mostrados(), QStringList({QString::fromUtf8(mensaje)}));
        }
        // This is the function of the current row; inside the loop its name hides the fixture's
        // method.
        llenar();
    }
    w->TxtDescripcion->setText("CAMIONETA DE PRUEBA");
    w->SpnAnio->setValue(2001);
    w->SpnPasajeros->setValue(4);
    ASSERT_TRUE(w->grabar());
    EXPECT_EQ(mostrados(), QStringList({"Datos del Vehiculo Grabado / Actualizado"}));
    // After a successful save `retorno` holds the new vehicle's key in place of the initial "X".
    const Cursor v = vehiculo(w->retorno.toString());
    ASSERT_EQ(v.filas(), 1);
    EXPECT_EQ(v.texto(0, "Placa"), "AB12") << "a short plate is saved as typed";
    EXPECT_EQ(v.valor(0, "Sin_Placa").entero(), 0);
    // Id_Tipo and Id_TipoMod are easily confused, but each list has its own key, so a swapped pair
    // of columns shows up here.
    for (const auto& [columna, lista] : {std::pair{"Id_Marca", "VEH02"}, {"Id_Tipo", "VEH01"}, {"Id_TipoMod", "VEH05"},
                                         {"Id_Uso", "VEH03"}, {"Id_Combustible", "VEH04"}})
        EXPECT_EQ(v.texto(0, columna), entradas_[lista]) << columna;
    EXPECT_EQ(v.texto(0, "Id_SucAsigna"), sucursal_);
    EXPECT_EQ(v.texto(0, "Descripcion"), "CAMIONETA DE PRUEBA");
    EXPECT_EQ(v.valor(0, "Anio_Fabrica").entero(), 2001);
    EXPECT_EQ(v.valor(0, "NumPasajero").entero(), 4);
    EXPECT_EQ(v.texto(0, "F"), hoy.toString("yyyy-MM-dd"));
    EXPECT_EQ(v.valor(0, "Estado").entero(), 1);

    // Opened again: each picker shows its entry's long description.
    auto e = prueba_ui::crear<frm_vehiculo_datos>("frm_vehiculo_datos", {w->retorno.toString()});
    ASSERT_TRUE(e);
    EXPECT_EQ(e->windowTitle(), QString::fromUtf8("Edición de datos del vehiculo"));
    for (const Selector& s : kSelectores) EXPECT_EQ((e.get()->*s.panel)->txtDescripcion->text(), QString("LARGA ") + s.lista);
    EXPECT_TRUE(e->ChkActivo->isEnabled());
    EXPECT_TRUE(e->TxtPlaca->isEnabled());
    EXPECT_EQ(e->TxtFecAdquision->text(), hoy.toString("dd/MM/yyyy"));
}

// A search cancelled in a picker clears it, and the save names that picker.
TEST_F(Vehiculos, SelectorCanceladoDaSuMensaje) {
    auto w = prueba_ui::crear<frm_vehiculo_datos>("frm_vehiculo_datos");
    ASSERT_TRUE(w);
    llenar(w.get(), "QW1234");
    for (const Selector& s : kSelectores) {
        SCOPED_TRACE(s.lista);
        cnttcomun* p = w.get()->*s.panel;
        // Must be registered before the click, because the search window is modal and the click
        // returns only once it has closed.
        prueba_ui::cuando_abra([](QWidget* d) { static_cast<controles_base::frm_base*>(d)->cerrar(); });
        p->Btnimg1->click();
        EXPECT_EQ(p->Id_Registro, "X");
        EXPECT_FALSE(w->grabar());
        EXPECT_EQ(mostrados(), QStringList({QString::fromUtf8(s.mensaje)}));
        // Restores the picker so that the next pass has a single one missing. If the brand stayed
        // cleared, the pass for VEH01 would still get the brand's message, since that check comes
        // first.
        elegir(p, s.lista);
    }
}

// "Sin Placa" writes "000000" and locks the plate; unticked, a new vehicle's
// plate is emptied. An empty acquisition date is stored as 1900-01-01. The
// stored flag locks the plate of the vehicle opened again.
TEST_F(Vehiculos, SinPlacaYFechaVacia) {
    auto w = prueba_ui::crear<frm_vehiculo_datos>("frm_vehiculo_datos");
    ASSERT_TRUE(w);
    llenar(w.get(), "ZX9876");
    w->ChkSinPlaca->setChecked(true);
    EXPECT_EQ(w->TxtPlaca->text(), "000000");
    EXPECT_FALSE(w->TxtPlaca->isEnabled());
    w->ChkSinPlaca->setChecked(false);
    EXPECT_EQ(w->TxtPlaca->text(), "");
    EXPECT_TRUE(w->TxtPlaca->isEnabled());
    // Unticking left the plate empty, so the box is ticked again to save with "000000" and the
    // flag set.
    w->ChkSinPlaca->setChecked(true);
    ASSERT_TRUE(w->grabar());
    const QString clave = w->retorno.toString();
    Cursor v = vehiculo(clave);
    ASSERT_EQ(v.filas(), 1);
    EXPECT_EQ(v.texto(0, "Placa"), "000000");
    EXPECT_EQ(v.valor(0, "Sin_Placa").entero(), 1);
    EXPECT_EQ(v.texto(0, "F"), "1900-01-01");

    auto e = prueba_ui::crear<frm_vehiculo_datos>("frm_vehiculo_datos", {clave});
    ASSERT_TRUE(e);
    EXPECT_TRUE(e->ChkSinPlaca->isChecked());
    EXPECT_EQ(e->TxtPlaca->text(), "000000");
    EXPECT_FALSE(e->TxtPlaca->isEnabled()) << "stays locked";
    // The stored 1900-01-01 stands for no date, and the dialog turns it back into an empty box.
    EXPECT_EQ(e->TxtFecAdquision->text(), "");
    e->ChkSinPlaca->setChecked(false);
    EXPECT_EQ(e->TxtPlaca->text(), "000000") << "an existing vehicle's plate is not emptied";
    EXPECT_TRUE(e->TxtPlaca->isEnabled());
    e->TxtPlaca->setText("ZX9876");
    e->ChkActivo->setChecked(false);
    ASSERT_TRUE(e->grabar());
    v = vehiculo(clave);
    EXPECT_EQ(v.texto(0, "Placa"), "ZX9876") << "the plate changes under the same key";
    EXPECT_EQ(v.valor(0, "Sin_Placa").entero(), 0);
    EXPECT_EQ(v.valor(0, "Estado").entero(), 0);
}

TEST_F(Vehiculos, ListaSeRecargaEnElVehiculoGrabado) {
    auto l = prueba_ui::crear<frm_lista_vehiculos>("frm_lista_vehiculos");
    ASSERT_TRUE(l);
    EXPECT_EQ(l->windowTitle(), "Listado de Vehiculos Registrados");
    QStringList encabezados;
    for (int i = 0; i < l->grilla->model()->columnCount(); ++i)
        encabezados << l->grilla->model()->headerData(i, Qt::Horizontal).toString();
    EXPECT_EQ(encabezados, QStringList({"Placa", QString::fromUtf8("Descripción"), "Sucursal", "Tipo de Modelo", "Marca"}));
    // Runs while the click below is still waiting on the modal dialog, so capturing by reference
    // is sound.
    prueba_ui::cuando_abra([&](QWidget* d) {
        auto* v = static_cast<frm_vehiculo_datos*>(d);
        llenar(v, "LS4321");
        v->TxtDescripcion->setText("VEHICULO DE LA LISTA");
        v->grabar();
    });
    l->btnnuevo->click();
    const QString clave = l->clave_actual();
    const Cursor v = vehiculo(clave);
    ASSERT_EQ(v.filas(), 1);
    // The row count would hold for whichever listed vehicle was current; the description is what
    // proves the list stands on the one just saved.
    EXPECT_EQ(v.texto(0, "Descripcion"), "VEHICULO DE LA LISTA");
    const int fila = l->grilla->fila_actual();
    EXPECT_EQ(l->grilla->cursor().texto(fila, "Tipo_Modelo"), "LARGA VEH05");
    EXPECT_EQ(l->grilla->cursor().texto(fila, "Marca"), "LARGA VEH02");

    // "Editar" opens the current vehicle.
    prueba_ui::cuando_abra([&](QWidget* d) {
        auto* v = static_cast<frm_vehiculo_datos*>(d);
        EXPECT_EQ(v->accion, "E");
        EXPECT_EQ(v->TxtIdVehiculo->text(), clave);
        // Closes the dialog without saving, which lets the click on "Editar" return.
        v->cancelar();
    });
    l->btneditar->click();
}

}  // namespace
