// Tax-document types and series: the dialogs' checks in their order, the
// identity documents a type is issued under saved with it in one call, and
// a series whose text is unique within its type and whose correlative the
// dialog never moves.
#include <gtest/gtest.h>

#include "cash/frm_doctributario.h"
#include "cash/frm_series.h"
#include "core/contexto.h"
#include "core/entidades/entidades.h"
#include "datos/cash/datos_contabilidad.h"
#include "tests/comun/sql_prueba.h"
#include "tests/comun/ayuda_ui.h"
#include "tests/comun/limpieza.h"
#include "tests/comun/tablas_prueba.h"
#include "tests/comun/ventana_prueba.h"

namespace {

using namespace Entidades;
using prueba::alta;
using prueba::primer_valor;

QStringList pares(const QString& tipo) {
    QStringList r = prueba::valores(Datos::Contabilidad().doctribdocidetf_obtener_id_documento(tipo), "Id_DocIdentf");
    r.sort();
    return r;
}

int fila_de(const frm_doctributario_datos& w, const QString& docident) {
    for (int i = 0; i < w.LstDocIdent->count(); ++i)
        if (w.LstDocIdent->item(i)->data(Qt::UserRole).toString().trimmed() == docident) return i;
    return -1;
}

// Two identity documents of the test, a branch, and the keys of the types
// the dialogs create, removed at the end.
class DocTributario : public prueba_ui::VentanaConUsuario {
protected:
    void SetUp() override {
        VentanaConUsuario::SetUp();
        // Other cases write types under keys of their own choosing ("001"):
        // the counter starts past any of them.
        prueba::Sql().ejecuta_sql(
            "UPDATE prg_tablas SET Valor_Indice = GREATEST(IFNULL(Valor_Indice, 0), 100,"
            " (SELECT IFNULL(MAX(CAST(Id_DocTrib AS UNSIGNED)), 0) FROM ctb_doctributario WHERE Id_DocTrib REGEXP '^[0-9]+$'))"
            " WHERE Id_Tabla = 'CTB01'");
        for (const QString& d : {dni_, ruc_}) alta<gen_docident>({{"Id_DocIdent", d}, {"Desc_Corta", "D" + d.right(4)}, {"Estado", 1}});
        alta<gen_sucursal>({{"Id_Sucursal", suc_}, {"Desc_Larga", "SUCURSAL " + suc_}, {"Estado", 1}});
        alta<gen_sucursal>({{"Id_Sucursal", otra_suc_}, {"Desc_Larga", "SUCURSAL " + otra_suc_}, {"Estado", 1}});
    }
    void TearDown() override {
        prueba::Sql d;
        for (const QString& t : creados_) {
            d.ejecuta_sql("DELETE FROM ctb_series WHERE Id_Documento = ?", {t});
            d.ejecuta_sql("DELETE FROM ctb_docident_doctrib WHERE Id_DocTrib = ?", {t});
            d.ejecuta_sql("DELETE FROM ctb_doctributario WHERE Id_DocTrib = ?", {t});
        }
        app().oUser.reset();
    }

    std::unique_ptr<frm_doctributario_datos> tipo(const QString& clave = {}) {
        return prueba_ui::crear<frm_doctributario_datos>("frm_doctributario_datos",
                                                         clave.isEmpty() ? QVariantList{} : QVariantList{clave});
    }
    // A type saved through the dialog, issued under `marcar`.
    QString guardar_tipo(const char* codigo, bool emite, const QStringList& marcar) {
        auto w = tipo();
        EXPECT_TRUE(w);
        if (!w) return {};
        w->TxtCodSunat->setText(codigo);
        w->TxtDescLarga->setText("TIPO DE PRUEBA " + prueba::clave_unica("Z", 6));
        w->TxtDescCorta->setText("PRUEBA");
        w->ChkEmite->setChecked(emite);
        for (const QString& d : marcar) w->alternar(fila_de(*w, d));
        EXPECT_TRUE(w->grabar()) << ultimo().toStdString();
        const QString k = w->retorno.toString();
        if (!k.startsWith('X')) creados_ << k;
        return k;
    }

