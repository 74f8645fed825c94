// The report runner against the test server: the receipt workbook's cells
// read back, the list form written in one batch, file names from database
// values, the print options applied (copies, preview, a cancelled dialog) on
// a PDF printer of the test, and the preparations of the print methods.
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <deque>
#include <gtest/gtest.h>

#include "core/contexto.h"
#include "core/datos_base.h"
#include "core/entidades/aabasent.h"
#include "core/mensajes.h"
#include "reports/datos_reportes.h"
#include "reports/exportador_pdf.h"
#include "reports/impresion.h"
#include "reports/libro_xlsx.h"
#include "reports/renderizador.h"
#include "tests/comun/ayuda_reportes.h"
#include "tests/comun/entorno.h"
#include "tests/comun/sql_prueba.h"

using prueba::clave_unica;

namespace {

// The object is built at the first call and reused by every later one, so the inserts and plain
// statements of all tests here go through the same instance, which lives until the program ends.
prueba::Sql& bd() {
    static prueba::Sql d;
    return d;
}

// Builds the entity of the table by name, sets the given fields and inserts it. An ASSERT leaves
// just this function: a row that fails marks the test as failed, but the caller goes on to its
// next row, so the first failure in the log is the one to read.
void fila(const char* tabla, std::initializer_list<std::pair<const char*, Valor>> campos) {
    auto e = Entidades::crear(QString::fromLatin1(tabla));
    ASSERT_TRUE(e) << tabla;
    for (const auto& [c, v] : campos) (*e)[QString::fromLatin1(c)] = v;
    ASSERT_GT(bd().insertar(*e), 0) << tabla;
}

// The parse result is dereferenced without a check, so the text must be a well-formed decimal. The
// callers pass literals or text they build from a line number.
Decimal dec(const char* t) { return *Decimal::leer(t); }

// A PDF "exporter" that records its batches and writes a small PDF beside
// each workbook, numbered by the batch.
class ExportadorPrueba : public reportes::ExportadorPdf {
public:
    // The constructor makes this object the exporter in use and the destructor withdraws it. A
    // test must therefore declare it before it generates a receipt and keep it in scope until the
    // last one; two at once would break this, since the first to be destroyed clears the pointer.
    ExportadorPrueba() { reportes::instalar_exportador(this); }
    ~ExportadorPrueba() override { reportes::instalar_exportador(nullptr); }
    std::vector<QStringList> lotes;
    // Makes each workbook of a batch fail. The batch is still recorded in lotes, so a test that
    // needs to see whether a later export took place has to clear the list first.
    bool fallar = false;

    // The batch is stored before anything is written, so its number starts at 1. The result has
    // one entry for each workbook, in the same order, with an empty string where the export
    // failed; callers can match results to workbooks by position.
    QStringList exportar(const QStringList& libros) override {
        lotes.push_back(libros);
        QStringList salida;
        for (const QString& l : libros) {
            if (fallar) {
                salida << QString();
                continue;
            }
            // completeBaseName cuts off the last suffix alone, so a receipt name that holds a dot
            // keeps it: "a.b.xlsx" gives "a.b.pdf" in the workbook's own folder.
            const QString pdf = QFileInfo(l).absolutePath() + '/' + QFileInfo(l).completeBaseName() + ".pdf";
            QFile f(pdf);
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
            // WriteOnly empties a file that already exists, so the text names the latest batch
            // that wrote it. After a second export of the same receipt the file reads "lote 2",
            // which proves that the PDF was replaced.
            f.write("%PDF-1.4 lote " + QByteArray::number(int(lotes.size())) + "\n%%EOF\n");
            salida << pdf;
        }
        return salida;
    }
};

// The print services with scripted print options and a PDF printer: every
// complete run on a printer is a PDF of its own.
class ImpresionPrueba : public reportes::Impresion {
public:
    // Works like the exporter above: the services are in place from construction to destruction,
    // and the object has to be declared before the print method under test is called.
    ImpresionPrueba() { reportes::instalar_impresion(this); }
    ~ImpresionPrueba() override { reportes::instalar_impresion(nullptr); }
    // Answers of the print dialog, taken from the front, one for each request. Assigning a new
    // list replaces what is left of the old one.
    std::deque<reportes::OpcionesImpresion> respuestas;
    int pedidas = 0, previas = 0, menus = 0;
    QStringList corridas;     // the PDF of each run
    QStringList impresoras;   // the printer of each run

