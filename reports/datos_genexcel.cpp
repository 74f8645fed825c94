/*
 * Fills Excel templates with billing and supply data. abrir_archivo_plantilla copies a template
 * into TmpFiles and opens the copy, and each export writes its cells, saves over that copy and
 * hands it to the desktop. Most of the work lies in turning result rows into the template's fixed
 * cells, so row and column numbers here must agree with the template files. documentos_emitidos
 * receives its rows from the caller and returns the path; the other exports run their own
 * procedure and return nothing.
 */
#include "reports/datos_genexcel.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryFile>
#include <algorithm>
#include <map>
#include <vector>

#include "core/ajustes.h"
#include "core/contexto.h"
#include "core/mensajes.h"
#include "core/parametros.h"
#include "reports/escritorio.h"

namespace Datos {

// Returns the opened workbook with the path of its copy, or nothing after a message; an empty name
// returns nothing silently. From then on the copy belongs to the caller, who saves it or removes
// it.
std::optional<GenExcel::Libro> GenExcel::abrir_archivo_plantilla(const QString& nombre) {
    const QString n = nombre.trimmed();
    if (n.isEmpty()) return std::nullopt;
    // Only a file of the templates folder: no folder part, no way up.
    if (n.contains('/') || n.contains('\\') || n.contains(QLatin1String(".."))) {
        mensajes::actual().aviso_simple("Nombre de plantilla no válido: " + n);
        return std::nullopt;
    }
    const QString plantilla = ajustes::ruta("Plantillas/" + n + ".xlsx");
    if (!QFile::exists(plantilla)) {
        mensajes::actual().mensaje(QString::fromUtf8(kArchivoNoExiste), "M", QString());
        return std::nullopt;
    }
    const QString carpeta = ajustes::ruta("TmpFiles");
    QDir().mkpath(carpeta);
    // The unique name is taken by creating the file, so that two exports at
    // once never write into one copy.
    QTemporaryFile copia(carpeta + '/' + n + "_XXXXXX.xlsx");
    // The final copy takes this same path, and with automatic removal on, the destructor of copia
    // would delete it on return.
    copia.setAutoRemove(false);
    if (!copia.open()) {
        mensajes::actual().aviso_simple("No se puede escribir en " + carpeta);
        return std::nullopt;
    }
    // The real name is known only after open(), which replaces the XXXXXX.
    const QString ruta = copia.fileName();
    copia.close();
    // QFile::copy refuses to write over an existing file, so the placeholder has to go first.
    QFile::remove(ruta);
    Libro r;
    QString error;
    // If the copy fails the workbook is not opened and error stays empty, so the message then
    // carries no detail. The removal that follows also clears a copy that was made but could not
    // be read.
    if (!QFile::copy(plantilla, ruta) || !r.libro.abrir(ruta, &error)) {
        QFile::remove(ruta);
        mensajes::actual().aviso_simple("No se puede usar la plantilla " + n + ".xlsx" +
                                        (error.isEmpty() ? QString() : ": " + error));
        return std::nullopt;
    }
    r.ruta = ruta;
    return r;
}

// Lists the supplies of one branch, or of all of them when the code is "XXX". An empty code does
// nothing; a branch without supplies still yields the template with no data rows.
void GenExcel::padron_suministro(const QString& sucursal) {
    const QString suc = sucursal.trimmed();
    if (suc.isEmpty()) return;
    // The template first: without it nothing is asked of the database.
    std::optional<Libro> l = abrir_archivo_plantilla(QString::fromUtf8(kPlantillaPadron));
    if (!l) return;
    const Cursor filas = llamar_cursor("rpt_padron_suministros");
    if (filas.fallido()) {
        // The copy already exists at this point, so a failed query has to take it away again.
        QFile::remove(l->ruta);
        return;
    }
    // Holds row numbers of the result set, not copies of the rows, so that the total is known
    // before the first progress message.
    std::vector<int> elegidas;
    for (int i = 0; i < filas.filas(); ++i)
        if (suc == QLatin1String("XXX") || filas.texto(i, "Id_SucAtencion").trimmed() == suc) elegidas.push_back(i);

    // Pairs each sheet column with the result column written in it.
    static const char* const kColumnas[][2] = {
        {"A", "Suc_Atencion"}, {"B", "Id_Suministro"},    {"C", "Desc_Sector"}, {"D", "Desc_Zona"},
        {"E", "NomVia"},       {"F", "Numeracion"},       {"G", "Serie_Fabricante"},
        {"H", "Cod_Interno"},  {"I", "Titular"},          {"J", "Propietario"},
    };
    mensajes::Mensajero& m = mensajes::actual();
    const int total = int(elegidas.size());
    for (int k = 0; k < total; ++k) {
        // Data starts at row 8, so the third chosen supply (k = 2) lands in row 10.
        const QString fila = QString::number(8 + k);
        for (const auto& c : kColumnas)
            l->libro.escribir(QLatin1String(c[0]) + fila, filas.texto(elegidas[size_t(k)], QLatin1String(c[1])).trimmed());
        m.aviso_progreso("Procesando " + QString::number(100.0 * (k + 1) / total, 'f', 2) + "%");
    }
    QString error;
    if (!l->libro.guardar(l->ruta, &error)) {
        m.aviso_progreso(QString());
        m.aviso_simple(error);
        return;
    }
    m.aviso_pasajero("Archivo generado", 200);
    reportes::escritorio().abrir_archivo(l->ruta);
}

}  // namespace Datos

