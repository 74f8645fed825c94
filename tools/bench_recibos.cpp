// Times the receipts of an approved billing run written into a folder by the
// receipt-printing window ("Generar Archivos de Recibos": every workbook
// filled, then one batch export) against the same receipts written one call
// each (one spreadsheet process per receipt), in one run, and prints
// receipts per second and the ratio.
//   virl-bench-recibos [recibos] [muestra]   (run from an installed program folder)
// The one-process-per-receipt way is timed over the first `muestra`
// receipts (20 by default): at about a second each, all 200 add minutes
// and no information.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

#include "core/ajustes.h"
#include "core/contexto.h"
#include "core/datos_base.h"
#include "core/entidades/aabasent.h"
#include "core/gestor_bd.h"
#include "core/mensajes.h"
#include "billing/frm_imprimir_recibos.h"
#include "reports/datos_reportes.h"
#include "reports/escritorio.h"
#include "ui/base/ventanas.h"

namespace {

// The benchmark's own reads besides the per-table writes.
class DatosBanco : public Datos::aa_clase_base_datos_aa {
public:
    // The receipt's series and number as its PDF is named: SerNum.
    QString serie_numero(const QString& id_documento) {
        // Concat gives NULL when either column is NULL. For the first receipt, Serie R001 and
        // Correlativo 00000001 give R001-00000001.
        return ejecuta_sql_cursor("Select Concat(Trim(Serie), '-', Trim(Correlativo)) As SerNum From ctb_docemitidos_cab "
                                  "Where Id_Documento = ?",
                                  {id_documento})
            .texto(0, "SerNum");
    }
};

// Built on the first call, which main() reaches through catalogos() once preparar_conexion() has
// succeeded.
DatosBanco& bd() {
    static DatosBanco d;
    return d;
}

// Sets just the listed fields on a new record of that table; a result of insertar() that is not
// positive counts as failure.
bool fila(const char* tabla, std::initializer_list<std::pair<const char*, Valor>> campos) {
    auto e = Entidades::crear(QString::fromLatin1(tabla));
    for (const auto& [c, v] : campos) (*e)[QString::fromLatin1(c)] = v;
    return bd().insertar(*e) > 0;
}

Decimal dec(const QString& t) { return *Decimal::leer(t); }

// The billing run the receipts belong to, approved.
const char* kCiclo = "BCICLO";
const char* kRun = "BRUN000001";
// recibo() repeats this period as the text "202602" in the readings and names the three months
// before it, so a change here has to be made there too.
const int kPeriodo = 202602;

// The folder chooser answers with the benchmark's folder; what the window
// opens at the end is recorded, not opened.
class EscritorioBanco : public reportes::Escritorio {
public:
    // Must be set before the window's button is clicked, and ends in '/' because main() appends
    // file names straight to it.
    QString carpeta;
    QStringList abiertos;
    bool abrir_archivo(const QString& ruta) override {
        abiertos << ruta;
        return true;
    }
    QString elegir_carpeta(const QString&, const QString&, const QString&) override { return carpeta; }
};

// A believable receipt: a customer, a connection with its readings and
// three earlier periods, five lines.
QString recibo(int n) {
    // Six digits shared by all the keys of one receipt: n = 7 gives 000007, hence P000007,
    // S000007, D000007. This keeps the rows linked without reading anything back.
    const QString k = QString::number(n).rightJustified(6, '0');
    // From here on ok short-circuits: after the first failed insert no further row is tried, and
    // the rows already written stay.
    bool ok = fila("gen_personas", {{"Id_Persona", "P" + k}, {"Tipo_Personeria", "N"}, {"ApePat", "CLIENTE"},
                                    {"ApeMat", "NUMERO"}, {"Nombres", k}, {"Estado", 1}});
    ok = ok && fila("gen_predios", {{"Id_Predio", "R" + k}, {"Id_Sector", "BSEC"}, {"Id_Zona", "BZON"},
                                    {"Id_Calle", "BVIA"}, {"Num_Princ", QString::number(100 + n)}, {"Estado", 1}});
    ok = ok && fila("gen_suministros", {{"Id_Suministro", "S" + k}, {"Id_Predio", "R" + k}, {"Id_Titular", "P" + k},
                                        {"Id_Tarifa", "BTAR"}, {"Agua", 1}, {"Desag", n % 3 ? 1 : 0}, {"Estado", 1}});
    // Consumption equals the difference of the two readings: n = 7 gives 1017 - 1000 = 17. The
    // receipt header points to this row through Id_Medida.
    ok = ok && fila("ope_medidas", {{"Id_Registro", "L" + k}, {"Id_Suministro", "S" + k}, {"Id_Periodo", "202602"},
                                    {"Med_Anterior", dec("1000")}, {"Med_Actual", dec(QString::number(1010 + n % 30))},
                                    {"Consumo", dec(QString::number(10 + n % 30))}});
    // Braced lists are evaluated left to right, so ++h in the key takes effect before Consumo
    // reads h. For n = 7 the keys end in 1, 2, 3 and the consumptions are 17, 18, 19.
    int h = 0;
    for (const char* periodo : {"202511", "202512", "202601"})
        ok = ok && fila("ope_medidas", {{"Id_Registro", "H" + k + QString::number(++h)}, {"Id_Suministro", "S" + k},
                                        {"Id_Periodo", periodo}, {"Consumo", dec(QString::number(9 + h + n % 20))}});
    // Period and cycle match the run that catalogos() writes. The totals are fixed figures, the
    // same on all receipts, and are not summed from the lines below.
    ok = ok && fila("ctb_docemitidos_cab", {{"Id_Documento", "D" + k}, {"Serie", "R001"}, {"Correlativo", "00" + k},
                                            {"Id_Persona", "P" + k}, {"Fec_Emision", QDate(2026, 3, 1)},
                                            {"FecVenc", QDate(2026, 3, 20)}, {"Id_Suministro", "S" + k},
                                            {"Id_PerFact", kPeriodo}, {"Id_Ciclo", kCiclo}, {"Id_Medida", "L" + k},
                                            {"Total_IGV", dec("6.31")},
                                            {"Total_Redondeo", dec("-0.06")}, {"Total_Documento", dec("41.30")},
                                            {"Estado", 1}});
    // The amounts are 3.25, 6.25, 9.25, 12.25 and 15.25, on the concepts BCON1 to BCON5 that
    // catalogos() creates.
    for (int i = 1; i <= 5; ++i)
        ok = ok && fila("ctb_docemitidos_det", {{"Id_Registro", "G" + k + QString::number(i)}, {"Id_Documento", "D" + k},
                                                {"Id_Concepto", "BCON" + QString::number(i)},
                                                {"Afecto", dec(QString("%1.25").arg(i * 3))}});
    // An empty id tells main() that some row failed.
    return ok ? "D" + k : QString();
}

// Writes the shared rows whose ids recibo() puts into its own: street, zone, sector, tariff, cycle
// and concepts. main() calls it once, before the first receipt.
bool catalogos() {
    bool ok = fila("snt_vias", {{"Id_Via", "BTVI"}, {"Desc_Corta", "JR."}, {"Estado", 1}});
    ok = ok && fila("cat_vias", {{"Id_Via", "BVIA"}, {"Id_Tipo", "BTVI"}, {"Descripcion", "LOS PINOS"}, {"Estado", 1}});
    ok = ok && fila("snt_zonas", {{"Id_Zona", "BTZO"}, {"Desc_Corta", "URB."}, {"Estado", 1}});
    ok = ok && fila("cat_zonas", {{"Id_Zona", "BZON"}, {"Id_Tipo", "BTZO"}, {"Descripcion", "EL BOSQUE"}, {"Estado", 1}});
    ok = ok && fila("cat_sectores", {{"Id_Sector", "BSEC"}, {"Desc_Larga", "SECTOR 01"}, {"Estado", 1}});
    ok = ok && fila("fac_tarifa_categoria", {{"Id_Categoria", "BCAT"}, {"Desc_Larga", "DOMESTICO"}, {"Estado", 1}});
    ok = ok && fila("fac_tarifas", {{"Id_Tarifa", "BTAR"}, {"Id_Categoria", "BCAT"}, {"Desc_Larga", "DOMESTICO I"},
                                    {"Estado", 1}});
    ok = ok && fila("fac_ciclos", {{"Id_Ciclo", kCiclo}, {"Desc_Larga", "CICLO DE PRUEBA"}, {"Estado", 1}});
    ok = ok && fila("fac_ciclos_programacion", {{"Id_Registro", kRun}, {"Id_Ciclo", kCiclo},
                                               {"Id_Periodo", QString::number(kPeriodo)}, {"Estado", "C"}});
    const char* conceptos[] = {"AGUA POTABLE", "ALCANTARILLADO", "CARGO FIJO", "INTERESES", "REDONDEO ANTERIOR"};
    // The ids count from 1 and the array from 0, so BCON1 is AGUA POTABLE, with receipt order 1.
    for (int i = 1; i <= 5 && ok; ++i)
        ok = fila("fac_conceptos", {{"Id_Concepto", "BCON" + QString::number(i)}, {"Desc_Larga", conceptos[i - 1]},
                                    {"Orden_Recibo", QString::number(i)}, {"Estado", 1}});
    return ok;
}

// An empty path, or one with no file behind it, adds 0, so the result counts files on disk and not
// calls made.
int escritos(const QStringList& pdfs) {
    int n = 0;
    for (const QString& p : pdfs) n += !p.isEmpty() && QFile::exists(p);
    return n;
}

}  // namespace