    // Counts the request even when no answer is queued. An empty queue gives default options,
    // which the tests use as a dialog closed without printing; a test that forgets its answer
    // therefore sees no run and no preview.
    reportes::OpcionesImpresion pedir_opciones() override {
        ++pedidas;
        if (respuestas.empty()) return {};
        auto o = respuestas.front();
        respuestas.pop_front();
        return o;
    }
    // Paints the report into a PDF instead of opening a window, so a layout that can't be painted
    // still fails the test. The file isn't added to corridas: previews and printed runs are
    // counted apart.
    void vista_previa(reportes::Renderizador& d) override {
        ++previas;
        QPrinter p;
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(ajustes::ruta(QString("TmpFiles/previa_%1.pdf").arg(previas)));
        EXPECT_TRUE(d.pintar(p));
    }
    // The file is numbered from the runs completed so far, so the first is corrida_1.pdf. Path and
    // printer are added after a successful paint, which keeps the two lists equal in length and
    // leaves the number of a failed run free for the next one.
    bool imprimir(reportes::Renderizador& d, const QString& impresora) override {
        const QString ruta = ajustes::ruta(QString("TmpFiles/corrida_%1.pdf").arg(corridas.size() + 1));
        QPrinter p;
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(ruta);
        if (!d.pintar(p)) return false;
        corridas << ruta;
        impresoras << impresora;
        return true;
    }
    void reconstruir_menu() override { ++menus; }
};

// The two helpers differ in the third field alone: 0 sends the report to the printer and 1 to the
// preview. The copies matter for the printer; the tests expect a single preview whatever number is
// given.
reportes::OpcionesImpresion en_impresora(int copias) { return {true, "PDF de prueba", 0, copias}; }
reportes::OpcionesImpresion en_pantalla(int copias) { return {true, "PDF de prueba", 1, copias}; }

// A monthly receipt of `lineas` lines (line i: "CONCEPTO i", i.50 soles) of
// a connection with the given services, its current reading and three
// earlier periods.
struct Recibo {
    QString documento, sernum, suministro;
};

// Inserts the whole chain behind a receipt, referenced rows before the rows that point at them:
// person, street, zone and sector, then property, tariff, meter, connection, readings, header and
// lines. Returns the keys the tests need to request the receipt and to find its files.
Recibo recibo(int lineas, int agua, int desague, const QString& serie = "R001") {
    Recibo r;
    // One unique key serves all the tables, told apart by the letters in front: "TV" + k is the
    // street type and "V" + k the street itself. Receipts made in the same test therefore don't
    // collide.
    const QString k = clave_unica("", 6);
    r.documento = "D" + k;
    r.suministro = "S" + k.left(6);
    const QString correlativo = clave_unica("", 8);
    r.sernum = serie + "-" + correlativo;
    fila("gen_personas", {{"Id_Persona", "P" + k}, {"Tipo_Personeria", "N"}, {"ApePat", "QUISPE"}, {"ApeMat", "MAMANI"},
                          {"Nombres", "ROSA"}, {"Estado", 1}});
    fila("snt_vias", {{"Id_Via", "TV" + k}, {"Desc_Corta", "JR."}, {"Estado", 1}});
    fila("cat_vias", {{"Id_Via", "V" + k}, {"Id_Tipo", "TV" + k}, {"Descripcion", QString::fromUtf8("LOS ÁLAMOS")}, {"Estado", 1}});
    fila("snt_zonas", {{"Id_Zona", "TZ" + k}, {"Desc_Corta", "URB."}, {"Estado", 1}});
    fila("cat_zonas", {{"Id_Zona", "Z" + k}, {"Id_Tipo", "TZ" + k}, {"Descripcion", "SANTA ROSA"}, {"Estado", 1}});
    fila("cat_sectores", {{"Id_Sector", "E" + k}, {"Desc_Larga", "SECTOR 02"}, {"Estado", 1}});
    fila("gen_predios", {{"Id_Predio", "R" + k}, {"Id_Sector", "E" + k}, {"Id_Zona", "Z" + k}, {"Id_Calle", "V" + k},
                         {"Num_Princ", "123"}, {"Estado", 1}});
    fila("fac_tarifa_categoria", {{"Id_Categoria", "C" + k}, {"Desc_Larga", QString::fromUtf8("DOMÉSTICO")}, {"Estado", 1}});
    fila("fac_tarifas", {{"Id_Tarifa", "T" + k}, {"Id_Categoria", "C" + k}, {"Desc_Larga", QString::fromUtf8("DOMÉSTICO I")},
                         {"Estado", 1}});
    fila("cat_medidores", {{"Id_Medidor", "M" + k}, {"Serie_Fabricante", "MD" + k}, {"Estado", 1}});
    fila("gen_suministros", {{"Id_Suministro", r.suministro}, {"Id_Medidor", "M" + k}, {"Id_Predio", "R" + k},
                             {"Id_Titular", "P" + k}, {"Id_Tarifa", "T" + k}, {"Agua", agua}, {"Desag", desague},
                             {"Estado", 1}});
    // The consumption agrees with the two readings: 1450 - 1432 = 18. The header below points at
    // this row through Id_Medida, "L" + k, so changing the key here breaks the link to the
    // readings.
    fila("ope_medidas", {{"Id_Registro", "L" + k}, {"Id_Suministro", r.suministro}, {"Id_Periodo", "202602"},
                         {"Med_Anterior", dec("1432")}, {"Med_Actual", dec("1450")}, {"Consumo", dec("18")}});
    int h = 0;
    // The three earlier periods go in oldest first, while the receipt must show them newest first.
    // The insertion order can't produce the expected result by accident.
    for (auto [periodo, consumo] : {std::pair{"202511", "15"}, {"202512", "16"}, {"202601", "17"}})
        fila("ope_medidas", {{"Id_Registro", "H" + k + QString::number(++h)}, {"Id_Suministro", r.suministro},
                             {"Id_Periodo", periodo}, {"Consumo", dec(consumo)}});
    // Tax, rounding and total are fixed whatever the number of lines. A receipt of 3 lines adds up
    // to 1.50 + 2.50 + 3.50 = 7.50, yet its total is 41.30, so a report that summed the lines
    // instead of reading the header would fail.
    fila("ctb_docemitidos_cab", {{"Id_Documento", r.documento}, {"Serie", serie}, {"Correlativo", correlativo},
                                 {"Id_Persona", "P" + k}, {"Fec_Emision", QDate(2026, 3, 1)}, {"FecVenc", QDate(2026, 3, 20)},
                                 {"Id_Suministro", r.suministro}, {"Id_PerFact", 202602}, {"Id_Medida", "L" + k},
                                 {"Total_IGV", dec("6.31")}, {"Total_Redondeo", dec("-0.06")},
                                 {"Total_Documento", dec("41.30")}, {"Estado", 1}});
    for (int i = 1; i <= lineas; ++i) {
        // Two digits keep the order right when Orden_Recibo is compared as text: "02" comes before
        // "10", where a plain "2" would come after it. This holds up to 99 lines.
        const QString n = QString::number(i).rightJustified(2, '0');
        fila("fac_conceptos", {{"Id_Concepto", "F" + k + n}, {"Desc_Larga", "CONCEPTO " + QString::number(i)},
                               {"Orden_Recibo", n}, {"Estado", 1}});
        fila("ctb_docemitidos_det", {{"Id_Registro", "G" + k + n}, {"Id_Documento", r.documento},
                                     {"Id_Concepto", "F" + k + n}, {"Afecto", dec(QString("%1.50").arg(i).toLatin1())}});
    }
    return r;
}

// Uses EXPECT because ASSERT can't be used in a function that returns a value. A workbook that
// doesn't open is reported with its error, and the caller still receives the object and goes on
// with its reads.
reportes::LibroXlsx leer_libro(const QString& ruta) {
    reportes::LibroXlsx l;
    QString error;
    EXPECT_TRUE(l.abrir(ruta, &error)) << error.toStdString();
    return l;
}

void con_plantilla() { prueba_reportes::instalar_recursos("Plantillas"); }

// Compares the parsed numbers and not the text, so the check doesn't hang on how the cell was
// written. A cell that is empty or holds no number gives false.
bool igual_numero(const QString& celda, const char* esperado) {
    const auto v = Decimal::leer(celda);
    return v && *v == dec(esperado);
}

}  // namespace

