// The supplier dialog and its taxpayer lookup, against a loopback HTTPS
// service of the test.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>

#include "core/ajustes.h"
#include "core/ajustes_instalacion.h"
#include "core/contexto.h"
#include "core/datos_base.h"
#include "core/entidades/entidades.h"
#include "core/mensajes.h"
#include "core/parametros.h"
#include "core/sistema.h"
#include "datos/registry/datos_generales.h"
#include "registry/frm_proveedor_listado.h"
#include "tests/comun/ayuda_ui.h"
#include "tests/comun/entorno.h"
#include "tests/comun/servicio_guion.h"
#include "tests/comun/ventana_prueba.h"
#include "tools/instalacion.h"
#include "ui/base/ventanas.h"

namespace {

using prueba_ui::clave_unica;

// Tests the supplier dialog and the lookup that fills in name and address from a document number.
// The setup writes a settings file that points the lookup at a scripted local service, and creates
// two document types of equal width, of which one is registered as the type that triggers the
// lookup. Each test queues the service's answers, opens the dialog, enters a document and checks
// the boxes, the requests that arrived and the messages shown. The teardown drops the user and
// deletes the settings file, so later tests are not sent to this service.
const QByteArray kExito = R"({"status":200,"success":true,"message":"Exito","data":{
  "numero":"20123456789","nombre_o_razon_social":"Aguas del Valle S.A.","estado":"ACTIVO",
  "direccion":"AV. ESPAÑA 123","direccion_completa":"Av. España 123, Trujillo"}})";
// The refusal is in the body: the tests send it with HTTP status 200, so the status alone cannot
// tell success.
const QByteArray kNoEncontrado = R"({"success":false,"message":"RUC no encontrado"})";

// Stores an active document type for legal persons and returns its key. Key and short name are
// generated, so repeated runs on the same server do not collide. The insertion is checked with
// EXPECT because a fatal assertion cannot be used in a function that returns a value.
QString tipo_documento(int ancho) {
    Entidades::gen_docident d;
    d.Id_DocIdent() = clave_unica("D", 10);
    d.Desc_Larga() = "DOC JURIDICO";
    d.Desc_Corta() = clave_unica("R", 7);
    d.Ancho_Numeracion() = ancho;
    d.Id_Pais_Emision() = "PE";
    d.Pers_Natural() = 0;
    d.Pers_Juridica() = 1;
    d.Estado() = 1;
    EXPECT_GT(Datos::Generales().docidentidad_insertar(d), 0);
    return d.Id_DocIdent().t();
}

class Proveedores : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIERE_SERVIDOR();
        ASSERT_TRUE(servicio.servidor().listo());
        ASSERT_TRUE(preparar_contexto());
        instalacion::ValoresServicios v;
        // The added slash must not be doubled in the request, whose path is later expected to
        // begin with "/v1/". The service's own certificate goes into the settings too, for the
        // HTTPS connection to be verified against.
        v.consulta_ruc = servicio.base() + "/";
        v.certificados = servicio.servidor().certificado();
        v.tiempo_conexion = 1;
        v.tiempo_total = 2;
        ASSERT_TRUE(instalacion::escribir_servicios(prueba::carpeta(), v, ajustes::frase_clave()));
        ruc = tipo_documento(11);
        // Both types have 11 digits, so a difference in behaviour between them can come only from
        // which one the parameter names.
        otro = tipo_documento(11);
        // The parameter GEN05 holds the key of the type for which the lookup is made.
        app().oSet->poner("GEN05", ruc);
        app().oSet->poner("API01", QStringLiteral("tok-prueba"));
        prueba_ui::usuario_de_prueba();
    }
    void TearDown() override {
        app().oUser.reset();
        QFile::remove(ajustes::ruta(ajustes::kArchivoServicios));
    }
    std::unique_ptr<frm_proveedor_datos> abrir(const QVariantList& a = {}) {
        auto w = ventanas::crear(QStringLiteral("frm_proveedor_datos"), a);
        // Ownership passes from the general window pointer to one of the dialog's own type. The
        // result is null when no window was created, which is why the tests check it before use.
        return std::unique_ptr<frm_proveedor_datos>(dynamic_cast<frm_proveedor_datos*>(w.release()));
    }
    // The document typed and the box left.
    static void documento(frm_proveedor_datos& w, const QString& tipo, const QString& numero) {
        w.CntDocumento->mostrar(tipo, numero);
        // Called directly for what leaving the box would do, so no focus events are needed.
        w.consultar_ruc();
    }

    prueba::ServicioGuion servicio;
    QString ruc, otro;
    mensajes::GuionActivo g_;
};

