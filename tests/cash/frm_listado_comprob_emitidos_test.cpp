// The issued-document list over a small fixture: its filters entered in
// order, the payment state and the order kept in the window with their
// totals, the workbook of what is shown; and the documents by period.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "cash/frm_docemitidos_x_periodo.h"
#include "cash/frm_listado_comprob_emitidos.h"
#include "core/ajustes.h"
#include "core/contexto.h"
#include "core/entidades/entidades.h"
#include "reports/libro_xlsx.h"
#include "tests/comun/ayuda_reportes.h"
#include "tests/comun/ayuda_ui.h"
#include "tests/comun/escritorio_prueba.h"
#include "tests/comun/limpieza.h"
#include "tests/comun/tablas_prueba.h"
#include "tests/comun/ventana_prueba.h"

namespace {

using namespace Entidades;
using prueba::alta;
using prueba::dec;

// Branch 1 issues two types, each with a document: A (118.00, paid) and B
// (50.00 taxable, 9.00 tax, 59.00 still due); branch 2 issues one type and
// branch 3 none.
class ComprobEmitidos : public prueba_ui::VentanaConUsuario {
protected:
    // The base SetUp runs first. After it, rows go in from parent to child, branches and types
    // before series, and series and customers before documents, because each later row names keys
    // of earlier ones.
    void SetUp() override {
        VentanaConUsuario::SetUp();
        for (const QString& s : {suc1_, suc2_, suc3_})
            alta<gen_sucursal>({{"Id_Sucursal", s}, {"Desc_Larga", "SUCURSAL " + s}, {"Estado", 1}});
        alta<ctb_doctributario>({{"Id_DocTrib", t1_}, {"Desc_Larga", "FACTURA " + t1_}, {"Emite", 1}, {"Activo", 1}});
        alta<ctb_doctributario>({{"Id_DocTrib", t2_}, {"Desc_Larga", "BOLETA " + t2_}, {"Emite", 1}, {"Activo", 1}});
        // Each series key is k_ plus a suffix, so the one LIKE pattern on k_ in the cleanup finds
        // them all.
        const auto serie = [&](const char* sufijo, const QString& tipo, const QString& suc, const char* texto) {
            alta<ctb_series>({{"Id_Serie", k_ + sufijo}, {"Id_Documento", tipo}, {"Id_Sucursal", suc}, {"Serie", texto},
                              {"Correlativo", 1}, {"Descripcion", "SERIE"}, {"Estado", 1}});
        };
        serie("1", t1_, suc1_, "Y001");
        serie("2", t2_, suc1_, "Y002");
        // A branch issues a type by having a series of it. This one gives branch 2 the type t1_
        // with no document behind it, and branch 3 gets no series at all.
        serie("3", t1_, suc2_, "Y003");
        for (const auto& [p, nombre] : {std::pair{k_ + "P", QString("=ZETA S.A.")}, std::pair{k_ + "Q", QString("ALFA SAC")}})
            alta<gen_personas>({{"Id_Persona", p}, {"Tipo_Personeria", "J"}, {"RazSocial", nombre}});
        alta<ctb_docemitidos_cab>({{"Id_Documento", k_ + "A"}, {"Id_DocTrib", t1_}, {"Id_Serie", k_ + "1"}, {"Serie", "Y001"},
                                   {"Correlativo", "00000001"}, {"Id_Persona", k_ + "P"}, {"Fec_Emision", QDate(2031, 5, 20)},
                                   {"FecVenc", QDate(2031, 6, 5)}, {"Total_Afecto", dec("100")}, {"Total_IGV", dec("18")},
                                   {"Total_Documento", dec("118")}, {"Total_Saldo", dec("0")}, {"Estado", 1}});
        // B is issued ten days before A but carries the higher series, so order by date (Y002,
        // Y001) and order by number (Y001, Y002) give opposite lists and cannot be mistaken for
        // each other.
        alta<ctb_docemitidos_cab>({{"Id_Documento", k_ + "B"}, {"Id_DocTrib", t2_}, {"Id_Serie", k_ + "2"}, {"Serie", "Y002"},
                                   {"Correlativo", "00000001"}, {"Id_Persona", k_ + "Q"}, {"Fec_Emision", QDate(2031, 5, 10)},
                                   {"FecVenc", QDate(2031, 5, 25)}, {"Total_Afecto", dec("50")}, {"Total_IGV", dec("9")},
                                   {"Total_Documento", dec("59")}, {"Total_Saldo", dec("59")}, {"Estado", 1}});
    }
    // The user sits in the context shared through app(), which outlives the fixture, so it is
    // dropped here.
    void TearDown() override { app().oUser.reset(); }

