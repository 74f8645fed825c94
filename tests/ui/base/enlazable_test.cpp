// The binding every control and picker implements, over one table of cases:
// empty before anything is put, the key put and the key handed back, a key
// the control does not offer refused; and the record fields over the test
// dialog: a refused value named by its field's label with the cursor in it.
#include <gtest/gtest.h>

#include <QApplication>
#include <functional>

#include "core/contexto.h"
#include "core/entidades/entidades.h"
#include "core/mensajes.h"
#include "tests/comun/entorno.h"
#include "tests/ui/base/dialogo_prueba.h"
#include "ui/base/cnt_selector.h"
#include "ui/base/controles.h"
#include "ui/listas/cntmedidor.h"
#include "ui/listas/cntpresum.h"
#include "ui/listas/cnttcomun.h"
#include "ui/listas/lugares.h"
#include "ui/listas/personas.h"
#include "ui/listas/predios.h"
#include "ui/listas/tarifas.h"
#include "ui/listas/usos_predio.h"

namespace {
using namespace controles_base;

// A picker whose descriptions are a fixed table.
class selector_prueba : public cnt_selector {
public:
    selector_prueba() : cnt_selector(QStringLiteral("frm_sin_ventana")) {}

protected:
    // An empty description stands for an unknown key. The picker then refuses it: K01 is taken and
    // handed back, while K99 leaves the field empty.
    QString describir(const QString& clave) override { return clave == "K01" ? QStringLiteral("PRIMERO") : QString(); }
};

// A person of a document type of the test's own; `tipo` takes the type.
QString persona_de_prueba(QString* tipo = nullptr) {
    // The document type goes in before the person, who refers to it by key. Its number width of 8
    // matches the eight characters given to NumDocumento.
    Entidades::gen_docident d;
    d.Id_DocIdent() = prueba::clave_unica("D", 10);
    d.Desc_Larga() = "DOCUMENTO ENLACE";
    d.Desc_Corta() = "DOCENL";
    d.Ancho_Numeracion() = 8;
    d.Pers_Natural() = 1;
    d.Pers_Juridica() = 1;
    d.Estado() = 1;
    EXPECT_GT(Datos::aa_clase_base_datos_aa().insertar(d), 0);
    if (tipo) *tipo = d.Id_DocIdent().t();
    Entidades::gen_personas p;
    p.Id_Persona() = prueba::clave_unica("E", 10);
    p.Id_DocIdentidad() = d.Id_DocIdent();
    p.NumDocumento() = prueba::clave_unica("", 8);
    p.Tipo_Personeria() = "N";
    p.ApePat() = "QUISPE";
    p.ApeMat() = "HUAMAN";
    p.Nombres() = "ROSA";
    p.Estado() = 1;
    EXPECT_GT(Datos::aa_clase_base_datos_aa().insertar(p), 0);
    return p.Id_Persona().t();
}

class Enlace : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIERE_SERVIDOR();
        ASSERT_TRUE(preparar_contexto());
    }
    mensajes::GuionActivo g_;
};

