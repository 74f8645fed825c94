// The spreadsheet-template filler on the receipt template of the checkout:
// what it writes is read back, the template's styles stay, numbers and dates
// go as values, and a failed save leaves nothing behind.
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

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
