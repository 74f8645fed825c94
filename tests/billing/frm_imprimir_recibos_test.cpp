// The printing of an approved run's receipts, over runs emitted by the
// billing procedures on virl_aislada (the period list reads every approved
// run of the database): the choice of period and run, the receipts written
// into a folder or into TmpFiles, the last PDF opened, a failed receipt named.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QThread>
#include <QTimer>

#include "billing/frm_generar_facturacion.h"
#include "billing/frm_imprimir_recibos.h"
#include "core/ajustes.h"
#include "core/mensajes.h"
#include "reports/escritorio.h"
#include "reports/exportador_pdf.h"
#include "tests/billing/mundo_facturacion.h"
#include "tests/comun/ayuda_reportes.h"
#include "tests/comun/base_aislada.h"
#include "tests/comun/escritorio_prueba.h"
#include "ui/base/ventanas.h"

namespace {
using namespace prueba_facturacion;

// Records what is opened, and answers the folder chooser with `carpeta`
// (empty: cancelled), remembering how it was asked.
class EscritorioPrueba : public prueba::EscritorioQueAnota {
public:
    QString elegir_carpeta(const QString& inicio, const QString& texto, const QString& titulo) override {
        pedidas << (inicio + "|" + texto + "|" + titulo);
        return carpeta;
    }
    QString carpeta;
    QStringList pedidas;
};

// A PDF "exporter" that writes a small PDF beside each workbook, except for
// the workbooks whose names hold `fallar`.
class ExportadorPrueba : public reportes::ExportadorPdf {
public:
    ExportadorPrueba() { reportes::instalar_exportador(this); }
    ~ExportadorPrueba() override { reportes::instalar_exportador(nullptr); }
    QString fallar = "\x01";
    QStringList exportar(const QStringList& libros) override {
        QStringList salida;
        for (const QString& l : libros) {
            if (l.contains(fallar)) {
                salida << QString();
                continue;
            }
            const QString pdf = QString(l).replace(".xlsx", ".pdf");
            QFile f(pdf);
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("%PDF-1.4\n%%EOF\n");
            salida << pdf;
        }
        return salida;
    }
};

// A run of three receipts emitted in January and one in February (two of
// them read), both approved; a second cycle with a receipt in January, approved too.
class ImprimirRecibos : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIERE_SERVIDOR();
        prueba::usar_base_aislada();
        prueba_reportes::instalar_recursos("Plantillas");
        m_ = std::make_unique<Mundo>();
    }
    void TearDown() override { m_.reset(); }

    void emitir_y_aprobar() {
        Mundo& m = *m_;
        for (int i = 0; i < 3; ++i) suministros_ << m.suministro(m.tarifa);
        for (const QString& s : suministros_) m.lectura(s, 1, "14");
        m.prefacturar(1);
        ASSERT_EQ(m.emitir(1), 1);
        for (int i = 0; i < 2; ++i) m.lectura(suministros_[i], 2, "9");
        m.prefacturar(2);
        ASSERT_EQ(m.emitir(2), 1);
        sql("UPDATE fac_ciclos_programacion SET Estado = 'C' WHERE Id_Registro IN (?, ?)", {m.run(1), m.run(2)});
        // The other cycle's run of January, with one receipt of its own.
        const QString otra = m.k + "R2";
        sql("INSERT INTO fac_ciclos_programacion (Id_Registro, Id_Ciclo, Id_Periodo, Estado) VALUES (?, ?, ?, 'C')",
            {otra, m.ciclo2, m.per(1)});
        sql("INSERT INTO ctb_docemitidos_cab (Id_Documento, Id_Suministro, Id_Ciclo, Id_PerFact, Serie, Correlativo, Estado)"
            " VALUES (?, ?, ?, ?, 'R009', '00000001', 1)",
            {suministros_[2] + "ZZ", suministros_[2], m.ciclo2, m.per(1).toInt()});
    }

    std::unique_ptr<frm_imprimir_recibos> abrir() {
        auto w = ventanas::crear("frm_imprimir_recibos");
        EXPECT_TRUE(w);
        return std::unique_ptr<frm_imprimir_recibos>(static_cast<frm_imprimir_recibos*>(w.release()));
    }

    // The receipts of the January run, as the window lists them.
    std::unique_ptr<frm_imprimir_recibos> con_enero() {
        auto v = abrir();
        EXPECT_TRUE(v->cmbperiodo->poner_valor(m_->per(1)));
        EXPECT_TRUE(v->cmbciclo->poner_valor(m_->run(1)));
        EXPECT_EQ(v->recibos().filas(), 3);
        return v;
    }

    QStringList nombres_recibos(const frm_imprimir_recibos& v) const {
        QStringList r;
        for (int i = 0; i < v.recibos().filas(); ++i) r << v.recibos().texto(i, "NumDoc").trimmed();
        return r;
    }

    std::unique_ptr<Mundo> m_;
    QStringList suministros_;
    mensajes::GuionActivo g_;
};