    std::unique_ptr<frm_listado_comprob_emitidos> abrir() {
        return prueba_ui::crear<frm_listado_comprob_emitidos>("frm_listado_comprob_emitidos");
    }
    // Every filter but the branch chosen in screen order.
    static void filtrar(frm_listado_comprob_emitidos& w, const char* estado, const char* orden) {
        // Both documents were issued by this date, while A falls due only on 5 June. With both
        // expected in the "T" list, a due date after the limit must not hide a document.
        w.TxtFecha->setText("31/05/2031");
        w.cargar();
        EXPECT_TRUE(w.CmbEstado->poner_valor(estado));
        w.cargar();
        // The order combo has to be enabled by the load that follows the state; it starts out
        // disabled, so the sequence of these steps matters.
        EXPECT_TRUE(w.CmbOrden->isEnabled());
        EXPECT_TRUE(w.CmbOrden->poner_valor(orden));
        w.cargar();
    }
    // A failed ASSERT here returns from this helper only, and the calling test goes on. The value
    // must be set before elegir_sucursal(), which reacts to the branch now chosen.
    static void sucursal(frm_listado_comprob_emitidos& w, const QString& s) {
        ASSERT_TRUE(w.CmbSucursal->poner_valor(s));
        w.elegir_sucursal();
    }
    // Joining the column with spaces lets one comparison check the rows, their number and their
    // order, as in "Y002-00000001 Y001-00000001".
    static QString columna(const frm_listado_comprob_emitidos& w, const char* c) {
        return prueba::valores(w.actual(), c).join(' ');
    }

    QString suc1_ = prueba::clave_libre("gen_sucursal", "Q", 3), suc2_ = prueba::clave_libre("gen_sucursal", "Q", 3),
            suc3_ = prueba::clave_libre("gen_sucursal", "Q", 3);
    QString t1_ = prueba::clave_libre("ctb_doctributario", "Y", 3), t2_ = prueba::clave_libre("ctb_doctributario", "Y", 3);
    QString k_ = prueba::clave_unica("Y", 9);
    // Members are initialised in declaration order, so this must stay below the keys its
    // statements are built from. The deletes run from child to parent, the reverse of SetUp.
    prueba::Limpieza limpieza_{{
        "DELETE FROM ctb_docemitidos_cab WHERE Id_Documento LIKE '" + k_ + "%'",
        "DELETE FROM ctb_series WHERE Id_Serie LIKE '" + k_ + "%'",
        "DELETE FROM gen_personas WHERE Id_Persona LIKE '" + k_ + "%'",
        "DELETE FROM ctb_doctributario WHERE Id_DocTrib IN ('" + t1_ + "','" + t2_ + "')",
        "DELETE FROM gen_sucursal WHERE Id_Sucursal IN ('" + suc1_ + "','" + suc2_ + "','" + suc3_ + "')",
    }};
};

// One window goes through the whole test, and each step starts from the filters the previous one
// left, so blocks cannot be reordered freely.
TEST_F(ComprobEmitidos, LosFiltrosSeEntranEnOrdenYLaListaSeTotaliza) {
    auto w = abrir();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->CmbSucursal->currentIndex(), -1);
    EXPECT_FALSE(w->CmbComprobante->isEnabled());
    // The date is already filled with today but stays locked, like the other filters, until a
    // branch is chosen.
    EXPECT_EQ(w->TxtFecha->text(), QDate::currentDate().toString("dd/MM/yyyy"));
    EXPECT_FALSE(w->TxtFecha->isEnabled());
    EXPECT_FALSE(w->CmbEstado->isEnabled());
    EXPECT_FALSE(w->CmbOrden->isEnabled());

    sucursal(*w, suc1_);
    EXPECT_TRUE(w->CmbComprobante->isEnabled());
    // Three entries: the two types with a series at branch 1, and the entry for all of them, whose
    // value is "XXX".
    EXPECT_EQ(w->CmbComprobante->count(), 3);
    EXPECT_EQ(w->CmbComprobante->currentText(), "TODOS LOS COMPROBANTES");
    EXPECT_EQ(w->CmbComprobante->valor(), "XXX");
    EXPECT_TRUE(w->TxtFecha->isEnabled());
    EXPECT_EQ(w->actual().filas(), 0) << "nada carga con filtros vacíos";

