// Every layout of Reportes/ rendered to PDF from fixture rows, its text read
// back with pdftotext: the amounts as printed, the words, the page numbers,
// and a table that continues on the next page under its title row.
#include <QDate>
#include <QHash>
#include <QRegularExpression>
#include <tuple>
#include <functional>
#include <gtest/gtest.h>

#include "reports/diseno.h"
#include "reports/renderizador.h"
#include "tests/comun/ayuda_reportes.h"

using prueba_reportes::filas;
using prueba_reportes::paginas_pdf;

namespace {

// Hands the parsed number on as a Valor for the fixture rows. The text must be a well-formed
// decimal, because the parse result is used without a check.
Valor dec(const char* t) { return *Decimal::leer(t); }

// A budget of `n` lines; line i costs i soles.
Cursor presupuesto(int n) {
    // The header's values are repeated in each row, and just the item, the description and the two
    // prices change with i. The header's total stays at 1234.50 for any n, so the printed total
    // can't be a sum of the lines.
    std::vector<std::vector<Valor>> d;
    for (int i = 1; i <= n; ++i)
        d.push_back({"P000000001", QDate(2026, 3, 2), QDate(2026, 4, 1), "QUISPE MAMANI, ROSA", "DNI 40506070",
                     "JR. LOS ÁLAMOS 123 - URB. SANTA ROSA", "PR00001234", "INSTALACIÓN DE CONEXIÓN DE AGUA", "PENDIENTE",
                     i, QString("Excavación de zanja tramo %1").arg(i), "UND", dec("1.000"),
                     Decimal(i), Decimal(i), dec("1046.19"), dec("188.31"), dec("0.00"), dec("1234.50"),
                     "MIL DOSCIENTOS TREINTA Y CUATRO CON 50/100 SOLES"});
    // Names and values are matched by position: the order of this list must be the order of the
    // values pushed above. A new column has to be added at the same place in both.
    return filas("qRptPsp",
                 {"Id_Presupuesto", "fecCreacion", "Fec_Vigencia", "Cliente", "NumDocumento", "Direccion", "Id_Predio",
                  "Desc_Servicio", "Estado", "Item", "Descripcion", "UndMed", "Cantidad", "Precio_Unit", "Total_linea",
                  "psp_Afecto", "psp_Impuesto", "psp_Redondeo", "psp_Total", "MonLetra"},
                 d);
}

using Fila = std::vector<std::pair<QString, Valor>>;

// A working set whose columns are those of its first row.
Cursor conjunto(const QString& nombre, const std::vector<Fila>& datos) {
    // Needs at least one row, since front() on an empty vector is undefined. The names are taken
    // from the first row and the values of the others are placed by position, so all rows must
    // list the same columns in the same order.
    QStringList columnas;
    for (const auto& [c, v] : datos.front()) columnas << c;
    std::vector<std::vector<Valor>> d;
    for (const Fila& f : datos) {
        std::vector<Valor> fila;
        for (const auto& [c, v] : f) fila.push_back(v);
        d.push_back(fila);
    }
    return filas(nombre, columnas, d);
}

Cursor constancia() {
    std::vector<Fila> d;
    // One payment made by two means, so two rows share the same movement. The amounts fit
    // together: 50.00 + 30.50 = 80.50, and 100.00 received leaves 19.50 as change. Hour 615 is
    // expected on paper as 10:15.
    for (auto [medio, entidad, monto] : {std::tuple{"EFECTIVO", "", "50.00"}, {"TARJETA VISA", "BANCO DE LA NACION", "30.50"}})
        d.push_back({{"Id_Movimiento", "M000004521"}, {"Fecha", QDate(2026, 3, 9)}, {"Hora", 615}, {"Id_Caja", "C00012"},
                     {"Cajero", "TORRES VEGA, LUIS"}, {"Documento", "R001-00004567"}, {"Cliente", "QUISPE MAMANI, ROSA"},
                     {"Id_Suministro", "00012345"}, {"Concepto", "PAGO DE RECIBO"}, {"Medio", medio}, {"Entidad", entidad},
                     {"NumOperacion", ""}, {"Monto", dec(monto)}, {"MonTotal", dec("80.50")}, {"Monto_Recibido", dec("100.00")},
                     {"Monto_Vuelto", dec("19.50")}, {"MonLetra", "OCHENTA CON 50/100 SOLES"}});
    return conjunto("qRptTikets", d);
}

Cursor cierre() {
    std::vector<Fila> d;
    // The means add up to 1200.25 + 230.00 + 50.00 = 1480.25, which with the opening 100.00 gives
    // the closing 1580.25. No column holds 1480.25, yet the test expects it on the page, so the
    // layout has to add it up itself.
    for (auto [medio, n, monto] : {std::tuple{"EFECTIVO", 41, "1200.25"}, {"TARJETA VISA", 6, "230.00"}, {"DEPOSITO", 1, "50.00"}})
        d.push_back({{"Id_Caja", "C00012"}, {"Cajero", "TORRES VEGA, LUIS"}, {"Estado", "C"}, {"Fecha_Apertura", QDate(2026, 3, 9)},
                     {"Hora_Apertura", 495}, {"Monto_Apertura", dec("100.00")}, {"Fecha_Cierre", QDate(2026, 3, 9)},
                     {"Hora_Cierre", 1080}, {"Monto_Cierre", dec("1580.25")}, {"Medio", medio}, {"Cantidad", n},
                     {"Total_Medio", dec(monto)}, {"monApertura", "CIEN CON 00/100 SOLES"},
                     {"MonCierre", "MIL QUINIENTOS OCHENTA CON 25/100 SOLES"}});
    return conjunto("qCierre", d);
}

// `n` movements of 1.25 soles each.
Cursor detalle(int n) {
    std::vector<Fila> d;
    // Numbers are padded with zeros, so movement 120 reads M000000120 and the first and last rows
    // can be searched without ambiguity. The 120 rows used in the test add up to 120 x 1.25 =
    // 150.00, the total expected on the last page.
    for (int i = 1; i <= n; ++i)
        d.push_back({{"Id_Caja", "C00012"}, {"Cajero", "TORRES VEGA, LUIS"}, {"Fecha_Apertura", QDate(2026, 3, 9)},
                     {"Id_Movimiento", QString("M%1").arg(i, 9, 10, QChar('0'))}, {"Hora", 480 + i}, {"Tipo_Movimiento", "I"},
                     {"Documento", QString("R001-%1").arg(i, 8, 10, QChar('0'))}, {"Cliente", "CLIENTE NUMERO " + QString::number(i)},
                     {"Medio", "EFECTIVO"}, {"Monto", dec("1.25")}, {"Estado", 1}});
    return conjunto("qRptDetCierre", d);
}

Cursor padron(int n) {
    std::vector<Fila> d;
    // Odd connections have sewerage and even ones don't, so both values occur in the list. The key
    // is padded to eight digits: row 80 is 00000080.
    for (int i = 1; i <= n; ++i)
        d.push_back({{"Id_Suministro", QString("%1").arg(i, 8, 10, QChar('0'))}, {"Titular", "TITULAR " + QString::number(i)},
                     {"Direccion", "AV. GRAU " + QString::number(100 + i)}, {"Sector", "SECTOR 01"}, {"Zona", "ZONA NORTE"},
                     {"Tarifa", "DOMÉSTICO I"}, {"Agua", "SI"}, {"Desag", i % 2 ? "SI" : "NO"}, {"Medidor", "MD" + QString::number(i)},
                     {"Estado", "ACTIVO"}});
    return conjunto("qRptPadron", d);
}

Cursor recibo() {
    std::vector<Fila> d;
    // The concepts add up to 35.05; with the tax of 6.31 that makes 41.36, and the rounding of
    // -0.06 brings it to the total of 41.30. The negative rounding also tests how an amount below
    // zero is printed.
    for (auto [concepto, monto] : {std::pair{"AGUA POTABLE", "21.40"}, {"ALCANTARILLADO", "9.63"}, {"CARGO FIJO", "3.57"},
                                   {"INTERESES", "0.45"}})
        d.push_back({{"SerNum", "R001-00004567"}, {"Id_Suministro", "00012345"}, {"NomPeriodo", "FEBRERO 2026"},
                     {"Razon_Social", "QUISPE MAMANI, ROSA"}, {"Desc_Via", "JR."}, {"NomVia", "LOS ÁLAMOS"}, {"Numeracion", "123"},
                     {"Desc_Zona", "URB."}, {"NomZona", "SANTA ROSA"}, {"Desc_Sector", "SECTOR 02"},
                     {"Fec_Emision", QDate(2026, 3, 1)}, {"FecVenc", QDate(2026, 3, 20)}, {"Servicios", "AGUA DESAGÜE"},
                     {"CatTarifa", "DOMÉSTICO"}, {"Desc_Tarifa", "DOMÉSTICO I"}, {"Serie_Fabricante", "MD20210045"},
                     {"Tipo_Medida", "LEÍDA"}, {"Consumo", 18}, {"Desc_Concepto", concepto}, {"Afecto", dec(monto)},
                     {"Total_Igv", dec("6.31")}, {"Total_Redondeo", dec("-0.06")}, {"Total_Documento", dec("41.30")},
                     {"MonLetra", "CUARENTA Y UNO CON 30/100 SOLES"}});
    return conjunto("qRptRec", d);
}

Cursor documentos() {
    std::vector<Fila> d;
    // The amounts carry six decimals and must be printed with two. Over five documents the sums
    // are 500.00, 90.00 and 590.00, which no row holds, so they show that the layout adds up its
    // columns.
    for (int i = 1; i <= 5; ++i)
        d.push_back({{"Id_Periodo", "202602"}, {"Tipo_Documento", "RECIBO DE SERVICIOS"}, {"Serie", "R001"},
                     {"Correlativo", QString("%1").arg(i, 8, 10, QChar('0'))}, {"Fec_Emision", QDate(2026, 2, 28)},
                     {"NumDoc", "4050607" + QString::number(i)}, {"Cliente", "CLIENTE " + QString::number(i)},
                     {"Total_Afecto", dec("100.000000")}, {"Total_IGV", dec("18.000000")}, {"Total_Documento", dec("118.000000")},
                     {"Estado", "EMITIDO"}});
    return conjunto("qRptDocs", d);
}

Cursor formato01() {
    std::vector<Fila> d;
    // Groups and options share one list and are told apart by the type, G or O. The mark comes
    // ready in the row, on O0102, the same option that Id_Opcion_Sunass names; the two have to be
    // changed together.
    for (auto [id, tipo, desc, marca] : {std::tuple{"G01", "G", "PROBLEMAS OPERACIONALES", ""},
                                         {"O0101", "O", "Filtraciones de agua potable", ""},
                                         {"O0102", "O", "Falta de agua en el predio", "X"},
                                         {"G02", "G", "PROBLEMAS COMERCIALES NO RELATIVOS A LA FACTURACIÓN", ""},
                                         {"O0201", "O", "Negativa a la instalación de la conexión", ""}})
        d.push_back({{"Id_Registro", "I000000077"}, {"Fec_Registro", QDate(2026, 3, 10)}, {"Hor_Registro", 600},
                     {"Id_Suministro", "00012345"}, {"Titular", "QUISPE MAMANI, ROSA"}, {"Presenta", "QUISPE MAMANI, ROSA"},
                     {"Direccion", "JR. LOS ÁLAMOS 123"}, {"Correo", "rosa@correo.pe"}, {"Celular", "987654321"},
                     {"BrevDescProb", "Sin agua desde el lunes"}, {"Id_Opcion_Sunass", "O0102"}, {"Id_Opcion", id},
                     {"Tipo_Opcion", tipo}, {"Descripcion", desc}, {"Marca", marca}});
    return conjunto("qRptF01", d);
}

Cursor acuse() {
    return conjunto("qRptAcuse", {{{"Id_Registro", "REC0000123"}, {"Id_Interelacion", "002"},
                                   {"Tipo_Interaccion", "RECLAMO COMERCIAL"}, {"Fec_Registro", QDate(2026, 3, 10)},
                                   {"Hor_Registro", 600}, {"Sucursal", "SEDE CENTRAL"}, {"Presenta", "QUISPE MAMANI, ROSA"},
                                   {"Id_Suministro", "00012345"}, {"Titular", "QUISPE MAMANI, ROSA"},
                                   {"FecVcmto", QDate(2026, 4, 9)}, {"Usuario", "TORRES VEGA, LUIS"},
                                   {"BrevDescProb", "Consumo facturado mayor al habitual en el recibo de febrero"}}});
}

// One layout with its rows and what its PDF must show. The last two members have defaults, so a
// case that needs neither can leave them out; one that gives lineas must write an empty list for
// ausentes first.
struct Caso {
    const char* diseno;
    // A function and not a finished cursor: the rows are built when the case is run, and a lambda
    // can fix their number, such as 3 or 60 lines for the same layout.
    std::function<Cursor()> datos;
    int paginas;
    // (page, text): the text stands on that page (0 first; -1 the last).
    std::vector<std::pair<int, QString>> textos;
    // Texts that must not be printed at all.
    std::vector<QString> ausentes = {};
    // Lines that must stand on the first page.
    std::vector<QString> lineas = {};
};

// Values the layouts use that aren't columns of the rows. The date and hour are fixed, which keeps
// the output the same on any day, and the two readings are expected on the receipt although its
// fixture has no column for them.
const QHash<QString, QString> kValores{{"EMPRESA", "EPS AGUAS DEL VALLE S.A."}, {"FECHA", "15/03/2026"}, {"HORA", "10:30"},
                                        {"lnMAnt", "1432"}, {"lnMAct", "1450"}};

}  // namespace

