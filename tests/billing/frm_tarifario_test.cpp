// The tariff schedules, their details and consumption blocks offscreen: the
// dialogs' checks in order, one active schedule per branch and one detail
// per tariff (also from two workstations at once), the control window, the
// blocks entered in rising order, and what pre-billing makes of a gap.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <functional>

#include "billing/frm_control_tarifario.h"
#include "billing/frm_select_tarifa.h"
#include "billing/frm_tarifario.h"
#include "core/entidades/entidades.h"
#include "core/gestor_bd.h"
#include "core/mensajes.h"
#include "core/odbc.h"
#include "tests/billing/mundo_facturacion.h"
#include "tests/comun/a_la_vez.h"
#include "tests/comun/ayuda_ui.h"
#include "ui/base/ventanas.h"

namespace {
using prueba_facturacion::bd;
using prueba_facturacion::sql;
using prueba_facturacion::uno;

// Plays the operator's steps on the tariff windows against a live database, then checks messages,
// grids and stored rows. Tarifario_prueba seeds branches, tariffs and schedules by SQL, past the
// rules the dialogs keep, and removes them when the case ends. A save leaves the row's key in
// retorno, which stays at X while nothing has been saved. Messages gather in one script per case
// and are emptied between steps. For a dialog that a click opens, the callback goes to cuando_abra
// before the click; the calls that race are built first and sent together by a_la_vez.
template <typename T>
std::unique_ptr<T> abrir(const char* nombre, const QVariantList& argumentos = {}) {
    // The result is null when no window is made, as with a missing argument, and the cast keeps it
    // null. T has to match the name, as nothing checks it.
    return std::unique_ptr<T>(static_cast<T*>(ventanas::crear(nombre, argumentos).release()));
}

// A value that is not a string gives a marker instead of being converted, so a retorno of the
// wrong kind fails the comparison rather than passing as similar text.
QString texto_de(const QVariant& v) { return v.typeId() == QMetaType::QString ? v.toString() : QStringLiteral("<no texto>"); }

// Typed key by key, as the operator does: the box's validator sees each one.
void teclear(QLineEdit* caja, const QString& texto) {
    // setText would bypass the validator, so each character goes in as a key press. The box is
    // emptied first, because the validator judges the whole text as it grows.
    caja->clear();
    for (const QChar c : texto) {
        // Key code 0 is enough: the box inserts the text the event carries. sendEvent returns once
        // the press is handled, so the next one sees the updated box.
        QKeyEvent pulsada(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(caja, &pulsada);
    }
}

QStringList encabezados(const controles_base::grd* g, int n) {
    QStringList r;
    for (int i = 0; i < n; ++i) r << g->model()->headerData(i, Qt::Horizontal).toString();
    return r;
}

// Reads what the grid displays, after masks, and not the cursor's value: a stored 1234.5 comes out
// as 1,234.500000.
QStringList fila_mostrada(const controles_base::grd* g, int fila, int n) {
    QStringList r;
    for (int i = 0; i < n; ++i) r << g->model()->index(fila, i).data().toString();
    return r;
}

// Two branches, a type with one category and two tariffs of its own, and the
// schedules, details and blocks the cases add; removed at the end.
struct Tarifario_prueba {
    QString suc = prueba::clave_libre("gen_sucursal", "R", 3);
    QString suc2 = prueba::clave_libre("gen_sucursal", "R", 3);
    // Besides the branches, each key made here starts with k, so the rows of one case stand apart
    // from those of another.
    QString k = prueba::clave_unica("R", 7);
    QString tipo = k + "TP", categoria = k + "CA", tarifa_a = k + "FA", tarifa_b = k + "FB";
    // Declared after the keys, because members are built in the order declared and limpiar reads
    // them. It is also ready before the constructor body inserts the first row, so cleaning up
    // does not depend on the inserts all succeeding.
    prueba::Limpieza limpieza{limpiar()};
    int n = 0;

    // Blocks go first, then details, then schedules, since the joins reach the lower rows through
    // the upper ones; with the schedules gone, no block could be found. Selecting by branch also
    // takes in rows that the dialogs and the racing calls saved under keys of their own.
    QStringList limpiar() const {
        const QString mias = "('" + suc + "','" + suc2 + "')";
        return {
            "DELETE b FROM fac_tarifarios_detalle_bloque b JOIN fac_tarifarios_detalle d ON d.Id_Registro = b.Id_Detalle"
            " JOIN fac_tarifarios t ON t.Id_Tarifario = d.Id_Tarifario WHERE t.Id_Sucursal IN " + mias,
            "DELETE d FROM fac_tarifarios_detalle d JOIN fac_tarifarios t ON t.Id_Tarifario = d.Id_Tarifario"
            " WHERE t.Id_Sucursal IN " + mias,
            "DELETE FROM fac_tarifarios WHERE Id_Sucursal IN " + mias,
            "DELETE FROM fac_tarifas WHERE Id_Tarifa IN ('" + tarifa_a + "','" + tarifa_b + "')",
            "DELETE FROM fac_tarifa_categoria WHERE Id_Categoria = '" + categoria + "'",
            "DELETE FROM fac_tarifa_tipocategoria WHERE Id_Tipo = '" + tipo + "'",
            "DELETE FROM gen_sucursal WHERE Id_Sucursal IN " + mias,
        };
    }

    // Each row names the one it hangs from: the category its type, the tariffs their category.
    Tarifario_prueba() {
        sql("INSERT INTO gen_sucursal (Id_Sucursal, Desc_Larga, Desc_Corta, Estado) VALUES (?, 'SUCURSAL UNO', 'UNO', 1),"
            " (?, 'SUCURSAL DOS', 'DOS', 1)", {suc, suc2});
        sql("INSERT INTO fac_tarifa_tipocategoria (Id_Tipo, Desc_Larga, Desc_Corta, Estado) VALUES (?, ?, 'TP', 1)",
            {tipo, "TIPO " + k});
        sql("INSERT INTO fac_tarifa_categoria (Id_Categoria, Id_Tipo, Desc_Larga, Desc_Corta, Estado) VALUES (?, ?, 'CATEGORIA', 'CA', 1)",
            {categoria, tipo});
        sql("INSERT INTO fac_tarifas (Id_Tarifa, Id_Categoria, Desc_Larga, Desc_Corta, Estado) VALUES"
            " (?, ?, 'TARIFA A', 'A', 1), (?, ?, 'TARIFA B', 'B', 1)", {tarifa_a, categoria, tarifa_b, categoria});
    }

    // Writes the row directly, so a branch can be given a second active schedule, which the dialog
    // refuses. An active one gets the open end, 1 January 1900; a closed one ends on 31/12/2024.
    QString tarifario(const QString& sucursal, const QString& descripcion, int estado = 1) {
        const QString t = k + "T" + QString::number(++n);
        sql("INSERT INTO fac_tarifarios (Id_Tarifario, Id_Sucursal, Desc_Larga, Desc_Corta, Resol_Sunass, Fec_Inicio, Fec_Fin, Estado)"
            " VALUES (?, ?, ?, 'CORTA', 'RCD 001', '2024-01-01', ?, ?)",
            {t, sucursal, descripcion, estado == 1 ? QDate(1900, 1, 1) : QDate(2024, 12, 31), estado});
        return t;
    }
    // Only the fixed charge varies; the control window case compares the other four values as the
    // grid shows them, 1.1, 0.002, 80 and 12.
    QString detalle(const QString& tarifario, const QString& tarifa, const char* cargo = "4.5") {
        const QString d = k + "D" + QString::number(++n);
        sql("INSERT INTO fac_tarifarios_detalle (Id_Registro, Id_Tarifario, Id_Tarifa, Cargo_Fijo, factor_vma, Vma, Porc_desgue, mtAsigna)"
            " VALUES (?, ?, ?, ?, 0.002, 1.1, 80, 12)", {d, tarifario, tarifa, QString(cargo)});
        return d;
    }
    // The dialog's checks of order and overlap are bypassed, so the caller keeps the ranges in
    // line. The figures are bound as text and do not pass through floating point here.
    QString bloque(const QString& detalle, const char* desde, const char* hasta, const char* agua, const char* desague) {
        const QString b = k + "B" + QString::number(++n);
        sql("INSERT INTO fac_tarifarios_detalle_bloque (Id_Registro, Id_Detalle, Rango_Inicio, Rango_Fin, Agua_Potable, Saneamiento)"
            " VALUES (?, ?, ?, ?, ?, ?)", {b, detalle, QString(desde), QString(hasta), QString(agua), QString(desague)});
        return b;
    }
    int activos(const QString& sucursal) const {
        return uno("SELECT COUNT(*) FROM fac_tarifarios WHERE Id_Sucursal = ? AND Estado = 1", {sucursal}).toInt();
    }

    // The tariff chosen in the tariff chooser the picker's search opens.
    void elegir_en_buscador(cntrs_especificos::cnttarrifa* picker, const QString& tarifa) const {
        // The type's choice is run before the tariff is set: poner_valor places the value, while
        // ejecutar_eleccion does what follows a choice. The tariff is captured by copy, and the
        // struct has to outlive the click.
        prueba_ui::cuando_abra([this, tarifa](QWidget* d) {
            auto* w = static_cast<frm_select_tarifa*>(d);
            w->cmbtipo->poner_valor(tipo);
            w->cmbtipo->ejecutar_eleccion();
            w->cmbtarifa->poner_valor(tarifa);
            w->btnseleccionar->click();
        });
        picker->Btnimg1->click();
    }
};

class Tarifarios : public ::testing::Test {
protected:
    void SetUp() override { REQUIERE_SERVIDOR(); }
    void TearDown() override {
        // The closing steps' audit entries are not what these cases look at.
        QCoreApplication::processEvents();
    }
    mensajes::GuionActivo g_;
    // Hands over the messages since the last call and empties the script, so a second call in a
    // row gives an empty list.
    QStringList vistos() {
        QStringList r = g_.guion.textos();
        g_.guion.mostrados.clear();
        return r;
    }
};

// ---------------------------------------------------------------- schedules

TEST_F(Tarifarios, ElTarifarioRevisaEnOrdenSeCreaActivoYSeDesactivaConFechaDeFin) {
    Tarifario_prueba t;
    auto w = abrir<frm_tarifario_datos>("frm_tarifario_datos");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Registro de Nuevo Tarifario");
    EXPECT_TRUE(w->chkactivo->isChecked());
    // A new schedule starts active and open, so both the tick and the end date are locked.
    EXPECT_FALSE(w->chkactivo->isEnabled());
    EXPECT_TRUE(w->txtfin->text().isEmpty());
    EXPECT_FALSE(w->txtfin->isEnabled());

    // The steps pile up on one dialog: each fills the field the message before asked for, so the
    // order of the list is the order of the checks.
    const struct {
        std::function<void()> llenar;
        const char* mensaje;
    } pasos[] = {
        {[] {}, "Seleccione sucursal"},
        {[&] { ASSERT_TRUE(w->cmbsucursal->poner_valor(t.suc)); }, "Ingrese descripción larga"},
        {[&] { w->txtdesclarga->setText("TARIFARIO 2026"); }, "Ingrese descripción corta"},
        {[&] { w->txtdesccorta->setText("T 2026"); }, "Ingres fecha de inicio de vigencia"},
    };
    for (const auto& p : pasos) {
        p.llenar();
        EXPECT_FALSE(w->grabar());
        EXPECT_EQ(vistos(), QStringList({QString::fromUtf8(p.mensaje)}));
        EXPECT_EQ(w->retorno, QVariant(QStringLiteral("X")));
    }
    w->txtresolucion->setText("RCD 020-2026-SUNASS-CD");
    w->txtinicio->setText("01/03/2026");
    ASSERT_TRUE(w->grabar());
    const QString clave = texto_de(w->retorno);
    EXPECT_EQ(w->txtid->text(), clave);
    EXPECT_EQ(vistos(), QStringList({"Registro de tarifario grabado / actualizado"}));
    // One comparison covers the whole row. CONCAT_WS leaves out a NULL, so an unset column would
    // shorten the text and fail it. The empty end date is stored as 1900-01-01.
    EXPECT_EQ(uno("SELECT CONCAT_WS('|', Id_Sucursal, Desc_Larga, Desc_Corta, Resol_Sunass, Fec_Inicio, Fec_Fin, Estado)"
                  " FROM fac_tarifarios WHERE Id_Tarifario = ?", {clave}),
              t.suc + "|TARIFARIO 2026|T 2026|RCD 020-2026-SUNASS-CD|2026-03-01|1900-01-01|1");

    // Editing: the open end shows empty; unticking "Activo" wants an end date,
    // and one before the start is taken as it stands.
    auto e = abrir<frm_tarifario_datos>("frm_tarifario_datos", {clave});
    ASSERT_TRUE(e);
    EXPECT_EQ(e->windowTitle(), QString::fromUtf8("Edición de registro de tarifario"));
    EXPECT_TRUE(e->txtfin->text().isEmpty());
    EXPECT_TRUE(e->chkactivo->isEnabled());
    EXPECT_TRUE(e->txtfin->isEnabled());
    // Unticked with the end still empty, the save is refused and the stored row keeps Estado 1.
    e->chkactivo->setChecked(false);
    e->txtdesclarga->setText("TARIFARIO 2026 CERRADO");
    EXPECT_FALSE(e->grabar());
    EXPECT_EQ(vistos(), QStringList({"Para desactivar un tarifario requiere ingresar la fecha de fin de vigencia"}));
    EXPECT_EQ(e->txtdesclarga->text(), "TARIFARIO 2026 CERRADO") << "what was typed stays";
    EXPECT_EQ(uno("SELECT Estado FROM fac_tarifarios WHERE Id_Tarifario = ?", {clave}), "1");
    e->txtfin->setText("28/02/2026");
    ASSERT_TRUE(e->grabar());
    EXPECT_EQ(texto_de(e->retorno), clave);
    EXPECT_EQ(uno("SELECT CONCAT_WS('|', Desc_Larga, Fec_Fin, Estado) FROM fac_tarifarios WHERE Id_Tarifario = ?", {clave}),
              "TARIFARIO 2026 CERRADO|2026-02-28|0");

    // Inactive, it leaves the control window's list.
    auto c = abrir<frm_control_tarifario>("frm_control_tarifario");
    ASSERT_TRUE(c);
    ASSERT_TRUE(c->cmbsucursal->poner_valor(t.suc));
    c->cmbsucursal->ejecutar_eleccion();
    EXPECT_EQ(c->cmbtarifario->count(), 0);
}

TEST_F(Tarifarios, UnaSucursalTieneUnSoloTarifarioActivo) {
    Tarifario_prueba t;
    t.tarifario(t.suc, "TARIFARIO VIGENTE");
    const QString antiguo = t.tarifario(t.suc, "TARIFARIO ANTIGUO", 0);
    const QString rechazo = "La sucursal ya tiene un tarifario activo: TARIFARIO VIGENTE";

    // A new one, refused; the dialog stays open with what was typed.
    auto w = abrir<frm_tarifario_datos>("frm_tarifario_datos");
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->cmbsucursal->poner_valor(t.suc));
    w->txtdesclarga->setText("TARIFARIO NUEVO");
    w->txtdesccorta->setText("NUEVO");
    w->txtinicio->setText("01/01/2026");
    EXPECT_FALSE(w->grabar());
    // The text names the schedule in the way by its long description and may stand among other
    // words, so it is searched for and not compared whole.
    EXPECT_TRUE(vistos().join(" ").contains(rechazo));
    EXPECT_EQ(w->retorno, QVariant(QStringLiteral("X")));
    EXPECT_EQ(w->txtdesclarga->text(), "TARIFARIO NUEVO");
    EXPECT_EQ(t.activos(t.suc), 1);

    // An old one activated again, refused too.
    auto e = abrir<frm_tarifario_datos>("frm_tarifario_datos", {antiguo});
    ASSERT_TRUE(e);
    e->chkactivo->setChecked(true);
    EXPECT_FALSE(e->grabar());
    EXPECT_TRUE(vistos().join(" ").contains(rechazo));
    EXPECT_EQ(uno("SELECT Estado FROM fac_tarifarios WHERE Id_Tarifario = ?", {antiguo}), "0");

    // Another branch is not in the way; the one in force is edited freely.
    ASSERT_TRUE(w->cmbsucursal->poner_valor(t.suc2));
    // The dialog refused above is used again with nothing but the branch changed, so a refusal has
    // to leave it fit for another save.
    EXPECT_TRUE(w->grabar());
    EXPECT_EQ(t.activos(t.suc2), 1);
    const QString vigente = uno("SELECT Id_Tarifario FROM fac_tarifarios WHERE Id_Sucursal = ? AND Estado = 1", {t.suc});
    auto v = abrir<frm_tarifario_datos>("frm_tarifario_datos", {vigente});
    ASSERT_TRUE(v);
    // Saving the active schedule again has to pass: the rule counts other rows, not the one being
    // saved.
    v->txtresolucion->setText("RCD 099");
    EXPECT_TRUE(v->grabar());
    EXPECT_EQ(t.activos(t.suc), 1);
}

TEST_F(Tarifarios, ElListadoMuestraLosTarifariosYQuedaEnElEditado) {
    Tarifario_prueba t;
    const QString cerrado = t.tarifario(t.suc, "TARIFARIO CERRADO", 0);
    auto w = abrir<frm_tarifario_listado>("frm_tarifario_listado");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Tarifarios del Servicio");
    EXPECT_EQ(w->btnnuevo->text(), "&Agregar");
    EXPECT_EQ(encabezados(w->grilla, 5), QStringList({"Id. Tarifario", "Sucursal", "Descripcion", "Res. Sustento", "Activo"}));
    // The list is opened without a branch and may hold other schedules, so the row is found by its
    // key.
    const int fila = controles_base::fila_de_clave(w->grilla->cursor(), "Id_Tarifario", cerrado);
    ASSERT_GE(fila, 0);
    EXPECT_EQ(fila_mostrada(w->grilla, fila, 4), QStringList({cerrado, "SUCURSAL UNO", "TARIFARIO CERRADO", "RCD 001"}));
    // The last column is a tick box, whose state is read through its own role and not as text.
    EXPECT_EQ(w->grilla->model()->index(fila, 4).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));

