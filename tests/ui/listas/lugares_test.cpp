// The district and area-position-staff pickers against the test server:
// typed codes, registered or not, covered or not, the choosers closed without
// a choice, and the three-level cascade.
#include <gtest/gtest.h>

#include <QApplication>
#include <QVBoxLayout>
#include <deque>

#include "core/contexto.h"
#include "core/entidades/entidades.h"
#include "core/mensajes.h"
#include "tests/comun/ayuda_ui.h"
#include "tests/comun/entorno.h"
#include "ui/base/frm_base.h"
#include "ui/base/ventanas.h"
#include "datos/registry/datos_generales.h"
#include "ui/listas/lugares.h"

namespace {
using namespace cntrs_especificos;
using prueba_ui::clave_unica;

struct Ventana {
    QWidget w;
    controles_base::txt* otro;
    explicit Ventana(QWidget* panel) {
        panel->setParent(&w);
        otro = new controles_base::txt(&w);
        auto* l = new QVBoxLayout(&w);
        l->addWidget(panel);
        l->addWidget(otro);
        w.show();
        w.activateWindow();
        QApplication::processEvents();
    }
};

void esperar() {
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

// A chooser that hands back the next scripted answer and records its arguments.
struct Guion {
    std::deque<QVariant> respuestas;
    std::vector<QVariantList> pedidos;
};
template <int N>
struct frm_elige : controles_base::frm_base {
    static inline Guion guion;
    bool iniciar(const QVariantList& a) override {
        guion.pedidos.push_back(a);
        retorno = guion.respuestas.empty() ? QVariant(QStringLiteral("X")) : guion.respuestas.front();
        if (!guion.respuestas.empty()) guion.respuestas.pop_front();
        QTimer::singleShot(0, this, [this] { cerrar(); });
        return true;
    }
};
using frm_arbol_todos = frm_elige<1>;
using frm_arbol_cubiertos = frm_elige<2>;
using frm_niveles = frm_elige<3>;
using frm_periodos = frm_elige<4>;
ventanas::Registro<frm_arbol_todos> r1("frm_ubigeo");
ventanas::Registro<frm_arbol_cubiertos> r2("frm_sel_ubigeo_coberturado");
ventanas::Registro<frm_niveles> r3("frm_lista_areacargopersn");
ventanas::Registro<frm_periodos> r4("frm_sel_periodo");

// A district of its own, 97 and four digits, under its department (two digits) and province (four).
QString distrito(const QString& nombre, int cobertura) {
    const QString codigo = "97" + QString::number(prueba::numero_unico() % 9000 + 1000);
    Datos::aa_clase_base_datos_aa d;
    for (const auto& [id, desc, tipo, cob] : std::vector<std::tuple<QString, QString, QString, int>>{
             {codigo.left(2), "DEPTO DE PRUEBA", "DP", 0},
             {codigo.left(4), "PROV DE PRUEBA", "PV", 0},
             {codigo, nombre, "DT", cobertura}}) {
        if (d.cargar<Entidades::gen_ubigeo>(id).Valido) continue;  // another case's department or province
        Entidades::gen_ubigeo u;
        u.Id_Ubigeo() = id;
        u.Descripcion() = desc;
        u.Tipo() = tipo;
        u.Cobertura() = cob;
        d.insertar(u);
    }
    return codigo;
}

class Lugares : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIERE_SERVIDOR();
        ASSERT_TRUE(preparar_contexto());
    }
    mensajes::GuionActivo g_;
};