TEST_F(Enlace, CadaControlYSelectorTomaSuClaveYLaDevuelve) {
    QString tipo;
    const QString persona = persona_de_prueba(&tipo);
    Entidades::cat_tcomun comun;
    comun.Id_Registro() = prueba::clave_unica("Q", 10);
    // The same table code is passed to cnttcomun::crear in the case below, so the picker looks for
    // this entry where it was inserted.
    comun.Id_Tabla() = "GEN14";
    comun.Desc_Larga() = "PROPIETARIO";
    comun.Estado() = 1;
    ASSERT_GT(Datos::aa_clase_base_datos_aa().insertar(comun), 0);
    const QString entrada = comun.Id_Registro().t();
    struct Caso {
        const char* nombre;
        // A factory instead of a widget, so that each case starts from an untouched control even
        // when two cases use the same kind.
        std::function<QWidget*()> crear;
        bool vacio_al_crear;
        Valor puesta;
        // Kept apart from `tomada` because a refused key does not always vanish. cntpresum and
        // cntdcidt hand back the unknown key although poner_campo returned false, while lst and
        // cnt_selector hand back nothing.
        QString devuelta;  // the key out, as text
        bool tomada;       // the control offers the key
    };
    auto lista = [] {
        auto* l = new lst;
        l->agregar("UNO", "A");
        l->agregar("DOS", "B");
        return l;
    };
    // A filled drop-down counts as not empty from the start. Refusing "Z" must therefore also
    // clear that initial choice, since its case expects an empty key afterwards.
    auto desplegable = [] {
        auto* c = new cmb;
        c->llenar(QStringLiteral("UNO,A,DOS,B"));
        return c;
    };
    auto opciones = [] {
        auto* o = new opts(nullptr, {"CERO", "UNO", "DOS"});
        o->desde = 1;
        // Leaves the group with no option chosen, which is why its case expects an empty field on
        // creation. With desde = 1 the field value 0 means the first option, CERO, and 2 means
        // DOS, as 3 - 1 = 2.
        o->poner_valor(0);
        return o;
    };
    // The value handed back may differ in form from the one put: " PLACA " loses its blanks and
    // 12.5 becomes "12.50" with two decimals. txtdecimal, chk and spn are not empty on creation,
    // because they hold a value from the start.
    const Caso casos[] = {
        {"txt", [] { return new txt; }, true, Valor(" PLACA "), "PLACA", true},
        {"txtdecimal", [] { return new txtdecimal(nullptr, 9, 2); }, false, Valor(Decimal::leer("12.5").value()), "12.50", true},
        {"edt", [] { return new edt; }, true, Valor("LINEA UNO"), "LINEA UNO", true},
        {"lst", lista, true, Valor("B"), "B", true},
        {"lst sin la clave", lista, true, Valor("Z"), "", false},
        {"cmb", desplegable, false, Valor("A"), "A", true},
        {"cmb sin la clave", desplegable, false, Valor("Z"), "", false},
        {"chk", [] { return new chk; }, false, Valor(1), "1", true},
        {"spn", [] { return new spn; }, false, Valor(7), "7", true},
        // The field holds the option's number less `desde`: state 2 is the third option.
        {"opts", opciones, true, Valor(2), "2", true},
        {"cnt_selector", [] { return new selector_prueba; }, true, Valor("K01"), "K01", true},
        {"cnt_selector sin la clave", [] { return new selector_prueba; }, true, Valor("K99"), "", false},
        {"cntmedidor sin el medidor", [] { return new cntrs_especificos::cntmedidor; }, true, Valor("QQQQQQQQQQ"), "", false},
        {"cntpresum sin la conexión", [] { return new cntrs_especificos::cntpresum; }, true, Valor("QQQQQQQQ"), "QQQQQQQQ", false},
        {"cntpredtotal", [] { return new cntrs_especificos::cntpredtotal; }, true, Valor("0000000001"), "0000000001", true},
        {"cntpredio", [] { return new cntrs_especificos::cntpredio; }, true, Valor("0000000001"), "0000000001", true},
        {"cntdatospersona", [] { return new cntrs_especificos::cntdatospersona; }, true, Valor(persona), persona, true},
        {"cntpersona", [] { return new cntrs_especificos::cntpersona; }, true, Valor(persona), persona, true},
        {"cntperemp", [] { return new cntrs_especificos::cntperemp; }, true, Valor(persona), persona, true},
        {"cnttarrifa", [] { return new cntrs_especificos::cnttarrifa; }, true, Valor("T01"), "T01", true},
        {"cnttcomun", [] { return cntrs_especificos::cnttcomun::crear(nullptr, "CntVinculo", "GEN14"); }, true,
         Valor(entrada), entrada, true},
        {"cntperiodo", [] { return new cntrs_especificos::cntperiodo; }, true, Valor("209912"), "209912", true},
        {"cntareacargopers", [] { return new cntrs_especificos::cntareacargopers; }, true, Valor("P01"), "P01", true},
        {"cntdcidt", [] { return new cntrs_especificos::cntdcidt; }, true, Valor(tipo), tipo, true},
        {"cntdcidt sin el tipo", [] { return new cntrs_especificos::cntdcidt; }, true, Valor("QQQQQQQQQQ"), "QQQQQQQQQQ", false},
        {"cntusosumin sin el uso", [] { return new cntrs_especificos::cntusosumin; }, true, Valor("QQQQQQQQQ"), "", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The controls are created without a parent, so the pointer owns them and each one is
        // destroyed before the next case.
        std::unique_ptr<QWidget> w(c.crear());
        // Points into the widget held by w and must not be used beyond it.
        enlazable* e = edicion_registro::enlace_de(w.get());
        ASSERT_TRUE(e);
        // Has to come before poner_campo, which changes the state being checked.
        EXPECT_EQ(e->campo_vacio(), c.vacio_al_crear);
        EXPECT_EQ(e->poner_campo(c.puesta), c.tomada);
        EXPECT_EQ(e->valor_campo().t(), c.devuelta);
        // Emptiness must agree with the key handed back, also after a refusal: a control that
        // returns "" reports itself empty, and one that keeps an unknown key does not.
        EXPECT_EQ(e->campo_vacio(), c.devuelta.isEmpty());
    }
    // A picker's "X" (a search that chose nothing) is no key.
    cntrs_especificos::cnttarrifa t;
    t.poner_campo(Valor("X"));
    EXPECT_TRUE(t.campo_vacio());
    // Covers the whole test: refusing a key is reported only through the return value, never by a
    // message.
    EXPECT_TRUE(g_.guion.textos().isEmpty());
}

class CamposDelRegistro : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIERE_SERVIDOR();
        // The registry rows come first, then the user, and the script is cleared last so that only
        // messages caused by the test are counted.
        prueba_ui::registrar_claves_vehiculo_prueba();
        prueba_ui::usuario_de_prueba(false);
        g_.guion.mostrados.clear();
    }
    void TearDown() override { app().oUser.reset(); }
    mensajes::GuionActivo g_;
};

