/*
 * Exercises the data layer against a live database: entities are written through each table's
 * stored procedures, read back by key, by listing or by plain SQL, and compared by typed value.
 * The rows share tables with other tests and many are left behind, so keys come from clave_unica
 * and checks look only for their own rows. Refused data shows a message and gives a negative
 * result. A programming error ends the process instead, unless a NoFatales object is alive, in
 * which case the operation just fails.
 */
#include <gtest/gtest.h>

#include "core/comprobacion.h"
#include "core/contexto.h"
#include "core/datos_base.h"
#include "core/entidades/entidades.h"
#include "core/gestor_bd.h"
#include "core/mensajes.h"
#include "core/parametros.h"
#include "core/texto.h"
#include "tests/comun/entorno.h"
#include "tests/comun/sql_prueba.h"

namespace {
using Datos::aa_clase_base_datos_aa;

// A vehicle with the given id and plate, written through the generated insert.
void vehiculo(const QString& id, const QString& placa) {
    Entidades::veh_vehiculos v;
    v.Id_Vehiculo() = id;
    v.Placa() = placa;
    v.Descripcion() = "CAMIONETA " + id;
    v.Fec_Adquision() = QDate(2024, 5, 1);
    v.Estado() = 1;
    // A fatal assertion in a helper returns only from the helper. The calling test goes on and
    // then fails where it loads the row.
    ASSERT_GT(aa_clase_base_datos_aa().insertar(v), 0);
}

// The generated model and the database catalogue must agree on the columns, their order and which
// of them are keys, because other code pairs the two by position.
TEST(Catalogo, LasColumnasClaveSonLasDelModelo) {
    REQUIERE_SERVIDOR();
    prueba::Sql d;
    for (const QString& tabla : Entidades::tablas()) {
        const auto e = Entidades::crear(tabla);
        const Cursor c = d.obtener_estructura_tabla(tabla);
        // Checked before the loop, since the same index is used on both sides.
        ASSERT_EQ(c.filas(), e->num_campos()) << tabla.toStdString();
        for (int i = 0; i < c.filas(); ++i) {
            EXPECT_EQ(c.texto(i, "Nom_Columna"), QLatin1String(e->columna(i).nombre)) << tabla.toStdString();
            // The structure listing marks a key column with "*".
            EXPECT_EQ(c.texto(i, "Indice") == "*", e->columna(i).clave) << tabla.toStdString() << " " << e->columna(i).nombre;
        }
    }
    const Cursor tablas = d.obtener_tablas_bd();
    // A lower bound, since the database may hold tables outside the model. The model has 140: the
    // 138 counted in ModeloCompleto and the two it skips.
    EXPECT_GE(tablas.filas(), 140);
}

// Two kinds of empty result are told apart. A blank table or key gives an object with no columns
// at all, while a key that is not found gives the table's own entity with every field unset.
TEST(CargaDeRegistros, ArgumentosVaciosYClaveInexistente) {
    REQUIERE_SERVIDOR();
    prueba::Sql d;
    auto vacio = d.registro_a_objeto("seg_usuarios", "  ");
    EXPECT_FALSE(vacio->Valido);
    EXPECT_EQ(vacio->num_campos(), 0);
    EXPECT_FALSE(d.registro_a_objeto("", "US000")->Valido);

    auto falta = d.registro_a_objeto("seg_usuarios", "NO-EXISTE");
    EXPECT_FALSE(falta->Valido);
    EXPECT_EQ(falta->tabla(), "seg_usuarios");
    for (int i = 0; i < falta->num_campos(); ++i) EXPECT_TRUE(falta->campo(i).es_falso());
}

TEST(CargaDeRegistros, ClaveConComillaYSegundaColumnaClave) {
    REQUIERE_SERVIDOR();
    // The apostrophe in the key would end a quoted SQL literal early if it were not escaped on its
    // way to the server.
    const QString id = prueba::clave_unica("V'", 10), placa = prueba::clave_unica("P", 6);
    vehiculo(id, placa);
    prueba::Sql d;
    const auto por_id = d.cargar<Entidades::veh_vehiculos>(id);
    ASSERT_TRUE(por_id.Valido);
    EXPECT_EQ(por_id.Placa().t(), placa);
    EXPECT_EQ(por_id.Fec_Adquision().fecha(), QDate(2024, 5, 1));
    EXPECT_EQ(por_id.Estado().numero(), Decimal(1));

    // The second argument counts key columns, not table columns, starting at 1. Here 2 selects the
    // plate.
    const auto por_placa = d.cargar<Entidades::veh_vehiculos>(placa, 2);
    ASSERT_TRUE(por_placa.Valido);
    EXPECT_EQ(por_placa.Id_Vehiculo().t(), id);
    EXPECT_EQ(por_placa["descripcion"].t(), "CAMIONETA " + id) << "los campos se buscan sin importar mayúsculas";
}

TEST(CargaDeRegistros, VariasFilasDanLaPrimera) {
    REQUIERE_SERVIDOR();
    const QString placa = prueba::clave_unica("D", 6), a = prueba::clave_unica("VA", 10), b = prueba::clave_unica("VB", 10);
    vehiculo(a, placa);
    vehiculo(b, placa);
    const auto v = aa_clase_base_datos_aa().cargar<Entidades::veh_vehiculos>(placa, 2);
    ASSERT_TRUE(v.Valido);
    // Both rows carry the same plate and no order is promised between them, so either one is
    // right.
    EXPECT_TRUE(v.Id_Vehiculo().t() == a || v.Id_Vehiculo().t() == b);
}

// The same entity is inserted nearly blank and then modified, so the second half also shows that
// an update finds its row by the key kept in the object.
TEST(OperacionesPorTabla, EntidadEnBlancoSeGuardaYCamposSinAsignarVanVacios) {
    REQUIERE_SERVIDOR();
    const QString id = prueba::clave_unica("T", 5);
    Entidades::prg_parametros p;
    p.Id_Parametro() = id;
    ASSERT_GT(aa_clase_base_datos_aa().insertar(p), 0) << "campos sin asignar, también número, viajan como texto vacío";
    const auto leido = aa_clase_base_datos_aa().cargar<Entidades::prg_parametros>(id);
    ASSERT_TRUE(leido.Valido);
    EXPECT_EQ(leido.Descripcion().t(), "");
    // The unset number was sent as empty text and reads back as zero, not as an unset value.
    EXPECT_EQ(leido.Acc_Usuario().numero(), Decimal(0));

    // In memory the text holds one backslash and two quotes. All three must survive the call, so
    // none may be taken as an escape or a delimiter.
    p.Descripcion() = "Ruta C:\\temp con 'comillas'";
    ASSERT_GT(aa_clase_base_datos_aa().modificar(p), 0);
    EXPECT_EQ(aa_clase_base_datos_aa().cargar<Entidades::prg_parametros>(id).Descripcion().t(), "Ruta C:\\temp con 'comillas'");

    const Cursor uno = aa_clase_base_datos_aa().obtener_x<Entidades::prg_parametros>(id);
    ASSERT_EQ(uno.filas(), 1);
}

TEST(OperacionesPorTabla, TablaYColumnaClaveSalenDeLaEntidad) {
    REQUIERE_SERVIDOR();
    const QString id = prueba::clave_unica("VT", 10), placa = prueba::clave_unica("T", 6);
    vehiculo(id, placa);
    prueba::Sql d;
    // Ordinals 0 and 1 both mean the first key column, and 2 means the second.
    for (const auto& [clave, ordinal] : {std::pair{id, 1}, std::pair{id, 0}, std::pair{placa, 2}}) {
        const Cursor c = d.obtener_x<Entidades::veh_vehiculos>(clave, ordinal);
        ASSERT_EQ(c.filas(), 1) << ordinal;
        EXPECT_EQ(c.texto(0, "Id_Vehiculo"), id);
        EXPECT_EQ(c.texto(0, "Placa"), placa);
    }
    // The listing also brings rows of other tests, so only the matches for this id are counted.
    const Cursor todos = d.listado<Entidades::veh_vehiculos>();
    int vistos = 0;
    for (int i = 0; i < todos.filas(); ++i) vistos += todos.texto(i, "Id_Vehiculo") == id;
    EXPECT_EQ(vistos, 1);

    // In this style the child process starts the test program again and runs this test up to the
    // death statement, so the inserts above are repeated there.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(d.obtener_x<Entidades::veh_vehiculos>(id, 3), "veh_vehiculos no tiene una columna clave número 3");
}

// The text "X" in the key counts as no key at all: the insert is refused with a message, and the
// final load confirms that no row was stored under it.
TEST(OperacionesPorTabla, UnaClaveXNoSeInserta) {
    REQUIERE_SERVIDOR();
    mensajes::GuionActivo g;
    Entidades::seg_bitacora b;
    b.Id_Registro() = "X";
    b.Anotacion() = "no debe quedar";
    EXPECT_LT(aa_clase_base_datos_aa().insertar(b), 0);
    EXPECT_EQ(g.guion.textos(), QStringList({QString::fromUtf8(Datos::kSinClave)}));
    EXPECT_FALSE(aa_clase_base_datos_aa().cargar<Entidades::seg_bitacora>("X").Valido);
}

TEST(OperacionesPorTabla, ProcedimientosConMenosColumnasQueLaTabla) {
    REQUIERE_SERVIDOR();
    // Module ids have two characters: "K" and one more, removed at the end.
    const QString id = prueba::clave_unica("K", 2);
    // With one varying character an id soon repeats, and a run stopped by an assertion skips the
    // removal at the end. Clearing the id first keeps such a leftover from blocking the insert.
    prueba::Sql().ejecuta_sql("Delete From prg_modulos Where Id_Modulo = " + texto::literal(id));
    Entidades::prg_modulos m;
    m.Id_Modulo() = id;
    m.Descripcion() = "MODULO DE PRUEBA";
    m.Icono() = "no_viaja.ico";
    m.Estado() = 1;
    // The list names the columns that travel. Icono has a value but is left out of the call.
    ASSERT_GT(aa_clase_base_datos_aa().insertar(m, {"Id_Modulo", "Descripcion", "Estado"}), 0);
    const auto leido = aa_clase_base_datos_aa().cargar<Entidades::prg_modulos>(id);
    ASSERT_TRUE(leido.Valido);
    EXPECT_EQ(leido.Descripcion().t(), "MODULO DE PRUEBA");
    EXPECT_EQ(leido.Estado().numero(), Decimal(1));
    prueba::Sql().ejecuta_sql("Delete From prg_modulos Where Id_Modulo = " + texto::literal(id));
}

TEST(Parametros, SeCarganDeLaTablaConSuTipo) {
    REQUIERE_SERVIDOR();
    prueba::Sql d;
    // Three characters plus a suffix of two make five, the same id length as in the other test on
    // this table.
    const QString base = prueba::clave_unica("", 3);
    // The type letter decides the reading: N gives a number, F a date written day first, and C
    // trimmed text. Z, which is none of these, is read as C is.
    for (auto [sufijo, tipo, valor] : {std::tuple{"N1", "N", " 18 "}, std::tuple{"F1", "F", "31/12/2026"},
                                       std::tuple{"C1", "C", " texto "}, std::tuple{"Z1", "Z", " otro "}}) {
        Entidades::prg_parametros p;
        p.Id_Parametro() = base + sufijo;
        p.Tipo_Dato() = tipo;
        p.Valor_Parametro() = valor;
        ASSERT_GT(d.insertar(p), 0);
    }
    // A separate object is loaded, so the parameters in the run context stay as they are.
    Proc_Sistema::Parametros set;
    set.cargar_parametros();
    EXPECT_EQ(set.valor(base + "N1").numero(), Decimal(18));
    EXPECT_EQ(set.valor(base + "F1").fecha(), QDate(2026, 12, 31));
    EXPECT_EQ(set.valor(base + "C1").texto(), "texto");
    EXPECT_EQ(set.valor(base + "Z1").texto(), "otro");
}

}  // namespace

