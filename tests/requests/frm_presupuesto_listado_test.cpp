// The budget list and the lines window: the customer's answer recorded once
// and nothing else of the header written (also when another workstation
// saved or answered meanwhile), the budgets of every branch, the budget
// window opened for a new and an existing budget, the print of a budget in
// any state, and the read-only lines of one budget under its key.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDate>
#include <QLabel>
#include <QPrinter>
#include <optional>

#include "core/ajustes.h"
#include "core/contexto.h"
#include "core/entidades/entidades.h"
#include "datos/requests/datos_solpsp.h"
#include "reports/impresion.h"
#include "reports/renderizador.h"
#include "requests/frm_detalle_presupuesto.h"
#include "requests/frm_presupuesto.h"
#include "requests/frm_presupuesto_listado.h"
#include "tests/comun/ayuda_reportes.h"
#include "tests/comun/ayuda_ui.h"
#include "tests/comun/limpieza.h"
#include "tests/comun/sql_prueba.h"
#include "tests/comun/ventana_prueba.h"

namespace {

Cursor filas(const QString& sentencia, const std::vector<Valor>& valores = {}) {
    return prueba::Sql().ejecuta_sql_cursor(sentencia, valores);
}

QString valor(const QString& sentencia, const QString& clave) {
    const Cursor c = filas(sentencia, {Valor(clave)});
    return c.filas() ? c.texto(0, c.columna(0).nombre) : QString();
}

// The print options answer "printer" and the printer is a PDF; every run is counted.
class ImpresionPdf : public reportes::Impresion {
public:
    ImpresionPdf() { reportes::instalar_impresion(this); }
    ~ImpresionPdf() override { reportes::instalar_impresion(nullptr); }
    int pedidas = 0;
    QString pdf;
    reportes::OpcionesImpresion pedir_opciones() override {
        ++pedidas;
        return {true, "PDF de prueba", 0, 1};
    }
    bool imprimir(reportes::Renderizador& d, const QString&) override {
        pdf = ajustes::ruta(QStringLiteral("TmpFiles/presupuesto_listado.pdf"));
        QPrinter p;
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(pdf);
        return d.pintar(p);
    }
};

// A customer, a request of another branch, and budgets made on demand, each
// with two lines.
class ListadoPresupuestos : public prueba_ui::VentanaConUsuario {
protected:
    QString k = prueba::clave_unica("Z", 7);
    QString persona = k + "PER", ajena = k + "SOL", trabajo = k + "TRB";
    std::optional<prueba::Limpieza> limpieza;
    std::unique_ptr<frm_presupuesto_listado> l;

    void SetUp() override {
        VentanaConUsuario::SetUp();
        limpieza.emplace(QStringList{
            "DELETE FROM psp_presupuesto_det WHERE Id_Presupuesto LIKE '" + k + "%'",
            "DELETE FROM psp_presupuesto_cab WHERE Id_Presupuesto LIKE '" + k + "%'",
            "DELETE FROM psp_solicitudes WHERE Id_Solicitud LIKE '" + k + "%'",
            "DELETE FROM gen_personas WHERE Id_Persona LIKE '" + k + "%'",
            "DELETE FROM ope_trabajos WHERE Id_Trabajo LIKE '" + k + "%'"});
        ASSERT_GT(prueba::Sql().ejecuta_sql("INSERT INTO ope_trabajos (Id_Trabajo, Desc_Larga, Desc_Corta, Estado) "
                                            "VALUES (?, ?, 'AAA', 1)",
                                            {Valor(trabajo), Valor("AAA REUBICACION " + k)}),
                  0);
        ASSERT_GT(prueba::Sql().ejecuta_sql(
                      "INSERT INTO gen_personas (Id_Persona, Id_DocIdentidad, NumDocumento, Tipo_Personeria, ApePat, "
                      "ApeMat, Nombres, RazSocial, Estado) VALUES (?, '0000000001', '41234567', 'N', 'CONDORI', "
                      "'APAZA', 'TEODORA', '', 1)",
                      {Valor(persona)}),
                  0);
        ASSERT_GT(prueba::Sql().ejecuta_sql("INSERT INTO psp_solicitudes (Id_Solicitud, Fec_Presenta, Id_Sucursal, "
                                            "Id_Per_Solicita, Estado) VALUES (?, '2026-11-30', ?, ?, '06')",
                                            {Valor(ajena), Valor("Z" + k.right(2)), Valor(persona)}),
                  0);
    }
    void TearDown() override {
        l.reset();
        limpieza.reset();
    }