// For each case a new receipt is inserted, generated through the test exporter and its workbook
// read back cell by cell. The PDF is checked for its path and existence alone, because the
// exporter of the test writes no real page.
TEST(ReciboMensual, LasCeldasDelLibroSegunLasLineasYLosServicios) {
    REQUIERE_SERVIDOR();
    con_plantilla();
    ExportadorPrueba exportador;
    struct Caso {
        int lineas, agua, desague;
        QString servicios;
    };
    // The space between the two services is there even when one is missing: water alone gives
    // "AGUA " with a blank at the end, sewerage alone " DESAGÜE" with one in front, and neither
    // gives a single blank. Trimming the cell would break three of the four cases.
    const Caso casos[] = {{3, 1, 1, QString::fromUtf8("AGUA DESAGÜE")},
                          {1, 1, 0, "AGUA "},
                          {1, 0, 1, QString::fromUtf8(" DESAGÜE")},
                          {1, 0, 0, " "}};
    // Read once, before the first receipt is generated, as the reference for the cells that must
    // stay untouched.
    const reportes::LibroXlsx plantilla = leer_libro(ajustes::ruta(Datos::kPlantillaRecibo));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.servicios.toStdString());
        const Recibo r = recibo(c.lineas, c.agua, c.desague);
        const QString pdf = Datos::Reportes().genera_recibo_mensual(r.documento);
        EXPECT_EQ(pdf, ajustes::ruta("TmpFiles") + "/" + r.sernum + ".pdf");
        EXPECT_TRUE(QFile::exists(pdf));
        const reportes::LibroXlsx l = leer_libro(ajustes::ruta("TmpFiles") + "/" + r.sernum + ".xlsx");
        EXPECT_EQ(l.leer("D15"), c.servicios);
        EXPECT_EQ(l.leer("R2"), r.suministro);
        EXPECT_EQ(l.leer("R3"), "46082");  // 2026-03-01 as the spreadsheet's day number
        // The due date, 20 March, is 19 days after the issue date: 46082 + 19 = 46101. The cells
        // hold numbers and the template's format turns them into dates, so text such as
        // "20/03/2026" would be wrong here.
        EXPECT_EQ(l.leer("R4"), "46101");
        EXPECT_EQ(l.leer("R5"), "FEBRERO DEL 2026");
        EXPECT_EQ(l.leer("N8"), r.sernum);
        EXPECT_EQ(l.leer("D10"), "QUISPE MAMANI ROSA");
        EXPECT_EQ(l.leer("D11"), QString::fromUtf8("JR. LOS ÁLAMOS 123"));
        EXPECT_EQ(l.leer("D12"), "URB. SANTA ROSA SECTOR 02");
        EXPECT_EQ(l.leer("D16"), QString::fromUtf8("DOMÉSTICO"));
        EXPECT_EQ(l.leer("D17"), QString::fromUtf8("DOMÉSTICO I"));
        EXPECT_TRUE(igual_numero(l.leer("D19"), "1432")) << l.leer("D19").toStdString();
        EXPECT_TRUE(igual_numero(l.leer("D20"), "1450"));
        EXPECT_TRUE(igual_numero(l.leer("D21"), "18"));
        EXPECT_EQ(l.leer("D22"), QString::fromUtf8("LEÍDO"));
        // Line i stands in row 14 + i, with its description in column J and its amount in column
        // R. A receipt of 3 lines fills rows 15 to 17.
        for (int i = 1; i <= c.lineas; ++i) {
            EXPECT_EQ(l.leer(QString("J%1").arg(14 + i)), "CONCEPTO " + QString::number(i));
            EXPECT_TRUE(igual_numero(l.leer(QString("R%1").arg(14 + i)), QString("%1.50").arg(i).toLatin1()));
        }
        // The rows after the last line stay as the template has them.
        for (int f = 15 + c.lineas; f <= 28; ++f)
            for (const char* col : {"J", "R"}) {
                const QString celda = col + QString::number(f);
                EXPECT_EQ(l.leer(celda), plantilla.leer(celda)) << celda.toStdString();
                EXPECT_EQ(l.estilo(celda), plantilla.estilo(celda)) << celda.toStdString();
            }
        // The totals start right below row 28, the last one for lines. They come from the header:
        // tax in R29, rounding in R31 and the document's total in R32.
        EXPECT_TRUE(igual_numero(l.leer("R29"), "6.31"));
        EXPECT_TRUE(igual_numero(l.leer("R31"), "-0.06"));
        EXPECT_TRUE(igual_numero(l.leer("R32"), "41.30"));
        // The history, newest first.
        EXPECT_EQ(l.leer("A24"), "ENE-2026");
        EXPECT_TRUE(igual_numero(l.leer("E24"), "17"));
        // Three earlier periods fill rows 24 to 26, from January 2026 back to November 2025. Row
        // 27 must keep the template's content, and the current period, February, isn't listed
        // among them.
        EXPECT_EQ(l.leer("A26"), "NOV-2025");
        EXPECT_EQ(l.leer("A27"), plantilla.leer("A27"));
    }
    // The working set is read through a static method after the temporary Reportes object is gone,
    // so it outlives the report. It holds the rows of the last case.
    EXPECT_EQ(Datos::Reportes::conjunto("qHist").filas(), 3);
}