    // "S" keeps documents with a balance due. A has 0 and drops out, so the totals are B's alone:
    // 50.00 taxable, 9.00 tax and 59.00 pending.
    filtrar(*w, "S", "N");
    EXPECT_EQ(columna(*w, "SerNum"), "Y002-00000001");
    EXPECT_EQ(w->TxtTotalDocs->text(), "1");
    EXPECT_EQ(w->TxtPendiente->text(), "59.00");
    EXPECT_EQ(w->TxtAfecto->text(), "50.00");
    EXPECT_EQ(w->TxtImpuesto->text(), "9.00");

    struct Caso {
        const char *estado, *orden, *filas, *total, *pendiente;
    };
    // "T" adds both documents, 118 + 59 = 177.00, of which only B's 59.00 is pending. "C" keeps
    // the paid one, so its pending total is 0.00. The window arrives here in state "S", so the
    // first case also proves that a hidden row comes back.
    const Caso casos[] = {
        {"T", "F", "Y002-00000001 Y001-00000001", "177.00", "59.00"},
        {"T", "N", "Y001-00000001 Y002-00000001", "177.00", "59.00"},
        {"C", "N", "Y001-00000001", "118.00", "0.00"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.estado) + c.orden);
        ASSERT_TRUE(w->CmbEstado->poner_valor(c.estado));
        ASSERT_TRUE(w->CmbOrden->poner_valor(c.orden));
        w->cargar();
        EXPECT_EQ(columna(*w, "SerNum"), c.filas);
        EXPECT_EQ(w->TxtTotal->text(), c.total);
        EXPECT_EQ(w->TxtPendiente->text(), c.pendiente);
        // The grid must show the same number of rows as the filtered list the totals are taken
        // from.
        EXPECT_EQ(w->grddocumentos->cursor().filas(), w->actual().filas());
    }
    // One type of the two.
    ASSERT_TRUE(w->CmbComprobante->poner_valor(t2_));
    // The last case left the state at "C", which would hide B with its 59.00 due, so it goes back
    // to "T" first.
    ASSERT_TRUE(w->CmbEstado->poner_valor("T"));
    w->cargar();
    EXPECT_EQ(columna(*w, "SerNum"), "Y002-00000001");

    // A branch that issues one type chooses it and locks it; the list reloads.
    sucursal(*w, suc2_);
    EXPECT_EQ(w->CmbComprobante->valor(), t1_);
    EXPECT_FALSE(w->CmbComprobante->isEnabled());
    // A is of this same type t1_ but belongs to branch 1, so an empty list shows that the branch
    // filters too.
    EXPECT_EQ(w->actual().filas(), 0) << "la sucursal 2 no emitió documentos";

    // One that issues none leaves it disabled and empty, and the last list stays.
    sucursal(*w, suc1_);
    // Two rows return without a call to cargar(), so choosing the branch reloads by itself. They
    // are of different types, so the type filter is back on all.
    EXPECT_EQ(w->actual().filas(), 2);
    sucursal(*w, suc3_);
    EXPECT_EQ(w->CmbComprobante->count(), 0);
    EXPECT_FALSE(w->CmbComprobante->isEnabled());
    EXPECT_EQ(w->actual().filas(), 2);
}