    // "Editar" opens the dialog on the current row; its save reloads the list standing on it.
    w->grilla->selectRow(fila);
    QString abierto;
    // Registered before the click, and abierto is read only after it: the click returns when the
    // dialog is done, so the captured references are still valid.
    prueba_ui::cuando_abra([&](QWidget* d) {
        auto* dlg = static_cast<frm_tarifario_datos*>(d);
        abierto = dlg->txtid->text();
        dlg->txtresolucion->setText("RCD 777");
        dlg->grabar();
    });
    w->btneditar->click();
    EXPECT_EQ(abierto, cerrado);
    // Asked again instead of reusing fila, since the reload may have placed the row elsewhere.
    const int ahora = w->grilla->fila_actual();
    ASSERT_GE(ahora, 0);
    EXPECT_EQ(w->grilla->cursor().texto(ahora, "Id_Tarifario"), cerrado);
    EXPECT_EQ(w->grilla->cursor().texto(ahora, "Resol_Sunass"), "RCD 777");
}

// Two workstations save at the same moment what only one of them may: two
// active schedules of a branch, two details of a tariff in a schedule, two
// overlapping blocks of a detail. Exactly one is kept each time.
TEST_F(Tarifarios, DosEstacionesALaVezNoRompenLasReglas) {
    Tarifario_prueba t;
    // The seeded schedule sits on the second branch, so the first has none active when its race
    // starts. The seeded detail is for tariff B, which leaves tariff A free for the race over
    // details.
    const QString tarifario = t.tarifario(t.suc2, "TARIFARIO DE DETALLES");
    const QString detalle = t.detalle(tarifario, t.tarifa_b);
    // llamadas builds the two inserts, mensaje is what the loser reports, contar says how many
    // rows stand, and deshacer empties the place for the next round.
    struct Caso {
        const char* nombre;
        std::function<std::pair<QString, QString>()> llamadas;
        QString mensaje;
        std::function<int()> contar;
        std::function<void()> deshacer;
    };
    const std::vector<Caso> casos = {
        {"tarifarios activos",
         [&] {
             auto uno_mas = [&](const char* d) {
                 Entidades::fac_tarifarios e;
                 // Each call has a key of its own, so the loser fails by the rule and not by a
                 // repeated key.
                 e.Id_Tarifario() = prueba::clave_unica("R", 10);
                 e.Id_Sucursal() = t.suc;
                 e.Desc_Larga() = QString(d);
                 e.Desc_Corta() = QString("C");
                 e.Resol_Sunass() = QString("R");
                 e.Fec_Inicio() = QDate(2026, 1, 1);
                 e.Fec_Fin() = QDate(1900, 1, 1);
                 e.Estado() = 1;
                 return prueba::llamada("factarifarios_insertar", e);
             };
             return std::pair{uno_mas("PRIMERO"), uno_mas("SEGUNDO")};
         },
         "La sucursal ya tiene un tarifario activo: ", [&] { return t.activos(t.suc); },
         [&] { bd.ejecuta_sql("DELETE FROM fac_tarifarios WHERE Id_Sucursal = ?", {t.suc}); }},
        {"detalles de una tarifa",
         [&] {
             auto uno_mas = [&] {
                 Entidades::fac_tarifarios_detalle e;
                 e.Id_Registro() = prueba::clave_unica("R", 10);
                 e.Id_Tarifario() = tarifario;
                 e.Id_Tarifa() = t.tarifa_a;
                 // The fields before index 3 are the keys set above; the rest get 1, so no value
                 // is left unset.
                 for (int i = 3; i < e.num_campos(); ++i) e.campo(i) = Valor(Decimal(1));
                 return prueba::llamada("factarifariosdetalle_insertar", e);
             };
             return std::pair{uno_mas(), uno_mas()};
         },
         "La tarifa ya tiene valores en este tarifario",
         [&] {
             return uno("SELECT COUNT(*) FROM fac_tarifarios_detalle WHERE Id_Tarifario = ? AND Id_Tarifa = ?",
                        {tarifario, t.tarifa_a}).toInt();
         },
         [&] { bd.ejecuta_sql("DELETE FROM fac_tarifarios_detalle WHERE Id_Tarifario = ? AND Id_Tarifa = ?", {tarifario, t.tarifa_a}); }},
        {"bloques que se cruzan",
         [&] {
             auto uno_mas = [&](int desde, int hasta) {
                 Entidades::fac_tarifarios_detalle_bloque e;
                 e.Id_Registro() = prueba::clave_unica("R", 10);
                 e.Id_Detalle() = detalle;
                 e.Rango_Inicio() = Valor(Decimal(desde));
                 e.Rango_Fin() = Valor(Decimal(hasta));
                 e.Agua_Potable() = Valor(Decimal(1));
                 e.Saneamiento() = Valor(Decimal(1));
                 return prueba::llamada("factarifariosdetallebloque_insertar", e);
             };
             // The ranges share 10 to 20. Whichever comes second is refused: 10 to 30 after 0 to
             // 20, or 0 to 20 after 10 to 30.
             return std::pair{uno_mas(0, 20), uno_mas(10, 30)};
         },
         "Error de ingreso de inicio de rango",
         [&] { return uno("SELECT COUNT(*) FROM fac_tarifarios_detalle_bloque WHERE Id_Detalle = ?", {detalle}).toInt(); },
         [&] { bd.ejecuta_sql("DELETE FROM fac_tarifarios_detalle_bloque WHERE Id_Detalle = ?", {detalle}); }},
    };
    for (const Caso& c : casos) {
        for (int ronda = 0; ronda < 4; ++ronda) {
            SCOPED_TRACE(std::string(c.nombre) + ", ronda " + std::to_string(ronda));
            const auto [a, b] = c.llamadas();
            const auto [ra, rb] = prueba::a_la_vez(a, b);
            // The two results have to differ: which call wins is not fixed, but both winning or
            // both losing is a failure.
            EXPECT_NE(ra.ok, rb.ok) << ra.error.toStdString() << " / " << rb.error.toStdString();
            EXPECT_TRUE((ra.ok ? rb : ra).error.contains(c.mensaje)) << (ra.ok ? rb : ra).error.toStdString();
            EXPECT_EQ(c.contar(), 1);
            // Otherwise the row kept would make both calls of the next round fail.
            c.deshacer();
        }
    }
}