namespace {
using Datos::aa_clase_base_datos_aa;

// Text given to a date or number column is converted by the column's type before it is sent. Both
// 01/02/2026, read day first, and 2026-02-03 are accepted as dates.
TEST(ValoresPorColumna, FechasEnTextoYComaDecimalSeGuardanConSuTipo) {
    REQUIERE_SERVIDOR();
    const QString id = prueba::clave_unica("C", 10);
    Entidades::cja_cajas c;
    c.Id_Caja() = id;
    c.Fecha_Apertura() = "01/02/2026";
    c.Monto_Apertura() = "1,50";
    c.Fecha_Cierre() = "2026-02-03";
    // Twelve whole digits and two decimals are the most this test stores. The next test shows that
    // 1000000000000, with thirteen whole digits, is refused.
    c.Monto_Cierre() = "-999999999999,99";
    c.Hora_Apertura() = " 830 ";
    ASSERT_GT(aa_clase_base_datos_aa().insertar(c), 0);
    const auto leido = aa_clase_base_datos_aa().cargar<Entidades::cja_cajas>(id);
    ASSERT_TRUE(leido.Valido);
    EXPECT_EQ(leido.Fecha_Apertura().fecha(), QDate(2026, 2, 1));
    EXPECT_EQ(leido.Fecha_Cierre().fecha(), QDate(2026, 2, 3));
    // Compared as text so that the scale counts too: "1,50" must come back as 1.50 and not as 1.5.
    EXPECT_EQ(leido.Monto_Apertura().numero().texto(), "1.50");
    EXPECT_EQ(leido.Monto_Cierre().numero().texto(), "-999999999999.99");
    EXPECT_EQ(leido.Hora_Apertura().numero(), Decimal(830));
}

// A value that cannot be converted stops the whole insert before the call, with one message that
// names the column and quotes the value.
TEST(ValoresPorColumna, UnTextoQueNoConvierteNoSeEnvia) {
    REQUIERE_SERVIDOR();
    struct Caso {
        const char* columna;
        const char* valor;
    };
    // In order: a day that does not exist, a thousands separator, a number with too many whole
    // digits, and words where a number belongs.
    for (const auto& caso : {Caso{"Fecha_Apertura", "31/02/2026"}, Caso{"Monto_Apertura", "1.234,56"},
                             Caso{"Monto_Cierre", "1000000000000"}, Caso{"Hora_Cierre", "las ocho"}}) {
        // A new script for each case, so the count of one message is not affected by the case
        // before.
        mensajes::GuionActivo g;
        const QString id = prueba::clave_unica("R", 10);
        Entidades::cja_cajas c;
        c.Id_Caja() = id;
        // A valid date is set first, so outside the case that overwrites it the bad column is the
        // only reason for refusal.
        c.Fecha_Apertura() = QDate(2026, 2, 1);
        c[caso.columna] = caso.valor;
        EXPECT_LT(aa_clase_base_datos_aa().insertar(c), 0) << caso.columna;
        ASSERT_EQ(g.guion.mostrados.size(), 1u);
        EXPECT_TRUE(g.guion.mostrados[0].texto.contains(caso.columna)) << g.guion.mostrados[0].texto.toStdString();
        EXPECT_TRUE(g.guion.mostrados[0].texto.contains(QString("'") + caso.valor + "'"));
        EXPECT_FALSE(aa_clase_base_datos_aa().cargar<Entidades::cja_cajas>(id).Valido) << "nada llegó al servidor";
    }
}

// Nothing here needs the server: the entity, the cursor and the command are built in memory, and
// each one fails before any call is made.
TEST(ErroresDePrograma, SonFatalesEnLasPruebas) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Entidades::seg_usuarios u;
    EXPECT_DEATH(u["Id_Usuario"] = "US001", "seg_usuarios no tiene la columna Id_Usuario");
    // A cursor filled by hand shows both sides of the column lookup: "id_user" finds Id_User
    // because case is ignored, but a name that matches no column is fatal.
    Cursor c("NCA_PRUEBA");
    c.columnas().push_back({"Id_User"});
    c.filas_mut().push_back({Valor("US001")});
    EXPECT_EQ(c.texto(0, "id_user"), "US001");
    EXPECT_DEATH(c.texto(0, "Id_Usuario"), "NCA_PRUEBA no tiene la columna Id_Usuario");
    Gestor_bd::MySql m;
    m.set_procedimiento("p");
    // The message names the procedure as well as the column, which is why set_procedimiento comes
    // first.
    EXPECT_DEATH(m.add_parametro(Valor::bytes("abc"), Entidades::TipoCol::Bytes, "Archivo"), "Bytes en una llamada a p: Archivo");
}

