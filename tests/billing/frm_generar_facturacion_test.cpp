// The billing-run windows offscreen: the preview built from the concepts,
// the choices checked in order, the preview's figures against the rows it
// summed, the emission and its summary.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTableView>

#include "billing/frm_generar_facturacion.h"
#include "billing/frm_resumen_facturacion.h"
#include "core/contexto.h"
#include "core/mensajes.h"
#include "core/parametros.h"
#include "tests/billing/mundo_facturacion.h"
#include "tests/comun/ayuda_ui.h"
#include "tests/comun/conductor.h"
#include "ui/base/ventanas.h"

namespace {
using namespace prueba_facturacion;

Decimal d(const char* t) { return *Decimal::leer(t); }

TEST(GenerarFacturacion, VistaPreviaPorConceptoConIgvSoloDondeSeAplica) {
    Cursor conceptos;
    conceptos.columnas() = {{"Id_Concepto"}, {"Desc_Larga"}, {"Vinc_RecServ"}, {"Orden_Recibo"}, {"Afecto_Igv"}};
    const auto concepto = [&](const char* id, const char* desc, const char* vinc, const char* orden, int igv) {
        conceptos.filas_mut().push_back({Valor(QString(id)), Valor(QString(desc)), Valor(QString(vinc)),
                                         Valor(QString(orden)), Valor(Decimal(igv))});
    };
    concepto("K3", "DEUDA", "S", "06", 0);
    concepto("K1", "AGUA", "S", "02", 1);
    concepto("K9", "OCULTO", "N", "01", 1);
    concepto("K2", "OTRO", "S", "04", 1);
    const QHash<QString, Decimal> sumas = {{"K1", d("100.004")}, {"K3", d("50")}, {"K9", d("7")}};
    const Cursor r = frm_generar_facturacion::armar_vista_previa(conceptos, sumas, Decimal(18));
    QStringList filas;
    for (int i = 0; i < r.filas(); ++i)
        filas << QStringList{r.texto(i, "Id_Concepto"), r.valor(i, "SubTotal").numero().texto(),
                             r.valor(i, "IGV").numero().texto(), r.valor(i, "Total").numero().texto()}.join(' ');
    EXPECT_EQ(filas, QStringList({"K1 100.00 18.00 118.00", "K2 0.00 0.00 0.00", "K3 50.00 0.00 50.00"}));
    EXPECT_EQ(con_mascara(d("1234567.5")), "1,234,567.50");
}

TEST(GenerarFacturacion, EligeMuestraEmiteYResume) {
    REQUIERE_SERVIDOR();
    mensajes::GuionActivo g;
    Mundo m;
    for (const char* consumo : {"15", "10"}) m.lectura(m.suministro(m.tarifa), 1, consumo);
    // The parameters as the start loads them.
    app().oSet = std::make_unique<Proc_Sistema::Parametros>();
    app().oSet->cargar_parametros();
    auto w = ventanas::crear("frm_generar_facturacion");
    ASSERT_TRUE(w);
    auto* v = static_cast<frm_generar_facturacion*>(w.get());
    EXPECT_EQ(v->windowTitle(), QString::fromUtf8("Generación de Recibos Mensuales por Ciclo y Periodo"));

    // The choices, checked in order; nothing is emitted without a preview.
    v->mostrar_datos();
    v->poner_ciclo(m.ciclo);
    EXPECT_EQ(v->txtciclo->text(), "CICLO A");
    EXPECT_TRUE(v->cmbperiodo->isEnabled());
    EXPECT_EQ(v->cmbperiodo->count(), 4);
    v->mostrar_datos();
    ASSERT_TRUE(v->cmbperiodo->poner_valor(m.per(1)));
    v->emitir();
    EXPECT_EQ(g.guion.textos().mid(0, 3),
              QStringList({QString::fromUtf8("Seleccione Ciclo de facturación"), "Seleccione Periodo",
                           "Debe de seleccionar ciclo y periodo"}));

    // "Mostrar Datos": each concept's SubTotal is its column summed over the rows written.
    v->mostrar_datos();
    const Cursor& p = v->vista_previa();
    ASSERT_GT(p.filas(), 0);
    const auto subtotal = [&](const char* concepto) {
        for (int i = 0; i < p.filas(); ++i)
            if (p.texto(i, "Id_Concepto") == concepto) return p.valor(i, "SubTotal").numero().texto();
        return QString("-");
    };
    for (const auto& [concepto, columna] : {std::pair{"0000000001", "Cargo_Agua"}, std::pair{"0000000002", "Cargo_Desag"},
                                            std::pair{"0000000003", "Cargo_Fijo"}})
        EXPECT_EQ(subtotal(concepto), uno(QString("SELECT CAST(ROUND(IFNULL(SUM(%1), 0), 2) AS CHAR) FROM fac_prefacturacion").arg(columna)))
            << concepto;
    EXPECT_EQ(v->grdprevia->model()->rowCount(), p.filas());
    // The amounts show with their mask, set to the right as amounts are.
    const QAbstractItemModel* previa = v->grdprevia->model();
    EXPECT_EQ(previa->data(previa->index(0, 1)).toString(), con_mascara(p.valor(0, "SubTotal").numero()));
    for (int col : {1, 2, 3})
        EXPECT_TRUE(previa->data(previa->index(0, col), Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignRight)
            << col;
    EXPECT_EQ(g.guion.mostrados.back().texto, "Informacion mostrada");

    // "Emitir Facturación" over this test's rows; the summary shows the run
    // per branch with its sums, answers "S" and the window closes.
    bd.ejecuta_sql("DELETE FROM fac_prefacturacion WHERE IFNULL(Id_Predio, '') <> ?", {m.k});
    QString cantidad, total;
    bool alineados = true;
    QStringList avisos_al_mostrarse;
    prueba_seguridad::Conductor conductor;
    conductor.cuando("frm_resumen_facturacion", [&](QDialog* r) {
        for (const auto& x : g.guion.mostrados)
            if (x.clase == "progreso") avisos_al_mostrarse << x.texto;
        cantidad = prueba_ui::hijo<QLineEdit>(r, "txtcantidad")->text();
        total = prueba_ui::hijo<QLineEdit>(r, "txttotal")->text();
        const QAbstractItemModel* resumen = prueba_ui::hijo<QTableView>(r, "grdresumen")->model();
        for (int col = 2; col < resumen->columnCount(); ++col)
            alineados = alineados && (resumen->data(resumen->index(0, col), Qt::TextAlignmentRole).value<Qt::Alignment>() &
                                      Qt::AlignRight);
        r->close();
    });
    v->emitir();
    // The notice that the summary is being made, taken away before the summary shows.
    ASSERT_GE(avisos_al_mostrarse.size(), 2);
    EXPECT_EQ(avisos_al_mostrarse.mid(avisos_al_mostrarse.size() - 2),
              QStringList({"Proceso terminado, generando resumen de proceso", ""}));
    EXPECT_EQ(cantidad, "2");
    EXPECT_TRUE(alineados) << "la cantidad y los montos del resumen, a la derecha";
    EXPECT_EQ(total, con_mascara(*Decimal::leer(uno(
                         "SELECT CAST(SUM(Total_Documento) AS CHAR) FROM ctb_docemitidos_cab WHERE Id_Ciclo = ? AND Id_PerFact = ?",
                         {m.ciclo, m.per(1)}))));
    EXPECT_FALSE(v->isVisible());
    EXPECT_EQ(v->retorno.toString(), "X");
    app().oSet.reset();
}

// The developer program sends its one call and shows it, then its result.
TEST(GenerarFacturacion, ProgramaDelDesarrolladorMuestraSentenciaYResultado) {
    REQUIERE_SERVIDOR();
    mensajes::GuionActivo g;
    EXPECT_EQ(ventanas::ejecutar("genera_prefacturacion"), QVariant(true));
    EXPECT_EQ(g.guion.textos(), QStringList({"Call fac_generar_prefacturacion('202601','0000000001')", "1"}));
}

}  // namespace