// ---------------------------------------------------------------- control window

TEST_F(Tarifarios, LaVentanaDeControlMuestraDetallesYBloquesYBorraBloques) {
    Tarifario_prueba t;
    const QString tarifario = t.tarifario(t.suc, "TARIFARIO UNICO");
    // Closed, so it must not be offered: the count of schedules below stays at 1.
    t.tarifario(t.suc, "TARIFARIO CERRADO", 0);
    const QString da = t.detalle(tarifario, t.tarifa_a, "4.5");
    const QString db = t.detalle(tarifario, t.tarifa_b, "1234.5");
    t.bloque(da, "0", "10", "1.15", "0.52");
    // Its key is kept for the deletion below. Once it is gone, 10 to 25 belongs to no block.
    const QString medio = t.bloque(da, "10", "25", "2.48", "1.06");
    t.bloque(da, "25", "1000", "4.12", "1.79");

    auto w = abrir<frm_control_tarifario>("frm_control_tarifario");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Control de Tarifarios");
    EXPECT_FALSE(w->cmbtarifario->isEnabled()) << "no branch chosen yet";

    // Nothing chosen: every button does nothing.
    {
        // Set up before the clicks, so a window opened by one of them would be noted.
        prueba_ui::Vigia vigia;
        for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{w->btnagregar, w->btneditar, w->btnagregarbloque, w->btneliminarbloque}) b->click();
        EXPECT_TRUE(vigia.mostradas.empty());
        EXPECT_TRUE(vistos().isEmpty());
    }

    // The single active schedule is taken at once and locked.
    ASSERT_TRUE(w->cmbsucursal->poner_valor(t.suc));
    w->cmbsucursal->ejecutar_eleccion();
    EXPECT_EQ(w->cmbtarifario->count(), 1);
    EXPECT_EQ(w->cmbtarifario->valor(), tarifario);
    // With a single schedule there is nothing to choose; two active ones leave the box open, as
    // the next case shows.
    EXPECT_FALSE(w->cmbtarifario->isEnabled());
    ASSERT_EQ(w->grddetalle->cursor().filas(), 2);
    EXPECT_EQ(encabezados(w->grddetalle, 6),
              QStringList({QString::fromUtf8("Descripción de Tarifa"), "Cargo Fijo", "Precio V.M.A.", "Factor V.M.A.",
                           "Porc. Alcantarillado", "Metraje asignar sin medida"}));
    // Each column has its own places: six for the charges and the factor, two for the percentage,
    // three for the volume.
    EXPECT_EQ(fila_mostrada(w->grddetalle, 0, 6),
              QStringList({"TARIFA A", "4.500000", "1.100000", "0.002000", "80.00", "12.000"}));
    EXPECT_EQ(fila_mostrada(w->grddetalle, 1, 2), QStringList({"TARIFA B", "1,234.500000"}));
    EXPECT_EQ(w->detalle_actual(), da);
    EXPECT_EQ(encabezados(w->grdbloques, 4), QStringList({"Desde", "Hasta", "Servicio Agua", "Servicio Alcantarillado"}));
    ASSERT_EQ(w->grdbloques->cursor().filas(), 3);
    EXPECT_EQ(fila_mostrada(w->grdbloques, 2, 4), QStringList({"25.000", "1,000.000", "4.120000", "1.790000"}));

    // A detail without blocks: the delete button asks nothing and deletes nothing.
    w->grddetalle->selectRow(1);
    EXPECT_EQ(w->detalle_actual(), db);
    EXPECT_EQ(w->grdbloques->cursor().filas(), 0);
    w->btneliminarbloque->click();
    EXPECT_TRUE(g_.guion.mostrados.empty());

    // A block: the question, "N" keeps it, "S" deletes it and the grid reloads.
    w->grddetalle->selectRow(0);
    w->grdbloques->selectRow(1);
    ASSERT_EQ(w->bloque_actual(), medio);
    // Answers are used in order: the first click gets N, the second S. The block stays selected
    // after N, so the second click asks about the same one.
    g_.guion.respuestas_mensaje = {"N", "S"};
    w->btneliminarbloque->click();
    EXPECT_EQ(vistos(), QStringList({"Seguro de eliminar el bloque tarifario"}));
    EXPECT_EQ(w->grdbloques->cursor().filas(), 3);
    w->btneliminarbloque->click();
    EXPECT_EQ(vistos(), QStringList({"Seguro de eliminar el bloque tarifario"}));
    EXPECT_EQ(uno("SELECT COUNT(*) FROM fac_tarifarios_detalle_bloque WHERE Id_Registro = ?", {medio}), "0");
    ASSERT_EQ(w->grdbloques->cursor().filas(), 2);
    EXPECT_EQ(fila_mostrada(w->grdbloques, 1, 2), QStringList({"25.000", "1,000.000"}));

    // A branch whose schedule has no detail: "Editar" opens a new detail of it.
    ASSERT_TRUE(w->cmbsucursal->poner_valor(t.suc2));
    const QString vacio = t.tarifario(t.suc2, "TARIFARIO SIN DETALLES");
    // The schedule was added after the branch was set in the box; it is found because the list is
    // read here.
    w->cmbsucursal->ejecutar_eleccion();
    EXPECT_EQ(w->cmbtarifario->valor(), vacio);
    EXPECT_EQ(w->grddetalle->cursor().filas(), 0);
    EXPECT_EQ(w->grdbloques->cursor().filas(), 0);
    QString modo, titulo;
    // The mode and title are copied out while the dialog is open, as it may be gone once the click
    // returns. It is closed unsaved, so the schedule stays without details.
    prueba_ui::cuando_abra([&](QWidget* d) {
        auto* dlg = static_cast<frm_detalle_tarifario_datos*>(d);
        modo = dlg->accion;
        titulo = dlg->windowTitle();
        dlg->close();
    });
    w->btneditar->click();
    EXPECT_EQ(modo, "N");
    EXPECT_EQ(titulo, "Registro de valores tarifarios");
}