TEST_F(CamposDelRegistro, UnValorQueElCampoNoTomaSeNombraPorSuRotuloYRecibeElCursor) {
    auto w = prueba_ui::crear<prueba_ui::frm_vehiculo_prueba>("frm_vehiculo_prueba", {});
    ASSERT_TRUE(w);
    w->show();
    // Placa and marca are the two required fields. They are filled so that the date is the only
    // reason left for grabar to refuse.
    w->placa->setText("QX1");
    w->marca->poner_valor("T01");
    // Well formed as dd/mm/yyyy, yet February has no day 31, so it must be refused as a value and
    // not merely for its layout.
    w->adquisicion->setText("31/02/2026");
    // Puts the cursor in another field first, so that finding it in adquisicion afterwards proves
    // that the refusal moved it.
    w->pasajeros->setFocus();
    EXPECT_FALSE(w->grabar());
    // Exactly one message is expected, and the fatal check keeps first() from reading an empty
    // list.
    ASSERT_EQ(g_.guion.textos().size(), 1);
    EXPECT_EQ(g_.guion.textos().first().toStdString(), "El valor ingresado no es válido en Adquisición: se espera una fecha (dd/mm/aaaa o aaaa-mm-dd)");
    EXPECT_EQ(w->focusWidget(), w->adquisicion);
    // The record is untouched: the placa typed before the refusal was not copied.
    EXPECT_EQ(w->registro<Entidades::veh_vehiculos>().Placa().t(), "");

    // The column's entry limit is the box's.
    EXPECT_EQ(w->placa->maxLength(), Entidades::veh_vehiculos().columna(Entidades::veh_vehiculos().indice("Placa")).max_entrada);
    // The field's label is the row's.
    EXPECT_EQ(w->edicion().rotulo(w->adquisicion), QString::fromUtf8("Adquisición"));
}

}  // namespace
