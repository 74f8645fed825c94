// The billing concepts' list and dialog, over concepts and a unit of their own
// on the test server. Every case that saves through the dialog takes keys of
// the concepts' counter, so those steps stay in one case (one process).
#include <gtest/gtest.h>

#include <algorithm>

#include <set>

#include "datos/billing/datos_facturacion.h"
#include "billing/frm_conceptos.h"
#include "core/datos_base.h"
#include "core/entidades/entidades.h"
#include "core/mensajes.h"
#include "tests/comun/ayuda_ui.h"
#include "tests/comun/entorno.h"
#include "tests/comun/sql_prueba.h"
#include "ui/base/ventanas.h"

namespace {

using Datos::aa_clase_base_datos_aa;

template <typename T>
std::unique_ptr<T> abrir(const char* nombre, const QVariantList& argumentos = {}) {
    return std::unique_ptr<T>(static_cast<T*>(ventanas::crear(nombre, argumentos).release()));
}

QString unidad_nueva() {
    const QString id = prueba::clave_unica("U", 10);
    EXPECT_GT(prueba::Sql().ejecuta_sql(
                  "INSERT INTO alm_undmedida (Id_UnidadMedida, Cod_Sunat, Desc_Larga, Desc_Corta, Tipo_Unidad, Estado) "
                  "VALUES (?, 'NIU', ?, 'UND', 'B', 1)",
                  {Valor(id), Valor(QString("UNIDAD " + id))}),
              0);
    return id;
}

// A concept written straight to the table.
QString concepto(const QString& presencia, const QString& posicion, const QString& tipo_monto, const QString& larga) {
    Entidades::fac_conceptos c;
    c.Id_Concepto() = prueba::clave_unica("Q", 10);
    c.Desc_Larga() = larga;
    c.Desc_Corta() = "CORTA";
    c.Anotacion() = "";
    c.Id_UndMedida() = "";
    c.Vinc_RecServ() = presencia;
    c.Orden_Recibo() = posicion;
    c.Tipo_Monto() = tipo_monto;
    c.Tipo() = "I";
    c.Permite_Cero() = 0;
    c.Afecto_Igv() = 1;
    c.Estado() = 1;
    EXPECT_GT(Datos::Facturacion().concepto_insertar(c), 0);
    return c.Id_Concepto().t();
}

QStringList posiciones(const controles_base::cmb* c) {
    QStringList r;
    for (int i = 0; i < c->count(); ++i) r << c->itemData(i).toString();
    return r;
}

// A position no concept holds now.
QString posicion_libre() {
    std::set<QString> usadas;
    const Cursor c = Datos::Facturacion().lista_orden_usados();
    for (int i = 0; i < c.filas(); ++i) usadas.insert(c.texto(i, "Orden_Recibo").trimmed());
    for (int n = 50; n >= 1; --n) {
        const QString p = QString("%1").arg(n, 2, 10, QLatin1Char('0'));
        if (!usadas.count(p)) return p;
    }
    return {};
}

// The counter of `codigo` moved past every numeric key of the table, and its
// next key taken by a row of its own: the next save under that code fails.
// Hands back the taken key.
QString ocupar_siguiente_clave(const QString& codigo, const QString& tabla, const QString& columna, const QString& fila) {
    prueba::Sql d;
    const Cursor mayor = d.ejecuta_sql_cursor("SELECT IFNULL(MAX(CAST(" + columna + " AS UNSIGNED)), 0) AS Mayor FROM " + tabla +
                                              " WHERE " + columna + " REGEXP '^[0-9]+$'");
    const qint64 base = std::max<qint64>(mayor.valor(0, 0).entero(), 0) + 100;
    EXPECT_GE(d.ejecuta_sql("UPDATE prg_tablas SET Valor_Indice = ? WHERE Id_Tabla = ?", {Valor(base), Valor(codigo)}), 0);
    const QString ocupada = QString("%1").arg(base + 1, 10, 10, QLatin1Char('0'));
    EXPECT_GT(d.ejecuta_sql("INSERT INTO " + tabla + " (" + columna + ", " + fila, {Valor(ocupada)}), 0);
    return ocupada;
}

class Conceptos : public ::testing::Test {
protected:
    void SetUp() override { REQUIERE_SERVIDOR(); }
    mensajes::GuionActivo g_;
};

TEST_F(Conceptos, PosicionesYReglaDePresencia) {
    const QString libre = posicion_libre();
    ASSERT_FALSE(libre.isEmpty());
    const QString otro = concepto("I", libre, "C", "CONCEPTO CON POSICION");

    auto nuevo = abrir<frm_conceptos_datos>("frm_conceptos_datos");
    ASSERT_TRUE(nuevo);
    EXPECT_EQ(nuevo->windowTitle(), "Registro de nuevo concepto");
    const QStringList ofrecidas = posiciones(nuevo->cmbordenrecibo);
    EXPECT_EQ(ofrecidas.value(0), "XX");
    EXPECT_FALSE(ofrecidas.contains(libre)) << "another concept holds it";
    EXPECT_TRUE(nuevo->cmbordenrecibo->valor().isEmpty()) << "a new concept starts without a position";
    EXPECT_TRUE(nuevo->chkactivo->isChecked());
    EXPECT_FALSE(nuevo->chkactivo->isEnabled());

    // "V" and "N" force "XX" and lock the list; "I" empties and frees it.
    for (const char* p : {"V", "N"}) {
        nuevo->cmbordenrecibo->setCurrentIndex(2);
        nuevo->cmbvincrecserv->poner_valor(p);
        EXPECT_EQ(nuevo->cmbordenrecibo->valor(), "XX") << p;
        EXPECT_FALSE(nuevo->cmbordenrecibo->isEnabled()) << p;
        nuevo->cmbvincrecserv->poner_valor("I");
        EXPECT_TRUE(nuevo->cmbordenrecibo->valor().isEmpty()) << p;
        EXPECT_TRUE(nuevo->cmbordenrecibo->isEnabled()) << p;
    }

    // Editing offers the concept's own position and shows it; the list stays
    // free at opening even for a concept that is not always present.
    auto editado = abrir<frm_conceptos_datos>("frm_conceptos_datos", {otro});
    ASSERT_TRUE(editado);
    EXPECT_EQ(editado->windowTitle(), QString::fromUtf8("Edición de registro de concepto"));
    EXPECT_TRUE(posiciones(editado->cmbordenrecibo).contains(libre));
    EXPECT_EQ(editado->cmbordenrecibo->valor(), libre);
    EXPECT_EQ(editado->cmbvincrecserv->valor(), "I");
    const QString variable = concepto("V", "XX", "F", "CONCEPTO VARIABLE");
    auto v = abrir<frm_conceptos_datos>("frm_conceptos_datos", {variable});
    EXPECT_EQ(v->cmbordenrecibo->valor(), "XX");
    EXPECT_TRUE(v->cmbordenrecibo->isEnabled());
}

TEST_F(Conceptos, GrabarRevisaEnOrdenYUnFalloTomaOtraClave) {
    const QString unidad = unidad_nueva();
    auto w = abrir<frm_conceptos_datos>("frm_conceptos_datos");
    ASSERT_TRUE(w);
    // Each step fills one more control; the save stops at the next empty one.
    const std::vector<std::pair<std::function<void()>, QString>> pasos = {
        {[] {}, QString::fromUtf8("Ingrese descripción larga")},
        {[&] { w->txtdesclarga->setText("cargo fijo de prueba"); }, QString::fromUtf8("Ingrese descripción corta")},
        {[&] { w->txtdesccorta->setText("cargo fijo"); }, "Seleccione vinculo con la generación del recibo de servicio"},
        {[&] { w->cmbvincrecserv->poner_valor("V"); w->cmbvincrecserv->poner_valor("I"); },
         QString::fromUtf8("Seleccione posición de orden en el recibo")},
        {[&] { w->cmbordenrecibo->poner_valor("XX"); }, "Selecione tipo de calculo de monto"},
        {[&] { w->cmbtipomonto->poner_valor("F"); }, "Seleccione la Unidad de Medida"},
        {[&] { ASSERT_TRUE(w->cmbundmedida->poner_valor(unidad)); }, "Seleccione monto"},
    };
    for (const auto& [paso, mensaje] : pasos) {
        g_.guion.mostrados.clear();
        paso();
        EXPECT_FALSE(w->grabar());
        EXPECT_EQ(g_.guion.textos(), QStringList({mensaje}));
    }
    w->cmbtipo->poner_valor("E");
    w->chkafectoigv->setChecked(true);
    w->edtanotacion->poner_valor("  nota  ");

    // The key the counter hands out next is taken: the save fails, the
    // dialog keeps what was typed, and the next try takes another key.
    const QString ocupada = ocupar_siguiente_clave("FAC03", "fac_conceptos", "Id_Concepto", "Desc_Larga, Estado) VALUES (?, 'OCUPADA', 1)");
    g_.guion.mostrados.clear();
    EXPECT_FALSE(w->grabar());
    EXPECT_EQ(w->txtdesclarga->text(), "cargo fijo de prueba") << "what was typed stays";
    EXPECT_EQ(w->cmbtipomonto->valor(), "F");
    g_.guion.mostrados.clear();
    ASSERT_TRUE(w->grabar());
    const QString clave = w->retorno.toString();
    EXPECT_NE(clave, ocupada);
    EXPECT_EQ(w->txtidconcepto->text(), clave);
    EXPECT_EQ(g_.guion.textos(), QStringList({"Registro de concepto grabado / actualizado"}));
    // The system's information message, not a plain box.
    EXPECT_EQ(g_.guion.mostrados.back().clase, "mensaje");
    EXPECT_EQ(g_.guion.mostrados.back().tipo, "M");

    const auto c = aa_clase_base_datos_aa().cargar<Entidades::fac_conceptos>(clave);
    ASSERT_TRUE(c.Valido);
    EXPECT_EQ(c.Desc_Larga().t(), "CARGO FIJO DE PRUEBA");
    EXPECT_EQ(c.Desc_Corta().t(), "CARGO FIJO");
    EXPECT_EQ(c.Anotacion().t(), "NOTA");
    EXPECT_EQ(c.Vinc_RecServ().t(), "I");
    EXPECT_EQ(c.Orden_Recibo().t(), "XX");
    EXPECT_EQ(c.Tipo_Monto().t(), "F");
    EXPECT_EQ(c.Tipo().t().trimmed(), "E");
    EXPECT_EQ(c.Id_UndMedida().t().trimmed(), unidad);
    EXPECT_EQ(c.Afecto_Igv().entero(), 1);
    EXPECT_EQ(c.Permite_Cero().entero(), 0);
    EXPECT_EQ(c.Estado().entero(), 1);
}

TEST_F(Conceptos, ListadoPorDescripcionYConfiguracionSoloParaMontoFijo) {
    const QString calculado = concepto("N", "XX", "C", "AAA CONCEPTO CALCULADO");
    frm_conceptos_listado w;
    ASSERT_TRUE(w.iniciar({}));
    EXPECT_EQ(w.windowTitle(), "Lisatdo de Conceptos");
    EXPECT_EQ(w.grilla->model()->headerData(0, Qt::Horizontal).toString(), "Id. Concepto");
    const Cursor& filas = w.grilla->cursor();
    for (int i = 1; i < filas.filas(); ++i)
        EXPECT_LE(filas.texto(i - 1, "Desc_Larga").trimmed(), filas.texto(i, "Desc_Larga").trimmed());
    w.grilla->selectRow(controles_base::fila_de_clave(filas, "Id_Concepto", calculado));
    ASSERT_EQ(w.clave_actual(), calculado);
    g_.guion.mostrados.clear();
    w.btnconfiguracion->click();
    EXPECT_EQ(g_.guion.textos(), QStringList({QString::fromUtf8(kNoEsMontoFijo)}));
}

}  // namespace