TEST(Disenos, CadaDisenoImprimeSusDatos) {
    prueba_reportes::instalar_recursos("Reportes");
    prueba_reportes::instalar_recursos("Graficos/Jpgs");
    // The budget appears twice, once on one page and once with 60 lines to force a second one. The
    // blank after "tramo 1 " is needed, as "tramo 1" would also match "tramo 10". Column titles
    // such as "Descripción" on later pages prove that the title row is repeated there.
    const std::vector<Caso> casos = {
        {"presupuesto", [] { return presupuesto(3); }, 1,
         {{0, "EPS AGUAS DEL VALLE S.A."}, {0, "N° P000000001"}, {0, "QUISPE MAMANI, ROSA"}, {0, "02/03/2026"},
          {0, "Excavación de zanja tramo 3"}, {0, "S/. 1,234.50"}, {0, "S/. 188.31"},
          {0, "SON: MIL DOSCIENTOS TREINTA Y CUATRO CON 50/100 SOLES"}, {0, "Página 1 de 1"}}},
        {"presupuesto", [] { return presupuesto(60); }, 2,
         {{0, "Página 1 de 2"}, {1, "Página 2 de 2"}, {0, "Descripción"}, {1, "Descripción"},
          {0, "tramo 1 "}, {1, "tramo 60"}, {1, "S/. 1,234.50"}, {1, "N° P000000001"}}},
        {"rtpConstPago", constancia, 1,
         {{0, "CONSTANCIA DE PAGO"}, {0, "N° M000004521"}, {0, "09/03/2026 10:15"}, {0, "TARJETA VISA"}, {0, "30.50"},
          {0, "S/. 80.50"}, {0, "S/. 19.50"}, {0, "SON: OCHENTA CON 50/100 SOLES"}, {0, "Página 1 de 1"}}},
        {"rptcierrecaja", cierre, 1,
         {{0, "08:15"}, {0, "18:00"}, {0, "S/. 100.00"}, {0, "CIEN CON 00/100 SOLES"}, {0, "S/. 1,580.25"},
          {0, "MIL QUINIENTOS OCHENTA CON 25/100 SOLES"}, {0, "1,200.25"}, {0, "S/. 1,480.25"}, {0, "Página 1 de 1"}}},
        {"rptdetallecaja", [] { return detalle(120); }, 3,
         {{0, "Página 1 de 3"}, {1, "Página 2 de 3"}, {2, "Página 3 de 3"}, {1, "Cliente"}, {2, "Cliente"},
          {0, "M000000001"}, {2, "M000000120"}, {2, "Movimientos: 120"}, {2, "S/. 150.00"}}},
        {"rptpadronsuministro", [] { return padron(80); }, 3,
         {{0, "PADRÓN DE SUMINISTROS"}, {0, "00000001"}, {-1, "00000080"}, {1, "Titular"}, {-1, "Total de suministros: 80"},
          {-1, "Página 3 de 3"}}},
        {"rptrecibo", recibo, 1,
         {{0, "R001-00004567"}, {0, "JR. LOS ÁLAMOS 123"}, {0, "URB. SANTA ROSA SECTOR 02"}, {0, "1432"}, {0, "1450"},
          {0, "ALCANTARILLADO"}, {0, "21.40"}, {0, "S/. -0.06"}, {0, "S/. 41.30"}, {0, "SON: CUARENTA Y UNO CON 30/100 SOLES"},
          {0, "20/03/2026"}}},
        {"rptdocemitidosxperiodo", documentos, 1,
         {{0, "Periodo 202602"}, {0, "00000005"}, {0, "28/02/2026"}, {0, "118.00"}, {0, "500.00"}, {0, "90.00"},
          {0, "S/. 590.00"}, {0, "Documentos: 5"}}},
        {"RptF01", formato01, 1,
         {{0, "FORMATO 01"}, {0, "Sin agua desde el lunes"}, {0, "Falta de agua en el predio"}, {0, "rosa@correo.pe"},
          {0, "10/03/2026 10:00"}},
         {},
         {"^\\s*X\\s+O0102\\s+Falta de agua", "^\\s+O0101\\s+Filtraciones"}},
        {"rptacuse", acuse, 1,
         {{0, "ACUSE DE REGISTRO"}, {0, "N° REC0000123"}, {0, "RECLAMO COMERCIAL"}, {0, "09/04/2026"},
          {0, "Consumo facturado mayor"}, {0, "Página 1 de 1"}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.diseno);
        QString error;
        const auto d = reportes::Diseno::leer(ajustes::ruta(QString("Reportes/%1.json").arg(c.diseno)), &error);
        // ASSERT stops the whole test here, because the layout is dereferenced right after. The
        // message of the reader is shown, so a mistake in the JSON file can be found from the log.
        ASSERT_TRUE(d) << error.toStdString();
        const Cursor datos = c.datos();
        // The layout names the working set it prints. If a fixture is paired with the wrong
        // layout, this check tells so before the missing texts do.
        EXPECT_EQ(d->conjunto, datos.nombre());
        reportes::Renderizador r(*d, datos, kValores);
        // The number of rows is part of the file name, so the two budgets become presupuesto_3.pdf
        // and presupuesto_60.pdf and the second doesn't overwrite the first.
        const QString pdf = ajustes::ruta(QString("TmpFiles/%1_%2.pdf").arg(c.diseno).arg(datos.filas()));
        ASSERT_TRUE(r.exportar_pdf(pdf));
        prueba_reportes::guardar_muestra(pdf);
        const QStringList paginas = paginas_pdf(pdf);
        // Has to come before the texts are checked: the loops below index the pages directly, and
        // a PDF with fewer pages than expected would make them read past the end.
        ASSERT_EQ(paginas.size(), c.paginas);
        EXPECT_EQ(r.paginas(), c.paginas);
        for (const auto& [pagina, texto] : c.textos) {
            // Turns -1 into the last page: with 3 pages it becomes index 2. Other numbers are used
            // as they are, counted from 0, while the message adds 1 to show the page as a reader
            // counts it.
            const int n = pagina < 0 ? int(paginas.size()) - 1 : pagina;
            EXPECT_TRUE(paginas[n].contains(texto)) << "página " << n + 1 << " sin «" << texto.toStdString() << "»:\n"
                                                    << paginas[n].toStdString();
        }
        for (const QString& l : c.lineas) {
            // MultilineOption lets ^ match at the start of each line and not just at the start of
            // the page. That is how the X is tied to the row of O0102, while O0101 must have
            // nothing but blanks in front of it.
            const QRegularExpression re(l, QRegularExpression::MultilineOption);
            EXPECT_TRUE(re.match(paginas[0]).hasMatch()) << l.toStdString() << "\n" << paginas[0].toStdString();
        }
        // The pages are joined with a form feed, so one search covers them all and a text can't be
        // found across the end of one page and the start of the next.
        for (const QString& t : c.ausentes) EXPECT_FALSE(paginas.join('\f').contains(t)) << t.toStdString();
    }
}