// The two rows are written by SQL, since the dialog would refuse the second. With two to choose
// from, nothing is preselected, so the box gives an empty value and no detail is shown.
TEST_F(Tarifarios, ConDosTarifariosActivosLaSucursalDejaElegir) {
    Tarifario_prueba t;
    // Rows written before the saves kept a branch to one active schedule.
    const QString uno_ = t.tarifario(t.suc, "PRIMERO");
    const QString dos = t.tarifario(t.suc, "SEGUNDO");
    t.detalle(dos, t.tarifa_a);
    auto w = abrir<frm_control_tarifario>("frm_control_tarifario");
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->cmbsucursal->poner_valor(t.suc));
    w->cmbsucursal->ejecutar_eleccion();
    EXPECT_EQ(w->cmbtarifario->count(), 2);
    EXPECT_TRUE(w->cmbtarifario->isEnabled());
    EXPECT_EQ(w->cmbtarifario->valor(), "");
    EXPECT_EQ(w->grddetalle->cursor().filas(), 0);
    ASSERT_TRUE(w->cmbtarifario->poner_valor(dos));
    // Qt sends activated only for a choice by the user, so after poner_valor the signal is given
    // by hand.
    emit w->cmbtarifario->activated(w->cmbtarifario->currentIndex());
    EXPECT_EQ(w->grddetalle->cursor().filas(), 1);
    (void)uno_;
}