// The workbook holds exactly the rows shown, in their order, from row 12,
// and the filters and totals in their cells; a customer's name that begins
// with "=" stays a text.
TEST_F(ComprobEmitidos, ElLibroLlevaLoQueSeMuestra) {
    // The export needs its template in place; the end of this test deletes that copy to see the
    // failure.
    prueba_reportes::instalar_recursos("Plantillas");
    prueba::EscritorioQueAnota escritorio;
    auto w = abrir();
    ASSERT_TRUE(w);
    // With no branch chosen the list is empty, so the export must stop with a message before
    // opening any file.
    w->generar_excel();
    EXPECT_EQ(ultimo(), "No hay documentos para exportar");
    EXPECT_TRUE(escritorio.abiertos.isEmpty());

    sucursal(*w, suc1_);
    filtrar(*w, "T", "F");
    w->generar_excel();
    ASSERT_EQ(escritorio.abiertos.size(), 1);
    const QString ruta = escritorio.abiertos.first();
    EXPECT_TRUE(ruta.startsWith(ajustes::ruta("TmpFiles")));
    EXPECT_TRUE(QFileInfo(ruta).fileName().startsWith("pldocemitidos"));
    EXPECT_TRUE(ruta.endsWith(".xlsx"));
    EXPECT_EQ(g_.guion.contar("pasajero"), 1);
    EXPECT_TRUE(g_.guion.textos().contains("Generando el archivo excel al: 100.00%"));
    EXPECT_EQ(ultimo(), "Archivo en excel generado");

    reportes::LibroXlsx x;
    // The file is read back from disk, so the checks below see what was really saved.
    ASSERT_TRUE(x.abrir(ruta));
    EXPECT_EQ(x.leer("C12"), "Y002-00000001");
    EXPECT_EQ(x.leer("D12"), "ALFA SAC");
    EXPECT_EQ(x.leer("C13"), "Y001-00000001");
    EXPECT_EQ(x.leer("D13"), "=ZETA S.A.");
    EXPECT_EQ(x.leer("A13"), "FACTURA " + t1_);
    // Amounts are compared as decimals, so "118" and "118.00" in the cell count as equal.
    EXPECT_EQ(*Decimal::leer(x.leer("G13")), dec("118"));
    // Two documents fill rows 12 and 13, so row 14 has to be blank.
    EXPECT_EQ(x.leer("A14"), "");
    EXPECT_EQ(x.estilo("B13"), x.estilo("B12")) << "cada fila con el formato de la primera";
    EXPECT_EQ(x.leer("B5"), "SUCURSAL " + suc1_);
    EXPECT_EQ(x.leer("B6"), "TODOS LOS COMPROBANTES");
    EXPECT_EQ(x.leer("B7"), "31/05/2031");
    EXPECT_EQ(x.leer("B8"), "TODOS");
    EXPECT_EQ(x.leer("B9"), "FECHA DE EMISION");
    EXPECT_EQ(*Decimal::leer(x.leer("G8")), dec("177"));
    EXPECT_EQ(*Decimal::leer(x.leer("G9")), dec("59"));

    // With no program to open it the copy stays, and its path is named.
    {
        // It notes the path and then reports failure, so the test can still find the file the
        // window tried to open.
        struct SinPrograma : prueba::EscritorioQueAnota {
            bool abrir_archivo(const QString& r) override {
                abiertos << r;
                return false;
            }
        } sin_programa;
        w->generar_excel();
        ASSERT_EQ(sin_programa.abiertos.size(), 1);
        EXPECT_TRUE(QFile::exists(sin_programa.abiertos.first()));
        EXPECT_TRUE(ultimo().contains(sin_programa.abiertos.first())) << ultimo().toStdString();
        QFile::remove(sin_programa.abiertos.first());
    }
    // A new recorder starts with an empty list, while the first one already holds the path of the
    // good export.
    prueba::EscritorioQueAnota otra_vez;

    // Without its template nothing is written and nothing is said generated.
    QFile::remove(ajustes::ruta("Plantillas/pldocemitidos.xlsx"));
    // Earlier exports may still be in the folder, so the test compares its listing before and
    // after instead of expecting it empty.
    const QStringList antes = QDir(ajustes::ruta("TmpFiles")).entryList({"pldocemitidos*"});
    // The successful exports above left "Archivo en excel generado" among the shown texts; without
    // this clearing the last check would fail.
    g_.guion.mostrados.clear();
    w->generar_excel();
    EXPECT_EQ(QDir(ajustes::ruta("TmpFiles")).entryList({"pldocemitidos*"}), antes);
    EXPECT_TRUE(otra_vez.abiertos.isEmpty());
    EXPECT_EQ(ultimo(), "El archivo no existe");
    EXPECT_FALSE(g_.guion.textos().contains("Archivo en excel generado"));
}

// A cancelled chooser (the picker then holds "X") keeps the last period's
// list, and printing then does nothing.
TEST_F(ComprobEmitidos, ElPeriodoCanceladoConservaLaLista) {
    auto w = prueba_ui::crear<frm_docemitidos_x_periodo>("frm_docemitidos_x_periodo");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Documentos Emitidos por Periodo");
    // The period is year and month together, here May 2031, when both fixture documents were
    // issued.
    w->CntPeriodo->poner_campo(Valor("203105"));
    w->buscado();
    const Cursor& c = w->grddocumentos->cursor();
    // The test looks for its own document instead of a fixed count, since other documents of the
    // period may be in the same tables.
    ASSERT_GE(prueba::fila_de(c, "SerNum", "Y001-00000001"), 0);
    // The count is copied now because c is a reference to the grid's own cursor, which a later
    // search could change.
    const int filas = c.filas();
    w->CntPeriodo->poner_campo(Valor("X"));
    w->buscado();
    EXPECT_EQ(w->grddocumentos->cursor().filas(), filas);
    prueba_ui::Vigia vigia;
    w->imprimir();
    EXPECT_TRUE(vigia.mostradas.empty());
}

}  // namespace
