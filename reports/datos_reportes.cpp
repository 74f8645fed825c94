/*
 * Prints documents from result sets kept under fixed names, and fills monthly receipts as
 * workbooks that are exported to PDF together. A print method stores its rows first, then adjusts
 * them in place, and only then calls imprimir_si, because imprimir looks the set up again by its
 * name instead of taking the rows. The sets and the last readings are function statics, so every
 * Reportes object shares them and they outlive the object that made them. The monthly receipts use
 * the same store but skip the layouts and the print options.
 */
#include "reports/datos_reportes.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include "datos/billing/datos_facturacion.h"
#include "datos/cash/datos_contabilidad.h"
#include "core/ajustes.h"
#include "core/contexto.h"
#include "core/hilos.h"
#include "core/mensajes.h"
#include "core/parametros.h"
#include "core/sistema.h"
#include "reports/diseno.h"
#include "reports/exportador_pdf.h"
#include "reports/impresion.h"
#include "reports/libro_xlsx.h"
#include "reports/renderizador.h"

namespace Datos {
namespace {

// The working sets of the run, by their fixed names.
QHash<QString, Cursor>& conjuntos() {
    static QHash<QString, Cursor> c;
    return c;
}

struct Lecturas {
    QString anterior, actual;
};
Lecturas& lecturas() {
    static Lecturas l;
    return l;
}

constexpr int kSqlVarchar = 12;
constexpr int kAnchoPalabras = 240;

// Joins the parts with one space after trimming each. An empty part is not dropped and still takes
// its separator, so "Jr", "" and "12" give "Jr", two spaces and "12".
QString unir(std::initializer_list<QString> partes) {
    QStringList t;
    for (const QString& p : partes) t << p.trimmed();
    return t.join(' ');
}

// The cells of the monthly receipt, on the sheet active when the template opens.
void llenar_recibo(reportes::LibroXlsx& libro, const Cursor& rs, const Cursor& hist) {
    auto v = [&rs](const char* col) { return rs.valor(0, QString::fromLatin1(col)); };
    auto t = [&rs](const char* col) { return rs.texto(0, QString::fromLatin1(col)); };
    libro.escribir("R2", v("Id_Suministro"));
    libro.escribir("R3", v("Fec_Emision"));
    libro.escribir("R4", v("FecVenc"));
    libro.escribir("R5", v("NomPeriodo"));
    libro.escribir("N8", v("SerNum"));
    libro.escribir("D10", v("Razon_Social"));
    libro.escribir("D11", unir({t("Desc_Via"), t("NomVia"), t("Numeracion")}));
    libro.escribir("D12", unir({t("Desc_Zona"), t("NomZona"), t("Desc_Sector")}));
    // The service flags count as set only when they equal exactly 1; any other value leaves that
    // service's word out of D15.
    const bool agua = v("Agua").numero() == Decimal(1), desague = v("Desag").numero() == Decimal(1);
    libro.escribir("D15", QString(agua ? "AGUA" : "") + ' ' + QString::fromUtf8(desague ? "DESAGÜE" : ""));
    libro.escribir("D16", v("CatTarifa"));
    libro.escribir("D17", v("Desc_Tarifa"));
    libro.escribir("D18", v("Serie_Fabricante"));
    libro.escribir("D19", v("Med_Anterior"));
    libro.escribir("D20", v("Med_Actual"));
    // Consumption is worked out here from the two readings: 120 before and 135 now write 15.
    libro.escribir("D21", v("Med_Actual").numero() - v("Med_Anterior").numero());
    libro.escribir("D22", v("Tipo_Medida"));

    // The lines above the totals. A receipt of more lines than the template
    // holds keeps the totals rows: its last line row carries the sum of the
    // lines that do not fit, under one caption.
    const int lineas = rs.filas();
    // With 14 lines or fewer each has its own row from 15 on. With 16 lines, 13 keep their own
    // rows (15 to 27) and row 28 takes the sum of the remaining 3, so nothing reaches the totals
    // from row 29 down.
    const int propias = lineas > Reportes::kLineasRecibo ? Reportes::kLineasRecibo - 1 : lineas;
    for (int i = 0; i < propias; ++i) {
        libro.escribir("J" + QString::number(15 + i), rs.valor(i, "Desc_Concepto"));
        libro.escribir("R" + QString::number(15 + i), rs.valor(i, "Afecto"));
    }
    if (propias < lineas) {
        Decimal resto;
        for (int i = propias; i < lineas; ++i) resto = resto + rs.valor(i, "Afecto").numero();
        libro.escribir("J" + QString::number(15 + propias), QStringLiteral("OTROS CONCEPTOS"));
        libro.escribir("R" + QString::number(15 + propias), resto);
    }
    libro.escribir("R29", v("Total_Igv"));
    libro.escribir("R31", v("Total_Redondeo"));
    libro.escribir("R32", v("Total_Documento"));
    // The history fills rows 24 to 35 at most; rows of hist past the twelfth are left out, so the
    // order in which they arrive decides which periods show.
    for (int i = 0; i < std::min(hist.filas(), Reportes::kPeriodosHistorial); ++i) {
        libro.escribir("A" + QString::number(24 + i), hist.valor(i, "Per_Corto"));
        libro.escribir("E" + QString::number(24 + i), hist.valor(i, "Consumo"));
    }
}

}  // namespace

const Cursor& Reportes::conjunto(const QString& nombre) {
    // One shared empty cursor stands in for a name not stored yet, so the reference returned is
    // valid without adding an entry to the store.
    static const Cursor vacio;
    auto it = conjuntos().constFind(nombre);
    return it == conjuntos().cend() ? vacio : *it;
}

QString Reportes::lnMAnt() { return lecturas().anterior; }
QString Reportes::lnMAct() { return lecturas().actual; }

// Drops every character outside the plain ASCII letters, digits, "-" and "_", so accents, dots and
// slashes cannot reach a path: "F001/00012" becomes "F00100012". The result may be empty, and two
// different texts may give the same name; genera_recibo_mensual handles both cases.
QString Reportes::nombre_seguro(const QString& texto) {
    QString s;
    for (QChar c : texto.trimmed())
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_') s += c;
    return s;
}

Cursor& Reportes::guardar(const QString& nombre, Cursor filas) {
    // The rows move into a cursor that carries the fixed name, since imprimir_si later passes
    // c.nombre() to find the set again. The failure mark is copied separately; without it a failed
    // call would look like an empty result and be printed.
    Cursor copia(nombre);
    copia.columnas() = std::move(filas.columnas());
    copia.filas_mut() = std::move(filas.filas_mut());
    if (filas.fallido()) copia.marcar_fallido();
    Cursor& c = conjuntos()[nombre];
    c = std::move(copia);
    return c;
}

void Reportes::agregar_palabras(Cursor& c, const QString& columna, const QString& monto) {
    QString palabras;
    // The words come from the first row's amount alone and are repeated on every row. An empty
    // set, or a run without oSistema, gets the column with no words.
    if (!c.vacio() && app().oSistema) palabras = app().oSistema->monto_a_letra(c.valor(0, monto).numero());
    palabras = palabras.left(kAnchoPalabras);
    Cursor::Columna col;
    col.nombre = columna;
    col.tipo_sql = kSqlVarchar;
    col.ancho = kAnchoPalabras;
    col.texto_corto = true;
    // The heading and the values are both added at the end, one value per row, which keeps each
    // row as long as the column list. The text is cut to the width the column declares.
    c.columnas().push_back(col);
    for (auto& fila : c.filas_mut()) fila.push_back(palabras);
}

Cursor& Reportes::preparar(const QString& nombre, const QString& procedimiento, Argumentos argumentos,
                           const QStringList& palabras, const QStringList& montos) {
    Cursor& c = guardar(nombre, llamar_cursor(procedimiento, argumentos));
    // palabras and montos are read in pairs: the words of the amount column montos[i] go into the
    // new column palabras[i]. montos must therefore be at least as long as palabras.
    for (int i = 0; i < palabras.size(); ++i) agregar_palabras(c, palabras[i], montos[i]);
    return c;
}

void Reportes::reconstruir_menu() {
    if (app().lProduccion && app().oMenu) reportes::impresion().reconstruir_menu();
}

bool Reportes::imprimir(const QString& nombre, const QString& diseno) {
    // The options are asked for before the layout is read, so closing them ends the call without
    // any message.
    const reportes::OpcionesImpresion o = reportes::impresion().pedir_opciones();
    if (!o.Valido) return false;
    QString error;
    const auto d = reportes::Diseno::leer(ajustes::ruta("Reportes/" + diseno + ".json"), &error);
    if (!d) {
        mensajes::actual().aviso_simple("No se puede imprimir el reporte " + diseno + ": " + error);
        return false;
    }
    // Values of the run that the layout's texts can name with a dollar sign, such as {$lnMAnt}.
    // They are copied at this point, so the readings must be set before imprimir is called.
    QHash<QString, QString> valores;
    if (app().oSet) valores.insert("EMPRESA", app().oSet->valor("PRG01").t());
    valores.insert("lnMAnt", lecturas().anterior);
    valores.insert("lnMAct", lecturas().actual);
    reportes::Renderizador documento(*d, conjunto(nombre), valores);
    if (o.Vista_Previa == 1) {
        reportes::impresion().vista_previa(documento);
        return true;
    }
    // The number of copies is held between 1 and 999, so 0 still prints one. The first copy the
    // printer refuses ends the loop, which gives one message instead of one per copy.
    for (int copia = 0; copia < std::clamp(o.Copias, 1, 999); ++copia)
        if (!reportes::impresion().imprimir(documento, o.Impresora)) {
            mensajes::actual().aviso_simple("No se pudo imprimir en " + o.Impresora);
            break;
        }
    return true;
}

void Reportes::imprimir_si(const Cursor& c, const QString& diseno) {
    // A failed call was reported by the gateway; nothing is printed after it.
    if (!c.fallido()) imprimir(c.nombre(), diseno);
}

void Reportes::presupuesto(const QString& id) {
    imprimir_si(preparar("qRptPsp", "rpt_presupuesto", {id}, {"MonLetra"}, {"psp_Total"}), "presupuesto");
    reconstruir_menu();
}

void Reportes::impirmir_constancia_cobro(const QString& id) {
    imprimir_si(preparar("qRptTikets", "rpt_constancia_cobro", {id}, {"MonLetra"}, {"MonTotal"}), "rtpConstPago");
    reconstruir_menu();
}

void Reportes::cierre_caja(const QString& id) {
    imprimir_si(preparar("qCierre", "rpt_cierre_caja", {id}, {"monApertura", "MonCierre"}, {"Monto_Apertura", "Monto_Cierre"}),
                "rptcierrecaja");
    reconstruir_menu();
}

void Reportes::caja_detallada(const QString& id) {
    imprimir_si(preparar("qRptDetCierre", "rpt_caja_detallada", {id}), "rptdetallecaja");
    reconstruir_menu();
}

void Reportes::padron_suministros() {
    imprimir_si(preparar("qRptPadron", "rpt_padron_suministros", {}), "rptpadronsuministro");
    reconstruir_menu();
}

void Reportes::generar_recibo_servicios(const QString& id) {
    const Cursor& c = preparar("qRptRec", "fac_rpt_recibo_servicio", {id}, {"MonLetra"}, {"Total_Documento"});
    // The first row with a previous reading above zero supplies both readings, and later rows are
    // ignored. This has to come before imprimir_si, which passes the readings on to the layout.
    for (int i = 0; i < c.filas(); ++i)
        if (c.valor(i, "MedAnt").numero() > Decimal(0)) {
            lecturas() = {c.valor(i, "MedAnt").t(), c.valor(i, "MedAct").t()};
            break;
        }
    imprimir_si(c, "rptrecibo");
    reconstruir_menu();
}

void Reportes::doc_emidtos_x_periodo(const QString& periodo) {
    imprimir_si(guardar("qRptDocs", Contabilidad().documentos_emitidos_x_periodo(periodo)), "rptdocemitidosxperiodo");
    reconstruir_menu();
}

void Reportes::fomato01_datos_x_solicitud(const QString& id) {
    Cursor& c = preparar("qRptF01", "rpt_atc_fomato01_datos", {id});
    // The mark is written into the stored set itself, so the layout sees it when it reads the set.
    // If the result has no Marca column the index is negative and the loop does not run.
    const int marca = c.indice("Marca");
    for (int i = 0; i < c.filas() && marca >= 0; ++i)
        if (c.texto(i, "Tipo_Opcion") == "O" && c.texto(i, "Id_Opcion") == c.texto(i, "Id_Opcion_Sunass"))
            c.filas_mut()[size_t(i)][size_t(marca)] = QStringLiteral("X");
    imprimir_si(c, "RptF01");
    reconstruir_menu();
}

void Reportes::acuse_regi_nteraccion(const QString& id) {
    imprimir_si(preparar("qRptAcuse", "rpt_acuse_reginteraccion", {id}), "rptacuse");
    reconstruir_menu();
}

QString Reportes::genera_recibo_mensual(const QString& id, const QString& carpeta) {
    return genera_recibo_mensual(QStringList{id}, carpeta).value(0);
}

QStringList Reportes::genera_recibo_mensual(const QStringList& ids, const QString& carpeta) {
    QStringList salida;
    // One empty path per receipt from the start, so every early return still gives a list that
    // matches ids position by position.
    for (int i = 0; i < ids.size(); ++i) salida << QString();
    QString destino = carpeta.isEmpty() ? ajustes::ruta("TmpFiles") + '/' : carpeta;
    if (!destino.endsWith('/') && !destino.endsWith('\\')) destino += '/';
    if (!QFileInfo(destino).isDir()) {
        mensajes::actual().aviso_simple("No existe la carpeta " + destino);
        return salida;
    }
    const QString plantilla = ajustes::ruta(kPlantillaRecibo);
    mensajes::Mensajero& m = mensajes::actual();

    // The workbooks first, then one export for all of them. A receipt that
    // cannot be written is named at the end; the others go on.
    QStringList libros;        // per receipt; empty where none was written
    QStringList nombres;       // per receipt, as the user knows it
    QStringList distintos;
    QStringList fallidos;
    // Keeps each name once, so a receipt listed twice or failing at two stages is reported on a
    // single line.
    auto fallo = [&fallidos](const QString& recibo) {
        if (!fallidos.contains(recibo)) fallidos << recibo;
    };
    for (int i = 0; i < ids.size(); ++i) {
        m.progreso(i + 1, int(ids.size()));
        hilos::atender_eventos();
        // The entry is added before anything can skip the receipt, so libros keeps the same
        // positions as ids; nombres follows the same rule. The last loop relies on it.
        libros << QString();
        const Cursor& rs = guardar("qRptRS", llamar_cursor("fac_rpt_recibo_servicio", {ids[i]}));
        const QString sernum = rs.texto(0, "SerNum").trimmed();
        nombres << (sernum.isEmpty() ? ids[i].trimmed() : sernum);
        const QString nombre = nombre_seguro(sernum);
        if (rs.vacio() || nombre.isEmpty()) {
            fallo(nombres.last());
            continue;
        }
        const Cursor& hist = guardar("qHist", Facturacion().hist_consumo(rs.texto(0, "Id_Suministro"),
                                                                        rs.texto(0, "Id_Periodo")));
        reportes::LibroXlsx libro;
        QString error;
        // All receipts share this template, so failing to open it ends the whole run instead of
        // marking one receipt. The progress text is cleared before the message is shown.
        if (!libro.abrir(plantilla, &error)) {
            m.aviso_progreso(QString());
            m.aviso_simple("No se puede usar la plantilla del recibo: " + error);
            return salida;
        }
        llenar_recibo(libro, rs, hist);
        const QString ruta = destino + nombre + ".xlsx";
        if (!libro.guardar(ruta, &error)) {
            fallo(nombres.last());
            continue;
        }
        libros.last() = ruta;
        // Receipts whose names come out equal share one path, and that path is exported once. With
        // ids A, B, A, distintos holds two paths and both positions of A later get the same PDF.
        if (!distintos.contains(ruta)) distintos << ruta;
    }
    // The spreadsheet program takes most of the time: it converts on a
    // thread of its own while the windows go on answering.
    QStringList pdfs;
    if (!distintos.isEmpty()) {
        reportes::ExportadorPdf& exportador = reportes::exportador();
        // The lambda writes pdfs by reference and the list is read just below, so this call must
        // not return before the export has ended.
        hilos::en_segundo_plano([&] { pdfs = exportador.exportar(distintos); });
    }
    for (int i = 0; i < ids.size(); ++i) {
        if (libros[i].isEmpty()) continue;
        // The PDF at position k is taken to belong to distintos[k]. A list that comes back short
        // yields an empty path here, which counts as a failure of that receipt.
        salida[i] = pdfs.value(int(distintos.indexOf(libros[i])));
        if (salida[i].isEmpty()) fallo(nombres[i]);
    }
    m.aviso_progreso(QString());
    if (!fallidos.isEmpty()) {
        QStringList lineas;
        for (const QString& f : fallidos) lineas << "No se pudo generar el recibo " + f;
        m.aviso_simple(lineas.join('\n'));
    }
    return salida;
}

}  // namespace Datos