// The one test that runs the spreadsheet application itself.
TEST(ReciboMensual, LaHojaDeCalculoHaceElPdfDelRecibo) {
    REQUIERE_SERVIDOR();
    con_plantilla();
    // No exporter is declared here, unlike in the other receipt tests. The connection has water
    // and no sewerage, which lets the test look for "AGUA " and also check that "DESAGÜE" is
    // absent from the page.
    const Recibo r = recibo(3, 1, 0);
    const QString pdf = Datos::Reportes().genera_recibo_mensual(r.documento);
    ASSERT_EQ(pdf, ajustes::ruta("TmpFiles") + "/" + r.sernum + ".pdf") << "la hoja de cálculo no produjo el PDF";
    prueba_reportes::guardar_muestra(pdf);
    const QStringList paginas = prueba_reportes::paginas_pdf(pdf);
    ASSERT_EQ(paginas.size(), 1);
    // The page shows what the formats of the cells make of their values: day number 46082 must
    // read 01/03/2026, and the total must carry its currency sign, "S/. 41.30".
    for (const QString& t : {r.sernum, r.suministro, QString("01/03/2026"), QString("20/03/2026"),
                             QString("FEBRERO DEL 2026"), QString("QUISPE MAMANI ROSA"), QString::fromUtf8("LOS ÁLAMOS 123"),
                             QString("AGUA "), QString("CONCEPTO 3"), QString("3.50"), QString("S/. 41.30"),
                             QString("ENE-2026"), QString("EPS AGUAS DEL VALLE S.A.")})
        EXPECT_TRUE(paginas[0].contains(t)) << t.toStdString() << "\n" << paginas[0].toStdString();
    EXPECT_FALSE(paginas[0].contains(QString::fromUtf8("DESAGÜE")));
    // After the export no entry with ".pdf-" in its name may remain in the folder. The Hidden flag
    // is needed because entryList leaves hidden files out otherwise.
    EXPECT_TRUE(QDir(ajustes::ruta("TmpFiles")).entryList(QDir::Hidden | QDir::AllEntries).filter(".pdf-").isEmpty());
}

TEST(ReciboMensual, MasLineasQueLasDeLaPlantillaNoTocanLosTotales) {
    REQUIERE_SERVIDOR();
    con_plantilla();
    ExportadorPrueba exportador;
    const Recibo r = recibo(16, 1, 1);
    ASSERT_FALSE(Datos::Reportes().genera_recibo_mensual(r.documento).isEmpty());
    const reportes::LibroXlsx l = leer_libro(ajustes::ruta("TmpFiles") + "/" + r.sernum + ".xlsx");
    EXPECT_EQ(l.leer("J27"), "CONCEPTO 13");
    EXPECT_EQ(l.leer("J28"), "OTROS CONCEPTOS");
    EXPECT_TRUE(igual_numero(l.leer("R28"), "46.50"));  // 14.50 + 15.50 + 16.50
    EXPECT_EQ(l.leer("J29"), "I.G.V.");
    EXPECT_TRUE(igual_numero(l.leer("R29"), "6.31"));
    EXPECT_TRUE(igual_numero(l.leer("R32"), "41.30"));
}

TEST(ReciboMensual, ElMismoReciboDosVecesReemplazaLibroYPdf) {
    REQUIERE_SERVIDOR();
    con_plantilla();
    ExportadorPrueba exportador;
    const Recibo r = recibo(2, 1, 1);
    // The folder ends in a slash because the expected paths are the folder's text followed
    // directly by the file name. It is created here, before the report is asked to write into it.
    const QString carpeta = ajustes::ruta("TmpFiles/elegida") + "/";
    QDir().mkpath(carpeta);
    const QString primero = Datos::Reportes().genera_recibo_mensual(r.documento, carpeta);
    ASSERT_EQ(primero, carpeta + r.sernum + ".pdf");
    // Changes the total in the database between the two runs. The second workbook must show 99.90;
    // with unchanged data, a run that kept the old workbook would look the same as one that wrote
    // it again.
    ASSERT_GT(bd().ejecuta_sql("Update ctb_docemitidos_cab Set Total_Documento = 99.90 Where Id_Documento = ?",
                               {r.documento}), 0);
    EXPECT_EQ(Datos::Reportes().genera_recibo_mensual(r.documento, carpeta), primero);
    EXPECT_TRUE(igual_numero(leer_libro(carpeta + r.sernum + ".xlsx").leer("R32"), "99.90"));
    QFile pdf(primero);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.readAll().contains("lote 2"));
    // One workbook and one PDF, nothing half-written beside them.
    EXPECT_EQ(QDir(carpeta).entryList(QDir::Files | QDir::Hidden),
              QStringList({r.sernum + ".pdf", r.sernum + ".xlsx"}));
}