TEST_F(Lugares, UbigeoTecleadoCincoDigitosRegistradoONo) {
    const QString cubierto = distrito("DISTRITO ALTO", 1);
    g_.guion.mostrados.clear();  // a department written by a case beside this one
    auto* p = new cntubigeo;
    Ventana v(p);
    p->TxtIdUbigeo->setFocus();
    esperar();
    p->TxtIdUbigeo->setText(cubierto);
    ASSERT_TRUE(p->Cargar_ubigeo());
    EXPECT_TRUE(p->LbUbigeo->text().contains("DISTRITO ALTO"));

    // Five digits: the name goes while typing, and the box cannot be left.
    p->TxtIdUbigeo->setFocus();
    esperar();
    p->TxtIdUbigeo->backspace();
    emit p->TxtIdUbigeo->textEdited(p->TxtIdUbigeo->text());
    EXPECT_EQ(p->LbUbigeo->text(), "");
    v.otro->setFocus();
    esperar();
    EXPECT_TRUE(p->TxtIdUbigeo->hasFocus());
    EXPECT_EQ(g_.guion.contar("mensaje"), 0);

    // Six digits nobody registered: the message, the box emptied.
    p->TxtIdUbigeo->setText("979999");
    v.otro->setFocus();
    esperar();
    EXPECT_EQ(g_.guion.textos().value(0), QString::fromUtf8("El código de ubigeo ingresado no esta registrado"));
    EXPECT_EQ(p->TxtIdUbigeo->text(), "");

    // Empty: accepted, no name.
    p->TxtIdUbigeo->setFocus();
    esperar();
    v.otro->setFocus();
    esperar();
    EXPECT_TRUE(v.otro->hasFocus());
    EXPECT_FALSE(p->Cargar_ubigeo());

    // The tree: "X" leaves the panel empty; a district is shown.
    frm_arbol_todos::guion.respuestas = {QStringLiteral("X"), cubierto};
    p->buscar();
    EXPECT_EQ(p->valor(), "");
    p->buscar();
    EXPECT_EQ(p->valor(), cubierto);

    // Only digits enter the box, as typed one at a time.
    p->TxtIdUbigeo->clear();
    for (const QChar c : QStringLiteral("97A-1 2"))
        p->TxtIdUbigeo->insert(QString(c));
    EXPECT_EQ(p->TxtIdUbigeo->text(), "9712");

    // Without selector: locked, no search button.
    auto* fijo = new cntubigeo(nullptr, true);
    Ventana v2(fijo);
    EXPECT_FALSE(fijo->isEnabled());
    EXPECT_FALSE(fijo->boton->isVisible());
    fijo->TxtIdUbigeo->setText(cubierto);
    EXPECT_TRUE(fijo->Cargar_ubigeo());
}

TEST_F(Lugares, DistritoCubiertoSinCoberturaONoRegistrado) {
    const QString cubierto = distrito("DISTRITO SERVIDO", 1);
    const QString sin_servicio = distrito("DISTRITO SECO", 0);
    struct Caso {
        QString codigo;
        const char* mensaje;  // nullptr: shown
        const char* nombre;
    };
    for (const Caso& c : {Caso{cubierto, nullptr, "DISTRITO SERVIDO"},
                          Caso{sin_servicio, "El Distrito no esta cuberturado para el servicio", ""},
                          Caso{"979998", "Código de Ubigeo no registrado", ""}}) {
        SCOPED_TRACE(c.codigo.toStdString());
        g_.guion.mostrados.clear();
        cntubgcobertura p;
        p.txtIdUbigeo->setText(c.codigo);
        EXPECT_EQ(p.Cargar_ubigeo(), c.mensaje == nullptr);
        EXPECT_EQ(p.txtDescripcion->text(), QString::fromUtf8(c.nombre));
        if (c.mensaje) {
            EXPECT_EQ(g_.guion.textos(), QStringList{QString::fromUtf8(c.mensaje)});
            EXPECT_EQ(p.txtIdUbigeo->text(), "");
        } else {
            EXPECT_EQ(p.txtIdUbigeo->text(), c.codigo);
        }
    }
    // A code of the wrong length is ignored; the tree closed without a
    // choice, or on a province, leaves the panel empty and says nothing.
    cntubgcobertura p;
    p.txtIdUbigeo->setText(cubierto);
    ASSERT_TRUE(p.Cargar_ubigeo());
    p.txtIdUbigeo->setText("9701");
    EXPECT_FALSE(p.Cargar_ubigeo());
    EXPECT_EQ(p.txtDescripcion->text(), "DISTRITO SERVIDO");
    for (const QVariant& r : {QVariant(false), QVariant(QString()), QVariant(QStringLiteral("X"))}) {
        g_.guion.mostrados.clear();
        frm_arbol_cubiertos::guion.respuestas = {r};
        p.buscar();
        EXPECT_EQ(p.txtIdUbigeo->text(), "");
        EXPECT_EQ(p.txtDescripcion->text(), "");
        EXPECT_EQ(g_.guion.contar("mensaje"), 0);
    }
    frm_arbol_cubiertos::guion.respuestas = {cubierto};
    p.buscar();
    EXPECT_EQ(p.txtDescripcion->text(), "DISTRITO SERVIDO");
}

