// The workbook exports against the test server: the roll of one branch or of
// all, read back from the written workbook, its notices, and the template
// copy's name and refusals.
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "core/ajustes.h"
#include "core/contexto.h"
#include "core/mensajes.h"
#include "core/parametros.h"
#include "reports/datos_genexcel.h"
#include "reports/escritorio.h"
#include "reports/libro_xlsx.h"
#include "tests/comun/ayuda_reportes.h"
#include "tests/comun/entorno.h"
#include "tests/comun/escritorio_prueba.h"
#include "tests/comun/sql_prueba.h"
#include "tests/comun/tablas_prueba.h"

namespace {
using prueba::alta;


// Writes small sets of connections and receipts to the database, runs the Datos::GenExcel exports
// over them and reads the resulting workbooks back cell by cell. Padron feeds the roll of
// connections; Facturado feeds the two exports of a billing cycle and also fills app().oSet, the
// parameters they read. Tests that need a template install it before exporting. The written
// workbook is reached through the path EscritorioQueAnota noted in abiertos, and the notices
// through the GuionActivo script. Where an export must refuse, the list from copias() is taken
// before and after the call, so a leftover file shows up.
QStringList copias() { return QDir(ajustes::ruta("TmpFiles")).entryList({"*.xlsx"}, QDir::Files); }

// Two branches of their own with their connections, each with its property,
// titular, owner, meter and street.
struct Padron {
    QString suc_a = prueba::clave_libre("gen_sucursal", "Z", 3), suc_b = prueba::clave_libre("gen_sucursal", "Y", 3);
    // Three keys for the first branch and two for the second, in the order the rows are written.
    QStringList de_a, de_b;
    QString via = prueba::clave_unica("V", 10);

