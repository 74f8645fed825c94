// Billing-run management and the receipt viewer offscreen, over runs
// emitted by the billing procedures on the database of their own (the list
// of billed cycles reads every receipt of the database).
#include <gtest/gtest.h>

#include <QLineEdit>
#include <functional>

#include "billing/frm_datos_recibo.h"
#include "billing/frm_gestion_facturacion.h"
#include "core/contexto.h"
#include "core/mensajes.h"
#include "core/parametros.h"
#include "tests/billing/mundo_facturacion.h"
#include "tests/comun/ayuda_ui.h"
#include "tests/comun/base_aislada.h"
#include "tests/comun/conductor.h"
#include "tests/comun/limpieza.h"
#include "ui/base/modelo_cursor.h"
#include "ui/base/ventanas.h"

namespace {
using namespace prueba_facturacion;
using controles_base::grd;

// Scripted answers, with a step of the test run while a question waits.
struct Guion : mensajes::MensajeroGuion {
    // Runs at the first "P" question, before its scripted answer is given, so a case can change
    // the database between the window's question and what it does with the answer.
    std::function<void()> al_preguntar;
    QString mensaje(const QString& texto, const QString& tipo, const QString& titulo) override {
        // The exchange empties the member before the call, so the step runs once and a question
        // raised from inside it cannot start it again.
        if (tipo == "P" && al_preguntar) std::exchange(al_preguntar, {})();
        return MensajeroGuion::mensaje(texto, tipo, titulo);
    }
};

// Each case starts with no billed cycles, fresh parameters and g as the messenger. The usual path
// is to build a Mundo, emit its months, open the window, then compare its grids and the texts g
// recorded.
class Gestion : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIERE_SERVIDOR();
        prueba::usar_base_aislada();
        mensajes::instalar(&g);
        // No billed cycle but this case's own.
        sql("DELETE d FROM ctb_docemitidos_det d JOIN ctb_docemitidos_cab c ON c.Id_Documento = d.Id_Documento"
            " WHERE c.Id_Ciclo IS NOT NULL");
        // Headers go after their lines: the delete above finds the lines through the header's
        // Id_Ciclo, so the reverse order would leave them behind.
        sql("DELETE FROM ctb_docemitidos_cab WHERE Id_Ciclo IS NOT NULL");
        app().oSet = std::make_unique<Proc_Sistema::Parametros>();
        app().oSet->cargar_parametros();
    }
    // googletest calls this even when SetUp stopped early, so both steps must hold with nothing
    // loaded or installed.
    void TearDown() override {
        app().oSet.reset();
        mensajes::instalar(nullptr);
    }

    // The cast is unchecked, so the name passed to crear must stay that of this class. A null
    // result passes through as an empty pointer, which is why callers assert it before use.
    std::unique_ptr<frm_gestion_facturacion> abrir() {
        auto w = ventanas::crear("frm_gestion_facturacion");
        return std::unique_ptr<frm_gestion_facturacion>(static_cast<frm_gestion_facturacion*>(w.release()));
    }
    // The ASSERT macros return from this helper alone: after a failure here the calling case still
    // runs on, with the failure recorded. The messages shown so far are printed to give the
    // reason.
    void emitir(Mundo& m, int mes) {
        ASSERT_FALSE(m.prefacturar(mes).fallido());
        ASSERT_EQ(m.emitir(mes), 1) << g.textos().join('|').toStdString();
    }
    // A fixture member, so it outlives the windows local to a test body; TearDown uninstalls it
    // before it is destroyed.
    Guion g;
};

// A grid's shown text of a row and column.
QString celda(const grd* grilla, int fila, int columna) {
    // Goes through the model's display data, so masks are applied, whereas columna reads the
    // cursor's own text.
    return grilla->model()->data(grilla->model()->index(fila, columna)).toString();
}
// Reads by field name from the cursor, which also reaches fields without a column in the grid,
// such as Id_Suministro in the receipts.
QStringList columna(const grd* grilla, const char* nombre) {
    QStringList r;
    for (int i = 0; i < grilla->cursor().filas(); ++i) r << grilla->cursor().texto(i, nombre);
    return r;
}
QStringList encabezados(const grd* grilla) {
    QStringList r;
    for (int i = 0; i < grilla->model()->columnCount(); ++i) r << grilla->model()->headerData(i, Qt::Horizontal).toString();
    return r;
}

