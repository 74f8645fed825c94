// The document editor on the test document (tests/sql/20_documento.sql): a
// header box, a grid of lines and their total, saved whole by one procedure
// that takes the lines as one JSON text. Lines added in the window carry the
// placeholder key until the save; a saved line removed is deleted at once; a
// save the database refuses leaves the window as it was.
#include <gtest/gtest.h>

#include <QApplication>

#include "core/datos_base.h"
#include "core/entidades/entidades.h"
#include "core/gestor_bd.h"
#include "core/mensajes.h"
#include "tests/comun/entorno.h"
#include "ui/base/frm_datos.h"
#include "ui/base/frm_documento.h"

namespace {
using controles_base::frm_documento;
using controles_base::lineas_documento;

class Datos_documento : public Datos::aa_clase_base_datos_aa {
public:
    Cursor lineas(const QString& documento) { return llamar_cursor("prueba_doc_lineas", {documento}); }
    Cursor grabar(const QString& documento, const QString& cliente, const QString& lineas) {
        return llamar_cursor("prueba_doc_grabar", {documento, cliente, Datos::Argumento::texto_entero(lineas)});
    }
    // What the database holds, read past the window.
    QString leer(const QString& sentencia, const QString& clave) {
        const Cursor c = ejecuta_sql_cursor(sentencia, {Valor(clave)});
        return c.filas() > 0 ? c.valor(0, 0).t() : QString();
    }
};

class frm_doc_prueba : public frm_documento {
public:
    frm_doc_prueba() {
        using namespace controles_base;
        // The header borrows the vehicles record, the tests' record of every shape.
        cabecera("veh_vehiculos");
        cliente = campo(forma(), forma().caja("txtcliente"),
                        {.rotulo = "Cliente", .columna = "Descripcion", .requerido = "Ingrese cliente"});
        fecha = campo(forma(), forma().caja("txtfecha"), {.rotulo = "Fecha", .columna = "Fec_Adquision"});
        btnquitar = forma().boton("btnquitar", "Quitar");
        detalle = agregar_lineas("grddetalle",
                                 {{"Descripcion", "Descripción", 200},
                                  {"Cantidad", "Cantidad", 80, false, 2},
                                  {"Precio", "Precio", 80, false, 2},
                                  {"Importe", "Importe", 90, false, 2}},
                                 "prueba_doc_det", "Id_Registro",
                                 [this] { return Datos_documento().lineas(clave_documento().isEmpty() ? "XXXXXXXXXX" : clave_documento()); },
                                 QSize(480, 160), {btnquitar});
        txttotal = forma().fila("Total", forma().solo_lectura("txttotal"));
        total(txttotal, detalle, "Importe", 2);
    }
    bool iniciar(const QVariantList& a) override {
        poner_clave_documento(controles_base::texto_argumento(a.value(0)));
        detalle->cargar();
        return true;
    }
    // A line as the window's line dialog would hand it over.
    int linea(const char* descripcion, const char* cantidad, const char* precio) {
        const Decimal c = *Decimal::leer(cantidad), p = *Decimal::leer(precio);
        return detalle->agregar({{"Descripcion", QString::fromUtf8(descripcion)}, {"Cantidad", c}, {"Precio", p}, {"Importe", c * p}});
    }

    controles_base::txt* cliente;
    controles_base::txt* fecha;
    controles_base::btn* btnquitar;
    controles_base::txt* txttotal;
    lineas_documento* detalle;
    int escrituras = 0;

