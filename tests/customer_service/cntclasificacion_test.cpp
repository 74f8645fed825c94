// The problem and regulator-option pickers with their real choosers: each
// level opened with the key of the level above, a cancelled chooser, a level
// chosen again, the locked format, the deadline days, and both pickers bound
// to an interaction row like any box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QVBoxLayout>
#include <deque>
#include <functional>
#include <memory>

#include "core/contexto.h"
#include "core/entidades/entidades.h"
#include "core/mensajes.h"
#include "customer_service/cntclasificacion.h"
#include "customer_service/frm_selopcsunass.h"
#include "datos/customer_service/datos_atenclie.h"
#include "tests/comun/ayuda_ui.h"
#include "tests/comun/entorno.h"
#include "tests/comun/ventana_prueba.h"
#include "ui/base/campos.h"

// Failures show texts as texts.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

using cntrs_especificos::cntopcsunass;
using cntrs_especificos::cntproblem;
using controles_base::frm_seleccion;

void esperar() {
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

// A window holding the panel, shown, so that focus rules act.
struct Ventana {
    QWidget w;
    explicit Ventana(QWidget* panel) {
        panel->setParent(&w);
        auto* l = new QVBoxLayout(&w);
        l->addWidget(panel);
        l->addWidget(new controles_base::txt(&w));
        w.show();
        w.activateWindow();
        esperar();
    }
};

// What a chooser showed: its caption and the keys it offered, in order.
struct Abierta {
    QString titulo;
    QStringList claves;
};

// Runs a panel's step answering its chooser with `respuesta` ("X": closed
// without a choice); the chooser that opened, if one did.
std::optional<Abierta> con_respuesta(const QString& respuesta, const std::function<void()>& paso) {
    std::optional<Abierta> vista;
    prueba_ui::cuando_abra([&](QWidget* w) {
        auto* s = qobject_cast<frm_seleccion*>(w);
        if (!s) return;
        Abierta a{s->windowTitle(), {}};
        for (int i = 0; i < s->lista->count(); ++i) {
            s->lista->setCurrentRow(i);
            a.claves << s->lista->valor();
        }
        vista = a;
        if (respuesta == "X" || !s->lista->poner_valor(respuesta)) s->cerrar();
        else s->elegir();
    });
    paso();
    esperar();
    return vista;
}

// A step that must open no chooser at all.
bool sin_chooser(const std::function<void()>& paso) {
    prueba_ui::Vigia vigia;
    paso();
    esperar();
    return vigia.mostradas.empty();
}

class Selectores : public prueba_ui::VentanaConUsuario {
protected:
    void SetUp() override {
        VentanaConUsuario::SetUp();
        if (HasFatalFailure()) return;
        // Two groups of their own: the first with an active and an inactive
        // problem, the second with one.
        g1 = prueba::clave_unica("P", 5);
        g2 = prueba::clave_unica("P", 5);
        problema(g1, "G", "GRUPO DE PRUEBA UNO", 1);
        problema(g2, "G", "GRUPO DE PRUEBA DOS", 1);
        problema(g1 + "00001", "D", "FUGA EN LA CONEXION", 1);
        problema(g1 + "00002", "D", "ANTIGUA FALTA DE AGUA", 0);
        problema(g2 + "00003", "D", "RECIBO ELEVADO", 1);
        // Format 97 of the tests' own, the same in every process.
        opcion("97", "F", "FORMATO DE PRUEBA", 0);
        opcion("9701", "T", "TITULO B", 0);
        opcion("9702", "T", "TITULO A", 0);
        opcion("970101", "S", "SUBTITULO UNO", 0);
        opcion("970102", "S", "SUBTITULO DOS", 0);
        opcion("97010101", "O", "OPCION CINCO DIAS", 5);
        opcion("97010102", "O", "OPCION SIETE DIAS", 7);
        opcion("97010201", "O", "OPCION NUEVE DIAS", 9);
        // Format 01, which the attention request locks, with a title of the tests.
        opcion("01", "F", "FORMATO 01", 0);
        opcion("01Z9", "T", "TITULO DE PRUEBA DEL 01", 0);
        formato01 = Datos::AtenClie().cargar<Entidades::atc_opssunass>("01").Descripcion().t().trimmed();
        // Rows another process wrote first were refused with a message.
        g_.guion.mostrados.clear();
    }

    static void problema(const QString& id, const char* tipo, const char* desc, int estado) {
        Entidades::atc_problem_solatenc p;
        p.Id_Registro() = id;
        p.Tipo() = tipo;
        p.Descripcion() = desc;
        p.Estado() = estado;
        prueba_ui::asegurar(p);
    }
    static void opcion(const char* id, const char* tipo, const char* desc, int dias) {
        Entidades::atc_opssunass o;
        o.Id_Opcion() = id;
        o.Formato() = QStringLiteral("F") + QString::fromLatin1(id).left(2);
        o.Mostrar() = "";
        o.Tipo_Opcion() = tipo;
        o.Descripcion() = desc;
        o.Itinerario() = 0;
        o.DiaPlazo_Solic() = dias;
        o.DiaPlazo_Recla() = dias * 2;
        prueba_ui::asegurar(o);
    }

    QString g1, g2, formato01;
};

// The state of a panel as a host sees it: keys, texts, days.
QString estado(const cntproblem& p) {
    return p.Id_Grupo + "|" + p.Id_Problema + " / " + p.txtGrupo->text() + "|" + p.TxtProblema->text();
}
QString estado(const cntopcsunass& p) {
    return QStringList{p.Id_Formato, p.Id_Titulo, p.Id_Subtitulo, p.Id_Opcion}.join('|') + " / " +
           QStringList{p.txtFormato->text(), p.txtTitulo->text(), p.TxtSubTitulo->text(), p.TxtOpciones->text()}.join('|') +
           " / " + QString::number(p.Dias);
}

TEST_F(Selectores, ProblemaPorGrupoYDetalle) {
    auto* p = new cntproblem;
    Ventana v(p);
    EXPECT_EQ(p->Btnimg1->objectName(), "Btnimg1");
    EXPECT_TRUE(p->txtGrupo->isReadOnly());
    EXPECT_TRUE(p->TxtProblema->isReadOnly());

    struct Paso {
        const char* caso;
        std::function<void()> accion;
        QString respuesta;  // empty: the step must open no chooser
        QString titulo;
        QStringList ofrecidas;  // empty: not checked
        QString queda;
        bool problema_abierto;
    };
    const Paso pasos[] = {
        {"un grupo cancelado deja X y el problema cerrado", [&] { p->buscar_grupo(); }, "X",
         "Busqueda de Grupo de Problematica", {}, "X| / |", false},
        {"sin grupo el problema no abre", [&] { p->buscar_problema(); }, "", "", {}, "X| / |", false},
        {"un grupo", [&] { p->buscar_grupo(); }, g1, "Busqueda de Grupo de Problematica", {}, g1 + "| / GRUPO DE PRUEBA UNO|",
         true},
        // Only the group's problems, inactive ones too, by description.
        {"un problema del grupo", [&] { p->buscar_problema(); }, g1 + "00001", "Busqueda de Problematica",
         {g1 + "00002", g1 + "00001"}, g1 + "|" + g1 + "00001 / GRUPO DE PRUEBA UNO|FUGA EN LA CONEXION", true},
        {"un problema cancelado", [&] { p->buscar_problema(); }, "X", "Busqueda de Problematica", {},
         g1 + "|X / GRUPO DE PRUEBA UNO|", true},
        {"el problema otra vez", [&] { p->buscar_problema(); }, g1 + "00001", "Busqueda de Problematica", {},
         g1 + "|" + g1 + "00001 / GRUPO DE PRUEBA UNO|FUGA EN LA CONEXION", true},
        {"otro grupo vacía el problema", [&] { p->buscar_grupo(); }, g2, "Busqueda de Grupo de Problematica", {}, g2 + "| / GRUPO DE PRUEBA DOS|", true},
    };
    for (const Paso& paso : pasos) {
        SCOPED_TRACE(paso.caso);
        if (paso.respuesta.isEmpty()) {
            EXPECT_TRUE(sin_chooser(paso.accion));
        } else {
            const auto abierta = con_respuesta(paso.respuesta, paso.accion);
            ASSERT_TRUE(abierta);
            EXPECT_EQ(abierta->titulo, paso.titulo);
            if (!paso.ofrecidas.isEmpty()) {
                EXPECT_EQ(abierta->claves, paso.ofrecidas);
            }
            if (paso.titulo.startsWith("Busqueda de Grupo")) {
                EXPECT_TRUE(abierta->claves.contains(g1) && abierta->claves.contains(g2));
                EXPECT_FALSE(abierta->claves.contains(g1 + "00001")) << "groups only";
            }
        }
        EXPECT_EQ(estado(*p), paso.queda);
        EXPECT_EQ(p->nivel_abierto(1), paso.problema_abierto);
        if (!paso.problema_abierto) {
            p->Btnimg2->setFocus();
            esperar();
            EXPECT_FALSE(p->Btnimg2->hasFocus());
        }
    }
    for (const auto& m : g_.guion.mostrados) ADD_FAILURE() << "a message of the panel: " << m.texto.toStdString();
}

TEST_F(Selectores, OpcionEnCuatroNivelesConSusDias) {
    auto* p = new cntopcsunass;
    Ventana v(p);
    EXPECT_TRUE(p->Btnimg1->isEnabled());
    struct Paso {
        const char* caso;
        std::function<void()> accion;
        QString respuesta;
        QString titulo;
        QStringList ofrecidas;
        QString queda;
        bool valor_vacio;
    };
    const Paso pasos[] = {
        {"el título no abre sin formato", [&] { p->buscar_titulo(); }, "", "", {}, "||| / ||| / 0", true},
        {"un formato", [&] { p->buscar_formato(); }, "97", "Busqueda de Formato Sunass", {},
         "97||| / FORMATO DE PRUEBA||| / 0", true},
        // Titles of the format only, by description.
        {"un título", [&] { p->buscar_titulo(); }, "9701", "Busqueda de Titulo", {"9702", "9701"},
         "97|9701|| / FORMATO DE PRUEBA|TITULO B|| / 0", true},
        {"un subtítulo", [&] { p->buscar_subtitulo(); }, "970101", "Busqueda de SubTitulo", {"970102", "970101"},
         "97|9701|970101| / FORMATO DE PRUEBA|TITULO B|SUBTITULO UNO| / 0", true},
        {"una opción fija los días", [&] { p->buscar_opcion(); }, "97010101", QString::fromUtf8("Busqueda de Opción Sunass"),
         {"97010101", "97010102"}, "97|9701|970101|97010101 / FORMATO DE PRUEBA|TITULO B|SUBTITULO UNO|OPCION CINCO DIAS / 5",
         false},
        {"una opción cancelada deja X y los días", [&] { p->buscar_opcion(); }, "X", "", {},
         "97|9701|970101|X / FORMATO DE PRUEBA|TITULO B|SUBTITULO UNO| / 5", true},
        {"otra opción", [&] { p->buscar_opcion(); }, "97010102", "", {},
         "97|9701|970101|97010102 / FORMATO DE PRUEBA|TITULO B|SUBTITULO UNO|OPCION SIETE DIAS / 7", false},
        {"otro subtítulo vacía la opción, los días quedan", [&] { p->buscar_subtitulo(); }, "970102", "", {},
         "97|9701|970102| / FORMATO DE PRUEBA|TITULO B|SUBTITULO DOS| / 7", true},
        {"otro formato vacía todo", [&] { p->buscar_formato(); }, "X", "", {}, "X||| / ||| / 7", true},
    };
    for (const Paso& paso : pasos) {
        SCOPED_TRACE(paso.caso);
        if (paso.respuesta.isEmpty()) {
            EXPECT_TRUE(sin_chooser(paso.accion));
        } else {
            const auto abierta = con_respuesta(paso.respuesta, paso.accion);
            ASSERT_TRUE(abierta);
            if (!paso.titulo.isEmpty()) {
                EXPECT_EQ(abierta->titulo, paso.titulo);
            }
            if (!paso.ofrecidas.isEmpty()) {
                EXPECT_EQ(abierta->claves, paso.ofrecidas);
            }
            if (paso.titulo == "Busqueda de Formato Sunass") {
                EXPECT_TRUE(abierta->claves.contains("97"));
                EXPECT_FALSE(abierta->claves.contains("00")) << "the no-format row";
            }
        }
        EXPECT_EQ(estado(*p), paso.queda);
        EXPECT_EQ(p->campo_vacio(), paso.valor_vacio);
    }
}

TEST_F(Selectores, SoloUnFormatoFijaElFormato) {
    auto* p = new cntopcsunass(nullptr, 1);
    Ventana v(p);
    EXPECT_EQ(p->Solo_un_formato, "01");
    EXPECT_EQ(p->Id_Formato, "01");
    EXPECT_EQ(p->txtFormato->text(), formato01);
    EXPECT_FALSE(p->Btnimg1->isEnabled());
    EXPECT_TRUE(sin_chooser([&] { p->buscar_formato(); }));
    EXPECT_EQ(p->Id_Formato, "01");

    const auto abierta = con_respuesta("01Z9", [&] { p->buscar_titulo(); });
    ASSERT_TRUE(abierta);
    EXPECT_EQ(abierta->titulo, "Busqueda de Titulo");
    EXPECT_TRUE(abierta->claves.contains("01Z9"));
    for (const QString& k : abierta->claves) EXPECT_TRUE(k.startsWith("01") && k.size() == 4) << k.toStdString();
    EXPECT_EQ(p->Id_Titulo, "01Z9");
    EXPECT_EQ(p->txtTitulo->text(), "TITULO DE PRUEBA DEL 01");

    // An option of another format is not offered; an empty record shown
    // through the binding keeps the locked format.
    EXPECT_FALSE(p->poner_campo(Valor(QStringLiteral("97010201"))));
    EXPECT_EQ(estado(*p), "01||| / " + formato01 + "||| / 0");
    EXPECT_TRUE(p->poner_campo(Valor(QString())));
    EXPECT_EQ(estado(*p), "01||| / " + formato01 + "||| / 0");
    EXPECT_FALSE(p->Btnimg1->isEnabled());
}

// Both pickers take a stored row's keys and give them back like boxes; a key
// with no row shows nothing and the required field's message stops the save.
TEST_F(Selectores, EnlazadosAUnRegistroComoCualquierCaja) {
    auto* problema = new cntproblem;
    auto* opcion = new cntopcsunass;
    QWidget w;
    problema->setParent(&w);
    opcion->setParent(&w);
    controles_base::edicion_registro e(QStringLiteral("atc_interaccion_registros"));
    e.agregar(nullptr, problema, {.rotulo = "Problema", .columna = "Id_DescProblema", .requerido = "Seleccione problema"});
    e.agregar(nullptr, opcion, {.rotulo = "Opción", .columna = "Id_Opcion_Sunass", .requerido = "Seleccione opción"});

    Entidades::atc_interaccion_registros r;
    r.Id_DescProblema() = g2 + "00003";
    r.Id_Opcion_Sunass() = "97010201";
    e.a_controles(r);
    EXPECT_EQ(estado(*problema), g2 + "|" + g2 + "00003 / GRUPO DE PRUEBA DOS|RECIBO ELEVADO");
    EXPECT_EQ(estado(*opcion), "97|9701|970102|97010201 / FORMATO DE PRUEBA|TITULO B|SUBTITULO DOS|OPCION NUEVE DIAS / 9");
    EXPECT_TRUE(e.requeridos());

    Entidades::atc_interaccion_registros copia;
    ASSERT_TRUE(e.a_registro(copia));
    EXPECT_EQ(copia.Id_DescProblema().t().trimmed(), g2 + "00003");
    EXPECT_EQ(copia.Id_Opcion_Sunass().t(), "97010201");

    // A problem the catalogue does not hold: nothing shown, the save stops.
    EXPECT_FALSE(problema->poner_campo(Valor(g2 + "99999")));
    EXPECT_EQ(estado(*problema), g2 + "| / GRUPO DE PRUEBA DOS|");
    EXPECT_FALSE(e.requeridos());
    EXPECT_EQ(ultimo(), "Seleccione problema");

    Entidades::atc_interaccion_registros vacio;
    e.a_controles(vacio);
    EXPECT_EQ(estado(*problema), "| / |");
    EXPECT_EQ(estado(*opcion), "||| / ||| / 9");
}

}  // namespace