TEST_F(ImprimirRecibos, SinRunAprobadoNoHayPeriodosNiNadaQueImprimir) {
    EscritorioPrueba e;
    Mundo& m = *m_;
    // An emitted run that is not approved yet.
    const QString s = m.suministro(m.tarifa);
    m.lectura(s, 1, "14");
    m.prefacturar(1);
    ASSERT_EQ(m.emitir(1), 1);
    auto v = abrir();
    EXPECT_EQ(v->windowTitle(), QString::fromUtf8("Impresión de Recibos Emitidos"));
    EXPECT_EQ(ventanas::modo("frm_imprimir_recibos"), ventanas::Modo::NoModal);
    EXPECT_EQ(v->cmbperiodo->count(), 0);
    EXPECT_FALSE(v->cmbciclo->isEnabled());
    // The two buttons do nothing while no receipt is listed.
    e.carpeta = ajustes::ruta("TmpFiles") + "/";
    v->btnimprimir->click();
    v->btngenerar->click();
    EXPECT_TRUE(e.pedidas.isEmpty());
    EXPECT_TRUE(e.abiertos.isEmpty());
    EXPECT_TRUE(g_.guion.mostrados.empty()) << g_.guion.textos().join(" | ").toStdString();
}

TEST_F(ImprimirRecibos, PeriodosRecientesPrimeroYUnSoloRunSeEligeSolo) {
    emitir_y_aprobar();
    auto v = abrir();
    ASSERT_EQ(v->cmbperiodo->count(), 2);
    EXPECT_EQ(v->cmbperiodo->itemData(0).toString(), m_->per(2));
    EXPECT_EQ(v->cmbperiodo->itemData(1).toString(), m_->per(1));
    EXPECT_EQ(v->cmbperiodo->itemText(0), uno("SELECT TRIM(fac_nombre_periodo(?))", {m_->per(2)}));
    EXPECT_EQ(v->cmbperiodo->currentIndex(), -1);
    EXPECT_FALSE(v->cmbciclo->isEnabled());

    // Two runs in January: both listed, none chosen, the grid empty.
    v->cmbperiodo->poner_valor(m_->per(1));
    EXPECT_TRUE(v->cmbciclo->isEnabled());
    ASSERT_EQ(v->cmbciclo->count(), 2);
    EXPECT_EQ(v->cmbciclo->itemText(0), "CICLO A");
    EXPECT_EQ(v->cmbciclo->currentIndex(), -1);
    EXPECT_EQ(v->grdrecibos->model()->rowCount(), 0);
    v->cmbciclo->poner_valor(m_->run(1));
    EXPECT_EQ(v->recibos().filas(), 3);
    QStringList orden = nombres_recibos(*v);
    QStringList ordenado = orden;
    ordenado.sort();
    EXPECT_EQ(orden, ordenado);
    EXPECT_EQ(v->grdrecibos->model()->rowCount(), 3);
    const QStringList encabezados = {"Recibo", QString::fromUtf8("Razón Social"), "Afecto", "Impuesto", "Total"};
    for (int c = 0; c < encabezados.size(); ++c)
        EXPECT_EQ(v->grdrecibos->model()->headerData(c, Qt::Horizontal).toString(), encabezados[c]);
    const QModelIndex total = v->grdrecibos->model()->index(0, 4);
    EXPECT_EQ(total.data().toString(), con_mascara(v->recibos().valor(0, "Total_Documento").numero()));
    EXPECT_TRUE(total.data().toString().contains('.'));
    EXPECT_TRUE(total.data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignRight);
    ASSERT_GE(g_.guion.mostrados.size(), 2u);
    const auto& ultimo = g_.guion.mostrados.back();
    EXPECT_EQ(ultimo.texto, QString::fromUtf8("Información Mostrada"));
    EXPECT_EQ(ultimo.tipo, "200");
    EXPECT_EQ(g_.guion.mostrados[g_.guion.mostrados.size() - 2].texto, QString::fromUtf8("Cargado Información"));

    // February has one run: chosen at once, the list locked, its receipts shown.
    v->cmbperiodo->poner_valor(m_->per(2));
    EXPECT_FALSE(v->cmbciclo->isEnabled());
    EXPECT_EQ(v->cmbciclo->valor(), m_->run(2));
    EXPECT_EQ(v->recibos().filas(), 3);  // the one without a reading billed its assigned volume
    EXPECT_EQ(v->grdrecibos->model()->rowCount(), 3);
}

