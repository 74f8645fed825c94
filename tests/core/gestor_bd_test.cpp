/*
 * Builds stored procedure calls from typed values and checks both the text produced and what the
 * server does with it. A MySql object takes the procedure name first, then its parameters in
 * order; generar_comando joins them into the Call text and ejecuta sends it over a connection
 * handle. The Gestor tests compare that text, or the refusals, without a server. The
 * GestorServidor tests write a row with prueba_guardar and read it back with prueba_leer, or
 * provoke an error with prueba_fallar. Messages meant for the operator are captured while a
 * mensajes::GuionActivo is in scope.
 */
#include <gtest/gtest.h>

#include <QDateTime>

#include "core/cnxbd.h"
#include "core/contexto.h"
#include "core/gestor_bd.h"
#include "core/mensajes.h"
#include "core/texto.h"
#include "tests/comun/entorno.h"

namespace {
using Gestor_bd::MySql;

// Values of other kinds do not reach the builder at all.
template <typename T>
concept Aceptado = requires(MySql m, T v) { m.add_parametro(v); };
// Checked by the compiler: an added overload or implicit conversion that let a double or a
// QDateTime through would stop the build here, before any test runs.
static_assert(!Aceptado<QDateTime> && !Aceptado<double> && !Aceptado<QByteArray>);
static_assert(Aceptado<QString> && Aceptado<Decimal> && Aceptado<bool> && Aceptado<QDate> && Aceptado<Valor>);

// The two forms end differently: without parameters the text closes with ")" alone, with
// parameters it closes with ");".
TEST(Gestor, TextoDeLaSentencia) {
    MySql sin;
    sin.set_procedimiento("prgparametros_listado");
    ASSERT_TRUE(sin.generar_comando());
    EXPECT_EQ(sin.comando, "Call prgparametros_listado()");

    MySql m;
    m.set_procedimiento("proc");
    // A Decimal goes unquoted with the places it has. True is written 1 but false is written '',
    // not 0, and an invalid date becomes '1900-01-01'.
    m.add_parametro(*Decimal::leer("12.5"));
    m.add_parametro(true);
    m.add_parametro(false);
    m.add_parametro(QDate());
    m.add_parametro(QDate(2026, 4, 4));
    ASSERT_TRUE(m.generar_comando());
    EXPECT_EQ(m.comando, "Call proc(12.5,1,'','1900-01-01','2026-04-04');");
}

TEST(Gestor, TextosRecortadosComillasDobladasYCorteA240) {
    MySql m;
    m.set_procedimiento("  prg_generar_indice ");
    m.add_parametro("  SEG05  ");
    m.add_parametro("   ");
    m.add_parametro("O'Brien \\ fin");
    // The quote is the 240th character, so it survives the cut and is doubled afterwards, while
    // xyz is dropped. Cutting after the doubling could keep just half of the pair, and that lone
    // quote would join the closing one and leave the literal open.
    m.add_parametro(QString(239, 'a') + "'xyz");
    m.generar_comando();
    EXPECT_EQ(m.comando, "Call prg_generar_indice('SEG05','','O''Brien \\\\ fin','" + QString(239, 'a') + "''');");
}

TEST(Gestor, ValoresDeEntidad) {
    MySql m;
    m.set_procedimiento("p");
    // Unset and null differ: an unset value is written '' whatever the column, while a null takes
    // the neutral value of its column type, such as 0.00 for Dec2.
    m.add_parametro(Valor());                                          // unset
    m.add_parametro(Valor::nulo(), Entidades::TipoCol::Dec2);          // null number
    m.add_parametro(Valor::nulo(), Entidades::TipoCol::Fecha);         // null date
    m.add_parametro(Valor::nulo(), Entidades::TipoCol::Texto);         // null text
    m.add_parametro(Valor(7));
    m.generar_comando();
    EXPECT_EQ(m.comando, "Call p('',0.00,'1900-01-01','',7);");
}

// The limit counts characters, not QChar units. The emoji takes two units, so 239 letters plus one
// emoji are 241 units but 240 characters and go whole; the "b" after them is the 241st character
// and is lost. Trimming removes spaces alone, so tabs and line breaks at the ends stay.
TEST(Gestor, CorteEnCaracteresYRecorteSoloDeEspacios) {
    const QString emoji = QString::fromUtf8("\U0001F600");
    struct Caso {
        QString valor;
        QString enviado;
    };
    const Caso casos[] = {
        {QString(239, 'a') + emoji + "b", QString(239, 'a') + emoji},   // the 240th character is kept whole
        {QString(238, 'a') + emoji + emoji, QString(238, 'a') + emoji + emoji},
        {QString(240, QChar(0xE9)) + "x", QString(240, QChar(0xE9))},
        {"  dos  ", "dos"},
        {"\tuno\n", "\tuno\n"},
        {" \r\n ", "\r\n"},
    };
    for (const auto& c : casos) {
        MySql m;
        m.set_procedimiento("p");
        m.add_parametro(c.valor);
        m.generar_comando();
        // The expected text goes through texto::literal, so this test pins the cut and the
        // trimming and leaves the escaping to the test above.
        EXPECT_EQ(m.comando, "Call p(" + texto::literal(c.enviado) + ");") << c.valor.toStdString();
    }
}

// The column type decides how a value is read and written. Dates come day first or in ISO order
// and leave in ISO order. Decimals accept a comma, round half away from zero (1.505 gives 1.51,
// -1.505 gives -1.51) and are not padded, so -1,5 leaves as -1.5. Blank text and unset values give
// '' even for numbers and dates. With Ninguno a text that looks like a date is sent untouched.
TEST(Gestor, ValoresSegunSuColumna) {
    using Entidades::TipoCol;
    struct Caso {
        Valor valor;
        TipoCol tipo;
        const char* escrito;
    };
    const Caso casos[] = {
        {Valor("01/02/2026"), TipoCol::Fecha, "'2026-02-01'"},
        {Valor("1/2/2026"), TipoCol::Fecha, "'2026-02-01'"},
        {Valor(" 2026-02-01 "), TipoCol::Fecha, "'2026-02-01'"},
        {Valor(QDate(2026, 4, 4)), TipoCol::Fecha, "'2026-04-04'"},
        {Valor(""), TipoCol::Fecha, "''"},
        {Valor(), TipoCol::Fecha, "''"},
        {Valor("1,50"), TipoCol::Dec2, "1.50"},
        {Valor(" -1,5 "), TipoCol::Dec2, "-1.5"},
        {Valor("1.505"), TipoCol::Dec2, "1.51"},
        {Valor("-1.505"), TipoCol::Dec2, "-1.51"},
        {Valor("999999999999.99"), TipoCol::Dec2, "999999999999.99"},
        {Valor("0,1234567"), TipoCol::Dec6, "0.123457"},
        {Valor(" 7 "), TipoCol::Entero, "7"},
        {Valor("2147483647"), TipoCol::Entero, "2147483647"},
        {Valor("-2147483648"), TipoCol::Entero, "-2147483648"},
        {Valor(true), TipoCol::Entero, "1"},
        {Valor("   "), TipoCol::Dec2, "''"},
        {Valor(), TipoCol::Dec2, "''"},
        {Valor(12), TipoCol::Texto, "12"},
        {Valor("1,50"), TipoCol::Texto, "'1,50'"},
        {Valor("01/02/2026"), TipoCol::Ninguno, "'01/02/2026'"},
    };
    for (const auto& c : casos) {
        MySql m;
        m.set_procedimiento("p");
        EXPECT_TRUE(m.add_parametro(c.valor, c.tipo)) << c.valor.texto().toStdString();
        m.generar_comando();
        EXPECT_EQ(m.comando, QString("Call p(") + c.escrito + ");") << c.valor.texto().toStdString();
    }
}

// The cases sit just past the limits accepted above: 999999999999.99 fits Dec2 but 1000000000000
// does not, and Entero holds the 32-bit range, so 2147483648 is refused.
TEST(Gestor, ValorQueNoConvierteDetieneLaLlamada) {
    using Entidades::TipoCol;
    struct Caso {
        Valor valor;
        TipoCol tipo;
        const char* mostrado;   // the value as the message names it
    };
    const Caso casos[] = {
        {Valor("31/02/2026"), TipoCol::Fecha, "'31/02/2026'"},
        {Valor("2026-13-01"), TipoCol::Fecha, "'2026-13-01'"},
        {Valor("ayer"), TipoCol::Fecha, "'ayer'"},
        {Valor(5), TipoCol::Fecha, "'5'"},
        {Valor("1.234,56"), TipoCol::Dec2, "'1.234,56'"},
        {Valor("12 soles"), TipoCol::Dec2, "'12 soles'"},
        {Valor("1000000000000"), TipoCol::Dec2, "'1000000000000'"},
        {Valor("-1000000000000.00"), TipoCol::Dec2, "'-1000000000000.00'"},
        {Valor("2147483648"), TipoCol::Entero, "'2147483648'"},
        {Valor("-2147483649"), TipoCol::Entero, "'-2147483649'"},
        {Valor(QDate(2026, 4, 4)), TipoCol::Dec3, "'04/04/2026'"},
        {Valor(Decimal::invalido()), TipoCol::Ninguno, "''"},
    };
    for (const auto& c : casos) {
        mensajes::GuionActivo g;
        MySql m;
        m.set_procedimiento("p");
        EXPECT_FALSE(m.add_parametro(c.valor, c.tipo, "Monto_Cierre")) << c.mostrado;
        // A good parameter added after a bad one is still accepted, yet the refusal stays, so one
        // bad value is enough to stop the whole call.
        EXPECT_TRUE(m.add_parametro(QString("sigue")));
        EXPECT_TRUE(m.rechazo().contains("Monto_Cierre")) << m.rechazo().toStdString();
        EXPECT_TRUE(m.rechazo().contains(QString::fromUtf8(c.mostrado))) << m.rechazo().toStdString();
        // Whatever the handle, nothing is sent and the reason is shown.
        EXPECT_EQ(m.ejecuta(1), -1);
        EXPECT_TRUE(m.comando.isEmpty());
        // The reason appears once, when ejecuta is called; add_parametro just records it in
        // rechazo().
        EXPECT_EQ(g.guion.textos(), QStringList({m.rechazo()}));
    }
    MySql sin_columna;
    sin_columna.set_procedimiento("p");
    sin_columna.add_parametro("a");
    // With no column name given, the refusal names the argument by its position, counted from 1,
    // and the procedure.
    sin_columna.add_parametro(Valor("x"), TipoCol::Entero);
    EXPECT_TRUE(sin_columna.rechazo().startsWith("El argumento 2 de p")) << sin_columna.rechazo().toStdString();
}

TEST(Gestor, ErroresDeUso) {
    mensajes::GuionActivo g;
    MySql m;
    EXPECT_FALSE(m.set_procedimiento(""));
    EXPECT_FALSE(m.add_parametro("x"));
    EXPECT_FALSE(m.generar_comando());
    // Three calls failed but two messages were shown: not every refusal in this sequence speaks to
    // the operator.
    EXPECT_EQ(g.guion.textos(), QStringList({Gestor_bd::kSinProcedimientoParametro, Gestor_bd::kSinProcedimiento}));

    // Emptied so that the next comparison sees just the messages of n.
    g.guion.mostrados.clear();
    MySql n;
    n.set_procedimiento("prueba_sin_argumentos");
    // A negative handle means there is no connection. The integer form returns -1 and the cursor
    // form returns a failed cursor that still carries the requested name; each shows kSinConexion.
    EXPECT_EQ(n.ejecuta(-1), -1);
    const Cursor c = n.ejecuta(-1, "NCA_X");
    EXPECT_EQ(c.nombre(), "NCA_X");
    EXPECT_TRUE(c.fallido());
    EXPECT_EQ(g.guion.textos(), QStringList({Gestor_bd::kSinConexion, Gestor_bd::kSinConexion}));
}

TEST(Gestor, NombresDeCursorUnicos) {
    // A set drops repeats, so its size reaches 500 only if no name came out twice. Each name is
    // NCA_ plus nine more characters, 13 in all.
    QSet<QString> vistos;
    for (int i = 0; i < 500; ++i) {
        const QString n = Cursor::nuevo_nombre();
        EXPECT_TRUE(n.startsWith("NCA_"));
        EXPECT_EQ(n.size(), 13);
        vistos.insert(n);
    }
    EXPECT_EQ(vistos.size(), 500);
}

// One call on a connection of its own, as every data operation does.
Cursor llamar(MySql& m) {
    auto& c = *app().oConexion;
    c.conectar();
    // The handle is valid only between conectar and desconectar. Callers read the rows after the
    // connection is closed, so the cursor has to hold them by itself.
    Cursor r = m.ejecuta(c.cnx, Cursor::nuevo_nombre());
    c.desconectar();
    return r;
}

TEST(GestorServidor, ComillasBarrasAcentosYCorteLleganExactos) {
    REQUIERE_SERVIDOR();
    const QString textos[] = {"O'Brien", "C:\\ruta\\", "a''b\\\\c", QString::fromUtf8("ÑANDÚ áéíóú ¿¡ €"), QString(300, 'z')};
    for (const QString& t : textos) {
        MySql g;
        g.set_procedimiento("prueba_guardar");
        g.add_parametro(t);
        g.add_parametro(*Decimal::leer("1234.56"));
        g.add_parametro(QDate(2026, 4, 4));
        // The first call returns the Id of the stored row, and prueba_leer uses it to fetch that
        // same row over a second connection.
        const Cursor id = llamar(g);
        ASSERT_FALSE(id.fallido());
        ASSERT_EQ(id.filas(), 1);

        MySql l;
        l.set_procedimiento("prueba_leer");
        l.add_parametro(id.valor(0, "Id").numero());
        const Cursor r = llamar(l);
        ASSERT_EQ(r.filas(), 1);
        // left(240) counts QChar units, which equals characters here because none of these texts
        // leaves the basic plane; the next test needs primeros_caracteres instead.
        EXPECT_EQ(r.texto(0, "Texto"), t.left(240));
        EXPECT_EQ(r.valor(0, "Numero").numero(), *Decimal::leer("1234.56"));
        EXPECT_EQ(r.valor(0, "Numero").numero().texto(), "1234.56");
        EXPECT_EQ(r.valor(0, "Fecha").fecha(), QDate(2026, 4, 4));
    }
}

TEST(GestorServidor, CaracterFueraDelPlanoBasicoEnElCorteYControlesSeGuardan) {
    REQUIERE_SERVIDOR();
    const QString emoji = QString::fromUtf8("\U0001F600");
    // A cut at 240 units would split the emoji after its first half and send invalid text. The
    // second text begins with a tab and ends with a line break, and both must come back.
    const QString textos[] = {QString(239, 'a') + emoji + "resto", "\tcon tab\r\ny salto\n"};
    for (const QString& t : textos) {
        MySql g;
        g.set_procedimiento("prueba_guardar");
        g.add_parametro(t);
        g.add_parametro(Decimal(1));
        g.add_parametro(QDate(2026, 4, 4));
        const Cursor id = llamar(g);
        ASSERT_FALSE(id.fallido()) << "el servidor no rechaza la llamada";
        MySql l;
        l.set_procedimiento("prueba_leer");
        l.add_parametro(id.valor(0, "Id").numero());
        const Cursor r = llamar(l);
        ASSERT_EQ(r.filas(), 1);
        EXPECT_EQ(r.valor(0, "Texto").texto(), texto::primeros_caracteres(t, 240));
    }
}

TEST(GestorServidor, VaciosEnNumerosYFechasSeGuardan) {
    REQUIERE_SERVIDOR();
    MySql g;
    g.set_procedimiento("prueba_guardar");
    // All three parameters go as '', including the number and the date; they read back as 0 and as
    // an invalid date.
    g.add_parametro(Valor());
    g.add_parametro(Valor());
    g.add_parametro(Valor());
    const Cursor id = llamar(g);
    ASSERT_FALSE(id.fallido());
    MySql l;
    l.set_procedimiento("prueba_leer");
    l.add_parametro(id.valor(0, "Id").numero());
    const Cursor r = llamar(l);
    ASSERT_EQ(r.filas(), 1);
    EXPECT_EQ(r.valor(0, "Numero").numero(), Decimal(0));
    EXPECT_FALSE(r.valor(0, "Fecha").fecha().isValid()) << "la fecha cero se lee como fecha vacía";
}

TEST(GestorServidor, LlamadaRechazadaMuestraElErrorYDevuelveCursorFallido) {
    REQUIERE_SERVIDOR();
    mensajes::GuionActivo g;
    MySql m;
    m.set_procedimiento("prueba_fallar");
    const Cursor r = llamar(m);
    EXPECT_TRUE(r.fallido());
    EXPECT_TRUE(r.vacio());
    // Fatal on purpose, since the next line indexes the first message.
    ASSERT_EQ(g.guion.contar("aviso"), 1);
    EXPECT_TRUE(g.guion.mostrados[0].texto.contains("Falla provocada"));

    MySql sin;
    sin.set_procedimiento("prueba_fallar");
    auto& c = *app().oConexion;
    c.conectar();
    // The integer form reports through its sign: negative when the server refuses the call,
    // positive when it succeeds. The connection is opened by hand because llamar uses the cursor
    // form.
    EXPECT_LT(sin.ejecuta(c.cnx), 0);
    c.desconectar();

    MySql ok;
    ok.set_procedimiento("prueba_sin_argumentos");
    c.conectar();
    EXPECT_GT(ok.ejecuta(c.cnx), 0);
    c.desconectar();
}

}  // namespace