// ---------------------------------------------------------------- detail dialog

TEST_F(Tarifarios, ElDetalleRevisaTarifaYCerosEnOrdenYConservaSuClave) {
    Tarifario_prueba t;
    const QString tarifario = t.tarifario(t.suc, "TARIFARIO DE DETALLES");
    EXPECT_FALSE(ventanas::crear("frm_detalle_tarifario_datos", {})) << "no schedule, no dialog";

    auto w = abrir<frm_detalle_tarifario_datos>("frm_detalle_tarifario_datos", {tarifario});
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Registro de valores tarifarios");
    EXPECT_EQ(w->txtcargofijo->text(), "0.000000");
    EXPECT_EQ(w->txtporcdesgue->text(), "0.00");

    // No tariff, or the chooser's "X": refused.
    for (const char* tarifa : {"", "X"}) {
        w->cnttarifa->poner_campo(Valor(tarifa));
        EXPECT_FALSE(w->grabar());
        EXPECT_EQ(vistos(), QStringList({"Seleccione Tarifa"})) << tarifa;
    }

    // Values typed before the search are set back to 0 by it.
    w->txtcargofijo->setText("9");
    w->txtporcdesgue->setText("50");
    t.elegir_en_buscador(w->cnttarifa, t.tarifa_a);
    EXPECT_EQ(w->cnttarifa->valor_campo().t(), t.tarifa_a);
    EXPECT_EQ(w->cnttarifa->txtTarifa->text(), "TARIFA A");
    EXPECT_EQ(w->txtcargofijo->text(), "0.000000");
    EXPECT_EQ(w->txtporcdesgue->text(), "0.00");

    // In the order of the checks. Each turn is refused for its own box, which is filled only
    // afterwards, so the next turn gets one check further; after the fifth the save goes through.
    const struct {
        controles_base::txtdecimal* caja;
        const char* valor;
        const char* mensaje;
    } ceros[] = {
        {w->txtcargofijo, "4.5", "El cargo fijo mensual no puede ser 0.000000"},
        {w->txtvma, "1.1", "El Tarifa Demanda Bioquímica de Oxígeno no puede ser 0.000000"},
        {w->txtfactorvma, "0.002", "El Factor de Conversion Volumen Máximo Admisible no puede ser 0.000000"},
        {w->txtporcdesgue, "80", "El %  de Consumo para el Calc. de Uso de Alcantarillado no puede ser 0.000000"},
        {w->txtmtasigna, "12.5", "La Cantidad de Mt3 para la asignación sin medida  no puede ser 0.000000"},
    };
    for (const auto& c : ceros) {
        EXPECT_FALSE(w->grabar());
        EXPECT_EQ(vistos(), QStringList({QString::fromUtf8(c.mensaje)}));
        c.caja->setText(c.valor);
    }
    ASSERT_TRUE(w->grabar());
    const QString detalle = texto_de(w->retorno);
    EXPECT_EQ(vistos(), QStringList({"Datos del detalle del tarifario grabados / actualizados"}));
    // The places are the column's: 12.5 is stored as 12.500000, while the box shows it as 12.50
    // when editing.
    EXPECT_EQ(uno("SELECT CONCAT_WS('|', Id_Tarifario, Id_Tarifa, Cargo_Fijo, Vma, factor_vma, Porc_desgue, mtAsigna)"
                  " FROM fac_tarifarios_detalle WHERE Id_Registro = ?", {detalle}),
              tarifario + "|" + t.tarifa_a + "|4.500000|1.100000|0.002000|80.00|12.500000");

    // A second detail of the tariff is refused; the retry with another
    // tariff keeps the key the first attempt took.
    auto s = abrir<frm_detalle_tarifario_datos>("frm_detalle_tarifario_datos", {tarifario});
    ASSERT_TRUE(s);
    // The counter holds the last key given. The refused save takes antes + 1 and the retry has to
    // use that same key; asking again would end at antes + 2.
    const qint64 antes = uno("SELECT Valor_Indice FROM prg_tablas WHERE Id_Tabla = 'FAC09'").toLongLong();
    t.elegir_en_buscador(s->cnttarifa, t.tarifa_a);
    for (auto* c : {s->txtcargofijo, s->txtvma, s->txtfactorvma, s->txtporcdesgue, s->txtmtasigna}) c->setText("3");
    EXPECT_FALSE(s->grabar());
    EXPECT_TRUE(vistos().join(" ").contains("La tarifa ya tiene valores en este tarifario"));
    EXPECT_EQ(s->txtcargofijo->text(), "3") << "what was typed stays";
    t.elegir_en_buscador(s->cnttarifa, t.tarifa_b);
    for (auto* c : {s->txtcargofijo, s->txtvma, s->txtfactorvma, s->txtporcdesgue, s->txtmtasigna}) c->setText("3");
    ASSERT_TRUE(s->grabar());
    EXPECT_EQ(texto_de(s->retorno).toLongLong(), antes + 1);
    EXPECT_EQ(uno("SELECT COUNT(*) FROM fac_tarifarios_detalle WHERE Id_Tarifario = ?", {tarifario}), "2");

    // Editing: another search sets the five values to 0, and the save stops at the first.
    auto e = abrir<frm_detalle_tarifario_datos>("frm_detalle_tarifario_datos", {tarifario, detalle});
    ASSERT_TRUE(e);
    vistos();
    EXPECT_EQ(e->windowTitle(), QString::fromUtf8("Edición de registro de detalle tarifario"));
    EXPECT_EQ(e->cnttarifa->txtTarifa->text(), "TARIFA A");
    EXPECT_EQ(e->txtcargofijo->text(), "4.500000");
    EXPECT_EQ(e->txtmtasigna->text(), "12.50");
    t.elegir_en_buscador(e->cnttarifa, t.tarifa_a);
    for (auto* c : {e->txtcargofijo, e->txtvma, e->txtfactorvma, e->txtmtasigna}) EXPECT_EQ(c->valor(), Decimal(0));
    EXPECT_FALSE(e->grabar());
    EXPECT_EQ(vistos(), QStringList({"El cargo fijo mensual no puede ser 0.000000"}));
    EXPECT_EQ(uno("SELECT Cargo_Fijo FROM fac_tarifarios_detalle WHERE Id_Registro = ?", {detalle}), "4.500000");
    // The same tariff again is the detail itself, not a second one.
    for (auto* c : {e->txtcargofijo, e->txtvma, e->txtfactorvma, e->txtporcdesgue, e->txtmtasigna}) c->setText("7");
    // The rule against a second detail has to leave out the row being edited, or no detail could
    // be saved again under its own tariff.
    ASSERT_TRUE(e->grabar());
    EXPECT_EQ(texto_de(e->retorno), detalle);
    EXPECT_EQ(uno("SELECT Cargo_Fijo FROM fac_tarifarios_detalle WHERE Id_Registro = ?", {detalle}), "7.000000");
}