int main(int argc, char** argv) {
    // Qt picks its platform plugin when QApplication is constructed, so this has to come first. A
    // value already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    const int total = argc > 1 ? atoi(argv[1]) : 200;
    // Capped at the total because the sample loop indexes ids: 10 receipts with a sample of 20
    // gives 10.
    const int muestra = std::min(total, argc > 2 ? atoi(argv[2]) : 20);
    if (!preparar_conexion()) return 1;  // the default messenger has printed why
    QDir().mkpath(ajustes::ruta("Plantillas"));
    // QFile::copy refuses to overwrite, so a template from an earlier run has to go first.
    QFile::remove(ajustes::ruta(Datos::kPlantillaRecibo));
    if (!QFile::copy(QStringLiteral(VIRL_FUENTES "/recursos/Plantillas/plRecbMensual.xlsx"),
                     ajustes::ruta(Datos::kPlantillaRecibo))) {
        std::fprintf(stderr, "no se pudo copiar la plantilla del recibo\n");
        return 1;
    }
    if (!catalogos()) return 1;
    QStringList ids;
    for (int i = 1; i <= total; ++i) {
        const QString id = recibo(i);
        if (id.isEmpty()) return 1;
        ids << id;
    }

    // Separate folders keep the files of one way from being counted for the other.
    const QString lote = ajustes::ruta("TmpFiles/lote") + '/';
    const QString uno_a_uno = ajustes::ruta("TmpFiles/uno_a_uno") + '/';
    QDir().mkpath(lote);
    QDir().mkpath(uno_a_uno);
    // The notices go nowhere: a benchmark has nobody to show them to.
    mensajes::MensajeroGuion quieto;
    // Only a pointer is handed over, so quieto has to live until the messenger is uninstalled
    // below; its recorded notices are read after that.
    mensajes::instalar(&quieto);
    EscritorioBanco escritorio;
    escritorio.carpeta = lote;
    reportes::instalar_escritorio(&escritorio);

    // The window's way: the approved run chosen, then every receipt listed.
    auto ventana = ventanas::crear(QStringLiteral("frm_imprimir_recibos"));
    auto* w = static_cast<frm_imprimir_recibos*>(ventana.get());
    // The order matters: the period is set first, and the run must then already stand chosen in
    // cmbciclo. The count must match exactly, so other receipts listed for the same run also stop
    // the benchmark.
    if (!w || !w->cmbperiodo->poner_valor(QString::number(kPeriodo)) || w->cmbciclo->valor() != kRun ||
        w->recibos().filas() != total) {
        std::fprintf(stderr, "la ventana no lista los %d recibos del proceso aprobado\n", total);
        return 1;
    }
    QElapsedTimer t;
    t.start();
    // click() emits its signal synchronously, so the work of directly connected slots falls inside
    // the time read next. A disabled button would do nothing and leave no files to count.
    w->btngenerar->click();
    const double s_lote = t.nsecsElapsed() / 1e9;
    QStringList pdfs;
    // The expected names are rebuilt from the database after the clock is read, so these queries
    // do not weigh on the batch time.
    for (const QString& id : ids) pdfs << lote + Datos::Reportes::nombre_seguro(
                                              bd().serie_numero(id)) + ".pdf";
    const int hechos_lote = escritos(pdfs);
    // Comparing whole lists demands exactly one opened file, the last receipt's; none, or two,
    // makes this false.
    const bool abrio_el_ultimo = escritorio.abiertos == QStringList{pdfs.last()};

    QStringList sueltos;
    t.restart();
    for (int i = 0; i < muestra; ++i) sueltos << Datos::Reportes().genera_recibo_mensual(ids[i], uno_a_uno);
    const double s_sueltos = t.nsecsElapsed() / 1e9;
    const int hechos_sueltos = escritos(sueltos);
    reportes::instalar_escritorio(nullptr);
    mensajes::instalar(nullptr);

    // The rates count files found, not receipts asked for: 200 files in 5 s are 40 per second, and
    // 20 in 20 s are 1, a ratio of 40.
    const double rps_lote = hechos_lote / s_lote, rps_sueltos = hechos_sueltos / s_sueltos;
    std::printf("ventana, recibos del proceso en un lote: %d de %d en %.2f s: %.1f recibos/s\n", hechos_lote, total,
                s_lote, rps_lote);
    std::printf("un proceso por recibo: %d de %d en %.2f s: %.2f recibos/s\n", hechos_sueltos, muestra, s_sueltos,
                rps_sueltos);
    // With no single receipt written the ratio prints as 0.0 instead of dividing by zero. The goal
    // of 20 is printed but does not affect the exit code.
    std::printf("razon: %.1f veces (meta: 20)\n", rps_sueltos > 0 ? rps_lote / rps_sueltos : 0.0);
    if (!abrio_el_ultimo) std::printf("la ventana no abrió solo el último PDF\n");
    for (const auto& m : quieto.mostrados)
        if (m.clase == "aviso") std::printf("aviso: %s\n", qPrintable(m.texto.section('\n', 0, 2)));
    // The first receipt, to look at, where VIRL_MUESTRAS names a folder.
    if (const QString muestras = qEnvironmentVariable("VIRL_MUESTRAS"); !muestras.isEmpty() && hechos_lote > 0) {
        QDir().mkpath(muestras);
        for (const QString& ext : {QStringLiteral(".pdf"), QStringLiteral(".xlsx")}) {
            // The workbook is looked for beside the PDF under the same base name; if it is absent,
            // the copy fails without changing the result.
            const QString origen = QString(pdfs.first()).replace(".pdf", ext);
            QFile::remove(muestras + '/' + QFileInfo(origen).fileName());
            QFile::copy(origen, muestras + '/' + QFileInfo(origen).fileName());
        }
    }
    // Exit code 0 needs all three: the full batch, the full sample and the single opened file.
    return hechos_lote == total && hechos_sueltos == muestra && abrio_el_ultimo ? 0 : 1;
}