TEST_F(Proveedores, LaConsultaLlenaNombreYDireccionTalComoVienen) {
    servicio.contestar({{200, kExito}});
    auto w = abrir();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Agregar nuevo registro de proveedor");
    EXPECT_TRUE(w->ChkActivo->isChecked());
    EXPECT_FALSE(w->ChkActivo->isEnabled());
    documento(*w, ruc, "20123456789");
    // The name keeps its mixed case, and the address is the full one of the answer
    // ("direccion_completa"), not the shorter upper-case "direccion".
    EXPECT_EQ(w->EdtRazonSocial->valor(), "Aguas del Valle S.A.");
    EXPECT_EQ(w->EdtDireccion->valor(), QString::fromUtf8("Av. España 123, Trujillo"));
    ASSERT_EQ(servicio.peticiones().size(), 1u);
    EXPECT_TRUE(servicio.peticiones()[0].startsWith("GET /v1/ruc/info/20123456789 "));

    // Earlier messages are discarded so that the list compared next holds those of the save alone.
    g_.guion.mostrados.clear();
    ASSERT_TRUE(w->grabar());
    EXPECT_EQ(g_.guion.textos(), QStringList{"Se ha registrado datos del proveedor"});
    const QString clave = w->retorno.toString();
    EXPECT_EQ(w->TxtIdProveedor->text(), clave);
    const auto p = Datos::aa_clase_base_datos_aa().cargar<Entidades::gen_proveedores>(clave);
    ASSERT_TRUE(p.Valido);
    EXPECT_EQ(p.RazonSocial().t(), "Aguas del Valle S.A.");
    EXPECT_EQ(p.NumDoc().t(), "20123456789");
    // The lookup supplies no district, and the save accepts a supplier without one.
    EXPECT_TRUE(p.Id_Ubigeo().t().isEmpty());
    EXPECT_EQ(p.Estado().entero(), 1);

    // Editing: the document is fixed and the lookup never called.
    auto e = abrir({clave});
    ASSERT_TRUE(e);
    EXPECT_EQ(e->windowTitle(), QString::fromUtf8("Edición de Registro de Proveedores"));
    EXPECT_FALSE(e->CntDocumento->isEnabled());
    EXPECT_EQ(e->CntDocumento->TxtNumero->text(), "20123456789");
    // Called on purpose with a complete number of the right type; the request count must stay at 1
    // because the record already exists.
    e->consultar_ruc();
    EXPECT_EQ(servicio.peticiones().size(), 1u);
    // Nothing checks that a supplier's number is unique.
    auto d = abrir();
    // A second answer is queued because this new window makes its own lookup for the same number.
    servicio.contestar({{200, kExito}});
    documento(*d, ruc, "20123456789");
    EXPECT_TRUE(d->grabar());
}

// The lookup fills nothing when the service reports failure, when the type is another one or when
// the number is short of its 11 digits. In the last two cases no request is even sent, and none of
// the three shows a message.
TEST_F(Proveedores, SinExitoUOtroTipoNoLlenanNada) {
    const struct {
        const char* que;
        QString tipo;
        QString numero;
        size_t peticiones;
    } casos[] = {
        {"success false", ruc, "20123456780", 1},
        {"otro tipo de documento", otro, "20123456789", 0},
        {"número incompleto", ruc, "2012345", 0},
    };
    for (const auto& c : casos) {
        // An answer is queued even for the cases that should ask nothing, so an unwanted request
        // would be served and then counted.
        servicio.contestar({{200, kNoEncontrado}});
        // The service keeps its requests from case to case, so each case is measured by the
        // difference: 1 for the refused lookup, 0 for the others.
        const size_t antes = servicio.peticiones().size();
        auto w = abrir();
        ASSERT_TRUE(w);
        documento(*w, c.tipo, c.numero);
        EXPECT_TRUE(w->EdtRazonSocial->valor().isEmpty()) << c.que;
        EXPECT_TRUE(w->EdtDireccion->valor().isEmpty()) << c.que;
        EXPECT_EQ(servicio.peticiones().size() - antes, c.peticiones) << c.que;
        EXPECT_TRUE(g_.guion.mostrados.empty()) << c.que;
    }
}

TEST_F(Proveedores, ComprobacionesEnOrden) {
    auto w = abrir();
    ASSERT_TRUE(w);
    // Each step fills what the previous message asked for, and its own message names the next
    // thing missing. The first step does nothing, so the empty dialog asks for the document type;
    // the other type is used, which needs no lookup.
    const struct {
        std::function<void()> paso;
        const char* mensaje;
    } pasos[] = {
        {[] {}, "Seleccione Documento de Identidad"},
        {[&] { w->CntDocumento->mostrar(otro, QString()); }, "Ingrese Numero de Documento"},
        {[&] { w->CntDocumento->TxtNumero->setText("20999999999"); }, "Ingrese Razón Social"},
        {[&] { w->EdtRazonSocial->poner_valor("PROVEEDOR SAC"); }, "Ingerse Direccion"},
    };
    for (const auto& p : pasos) {
        p.paso();
        g_.guion.mostrados.clear();
        EXPECT_FALSE(w->grabar()) << p.mensaje;
        EXPECT_EQ(g_.guion.textos(), QStringList{QString::fromUtf8(p.mensaje)});
    }
    // The refused saves leave what was typed in place.
    EXPECT_EQ(w->EdtRazonSocial->valor(), "PROVEEDOR SAC");
}

}  // namespace