    // A budget of 200.00 + 36.00 = 236.00 in `estado`, linked to the request
    // of another branch: the labour of a work and a line of no material.
    QString presupuesto(const char* sufijo, const char* estado) {
        const QString id = k + sufijo;
        EXPECT_GT(prueba::Sql().ejecuta_sql(
                      "INSERT INTO psp_presupuesto_cab (Id_Presupuesto, Prioridad, Id_Tarifario, fecCreacion, "
                      "Id_UserCrea, Vinc_con_Solicitud, Id_Solictud, RegPredio, Id_Predio, TipoPersona, Id_Persona, "
                      "Estimado_personal, Estimado_Tiempo, Afecto, Inafecto, Exonerado, Impuesto, Total_Neto, Redondeo, "
                      "Total_Final, OtTributo, Gratuito, Estado, Fec_Proceso, Fec_Vigencia) VALUES (?, 'M', "
                      "'0000000001', '2026-12-01', 'US000', 1, ?, 0, '', 'N', ?, 2, 90, 200, 0, 0, 36, 236, 0, 236, 0, "
                      "0, ?, '1900-01-01', '2026-12-31')",
                      {Valor(id), Valor(ajena), Valor(persona), Valor(QString::fromLatin1(estado))}),
                  0);
        for (const auto& [n, d, q, u, a, i, t] :
             {std::tuple{"1", "000000", "1.000", "12345.50", "150.00", "27.00", "177.00"},
              std::tuple{"2", "", "2.500", "20.00", "50.00", "9.00", "59.00"}})
            EXPECT_GT(prueba::Sql().ejecuta_sql(
                          "INSERT INTO psp_presupuesto_det (Id_Registro, Id_Presupuesto, Id_Trabajo, Id_Material, "
                          "Id_UndMed, Cantidad, Precio_Unit, Afecto, Inafecto, Exonerado, Gratuito, Impuesto, "
                          "Total_linea) VALUES (?, ?, ?, ?, 'XXX', ?, ?, ?, 0, 0, 0, ?, ?)",
                          {Valor(id.left(8) + n + QString(sufijo).right(1)), Valor(id),
                           Valor(QString(d).isEmpty() ? QStringLiteral("XXXXXXXXXX") : trabajo), Valor(QString(d)),
                           Valor(QString(q)), Valor(QString(u)), Valor(QString(a)), Valor(QString(i)),
                           Valor(QString(t))}),
                      0)
                << d;
        return id;
    }
    // The day of the answer; none while unanswered.
    QDate proceso(const QString& id) {
        const Cursor c = filas("SELECT Fec_Proceso FROM psp_presupuesto_cab WHERE Id_Presupuesto = ?", {Valor(id)});
        return c.filas() ? c.valor(0, "Fec_Proceso").fecha() : QDate();
    }
    QString estado(const QString& id) {
        return valor("SELECT Estado FROM psp_presupuesto_cab WHERE Id_Presupuesto = ?", id);
    }
    // Every column of the header but the answer and its day.
    QString resto(const QString& id) {
        return valor("SELECT CONCAT_WS('|', Prioridad, Id_Tarifario, fecCreacion, Id_UserCrea, Vinc_con_Solicitud, "
                     "Id_Solictud, RegPredio, Id_Predio, TipoPersona, Id_Persona, Estimado_personal, Estimado_Tiempo, "
                     "Afecto, Inafecto, Exonerado, Impuesto, Total_Neto, Redondeo, Total_Final, OtTributo, Gratuito, "
                     "Fec_Vigencia) FROM psp_presupuesto_cab WHERE Id_Presupuesto = ?",
                     id);
    }
    void abrir_lista() {
        l = prueba_ui::crear<frm_presupuesto_listado>("frm_presupuesto_listado");
        ASSERT_TRUE(l);
    }
    // The approve button on the budget; `mientras` runs while the question
    // is open (another workstation at work), then `boton` answers it.
    void responder(const QString& id, const char* boton, std::function<void()> mientras = {}) {
        l->cargar(id);
        ASSERT_EQ(l->clave_actual(), id);
        pregunta.clear();
        prueba_ui::cuando_abra([this, boton, mientras](QWidget* d) {
            pregunta = prueba_ui::hijo<QLabel>(d, "lblpregunta")->text() + "|" +
                       prueba_ui::hijo<QAbstractButton>(d, "btnopcion1")->text() + "|" +
                       prueba_ui::hijo<QAbstractButton>(d, "btnopcion2")->text();
            if (mientras) mientras();
            prueba_ui::hijo<QAbstractButton>(d, boton)->click();
        });
        g_.guion.mostrados.clear();
        l->btnaprobar->click();
    }
    QString estado_en_lista(const QString& id) {
        const Cursor& c = l->grilla->cursor();
        const int f = controles_base::fila_de_clave(c, QStringLiteral("Id_Presupuesto"), id);
        return f < 0 ? QString() : c.texto(f, "Estado");
    }
    QString pregunta;
};

TEST_F(ListadoPresupuestos, LaRespuestaDelClienteUnaVezYSoloSuEstadoYSuDia) {
    const QString aprobar = presupuesto("A", "R"), rechazar = presupuesto("X", "R");
    abrir_lista();
    const QDate hoy = QDate::currentDate();
    const QString kPregunta = "Determine si el cliente ha aprobado / rechazado el presupuesto|APROBAR|RECHAZAR";

    // Totals saved by another workstation after the list was read and while
    // the question is open survive the answer.
    QString guardado;
    responder(aprobar, "btnopcion1", [&] {
        EXPECT_GT(prueba::Sql().ejecuta_sql("UPDATE psp_presupuesto_cab SET Afecto = 300, Impuesto = 54, Total_Neto = 354, "
                                            "Total_Final = 354 WHERE Id_Presupuesto = ?",
                                            {Valor(aprobar)}),
                  0);
        guardado = resto(aprobar);
    });
    EXPECT_TRUE(pregunta.contains(kPregunta.section('|', 0, 0))) << pregunta.toStdString();
    EXPECT_TRUE(pregunta.endsWith("|APROBAR|RECHAZAR")) << pregunta.toStdString();
    EXPECT_EQ(g_.guion.textos(), QStringList({"Presupuesto: " + aprobar + " ha sido aprobado"}));
    EXPECT_EQ(estado(aprobar), "A");
    EXPECT_EQ(proceso(aprobar), hoy);
    EXPECT_TRUE(guardado.contains("|300.000000|0.000000|0.000000|54.000000|354.000000|")) << guardado.toStdString();
    EXPECT_EQ(resto(aprobar).toStdString(), guardado.toStdString());
    EXPECT_EQ(l->clave_actual(), aprobar);
    EXPECT_EQ(estado_en_lista(aprobar), "APROBADO");
    // The request keeps its state.
    EXPECT_EQ(valor("SELECT Estado FROM psp_solicitudes WHERE Id_Solicitud = ?", ajena), "06");

    responder(rechazar, "btnopcion2");
    EXPECT_EQ(g_.guion.textos(), QStringList({"Presupuesto: " + rechazar + " ha sido rechazado"}));
    EXPECT_EQ(estado(rechazar), "X");
    EXPECT_EQ(proceso(rechazar), hoy);
    EXPECT_EQ(estado_en_lista(rechazar), "RECHAZADO");

    // A second answer stops before the question, for either final state.
    for (const QString& hecho : {aprobar, rechazar}) {
        prueba_ui::Vigia vigia;
        l->cargar(hecho);
        g_.guion.mostrados.clear();
        l->aprobar();
        EXPECT_TRUE(vigia.mostradas.empty());
        EXPECT_EQ(g_.guion.textos(), QStringList({"El presupuesto ya has sido procesado"}));
    }
    EXPECT_EQ(estado(aprobar), "A");
    EXPECT_EQ(estado(rechazar), "X");
}

TEST_F(ListadoPresupuestos, UnaRespuestaDadaEnOtroPuestoMientrasSePreguntaSeRechaza) {
    const QString id = presupuesto("O", "R");
    abrir_lista();
    ASSERT_EQ(estado_en_lista(id), "REGISTRADO");
    responder(id, "btnopcion2", [&] { EXPECT_GT(Datos::SolPsp().responder_presupuesto(id, "A"), 0); });
    // The refusal alone: no confirmation, and the list shows the state read back.
    EXPECT_EQ(g_.guion.textos(), QStringList({"El presupuesto ya has sido procesado"}));
    EXPECT_EQ(estado(id), "A");
    EXPECT_EQ(l->clave_actual(), id);
    EXPECT_EQ(estado_en_lista(id), "APROBADO");
}

// The answer's own call: what it takes and what it refuses, each refusal in
// words and with the header unchanged.
TEST_F(ListadoPresupuestos, ElRegistroDeLaRespuestaRechazaLoQueNoCabe) {
    struct Caso {
        const char* sufijo;
        const char* antes;  // nullptr: no such budget
        const char* respuesta;
        const char* despues;
        const char* mensaje;  // nullptr: recorded
    } casos[] = {
        {"1", "R", "A", "A", nullptr},
        {"2", "R", "X", "X", nullptr},
        {"3", "A", "X", "A", "El presupuesto ya has sido procesado"},
        {"4", "X", "A", "X", "El presupuesto ya has sido procesado"},
        {"5", "R", "R", "R", "Elija Aprobar o Rechazar el presupuesto"},
        {"6", "R", "", "R", "Elija Aprobar o Rechazar el presupuesto"},
        {"7", nullptr, "A", nullptr, "El presupuesto no esta registrado"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.sufijo);
        const QString id = c.antes ? presupuesto(c.sufijo, c.antes) : k + c.sufijo;
        g_.guion.mostrados.clear();
        const int r = Datos::SolPsp().responder_presupuesto(id, QString::fromLatin1(c.respuesta));
        EXPECT_EQ(r > 0, c.mensaje == nullptr);
        EXPECT_EQ(g_.guion.textos(), c.mensaje ? QStringList({QString::fromUtf8(c.mensaje)}) : QStringList());
        EXPECT_EQ(estado(id), c.despues ? QString::fromLatin1(c.despues) : QString());
        EXPECT_EQ(proceso(id), c.mensaje ? QDate() : QDate::currentDate());
    }
}

TEST_F(ListadoPresupuestos, TodasLasSucursalesLaVentanaDelPresupuestoYLaImpresion) {
    const QString registrado = presupuesto("R", "R"), rechazado = presupuesto("X", "X");
    abrir_lista();
    EXPECT_EQ(l->windowTitle(), "Listado de Presupuesto");
    // The headers of the first eight columns, in order; amounts with two places.
    QStringList encabezados;
    for (int i = 0; i < l->grilla->model()->columnCount(); ++i)
        encabezados << l->grilla->model()->headerData(i, Qt::Horizontal).toString();
    EXPECT_EQ(encabezados, QStringList({"Id. Presupuesto", "Prioridad", "Id. Solicitud",
                                        QString::fromUtf8("Apelldios y Nombres / Razón Social"), "Afecto", "Impuesto",
                                        "Total", "Estado"}));
    // A budget whose request is of another branch is listed too.
    l->cargar(rechazado);
    ASSERT_EQ(l->clave_actual(), rechazado);
    const int fila = l->grilla->fila_actual();
    const auto celda = [&](int col) { return l->grilla->model()->index(fila, col).data().toString(); };
    EXPECT_EQ(celda(2), ajena);
    EXPECT_TRUE(celda(3).contains("TEODORA")) << celda(3).toStdString();
    EXPECT_EQ(celda(4) + "|" + celda(5) + "|" + celda(6) + "|" + celda(7), "200.00|36.00|236.00|RECHAZADO");
    // Four picture buttons.
    for (QAbstractButton* b : {static_cast<QAbstractButton*>(l->btnnuevo), static_cast<QAbstractButton*>(l->btneditar),
                               static_cast<QAbstractButton*>(l->btnaprobar), static_cast<QAbstractButton*>(l->btnimprimir)}) {
        EXPECT_TRUE(b->text().isEmpty()) << b->objectName().toStdString();
        EXPECT_FALSE(b->toolTip().isEmpty()) << b->objectName().toStdString();
    }

    // Edit opens the budget window on the current budget, for viewing once
    // answered; a key it hands back is read again and stood on.
    QString abierto;
    const QString otro = presupuesto("N", "R");
    prueba_ui::cuando_abra([&](QWidget* d) {
        auto* w = dynamic_cast<frm_presupuesto*>(d);
        ASSERT_TRUE(w);
        abierto = w->TxtIdPresupuesto->text() + "|" + w->windowTitle();
        // Totals changed while the budget window is open (as a line it
        // removes at once changes them) show once it closes, saved or not.
        EXPECT_GT(prueba::Sql().ejecuta_sql("UPDATE psp_presupuesto_cab SET Total_Final = 177 WHERE Id_Presupuesto = ?",
                                            {Valor(rechazado)}),
                  0);
        w->cerrar();
    });
    l->btneditar->click();
    EXPECT_EQ(abierto, rechazado + QString::fromUtf8("|Presupuesto *** Visualización ***"));
    EXPECT_EQ(l->clave_actual(), rechazado);
    EXPECT_EQ(l->grilla->model()->index(l->grilla->fila_actual(), 6).data().toString(), "177.00");
    prueba_ui::cuando_abra([&](QWidget* d) {
        auto* w = dynamic_cast<frm_presupuesto*>(d);
        ASSERT_TRUE(w);
        abierto = w->windowTitle();
        w->retorno = otro;
        w->cerrar();
    });
    l->btnnuevo->click();
    EXPECT_EQ(abierto, QString::fromUtf8("Generación de Nuevo Presupuesto"));
    EXPECT_EQ(l->clave_actual(), otro);

    // A rejected budget still prints; without a current budget nothing is asked.
    prueba_reportes::instalar_recursos("Reportes");
    ImpresionPdf impresion;
    l->cargar(rechazado);
    l->btnimprimir->click();
    ASSERT_EQ(impresion.pedidas, 1);
    const QStringList paginas = prueba_reportes::paginas_pdf(impresion.pdf);
    ASSERT_EQ(paginas.size(), 1);
    EXPECT_TRUE(paginas[0].contains("TEODORA")) << paginas[0].toStdString();
    // The total as stored now, in words too.
    EXPECT_TRUE(paginas[0].contains("S/. 177.00")) << paginas[0].toStdString();
    EXPECT_TRUE(paginas[0].contains("CIENTO SETENTA Y SIETE")) << paginas[0].toStdString();
    // The labour line is named by its work.
    EXPECT_TRUE(paginas[0].contains("MANO DE OBRA: AAA REUBICACION " + k)) << paginas[0].toStdString();
    prueba_reportes::guardar_muestra(impresion.pdf);
    {
        prueba_ui::Vigia vigia;
        l->grilla->setCurrentIndex(QModelIndex());
        ASSERT_TRUE(l->clave_actual().isEmpty());
        g_.guion.mostrados.clear();
        l->imprimir();
        l->aprobar();
        l->editar();
        EXPECT_EQ(impresion.pedidas, 1);
        EXPECT_TRUE(vigia.mostradas.empty());
        EXPECT_TRUE(g_.guion.mostrados.empty());
    }
    EXPECT_EQ(estado(registrado), "R");
}

// The lines window: a key required; its caption, its ten columns with the
// amounts masked, nothing editable.
TEST_F(ListadoPresupuestos, DetalleDeUnPresupuestoSoloParaVer) {
    for (const QVariantList& sin_clave : {QVariantList{}, QVariantList{QString()}, QVariantList{QStringLiteral("  ")}})
        EXPECT_FALSE(prueba_ui::crear<frm_detalle_presupuesto>("frm_detalle_presupuesto", sin_clave));
    const QString id = presupuesto("D", "A");
    auto w = prueba_ui::crear<frm_detalle_presupuesto>("frm_detalle_presupuesto", {" " + id + " "});
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Detalle del Presupuesto: " + id);
    EXPECT_EQ(w->retorno.toString(), "X");
    const QAbstractItemModel* m = w->grilla->model();
    QStringList encabezados;
    for (int i = 0; i < m->columnCount(); ++i) encabezados << m->headerData(i, Qt::Horizontal).toString();
    EXPECT_EQ(encabezados, QStringList({QString::fromUtf8("Descripción"), "Und. Med.", "Cantd.", "P. Unit", "Afecto",
                                        "Inafecto", "Exonerado", "Gratuito", "Impuesto", "Total"}));
    ASSERT_EQ(m->rowCount(), 2);
    QStringList primera;
    for (int i = 0; i < m->columnCount(); ++i) primera << m->index(0, i).data().toString();
    EXPECT_EQ(primera.join('|'),
              "MANO DE OBRA: AAA REUBICACION " + k + "|NO REQUIERE|1.000|12,345.50|150.00|0.00|0.00|0.00|27.00|177.00");
    for (int f = 0; f < m->rowCount(); ++f)
        for (int c = 0; c < m->columnCount(); ++c)
            EXPECT_FALSE(m->flags(m->index(f, c)) & Qt::ItemIsEditable);
    for (const char* boton : {"btnnuevo", "btneditar"})
        EXPECT_FALSE(prueba_ui::hijo<QWidget>(w.get(), boton)->isVisibleTo(w.get()));
}

}  // namespace