    QString dni_ = prueba::clave_unica("Z", 10), ruc_ = prueba::clave_unica("Z", 10);
    QString suc_ = prueba::clave_libre("gen_sucursal", "Q", 3), otra_suc_ = prueba::clave_libre("gen_sucursal", "Q", 3);
    prueba::Limpieza limpieza_{{
        "DELETE FROM gen_docident WHERE Id_DocIdent IN ('" + dni_ + "','" + ruc_ + "')",
        "DELETE FROM gen_sucursal WHERE Id_Sucursal IN ('" + suc_ + "','" + otra_suc_ + "')",
    }};
    QStringList creados_;
};

// The five checks in their order: each stops the save with its message and
// writes nothing.
TEST_F(DocTributario, LasComprobacionesDelTipoEnSuOrden) {
    struct Caso {
        const char *codigo, *larga, *corta;
        bool electronica, emite;
        const char* mensaje;
    };
    const Caso casos[] = {
        {"", "", "", false, false,
         "Ingrese el Código Sunat del documento, si no es un documneto tributario deberá consignar XXX"},
        {"01", "", "", false, false, "Ingrese la Desc Larga"},
        {"01", "FACTURA", "", false, false, "Ingrese descripción Corta"},
        {"XXX", "FACTURA", "FAC", true, false, "No se pude emitir electrónicamente un documento con código XXX"},
        {"01", "FACTURA", "FAC", false, true, "Debe de seleccionar al menor un documento de identificación para la emisión"},
    };
    // Other cases save types at the same time: the refused ones are found by a name of their own.
    const QString marca = " " + prueba::clave_unica("Z", 8);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensaje);
        auto w = tipo();
        ASSERT_TRUE(w);
        EXPECT_EQ(w->windowTitle(), "Registro de nuevo documento tributario");
        EXPECT_TRUE(w->ChkActivo->isChecked());
        EXPECT_FALSE(w->ChkActivo->isEnabled());
        w->TxtCodSunat->setText(c.codigo);
        w->TxtDescLarga->setText(*c.larga ? c.larga + marca : QString());
        w->TxtDescCorta->setText(c.corta);
        w->ChkEmisionElectronica->setChecked(c.electronica);
        w->ChkEmite->setChecked(c.emite);
        EXPECT_FALSE(w->grabar());
        EXPECT_EQ(ultimo(), QString::fromUtf8(c.mensaje));
        EXPECT_EQ(w->retorno.toString(), "X");
    }
    EXPECT_EQ(primer_valor("SELECT COUNT(*) FROM ctb_doctributario WHERE Desc_Larga LIKE ?", {"%" + marca}), "0");
}

