// The program's own generators of basic procedures and data-access code,
// from the live catalogue of the test database.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

#include "core/contexto.h"
#include "core/datos_base.h"
#include "core/entidades/entidades.h"
#include "core/generador.h"
#include "core/mensajes.h"
#include "core/sistema.h"
#include "tests/comun/entorno.h"
#include "tests/comun/sql_prueba.h"

namespace {
using Datos::aa_clase_base_datos_aa;
using generador::Clase;

const QChar CR(13);

// Generated text ends its lines with CR and the committed file with LF; both sides must use the
// same ending before they are compared. The argument is a copy because replace() changes the
// string in place.
QString lf(QString s) { return s.replace(CR, '\n'); }

// name -> create statement of the committed basic procedures (tools/generar_modelo.py).
QHash<QString, QString> procedimientos_del_modelo() {
    QFile f(QStringLiteral(VIRL_RAIZ "/db/procedures/10_basicos.sql"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    const QString texto = QString::fromUtf8(f.readAll());
    QHash<QString, QString> out;
    // Captures the name and then the create statement, up to the first line that holds only "//".
    // The lazy match keeps one block from swallowing the next, and the dot has to match line
    // breaks because a statement spans several lines.
    static const QRegularExpression bloque(R"(DROP PROCEDURE IF EXISTS (\w+)//\n(.*?)\n//\n)",
                                           QRegularExpression::DotMatchesEverythingOption);
    for (auto it = bloque.globalMatch(texto); it.hasNext();) {
        const auto m = it.next();
        out.insert(m.captured(1), m.captured(2));
    }
    return out;
}

// Routine comments by procedure name, as the server holds them. The comment is what tells a
// procedure written by hand from a generated one.
QHash<QString, QString> comentarios_de_procedimientos() {
    const Cursor c = aa_clase_base_datos_aa().obtener_procedimientos_bd();
    QHash<QString, QString> out;
    for (int i = 0; i < c.filas(); ++i) out.insert(c.texto(i, "Nombre_Procedimiento"), c.texto(i, "Comentario"));
    return out;
}

// Drops by name only, so a hand-written procedure that shares a generated name goes too. "If
// Exists" lets it run when an earlier test left nothing behind.
void eliminar(const std::vector<generador::Procedimiento>& procs) {
    for (const auto& p : procs) prueba::Sql().ejecuta_sql("Drop Procedure If Exists " + p.nombre);
}

// Follows the generator's own chain: the table's structure, its columns, then one entry per
// procedure with its name, class, and create and drop statements.
std::vector<generador::Procedimiento> basicos(const QString& tabla) {
    return generador::procedimientos_basicos(tabla, generador::columnas(generador::estructura(tabla)));
}

// Compares in both directions: each generated procedure is in the committed file or has an
// accepted reason not to be, and each committed one was generated. Either half alone would miss
// procedures that exist on one side only.
TEST(Generador, LosMismosProcedimientosQueElGeneradorDelModelo) {
    REQUIERE_SERVIDOR();
    const auto modelo = procedimientos_del_modelo();
    // Stops here when the file could not be opened or its blocks no longer match the pattern,
    // instead of reporting a failure for each procedure.
    ASSERT_GT(modelo.size(), 400);
    const auto comentarios = comentarios_de_procedimientos();
    QSet<QString> vistos;
    int tablas = 0;
    const Cursor lista = aa_clase_base_datos_aa().obtener_tablas_bd();
    for (int i = 0; i < lista.filas(); ++i) {
        const QString tabla = lista.texto(i, "Nom_Tabla");
        if (!Entidades::tablas().contains(tabla)) continue;  // the test database's own tables
        ++tablas;
        const auto cols = generador::columnas(generador::estructura(tabla));
        // When every column belongs to the key, an Update has no column left to set, which is why
        // the missing modify is accepted below.
        const bool todas_clave = std::all_of(cols.begin(), cols.end(), [](const auto& c) { return c.clave; });
        for (const auto& p : generador::procedimientos_basicos(tabla, cols)) {
            if (modelo.contains(p.nombre)) {
                EXPECT_EQ(lf(p.crear), modelo[p.nombre]) << qPrintable(p.nombre);
                vistos.insert(p.nombre);
            } else {
                // Only a procedure written by hand, or the modify the server refuses, is not among them.
                EXPECT_TRUE(comentarios.value(p.nombre) == generador::kEscritoAMano ||
                            (p.clase == Clase::Modificar && todas_clave))
                    << qPrintable(p.nombre) << " no está en 10_basicos.sql ni es escrito a mano";
            }
        }
    }
    // The loop walks the tables of the database, so an entity whose table is absent there would
    // otherwise go unnoticed; the count reveals it.
    EXPECT_EQ(tablas, Entidades::tablas().size());
    for (auto it = modelo.cbegin(); it != modelo.cend(); ++it)
        EXPECT_TRUE(vistos.contains(it.key())) << qPrintable(it.key()) << " no lo genera el programa";
}

TEST(Generador, SentenciasDeUnaTablaConDosClaves) {
    REQUIERE_SERVIDOR();
    const auto procs = basicos("prueba_gen_dos");
    // An assertion rather than an expectation, because the lines below index the list by position:
    // listing, insert, modify, then one read per key column.
    ASSERT_EQ(procs.size(), 5u);
    // A parameter is "p" plus the column name without underscores: Id_Uno becomes pIdUno. The
    // table name loses them as well in the procedure names, prueba_gen_dos giving pruebagendos.
    const QString params =
        "pIdUno char(4),pIdDos varchar(8),pNombre varchar(40),pMonto decimal(14,2),pCantidad int(11),pFecha date,pArchivo longblob";
    EXPECT_EQ(procs[0].crear, "Create Procedure pruebagendos_listado()\rBegin\rSelect * from prueba_gen_dos;\rEnd;");
    EXPECT_EQ(procs[1].crear, "Create Procedure pruebagendos_insertar(" + params +
                                  ")\rBegin\rInsert Into prueba_gen_dos(Id_Uno,Id_Dos,Nombre,Monto,Cantidad,Fecha,Archivo) "
                                  "Values (pIdUno,pIdDos,pNombre,pMonto,pCantidad,pFecha,pArchivo);\rEnd;");
    // The modify takes the same parameters as the insert, but key columns appear only in the
    // Where, joined with "and"; the other five are set.
    EXPECT_EQ(procs[2].crear, "Create Procedure pruebagendos_modificar(" + params +
                                  ")\rBegin\rUpdate prueba_gen_dos Set \rNombre = pNombre,\rMonto = pMonto,\r"
                                  "Cantidad = pCantidad,\rFecha = pFecha,\rArchivo = pArchivo\r"
                                  "Where Id_Uno = pIdUno and \rId_Dos = pIdDos;\rEnd;");
    // Each key column gets its own read, with that column as its only parameter. The suffix keeps
    // the underscores of the column, in lower case.
    EXPECT_EQ(procs[3].nombre, "pruebagendos_obtener_x_id_uno");
    EXPECT_EQ(procs[3].crear, "Create Procedure pruebagendos_obtener_x_id_uno(pIdUno char(4))\rBegin\r"
                              "Select * From prueba_gen_dos Where Id_Uno = pIdUno;\rEnd;");
    EXPECT_EQ(procs[3].eliminar, "Drop Procedure pruebagendos_obtener_x_id_uno");
    EXPECT_EQ(procs[4].nombre, "pruebagendos_obtener_x_id_dos");
    EXPECT_EQ(procs[2].eliminar, "Drop Procedure pruebagendos_modificar;");

    const auto sin_clave = basicos("prueba_gen_sin_clave");
    ASSERT_EQ(sin_clave.size(), 2u) << "without a key: no modify, no read";
    EXPECT_EQ(sin_clave[1].clase, Clase::Insertar);
}

// Two runs over the test tables: the first adds, the second replaces, the
// procedure written by hand stays as it was.
TEST(Generador, DosPasadasSobreLasTablasDePrueba) {
    REQUIERE_SERVIDOR();
    mensajes::GuionActivo guion;
    // The first run is expected to report "Se Agrego", so nothing from an earlier run may remain.
    // This also removes the hand-written modify, which is created again below.
    eliminar(basicos("prueba_gen_dos"));
    eliminar(basicos("prueba_gen_sin_clave"));
    eliminar(basicos("prueba_gen_todas"));
    // The hand-written one again, as tests/sql leaves it (a run of this test may not reach the end).
    prueba::Sql d;
    // The routine comment is the mark that matters: it equals generador::kEscritoAMano, checked at
    // the end, and makes the generator keep this procedure. Its parameters differ from those of
    // the generated modify, which would also take Id_Dos and the remaining columns.
    ASSERT_GT(d.ejecuta_sql("Create Procedure pruebagendos_modificar(pIdUno char(4),pNombre varchar(40))\n"
                            "Comment 'escrito a mano'\nBegin\n"
                            "Update prueba_gen_dos Set Nombre = pNombre Where Id_Uno = pIdUno;\nEnd"),
              0);
    // A drop followed by a create would give the routine a new creation time, so reading CREATED
    // before and after the runs shows whether it was replaced.
    auto creado = [&] {
        return d.ejecuta_sql_cursor("Select CREATED, ROUTINE_COMMENT From information_schema.ROUTINES Where "
                                    "ROUTINE_SCHEMA = Database() and ROUTINE_NAME = 'pruebagendos_modificar'");
    };
    const Cursor antes = creado();
    ASSERT_EQ(antes.filas(), 1);

    const QString titulo = QString::fromUtf8(generador::kTituloResultado) + CR;
    const QString conservado = QString::fromUtf8(generador::kConservado) + "pruebagendos_modificar" + CR;
    struct Caso {
        const char* tabla;
        QString primera, segunda;
    };
    // Each expected report is the title and then one CR-ended line per procedure, in the order
    // they are generated. The line about the kept procedure stands where the modify would be, and
    // a table without a key has a single line in place of the modify and the reads.
    const Caso casos[] = {
        {"prueba_gen_dos",
         titulo + "Se Agrego el Procedimiento de Listado\rSe Agrego el Procedimiento de Insertar\r" + conservado +
             "Se Agrego el Procedimiento de pruebagendos_obtener_x_id_uno\r"
             "Se Agrego el Procedimiento de pruebagendos_obtener_x_id_dos\r",
         titulo + "Se remplazo el procedimiento de Listado\rSe remplazo el procedimiento de Insertar\r" + conservado +
             "Se remplazo el procedimiento de pruebagendos_obtener_x_id_uno\r"
             "Se remplazo el procedimiento de pruebagendos_obtener_x_id_dos\r"},
        {"prueba_gen_sin_clave",
         titulo + "Se Agrego el Procedimiento de Listado\rSe Agrego el Procedimiento de Insertar\r" +
             generador::kSinClave + CR,
         titulo + "Se remplazo el procedimiento de Listado\rSe remplazo el procedimiento de Insertar\r" +
             generador::kSinClave + CR},
        // Nothing to set: the server refuses the modify, the reads still come.
        {"prueba_gen_todas",
         titulo + "Se Agrego el Procedimiento de Listado\rSe Agrego el Procedimiento de Insertar\r"
                  "No se pudo actualizar el procedimiento de Modificar\r"
                  "Se Agrego el Procedimiento de pruebagentodas_obtener_x_id_a\r"
                  "Se Agrego el Procedimiento de pruebagentodas_obtener_x_id_b\r",
         titulo + "Se remplazo el procedimiento de Listado\rSe remplazo el procedimiento de Insertar\r"
                  "No se pudo actualizar el procedimiento de Modificar\r"
                  "Se remplazo el procedimiento de pruebagentodas_obtener_x_id_a\r"
                  "Se remplazo el procedimiento de pruebagentodas_obtener_x_id_b\r"},
    };
    // Every table gets its first run before any gets its second. The second loop depends on the
    // procedures the first one left in the database, since that is what turns "Se Agrego" into "Se
    // remplazo".
    for (const Caso& c : casos) EXPECT_EQ(generador::crear_prcbasicos(c.tabla), c.primera) << c.tabla;
    for (const Caso& c : casos) EXPECT_EQ(generador::crear_prcbasicos(c.tabla), c.segunda) << c.tabla;
    EXPECT_TRUE(guion.guion.mostrados.empty()) << "failures are not shown";

    const Cursor despues = creado();
    ASSERT_EQ(despues.filas(), 1);
    EXPECT_EQ(despues.valor(0, "CREATED"), antes.valor(0, "CREATED")) << "the hand-written procedure was never dropped";
    EXPECT_EQ(despues.texto(0, "ROUTINE_COMMENT"), generador::kEscritoAMano);

    // The generated procedures work: every kind of column travels through the insert.
    const QString uno = prueba::clave_unica("G", 4), dos = prueba::clave_unica("D", 8);
    // Arguments go in column order. Mantissa 1250 with scale 2 is 12.50, and the binary value
    // holds a zero byte and 0xff to show that neither ends nor alters it; the explicit length 3 is
    // needed because QByteArray would otherwise stop at the first zero.
    ASSERT_GT(d.ejecuta_sql("Call pruebagendos_insertar(?,?,?,?,?,?,?)",
                            {Valor(uno), Valor(dos), Valor("NOMBRE"), Valor(Decimal::desde_mantisa(1250, 2)), Valor(7),
                             Valor(QDate(2026, 3, 1)), Valor::bytes(QByteArray("\x00\x01\xff", 3))}),
              0);
    // Reads by the second key and checks the first one in the result, so two swapped keys would
    // show.
    const Cursor fila = d.llamar_cursor("pruebagendos_obtener_x_id_dos", {dos});
    ASSERT_EQ(fila.filas(), 1);
    EXPECT_EQ(fila.texto(0, "Id_Uno"), uno);
    EXPECT_EQ(fila.valor(0, "Monto").numero(), Decimal::desde_mantisa(1250, 2));
    EXPECT_EQ(fila.valor(0, "Cantidad").entero(), 7);
    EXPECT_EQ(fila.valor(0, "Fecha").fecha(), QDate(2026, 3, 1));
    EXPECT_EQ(fila.valor(0, "Archivo").contenido(), QByteArray("\x00\x01\xff", 3));
}

// Through the entity of a table that no operation uses, in the main schema:
// the stored procedures end up as the committed generator wrote them.
TEST(Generador, LaEntidadEscribeSusProcedimientos) {
    REQUIERE_SERVIDOR();
    Entidades::ctb_condicion e;
    const auto procs = basicos(e.tabla());
    // Without this the first report would speak of replacing instead of adding.
    eliminar(procs);
    const QString titulo = QString::fromUtf8(generador::kTituloResultado) + CR;
    // With true the report is only returned, so no scripted answer is needed. This table has no
    // key, hence just the listing and the insert.
    EXPECT_EQ(e.crear_prcbasicos_tabla(true).texto, titulo +
                                                         "Se Agrego el Procedimiento de Listado\r"
                                                         "Se Agrego el Procedimiento de Insertar\r" +
                                                         generador::kSinClave + CR);
    {
        mensajes::GuionActivo guion;
        // With false the report is shown together with a question, and the scripted reply decides:
        // yes fills codigo with the cursor of generated code, no leaves it empty. Each block has
        // its own script, so neither replies nor recorded texts carry over.
        guion.guion.respuestas_pregunta = {true};
        const auto r = e.crear_prcbasicos_tabla(false);
        EXPECT_TRUE(r.texto.startsWith(titulo + "Se remplazo el procedimiento de Listado\r"));
        ASSERT_EQ(guion.guion.textos(), QStringList{r.texto + QString::fromUtf8(generador::kPreguntaCodigo)});
        ASSERT_TRUE(r.codigo);
        EXPECT_EQ(r.codigo->nombre(), "qCodigo_ctb_condicion");
    }
    {
        mensajes::GuionActivo guion;
        guion.guion.respuestas_pregunta = {false};
        EXPECT_FALSE(e.crear_prcbasicos_tabla(false).codigo);
    }

    const auto modelo = procedimientos_del_modelo();
    prueba::Sql d;
    for (const auto& p : procs) {
        // The reports only tell what the generator says it did; this reads what the server stored
        // after the last replacement.
        const Cursor r = d.ejecuta_sql_cursor(
            "Select ROUTINE_DEFINITION From information_schema.ROUTINES Where ROUTINE_SCHEMA = Database() and "
            "ROUTINE_NAME = ?",
            {Valor(p.nombre)});
        ASSERT_EQ(r.filas(), 1) << qPrintable(p.nombre);
        // The stored body: from Begin to End, without the statement's last ";".
        QString cuerpo = modelo[p.nombre].mid(modelo[p.nombre].indexOf("Begin"));
        cuerpo.chop(1);
        EXPECT_EQ(lf(r.valor(0, "ROUTINE_DEFINITION").texto()).toStdString(), cuerpo.toStdString()) << qPrintable(p.nombre);
    }
}

TEST(Generador, TextosDeLosMetodosDeDatos) {
    REQUIERE_SERVIDOR();
    const Cursor c = generador::crear_cursor_codigo("prueba_gen_dos");
    EXPECT_EQ(c.nombre(), "qCodigo_prueba_gen_dos");
    QStringList filas;
    for (int i = 0; i < c.filas(); ++i) filas << c.texto(i, "Procedimiento");
    // The rows have a fixed order, with one search per key column between Listado and Objeto. The
    // checks below address them by position, so row 3 is the search by Id_Uno.
    EXPECT_EQ(filas, (QStringList{"Insertar", "Modificar", "Listado", "Buscar_x_Id_Uno", "Buscar_x_Id_Dos", "Objeto",
                                  "Igualar"}));
    const QStringList insertar = c.valor(0, "Codigo").texto().split(CR);
    EXPECT_EQ(insertar.first(), "int insertar_pruebagendos(const Entidades::prueba_gen_dos& oReg) {");
    // On a list, contains() compares whole elements, so the indentation and the final semicolon
    // count as well.
    EXPECT_TRUE(insertar.contains("    m.set_procedimiento(\"pruebagendos_insertar\");"));
    // One argument line per column, integer and binary ones included.
    const QStringList argumentos = insertar.filter("m.add_parametro(");
    // Each argument replaces a null with the empty value of its column's type: empty text, zero
    // with the column's two decimal places, integer 0, kFechaVacia, or no bytes.
    EXPECT_EQ(argumentos, (QStringList{
                              "    m.add_parametro(oReg[\"Id_Uno\"].es_nulo() ? Valor(QString()) : oReg[\"Id_Uno\"]);",
                              "    m.add_parametro(oReg[\"Id_Dos\"].es_nulo() ? Valor(QString()) : oReg[\"Id_Dos\"]);",
                              "    m.add_parametro(oReg[\"Nombre\"].es_nulo() ? Valor(QString()) : oReg[\"Nombre\"]);",
                              "    m.add_parametro(oReg[\"Monto\"].es_nulo() ? Valor(Decimal::desde_mantisa(0, 2)) : oReg[\"Monto\"]);",
                              "    m.add_parametro(oReg[\"Cantidad\"].es_nulo() ? Valor(0) : oReg[\"Cantidad\"]);",
                              "    m.add_parametro(oReg[\"Fecha\"].es_nulo() ? Valor(kFechaVacia) : oReg[\"Fecha\"]);",
                              "    m.add_parametro(oReg[\"Archivo\"].es_nulo() ? Valor::bytes({}) : oReg[\"Archivo\"]);",
                          }));
    EXPECT_TRUE(c.valor(1, "Codigo").texto().contains("m.set_procedimiento(\"pruebagendos_modificar\");"));
    EXPECT_TRUE(c.valor(2, "Codigo").texto().startsWith("Cursor listado_pruebagendos() {\r"));
    EXPECT_TRUE(c.valor(3, "Codigo").texto().startsWith("Cursor buscar_x_id_uno(const QString& lcIdUno) {\r"));
    // The CRs around the two lines require them to be complete and to follow each other directly.
    EXPECT_TRUE(c.valor(3, "Codigo").texto().contains("\r    m.set_procedimiento(\"pruebagendos_obtener_x_id_uno\");\r"
                                                      "    m.add_parametro(lcIdUno);\r"));
    // One line creates the object and seven remain, as many as the table has columns.
    EXPECT_EQ(c.valor(5, "Codigo").texto().split(CR).size(), 8);
    EXPECT_EQ(c.valor(5, "Codigo").texto().split(CR).first(), "oReg = Entidades::prueba_gen_dos();");
    // The assignment has nothing on its left, and no CR follows the last one, or the split would
    // end in an empty element.
    EXPECT_EQ(c.valor(6, "Codigo").texto().split(CR).last(), " = oReg[\"Archivo\"];");

    const Cursor sin_clave = generador::crear_cursor_codigo("prueba_gen_sin_clave");
    QStringList filas_sin;
    for (int i = 0; i < sin_clave.filas(); ++i) filas_sin << sin_clave.texto(i, "Procedimiento");
    // Without a key, both the modify and the searches disappear from the list.
    EXPECT_EQ(filas_sin, (QStringList{"Insertar", "Listado", "Objeto", "Igualar"}));
}

TEST(Generador, InicializarClaseSegunElTipoDeCadaColumna) {
    REQUIERE_SERVIDOR();
    Entidades::cja_cajas e;
    // Set before the call, so that a kept value can be told from a default one.
    e.Hora_Apertura() = 480;
    e.inicializar_clase();
    EXPECT_EQ(e.Id_Caja(), Valor(QString()));
    // Amounts become text padded on the left to 14 characters, here ten spaces and "0.00"; dates
    // become the text "{}".
    EXPECT_EQ(e.Monto_Apertura(), Valor(QString("0.00").rightJustified(14)));
    EXPECT_EQ(e.Fecha_Apertura(), Valor(QStringLiteral("{}")));
    EXPECT_EQ(e.Hora_Apertura(), Valor(480)) << "a column of another type keeps its value";
    EXPECT_TRUE(e.Hora_Cierre().es_falso());
    EXPECT_EQ(e.estructura_tabla().filas(), e.num_campos());
    EXPECT_TRUE(Entidades::aabasent::generar_nombre_cursor().startsWith("NCA"));
}

// The entity description read from the catalogue names the model's classes
// and fields, in column order, with their keys.
TEST(Generador, DescripcionDeEntidadesDesdeElCatalogo) {
    REQUIERE_SERVIDOR();
    QHash<QString, QStringList> descrita;
    QString actual;
    // The description is read line by line: "table" and a name opens a table, and the lines after
    // it are its columns until the next one. A column is stored by its first word, with "*" added
    // when "key" is among its words, so Id_Uno as a key becomes "Id_Uno*".
    for (const QString& l : generador::descripcion_entidades().split('\n')) {
        const QStringList p = l.split(' ', Qt::SkipEmptyParts);
        if (p.isEmpty()) continue;
        if (p[0] == "table") actual = p[1];
        else descrita[actual] << p[0] + (p.contains("key") ? "*" : "");
    }
    // Goes by the model's entities, so further tables in the catalogue do not matter, while a
    // table missing from the description yields an empty list and fails. Comparing the lists
    // checks names, order and keys at once.
    for (const QString& tabla : Entidades::tablas()) {
        const auto e = Entidades::crear(tabla);
        QStringList esperada;
        for (int i = 0; i < e->num_campos(); ++i)
            esperada << QString::fromLatin1(e->columna(i).nombre) + (e->columna(i).clave ? "*" : "");
        EXPECT_EQ(descrita.value(tabla), esperada) << qPrintable(tabla);
    }
}

}  // namespace
