// The spreadsheet-template filler on the receipt template of the checkout:
// what it writes is read back, the template's styles stay, numbers and dates
// go as values, and a failed save leaves nothing behind.
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <zip.h>

#include "reports/libro_xlsx.h"
#include "tests/comun/ayuda_reportes.h"

using reportes::LibroXlsx;

namespace {

QString plantilla() { return QStringLiteral(VIRL_FUENTES "/recursos/Plantillas/plRecbMensual.xlsx"); }

}  // namespace

TEST(LibroXlsx, LoEscritoSeLeeConElEstiloDeLaPlantilla) {
    LibroXlsx libro;
    QString error;
    ASSERT_TRUE(libro.abrir(plantilla(), &error)) << error.toStdString();
    // The template's captions are there; the cells the runner fills are styled and empty.
    EXPECT_EQ(libro.leer("A10"), "Cliente:");
    EXPECT_EQ(libro.leer("R3"), "");
    const int fecha = libro.estilo("R3"), importe = libro.estilo("R15"), total = libro.estilo("R32");
    EXPECT_NE(fecha, 0);
    EXPECT_NE(importe, fecha);
    EXPECT_NE(total, importe);

    struct Caso {
        const char* celda;
        Valor valor;
        QString leido;
    };
    const Caso casos[] = {
        {"R2", "00012345", "00012345"},                      // a text of digits stays a text
        {"R3", QDate(2026, 3, 1), "46082"},                  // a date is the day number
        {"R4", QDate(1900, 3, 1), "61"},
        {"R15", *Decimal::leer("21.40"), "21.40"},
        {"R32", *Decimal::leer("-0.06"), "-0.06"},
        {"D15", " ", " "},                                    // a lone blank is kept
        {"D10", "Ñandú & <Cía> \"S.A.\"", "Ñandú & <Cía> \"S.A.\""},
        {"T40", "fuera de la plantilla", "fuera de la plantilla"},  // a cell the template lacks
        {"B1", "antes de D1", "antes de D1"},                 // in column order inside an existing row
    };
    for (const Caso& c : casos) EXPECT_TRUE(libro.escribir(c.celda, c.valor)) << c.celda;
    EXPECT_FALSE(libro.escribir("15R", "x"));
    EXPECT_FALSE(libro.escribir("", "x"));

    const QString ruta = ajustes::ruta("TmpFiles/libro_prueba.xlsx");
    ASSERT_TRUE(libro.guardar(ruta, &error)) << error.toStdString();
    LibroXlsx leido;
    ASSERT_TRUE(leido.abrir(ruta, &error)) << error.toStdString();
    for (const Caso& c : casos) EXPECT_EQ(leido.leer(c.celda), c.leido) << c.celda;
    EXPECT_EQ(leido.estilo("R3"), fecha);
    EXPECT_EQ(leido.estilo("R15"), importe);
    EXPECT_EQ(leido.estilo("R32"), total);
    EXPECT_EQ(leido.leer("A10"), "Cliente:");
    EXPECT_EQ(QDir(ajustes::ruta("TmpFiles")).entryList(QDir::Hidden | QDir::Files).filter("parcial"), QStringList());
}

TEST(LibroXlsx, UnArchivoQueNoEsLibroSeRechaza) {
    const QString falso = ajustes::ruta("TmpFiles/no_es_libro.xlsx");
    QFile f(falso);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("no soy un libro");
    f.close();
    for (const QString& ruta : {falso, ajustes::ruta("TmpFiles/no_existe.xlsx")}) {
        LibroXlsx libro;
        QString error;
        EXPECT_FALSE(libro.abrir(ruta, &error)) << ruta.toStdString();
        EXPECT_FALSE(error.isEmpty());
        EXPECT_FALSE(libro.escribir("A1", "x"));
        EXPECT_FALSE(libro.guardar(ajustes::ruta("TmpFiles/salida.xlsx")));
    }
    EXPECT_FALSE(QFile::exists(ajustes::ruta("TmpFiles/salida.xlsx")));
}