// A type not issued saves with no identity document; an issued one with
// its marks; an edit opens with them, keeps "se emite" locked while any is
// marked, and an unmarked one leaves the type's pairs.
TEST_F(DocTributario, LosDocumentosDeIdentidadSeGuardanConElTipo) {
    prueba_ui::usuario_de_prueba(true);
    const QString libre = guardar_tipo("XXX", false, {});
    ASSERT_FALSE(libre.startsWith('X'));
    EXPECT_EQ(ultimo(), "Registro de Documento Tributario Grabado / Actualizado");
    EXPECT_TRUE(pares(libre).isEmpty());
    EXPECT_EQ(Datos::Contabilidad().cargar<ctb_doctributario>(libre).Activo().entero(), 1);

    QStringList ambos = {dni_, ruc_};
    ambos.sort();
    const QString factura = guardar_tipo("01", true, {dni_, ruc_});
    ASSERT_FALSE(factura.startsWith('X'));
    EXPECT_EQ(pares(factura), ambos);

    auto w = tipo(factura);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Edición de Documento Tributario"));
    EXPECT_EQ(w->TxtIdDocumento->text(), factura);
    EXPECT_TRUE(w->LstDocIdent->isEnabled());
    EXPECT_TRUE(w->ChkActivo->isEnabled());
    QStringList marcados = w->marcados();
    marcados.sort();
    EXPECT_EQ(marcados, ambos);
    EXPECT_FALSE(w->ChkEmite->isEnabled()) << "se emite no se puede quitar con documentos marcados";
    w->alternar(fila_de(*w, dni_));
    EXPECT_EQ(w->LstDocIdent->currentRow(), fila_de(*w, dni_));
    EXPECT_FALSE(w->ChkEmite->isEnabled());
    EXPECT_TRUE(w->grabar()) << ultimo().toStdString();
    EXPECT_EQ(pares(factura), QStringList{ruc_});
    // The key drawn by the save is the one the audit names, once created and once modified.
    EXPECT_EQ(primer_valor("SELECT GROUP_CONCAT(Id_Accion ORDER BY Id_Accion) FROM seg_bitacora"
                           " WHERE Id_Tabla = 'CTB01' AND Id_RegAfecto = ?",
                           {factura}),
              "0001,0002");

    // With every mark removed the box may be cleared, and the list closes.
    auto v = tipo(factura);
    ASSERT_TRUE(v);
    v->alternar(fila_de(*v, ruc_));
    EXPECT_TRUE(v->ChkEmite->isEnabled());
    v->ChkEmite->setChecked(false);
    EXPECT_FALSE(v->LstDocIdent->isEnabled());
    v->alternar(fila_de(*v, ruc_));
    EXPECT_TRUE(v->marcados().isEmpty()) << "una lista cerrada no cambia";

    // Not issued: the list opens closed.
    auto n = tipo(libre);
    ASSERT_TRUE(n);
    EXPECT_FALSE(n->LstDocIdent->isEnabled());
}

// The one save: a list naming an identity document that does not exist
// refuses all of it, and the type and its pairs stay as they were.
TEST_F(DocTributario, UnaListaConUnDocumentoDesconocidoNoCambiaNada) {
    const QString factura = guardar_tipo("01", true, {dni_});
    ASSERT_FALSE(factura.startsWith('X'));
    Datos::Contabilidad c;
    ctb_doctributario t = c.cargar<ctb_doctributario>(factura);
    const QString nombre = t.Desc_Larga().t();
    t.Desc_Larga() = "OTRO NOMBRE";
    EXPECT_TRUE(c.doctrib_grabar(t, {ruc_, prueba::clave_unica("Z", 10)}).isEmpty());
    EXPECT_EQ(c.cargar<ctb_doctributario>(factura).Desc_Larga().t(), nombre);
    EXPECT_EQ(pares(factura), QStringList{dni_});
    EXPECT_TRUE(ultimo().contains("no existe")) << ultimo().toStdString();

    // A new type refused so leaves no type behind.
    const QString nombre_nuevo = "NUEVO " + prueba::clave_unica("Z", 8);
    ctb_doctributario nuevo;
    nuevo.Desc_Larga() = nombre_nuevo;
    nuevo.Emite() = 1;
    EXPECT_TRUE(c.doctrib_grabar(nuevo, {prueba::clave_unica("Z", 10)}).isEmpty());
    EXPECT_EQ(primer_valor("SELECT COUNT(*) FROM ctb_doctributario WHERE Desc_Larga = ?", {nombre_nuevo}), "0");
}

// ---------------------------------------------------------------- series

class Series : public DocTributario {
protected:
    void SetUp() override {
        DocTributario::SetUp();
        tipo_ = guardar_tipo("01", true, {ruc_});
        ASSERT_FALSE(tipo_.startsWith('X'));
        alta<ctb_series>({{"Id_Serie", k_ + "A"}, {"Id_Documento", tipo_}, {"Id_Sucursal", otra_suc_}, {"Serie", "Z001"},
                          {"Correlativo", 41}, {"Descripcion", "SERIE A"}, {"Estado", 1}});
        alta<ctb_series>({{"Id_Serie", k_ + "B"}, {"Id_Documento", tipo_}, {"Id_Sucursal", suc_}, {"Serie", "Z002"},
                          {"Correlativo", 0}, {"Descripcion", "SERIE B"}, {"Estado", 1}});
    }
    std::unique_ptr<frm_series_datos> serie(const QString& clave = {}) {
        return prueba_ui::crear<frm_series_datos>("frm_series_datos", clave.isEmpty() ? QVariantList{} : QVariantList{clave});
    }
    ctb_series guardada(const QString& clave) { return Datos::Contabilidad().cargar<ctb_series>(clave); }