// The one case that runs the spreadsheet application: three receipts into a
// chosen folder, read back from their PDF.
TEST_F(ImprimirRecibos, TodosLosRecibosEnUnaCarpetaYSeAbreElUltimo) {
    emitir_y_aprobar();
    EscritorioPrueba e;
    e.carpeta = ajustes::ruta("TmpFiles/elegida") + "/";
    QDir().mkpath(e.carpeta);
    auto v = con_enero();
    v->btngenerar->click();
    ASSERT_EQ(e.pedidas.size(), 1);
    EXPECT_EQ(e.pedidas[0], QDir::homePath() + QString::fromUtf8("|Seleccione la carpeta donde se guardarán los archivos|Seleccionar carpeta"));
    const QStringList nombres = nombres_recibos(*v);
    // Each receipt leaves its workbook and its PDF.
    QStringList esperados;
    for (const QString& n : nombres) esperados << n + ".pdf" << n + ".xlsx";
    esperados.sort();
    EXPECT_EQ(QDir(e.carpeta).entryList(QDir::Files | QDir::Hidden, QDir::Name), esperados);
    EXPECT_EQ(QDir(e.carpeta).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    EXPECT_EQ(e.abiertos, QStringList({e.carpeta + nombres.last() + ".pdf"}));
    QStringList progreso;
    for (const auto& x : g_.guion.mostrados)
        if (x.clase == "progreso" && x.texto.startsWith("Procesando")) progreso << x.texto;
    EXPECT_EQ(progreso, QStringList({"Procesando 1 de 3", "Procesando 2 de 3", "Procesando 3 de 3"}));
    // The end: the passing notice, then how many were written and where.
    ASSERT_GE(g_.guion.mostrados.size(), 2u);
    const auto& terminada = g_.guion.mostrados[g_.guion.mostrados.size() - 2];
    EXPECT_EQ(terminada.texto, QString::fromUtf8("Creación terminada"));
    EXPECT_EQ(terminada.clase, "pasajero");
    EXPECT_EQ(g_.guion.mostrados.back().clase, "mensaje");
    EXPECT_EQ(g_.guion.mostrados.back().texto, "Recibos generados: 3 de 3, en la carpeta " + e.carpeta);

    const QString pdf = e.carpeta + nombres.first() + ".pdf";
    prueba_reportes::guardar_muestra(pdf);
    const QStringList paginas = prueba_reportes::paginas_pdf(pdf);
    ASSERT_EQ(paginas.size(), 1);
    const Cursor r = bd.ejecuta_sql_cursor(
        "SELECT Total_Documento FROM ctb_docemitidos_cab WHERE CONCAT(TRIM(Serie), '-', TRIM(Correlativo)) = ?",
        {nombres.first()});
    const QString total = "S/. " + con_mascara(r.valor(0, "Total_Documento").numero());
    for (const QString& t : {nombres.first(), QString("QUISPE"), QString::fromUtf8("AGUA DESAGÜE"), QString("CARGO FIJO"),
                             QString("CONSUMO DE AGUA"), QString("ALCANTARILLADO"), total})
        EXPECT_TRUE(paginas[0].contains(t)) << t.toStdString() << "\n" << paginas[0].toStdString();
}

TEST_F(ImprimirRecibos, SinCarpetaElegidaLosArchivosVanATmpFiles) {
    emitir_y_aprobar();
    EscritorioPrueba e;  // the chooser is cancelled
    ExportadorPrueba x;
    auto v = con_enero();
    v->generar_archivos();
    ASSERT_EQ(e.pedidas.size(), 1);
    const QString tmp = ajustes::ruta("TmpFiles") + "/";
    for (const QString& n : nombres_recibos(*v))
        for (const char* ext : {".xlsx", ".pdf"}) EXPECT_TRUE(QFile::exists(tmp + n + ext)) << (n + ext).toStdString();
    EXPECT_EQ(e.abiertos, QStringList({tmp + nombres_recibos(*v).last() + ".pdf"}));
    EXPECT_EQ(g_.guion.mostrados.back().texto, "Recibos generados: 3 de 3, en la carpeta " + tmp);

    // The selected receipt alone, into TmpFiles too, and opened.
    e.abiertos.clear();
    v->grdrecibos->selectRow(1);
    v->btnimprimir->click();
    EXPECT_EQ(e.abiertos, QStringList({tmp + nombres_recibos(*v)[1] + ".pdf"}));
    EXPECT_EQ(e.pedidas.size(), 1);
}

TEST_F(ImprimirRecibos, UnReciboQueFallaSeNombraYLosDemasSeEscriben) {
    emitir_y_aprobar();
    EscritorioPrueba e;
    e.carpeta = ajustes::ruta("TmpFiles/con_fallo") + "/";
    QDir().mkpath(e.carpeta);
    ExportadorPrueba x;
    auto v = con_enero();
    const QStringList nombres = nombres_recibos(*v);
    x.fallar = nombres.last();
    v->generar_archivos();
    EXPECT_TRUE(QFile::exists(e.carpeta + nombres[0] + ".pdf"));
    EXPECT_TRUE(QFile::exists(e.carpeta + nombres[1] + ".pdf"));
    EXPECT_FALSE(QFile::exists(e.carpeta + nombres[2] + ".pdf"));
    QStringList avisos;
    for (const auto& a : g_.guion.mostrados)
        if (a.clase == "aviso") avisos << a.texto;
    EXPECT_EQ(avisos, QStringList({"No se pudo generar el recibo " + nombres[2]}));
    // The last PDF written is the one opened, and the count names only those written.
    EXPECT_EQ(e.abiertos, QStringList({e.carpeta + nombres[1] + ".pdf"}));
    EXPECT_EQ(g_.guion.mostrados.back().texto, "Recibos generados: 2 de 3, en la carpeta " + e.carpeta);
}

// A desktop with no program for PDF files: the file is named, for the
// selected receipt and for the last of a batch.
TEST_F(ImprimirRecibos, UnPdfQueElEscritorioNoAbreSeNombra) {
    emitir_y_aprobar();
    struct SinVisor : EscritorioPrueba {
        bool abrir_archivo(const QString& ruta) override {
            abiertos << ruta;
            return false;
        }
    } e;
    ExportadorPrueba x;
    auto v = con_enero();
    const QString tmp = ajustes::ruta("TmpFiles") + "/";
    const QStringList nombres = nombres_recibos(*v);
    v->grdrecibos->selectRow(0);
    v->imprimir_seleccionado();
    const QString no_abre = QString::fromUtf8(": ningún programa del equipo abre archivos PDF");
    EXPECT_EQ(g_.guion.textos().last(), "No se pudo abrir el archivo " + tmp + nombres[0] + ".pdf" + no_abre);
    g_.guion.mostrados.clear();
    v->generar_archivos();
    QStringList mensajes;
    for (const auto& m : g_.guion.mostrados)
        if (m.clase == "mensaje") mensajes << m.texto;
    EXPECT_EQ(mensajes, QStringList({"No se pudo abrir el archivo " + tmp + nombres[2] + ".pdf" + no_abre,
                                     "Recibos generados: 3 de 3, en la carpeta " + tmp}));
}

// The conversion runs while the window answers: its events are served, its
// buttons are locked and it does not close until the batch ends.
TEST_F(ImprimirRecibos, LaVentanaRespondeMientrasSeConvierte) {
    emitir_y_aprobar();
    EscritorioPrueba e;
    struct Lento : ExportadorPrueba {
        QStringList exportar(const QStringList& libros) override {
            QThread::msleep(400);
            return ExportadorPrueba::exportar(libros);
        }
    } x;
    auto v = con_enero();
    v->show();
    bool atendida = false, bloqueados = false, abierta = false;
    QTimer::singleShot(100, v.get(), [&] {
        atendida = true;
        bloqueados = !v->btngenerar->isEnabled() && !v->btnimprimir->isEnabled();
        v->close();
        abierta = v->isVisible();
    });
    v->generar_archivos();
    EXPECT_TRUE(atendida) << "la ventana no atendió sus eventos durante la conversión";
    EXPECT_TRUE(bloqueados);
    EXPECT_TRUE(abierta);
    EXPECT_TRUE(v->btngenerar->isEnabled());
    EXPECT_EQ(e.abiertos.size(), 1);
}

}  // namespace