// A second branch with a series of its own, and a connection of it.
struct OtraSucursal {
    // Declaration order matters: members are initialised in this order, and the clean-up
    // statements are built from suc, so it must come before limpieza.
    QString suc = prueba::clave_libre("gen_sucursal", "Q", 3), serie;
    prueba::Limpieza limpieza;
    OtraSucursal(Mundo& m)
        : serie(m.k + "S2"),
          limpieza({"DELETE FROM ctb_series WHERE Id_Serie = '" + m.k + "S2'",
                    "DELETE FROM gen_sucursal WHERE Id_Sucursal = '" + suc + "'"}) {
        // The branch is written before the series that carries its id; the clean-up list removes
        // them the other way round.
        sql("INSERT INTO gen_sucursal (Id_Sucursal, Desc_Larga, Estado) VALUES (?, 'SUCURSAL NORTE', 1)", {suc});
        sql("INSERT INTO ctb_series (Id_Serie, Id_Documento, Id_Sucursal, Serie, Correlativo, Estado) VALUES (?, '001', ?, 'R002', 0, 1)",
            {serie, suc});
    }
};

TEST_F(Gestion, ConUnSoloCicloLoEligeBloqueaLaListaYMuestraLoPrimero) {
    Mundo m;
    OtraSucursal norte(m);
    // Two supplies in the world's own branch and one in the other, so the branches can be told
    // apart by their receipt counts, 2 and 1.
    const QString a = m.suministro(m.tarifa), b = m.suministro(m.tarifa), c = m.suministro(m.tarifa, 1, norte.suc);
    for (const QString& s : {a, b, c}) m.lectura(s, 1, "15");
    for (const QString& s : {a, b, c}) m.lectura(s, 2, "10");
    // Emitted oldest first, while the window must list newest first, so the expected order cannot
    // come from the order of insertion.
    emitir(m, 1);
    emitir(m, 2);

    auto w = abrir();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Gestión de Facturación"));
    EXPECT_EQ(ventanas::modo("frm_gestion_facturacion"), ventanas::Modo::NoModal);
    EXPECT_EQ(w->lstciclos->count(), 1);
    EXPECT_EQ(w->lstciclos->valor(), m.ciclo);
    EXPECT_EQ(w->lstciclos->texto_elegido(), "CICLO A");
    EXPECT_FALSE(w->lstciclos->isEnabled());

    // The periods newest first, the first current; its branches, the first
    // current; that branch's receipts.
    EXPECT_EQ(columna(w->grdperiodos, "Id_Periodo"), QStringList({m.per(2), m.per(1)}));
    EXPECT_EQ(encabezados(w->grdperiodos), QStringList({"Periodos Facturados en Mes"}));
    EXPECT_EQ(w->grdperiodos->fila_actual(), 0);
    EXPECT_EQ(w->periodo(), m.per(2));
    // The expected name comes from the database function, so the case does not depend on the year
    // or the wording of the period.
    EXPECT_EQ(w->lblperiodo->text(), uno("SELECT fac_nombre_periodo(?)", {m.per(2)}));
    EXPECT_EQ(encabezados(w->grdsucursales),
              QStringList({"Sucursal", "Cantidad", "Afecto", "I.G.V.", "Total Venta", "Redondeo", "Total Cobrar"}));
    const QStringList sucursales = columna(w->grdsucursales, "Id_SucAtencion");
    ASSERT_EQ(sucursales.size(), 2);
    EXPECT_EQ(w->grdsucursales->fila_actual(), 0);
    // The order of the two branches is not fixed here, because one of them has a generated key.
    // This flag selects the expected receipts for either order.
    const bool primera_es_la_del_mundo = sucursales[0] == m.suc;
    EXPECT_EQ(encabezados(w->grdrecibos),
              QStringList({"Serie y Numero", QString::fromUtf8("Nombres y Apellidos - Razón Social  Cliente Usuario"),
                           "Afecto", "Impuesto", "Venta", "Redondeo", "Total"}));
    EXPECT_EQ(columna(w->grdrecibos, "Id_Suministro"),
              primera_es_la_del_mundo ? QStringList({a, b}) : QStringList({c}));

    // Counts and amounts through their masks, right-aligned.
    const int fila_mundo = primera_es_la_del_mundo ? 0 : 1;
    EXPECT_EQ(celda(w->grdsucursales, fila_mundo, 1), "2");
    // Adds up the receipt headers independently of the window, by the supply's attention branch.
    // The cast to CHAR hands the sum to Decimal as text, without passing through floating point.
    const QString total = uno("SELECT CAST(SUM(c.Total_Documento) AS CHAR) FROM ctb_docemitidos_cab c JOIN gen_suministros s"
                              " ON s.Id_Suministro = c.Id_Suministro WHERE s.Id_SucAtencion = ? AND c.Id_PerFact = ?",
                              {m.suc, m.per(2)});
    EXPECT_EQ(celda(w->grdsucursales, fila_mundo, 6), controles_base::numero_con_mascara(*Decimal::leer(total), 2));
    // The expected text above is made with a mask function too, so this checks separately that
    // decimals really appear.
    EXPECT_TRUE(celda(w->grdsucursales, fila_mundo, 6).contains('.'));
    // The count arrives as text and shows as a number.
    for (int col : {1, 6})
        EXPECT_TRUE(w->grdsucursales->model()->data(w->grdsucursales->model()->index(0, col), Qt::TextAlignmentRole)
                        .value<Qt::Alignment>()
                        .testFlag(Qt::AlignRight))
            << col;

    // Another branch, then another period: each grid follows the one above.
    w->grdsucursales->selectRow(1);
    // Selecting the row is enough to reload the receipts; the test calls no refresh.
    EXPECT_EQ(columna(w->grdrecibos, "Id_Suministro"), primera_es_la_del_mundo ? QStringList({c}) : QStringList({a, b}));
    w->grdperiodos->selectRow(1);
    EXPECT_EQ(w->periodo(), m.per(1));
    EXPECT_EQ(w->lblperiodo->text(), uno("SELECT fac_nombre_periodo(?)", {m.per(1)}));
    // Row 1 was selected under February. A new period puts the branches back on row 0, and the
    // receipts must match that row: 2 if it is the world's branch, otherwise 1.
    EXPECT_EQ(w->grdsucursales->fila_actual(), 0);
    EXPECT_EQ(w->grdrecibos->cursor().filas(), primera_es_la_del_mundo ? 2 : 1);
    EXPECT_TRUE(g.mostrados.empty()) << g.textos().join('|').toStdString();
}