namespace Datos {
namespace {

// Gives an empty text when no settings are loaded, so callers test for empty before comparing.
QString parametro(const char* id) {
    return app().oSet ? app().oSet->valor(QString::fromLatin1(id)).t().trimmed() : QString();
}

// One of three gives "33.33%"; a total of zero counts as finished and gives "100.00%" instead of
// dividing by zero.
QString por_ciento(int hechos, int total) {
    return QString::number(total > 0 ? 100.0 * hechos / total : 100.0, 'f', 2) + "%";
}

// Saves the filled copy and opens it; a copy that cannot be saved goes.
void guardar_y_abrir(GenExcel::Libro& l) {
    mensajes::Mensajero& m = mensajes::actual();
    QString error;
    if (!l.libro.guardar(l.ruta, &error)) {
        QFile::remove(l.ruta);
        // The progress text is cleared whether saving works or not, so it does not linger beside
        // the error or the opened file.
        m.aviso_progreso(QString());
        m.aviso_simple(error);
        return;
    }
    m.aviso_progreso(QString());
    reportes::escritorio().abrir_archivo(l.ruta);
}

}  // namespace

// Writes each concept at the same offset in three blocks that start at rows 6, 19 and 32: the
// overall amounts, those of Total_Medida1 and those of Total_Medida0. The query and the size check
// come before the template is opened, so a refusal leaves no copy behind.
void GenExcel::facturado_x_ciclo_resumen(const QString& ciclo, const QString& nombre_ciclo,
                                         const QString& nombre_periodo) {
    const Cursor filas = llamar_cursor("fac_excel_resumen_facturado", {ciclo});
    if (filas.fallido()) return;
    // Each block holds as many concepts as the template has rows before the
    // next block; more would write over it.
    if (filas.filas() > kConceptosPorBloque) {
        mensajes::actual().mensaje(QStringLiteral("La plantilla admite %1 conceptos por bloque").arg(kConceptosPorBloque),
                                   "M", QString());
        return;
    }
    std::optional<Libro> l = abrir_archivo_plantilla(QString::fromUtf8(kPlantillaResumenCiclo));
    if (!l) return;
    reportes::LibroXlsx& x = l->libro;
    x.escribir("B2", nombre_ciclo.trimmed());
    x.escribir("D2", nombre_periodo.trimmed());

    // The tax is taken out of a total at the rate in force: base = total /
    // (1 + rate / 100) to the cent, IGV the rest, so that both add up.
    const Decimal tasa = app().oSet ? app().oSet->valor(QStringLiteral("CTB01")).numero() : Decimal(0);
    // With a rate of 18 the divisor is 1.18, and a total of 118.00 splits into a base of 100.00
    // and a tax of 18.00. Without loaded settings the rate is zero, the divisor 1, and the whole
    // total becomes base.
    const Decimal divisor = Decimal(1) + tasa.dividido(Decimal(100), 6);
    auto separar = [&](int fila, const Decimal& total) {
        const Decimal base = total.dividido(divisor, 2);
        x.escribir("C" + QString::number(fila), base);
        x.escribir("D" + QString::number(fila), (total - base).redondeado(2));
        x.escribir("E" + QString::number(fila), total.redondeado(2));
    };
    const QString agua = parametro("FAC01"), desague = parametro("FAC02");
    Decimal medidos, sin_medida;
    for (int i = 0; i < filas.filas(); ++i) {
        const QString concepto = filas.texto(i, "Id_ItemVinc").trimmed();
        const Valor descripcion(filas.texto(i, "Desc_Larga").trimmed());
        const Decimal total1 = filas.valor(i, "Total_Medida1").numero(), total0 = filas.valor(i, "Total_Medida0").numero();
        // The third concept (i = 2) goes to rows 8, 21 and 34.
        for (int inicio : {6, 19, 32}) {
            x.escribir("A" + QString::number(inicio + i), concepto);
            x.escribir("B" + QString::number(inicio + i), descripcion);
        }
        // Only this first block takes base and tax as the query returns them; the other two
        // receive a total alone, which separar splits.
        x.escribir("C" + QString::number(6 + i), filas.valor(i, "Afecto").numero().redondeado(2));
        x.escribir("D" + QString::number(6 + i), filas.valor(i, "Igv").numero().redondeado(2));
        x.escribir("E" + QString::number(6 + i), filas.valor(i, "Total").numero().redondeado(2));
        separar(19 + i, total1);
        separar(32 + i, total0);
        // The parameter must be filled in: an empty one would equal a row whose concept is blank
        // and put that row's counts here.
        if (!agua.isEmpty() && concepto == agua) {
            x.escribir("H6", filas.valor(i, "Cant_Medida1").numero());
            x.escribir("H7", filas.valor(i, "Cant_Medida0").numero());
        }
        if (!desague.isEmpty() && concepto == desague) {
            x.escribir("I6", filas.valor(i, "Cant_Medida1").numero());
            x.escribir("I7", filas.valor(i, "Cant_Medida0").numero());
        }
        // Added up unrounded and rounded once when written, so rounding differences do not pile up
        // over the concepts.
        medidos = medidos + total1;
        sin_medida = sin_medida + total0;
    }
    x.escribir("H13", medidos.redondeado(2));
    x.escribir("H14", sin_medida.redondeado(2));
    guardar_y_abrir(*l);
}

// Turns a list of receipt lines into one sheet row per receipt with a quantity and an amount
// column per concept. The result set is walked three times: to collect the concepts, to create one
// working row per receipt, and to add each line into its cell. Sorting and writing follow, and the
// template is opened only once the data is ready.
void GenExcel::facturado_detallado(const QString& ciclo, const QString& nombre_ciclo, const QString& nombre_periodo) {
    mensajes::Mensajero& m = mensajes::actual();
    m.aviso_progreso(QString::fromUtf8("Procesando información"));
    const Cursor filas = llamar_cursor("rpt_xls_base_facturado_detallado", {ciclo});
    if (filas.fallido()) {
        m.aviso_progreso(QString());
        return;
    }

    // The concepts, in ascending key, each with its column pair.
    std::map<QString, QString> nombres;
    for (int i = 0; i < filas.filas(); ++i) {
        const QString id = filas.texto(i, "Id_ItemVinc").trimmed();
        // The first name met for a concept is the one kept.
        if (!nombres.count(id)) nombres[id] = filas.texto(i, "Desc_Corta").trimmed();
    }
    // The size is taken before the insertion, so positions run from 0 in key order. The headings
    // later walk the same map in the same order, which is what keeps each amount under its own
    // concept.
    QHash<QString, int> posicion;
    for (const auto& [id, nombre] : nombres) posicion.insert(id, int(posicion.size()));
    const int conceptos = int(nombres.size());

    // One working row per receipt. Each line goes to the row of its own
    // receipt: two receipts of one connection keep their own amounts.
    struct Fila {
        // montos and cantidades have one place per concept, indexed by posicion; total adds the
        // amounts of the whole receipt.
        QString recibo, suministro, direccion, zona, sector, titular;
        std::vector<Decimal> montos, cantidades;
        Decimal total;
    };
    std::vector<Fila> trabajo;
    // Maps a document to an index in trabajo rather than to an address, since the vector moves its
    // elements as it grows.
    QHash<QString, size_t> de_documento;
    for (int i = 0; i < filas.filas(); ++i) {
        const QString doc = filas.texto(i, "Id_Documento").trimmed();
        if (de_documento.contains(doc)) continue;
        de_documento.insert(doc, trabajo.size());
        // The first line of a receipt supplies its heading data. Every concept starts at zero, so
        // one that the receipt lacks is written as zero instead of being left blank.
        trabajo.push_back({filas.texto(i, "NumRecibo").trimmed(), filas.texto(i, "Id_Suministro").trimmed(),
                           filas.texto(i, "Desc_Via").trimmed(), filas.texto(i, "Desc_Zona").trimmed(),
                           filas.texto(i, "Sector").trimmed(), filas.texto(i, "Titular").trimmed(),
                           std::vector<Decimal>(size_t(conceptos), Decimal::desde_mantisa(0, 2)),
                           std::vector<Decimal>(size_t(conceptos), Decimal::desde_mantisa(0, 3)),
                           Decimal::desde_mantisa(0, 2)});
    }
    for (int i = 0; i < filas.filas(); ++i) {
        // Both lookups must trim exactly as the passes above did: a key that is not found would
        // return 0 and quietly add the amount to the first receipt or the first concept.
        Fila& f = trabajo[de_documento.value(filas.texto(i, "Id_Documento").trimmed())];
        const size_t c = size_t(posicion.value(filas.texto(i, "Id_ItemVinc").trimmed()));
        const Decimal monto = filas.valor(i, "Total_Linea").numero();
        // Several lines of one concept in the same receipt add up in one cell.
        f.montos[c] = f.montos[c] + monto;
        f.cantidades[c] = f.cantidades[c] + filas.valor(i, "Cantidad").numero();
        f.total = f.total + monto;
        m.aviso_progreso(QString::fromUtf8("Procesando información al: ") + por_ciento(i + 1, filas.filas()));
    }
    // From here on the indices in de_documento no longer match, so the amounts must all be in
    // place before sorting. The fields compare as text, which puts sector "10" before "9";
    // receipts equal in all three keep the order of the query.
    std::stable_sort(trabajo.begin(), trabajo.end(), [](const Fila& a, const Fila& b) {
        if (a.sector != b.sector) return a.sector < b.sector;
        if (a.zona != b.zona) return a.zona < b.zona;
        return a.direccion < b.direccion;
    });

    m.aviso_progreso(QStringLiteral("Construyendo el Excel"));
    std::optional<Libro> l = abrir_archivo_plantilla(QString::fromUtf8(kPlantillaFacturadoDetallado));
    if (!l) {
        m.aviso_progreso(QString());
        return;
    }
    reportes::LibroXlsx& x = l->libro;
    x.escribir("A3", nombre_ciclo.trimmed());
    x.escribir("F3", nombre_periodo.trimmed());

    // The template's model cells: G5 a heading, row 7 a data row (G7 a
    // quantity, H7 an amount).
    const int encabezado = x.estilo("G5"), cantidad = x.estilo("G7"), monto = x.estilo("H7");
    int de_texto[6];
    // The six text columns, A to F, each take the style of their own cell in row 7.
    for (int c = 0; c < 6; ++c) de_texto[c] = x.estilo(reportes::LibroXlsx::letras_columna(c + 1) + "7");
    const QColor color(kEncabezadoRojo, kEncabezadoVerde, kEncabezadoAzul);
    auto col = [](int n) { return reportes::LibroXlsx::letras_columna(n); };
    auto titulo = [&](const QString& celda, const QString& texto) {
        x.escribir(celda, texto);
        x.poner_estilo(celda, encabezado);
        // A cell's fill belongs to its style in a workbook, so it is applied after the style.
        x.rellenar(celda, color);
    };
    // Also serves as the number of the first data row when the receipts are written, so changing
    // it moves rows as well as columns.
    constexpr int kPrimera = 7;  // column G
    int k = 0;
    for (const auto& [id, nombre] : nombres) {
        // Concept k takes columns 7 + 2k and 8 + 2k: G and H for the first, K and L for the third.
        const QString a = col(kPrimera + 2 * k), b = col(kPrimera + 2 * k + 1);
        titulo(a + "5", nombre);
        // The empty half of the merged heading is styled too, so that the whole range carries the
        // same look.
        titulo(b + "5", QString());
        x.combinar(a + "5:" + b + "5");
        titulo(a + "6", QStringLiteral("Mt3"));
        titulo(b + "6", QStringLiteral("Monto"));
        ++k;
    }
    // The total follows the last pair: three concepts fill G to L and leave it column M. Its
    // heading is merged downwards over rows 5 and 6.
    const QString ultima = col(kPrimera + 2 * conceptos);
    titulo(ultima + "5", QStringLiteral("Total. Fact."));
    titulo(ultima + "6", QString());
    x.combinar(ultima + "5:" + ultima + "6");

    const int total = int(trabajo.size());
    for (int r = 0; r < total; ++r) {
        const Fila& f = trabajo[size_t(r)];
        const QString n = QString::number(kPrimera + r);
        const QString textos[6] = {f.recibo, f.suministro, f.direccion, f.zona, f.sector, f.titular};
        for (int c = 0; c < 6; ++c) {
            x.escribir(col(c + 1) + n, textos[c]);
            x.poner_estilo(col(c + 1) + n, de_texto[c]);
        }
        for (int c = 0; c < conceptos; ++c) {
            const QString a = col(kPrimera + 2 * c) + n, b = col(kPrimera + 2 * c + 1) + n;
            // Quantities keep their decimals as added up; amounts are rounded to two.
            x.escribir(a, f.cantidades[size_t(c)]);
            x.poner_estilo(a, cantidad);
            x.escribir(b, f.montos[size_t(c)].redondeado(2));
            x.poner_estilo(b, monto);
        }
        x.escribir(ultima + n, f.total.redondeado(2));
        x.poner_estilo(ultima + n, monto);
        m.aviso_progreso("Escribiendo el excel al: " + por_ciento(r + 1, total));
    }
    guardar_y_abrir(*l);
}

}  // namespace Datos