TEST_F(Lugares, AreaCargoPersonaEnCascada) {
    Datos::aa_clase_base_datos_aa d;
    Entidades::rhs_areas a1, a2;
    for (auto* a : {&a1, &a2}) {
        a->Id_Area() = clave_unica("A", 10);
        a->Desc_Larga() = "AREA " + a->Id_Area().t();
        a->Estado() = 1;
        ASSERT_GT(d.insertar(*a), 0);
    }
    Entidades::rhs_cargos c;
    c.Id_Cargo() = clave_unica("C", 10);
    c.Id_Area() = a1.Id_Area();
    c.Desc_Larga() = "CARGO " + c.Id_Cargo().t();
    c.Estado() = 1;
    ASSERT_GT(d.insertar(c), 0);
    Entidades::rhs_personal per;
    per.Id_Personal() = clave_unica("P", 10);
    per.Nombres() = " ANA ";
    per.ApePat() = "TORRES";
    per.ApeMat() = "VEGA";
    ASSERT_GT(d.insertar(per), 0);

    auto* p = new cntareacargopers;
    Ventana v(p);
    auto& g = frm_niveles::guion;
    g.pedidos.clear();
    g.respuestas = {a1.Id_Area().t(), c.Id_Cargo().t(), per.Id_Personal().t()};
    p->elegir_area();
    p->elegir_cargo();
    p->elegir_personal();
    ASSERT_EQ(g.pedidos.size(), 3u);
    EXPECT_EQ(g.pedidos[0], QVariantList{"A"});
    EXPECT_EQ(g.pedidos[1], (QVariantList{"C", a1.Id_Area().t()}));
    EXPECT_EQ(g.pedidos[2], (QVariantList{"P", a1.Id_Area().t() + "|" + c.Id_Cargo().t()}));
    EXPECT_EQ(p->txtArea->text(), a1.Desc_Larga().t());
    EXPECT_EQ(p->TxtCargo->text(), c.Desc_Larga().t());
    EXPECT_EQ(p->TxtPersonal->text(), "ANA TORRES VEGA");

    // A new area empties the position and the person.
    g.respuestas = {a2.Id_Area().t()};
    p->elegir_area();
    EXPECT_EQ(p->Id_Area, a2.Id_Area().t());
    EXPECT_EQ(p->Id_Cargo, "");
    EXPECT_EQ(p->valor_campo().t(), "");
    EXPECT_EQ(p->TxtCargo->text(), "");
    EXPECT_EQ(p->TxtPersonal->text(), "");

    // A cancelled position: "X", and the person button refuses the focus.
    g.respuestas = {QVariant(false)};
    p->elegir_cargo();
    EXPECT_EQ(p->Id_Cargo, "X");
    EXPECT_EQ(p->TxtCargo->text(), "");
    p->BtnPersonal->setFocus();
    esperar();
    EXPECT_FALSE(p->BtnPersonal->hasFocus());
    g.pedidos.clear();
    p->elegir_personal();
    EXPECT_TRUE(g.pedidos.empty()) << "no person is asked for without a position";

    // A cancelled area: the position button refuses the focus as well.
    g.respuestas = {QStringLiteral("X")};
    p->elegir_area();
    EXPECT_EQ(p->Id_Area, "X");
    p->BtnCargo->setFocus();
    esperar();
    EXPECT_FALSE(p->BtnCargo->hasFocus());
}

TEST_F(Lugares, PeriodoElegidoYUnaSegundaEleccionCancelada) {
    const Cursor periodos = Datos::Generales().listado_periodos();
    ASSERT_GE(periodos.filas(), 2) << "the calendar of the seed";
    const QString primero = periodos.texto(0, "Id_Periodo"), nombre = periodos.texto(0, "Per_Largo");

    cntperiodo p;
    EXPECT_FALSE(p.Cargar_periodo()) << "no period yet";
    p.Permitir_futuros = true;
    auto& g = frm_periodos::guion;
    g.pedidos.clear();
    g.respuestas = {primero};
    p.BtnBuscar->click();
    EXPECT_EQ(g.pedidos, std::vector<QVariantList>{QVariantList{true}});
    EXPECT_EQ(p.valor_campo().t(), primero);
    EXPECT_EQ(p.txtNomPeriodo->text(), nombre);

    // Closed without a choice, or with no text at all: "X", the name shown before stays.
    for (const QVariant& cancelada : {QVariant(QStringLiteral("X")), QVariant(false)}) {
        g.respuestas = {cancelada};
        p.BtnBuscar->click();
        EXPECT_EQ(p.valor_campo().t(), "X");
        EXPECT_EQ(p.txtNomPeriodo->text(), nombre);
    }
    // A period the calendar does not have leaves the name as it was.
    EXPECT_TRUE(p.poner_campo(Valor("000013")));
    EXPECT_EQ(p.txtNomPeriodo->text(), nombre);
}

}  // namespace