TEST(LibroXlsx, UnaCarpetaQueNoExisteNoDejaArchivo) {
    LibroXlsx libro;
    ASSERT_TRUE(libro.abrir(plantilla()));
    QString error;
    EXPECT_FALSE(libro.guardar(ajustes::ruta("NoHay/recibo.xlsx"), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QDir(ajustes::ruta("NoHay")).exists());
}

namespace {

QString padron() { return QStringLiteral(VIRL_FUENTES "/recursos/Plantillas/Pln_Padron_Suministros.xlsx"); }

// The worksheet part of a saved workbook, as the spreadsheet application reads
// it: straight from the archive, whatever programs the machine has.
QString xml_hoja(const QString& ruta) {
    int codigo = 0;
    zip_t* z = zip_open(QFile::encodeName(ruta).constData(), ZIP_RDONLY, &codigo);
    if (!z) {
        ADD_FAILURE() << "no se abre " << ruta.toStdString();
        return {};
    }
    QByteArray xml;
    if (zip_file_t* f = zip_fopen(z, "xl/worksheets/sheet1.xml", 0)) {
        char trozo[8192];
        for (zip_int64_t n; (n = zip_fread(f, trozo, sizeof trozo)) > 0;) xml.append(trozo, qsizetype(n));
        zip_fclose(f);
    } else {
        ADD_FAILURE() << "sin hoja en " << ruta.toStdString();
    }
    zip_close(z);
    return QString::fromUtf8(xml);
}

}  // namespace

TEST(LibroXlsx, RellenosEstilosYCeldasCombinadasSeGuardan) {
    QString error;
    LibroXlsx libro;
    // The roll template has no merged cells of its own, the receipt template has.
    for (const QString& origen : {padron(), plantilla()}) {
        SCOPED_TRACE(origen.toStdString());
        ASSERT_TRUE(libro.abrir(origen, &error)) << error.toStdString();
        const QStringList antes = libro.combinadas();
        const int titulo = libro.estilo("A7") ? libro.estilo("A7") : libro.estilo("J14");
        ASSERT_NE(titulo, 0);
        const QColor azul(21, 96, 130), rojo(200, 0, 0);

        EXPECT_TRUE(libro.poner_estilo("X5", titulo));
        EXPECT_TRUE(libro.poner_estilo("Y5", titulo));
        EXPECT_TRUE(libro.rellenar("X5", azul));
        EXPECT_TRUE(libro.rellenar("Y5", azul));
        EXPECT_TRUE(libro.rellenar("X6", rojo));
        // One style per base style and colour, never the base itself.
        EXPECT_EQ(libro.estilo("X5"), libro.estilo("Y5"));
        EXPECT_NE(libro.estilo("X5"), titulo);
        EXPECT_NE(libro.estilo("X6"), libro.estilo("X5"));
        EXPECT_FALSE(libro.poner_estilo("X7", 100000));
        EXPECT_FALSE(libro.rellenar("5X", azul));

        EXPECT_TRUE(libro.combinar("X5:Y5"));
        EXPECT_TRUE(libro.combinar("z5:z6"));
        for (const char* malo : {"X5", "Y5:X5", "X6:X5", "A:B", ""}) EXPECT_FALSE(libro.combinar(malo)) << malo;
        EXPECT_TRUE(libro.escribir("X5", "CONSUMO"));

        const QString ruta = ajustes::ruta("TmpFiles/rellenos.xlsx");
        ASSERT_TRUE(libro.guardar(ruta, &error)) << error.toStdString();
        LibroXlsx leido;
        ASSERT_TRUE(leido.abrir(ruta, &error)) << error.toStdString();
        EXPECT_EQ(leido.combinadas(), antes + QStringList({"X5:Y5", "Z5:Z6"}));
        EXPECT_EQ(leido.relleno("X5"), azul);
        EXPECT_EQ(leido.relleno("Y5"), azul);
        EXPECT_EQ(leido.relleno("X6"), rojo);
        EXPECT_FALSE(leido.relleno("B1").isValid());
        EXPECT_EQ(leido.leer("X5"), "CONSUMO");
        // The merged cells stand where the schema has them: before the page margins.
        const QString hoja = xml_hoja(ruta);
        ASSERT_FALSE(hoja.isEmpty());
        EXPECT_LT(hoja.indexOf("<mergeCells"), hoja.indexOf("<pageMargins"));
        EXPECT_GT(hoja.indexOf("<mergeCells"), hoja.indexOf("</sheetData>"));
        EXPECT_EQ(hoja.count("<mergeCells"), 1);
    }
    EXPECT_EQ(LibroXlsx::letras_columna(1), "A");
    EXPECT_EQ(LibroXlsx::letras_columna(26), "Z");
    EXPECT_EQ(LibroXlsx::letras_columna(27), "AA");
    EXPECT_EQ(LibroXlsx::letras_columna(53), "BA");
}