TEST(ErroresDePrograma, FueraDeLasPruebasSeAnotanYLaOperacionFalla) {
    REQUIERE_SERVIDOR();
    // Errors stop being fatal for as long as this object lives, so it has to be declared before
    // the first faulty line.
    comprobacion::NoFatales no_fatales;
    const QString id = prueba::clave_unica("E", 10);
    Entidades::seg_estaciones e;
    e.Id_Estacion() = id;
    // The value has nowhere to go, but the entity is marked as faulty. That mark makes the insert
    // below fail even though the key itself is good.
    e["Nombre_Que_No_Existe"] = "se pierde";
    EXPECT_TRUE(e.defectuoso());
    EXPECT_LT(aa_clase_base_datos_aa().insertar(e), 0);
    EXPECT_FALSE(aa_clase_base_datos_aa().cargar<Entidades::seg_estaciones>(id).Valido);

    // The const reference selects the reading operator, which answers an unknown name with an
    // unset value.
    const Entidades::seg_estaciones& constante = e;
    EXPECT_TRUE(constante["Otra_Que_No_Existe"].es_falso());

    Gestor_bd::MySql m;
    m.set_procedimiento("p");
    // Here the fault is reported twice: by the false result, and by the reason kept in rechazo().
    EXPECT_FALSE(m.add_parametro(Valor::bytes("abc"), Entidades::TipoCol::Bytes, "Archivo"));
    EXPECT_FALSE(m.rechazo().isEmpty());
}