    // Rows go in from parent to child: branches, sector, zone and street first, then for each
    // connection its persons, property and meter, and last the connection that refers to them.
    Padron() {
        using namespace Entidades;
        alta<gen_sucursal>({{"Id_Sucursal", suc_a}, {"Desc_Larga", "SUCURSAL " + suc_a}, {"Estado", 1}});
        alta<gen_sucursal>({{"Id_Sucursal", suc_b}, {"Desc_Larga", "SUCURSAL " + suc_b}, {"Estado", 1}});
        const QString sector = prueba::clave_libre("cat_sectores", "S", 5), zona = prueba::clave_unica("Z", 10),
                      calle = via;
        alta<cat_sectores>({{"Id_Sector", sector}, {"Desc_Larga", "SECTOR " + sector}, {"Estado", 1}});
        alta<cat_zonas>({{"Id_Zona", zona}, {"Id_Sector", sector}, {"Descripcion", "ZONA " + zona}, {"Estado", 1}});
        alta<cat_vias>({{"Id_Via", via}, {"Descripcion", "VIA " + via}, {"Estado", 1}});
        // One stem and the row's number: the roll's order by key is the order written.
        const QString tronco = prueba::clave_unica("Z", 7);
        for (int i = 0; i < 5; ++i) {
            // Rows 0 to 2 go to suc_a, rows 3 and 4 to suc_b.
            const bool en_a = i < 3;
            const QString sum = tronco + QString::number(i), predio = prueba::clave_unica("Z", 10),
                          titular = prueba::clave_unica("Z", 10), dueno = prueba::clave_unica("Z", 10),
                          medidor = prueba::clave_unica("Z", 10);
            alta<gen_personas>({{"Id_Persona", titular}, {"Tipo_Personeria", "N"}, {"ApePat", "TITULAR"},
                                {"Nombres", titular}, {"Estado", 1}});
            alta<gen_personas>({{"Id_Persona", dueno}, {"Tipo_Personeria", "J"}, {"RazSocial", "DUENO " + dueno},
                                {"Estado", 1}});
            // House numbers start at 100, so the first connection of suc_a must show 100 in column
            // F.
            alta<gen_predios>({{"Id_Predio", predio}, {"Id_Sector", sector}, {"Id_Zona", zona}, {"Id_Calle", calle},
                               {"Num_Princ", QString::number(100 + i)}, {"Id_Propietario", dueno}, {"Estado", 1}});
            alta<cat_medidores>({{"Id_Medidor", medidor}, {"Serie_Fabricante", "SER" + sum},
                                 {"Cod_Interno", "INT" + sum}, {"Estado", 1}});
            alta<gen_suministros>({{"Id_Suministro", sum}, {"Id_Medidor", medidor}, {"Id_Predio", predio},
                                   {"Id_Titular", titular}, {"Id_SucAtencion", en_a ? suc_a : suc_b}, {"Estado", 1}});
            (en_a ? de_a : de_b) << sum;
        }
    }
};

// A failed opening is recorded with its reason but does not stop the test; the cell checks that
// follow then fail as well.
reportes::LibroXlsx leer(const QString& ruta) {
    reportes::LibroXlsx l;
    QString error;
    EXPECT_TRUE(l.abrir(ruta, &error)) << error.toStdString();
    return l;
}

// The connection keys of column B from row 8 down, to the first empty row.
QStringList suministros(const reportes::LibroXlsx& l) {
    // Stops at the first gap, so a blank row inside the roll shortens the list and fails the
    // comparison with the expected keys.
    QStringList r;
    for (int f = 8; !l.leer("B" + QString::number(f)).isEmpty(); ++f) r << l.leer("B" + QString::number(f));
    return r;
}

TEST(GenExcel, PadronDeUnaSucursalDesdeLaFilaOcho) {
    REQUIERE_SERVIDOR();
    prueba_reportes::instalar_recursos("Plantillas");
    Padron p;
    prueba::EscritorioQueAnota e;
    mensajes::GuionActivo g;
    Datos::GenExcel().padron_suministro(p.suc_a);

    // ASSERT, because the next line indexes the list.
    ASSERT_EQ(e.abiertos.size(), 1);
    const reportes::LibroXlsx l = leer(e.abiertos[0]);
    EXPECT_EQ(suministros(l), p.de_a);
    EXPECT_EQ(l.leer("A7"), "Sucursal");   // the template's headings stay
    const QString f8 = "8";
    EXPECT_EQ(l.leer("A" + f8), "SUCURSAL " + p.suc_a);
    EXPECT_EQ(l.leer("E" + f8), "VIA " + p.via);
    EXPECT_EQ(l.leer("F" + f8), "100");
    // The meter's numbers end in the connection's key, which ties columns G and H to the row's own
    // meter.
    EXPECT_EQ(l.leer("G" + f8), "SER" + p.de_a[0]);
    EXPECT_EQ(l.leer("H" + f8), "INT" + p.de_a[0]);
    EXPECT_TRUE(l.leer("I8").startsWith("TITULAR "));
    EXPECT_TRUE(l.leer("J8").startsWith("DUENO "));
    for (const char* col : {"C", "D"}) EXPECT_FALSE(l.leer(QString(col) + f8).isEmpty()) << col;

    QStringList progreso;
    for (const auto& m : g.guion.mostrados)
        if (m.clase == "progreso") progreso << m.texto;
    // One notice per connection written, with two decimals: 1/3, 2/3 and 3/3 of the three rows.
    EXPECT_EQ(progreso, QStringList({"Procesando 33.33%", "Procesando 66.67%", "Procesando 100.00%"}));
    ASSERT_FALSE(g.guion.mostrados.empty());
    // The closing notice comes after all the progress notices.
    EXPECT_EQ(g.guion.mostrados.back().clase, "pasajero");
    EXPECT_EQ(g.guion.mostrados.back().texto, "Archivo generado");
    EXPECT_EQ(g.guion.mostrados.back().tipo, "200");
}

TEST(GenExcel, PadronDeTodasLasSucursales) {
    REQUIERE_SERVIDOR();
    prueba_reportes::instalar_recursos("Plantillas");
    Padron p;
    prueba::EscritorioQueAnota e;
    mensajes::GuionActivo g;
    // "XXX" stands for every branch and is no branch key.
    Datos::GenExcel().padron_suministro("XXX");
    ASSERT_EQ(e.abiertos.size(), 1);
    const QStringList todos = suministros(leer(e.abiertos[0]));
    // The roll also takes in branches that are not this test's, so its five keys are searched for
    // instead of comparing the whole list.
    for (const QString& s : p.de_a + p.de_b) EXPECT_TRUE(todos.contains(s)) << s.toStdString();

    // Each run writes a copy of its own.
    Datos::GenExcel().padron_suministro(p.suc_b);
    // abiertos was not cleared, so index 0 is still the first run's workbook and index 1 the new
    // one.
    ASSERT_EQ(e.abiertos.size(), 2);
    EXPECT_NE(e.abiertos[0], e.abiertos[1]);
    EXPECT_EQ(suministros(leer(e.abiertos[1])), p.de_b);
    // Reads the first workbook again after the second run: had both shared a file, it would now
    // hold only the two rows of suc_b.
    EXPECT_EQ(suministros(leer(e.abiertos[0])).size(), todos.size());
}

TEST(GenExcel, SinPlantillaNoEscribeNada) {
    REQUIERE_SERVIDOR();
    // Takes the template away on purpose. The tests that need it call instalar_recursos before
    // their export.
    QFile::remove(ajustes::ruta("Plantillas/Pln_Padron_Suministros.xlsx"));
    prueba::EscritorioQueAnota e;
    mensajes::GuionActivo g;
    const QStringList antes = copias();
    Datos::GenExcel().padron_suministro("XXX");
    EXPECT_EQ(g.guion.textos(), QStringList({"El archivo no existe"}));
    EXPECT_TRUE(e.abiertos.isEmpty());
    EXPECT_EQ(copias(), antes);

    g.guion.mostrados.clear();
    // An empty branch ends the call silently, and before the template is looked for: the template
    // is still absent, yet no notice about it appears.
    Datos::GenExcel().padron_suministro("");
    EXPECT_TRUE(g.guion.mostrados.empty());
}

TEST(GenExcel, PlantillaSoloDeLaCarpetaDePlantillas) {
    REQUIERE_SERVIDOR();
    prueba_reportes::instalar_recursos("Plantillas");
    // A workbook outside the templates folder that a name could reach.
    QFile::copy(ajustes::ruta("Plantillas/Pln_Padron_Suministros.xlsx"), ajustes::ruta("fuera.xlsx"));
    mensajes::GuionActivo g;
    const QStringList antes = copias();
    struct Caso {
        const char* nombre;
        bool abre;
        int mensajes;
    };
    // fuera.xlsx does exist one level above the templates, so "../fuera" is refused for its name
    // and not for a missing file. A path into a subfolder is refused too. The empty name is the
    // one refusal without a message.
    for (const Caso& c : {Caso{"", false, 0}, Caso{"../fuera", false, 1}, Caso{"..\\fuera", false, 1},
                          Caso{"sub/Pln_Padron_Suministros", false, 1}, Caso{"NoHay", false, 1},
                          Caso{"Pln_Padron_Suministros", true, 0}}) {
        SCOPED_TRACE(c.nombre);
        g.guion.mostrados.clear();
        const auto l = Datos::GenExcel().abrir_archivo_plantilla(c.nombre);
        EXPECT_EQ(l.has_value(), c.abre);
        EXPECT_EQ(int(g.guion.mostrados.size()), c.mensajes) << g.guion.textos().join(" | ").toStdString();
        if (l) {
            // The workbook returned is an open copy in TmpFiles, never the template itself, so
            // writing to it leaves the template as it was.
            EXPECT_EQ(QFileInfo(l->ruta).absolutePath(), QFileInfo(ajustes::ruta("TmpFiles")).absoluteFilePath());
            EXPECT_TRUE(l->ruta.endsWith(".xlsx"));
            EXPECT_EQ(l->libro.leer("B7"), "Suministro");
        }
    }
    // Of the six names only the last one makes a copy; the refusals leave no file behind.
    EXPECT_EQ(copias().size(), antes.size() + 1);
}

// The receipts of a cycle of its own, written line by line: connections
// with their property, sector, zone and street, and the parameters the
// exports read (the water and sewer concepts, the IGV rate) in the run's
// parameter set.
struct Facturado {
    QString k = prueba::clave_unica("W", 6);
    QString ciclo = k + "CI";
    // Concept keys: ascending key order is not receipt order.
    QString agua = k + "C2", desague = k + "C3", cargo = k + "C1";
    // One counter for connections, receipts and lines, so no number is used twice. After two
    // connections (1 and 2), a receipt of three lines takes D3 and L4 to L6, and the next receipt
    // D7.
    int n = 0;