    QString tipo_, k_ = prueba::clave_unica("Z", 9);
};

TEST_F(Series, LasComprobacionesDeUnaSerieNueva) {
    struct Caso {
        bool con_tipo;
        const char* serie;
        bool con_sucursal;
        const char *descripcion, *mensaje;
    };
    const Caso casos[] = {
        {false, "Z003", true, "X", "Seleccion Documento"},
        {true, "", true, "X", "Ingrese Serie documento"},
        {true, "Z003", false, "X", "Seleccione Sucursal"},
        {true, "Z003", true, "", "Ingrese descripción"},
        // The text of the type's series at the other branch, whatever the case.
        {true, "z001", true, "X", "La serie ingresada ya esta registrada"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensaje);
        auto w = serie();
        ASSERT_TRUE(w);
        EXPECT_EQ(w->windowTitle(), "Registro de Nueva Serie");
        EXPECT_TRUE(w->ChkActivo->isChecked() && !w->ChkActivo->isEnabled());
        if (c.con_tipo) {
            ASSERT_TRUE(w->cmbdoctrib->poner_valor(tipo_));
        }
        w->TxtSerie->setText(c.serie);
        if (c.con_sucursal) {
            ASSERT_TRUE(w->CmbSucursal->poner_valor(suc_));
        }
        w->EdtDescripcion->poner_valor(c.descripcion);
        EXPECT_FALSE(w->grabar());
        EXPECT_EQ(ultimo(), QString::fromUtf8(c.mensaje));
    }
    EXPECT_EQ(primer_valor("SELECT COUNT(*) FROM ctb_series WHERE Id_Documento = ?", {tipo_}), "2");

    auto w = serie();
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->cmbdoctrib->poner_valor(tipo_));
    w->TxtSerie->setText("Z003");
    ASSERT_TRUE(w->CmbSucursal->poner_valor(suc_));
    w->EdtDescripcion->poner_valor("TERCERA SERIE");
    ASSERT_TRUE(w->grabar()) << ultimo().toStdString();
    EXPECT_EQ(ultimo(), "Datos de la serie grabados / actualizado");
    const ctb_series s = guardada(w->retorno.toString());
    EXPECT_EQ(s.Serie().t(), "Z003");
    EXPECT_EQ(s.Correlativo().entero(), 0);
    EXPECT_EQ(s.Estado().entero(), 1);
}

// An edit checks the text too, the series itself left out, and never moves
// the correlative an issue advanced while the dialog was open.
TEST_F(Series, UnaEdicionCompruebaElTextoYConservaElCorrelativo) {
    auto w = serie(k_ + "B");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Edición de registro de serie"));
    EXPECT_FALSE(w->cmbdoctrib->isEnabled());
    EXPECT_TRUE(w->TxtSerie->isEnabled() && w->CmbSucursal->isEnabled() && w->ChkActivo->isEnabled());
    w->TxtSerie->setText("Z001");
    EXPECT_FALSE(w->grabar());
    EXPECT_EQ(ultimo(), "La serie ingresada ya esta registrada");
    EXPECT_EQ(guardada(k_ + "B").Serie().t(), "Z002");

    auto a = serie(k_ + "A");
    ASSERT_TRUE(a);
    prueba::Sql().ejecuta_sql("UPDATE ctb_series SET Correlativo = 42 WHERE Id_Serie = ?", {k_ + "A"});
    a->EdtDescripcion->poner_valor("SERIE A CAMBIADA");
    ASSERT_TRUE(a->grabar()) << ultimo().toStdString();
    const ctb_series s = guardada(k_ + "A");
    EXPECT_EQ(s.Serie().t(), "Z001") << "su propio texto no la detiene";
    EXPECT_EQ(s.Descripcion().t(), "SERIE A CAMBIADA");
    EXPECT_EQ(s.Correlativo().entero(), 42);
}

}  // namespace