TEST_F(Gestion, SinCiclosFacturadosAvisaUnaVezYQuedaVacia) {
    auto w = abrir();
    ASSERT_TRUE(w);
    // Comparing the whole list also proves that the notice is shown once and nothing else with it.
    EXPECT_EQ(g.textos(), QStringList({"No existen ciclos facturados"}));
    EXPECT_EQ(w->lstciclos->count(), 0);
    // The list is locked when there is a single cycle to choose; with none it stays enabled.
    EXPECT_TRUE(w->lstciclos->isEnabled());
    for (const grd* grilla : {w->grdperiodos, w->grdsucursales, w->grdrecibos}) EXPECT_EQ(grilla->model()->rowCount(), 0);
    // With nothing current the buttons do nothing.
    g.mostrados.clear();
    // No answers are scripted for these clicks, since none of them may get as far as a question.
    w->btneliminar->click();
    w->btnaprobar->click();
    w->btnver->click();
    EXPECT_TRUE(g.mostrados.empty()) << g.textos().join('|').toStdString();
}

TEST_F(Gestion, EliminarRefrescaLosPeriodosYAprobarEsParaSiempre) {
    Mundo m;
    const QString s = m.suministro(m.tarifa);
    m.lectura(s, 1, "15");
    m.lectura(s, 2, "10");
    emitir(m, 1);
    emitir(m, 2);
    auto w = abrir();
    ASSERT_TRUE(w);
    ASSERT_EQ(w->grdperiodos->cursor().filas(), 2);

    // January's receipt went on as February's debt: refused with the reason,
    // the lists as they were.
    w->grdperiodos->selectRow(1);
    // Drops what was recorded before, so the exact comparison below covers this click alone.
    g.mostrados.clear();
    g.respuestas_mensaje = {"S"};
    w->btneliminar->click();
    // The refusal comes after the question here: the user confirms first, and then the attempt to
    // delete reports why it failed. An approved run is refused without asking.
    EXPECT_EQ(g.textos(), QStringList({QString::fromUtf8("Esta seguro de eliminar este proceso de facturación"),
                                       "No se ha eliminado el proceso\nLos recibos del proceso ya fueron trasladados como deuda a otro proceso"}));
    EXPECT_EQ(w->grdperiodos->cursor().filas(), 2);
    EXPECT_EQ(w->periodo(), m.per(1));

    // February: "No" keeps it; "Si" deletes it, and the periods are read
    // again with the grids below following the first.
    w->grdperiodos->selectRow(0);
    g.mostrados.clear();
    // No answer is scripted: the earlier "S" was used up by January's question. An unanswered
    // question counts as "No", so the question is the one text recorded.
    w->btneliminar->click();
    EXPECT_EQ(g.textos().size(), 1);
    EXPECT_EQ(uno("SELECT COUNT(*) FROM ctb_docemitidos_cab WHERE Id_Ciclo = ? AND Id_PerFact = ?", {m.ciclo, m.per(2)}), "1");
    g.mostrados.clear();
    g.respuestas_mensaje = {"S"};
    w->btneliminar->click();
    // Must be an ASSERT, because the next check reads element 1.
    ASSERT_EQ(g.textos().size(), 2);
    // The notice names the cycle and the period and ends with the number of receipts deleted, here
    // 1.
    EXPECT_EQ(g.textos()[1], QString::fromUtf8("Se eliminó la facturación del ciclo CICLO A, periodo ") +
                                 uno("SELECT fac_nombre_periodo(?)", {m.per(2)}) + ": 1 recibos");
    EXPECT_EQ(columna(w->grdperiodos, "Id_Periodo"), QStringList({m.per(1)}));
    EXPECT_EQ(w->lblperiodo->text(), uno("SELECT fac_nombre_periodo(?)", {m.per(1)}));
    EXPECT_EQ(columna(w->grdrecibos, "Id_Suministro"), QStringList({s}));

    // Approval: asked, written, told; the second time refused before asking.
    g.mostrados.clear();
    g.respuestas_mensaje = {"S"};
    w->btnaprobar->click();
    EXPECT_EQ(g.textos(), QStringList({QString::fromUtf8("Esta seguro de aprobar el proceso de facturación"),
                                       "Se ha aprobado el proceso de facturacion"}));
    // 'C' is the state approval writes on the run's row, and the one that blocks both buttons from
    // then on.
    EXPECT_EQ(uno("SELECT Estado FROM fac_ciclos_programacion WHERE Id_Registro = ?", {m.run(1)}), "C");
    g.mostrados.clear();
    w->btnaprobar->click();
    w->btneliminar->click();
    // One text for each click and no question between them: both buttons check the state before
    // asking.
    EXPECT_EQ(g.textos(), QStringList({QString::fromUtf8("Este proceso de facturación ya ha sido aprobado"),
                                       QString::fromUtf8("Este proceso de facturación ya ha sido aprobado, no se puede eliminar")}));
    EXPECT_EQ(uno("SELECT COUNT(*) FROM ctb_docemitidos_cab WHERE Id_Ciclo = ? AND Id_PerFact = ?", {m.ciclo, m.per(1)}), "1");
}