    // Replaces the process-wide parameter set, so keep one Facturado alive at a time and for as
    // long as the exports run.
    Facturado() {
        using namespace Entidades;
        app().oSet = std::make_unique<Proc_Sistema::Parametros>();
        app().oSet->poner("FAC01", Valor(agua));
        app().oSet->poner("FAC02", Valor(desague));
        app().oSet->poner("CTB01", Valor(Decimal(18)));
        alta<fac_ciclos>({{"Id_Ciclo", ciclo}, {"Desc_Larga", "CICLO " + k}, {"Estado", 1}});
        // The padded short names check the trimming: the detailed export must head these columns
        // "C.FIJO" and "AGUA".
        alta<fac_conceptos>({{"Id_Concepto", cargo}, {"Desc_Larga", "CARGO FIJO"}, {"Desc_Corta", "  C.FIJO "},
                             {"Orden_Recibo", "01"}, {"Estado", 1}});
        alta<fac_conceptos>({{"Id_Concepto", agua}, {"Desc_Larga", "CONSUMO DE AGUA"}, {"Desc_Corta", " AGUA "},
                             {"Orden_Recibo", "02"}, {"Estado", 1}});
        alta<fac_conceptos>({{"Id_Concepto", desague}, {"Desc_Larga", "ALCANTARILLADO"}, {"Desc_Corta", "DESAGUE"},
                             {"Orden_Recibo", "03"}, {"Estado", 1}});
    }
    // Leaves the pointer null, so no later test reads this cycle's concepts or rate.
    ~Facturado() { app().oSet.reset(); }