TEST(ReciboMensual, UnaListaSeEscribeEnUnSoloLote) {
    REQUIERE_SERVIDOR();
    con_plantilla();
    ExportadorPrueba exportador;
    const Recibo a = recibo(1, 1, 1), b = recibo(2, 1, 0), c = recibo(3, 0, 1);
    const QString carpeta = ajustes::ruta("TmpFiles/lista") + "/";
    QDir().mkpath(carpeta);
    // The list holds an unknown document in third place and repeats the first one at the end. The
    // result must have five entries in the order of the request: an empty string for the unknown
    // one and the same path twice for the repeated one.
    const QStringList pdfs = Datos::Reportes().genera_recibo_mensual(
        QStringList{a.documento, b.documento, "NOEXISTE", c.documento, a.documento}, carpeta);
    EXPECT_EQ(pdfs, QStringList({carpeta + a.sernum + ".pdf", carpeta + b.sernum + ".pdf", "", carpeta + c.sernum + ".pdf",
                                 carpeta + a.sernum + ".pdf"}));
    // Five requests lead to one call of the exporter with three workbooks: the unknown document
    // has none and the repeated one is passed once. The size is asserted first because the next
    // check reads lotes[0].
    ASSERT_EQ(exportador.lotes.size(), 1u);
    EXPECT_EQ(exportador.lotes[0],
              QStringList({carpeta + a.sernum + ".xlsx", carpeta + b.sernum + ".xlsx", carpeta + c.sernum + ".xlsx"}));
}

TEST(ReciboMensual, ElNombreDelArchivoSoloTomaCaracteresSeguros) {
    REQUIERE_SERVIDOR();
    con_plantilla();
    ExportadorPrueba exportador;
    // The series goes into the file name, so "../x" tests whether a value of the database can move
    // the file out of its folder.
    const Recibo r = recibo(1, 1, 1, "../x");
    const QString pdf = Datos::Reportes().genera_recibo_mensual(r.documento);
    const QString seguro = Datos::Reportes::nombre_seguro(r.sernum);
    // The dots and the slash are dropped and the dash stays, so "../x-123" becomes "x-123".
    // section('-', 1) returns everything after the first dash, which is the receipt's number.
    EXPECT_EQ(seguro, "x-" + r.sernum.section('-', 1));
    EXPECT_EQ(pdf, ajustes::ruta("TmpFiles") + "/" + seguro + ".pdf");
    // This is where the file would end up if the series were used as it stands: TmpFiles/../x-...
    // is one level above TmpFiles.
    EXPECT_FALSE(QFile::exists(ajustes::ruta("x-" + r.sernum.section('-', 1) + ".pdf")));
    // Blanks, semicolon, slashes, asterisk and the letter ñ all disappear, while plain letters,
    // digits and dashes remain. What is left is joined without a separator, hence "0001rm".
    EXPECT_EQ(Datos::Reportes::nombre_seguro(QString::fromUtf8(" R001-0001 ; rm -rf /\\*ñ")), "R001-0001rm-rf");
}

TEST(ReciboMensual, UnaExportacionFallidaNoDevuelveRutaYLoDice) {
    REQUIERE_SERVIDOR();
    con_plantilla();
    ExportadorPrueba exportador;
    exportador.fallar = true;
    // While this object is in scope the messages of the program are recorded, so the test can
    // count the notices and read their text.
    mensajes::GuionActivo guion;
    const Recibo r = recibo(1, 1, 1);
    EXPECT_EQ(Datos::Reportes().genera_recibo_mensual(r.documento), "");
    EXPECT_FALSE(QFile::exists(ajustes::ruta("TmpFiles") + "/" + r.sernum + ".pdf"));
    EXPECT_EQ(guion.guion.contar("aviso"), 1);
    EXPECT_TRUE(guion.guion.textos().contains("No se pudo generar el recibo " + r.sernum)) << guion.guion.textos().join(" | ").toStdString();

    // Without its template nothing is written and nothing exported.
    QFile::remove(ajustes::ruta(Datos::kPlantillaRecibo));
    // The failed export above was recorded as a batch too. Without clearing the list, the check
    // that nothing was exported would fail because of that earlier run.
    exportador.lotes.clear();
    EXPECT_EQ(Datos::Reportes().genera_recibo_mensual(recibo(1, 1, 1).documento), "");
    EXPECT_TRUE(exportador.lotes.empty());
    // The count runs on from the first part of the test: one notice for the failed export and one
    // for the missing template.
    EXPECT_EQ(guion.guion.contar("aviso"), 2);
}