namespace Datos {

// Writes the given documents, the filter texts and the totals, and returns the path of the saved
// workbook, or an empty text when the template or the saving fails. An empty result set still
// produces a workbook with its filters and totals.
QString GenExcel::documentos_emitidos(const Cursor& filas, const QStringList& filtros, const QList<Decimal>& totales) {
    std::optional<Libro> l = abrir_archivo_plantilla(QString::fromUtf8(kPlantillaDocEmitidos));
    if (!l) return {};
    reportes::LibroXlsx& x = l->libro;
    mensajes::Mensajero& m = mensajes::actual();
    // Column, result column and kind: "T" a text (a customer called "=..."
    // stays a text, never a formula), "F" a date, "N" an amount.
    static const char* const kColumnas[][3] = {
        {"A", "Desc_Larga", "T"},   {"B", "Fec_Emision", "F"}, {"C", "SerNum", "T"},         {"D", "Cliente", "T"},
        {"E", "Total_Afecto", "N"}, {"F", "Total_IGV", "N"},   {"G", "Total_Documento", "N"},
    };
    // Every row takes the styles the template gives its first row.
    int estilos[7];
    for (int k = 0; k < 7; ++k) estilos[k] = x.estilo(QLatin1String(kColumnas[k][0]) + QString::number(kPrimeraFilaEmitidos));
    const int total = filas.filas();
    for (int i = 0; i < total; ++i) {
        const QString fila = QString::number(kPrimeraFilaEmitidos + i);
        for (int k = 0; k < 7; ++k) {
            const auto& c = kColumnas[k];
            const Valor v = filas.valor(i, QLatin1String(c[1]));
            const QString celda = QLatin1String(c[0]) + fila;
            // The first row already has its styles from the template, and a style number of zero
            // or less is not copied.
            if (i > 0 && estilos[k] > 0) x.poner_estilo(celda, estilos[k]);
            // A date that is not valid matches neither this case nor the amounts, so it falls
            // through to the last branch and is written as text.
            if (c[2][0] == 'F' && v.fecha().isValid())
                x.escribir(celda, Valor(v.fecha()));
            else if (c[2][0] == 'N')
                x.escribir(celda, v.numero());
            else
                x.escribir(celda, v.texto().trimmed());
        }
        m.aviso_progreso("Generando el archivo excel al: " + QString::number(100.0 * (i + 1) / total, 'f', 2) + "%");
    }
    static const char* const kFiltros[] = {"B5", "B6", "B7", "B8", "B9"};
    // Filters are taken by position, B5 first. A list shorter than expected is accepted: value()
    // gives an empty text for a missing filter and zero for a missing total.
    for (int i = 0; i < 5; ++i) x.escribir(QLatin1String(kFiltros[i]), filtros.value(i).trimmed());
    static const char* const kTotales[] = {"G6", "G7", "G8", "G9"};
    for (int i = 0; i < 4; ++i) x.escribir(QLatin1String(kTotales[i]), totales.value(i, Decimal(0)));
    QString error;
    if (!x.guardar(l->ruta, &error)) {
        QFile::remove(l->ruta);
        m.aviso_progreso(QString());
        m.aviso_simple(error);
        return {};
    }
    m.aviso_progreso(QString());
    m.aviso_pasajero(QString::fromUtf8(kExcelGenerado), 200);
    m.aviso_simple(QString::fromUtf8(kExcelGenerado));
    // Failing to open the file only adds a message; the workbook is already saved, so its path is
    // returned all the same.
    if (!reportes::escritorio().abrir_archivo(l->ruta))
        m.aviso_simple(QString::fromUtf8("No se pudo abrir el archivo %1: ningún programa del equipo abre libros de Excel")
                           .arg(l->ruta));
    return l->ruta;
}

}  // namespace Datos