    // A connection on a street of its own in the sector and zone given.
    QString suministro(const QString& sector, const QString& zona, const QString& calle) {
        using namespace Entidades;
        // Each call creates its own sector, zone and street rows, even when the texts repeat. Two
        // connections in "SECTOR 01" therefore have different sector keys, and only the text
        // groups them.
        const QString i = k + QString::number(++n);
        alta<cat_sectores>({{"Id_Sector", "S" + i}, {"Desc_Larga", sector}, {"Estado", 1}});
        alta<cat_zonas>({{"Id_Zona", "Z" + i}, {"Id_Sector", "S" + i}, {"Descripcion", zona}, {"Estado", 1}});
        alta<cat_vias>({{"Id_Via", "V" + i}, {"Descripcion", calle}, {"Estado", 1}});
        alta<gen_personas>({{"Id_Persona", "P" + i}, {"Tipo_Personeria", "N"}, {"ApePat", "TITULAR"}, {"Nombres", i},
                            {"Estado", 1}});
        alta<gen_predios>({{"Id_Predio", "R" + i}, {"Id_Sector", "S" + i}, {"Id_Zona", "Z" + i}, {"Id_Calle", "V" + i},
                           {"Num_Princ", "10"}, {"Estado", 1}});
        alta<gen_suministros>({{"Id_Suministro", i.right(8)}, {"Id_Predio", "R" + i}, {"Id_Titular", "P" + i},
                               {"Estado", 1}});
        // The last eight characters keep the number at the end, which is what tells one connection
        // from another. The same cut is used for the row's key above.
        return i.right(8);
    }