// A key service that issues no key: nothing is written under "X", and the
// kept key of the dialog is not "X", so the next attempt asks again.
TEST_F(Tarifarios, SinClaveNuevaElDetalleNoSeGrabaYElSiguienteIntentoLaPide) {
    Tarifario_prueba t;
    const QString tarifario = t.tarifario(t.suc, "TARIFARIO");
    auto w = abrir<frm_detalle_tarifario_datos>("frm_detalle_tarifario_datos", {tarifario});
    ASSERT_TRUE(w);
    t.elegir_en_buscador(w->cnttarifa, t.tarifa_a);
    for (auto* c : {w->txtcargofijo, w->txtvma, w->txtfactorvma, w->txtporcdesgue, w->txtmtasigna}) c->setText("2");
    {
        // Declared before the rename, so the counter gets its name back at the end of the block,
        // even when the ASSERT leaves early.
        prueba::Limpieza devolver({"Update prg_tablas Set Id_Tabla = 'FAC09' Where Id_Tabla = 'FAC9X'"});
        // Exactly one row: with none renamed, the save would not be running without its counter
        // and the case would show nothing.
        ASSERT_EQ(bd.ejecuta_sql("Update prg_tablas Set Id_Tabla = 'FAC9X' Where Id_Tabla = 'FAC09'"), 1);
        EXPECT_FALSE(w->grabar());
        EXPECT_EQ(vistos(), QStringList({QString::fromUtf8(Datos::kSinClave)}));
    }
    EXPECT_EQ(uno("SELECT COUNT(*) FROM fac_tarifarios_detalle WHERE Id_Tarifario = ?", {tarifario}), "0");
    // Same dialog, same values, with the counter back: the save now takes a real key.
    ASSERT_TRUE(w->grabar());
    EXPECT_NE(texto_de(w->retorno), "X");
    EXPECT_EQ(uno("SELECT Id_Registro FROM fac_tarifarios_detalle WHERE Id_Tarifario = ?", {tarifario}), texto_de(w->retorno));
}