// Rows are handed to the callback one at a time while the reading is still open, and other calls
// made from inside it must neither disturb it nor be disturbed.
TEST(LecturaPorFilas, CadaFilaLlegaSolaYOtrasOperacionesCorrenEntreTanto) {
    REQUIERE_SERVIDOR();
    mensajes::GuionActivo g;
    prueba::Sql d;
    qint64 suma = 0;
    int filas = 0, dentro = 0;
    const int r = d.llamar_por_filas("prueba_serie", {1000}, [&](const odbc::Fila& f) {
        suma += f.valor("N").entero();
        // A data operation inside the reading uses the run context's connection.
        if (++filas % 250 == 0 && !d.llamar_cursor("prueba_sin_argumentos").fallido()) ++dentro;
        return true;
    });
    EXPECT_GT(r, 0);
    EXPECT_EQ(filas, 1000);
    // The series runs from 1 to 1000, which adds up to 500500. A lost or repeated row would change
    // the sum or the count.
    EXPECT_EQ(suma, 1000 * 1001 / 2);
    EXPECT_EQ(dentro, 4);
    EXPECT_TRUE(g.guion.mostrados.empty());

    // A failed call is shown as the command builder shows it.
    EXPECT_LT(d.llamar_por_filas("prueba_fallar", {}, [](const odbc::Fila&) { return true; }), 0);
    // No message had been shown up to this call, so the failure is the first entry in the list.
    ASSERT_EQ(g.guion.contar("aviso"), 1);
    EXPECT_TRUE(g.guion.mostrados[0].texto.contains("Falla provocada"));
}

}  // namespace