namespace {

// A budget of 3 lines whose total is 1234.50.
QString presupuesto() {
    const QString k = clave_unica("", 8);
    fila("gen_personas", {{"Id_Persona", "Q" + k.left(9)}, {"Tipo_Personeria", "J"}, {"RazSocial", "COMERCIAL ANDINA SAC"},
                          {"Estado", 1}});
    // The amounts agree with each other: 18 % of 1046.19 is 188.31 once rounded, and both add up
    // to 1234.50. The three lines below add up to 30 only, so the printed total has to come from
    // this header.
    fila("psp_presupuesto_cab", {{"Id_Presupuesto", "B" + k}, {"Id_Persona", "Q" + k.left(9)},
                                 {"fecCreacion", QDate(2026, 3, 2)}, {"Fec_Vigencia", QDate(2026, 4, 1)},
                                 {"Afecto", dec("1046.19")}, {"Impuesto", dec("188.31")}, {"Total_Final", dec("1234.50")},
                                 {"Estado", "P"}});
    // Its insert procedure takes fewer columns than the table has: a plain statement.
    for (int i = 1; i <= 3; ++i)
        EXPECT_GT(bd().ejecuta_sql("Insert Into psp_presupuesto_det (Id_Registro, Id_Presupuesto, Cantidad, Precio_Unit, "
                                   "Total_linea) Values (?, ?, 1, 10, 10)",
                                   {"B" + k + QString::number(i), "B" + k}),
                  0);
    return "B" + k;
}

}  // namespace

TEST(ImprimirReporte, CopiasVistaPreviaYDialogoCerrado) {
    REQUIERE_SERVIDOR();
    prueba_reportes::instalar_recursos("Reportes");
    ImpresionPrueba impresion;
    const QString id = presupuesto();

    // One answer with 3 copies must give three complete runs, each a PDF of its own, and not one
    // file with three pages; the loop below checks that each has a single page.
    impresion.respuestas = {en_impresora(3)};
    Datos::Reportes().presupuesto(id);
    ASSERT_EQ(impresion.corridas.size(), 3);
    EXPECT_EQ(impresion.impresoras, QStringList({"PDF de prueba", "PDF de prueba", "PDF de prueba"}));
    EXPECT_EQ(impresion.previas, 0);
    for (const QString& corrida : impresion.corridas) {
        const QStringList paginas = prueba_reportes::paginas_pdf(corrida);
        ASSERT_EQ(paginas.size(), 1) << corrida.toStdString();
        EXPECT_TRUE(paginas[0].contains("COMERCIAL ANDINA SAC"));
        EXPECT_TRUE(paginas[0].contains("S/. 1,234.50"));
        // The words come from the database's amount-in-words procedure.
        const QString palabras = Datos::Reportes::conjunto("qRptPsp").texto(0, "MonLetra");
        // If the words were empty, the next check would look for "SON: " alone and could pass
        // without any amount in words on the page.
        EXPECT_FALSE(palabras.isEmpty());
        EXPECT_TRUE(paginas[0].contains("SON: " + palabras)) << paginas[0].toStdString();
    }
    prueba_reportes::guardar_muestra(impresion.corridas[0]);

    // Five copies sent to the screen still open one preview, and the number of printed runs stays
    // at 3 from the step before.
    impresion.respuestas = {en_pantalla(5)};
    Datos::Reportes().presupuesto(id);
    EXPECT_EQ(impresion.previas, 1);
    EXPECT_EQ(impresion.corridas.size(), 3);

    Datos::Reportes().presupuesto(id);  // closed without printing
    // Three reports were requested, so the dialog was opened three times, the last time without an
    // answer. That closed dialog adds neither a preview nor a run, which is why the other two
    // counters keep their values.
    EXPECT_EQ(impresion.pedidas, 3);
    EXPECT_EQ(impresion.previas, 1);
    EXPECT_EQ(impresion.corridas.size(), 3);
    // A development start has no menu engine: no rebuild.
    EXPECT_EQ(impresion.menus, 0);
    EXPECT_EQ(Datos::Reportes::conjunto("qRptPsp").filas(), 3);
}

TEST(ImprimirReporte, CierreYDetalleDeCajaDecidenCadaUnoSuSalida) {
    REQUIERE_SERVIDOR();
    prueba_reportes::instalar_recursos("Reportes");
    ImpresionPrueba impresion;
    const QString caja = "K" + clave_unica("", 9);
    // The opening hour is stored in minutes since midnight: 495 = 8 x 60 + 15, which is 08:15. The
    // two amounts differ on purpose, so that their texts can be told apart further down.
    fila("cja_cajas", {{"Id_Caja", caja}, {"Fecha_Apertura", QDate(2026, 3, 9)}, {"Hora_Apertura", 495},
                       {"Monto_Apertura", dec("100.00")}, {"Monto_Cierre", dec("1580.25")}, {"Estado", "C"}});
    // The answers are used in the order of the calls: the closing report goes to the screen and
    // the detail to the printer in two copies. One shared choice for both would give other counts
    // than one preview and two runs.
    impresion.respuestas = {en_pantalla(1), en_impresora(2)};
    Datos::Reportes().cierre_caja(caja);
    Datos::Reportes().caja_detallada(caja);
    EXPECT_EQ(impresion.pedidas, 2);
    EXPECT_EQ(impresion.previas, 1);
    EXPECT_EQ(impresion.corridas.size(), 2);
    const Cursor& cierre = Datos::Reportes::conjunto("qCierre");
    ASSERT_EQ(cierre.filas(), 1);
    EXPECT_FALSE(cierre.texto(0, "monApertura").isEmpty());
    // 100.00 and 1580.25 must give different texts. Equal ones would mean that the same amount was
    // turned into words twice.
    EXPECT_NE(cierre.texto(0, "monApertura"), cierre.texto(0, "MonCierre"));
    EXPECT_EQ(cierre.columna(cierre.indice("MonCierre")).ancho, 240);
    // A desk without movements: the detail runs over no rows.
    EXPECT_EQ(Datos::Reportes::conjunto("qRptDetCierre").filas(), 0);
    // The closing report went to the preview, so the first printed run belongs to the detail. Even
    // without rows it must come out as one page.
    EXPECT_EQ(prueba_reportes::paginas_pdf(impresion.corridas[0]).size(), 1);
}

