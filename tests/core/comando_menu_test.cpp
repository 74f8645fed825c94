#include <gtest/gtest.h>

#include <QVariant>

#include "core/comando_menu.h"
#include "core/decimal.h"

namespace {
using comando_menu::Accion;
using comando_menu::analizar;

std::string s(const QString& t) { return t.toStdString(); }

// How an argument reads back, kind and value: "T:CAT30", "N:12", "D:-3.5", "L:1".
QString describir(const QVariant& v) {
    if (v.typeId() == QMetaType::QString) return "T:" + v.toString();
    if (v.typeId() == QMetaType::Bool) return QString("L:") + (v.toBool() ? "1" : "0");
    if (v.typeId() == QMetaType::LongLong) return "N:" + QString::number(v.toLongLong());
    if (v.typeId() == QMetaType::fromType<Decimal>().id()) return "D:" + v.value<Decimal>().texto();
    return QString("?:") + v.typeName();
}

struct Aceptado {
    const char* comando;
    Accion::Tipo tipo;
    const char* nombre;
    QStringList argumentos;
};

TEST(ComandoMenu, FormasAceptadas) {
    const Aceptado casos[] = {
        {" Do Form frm_tcomun With 'CAT30'", Accion::Tipo::Form, "frm_tcomun", {"T:CAT30"}},
        {"do form x with \"a\", 12, -3.5, .T.", Accion::Tipo::Form, "x", {"T:a", "N:12", "D:-3.5", "L:1"}},
        {" Do x With 'a'", Accion::Tipo::Programa, "x", {"T:a"}},
        {" Do cambiar_modulo With '02'", Accion::Tipo::Programa, "cambiar_modulo", {"T:02"}},
        {" Do Form frm_estaciones", Accion::Tipo::Form, "frm_estaciones", {}},
        {"DO FORM Frm_Sel_Periodo WITH .f.", Accion::Tipo::Form, "Frm_Sel_Periodo", {"L:0"}},
        {" Do generar_menu_basico ", Accion::Tipo::Programa, "generar_menu_basico", {}},
        // Blanks and tabs around the parts, an empty text, the other quote inside a text.
        {"  Do\tForm   x   With  ''  ,\t\"it's\" ,'say \"hi\"'  ", Accion::Tipo::Form, "x", {"T:", "T:it's", "T:say \"hi\""}},
        // What a text holds is never read as code.
        {" Do x With 'a; Do y', '&macro', '1+2'", Accion::Tipo::Programa, "x", {"T:a; Do y", "T:&macro", "T:1+2"}},
        {" Do x With +7, .5, 10.25, -0.010", Accion::Tipo::Programa, "x", {"N:7", "D:0.5", "D:10.25", "D:-0.010"}},
        // "Form" is the keyword only as a whole word: this runs the program Formulario.
        {" Do Formulario", Accion::Tipo::Programa, "Formulario", {}},
        {" Do x_1 With 123456789012345", Accion::Tipo::Programa, "x_1", {"N:123456789012345"}},
    };
    for (const auto& c : casos) {
        QString motivo;
        const auto a = analizar(QString::fromUtf8(c.comando), &motivo);
        ASSERT_TRUE(a.has_value()) << c.comando << " -> " << s(motivo);
        EXPECT_EQ(a->tipo, c.tipo) << c.comando;
        EXPECT_EQ(s(a->nombre), c.nombre) << c.comando;
        QStringList leidos;
        for (const auto& v : a->argumentos) leidos << describir(v);
        EXPECT_EQ(leidos, c.argumentos) << c.comando << ": " << s(leidos.join(" | "));
    }
}

TEST(ComandoMenu, TodoLoDemasSeRechazaConMotivo) {
    const char* casos[] = {
        "",
        "   ",
        "Do",
        "Do Form",
        "Do Form ",
        "Form x",
        "Dox",
        "Run x",
        "x = 1",
        "Do Form x With y",                 // a variable
        "Do Form x With 'a', y",
        "Do Form x; Do y",                  // a second statement
        "Do Form x With 'a'; Do y",
        "Do Form x\nDo y",
        "Do Form x With 'a'\r\nQuit",
        "Do Form x With 1+2",               // an expression
        "Do Form x With (1)",
        "Do Form x With -'a'",
        "Do x With 'a' + 'b'",
        "Do x With Date()",
        "Do x With .T. .F.",
        "Do x With .X.",
        "Do x With .T.x",
        "Do x With 'abc",                   // unbalanced quotes
        "Do x With \"abc'",
        "Do x With 'a''b'",
        "Do x With",                        // With without arguments
        "Do x With ",
        "Do x With 'a',",
        "Do x With ,'a'",
        "Do x With 'a',,'b'",
        "Do x With 1.2.3",
        "Do x With 12abc",
        "Do x With .",
        "Do x With -",
        "Do x With 99999999999999999999",   // beyond an exact whole number
        "Do x Withy 'a'",
        "Do x 'a'",                         // trailing text
        "Do x y",
        "Do Form x Name y",
        "Do x In y",
        "Do Form x To lcResultado",
        "Do x && comentario",
        "Do &lcPrograma",                   // a macro in place of the name
        "Do (lcPrograma)",
        "Do frm.x",
        "Do x.prg",
        "Do Form c:\\prg\\x.scx",
        "Do frm_año",                       // a name is ASCII letters, digits and _
        "Do Form x With 'a' Do y",
    };
    for (const char* c : casos) {
        QString motivo;
        const auto a = analizar(QString::fromUtf8(c), &motivo);
        EXPECT_FALSE(a.has_value()) << "aceptado: [" << c << "] como " << s(a ? a->nombre : QString());
        EXPECT_FALSE(motivo.isEmpty()) << c;
    }
    // Without a place for the reason the answer is the same.
    EXPECT_FALSE(analizar("Do Form x With y").has_value());
}

}  // namespace