    // Amounts are texts so that they reach Decimal exactly, without passing through a double. The
    // total includes the tax: 118.00 with 18.00 of IGV is a base of 100.00. Each text must parse,
    // as recibo dereferences the result unchecked.
    struct Linea {
        QString concepto;
        const char* cantidad;
        const char* total;
        const char* igv;
    };
    // A receipt of the connection in the period; `medida` "0000000000" for
    // one without a reading. Its key is returned.
    QString recibo(const QString& suministro, int periodo, const QString& medida, const std::vector<Linea>& lineas) {
        using namespace Entidades;
        // The number comes from the shared counter, so two receipts of one connection still differ
        // in key and in Correlativo.
        const QString d = k + "D" + QString::number(++n);
        // The person is read back from the connection, so the receipt always names its titular.
        // The connection must already exist.
        const QString persona = prueba::Sql()
                                    .ejecuta_sql_cursor("Select Id_Titular From gen_suministros Where Id_Suministro = ?",
                                                        {suministro})
                                    .texto(0, "Id_Titular");
        alta<ctb_docemitidos_cab>({{"Id_Documento", d}, {"Serie", "R001"}, {"Correlativo", d.right(8)},
                                   {"Id_Persona", persona}, {"Id_Suministro", suministro}, {"Id_PerFact", periodo},
                                   {"Id_Ciclo", ciclo}, {"Id_Medida", medida}, {"Estado", 1}});
        for (const Linea& l : lineas)
            alta<ctb_docemitidos_det>({{"Id_Registro", k + "L" + QString::number(++n)}, {"Id_Documento", d},
                                       {"Id_Concepto", l.concepto}, {"Id_ItemVinc", l.concepto},
                                       {"Cantidad", *Decimal::leer(l.cantidad)}, {"Total_Linea", *Decimal::leer(l.total)},
                                       {"IGV", *Decimal::leer(l.igv)}});
        return d;
    }
};

// Compares values instead of texts, so the number format of a cell does not matter. A cell that
// does not parse is unequal; the expected text must parse, as it is dereferenced unchecked.
bool igual(const QString& celda, const char* esperado) {
    const auto v = Decimal::leer(celda);
    return v && *v == *Decimal::leer(esperado);
}

// A macro, so that a failure is reported at the line of the check. The arguments are repeated in
// the expansion; pass expressions without side effects.
#define EXPECT_CELDA(libro, celda, esperado) \
    EXPECT_TRUE(igual((libro).leer(celda), esperado)) << QString(celda).toStdString() << ": " << (libro).leer(celda).toStdString()

TEST(GenExcel, ResumenDelCicloEnSusTresBloques) {
    REQUIERE_SERVIDOR();
    prueba_reportes::instalar_recursos("Plantillas");
    Facturado f;
    // Same sector and zone for both; what separates the two receipts in the summary is the
    // reading, present for s1 and absent for s2.
    const QString s1 = f.suministro("SECTOR 01", "ZONA A", "CALLE A"), s2 = f.suministro("SECTOR 01", "ZONA A", "CALLE B");
    f.recibo(s1, 202601, "M" + f.k, {{f.agua, "18", "118.00", "18.00"}, {f.desague, "18", "59.00", "9.00"},
                                     {f.cargo, "1", "4.50", "0"}});
    f.recibo(s2, 202601, "0000000000", {{f.agua, "8", "23.60", "3.60"}, {f.cargo, "1", "4.50", "0"}});
    prueba::EscritorioQueAnota e;
    mensajes::GuionActivo g;

    struct Caso {
        int tasa;
        const char *base, *igv;  // of the measured water total, 118.00
    };
    // The second rate shows which amounts follow the parameter. 118.00 / 1.18 is 100.00, leaving
    // 18.00; 118.00 / 1.10 is 107.27 rounded, leaving 10.73.
    for (const Caso& c : {Caso{18, "100.00", "18.00"}, Caso{10, "107.27", "10.73"}}) {
        SCOPED_TRACE(c.tasa);
        // Set before each export: the rate is read from the parameter set when the export runs.
        app().oSet->poner("CTB01", Valor(Decimal(c.tasa)));
        // Index 0 must be the workbook of this pass, not of the one before.
        e.abiertos.clear();
        // The name is passed with spaces around it and must arrive trimmed in B2.
        Datos::GenExcel().facturado_x_ciclo_resumen(f.ciclo, " CICLO NORTE ", "ENERO DEL 2026");
        ASSERT_EQ(e.abiertos.size(), 1) << g.guion.textos().join(" | ").toStdString();
        EXPECT_EQ(QFileInfo(e.abiertos[0]).absolutePath(), QFileInfo(ajustes::ruta("TmpFiles")).absoluteFilePath());
        const reportes::LibroXlsx l = leer(e.abiertos[0]);
        EXPECT_EQ(l.leer("B2"), "CICLO NORTE");
        EXPECT_EQ(l.leer("D2"), "ENERO DEL 2026");
        // The concepts in receipt order, in each block.
        for (int inicio : {6, 19, 32}) {
            EXPECT_EQ(l.leer(QString("A%1").arg(inicio)), f.cargo);
            EXPECT_EQ(l.leer(QString("B%1").arg(inicio + 1)), "CONSUMO DE AGUA");
            EXPECT_EQ(l.leer(QString("A%1").arg(inicio + 2)), f.desague);
            EXPECT_EQ(l.leer(QString("A%1").arg(inicio + 3)), "");
        }
        // Every receipt: the amounts as billed.
        EXPECT_CELDA(l, "C7", "120.00");
        // 18.00 + 3.60, the IGV stored in the lines. It stays 21.60 in the pass at rate 10, so
        // this block does not apply the parameter.
        EXPECT_CELDA(l, "D7", "21.60");
        EXPECT_CELDA(l, "E7", "141.60");
        // The fixed charge of both receipts, 4.50 twice, with no tax.
        EXPECT_CELDA(l, "C6", "9.00");
        EXPECT_CELDA(l, "D6", "0");
        // Measured: the total split at the rate.
        EXPECT_CELDA(l, "C20", c.base);
        EXPECT_CELDA(l, "D20", c.igv);
        EXPECT_CELDA(l, "E20", "118.00");
        // Without a reading.
        EXPECT_CELDA(l, "E33", "23.60");
        // The receipt without a reading has no sewer line, yet the concept keeps its row in this
        // block with zero.
        EXPECT_CELDA(l, "E34", "0");
        EXPECT_CELDA(l, "E19", "4.50");
        EXPECT_CELDA(l, "E32", "4.50");
        // The counts of water and sewer, the two totals.
        EXPECT_CELDA(l, "H6", "1");
        EXPECT_CELDA(l, "H7", "1");
        EXPECT_CELDA(l, "I6", "1");
        // The one zero among the four counts: no sewer line was billed without a reading. Water
        // was billed once with and once without, sewer once with.
        EXPECT_CELDA(l, "I7", "0");
        // The measured receipt: 118.00 + 59.00 + 4.50.
        EXPECT_CELDA(l, "H13", "181.50");
        // The receipt without a reading: 23.60 + 4.50.
        EXPECT_CELDA(l, "H14", "28.10");
    }
    // After the loop abiertos still holds the last pass, at rate 10; 23.60 / 1.10 is 21.4545,
    // rounded to 21.45.
    EXPECT_TRUE(igual(leer(e.abiertos[0]).leer("C33"), "21.45"));  // 23.60 / 1.10
    prueba_reportes::guardar_muestra(e.abiertos[0]);
}

TEST(GenExcel, ResumenConMasConceptosQueLosDeUnBloqueNoSeEscribe) {
    REQUIERE_SERVIDOR();
    prueba_reportes::instalar_recursos("Plantillas");
    Facturado f;
    const QString s = f.suministro("SECTOR 01", "ZONA A", "CALLE A");
    std::vector<Facturado::Linea> lineas;
    QStringList claves;
    // One concept more than fits. Its row would fall on the first row of the following block, as
    // the blocks follow each other without a gap.
    for (int i = 0; i < Datos::GenExcel::kConceptosPorBloque + 1; ++i) {
        claves << f.k + "X" + QString::number(i).rightJustified(2, '0');
        prueba::alta<Entidades::fac_conceptos>({{"Id_Concepto", claves.last()}, {"Desc_Larga", "EXTRA"}, {"Estado", 1}});
    }
    for (const QString& c : claves) lineas.push_back({c, "1", "1.00", "0"});
    f.recibo(s, 202601, "0000000000", lineas);
    prueba::EscritorioQueAnota e;
    mensajes::GuionActivo g;
    const QStringList antes = copias();
    Datos::GenExcel().facturado_x_ciclo_resumen(f.ciclo, "CICLO", "PERIODO");
    // The refusal is the only notice, and the checks below make sure it leaves no workbook, opened
    // or not.
    EXPECT_EQ(g.guion.textos(), QStringList({"La plantilla admite 13 conceptos por bloque"}));
    EXPECT_TRUE(e.abiertos.isEmpty());
    EXPECT_EQ(copias(), antes);
}

TEST(GenExcel, DetalladoUnaFilaPorReciboOrdenadaConSusEncabezados) {
    REQUIERE_SERVIDOR();
    prueba_reportes::instalar_recursos("Plantillas");
    Facturado f;
    // Created in the reverse of the expected order, so neither the order of insertion nor the keys
    // can produce the sorted result by chance.
    const QString dos = f.suministro("SECTOR 02", "ZONA A", "CALLE A"),
                  uno_b = f.suministro("SECTOR 01", "ZONA B", "CALLE A"),
                  uno_a = f.suministro("SECTOR 01", "ZONA A", "CALLE Z");
    // Two receipts of one connection in two periods; the second without sewer.
    f.recibo(dos, 202601, "M1", {{f.agua, "18", "30.00", "4.58"}, {f.desague, "18", "12.00", "1.83"},
                                 {f.cargo, "1", "4.50", "0"}});
    f.recibo(dos, 202602, "M2", {{f.agua, "20", "35.00", "5.34"}, {f.cargo, "1", "4.50", "0"}});
    f.recibo(uno_b, 202601, "0000000000", {{f.agua, "8", "10.00", "1.53"}});
    f.recibo(uno_a, 202601, "M3", {{f.cargo, "1", "4.50", "0"}});
    prueba::EscritorioQueAnota e;
    mensajes::GuionActivo g;
    // The period is only a text for the heading: it says February, yet the receipts of both 202601
    // and 202602 are exported.
    Datos::GenExcel().facturado_detallado(f.ciclo, "CICLO NORTE", "FEBRERO DEL 2026");
    ASSERT_EQ(e.abiertos.size(), 1) << g.guion.textos().join(" | ").toStdString();
    prueba_reportes::guardar_muestra(e.abiertos[0]);
    const reportes::LibroXlsx l = leer(e.abiertos[0]);
    EXPECT_EQ(l.leer("A3"), "CICLO NORTE");
    EXPECT_EQ(l.leer("F3"), "FEBRERO DEL 2026");

    // Concepts in ascending key: cargo (C1), agua (C2), desague (C3), then the total.
    const QColor azul(21, 96, 130);
    const std::vector<std::pair<const char*, const char*>> encabezados = {
        {"G5", "C.FIJO"}, {"G6", "Mt3"}, {"H6", "Monto"}, {"I5", "AGUA"}, {"I6", "Mt3"}, {"J6", "Monto"},
        {"K5", "DESAGUE"}, {"K6", "Mt3"}, {"L6", "Monto"}, {"M5", "Total. Fact."}};
    for (const auto& [celda, texto] : encabezados) {
        EXPECT_EQ(l.leer(celda), texto) << celda;
        EXPECT_EQ(l.relleno(celda), azul) << celda;
    }
    // The covered cells of the merged headings must carry the fill too, not just the cell that
    // holds the text.
    for (const char* celda : {"H5", "J5", "L5", "M6"}) EXPECT_EQ(l.relleno(celda), azul) << celda;
    // Nothing is written to the right of the total.
    EXPECT_EQ(l.leer("N5"), "");
    for (const char* rango : {"G5:H5", "I5:J5", "K5:L5", "M5:M6"}) EXPECT_TRUE(l.combinadas().contains(rango)) << rango;
    EXPECT_EQ(l.leer("A5"), "Recibo");  // the template's own headings stay

    // Sorted by sector, zone and address; the two receipts of one connection apart.
    QStringList suministros;
    // Reads one row more than the four receipts, to see that nothing follows them.
    for (int r = 7; r <= 11; ++r) suministros << l.leer(QString("B%1").arg(r));
    // uno_a comes first although its street, CALLE Z, sorts last: sector and zone weigh before the
    // address.
    EXPECT_EQ(suministros, QStringList({uno_a, uno_b, dos, dos, ""}));
    EXPECT_EQ(l.leer("E7"), "SECTOR 01");
    EXPECT_EQ(l.leer("D8"), "ZONA B");
    // The address joins the street and the house number of the property.
    EXPECT_EQ(l.leer("C9"), "CALLE A 10");
    EXPECT_TRUE(l.leer("F9").startsWith("TITULAR"));
    struct Fila {
        int fila;
        const char *cargo_m3, *cargo, *agua_m3, *agua, *desague_m3, *desague, *total;
    };
    // A concept missing from a receipt shows zero in both of its columns. Row 9 adds up to 4.50 +
    // 30.00 + 12.00 = 46.50, and row 10, without sewer, to 4.50 + 35.00 = 39.50.
    for (const Fila& x : {Fila{9, "1", "4.50", "18", "30.00", "18", "12.00", "46.50"},
                          Fila{10, "1", "4.50", "20", "35.00", "0", "0", "39.50"},
                          Fila{8, "0", "0", "8", "10.00", "0", "0", "10.00"}}) {
        SCOPED_TRACE(x.fila);
        const QString n = QString::number(x.fila);
        EXPECT_CELDA(l, "G" + n, x.cargo_m3);
        EXPECT_CELDA(l, "H" + n, x.cargo);
        EXPECT_CELDA(l, "I" + n, x.agua_m3);
        EXPECT_CELDA(l, "J" + n, x.agua);
        EXPECT_CELDA(l, "K" + n, x.desague_m3);
        EXPECT_CELDA(l, "L" + n, x.desague);
        EXPECT_CELDA(l, "M" + n, x.total);
    }
    // The receipt numbers follow their own receipts.
    EXPECT_NE(l.leer("A9"), l.leer("A10"));
    // Data cells take the styles of the template's model row.
    const reportes::LibroXlsx plantilla = leer(ajustes::ruta("Plantillas/plFacDetallado.xlsx"));
    EXPECT_EQ(l.estilo("I10"), plantilla.estilo("G7"));
    EXPECT_EQ(l.estilo("J10"), plantilla.estilo("H7"));
    EXPECT_EQ(l.estilo("C10"), plantilla.estilo("C7"));

    // Progress notices with an empty text are left out, so first() and last() fall on real texts.
    QStringList avisos;
    for (const auto& m : g.guion.mostrados)
        if (m.clase == "progreso" && !m.texto.isEmpty()) avisos << m.texto;
    ASSERT_FALSE(avisos.isEmpty());
    EXPECT_EQ(avisos.first(), QString::fromUtf8("Procesando información"));
    // The two middle texts are only searched for, because the number of percentages in between is
    // not fixed here.
    EXPECT_TRUE(avisos.contains(QString::fromUtf8("Procesando información al: 100.00%")));
    EXPECT_TRUE(avisos.contains("Construyendo el Excel"));
    EXPECT_EQ(avisos.last(), "Escribiendo el excel al: 100.00%");
}

TEST(GenExcel, LasExportacionesSinSuPlantillaNoEscribenNada) {
    REQUIERE_SERVIDOR();
    prueba_reportes::instalar_recursos("Plantillas");
    Facturado f;
    // A billed receipt exists, so the refusals below can only come from the missing templates and
    // not from an empty cycle.
    f.recibo(f.suministro("SECTOR 01", "ZONA A", "CALLE A"), 202601, "M1", {{f.agua, "1", "1.00", "0"}});
    QFile::remove(ajustes::ruta("Plantillas/PlResCiclo.xlsx"));
    QFile::remove(ajustes::ruta("Plantillas/plFacDetallado.xlsx"));
    prueba::EscritorioQueAnota e;
    mensajes::GuionActivo g;
    const QStringList antes = copias();
    Datos::GenExcel().facturado_x_ciclo_resumen(f.ciclo, "CICLO", "PERIODO");
    Datos::GenExcel().facturado_detallado(f.ciclo, "CICLO", "PERIODO");
    // Only notices of class "mensaje" are kept, so progress shown before a refusal does not
    // matter; each export must give exactly one.
    QStringList mensajes;
    for (const auto& m : g.guion.mostrados)
        if (m.clase == "mensaje") mensajes << m.texto;
    EXPECT_EQ(mensajes, QStringList({"El archivo no existe", "El archivo no existe"}));
    EXPECT_TRUE(e.abiertos.isEmpty());
    EXPECT_EQ(copias(), antes);
}

}  // namespace