TEST(ImprimirReporte, ElReciboImpresoGuardaLasLecturas) {
    REQUIERE_SERVIDOR();
    prueba_reportes::instalar_recursos("Reportes");
    ImpresionPrueba impresion;
    const Recibo r = recibo(2, 1, 1);
    impresion.respuestas = {en_impresora(1)};
    Datos::Reportes().generar_recibo_servicios(r.documento);
    // The two readings are kept outside the working set and read through static methods after the
    // report has run. The printed page takes them from there.
    EXPECT_TRUE(igual_numero(Datos::Reportes::lnMAnt(), "1432"));
    EXPECT_TRUE(igual_numero(Datos::Reportes::lnMAct(), "1450"));
    ASSERT_EQ(impresion.corridas.size(), 1);
    // value(0) gives an empty text when the PDF yields no page, so the checks below fail in the
    // normal way instead of reading past the end of the list.
    const QString pagina = prueba_reportes::paginas_pdf(impresion.corridas[0]).value(0);
    EXPECT_TRUE(pagina.contains(r.sernum));
    EXPECT_TRUE(pagina.contains("S/. 41.30"));
    EXPECT_TRUE(pagina.contains("CONCEPTO 2"));
    prueba_reportes::guardar_muestra(impresion.corridas[0]);
}

TEST(ImprimirReporte, ElFormato01MarcaSoloLaOpcionElegida) {
    REQUIERE_SERVIDOR();
    prueba_reportes::instalar_recursos("Reportes");
    ImpresionPrueba impresion;
    const QString k = clave_unica("", 3);
    const QString formato = k;
    const QString tipo = "N" + clave_unica("", 9);
    // The kind of interaction names the format, and the options carry the same format in their own
    // column. The record inserted below points at this kind and at the second option, which ties
    // the three tables together.
    fila("atc_interacc_usuario", {{"Id_Interaccion", tipo}, {"Desc_Larga", "SOLICITUD"}, {"OpcSunnass", formato}, {"Estado", 1}});
    fila("atc_opssunass", {{"Id_Opcion", "G" + k}, {"Formato", formato}, {"Tipo_Opcion", "G"}, {"Descripcion", "GRUPO"}});
    fila("atc_opssunass", {{"Id_Opcion", "O" + k + "1"}, {"Formato", formato}, {"Tipo_Opcion", "O"}, {"Descripcion", "UNA"}});
    fila("atc_opssunass", {{"Id_Opcion", "O" + k + "2"}, {"Formato", formato}, {"Tipo_Opcion", "O"}, {"Descripcion", "OTRA"}});
    const QString registro = "A" + clave_unica("", 9);
    fila("atc_interaccion_registros", {{"Id_Registro", registro}, {"Id_Interelacion", tipo},
                                       {"Id_Opcion_Sunass", "O" + k + "2"}, {"Fec_Registro", QDate(2026, 3, 10)},
                                       {"BrevDescProb", "Sin agua"}, {"Estado", 1}});
    impresion.respuestas = {en_impresora(1)};
    Datos::Reportes().fomato01_datos_x_solicitud(registro);
    const Cursor& c = Datos::Reportes::conjunto("qRptF01");
    ASSERT_EQ(c.filas(), 3);
    QStringList marcas;
    for (int i = 0; i < c.filas(); ++i) marcas << c.texto(i, "Id_Opcion") + "=" + c.texto(i, "Marca");
    // All rows of the format are listed by key, and the mark stands on the chosen option alone.
    // The group row and the other option have an empty mark.
    EXPECT_EQ(marcas, QStringList({"G" + k + "=", "O" + k + "1=", "O" + k + "2=X"}));
    EXPECT_EQ(impresion.corridas.size(), 1);
}