    int validaciones = 0;

protected:
    bool validar() override {
        ++validaciones;
        return true;
    }
    QString escribir() override {
        ++escrituras;
        const Cursor r = Datos_documento().grabar(clave_documento(), registro<Entidades::veh_vehiculos>().Descripcion().t(),
                                                  detalle->json({"Id_Registro", "Descripcion", "Cantidad", "Precio"}));
        return r.filas() > 0 && r.texto(0, "Ok") == "1" ? r.texto(0, "Id_Documento") : QString();
    }
};

class Documento : public ::testing::Test {
protected:
    void SetUp() override { REQUIERE_SERVIDOR(); }
    static QStringList descripciones(const lineas_documento* l) {
        QStringList r;
        for (int i = 0; i < l->filas(); ++i) r << l->valor(i, "Descripcion").t();
        return r;
    }
    static int lineas_en_base(const QString& documento) {
        return Datos_documento().leer("Select Count(*) From prueba_doc_det Where Id_Documento = ?", documento).toInt();
    }
    mensajes::GuionActivo g_;
};

TEST_F(Documento, LineasNuevasEditadasYQuitadasHastaGrabarYDespues) {
    frm_doc_prueba w;
    ASSERT_TRUE(w.iniciar({}));
    EXPECT_EQ(w.detalle->filas(), 0);
    EXPECT_EQ(w.txttotal->text(), "0.00");

    w.cliente->setText("CLIENTE UNO");
    w.linea("TUBO PVC 1/2\"", "3", "12.50");       // 37.50, a quote in its text
    w.linea("CODO 'A' 90", "2", "4.25");           // 8.50
    const int borrador = w.linea("BORRADOR", "1", "999.99");
    EXPECT_EQ(w.detalle->fila_actual(), borrador) << "an added line becomes current";
    EXPECT_EQ(w.detalle->clave(borrador), controles_base::kLineaNueva);
    EXPECT_FALSE(w.detalle->guardada(borrador));
    EXPECT_EQ(w.txttotal->text(), "1,045.99") << "the total follows the lines";

    w.detalle->modificar(1, {{"Cantidad", Decimal(4)}, {"Importe", *Decimal::leer("17.00")}});
    EXPECT_EQ(w.txttotal->text(), "1,054.49");
    EXPECT_TRUE(w.detalle->quitar(borrador));
    EXPECT_EQ(descripciones(w.detalle), QStringList({"TUBO PVC 1/2\"", "CODO 'A' 90"}));
    EXPECT_EQ(w.txttotal->text(), "54.50");

    // One call saves header and lines; the lines travel bound, whole.
    {
        Gestor_bd::LlamadasAnotadas anotadas;
        ASSERT_TRUE(w.grabar()) << g_.guion.textos().join("|").toStdString();
        ASSERT_EQ(anotadas.llamadas.size(), 2) << anotadas.llamadas.join("\n").toStdString();
        EXPECT_EQ(anotadas.llamadas[0], "Call prueba_doc_grabar('','CLIENTE UNO',?);");
    }
    const QString doc = w.clave_documento();
    ASSERT_FALSE(doc.isEmpty());
    ASSERT_EQ(w.detalle->filas(), 2) << "the lines are read again";
    for (int i = 0; i < 2; ++i) EXPECT_TRUE(w.detalle->guardada(i)) << "each line has a key of its own now";
    EXPECT_NE(w.detalle->clave(0), w.detalle->clave(1));
    EXPECT_EQ(descripciones(w.detalle), QStringList({"TUBO PVC 1/2\"", "CODO 'A' 90"})) << "texts stored exactly";
    EXPECT_EQ(Datos_documento().leer("Select Total From prueba_doc_cab Where Id_Documento = ?", doc), "54.50");
    EXPECT_EQ(w.txttotal->text(), "54.50");

    // A saved line changed and a new one added: the same call updates one and inserts the other.
    const QString tubo = w.detalle->clave(0);
    w.detalle->modificar(0, {{"Cantidad", Decimal(1)}, {"Importe", *Decimal::leer("12.50")}});
    w.linea("LLAVE", "1", "30");
    ASSERT_TRUE(w.grabar());
    EXPECT_EQ(w.clave_documento(), doc);
    ASSERT_EQ(w.detalle->filas(), 3);
    EXPECT_EQ(w.detalle->clave(0), tubo);
    EXPECT_EQ(Datos_documento().leer("Select Cantidad From prueba_doc_det Where Id_Registro = ?", tubo), "1.00");
    EXPECT_EQ(Datos_documento().leer("Select Total From prueba_doc_cab Where Id_Documento = ?", doc), "59.50");

    // A saved line removed is deleted at once, before any save; a "N" to the question keeps it.
    g_.guion.respuestas_mensaje = {"N", "S"};
    w.detalle->grilla()->selectRow(0);
    EXPECT_FALSE(w.detalle->quitar_actual("Seguro de quitar la linea"));
    EXPECT_EQ(lineas_en_base(doc), 3);
    EXPECT_TRUE(w.detalle->quitar_actual("Seguro de quitar la linea"));
    EXPECT_EQ(lineas_en_base(doc), 2);
    EXPECT_TRUE(Datos_documento().leer("Select Id_Registro From prueba_doc_det Where Id_Registro = ?", tubo).isEmpty());
    EXPECT_EQ(descripciones(w.detalle), QStringList({"CODO 'A' 90", "LLAVE"}));
    EXPECT_EQ(w.txttotal->text(), "47.00");
    EXPECT_EQ(w.escrituras, 2);
}

TEST_F(Documento, UnGrabadoRechazadoLoDejaTodoComoEstaba) {
    frm_doc_prueba w;
    ASSERT_TRUE(w.iniciar({}));
    w.cliente->setText("CLIENTE DOS");
    w.linea("MEDIDOR", "1", "80");
    ASSERT_TRUE(w.grabar());
    const QString doc = w.clave_documento();
    const QString medidor = w.detalle->clave(0);

    // The header's checks stop before any call: a required field, in its
    // place before the window's own rules; a value its column does not take,
    // named by its label.
    w.cliente->clear();
    const int validaciones = w.validaciones;
    EXPECT_FALSE(w.grabar());
    EXPECT_EQ(g_.guion.textos().last(), "Ingrese cliente");
    EXPECT_EQ(w.validaciones, validaciones);
    w.cliente->setText("CLIENTE CAMBIADO");
    w.fecha->setText("31/02/2026");
    EXPECT_FALSE(w.grabar());
    EXPECT_TRUE(g_.guion.textos().last().contains("Fecha")) << g_.guion.textos().last().toStdString();
    EXPECT_EQ(w.escrituras, 1);
    EXPECT_EQ(w.registro<Entidades::veh_vehiculos>().Descripcion().t(), "CLIENTE DOS") << "the header record is untouched";
    w.fecha->setText("01/03/2026");

    // The procedure writes, then refuses (a line of no quantity): it all rolls back.
    w.detalle->modificar(0, {{"Precio", Decimal(95)}, {"Importe", Decimal(95)}});
    w.linea("CAJA", "2", "15");
    w.linea("NADA", "0", "10");
    ASSERT_FALSE(w.grabar());
    EXPECT_TRUE(g_.guion.textos().last().contains("Cantidad no valida")) << g_.guion.textos().join("|").toStdString();

    EXPECT_EQ(w.clave_documento(), doc);
    EXPECT_EQ(w.cliente->text(), "CLIENTE CAMBIADO");
    EXPECT_EQ(w.registro<Entidades::veh_vehiculos>().Descripcion().t(), "CLIENTE DOS") << "the header record as it was";
    ASSERT_EQ(descripciones(w.detalle), QStringList({"MEDIDOR", "CAJA", "NADA"}));
    EXPECT_EQ(w.detalle->clave(0), medidor);
    EXPECT_EQ(w.detalle->valor(0, "Precio").numero(), Decimal(95)) << "the edit is kept";
    EXPECT_FALSE(w.detalle->guardada(1));
    EXPECT_FALSE(w.detalle->guardada(2));
    EXPECT_EQ(w.txttotal->text(), "125.00");
    EXPECT_EQ(lineas_en_base(doc), 1) << "no new line reached the database";
    EXPECT_EQ(Datos_documento().leer("Select Cliente From prueba_doc_cab Where Id_Documento = ?", doc), "CLIENTE DOS");
    EXPECT_EQ(Datos_documento().leer("Select Precio From prueba_doc_det Where Id_Registro = ?", medidor), "80.00");

    // Mended, the same window saves what it kept.
    w.detalle->quitar(2);
    ASSERT_TRUE(w.grabar());
    EXPECT_EQ(lineas_en_base(doc), 2);
    EXPECT_EQ(Datos_documento().leer("Select Total From prueba_doc_cab Where Id_Documento = ?", doc), "125.00");
}

TEST_F(Documento, ElBorradoEsDeLaLineaGuardadaConSuClaveLigada) {
    frm_doc_prueba w;
    ASSERT_TRUE(w.iniciar({}));
    w.cliente->setText("CLIENTE TRES");
    w.linea("UNO", "1", "1");
    w.linea("DOS", "1", "1");
    ASSERT_TRUE(w.grabar());
    const QString doc = w.clave_documento();
    // A key that would widen a written-in condition deletes nothing.
    EXPECT_GE(Datos_documento().eliminar_fila("prueba_doc_det", "Id_Registro", "x' Or '1'='1"), 0);
    EXPECT_EQ(lineas_en_base(doc), 2);

    // Over a table the database does not have, every deletion fails: a saved
    // line stays listed, an unsaved one goes, for nothing is sent for it.
    auto* grilla = new controles_base::grd;
    auto* l = new lineas_documento(grilla, {{"Descripcion", "D"}}, "prueba_doc_sin_tabla", "Id_Registro");
    l->mostrar(Datos_documento().lineas(doc));
    l->agregar({{"Descripcion", "TRES"}});
    ASSERT_EQ(l->filas(), 3);
    EXPECT_FALSE(l->quitar(0));
    EXPECT_TRUE(l->quitar(2));
    EXPECT_EQ(descripciones(l), QStringList({"UNO", "DOS"}));
    EXPECT_EQ(lineas_en_base(doc), 2);
    delete grilla;
}

TEST(DocumentoTexto, LasLineasComoUnTextoJson) {
    controles_base::grd grilla;
    lineas_documento& l = *new lineas_documento(&grilla, {{"Descripcion", "D"}}, "prueba_doc_det", "Id_Registro");
    l.agregar({{"Descripcion", QString::fromUtf8("LÍNEA \"1\"\\")}, {"Cantidad", *Decimal::leer("2.50")},
               {"Fecha", QDate(2026, 3, 1)}});
    l.agregar({{"Descripcion", "  B  "}, {"Fecha", QDate()}});
    EXPECT_EQ(l.json({"Id_Registro", "Descripcion", "Cantidad", "Fecha"}),
              QString::fromUtf8("[{\"Id_Registro\":\"0000000000\",\"Descripcion\":\"LÍNEA \\\"1\\\"\\\\\",\"Cantidad\":2.50,"
                                "\"Fecha\":\"2026-03-01\"},"
                                "{\"Id_Registro\":\"0000000000\",\"Descripcion\":\"B\",\"Cantidad\":\"\",\"Fecha\":\"1900-01-01\"}]"));
    EXPECT_EQ(l.texto([&](int f) { return "D|" + l.valor(f, "Descripcion").t() + "|\r"; }),
              QString::fromUtf8("D|LÍNEA \"1\"\\|\rD|B|\r"));
    EXPECT_EQ(l.suma("Cantidad"), *Decimal::leer("2.50"));
}

}  // namespace
