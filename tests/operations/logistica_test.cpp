// Stock-movement types and logistics services: each dialog's checks in
// order and what it stores, the kind shown in words, the estimated time that
// a service may go without, the unit list of time units only; and the
// purchase requisition, which lays out a new requisition and stores nothing.
#include <gtest/gtest.h>

#include <QDate>

#include "core/contexto.h"
#include "core/datos_base.h"
#include "core/entidades/entidades.h"
#include "core/mensajes.h"
#include "datos/operations/datos_almacen.h"
#include "datos/operations/datos_logistica.h"
#include "operations/frm_almmovimientos.h"
#include "operations/frm_reqcompra.h"
#include "operations/frm_servicios.h"
#include "tests/comun/ayuda_ui.h"
#include "tests/comun/entorno.h"
#include "tests/comun/sql_prueba.h"
#include "tests/comun/ventana_prueba.h"
#include "ui/base/ventanas.h"

namespace {

using Datos::aa_clase_base_datos_aa;

// Reads the tables past the windows and the data classes, so a check on a saved record does not
// depend on the code that saved it.
Cursor filas(const QString& sentencia, const std::vector<Valor>& valores = {}) {
    return prueba::Sql().ejecuta_sql_cursor(sentencia, valores);
}

// Item texts in the order displayed, so a comparison with a list also checks the order and that
// there is nothing extra.
QStringList textos_de(const QComboBox* c) {
    QStringList r;
    for (int i = 0; i < c->count(); ++i) r << c->itemText(i);
    return r;
}

// The helpers store records through the data classes under keys of their own and return the key.
// Nothing here removes those records, so the tests find theirs by key or by a unique text and
// never count on a table holding only their own.
class LogisticaVentanas : public prueba_ui::VentanaConUsuario {
protected:
    // Hands over the messages and empties the list, so each call gives only what was shown since
    // the previous one. Calling it twice for the same step would return an empty list the second
    // time.
    QStringList mostrados() {
        const QStringList r = g_.guion.textos();
        g_.guion.mostrados.clear();
        return r;
    }
    // Takes any letter as the kind, including ones the dialog does not offer. The short text is
    // cut to 30, the same limit the dialog sets on its field.
    static QString movimiento(const QString& tipo, const QString& descripcion) {
        Entidades::alm_movimientos m;
        m.Id_Movimiento() = prueba::clave_unica("M", 10);
        m.Tipo() = tipo;
        m.Desc_Larga() = descripcion;
        m.Desc_Corta() = descripcion.left(30);
        m.Estado() = 1;
        EXPECT_GT(Datos::Almacen().movimiento_insertar(m), 0);
        return m.Id_Movimiento().t();
    }
    // The type "T" marks a time unit. An estado of 0 stores an inactive unit, which the service
    // dialog must leave out of its list.
    static QString unidad(const QString& descripcion, const char* tipo, int estado = 1) {
        Entidades::alm_undmedida u;
        u.Id_UnidadMedida() = prueba::clave_unica("U", 10);
        u.Cod_Sunat() = "ZZ";
        u.Desc_Larga() = descripcion;
        u.Desc_Corta() = descripcion.left(10);
        u.Tipo_Unidad() = QString::fromLatin1(tipo);
        u.Estado() = estado;
        EXPECT_GT(Datos::Almacen().undmedida_insertar(u), 0);
        return u.Id_UnidadMedida().t();
    }
    // Stores the values just as given, so a test can have a record that the dialog would not write
    // itself, such as one marked as having no estimated time but with a time and a unit.
    static QString servicio(const QString& descripcion, const QString& unidad, int cantidad, int sin_tiempo, int estado) {
        Entidades::log_servicios s;
        s.Id_Servicio() = prueba::clave_unica("V", 10);
        s.Desc_Larga() = descripcion;
        s.Desc_Corta() = descripcion.left(20);
        s.Id_UMedida() = unidad;
        s.Cantd() = Decimal(cantidad);
        s.NoTiempo() = sin_tiempo;
        s.Estado() = estado;
        EXPECT_GT(Datos::Logistica().servicios_insertar(s), 0);
        return s.Id_Servicio().t();
    }
};

// ---- stock-movement types

TEST_F(LogisticaVentanas, MovimientoNuevoRevisaEnOrdenYSeGrabaActivoConSuLetra) {
    auto w = prueba_ui::crear<alm_almmovimientos_datos>("alm_almmovimientos_datos");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Registro de Nuevo Movimiento");
    EXPECT_EQ(textos_de(w->CmbTipo), QStringList({"INGRESO", "SALIDA"}));
    // No kind is selected at first, although the list has two. This is what makes the first check
    // below fire.
    EXPECT_EQ(w->CmbTipo->valor(), "");
    EXPECT_TRUE(w->ChkActivo->isChecked());
    EXPECT_FALSE(w->ChkActivo->isEnabled()) << "a new type cannot be saved inactive";
    EXPECT_EQ(w->TxtDescLarga->maxLength(), 120);
    EXPECT_EQ(w->TxtDescCorta->maxLength(), 30);

    const QString descripcion = "SALIDA DE PRUEBA " + prueba::clave_unica("Q", 6);
    // Each entry pairs a message with the action that satisfies the check behind it. The entries
    // stand in the order in which the dialog makes its checks, so moving one breaks the test.
    const std::pair<std::function<void()>, const char*> pasos[] = {
        {[&] { w->CmbTipo->poner_valor("S"); }, "Seleccione tipo de movimiento"},
        {[&] { w->TxtDescLarga->setText(descripcion); }, "Ingrese descripción larga"},
        {[&] { w->TxtDescCorta->setText("SALIDA PRUEBA"); }, "Ingrese descripción corta"},
    };
    // Saves before filling: with nothing filled the kind is asked for, with the kind set the long
    // description, and so on. Comparing with a list of one message also shows that the dialog
    // stops at the first failed check instead of reporting them all.
    for (const auto& [llenar, mensaje] : pasos) {
        EXPECT_FALSE(w->grabar());
        EXPECT_EQ(mostrados(), QStringList({QString::fromUtf8(mensaje)}));
        llenar();
    }
    ASSERT_TRUE(w->grabar());
    EXPECT_EQ(mostrados(), QStringList({"Datos del movimiento grabado"}));
    // After a save the window leaves the key of the new record in retorno. The key is generated,
    // so it can only be known from there, and the checks on the table and the edit below use it.
    const QString clave = w->retorno.toString();
    ASSERT_EQ(clave.size(), 10);
    const Cursor m = filas("Select * From alm_movimientos Where Id_Movimiento = ?", {clave});
    ASSERT_EQ(m.filas(), 1);
    // The table holds the letter, while the list in the dialog shows the word.
    EXPECT_EQ(m.texto(0, "Tipo"), "S");
    EXPECT_EQ(m.texto(0, "Desc_Larga"), descripcion);
    EXPECT_EQ(m.valor(0, "Estado").entero(), 1);

    // The same window class given a key opens for editing, with another title and with the active
    // box released.
    auto e = prueba_ui::crear<alm_almmovimientos_datos>("alm_almmovimientos_datos", {clave});
    ASSERT_TRUE(e);
    EXPECT_EQ(e->windowTitle(), QString::fromUtf8("Edición de registro de movimiento"));
    EXPECT_EQ(e->CmbTipo->currentText(), "SALIDA");
    // Checked before unticking because setChecked works from code on a disabled box too, so the
    // lines that follow would pass even if a user could not do it.
    ASSERT_TRUE(e->ChkActivo->isEnabled());
    e->ChkActivo->setChecked(false);
    e->CmbTipo->poner_valor("I");
    ASSERT_TRUE(e->grabar());
    const Cursor c = filas("Select Tipo, Estado From alm_movimientos Where Id_Movimiento = ?", {clave});
    EXPECT_EQ(c.texto(0, "Tipo"), "I");
    EXPECT_EQ(c.valor(0, "Estado").entero(), 0);
}

// The kind in words: "I" an entry, any other letter an exit.
TEST_F(LogisticaVentanas, ListaDeMovimientosMuestraElTipoEnPalabras) {
    // "Z" is a letter the dialog does not offer. It is stored directly to reach the branch for any
    // other letter.
    const std::pair<const char*, const char*> casos[] = {{"I", "INGRESO"}, {"S", "SALIDA"}, {"Z", "SALIDA"}};
    std::vector<std::pair<QString, QString>> claves;
    for (const auto& [tipo, texto] : casos) claves.emplace_back(movimiento(tipo, QStringLiteral("MOV ") + tipo), texto);

    auto l = prueba_ui::crear<frm_almmovimientos_listado>("frm_almmovimientos_listado");
    ASSERT_TRUE(l);
    EXPECT_EQ(l->windowTitle(), "Listado de Movimientos en Almacen");
    // The heading ends in a space and is compared as it stands. Column 1 is also the one read for
    // each row below.
    EXPECT_EQ(l->grilla->model()->headerData(1, Qt::Horizontal).toString(), "Tipo ");
    for (const auto& [clave, texto] : claves) {
        // Rows are located by key because the list shows whatever the table holds. A missing key
        // must stop the test here, before the row number is used to read a cell.
        const int fila = controles_base::fila_de_clave(l->grilla->cursor(), "Id_Movimiento", clave);
        ASSERT_GE(fila, 0);
        EXPECT_EQ(l->grilla->model()->index(fila, 1).data().toString(), texto) << clave.toStdString();
    }
}

// After a save the list stands on its first row; without a current row
// "Editar" opens a new type.
TEST_F(LogisticaVentanas, ListaDeMovimientosVuelveALaPrimeraFilaYEditarSinFilaAbreUnoNuevo) {
    // Makes sure there is at least one row, so the case tested is a list without a current row and
    // not an empty list.
    movimiento("I", "MOV PARA LA LISTA");
    auto l = prueba_ui::crear<frm_almmovimientos_listado>("frm_almmovimientos_listado");
    ASSERT_TRUE(l);
    l->grilla->setCurrentIndex(QModelIndex());
    QString modo;
    // Registered before the click because the dialog is opened, filled and saved within it: modo
    // is read straight after the click. The cast is unchecked and relies on the button opening
    // this class of dialog.
    prueba_ui::cuando_abra([&modo](QWidget* d) {
        auto* m = static_cast<alm_almmovimientos_datos*>(d);
        modo = m->accion;
        m->CmbTipo->poner_valor("I");
        m->TxtDescLarga->setText("ZZZ INGRESO DESDE LA LISTA");
        m->TxtDescCorta->setText("ZZZ");
        m->grabar();
    });
    l->btneditar->click();
    // "N" is the mode for a new record, so no stored type was opened by mistake.
    EXPECT_EQ(modo, "N");
    EXPECT_EQ(l->grilla->fila_actual(), 0);
}

// ---- logistics services

TEST_F(LogisticaVentanas, ServicioNuevoRevisaEnOrdenYOfreceSoloUnidadesDeTiempo) {
    // Added to every text so that the searches by text further down cannot match units or services
    // made by other tests.
    const QString sufijo = prueba::clave_unica("Q", 6);
    // One unit that must be offered and one that must not, because of its type. The inactive one
    // that follows is looked for by its text, so its key is not kept.
    const QString hora = unidad("HORA " + sufijo, "T"), caja = unidad("CAJA " + sufijo, "C");
    unidad("MINUTO INACTIVO " + sufijo, "T", 0);
    auto w = prueba_ui::crear<frm_servicios_datos>("frm_servicios_datos");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Registro de Nuevo Servicio");
    EXPECT_TRUE(w->ChkActivo->isChecked());
    EXPECT_FALSE(w->ChkActivo->isEnabled());
    EXPECT_FALSE(w->ChkNoTiempo->isChecked());
    EXPECT_TRUE(w->SpnTiempo->isEnabled());
    // 0 has to be possible in the box, since it is the value that the check on the time refuses.
    EXPECT_EQ(w->SpnTiempo->minimum(), 0);
    EXPECT_EQ(w->CmbUndMedida->valor(), "");
    EXPECT_EQ(w->EdtDescCorta->maximo(), 90);
    // findData returns -1 for a key not in the list, so 0 or more means offered and less than 0
    // means left out.
    EXPECT_GE(w->CmbUndMedida->findData(hora), 0);
    EXPECT_LT(w->CmbUndMedida->findData(caja), 0);
    EXPECT_FALSE(textos_de(w->CmbUndMedida).contains("MINUTO INACTIVO " + sufijo));
    // Goes through everything offered, units from elsewhere included, and asks the table for the
    // type of each one. The two checks above cover only this test's units.
    for (int i = 0; i < w->CmbUndMedida->count(); ++i) {
        const QString u = w->CmbUndMedida->itemData(i).toString();
        EXPECT_EQ(filas("Select Tipo_Unidad From alm_undmedida Where Id_UnidadMedida = ?", {u}).texto(0, "Tipo_Unidad"), "T")
            << u.toStdString();
    }

    const QString descripcion = "SERVICIO DE PRUEBA " + sufijo;
    // The time box is still at 0 and the unit still unselected when the two descriptions are
    // filled, so both later checks get their turn. The time is asked for before the unit.
    const std::pair<std::function<void()>, const char*> pasos[] = {
        {[&] { w->EdtDescLarga->setPlainText(descripcion); }, "Ingrese descripción larga"},
        {[&] { w->EdtDescCorta->setPlainText("SERVICIO PRUEBA"); }, "Ingrese descripción corta"},
        {[&] { w->SpnTiempo->setValue(3); }, "Ingrese o seleccione la cantidad de tiempo estimado"},
        {[&] { w->CmbUndMedida->poner_valor(hora); }, "Seleccione unidad de medida"},
    };
    // As with the movement types, each round tries to save with one more field filled and must be
    // refused with exactly one message.
    for (const auto& [llenar, mensaje] : pasos) {
        EXPECT_FALSE(w->grabar());
        EXPECT_EQ(mostrados(), QStringList({QString::fromUtf8(mensaje)}));
        llenar();
    }
    ASSERT_TRUE(w->grabar());
    EXPECT_EQ(mostrados(), QStringList({"Datos del servicio grabado | actualizado"}));
    const QString clave = w->retorno.toString();
    ASSERT_EQ(clave.size(), 10);
    const Cursor s = filas("Select * From log_servicios Where Id_Servicio = ?", {clave});
    ASSERT_EQ(s.filas(), 1);
    EXPECT_EQ(s.texto(0, "Desc_Larga"), descripcion);
    EXPECT_EQ(s.texto(0, "Id_UMedida"), hora);
    EXPECT_EQ(s.valor(0, "Cantd").numero(), Decimal(3));
    // The service was saved with time and unit, so its mark for no estimated time is 0.
    EXPECT_EQ(s.valor(0, "NoTiempo").entero(), 0);
    EXPECT_EQ(s.valor(0, "Estado").entero(), 1);
}

// "Sin Tiempo Estimado" saves no unit and time 0 whatever the service's
// state; without it, a time of 0 or no unit is refused, active or not.
TEST_F(LogisticaVentanas, SinTiempoEstimadoGrabaSinUnidadYCeroYSinElSeExigenAmbos) {
    const QString hora = unidad("HORA " + prueba::clave_unica("Q", 6), "T");
    // One case of the table: estado is what the service is stored with, while the next three
    // values are set in the open window before saving.
    struct Caso {
        int estado;
        bool sin_tiempo;
        int tiempo;
        bool con_unidad;
        const char* mensaje;  // null: saved
    };
    // Each situation comes twice, with the service active and inactive, because the result must
    // not depend on that. The first pair enters a time of 4 and keeps the unit, so that the save
    // has something to discard.
    const Caso casos[] = {
        {1, true, 4, true, nullptr},
        {0, true, 4, true, nullptr},
        {1, false, 0, true, "Ingrese o seleccione la cantidad de tiempo estimado"},
        {0, false, 0, true, "Ingrese o seleccione la cantidad de tiempo estimado"},
        {1, false, 2, false, "Seleccione unidad de medida"},
        {0, false, 2, false, "Seleccione unidad de medida"},
    };
    for (const Caso& c : casos) {
        // Names the case in the failure output, since all six share the same assertions.
        SCOPED_TRACE(std::string("estado ") + std::to_string(c.estado) + (c.sin_tiempo ? " sin tiempo" : " con tiempo") +
                     " tiempo " + std::to_string(c.tiempo) + (c.con_unidad ? " con unidad" : " sin unidad"));
        // Each case gets its own record with a time of 5. No case enters 5, so finding it after a
        // refusal shows that the stored record was not touched.
        const QString clave = servicio("SERVICIO CASO", hora, 5, 0, c.estado);
        auto w = prueba_ui::crear<frm_servicios_datos>("frm_servicios_datos", {clave});
        ASSERT_TRUE(w);
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Edición de registro de servicio"));
        EXPECT_EQ(w->ChkActivo->isChecked(), c.estado == 1);
        // Time and unit are set before the box is ticked, in the order a user needs, because
        // ticking disables both controls.
        w->SpnTiempo->setValue(c.tiempo);
        // An index of -1 leaves the list with nothing selected, which is how a missing unit is
        // produced for a service stored with one.
        if (!c.con_unidad) w->CmbUndMedida->setCurrentIndex(-1);
        w->ChkNoTiempo->setChecked(c.sin_tiempo);
        EXPECT_EQ(w->SpnTiempo->isEnabled(), !c.sin_tiempo);
        EXPECT_EQ(w->CmbUndMedida->isEnabled(), !c.sin_tiempo);
        // Throws away anything shown while opening, so that the comparison below sees only the
        // messages of the save.
        mostrados();
        const bool grabado = w->grabar();
        // Read after the save in both outcomes: a refusal must leave the old values and a success
        // must show the new ones.
        const Cursor s = filas("Select * From log_servicios Where Id_Servicio = ?", {clave});
        if (c.mensaje) {
            EXPECT_FALSE(grabado);
            EXPECT_EQ(mostrados(), QStringList({QString::fromUtf8(c.mensaje)}));
            EXPECT_EQ(s.valor(0, "Cantd").numero(), Decimal(5)) << "nothing written";
        } else {
            ASSERT_TRUE(grabado);
            // The window had a unit and a time of 4. Both are dropped on saving, the unit to an
            // empty text and the time to 0, and the state stays as it was stored.
            EXPECT_EQ(s.texto(0, "Id_UMedida"), "");
            EXPECT_EQ(s.valor(0, "Cantd").numero(), Decimal(0));
            EXPECT_EQ(s.valor(0, "NoTiempo").entero(), 1);
            EXPECT_EQ(s.valor(0, "Estado").entero(), c.estado);
        }
    }
    // Unticking opens both again.
    auto w = prueba_ui::crear<frm_servicios_datos>("frm_servicios_datos");
    ASSERT_TRUE(w);
    // A new window starts with the box unticked, and setting a box to the state it already has
    // sends no signal. It is ticked first so that unticking really happens.
    w->ChkNoTiempo->setChecked(true);
    w->ChkNoTiempo->setChecked(false);
    EXPECT_TRUE(w->SpnTiempo->isEnabled());
    EXPECT_TRUE(w->CmbUndMedida->isEnabled());
}

// A stored service shows its flag applied first, then its own unit and time.
TEST_F(LogisticaVentanas, ServicioGuardadoAplicaSuMarcaYMuestraSuUnidadYTiempo) {
    const QString dia = unidad("DIA " + prueba::clave_unica("Q", 6), "T");
    struct Caso {
        int sin_tiempo;
        int tiempo;
    };
    // The second case stores the mark together with a time of 3 and a unit, which the window would
    // save as 0 and empty. Opening must still show them as stored, in disabled controls, without
    // clearing them.
    for (const Caso c : {Caso{0, 7}, Caso{1, 3}}) {
        SCOPED_TRACE(c.sin_tiempo);
        const QString clave = servicio("SERVICIO GUARDADO", dia, c.tiempo, c.sin_tiempo, 1);
        auto w = prueba_ui::crear<frm_servicios_datos>("frm_servicios_datos", {clave});
        ASSERT_TRUE(w);
        EXPECT_EQ(w->ChkNoTiempo->isChecked(), c.sin_tiempo == 1);
        EXPECT_EQ(w->SpnTiempo->isEnabled(), c.sin_tiempo == 0);
        EXPECT_EQ(w->CmbUndMedida->isEnabled(), c.sin_tiempo == 0);
        EXPECT_EQ(w->SpnTiempo->value(), c.tiempo);
        EXPECT_EQ(w->CmbUndMedida->valor(), dia);
        EXPECT_TRUE(w->ChkActivo->isEnabled());
    }
}

// Service B is stored before A, and A is inactive. Finding A directly above B therefore shows that
// the list goes by description, not by order of entry, and that it keeps inactive services.
TEST_F(LogisticaVentanas, ListaDeServiciosPorDescripcionYEnLaClaveGrabada) {
    const QString sufijo = prueba::clave_unica("Q", 6);
    // The case's own prefix first: services left by another run sort apart.
    const QString b = servicio("AAA " + sufijo + " SERVICIO B", "", 0, 1, 1), a = servicio("AAA " + sufijo + " SERVICIO A", "", 0, 1, 0);
    auto l = prueba_ui::crear<frm_servicios_listado>("frm_servicios_listado");
    ASSERT_TRUE(l);
    EXPECT_EQ(l->windowTitle(), "Listado de Servicios");
    EXPECT_EQ(l->grilla->model()->headerData(1, Qt::Horizontal).toString(), QString::fromUtf8("Descripción del Servicio"));
    // Both rows are looked up in the same loaded list. Only A needs its own check: a missing B
    // would give a negative row, which cannot equal the row after A.
    const int fa = controles_base::fila_de_clave(l->grilla->cursor(), "Id_Servicio", a),
              fb = controles_base::fila_de_clave(l->grilla->cursor(), "Id_Servicio", b);
    ASSERT_GE(fa, 0);
    EXPECT_EQ(fb, fa + 1) << "by long description, inactive ones too";

    // The edit button works on the current row, so B is selected before the click.
    l->grilla->selectRow(fb);
    // Only the short text is changed. The save passes without a unit or a time because the service
    // was stored with the mark for no estimated time.
    prueba_ui::cuando_abra([](QWidget* d) {
        auto* s = static_cast<frm_servicios_datos*>(d);
        s->EdtDescCorta->setPlainText("EDITADO");
        s->grabar();
    });
    l->btneditar->click();
    // After this edit the list stands on the edited service, unlike the list of movement types,
    // which goes back to its first row.
    EXPECT_EQ(l->clave_actual(), b);
    EXPECT_EQ(filas("Select Desc_Corta From log_servicios Where Id_Servicio = ?", {b}).texto(0, "Desc_Corta"), "EDITADO");
}

// ---- purchase requisition

TEST_F(LogisticaVentanas, RequerimientoSeLlenaYSeCierraSinGrabarNada) {
    auto sucursal = std::make_shared<Entidades::gen_sucursal>();
    // Borrows whichever registered branch comes first. Its name is compared later with the one in
    // the window, so no particular branch is expected.
    const Cursor s = filas("Select Id_Sucursal, Desc_Larga From gen_sucursal Order By Id_Sucursal");
    ASSERT_GT(s.filas(), 0);
    sucursal->Id_Sucursal() = s.texto(0, "Id_Sucursal");
    sucursal->Desc_Larga() = s.texto(0, "Desc_Larga");
    // The window takes its branch from the session, so this has to be set before opening it. It is
    // cleared again as the last step.
    app().oSuc = sucursal;
    // What this window could write carries its own texts (other tests write
    // requisition lines at the same time).
    const QString marca = prueba::clave_unica("R", 8);
    const QString anotacion = "TUBERIAS PARA EL SECTOR NORTE " + marca, justificacion = "REPOSICION DE STOCK " + marca;
    // Adds the matching headers and lines into one number, so a row written to either table would
    // raise it. The annotation is passed twice because both tables have that column.
    const auto contar = [&] {
        return filas("Select (Select Count(*) From log_requerimiento_cab Where Anotacion = ? Or Justifica = ?)"
                     " + (Select Count(*) From log_requerimiento_det Where Anotacion = ?) As N",
                     {anotacion, justificacion, anotacion})
            .valor(0, "N")
            .entero();
    };
    // Taken before the window opens and compared after it closes: the test is about the
    // difference, not about a given number.
    const auto antes = contar();

    // The window is registered as non-modal, unlike the dialogs of this file that are filled while
    // a click is still running.
    EXPECT_EQ(ventanas::modo(QStringLiteral("frm_reqcompra")), ventanas::Modo::NoModal);
    auto w = prueba_ui::crear<frm_reqcompra>("frm_reqcompra");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Registro de Nuevo Requerimiento de Compra          ***ABIERTO***");
    EXPECT_EQ(w->accion, "N");
    EXPECT_TRUE(w->TxtIdRequerimiento->text().isEmpty());
    EXPECT_TRUE(w->TxtIdRequerimiento->isReadOnly());
    EXPECT_EQ(w->TxtSucursal->text(), s.texto(0, "Desc_Larga"));
    EXPECT_TRUE(w->TxtSucursal->isReadOnly());
    EXPECT_EQ(w->TxtFecha->text(), QDate::currentDate().toString("dd/MM/yyyy"));
    EXPECT_FALSE(w->TxtFecha->isReadOnly());
    EXPECT_TRUE(w->TxtFecAtencion->text().isEmpty());
    EXPECT_EQ(w->lineas->filas(), 0);
    const QStringList encabezados = {"Tipo", QString::fromUtf8("Código"), QString::fromUtf8("Descripción"),
                                     QString::fromUtf8("Anotación"), "U.M.", "Cantidad"};
    // Fatal, so that the loop over the headings never asks for a column that the model does not
    // have.
    ASSERT_EQ(w->lineas->grilla()->model()->columnCount(), encabezados.size());
    for (int i = 0; i < encabezados.size(); ++i)
        EXPECT_EQ(w->lineas->grilla()->model()->headerData(i, Qt::Horizontal).toString(), encabezados[i]);

    ASSERT_TRUE(w->CntPrioridad);
    EXPECT_EQ(w->CntPrioridad->Id_Tabla, "LOG03");
    EXPECT_EQ(w->CntPrioridad->Tdesc, "L");
    // A priority of the test's own, filed under the same table code, LOG03, that the control looks
    // in. Its long and short texts differ, so the text displayed tells which one was taken.
    Entidades::cat_tcomun prioridad;
    prioridad.Id_Registro() = prueba::clave_unica("Q", 10);
    prioridad.Id_Tabla() = "LOG03";
    prioridad.Codigo() = "9999";
    prioridad.Desc_Larga() = "URGENTE DE PRUEBA";
    prioridad.Desc_Corta() = "URGENTE";
    prioridad.Estado() = 1;
    ASSERT_GT(aa_clase_base_datos_aa().insertar(prioridad), 0);
    // Setting the key alone is not the whole step: cargar_valor then looks the record up and fills
    // in the description. The long text appears, in line with Tdesc being "L".
    w->CntPrioridad->Id_Registro = prioridad.Id_Registro().t();
    w->CntPrioridad->cargar_valor();
    EXPECT_EQ(w->CntPrioridad->txtDescripcion->text(), "URGENTE DE PRUEBA");
    // Typed in the day/month/year form in which the window shows its own date. The value also
    // differs from today's, so the later check would notice a form reset to its initial state.
    w->TxtFecha->setText("02/01/2027");
    w->TxtFecAtencion->setText("15/01/2027");
    w->EdtAnotacion->setPlainText(anotacion);
    w->EdtJustificacion->setPlainText(justificacion);
    {
        // Has a block of its own so that it watches only the three clicks for windows that open.
        prueba_ui::Vigia vigia;
        // With every field filled in, adding, removing and saving must all have no effect: no
        // window, no message, no line, and the date typed above still in place.
        for (controles_base::btn* b : std::initializer_list<controles_base::btn*>{w->btnagregar, w->btnquitar, w->btngrabar})
            b->click();
        EXPECT_TRUE(vigia.mostradas.empty());
    }
    EXPECT_TRUE(mostrados().isEmpty());
    EXPECT_EQ(w->lineas->filas(), 0);
    EXPECT_EQ(w->TxtFecha->text(), "02/01/2027");
    w->cerrar();
    // Counted after closing too, so a write made on the way out would also be noticed.
    EXPECT_EQ(contar(), antes);
    app().oSuc.reset();
}

}  // namespace