namespace {
using Datos::aa_clase_base_datos_aa;

// The query returns the tables that have no index named PRIMARY. Views are left out by their type,
// and tables whose names begin with "prueba" by the name filter.
TEST(Catalogo, TodaTablaTieneClavePrimaria) {
    REQUIERE_SERVIDOR();
    const Cursor sin = prueba::Sql().ejecuta_sql_cursor(
        "Select t.TABLE_NAME As Tabla From information_schema.TABLES t Where t.TABLE_SCHEMA = database() "
        "And t.TABLE_TYPE = 'BASE TABLE' And t.TABLE_NAME Not Like 'prueba%' And Not Exists (Select 1 From "
        "information_schema.STATISTICS s Where s.TABLE_SCHEMA = t.TABLE_SCHEMA And s.TABLE_NAME = t.TABLE_NAME "
        "And s.INDEX_NAME = 'PRIMARY')");
    // Without this check a query that failed could pass for one that found nothing wrong.
    ASSERT_FALSE(sin.fallido());
    QStringList tablas;
    for (int i = 0; i < sin.filas(); ++i) tablas << sin.texto(i, "Tabla");
    EXPECT_TRUE(tablas.isEmpty()) << tablas.join(", ").toStdString();
}

// The widest value a column holds, from its structure: text at its width
// (at most what a call carries), accented and with ' and \; numbers at their
// limit and scale (negative on every other column); the last day a date holds.
// Key columns, and the widest text column of a table without one, take a
// unique text by which the row is found again.
Valor mas_ancho(const Cursor& estructura, int i, bool unico) {
    const QString tipo = estructura.texto(i, "Tipo_Datos");
    const int ancho = estructura.texto(i, "Ancho_Numerico").toInt();
    const int decimales = estructura.texto(i, "Decimales").toInt();
    if (tipo == "CHAR" || tipo == "VARCHAR") {
        // A unique text of one or two characters takes no prefix, since "Ñ" would use up half of
        // it or more. Longer ones vary in at most their first 13 characters and are then filled
        // up.
        const int n = qMin(ancho, 240);
        static const QString relleno = QString::fromUtf8("Ñá'é\\íóú€ü¿¡ ÁÉÍÓÚ'\\");
        // "Ñ" first: no other test's keys begin with it.
        QString t = !unico ? QString() : n <= 2 ? prueba::clave_unica("", n) : prueba::clave_unica(QString::fromUtf8("Ñ"), qMin(n, 13));
        while (t.size() < n) t += relleno;
        // The filler is added whole and the excess cut off. For a unique text of width 30, 13
        // characters plus 20 of filler make 33, cut to 30.
        t = t.left(n);
        // A CHAR column loses its trailing blanks when read, so a text ending in one would not
        // compare equal. Plain filler cut at 13 characters ends exactly on its blank, which
        // becomes "Ñ".
        if (t.endsWith(' ')) t[t.size() - 1] = QChar(0xD1);
        return Valor(t);
    }
    // The lowest value is written as a subtraction because 2147483648 does not fit an int, even
    // with a minus sign before it.
    if (tipo == "INT") return Valor(Decimal(i % 2 ? -2147483647 - 1 : 2147483647));
    if (tipo == "DECIMAL") {
        // The width counts all the digits, decimals included. A width of 14 with 2 decimals gives
        // twelve nines, a point and two nines.
        QString nueves = QString(ancho - decimales, '9');
        if (decimales) nueves += "." + QString(decimales, '9');
        const Decimal d = *Decimal::leer(nueves);
        return Valor(i % 2 ? -d : d);
    }
    if (tipo == "DATE") return Valor(QDate(9999, 12, 31));
    return Valor();   // bytes do not travel in a call
}

// For each table the insert procedure's own parameters decide which columns are filled. The row is
// then found again by its first key column, or through the listing if the table has none, compared
// field by field and deleted.
TEST(ModeloCompleto, CadaTablaGuardaYDevuelveSusValoresMasAnchos) {
    REQUIERE_SERVIDOR();
    prueba::Sql d;
    int tablas = 0;
    for (const QString& tabla : Entidades::tablas()) {
        SCOPED_TRACE(tabla.toStdString());
        // Tables that other tests rewrite whole meanwhile: the generator test
        // rebuilds ctb_condicion's procedures (and checks they are the
        // generated ones); each pre-billing replaces fac_prefacturacion.
        if (tabla == "ctb_condicion" || tabla == "fac_prefacturacion") continue;
        auto e = Entidades::crear(tabla);
        const Cursor estructura = d.obtener_estructura_tabla(tabla);
        ASSERT_EQ(estructura.filas(), e->num_campos());

        // The columns the insert takes, from its parameters (p + the name without "_").
        const QString procedimiento = aa_clase_base_datos_aa::nombre_procedimiento(tabla) + "_insertar";
        // Ordering by position makes enviadas follow the order of the procedure's parameters
        // rather than that of the table.
        const Cursor parametros = d.ejecuta_sql_cursor(
            "Select PARAMETER_NAME As Nombre From information_schema.PARAMETERS Where SPECIFIC_SCHEMA = database() "
            "And SPECIFIC_NAME = ? And PARAMETER_NAME Is Not Null Order By ORDINAL_POSITION",
            {Valor(procedimiento)});
        ASSERT_GT(parametros.filas(), 0) << procedimiento.toStdString();
        QStringList enviadas;
        // Id_Medidor becomes pIdMedidor and is compared without regard to case.
        for (int p = 0; p < parametros.filas(); ++p)
            for (int i = 0; i < e->num_campos(); ++i)
                if (("p" + QString::fromLatin1(e->columna(i).nombre).remove('_'))
                        .compare(parametros.texto(p, "Nombre"), Qt::CaseInsensitive) == 0)
                    enviadas << QString::fromLatin1(e->columna(i).nombre);
        // A parameter that matches no column leaves the list short, and one that matches two makes
        // it too long.
        ASSERT_EQ(enviadas.size(), parametros.filas());

        int buscar = -1;   // the column the row is found again by
        for (int i = 0; i < e->num_campos() && buscar < 0; ++i)
            if (e->columna(i).clave) buscar = i;
        if (buscar < 0) {   // the widest text column the insert takes
            // Starting at 2 rules out columns too narrow for a text that is unlikely to repeat.
            // The strict comparison keeps the first of several equally wide columns.
            int ancho = 2;
            for (int i = 0; i < e->num_campos(); ++i)
                if (e->columna(i).tipo == Entidades::TipoCol::Texto && enviadas.contains(QLatin1String(e->columna(i).nombre)) &&
                    estructura.texto(i, "Ancho_Numerico").toInt() > ancho) {
                    buscar = i;
                    ancho = estructura.texto(i, "Ancho_Numerico").toInt();
                }
        }
        ASSERT_GE(buscar, 0) << "la tabla no tiene por dónde volver a leer su fila";

        // Columns the procedure does not take stay unset, and the comparison at the end passes
        // over them.
        for (int i = 0; i < e->num_campos(); ++i) {
            if (!enviadas.contains(QLatin1String(e->columna(i).nombre))) continue;
            e->campo(i) = mas_ancho(estructura, i, e->columna(i).clave || i == buscar);
        }
        // A connection installs its meter, which must be in the warehouse.
        const bool con_medidor = tabla == "gen_suministros";
        if (con_medidor) {
            Entidades::cat_medidores m;
            // Copies the id already generated for the connection, so this has to follow the
            // filling loop and come before the insert of the connection.
            m.Id_Medidor() = (*e)["Id_Medidor"];
            m.Estado() = 1;
            ASSERT_GT(d.insertar(m), 0);
        }
        // The names are passed only when the procedure takes fewer columns than the table has.
        // Otherwise the list is empty, as in a plain insert.
        ASSERT_GT(d.insertar(*e, enviadas.size() < e->num_campos() ? enviadas : QStringList()), 0);
        if (con_medidor) d.ejecuta_sql("Delete From cat_medidores Where Id_Medidor = ?", {(*e)["Id_Medidor"]});

        const QString columna_busqueda = QString::fromLatin1(e->columna(buscar).nombre);
        const QString valor_busqueda = e->campo(buscar).t();
        std::unique_ptr<Entidades::aabasent> leido;
        if (e->columna(buscar).clave) {
            // Turns a column index into a key ordinal by adding up the key flags as far as that
            // column.
            int ordinal = 0;
            for (int i = 0; i <= buscar; ++i) ordinal += e->columna(i).clave;
            leido = d.registro_a_objeto(tabla, valor_busqueda, ordinal);
        } else {
            const Cursor filas = d.llamar_cursor(aa_clase_base_datos_aa::nombre_procedimiento(tabla) + "_listado");
            leido = Entidades::crear(tabla);
            for (int f = 0; f < filas.filas(); ++f) {
                if (filas.texto(f, columna_busqueda) != valor_busqueda) continue;
                // The fields are copied by position below, which is right only if both sides have
                // the same columns.
                ASSERT_EQ(filas.num_columnas(), leido->num_campos()) << "el listado ve la tabla como el modelo";
                for (int i = 0; i < leido->num_campos(); ++i) leido->campo(i) = filas.valor(f, i);
                // This record was filled by hand rather than loaded by key, so it is marked valid
                // here for the assertion that follows.
                leido->Valido = true;
            }
        }
        ASSERT_TRUE(leido && leido->Valido);
        for (int i = 0; i < e->num_campos(); ++i) {
            // The type of the value sent chooses the comparison. An unset value matches none of
            // the branches and is not checked.
            const Valor& enviado = e->campo(i);
            const Valor& vuelto = leido->campo(i);
            const char* columna = e->columna(i).nombre;
            if (enviado.es_texto()) {
                EXPECT_EQ(vuelto.t(), enviado.t()) << columna;
            } else if (enviado.es_numero()) {
                EXPECT_EQ(vuelto.numero(), enviado.numero()) << columna;
            } else if (enviado.es_fecha()) {
                EXPECT_EQ(vuelto.fecha(), enviado.fecha()) << columna;
            }
        }
        // Table and column names cannot be bound as parameters, so they are joined into the text
        // from the model, while the value is bound and needs no escaping.
        d.ejecuta_sql("Delete From " + tabla + " Where " + columna_busqueda + " = ?", {Valor(valor_busqueda)});
        ++tablas;
    }
    EXPECT_EQ(tablas, 138);  // every table but the two above
}

}  // namespace