// What can be typed: at most the column's places and the mask's digits.
TEST_F(Tarifarios, LasCajasTomanSoloLosDecimalesDeSuColumna) {
    Tarifario_prueba t;
    const QString tarifario = t.tarifario(t.suc, "TARIFARIO");
    const QString detalle = t.detalle(tarifario, t.tarifa_a);
    auto d = abrir<frm_detalle_tarifario_datos>("frm_detalle_tarifario_datos", {tarifario});
    auto b = abrir<frm_bloque_detalle_tarifa>("frm_bloque_detalle_tarifa", {detalle});
    ASSERT_TRUE(d && b);
    // Characters beyond the limit are dropped and nothing is rounded: 0.0000019 stays at 0.000001.
    // The whole part is limited as well: 123 stops at 12, and in 123456.789 the 6 is refused while
    // the point after it still goes in, which gives 12345.78.
    const struct {
        controles_base::txtdecimal* caja;
        const char *tecleado, *queda;
    } casos[] = {
        {d->txtcargofijo, "12.1234567", "12.123456"}, {d->txtcargofijo, "123", "12"},
        {d->txtvma, "1.5x", "1.5"},                   {d->txtfactorvma, "0.0000019", "0.000001"},
        {d->txtporcdesgue, "100.555", "100.55"},      {d->txtmtasigna, "123456.789", "12345.78"},
        {b->txtdesde, "12345.6789", "1234.678"},      {b->txthasta, "20.0005", "20.000"},
        {b->txtagua, "1.1234567", "1.123456"},        {b->txtsaneamiento, "-1,5", "1.5"},   // no sign; the comma is the decimal mark
    };
    for (const auto& c : casos) {
        teclear(c.caja, c.tecleado);
        EXPECT_EQ(c.caja->text(), c.queda) << c.caja->objectName().toStdString() << " " << c.tecleado;
    }
}

// ---------------------------------------------------------------- blocks