// Approved elsewhere while the question waited: the run is read again before
// the write and the approval is refused.
TEST_F(Gestion, AprobarLeeDeNuevoElProcesoAntesDeGrabar) {
    Mundo m;
    m.lectura(m.suministro(m.tarifa), 1, "15");
    emitir(m, 1);
    auto w = abrir();
    ASSERT_TRUE(w);
    // The window has already found the run open, or it would not ask. The update lands while the
    // question waits, so the refusal after the "S" can come only from a second read.
    g.al_preguntar = [&] { sql("UPDATE fac_ciclos_programacion SET Estado = 'C' WHERE Id_Registro = ?", {m.run(1)}); };
    g.mostrados.clear();
    g.respuestas_mensaje = {"S"};
    w->btnaprobar->click();
    EXPECT_EQ(g.textos(), QStringList({QString::fromUtf8("Esta seguro de aprobar el proceso de facturación"),
                                       QString::fromUtf8("Este proceso de facturación ya ha sido aprobado")}));
}

// Needs neither fixture nor server: the cursor is filled in memory and fila_cabecera is called
// without a window.
TEST(DatosRecibo, CabeceraDeLaLineaDeAguaOSinoDeLaPrimera) {
    Cursor c;
    c.columnas() = {{"Id_ItemVinc"}};
    const struct {
        // With water at rows 1 and 3 the first one, 1, is taken; without water row 0 serves; with
        // no lines at all the result is -1.
        QStringList conceptos;
        int fila;
    } casos[] = {{{"FIJO", "AGUA", "DESAG", "AGUA"}, 1}, {{"FIJO", "DESAG"}, 0}, {{}, -1}};
    for (const auto& caso : casos) {
        c.filas_mut().clear();
        for (const QString& k : caso.conceptos) c.filas_mut().push_back({Valor(k)});
        EXPECT_EQ(frm_datos_recibo::fila_cabecera(c, "AGUA"), caso.fila) << caso.conceptos.join(',').toStdString();
    }
    EXPECT_EQ(controles_base::numero_con_mascara(*Decimal::leer("1234.5"), 3), "1,234.500");
    // An exact half rounds away from zero, also for negatives: .005 becomes .01, where rounding
    // half to even would give .00. The sign stays ahead of the grouped digits.
    EXPECT_EQ(controles_base::numero_con_mascara(*Decimal::leer("-1234567.005"), 2), "-1,234,567.01");
    EXPECT_EQ(controles_base::numero_con_mascara(*Decimal::leer("1.335"), 2), "1.34");
    EXPECT_EQ(controles_base::numero_con_mascara(*Decimal::leer("1234"), 0), "1,234");
}