namespace {

// A request of the seeded kind "001" (whose format is none until the utility
// names one) with its option chosen in a format tree of the test's own; the
// presenter's e-mail and mobile are contact keys on the row.
TEST(ImprimirReporte, ElFormato01DeLaOpcionElegidaConLosContactosDelPresentante) {
    REQUIERE_SERVIDOR();
    prueba_reportes::instalar_recursos("Reportes");
    ImpresionPrueba impresion;
    // The short key f is the root of the tree and each level adds two digits to its parent's key:
    // f, f + "01", f + "0101" and then the two options f + "010101" and f + "010102".
    const QString f = clave_unica("", 2), k = clave_unica("", 6);
    const QString opcion = f + "010101";
    for (const auto& [id, tipo] : {std::pair{f, "F"}, std::pair{f + "01", "T"}, std::pair{f + "0101", "S"},
                                   std::pair{opcion, "O"}, std::pair{f + "010102", "O"}})
        fila("atc_opssunass", {{"Id_Opcion", id}, {"Formato", "F" + f}, {"Tipo_Opcion", tipo},
                               {"Descripcion", "NIVEL " + id}});
    // A row of another format with the same option digits stays out.
    const QString ajena = clave_unica("", 2) + "010101";
    fila("atc_opssunass", {{"Id_Opcion", ajena}, {"Formato", "F" + ajena.left(2)}, {"Tipo_Opcion", "O"},
                           {"Descripcion", "AJENA"}});
    const QString persona = "P" + k;
    fila("gen_personas", {{"Id_Persona", persona}, {"Tipo_Personeria", "N"}, {"ApePat", "PAREDES"}, {"ApeMat", "LUNA"},
                          {"Nombres", "ANA"}, {"Estado", 1}});
    // The record stores these keys and not the address or the number themselves. The mobile key is
    // used for two columns, Celular and Whatsapp.
    const QString correo = "C" + k, celular = "M" + k;
    fila("atc_contactos", {{"Id_Registro", correo}, {"Id_Tabla", "GEN12"}, {"Id_Vinculo", persona},
                           {"Id_MContac", "0000000002"}, {"Valor", "ana.paredes@correo.pe"}, {"Estado", 1}});
    fila("atc_contactos", {{"Id_Registro", celular}, {"Id_Tabla", "GEN12"}, {"Id_Vinculo", persona},
                           {"Id_MContac", "0000000001"}, {"Valor", "987654321"}, {"Estado", 1}});
    const QString registro = "A" + k + "000";
    fila("atc_interaccion_registros", {{"Id_Registro", registro}, {"Id_Interelacion", "001"}, {"Id_Per_Presenta", persona},
                                       {"Id_Opcion_Sunass", opcion}, {"Correo", correo}, {"Celular", celular},
                                       {"Whatsapp", celular}, {"Fec_Registro", QDate(2026, 3, 10)}, {"Hor_Registro", 615},
                                       {"BrevDescProb", "SIN AGUA"}, {"Estado", 1}});
    impresion.respuestas = {en_impresora(1)};
    Datos::Reportes().fomato01_datos_x_solicitud(registro);
    const Cursor& c = Datos::Reportes::conjunto("qRptF01");
    QStringList marcas;
    for (int i = 0; i < c.filas(); ++i) marcas << c.texto(i, "Id_Opcion") + "=" + c.texto(i, "Marca");
    // The five rows are the whole tree of format "F" + f, though no row inserted here links kind
    // "001" to that format. The unrelated option with the same digits must not appear among them.
    EXPECT_EQ(marcas, QStringList({f + "=", f + "01=", f + "0101=", opcion + "=X", f + "010102="}));
    ASSERT_GT(c.filas(), 0);
    EXPECT_EQ(c.texto(0, "Correo"), "ana.paredes@correo.pe");
    EXPECT_EQ(c.texto(0, "Celular"), "987654321");
    EXPECT_EQ(c.texto(0, "Presenta"), "PAREDES LUNA ANA");
    ASSERT_EQ(impresion.corridas.size(), 1);
    const QString pagina = prueba_reportes::paginas_pdf(impresion.corridas[0]).value(0);
    EXPECT_TRUE(pagina.contains("ana.paredes@correo.pe"));
    EXPECT_TRUE(pagina.contains("987654321"));
    // The key would be on the page if the report printed the column of the record without looking
    // up the contact behind it.
    EXPECT_FALSE(pagina.contains(correo)) << "the contact's key is not printed";
    prueba_reportes::guardar_muestra(impresion.corridas[0]);
}

// Who registered the row, by its kind: a claim holds the claimer's staff key,
// a report the reporting user's key; a request names nobody. A user whose
// key is the first characters of the staff key must not be named for the claim.
TEST(ImprimirReporte, ElAcuseNombraAQuienRegistroSegunElTipo) {
    REQUIERE_SERVIDOR();
    prueba_reportes::instalar_recursos("Reportes");
    ImpresionPrueba impresion;
    const QString k = clave_unica("", 5);
    // The user's key is the staff key cut to its first five characters. A comparison that shortens
    // the longer key would find this user for the claim and print the wrong name.
    const QString personal = k + "00000", usuario = k;
    fila("rhs_personal", {{"Id_Personal", personal}, {"ApePat", "SALAZAR"}, {"ApeMat", "NUNEZ"}, {"Nombres", "PATRICIA"}});
    fila("seg_usuarios", {{"Id_User", usuario}, {"Nombre_User", "U" + k}, {"Estado", 1}});
    struct Caso {
        const char* tipo;
        QString quien;
        QString nombre;
    };
    const Caso casos[] = {
        {"002", personal, "SALAZAR NUNEZ PATRICIA"},
        {"003", usuario, "U" + k},
        {"001", "", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        const QString registro = QString("B") + c.tipo + clave_unica("", 6);
        fila("atc_interaccion_registros", {{"Id_Registro", registro}, {"Id_Interelacion", c.tipo},
                                           {"Id_User_Reclamo", c.quien}, {"Fec_Registro", QDate(2026, 3, 10)},
                                           {"BrevDescProb", "PRUEBA"}, {"Estado", 1}});
        // Puts one fresh answer in the queue for each case, so that each report is printed and the
        // last entry of corridas belongs to the case being checked.
        impresion.respuestas = {en_impresora(1)};
        Datos::Reportes().acuse_regi_nteraccion(registro);
        const Cursor& a = Datos::Reportes::conjunto("qRptAcuse");
        ASSERT_EQ(a.filas(), 1);
        EXPECT_EQ(a.texto(0, "Usuario"), c.nombre);
        // For a request no name is expected, and contains() with an empty text is true for any
        // page, so the check of the PDF would prove nothing there.
        if (!c.nombre.isEmpty()) {
            EXPECT_TRUE(prueba_reportes::paginas_pdf(impresion.corridas.last()).value(0).contains(c.nombre));
        }
    }
    prueba_reportes::guardar_muestra(impresion.corridas.first());
}

}  // namespace