TEST(TarifarioBloques, LosBloquesEntranEnOrdenYUnHuecoNoSeCobra) {
    // A plain TEST has no fixture, so the script is made here. The server check comes before
    // Mundo, whose rows need the database.
    REQUIERE_SERVIDOR();
    mensajes::GuionActivo g;
    prueba_facturacion::Mundo m;
    // A detail of its own for the tariff the world leaves without one, all of
    // the volume billed as sewer use.
    const QString detalle = m.k + "DX";
    // With 100 percent, sewer is charged on the whole billed volume, so 20 m3 at 0.5 make 10.
    sql("INSERT INTO fac_tarifarios_detalle (Id_Registro, Id_Tarifario, Id_Tarifa, Cargo_Fijo, factor_vma, Vma, Porc_desgue, mtAsigna)"
        " VALUES (?, ?, ?, 1, 0, 0, 100, 5)", {detalle, m.k, m.tarifa_sin});

    EXPECT_FALSE(ventanas::crear("frm_bloque_detalle_tarifa", {})) << "no detail, no dialog";
    // Saved rows stay for the steps after them, so the order matters: 15 is refused because 0 to
    // 20 is in, while 20 may start the next block. 30 to 25 is wrong both in its start, below 40,
    // and in its end, and the message shows that the end is looked at first. 40 to 60 is tried
    // three times and goes in once both prices are above 0.
    const struct {
        const char *desde, *hasta, *agua, *desague, *mensaje;
    } pasos[] = {
        {"0", "0", "1", "0.5", "El rango no es valido"},
        {"0", "20", "1", "0.5", ""},
        {"15", "30", "1", "0.5", "Error de ingreso de inicio de rango"},
        {"20", "40", "2", "1", ""},
        {"30", "25", "2", "1", "Error en el rango"},
        {"40", "60", "0", "1", "Ingrese Costo Afecto del Mt3 Consumo Agua"},
        {"40", "60", "3", "0", "Costo Afecto del Mt3 Alacantarillado"},
        {"40", "60", "3", "1.5", ""},
    };
    for (const auto& p : pasos) {
        SCOPED_TRACE(std::string(p.desde) + "-" + p.hasta);
        // A new dialog for each step, so the zeros checked first are its opening values and not
        // leftovers.
        auto w = abrir<frm_bloque_detalle_tarifa>("frm_bloque_detalle_tarifa", {detalle});
        ASSERT_TRUE(w);
        EXPECT_EQ(w->windowTitle(), "Registro de nuevo rango");
        EXPECT_EQ(w->txtdesde->text(), "0.000");
        EXPECT_EQ(w->txtagua->text(), "0.000000");
        w->txtdesde->setText(p.desde);
        w->txthasta->setText(p.hasta);
        w->txtagua->setText(p.agua);
        w->txtsaneamiento->setText(p.desague);
        g.guion.mostrados.clear();
        const bool grabado = w->grabar();
        if (*p.mensaje) {
            EXPECT_FALSE(grabado);
            EXPECT_EQ(g.guion.textos(), QStringList({QString::fromUtf8(p.mensaje)}));
            EXPECT_EQ(w->retorno, QVariant(QStringLiteral("X")));
            EXPECT_EQ(w->txthasta->text(), p.hasta) << "what was typed stays";
        } else {
            ASSERT_TRUE(grabado);
            EXPECT_EQ(g.guion.textos(), QStringList({"Registro de bloque tarifario grabado"}));
            // The expected text is scaled like the columns, three places for the range and six for
            // the price: 20 becomes 20.000.
            EXPECT_EQ(uno("SELECT CONCAT_WS('|', Id_Detalle, Rango_Inicio, Rango_Fin, Agua_Potable) FROM fac_tarifarios_detalle_bloque"
                          " WHERE Id_Registro = ?", {texto_de(w->retorno)}),
                      detalle + "|" + Decimal::leer(p.desde)->con_escala(3).texto() + "|" +
                          Decimal::leer(p.hasta)->con_escala(3).texto() + "|" + Decimal::leer(p.agua)->con_escala(6).texto());
        }
    }

    // The middle block deleted from the control window leaves a gap.
    auto c = abrir<frm_control_tarifario>("frm_control_tarifario");
    ASSERT_TRUE(c);
    ASSERT_TRUE(c->cmbsucursal->poner_valor(m.suc));
    c->cmbsucursal->ejecutar_eleccion();
    // The schedule also holds details of the test world, so the row is found by its key.
    const int fila = controles_base::fila_de_clave(c->grddetalle->cursor(), "Id_Registro", detalle);
    ASSERT_GE(fila, 0);
    c->grddetalle->selectRow(fila);
    ASSERT_EQ(c->grdbloques->cursor().filas(), 3);
    // Row 1 is 20 to 40, as the blocks stand in rising order.
    c->grdbloques->selectRow(1);
    g.guion.respuestas_mensaje = {"S"};
    c->btneliminarbloque->click();
    ASSERT_EQ(c->grdbloques->cursor().filas(), 2);
    EXPECT_EQ(fila_mostrada(c->grdbloques, 1, 2), QStringList({"40.000", "60.000"}));

    // No new block fills it.
    auto r = abrir<frm_bloque_detalle_tarifa>("frm_bloque_detalle_tarifa", {detalle});
    ASSERT_TRUE(r);
    // The range 20 to 40 is free, yet its start lies below 60, the end of the last block, and is
    // refused.
    r->txtdesde->setText("20");
    r->txthasta->setText("40");
    r->txtagua->setText("2");
    r->txtsaneamiento->setText("1");
    g.guion.mostrados.clear();
    EXPECT_FALSE(r->grabar());
    EXPECT_EQ(g.guion.textos(), QStringList({"Error de ingreso de inicio de rango"}));

    // Pre-billing charges nothing for the volume inside the gap: 30 m3 pay
    // the first 20 only; 50 m3 pay 20 and the 10 above 40.
    const QString en_hueco = m.suministro(m.tarifa_sin), encima = m.suministro(m.tarifa_sin);
    // The readings go in before the pre-billing, under the same number 1 that prefacturar gets.
    m.lectura(en_hueco, 1, "30");
    m.lectura(encima, 1, "50");
    m.prefacturar(1);
    const auto cargos = [&](const QString& s) {
        // As DOUBLE the amounts lose their trailing zeros, so they read 20 and not 20.00.
        return uno("SELECT CONCAT_WS('|', CAST(Cargo_Agua AS DOUBLE), CAST(Cargo_Desag AS DOUBLE)) FROM fac_prefacturacion WHERE Id_Suministro = ?", {s});
    };
    // For 30 m3, 20 at 1 is 20 of water and 20 at 0.5 is 10 of sewer; the 10 m3 past 20 fall in
    // the gap.
    EXPECT_EQ(cargos(en_hueco), "20|10");
    // For 50 m3, 20 at 1 plus 10 at 3 is 50 of water, and 20 at 0.5 plus 10 at 1.5 is 25 of sewer.
    EXPECT_EQ(cargos(encima), "50|25");
}

}  // namespace