TEST_F(Gestion, ElVisorMuestraElReciboYSusLineas) {
    Mundo m;
    const QString s = m.suministro(m.tarifa);
    // One key serves the property, street, zone, sector and route rows, so each link between them
    // is the same value.
    const QString p = m.k;
    prueba::Limpieza lugar({"DELETE FROM gen_predios WHERE Id_Predio = '" + p + "'",
                            "DELETE FROM cat_vias WHERE Id_Via = '" + p + "'", "DELETE FROM snt_vias WHERE Id_Via = '" + p + "'",
                            "DELETE FROM cat_zonas WHERE Id_Zona = '" + p + "'", "DELETE FROM snt_zonas WHERE Id_Zona = '" + p + "'",
                            "DELETE FROM cat_sectores WHERE Id_Sector = '" + p + "'",
                            "DELETE FROM ope_rutas_cab WHERE Id_Ruta = '" + p + "'"});
    // The spaces around ' JR. ' and after 'LOS PINOS ' are deliberate: the address expected below
    // has single spaces, so the parts must be trimmed before they are joined.
    sql("INSERT INTO snt_vias (Id_Via, Desc_Corta, Estado) VALUES (?, ' JR. ', 1)", {p});
    sql("INSERT INTO cat_vias (Id_Via, Id_Tipo, Descripcion, Estado) VALUES (?, ?, 'LOS PINOS ', 1)", {p, p});
    sql("INSERT INTO snt_zonas (Id_Zona, Desc_Corta, Estado) VALUES (?, 'URB.', 1)", {p});
    sql("INSERT INTO cat_zonas (Id_Zona, Id_Tipo, Descripcion, Estado) VALUES (?, ?, 'SAN JUAN', 1)", {p, p});
    sql("INSERT INTO cat_sectores (Id_Sector, Desc_Larga, Estado) VALUES (?, 'SECTOR 01', 1)", {p});
    sql("INSERT INTO ope_rutas_cab (Id_Ruta, Desc_Ruta, Estado) VALUES (?, 'RUTA 7', 1)", {p});
    sql("INSERT INTO gen_predios (Id_Predio, Id_Sector, Id_Zona, Id_Calle, Num_Princ, Id_Ruta, Estado)"
        " VALUES (?, ?, ?, ?, '123', ?, 1)", {p, p, p, p, p});
    const QString medida = m.lectura(s, 1, "15");
    // Fixes the run's dates so that the range text can be compared literally, whatever year the
    // world uses.
    sql("UPDATE fac_ciclos_programacion SET Fec_Inicio = '2026-01-15', Fec_Cierre = '2026-02-14' WHERE Id_Registro = ?", {m.run(1)});
    emitir(m, 1);
    // A volume on the reading that differs from what the two readings give.
    sql("UPDATE ope_medidas SET Med_Anterior = 1200.5, Med_Actual = 1216.25, Consumo = 99 WHERE Id_Registro = ?", {medida});
    const QString doc = uno("SELECT Id_Documento FROM ctb_docemitidos_cab WHERE Id_Suministro = ?", {s});

    // Without a document there is nothing to show: both a null id and a missing argument make
    // crear return no window.
    EXPECT_FALSE(ventanas::crear("frm_datos_recibo", {QString()}));
    EXPECT_FALSE(ventanas::crear("frm_datos_recibo"));
    auto w = ventanas::crear("frm_datos_recibo", {doc});
    ASSERT_TRUE(w);
    auto* v = static_cast<frm_datos_recibo*>(w.get());
    EXPECT_EQ(v->windowTitle(), "Datos del Recibo");
    EXPECT_EQ(v->txtsucursal->text(), "SUCURSAL DE PRUEBA");
    EXPECT_EQ(v->txtdoctributario->text(), uno("SELECT Desc_Larga FROM ctb_doctributario WHERE Id_DocTrib = '001'"));
    EXPECT_EQ(v->txtsernum->text(), "R001-00000042");
    EXPECT_EQ(v->txtfecemision->text(), m.emision(1).toString("dd/MM/yyyy"));
    EXPECT_EQ(v->txtfecvenc->text(), QDate(m.anio, 1, 20).toString("dd/MM/yyyy"));
    EXPECT_EQ(v->txttitular->text(), "QUISPE");
    EXPECT_EQ(v->txtsuministro->text(), s);
    EXPECT_EQ(v->txtruta->text(), "RUTA 7");
    // The first line joins street type, street name and number; the second joins zone type, zone
    // name and sector.
    EXPECT_EQ(v->edtdireccion->valor(), "JR. LOS PINOS 123\nURB. SAN JUAN SECTOR 01");
    EXPECT_EQ(v->txttarifario->text(), "TARIFARIO");
    EXPECT_EQ(v->txtmedanterior->text(), "1,200.500");
    EXPECT_EQ(v->txtmedactual->text(), "1,216.250");
    EXPECT_EQ(v->txtconsumo->text(), "15.750");
    EXPECT_EQ(v->txtperiodo->text(), uno("SELECT fac_nombre_periodo(?)", {m.per(1)}));
    EXPECT_EQ(v->txtrango->text(), "Desde el: 15/01/2026 al 14/02/2026");
    EXPECT_EQ(v->txtsubtotal->text(), "27.00");
    EXPECT_EQ(v->txtimpuesto->text(), "4.86");
    // 27.00 taxed + 4.86 tax + 4.50 for the untaxed fixed charge = 36.36. The subtotal box leaves
    // the fixed charge out, so the first two boxes alone do not reach the total.
    EXPECT_EQ(v->txttotal->text(), "36.36");

    // Every line: concept, description, unit price, unit, quantity, subtotal.
    const grd* lineas = v->grdlineas;
    EXPECT_EQ(encabezados(lineas), QStringList({"Id. Concepto", QString::fromUtf8("Descripción"), "Prec. Unit", "U.M.",
                                                "Cantidad", "SubTotal"}));
    ASSERT_EQ(lineas->model()->rowCount(), 3);
    QStringList agua;
    for (int c = 0; c < 6; ++c) agua << celda(lineas, 1, c);
    // Gives an empty text when the unit M3 is not in the table, so the comparison holds with or
    // without that row.
    const QString m3 = uno("SELECT IFNULL((SELECT TRIM(Desc_Corta) FROM alm_undmedida WHERE Id_UnidadMedida = 'M3'), '')");
    // The subtotal is not the product of the figures shown: 1.33 x 15 would be 19.95, while the
    // line carries 20.00.
    EXPECT_EQ(agua, QStringList({"0000000001", "CONSUMO DE AGUA", "1.33", m3, "15.000", "20.00"}));
    // Concept 3 stands before concept 1, so the lines are not sorted by concept id.
    EXPECT_EQ(celda(lineas, 0, 0), "0000000003");
    // An untaxed line (the fixed charge here) shows its amount, so the lines
    // with the tax add up to the receipt's total, as on the printed receipt.
    EXPECT_EQ(celda(lineas, 0, 5), "4.50");
    Decimal suma;
    // Adds the cursor's numbers rather than the masked texts: 4.50 + 20.00 + 7.00 = 31.50, and
    // with the 4.86 of tax 36.36.
    for (int i = 0; i < lineas->cursor().filas(); ++i) suma = suma + lineas->cursor().valor(i, "Afecto").numero();
    EXPECT_EQ(controles_base::numero_con_mascara(suma + *Decimal::leer("4.86"), 2), v->txttotal->text());

    // "Revisar Recibo Seleccionado" opens it for the current receipt.
    auto g2 = abrir();
    ASSERT_TRUE(g2);
    QString visto;
    prueba_seguridad::Conductor conductor;
    // Registered before the click, because the viewer appears during it. The number is copied out
    // before closing, as the dialog may be gone by the time it is compared.
    conductor.cuando("frm_datos_recibo", [&](QDialog* d) {
        visto = static_cast<frm_datos_recibo*>(d)->txtsernum->text();
        d->close();
    });
    g2->btnver->click();
    // visto stays empty if the viewer never opened, so this also proves that the button opened it.
    EXPECT_EQ(visto, "R001-00000042");
}

}  // namespace
