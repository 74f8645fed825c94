/*
 * Checks the accounting data class against a live server from two sides. Some tests compare the
 * exact text of the call each method sends, with null, unset or filled fields; others store rows,
 * run the methods and read back what the database kept. The later tests share one fixture that
 * builds a small world of branch, document types, series and issued documents under keys of its
 * own, together with the deletes for them. Each test opens with the server requirement, since
 * everything after it needs the connection.
 */
#include <gtest/gtest.h>

#include "datos/cash/datos_contabilidad.h"
#include "core/contexto.h"
#include "core/sistema.h"
#include "core/gestor_bd.h"
#include "tests/comun/entorno.h"
#include "tests/comun/limpieza.h"
#include "tests/comun/llamadas_prueba.h"
#include "tests/comun/sql_prueba.h"
#include "tests/comun/tablas_prueba.h"

namespace {
using Datos::Contabilidad;
using prueba::alta;
using prueba::dec;
using prueba::Limpieza;
using prueba::primer_valor;
using prueba::valores;
using namespace Entidades;

TEST(Contabilidad, ListaDeTiposDeDocumentoConLasMarcasQueSeFiltran) {
    REQUIERE_SERVIDOR();
    prueba::comprobar_listas({
        {"doctrib_listado", [] { return Datos::Contabilidad().doctrib_listado(); }, "ctb_doctributario", 3,
         {"Id_DocTrib", "Desc_Larga", "Calc_Inverso", "Activo", "Emite", "Recibe"}},
    });
}

// The twelve fields in column order: texts, then the eight 0/1 marks.
TEST(Contabilidad, TiposDeDocumentoEnvianSusDoceCampos) {
    REQUIERE_SERVIDOR();
    using Entidades::ctb_doctributario;
    // Only three fields are assigned here. The untouched marks go out as '', while the record from
    // con_nulos sends 0 for its eight marks, so the two expected calls below differ on purpose.
    // The 1 of Emite lands in fifth place, right after the four texts.
    ctb_doctributario medio;
    medio.Id_DocTrib() = "001";
    medio.Desc_Larga() = "RECIBO";
    medio.Emite() = 1;
    Datos::Contabilidad c;
    prueba::comprobar_llamadas({
        {"doctrib_insertar", [&] { c.doctrib_insertar(prueba::con_nulos<ctb_doctributario>("001")); },
         "Call ctbdoctributario_insertar('001','','','',0,0,0,0,0,0,0,0);"},
        {"doctrib_modificar", [&] { c.doctrib_modificar(medio); },
         "Call ctbdoctributario_modificar('001','RECIBO','','',1,'','','','','','','');"},
        {"doctrib_listado", [&] { c.doctrib_listado(); }, "Call ctbdoctributario_listado()"},
    });
}

// The issued documents and their lines take keys of ten characters from
// codes of their own, each key new.
TEST(Contabilidad, CodigosDeDocumentosEmitidosDanClavesDeDiez) {
    REQUIERE_SERVIDOR();
    // Each code is asked twice in a row, so the final inequality shows that a second request does
    // not hand back the key just given.
    for (const char* codigo : {"CTB05", "CTB06"}) {
        SCOPED_TRACE(codigo);
        const QString a = app().oSistema->generar_indice(codigo), b = app().oSistema->generar_indice(codigo);
        EXPECT_EQ(a.size(), 10);
        EXPECT_EQ(b.size(), 10);
        EXPECT_NE(a, b);
    }
    // Length and novelty would hold even with the two codes swapped. Reading the NomTabla stored
    // for each code ties CTB05 to the headers and CTB06 to the lines.
    const auto tablas = [](const char* codigo) {
        return Datos::aa_clase_base_datos_aa().cargar<Entidades::prg_tablas>(codigo).NomTabla().t();
    };
    EXPECT_EQ(tablas("CTB05"), "ctb_docemitidos_cab");
    EXPECT_EQ(tablas("CTB06"), "ctb_docemitidos_det");
}

// The chart of accounts and its versions: every field to its own column
// and back.
TEST(Contabilidad, CuentasYVersionesGuardanYLeenSusCampos) {
    REQUIERE_SERVIDOR();
    using prueba::operaciones;
    // Each entry binds an entity to its column names and to four methods: insert, modify, list and
    // fetch by id. A method that changes its signature has to be matched here too, as the pointers
    // are typed.
    prueba::comprobar_operaciones({
        operaciones<ctb_plcta, Contabilidad>("plcta",
            {"Id_Cuenta", "Descripcion", "Id_CtaPadre", "Detalle", "Id_CCosto", "Documento", "Id_PlanCab"},
            &Contabilidad::plcta_insertar, &Contabilidad::plcta_modificar, &Contabilidad::plcta_listado,
            &Contabilidad::plcta_obtener_x_id),
        operaciones<ctb_plctacab, Contabilidad>("cabplcta", {"Id_VerPlan", "Desc_Plan", "Fec_Inicio", "Fec_Fin", "Estado"},
            &Contabilidad::cabplcta_insertar, &Contabilidad::cabplcta_modificar, &Contabilidad::cabplcta_listado,
            &Contabilidad::cabplcta_obtener_x_id),
    });
}

TEST(Contabilidad, CadaOperacionEnviaSuSentencia) {
    REQUIERE_SERVIDOR();
    using C = Contabilidad;
    // In the first expected list a text field carries its own name in lower case and a numeric
    // field its position, so the cost centre sends 4 and 5 in its last two places. Two columns
    // exchanged by mistake would therefore show in the text. The second list is the same call with
    // nulls: '' for texts and 0 for numbers.
    prueba::comprobar_familias({
        prueba::familia<ctb_ccosto, C>("ccosto", &C::ccosto_insertar, &C::ccosto_modificar, &C::ccosto_listado,
            &C::ccosto_obtener_x_id, "ctbccosto_obtener_x_id_ccosto", "'id_ccosto','descripcion','id_padre',4,5",
            "'','','',0,0"),
        prueba::familia<ctb_series, C>("serie", &C::serie_insertar, &C::serie_modificar, &C::serie_listado,
            &C::serie_obtener_x_id, "ctbseries_obtener_x_id_serie",
            "'id_serie','id_documento','id_sucursal','serie',5,'descripcion',7", "'','','','',0,'',0"),
    });
    C c;
    // Twelve amounts with six decimals, joined as they appear in the call for a document line. The
    // amount before them expects 0.000 instead, so a null takes the number of decimals of its own
    // field.
    const QString ceros6 = QStringList(12, "0.000000").join(',');
    // The comparison is on literal text: a call with arguments ends in a semicolon and one with
    // empty parentheses does not. Dates travel as year-month-day, so 31 March 2026 becomes
    // '2026-03-31', while a period is the text '202603'.
    prueba::comprobar_llamadas({
        {"doctrib_obtener_x_id", [&] { c.doctrib_obtener_x_id("001"); },
         "Call ctbdoctributario_obtener_x_id_doctrib('001');"},
        {"doctribdocidetf_modificar", [&] { c.doctribdocidetf_modificar(prueba::con_nulos<ctb_docident_doctrib>("001")); },
         "Call ctbdocidentdoctrib_modificar('001','');"},
        {"doctribdocidetf_obtener_id_documento", [&] { c.doctribdocidetf_obtener_id_documento("001"); },
         "Call ctbdocidentdoctrib_obtener_x_id_doctrib('001');"},
        {"docidentf_x_doctrib", [&] { c.docidentf_x_doctrib("XXX"); }, "Call ctb_docidentf_x_doctrib('XXX');"},
        {"serie_listado_completo", [&] { c.serie_listado_completo(); }, "Call ctb_serie_listado()"},
        {"docemitir_x_sucursal", [&] { c.docemitir_x_sucursal("S01"); }, "Call ctb_docemitir_x_sucursal('S01');"},
        {"series_x_documento", [&] { c.series_x_documento("S01", "001"); }, "Call ctb_series_x_documento('S01','001');"},
        {"series_emision", [&] { c.series_emision(); }, "Call ctb_series_emision()"},
        {"obtener_iddocumento_x_serie_correlativo", [&] { c.obtener_iddocumento_x_serie_correlativo("S1", "00000012"); },
         "Call cbt_obtener_iddocumento_x_serie_correlativo('S1','00000012');"},
        {"documentos_emitidos", [&] { c.documentos_emitidos("S01", QDate(2026, 3, 31)); },
         "Call ctb_documentos_emitidos('S01','2026-03-31');"},
        {"documentos_emitidos_x_periodo", [&] { c.documentos_emitidos_x_periodo("202603"); },
         "Call ctb_documentos_emitidos_x_periodo('202603');"},
        {"docdet_modificar", [&] { c.docdet_modificar(prueba::con_nulos<ctb_docemitidos_det>("L1")); },
         "Call ctbdocemitidosdet_modificar('L1','','','','','','','',0.000,'',"
             + ceros6 + ",'','','');"},
        {"doccab_listado", [&] { c.doccab_listado(); }, "Call ctbdocemitidoscab_listado()"},
        {"docdet_obtener_x_id", [&] { c.docdet_obtener_x_id("L1"); },
         "Call ctbdocemitidosdet_obtener_x_id_registro('L1');"},
    });
}

// A header whose amounts and dates are null in the database is written back
// whole with 0.000000 and 1900-01-01 in their places.
TEST(Contabilidad, CabeceraConNulosVuelveConCerosYFechaVacia) {
    REQUIERE_SERVIDOR();
    const QString k = prueba::clave_unica("Z", 10);
    Limpieza l({"DELETE FROM ctb_docemitidos_cab WHERE Id_Documento = '" + k + "'"});
    Contabilidad c;
    // Only the key and the balance are given, which leaves the other amounts and the dates null in
    // the stored row. The test stops here if the insert fails, since the rest depends on that row.
    ASSERT_GT(prueba::Sql().ejecuta_sql("INSERT INTO ctb_docemitidos_cab (Id_Documento, Total_Saldo) VALUES (?, 12.5)",
                                        {Valor(k)}),
              0);
    // The null survives loading, as the check on Total_Afecto shows; the zero appears only when
    // the record is written back. The balance is changed in decimal arithmetic, 12.5 - 2.5, and
    // must return as 10.000000.
    ctb_docemitidos_cab cab = c.cargar<ctb_docemitidos_cab>(k);
    ASSERT_TRUE(cab.Valido);
    EXPECT_TRUE(cab.Total_Afecto().es_nulo());
    cab.Total_Saldo() = cab.Total_Saldo().numero() - dec("2.5");
    QStringList enviadas;
    {
        // The block limits the recording to the one modification, so the query further down stays
        // out of it. The list is copied out before the recorder is destroyed.
        Gestor_bd::LlamadasAnotadas anotadas;
        ASSERT_GT(c.doccab_modificar(cab), 0);
        enviadas = anotadas.llamadas;
    }
    // Exactly one statement is expected. Stopping on any other count also protects the call to
    // first(), which needs a list that is not empty.
    ASSERT_EQ(enviadas.size(), 1);
    EXPECT_TRUE(enviadas.first().contains("'" + k + "','','','','','','','','1900-01-01',0.000000,"))
        << enviadas.first().toStdString();
    // CONCAT_WS skips nulls, so a column still null would shorten the text and fail the comparison
    // instead of passing as an empty piece.
    EXPECT_EQ(primer_valor("SELECT CONCAT_WS('|', Total_Afecto, Total_Reclamado, Total_Saldo, Fec_Emision, FecVenc, Estado)"
                           " FROM ctb_docemitidos_cab WHERE Id_Documento = ?", {k}),
              "0.000000|0.000000|10.000000|1900-01-01|1900-01-01|0");
}

// Two document types, each with a series "A001" at a branch of the test;
// the first type also pairs with two identity-document types, and has a
// paid document and one with a balance.
struct MundoSeries {
    // The keys must stay declared above limpieza. Members are initialised in declaration order,
    // and the delete statements are built from these strings.
    QString suc = prueba::clave_libre("gen_sucursal", "Q", 3);
    QString tipo = prueba::clave_libre("ctb_doctributario", "Z", 3), otro = prueba::clave_libre("ctb_doctributario", "Z", 3);
    QString sin_serie = prueba::clave_libre("ctb_doctributario", "Z", 3);
    // Nine characters leave room for a one-character suffix, so every key built on k has ten.
    // Tests that add rows should keep to this pattern, as they do with "U" for a series and "3" to
    // "5" for documents, because the deletes for both tables match by this prefix.
    QString k = prueba::clave_unica("Z", 9), serie = k + "S", serie_otro = k + "T";
    QString di1 = prueba::clave_unica("Z", 10), di2 = prueba::clave_unica("Z", 10), di3 = prueba::clave_unica("Z", 10);
    // Rows that refer to others are deleted first: documents, then series and pairs, then the
    // types, identity documents and branch they name. As a member, this is already built when the
    // constructor body begins to insert.
    Limpieza limpieza{{
        "DELETE FROM ctb_docemitidos_cab WHERE Id_Documento LIKE '" + k + "%'",
        "DELETE FROM ctb_series WHERE Id_Serie LIKE '" + k + "%'",
        "DELETE FROM ctb_docident_doctrib WHERE Id_DocTrib IN ('" + tipo + "','" + otro + "','" + sin_serie + "')",
        "DELETE FROM ctb_doctributario WHERE Id_DocTrib IN ('" + tipo + "','" + otro + "','" + sin_serie + "')",
        "DELETE FROM gen_docident WHERE Id_DocIdent IN ('" + di1 + "','" + di2 + "','" + di3 + "')",
        "DELETE FROM gen_sucursal WHERE Id_Sucursal = '" + suc + "'",
    }};

    MundoSeries() {
        alta<gen_sucursal>({{"Id_Sucursal", suc}, {"Desc_Larga", "SUCURSAL " + suc}, {"Estado", 1}});
        // The type without a series is active and marked as issuing like the other two. Its
        // absence from the branch's list can then only come from the missing series.
        for (const QString& t : {tipo, otro, sin_serie})
            alta<ctb_doctributario>({{"Id_DocTrib", t}, {"Desc_Larga", "DOCUMENTO " + t}, {"Emite", 1}, {"Activo", 1}});
        // Three identity documents are stored but only the first two are paired below; the third
        // is the one that must stay unmarked.
        for (const QString& d : {di1, di2, di3}) alta<gen_docident>({{"Id_DocIdent", d}, {"Desc_Corta", "D" + d.right(4)}});
        alta<ctb_series>({{"Id_Serie", serie}, {"Id_Documento", tipo}, {"Id_Sucursal", suc}, {"Serie", "A001"},
                          {"Correlativo", 41}, {"Descripcion", "SERIE A"}, {"Estado", 1}});
        // The same text "A001" in the same branch is accepted because the document type differs.
        alta<ctb_series>({{"Id_Serie", serie_otro}, {"Id_Documento", otro}, {"Id_Sucursal", suc}, {"Serie", "A001"},
                          {"Correlativo", 0}, {"Estado", 1}});
        Contabilidad c;
        for (const QString& d : {di1, di2}) {
            ctb_docident_doctrib par;
            par.Id_DocTrib() = tipo;
            par.Id_DocIdentf() = d;
            // A fatal ASSERT cannot be used in a constructor, since it expands to a return with a
            // value-less form that constructors reject, so a failure here is recorded and building
            // goes on.
            EXPECT_GT(c.doctribdocidetf_insertar(par), 0);
        }
        // The balance decides the Pagado mark tested later: 0 gives 1, and 7.25 gives 0.
        documento(k + "1", "00000040", "0");
        documento(k + "2", "00000041", "7.25");
    }

    // Both documents share type, series, dates and total, so any difference in the results comes
    // from the number or the balance. The second one carries 00000041, matching the 41 stored as
    // the last correlative of its series.
    void documento(const QString& id, const char* numero, const char* saldo) {
        alta<ctb_docemitidos_cab>({{"Id_Documento", id}, {"Id_DocTrib", tipo}, {"Id_Serie", serie}, {"Serie", "A001"},
                                   {"Correlativo", numero}, {"Fec_Emision", QDate(2026, 3, 10)},
                                   {"FecVenc", QDate(2026, 3, 25)}, {"Total_Documento", dec("7.25")},
                                   {"Total_Saldo", dec(saldo)}});
    }
};

TEST(Contabilidad, SeriesTiposYDocumentosEmitidos) {
    REQUIERE_SERVIDOR();
    MundoSeries m;
    Contabilidad c;
    // Joins the Selec marks of the three identity documents and also counts the marks over the
    // whole result. The type of the test must have exactly two and any other type none; if a
    // foreign row were marked too, "1 1 0" would become "1 1 0 y otras" and fail.
    const auto marcas = [&](const QString& tipo) {
        const Cursor r = c.docidentf_x_doctrib(tipo);
        QStringList s;
        for (const QString& d : {m.di1, m.di2, m.di3}) s << r.texto(prueba::fila_de(r, "Id_DocIdent", d), "Selec");
        return s.join(' ') + (valores(r, "Selec").count("1") == (tipo == m.tipo ? 2 : 0) ? "" : " y otras");
    };
    // Values are joined column by column, not row by row. One row gives its id, "A001" and 41, no
    // rows give an empty text, and an extra row would lengthen the text and fail.
    const auto serie = [&](const QString& sucursal, const QString& tipo) {
        const Cursor r = c.series_x_documento(sucursal, tipo);
        return (valores(r, "Id_Serie") + valores(r, "Serie") + valores(r, "Correlativo")).join(' ');
    };
    // A missing row yields its own text, so it cannot be confused with a row whose column is
    // empty.
    const auto fila = [&](const Cursor& r, const QString& col, const QString& clave, const QString& que) {
        const int f = prueba::fila_de(r, col, clave);
        return f < 0 ? QString("sin fila") : r.texto(f, que);
    };
    // Both results are kept because several cases and the column order checks below read them. The
    // limit of 31 March takes in the documents of the 10th; the case with 9 March must find none.
    const Cursor emitidos = c.documentos_emitidos(m.suc, QDate(2026, 3, 31));
    const Cursor periodo = c.documentos_emitidos_x_periodo("202603");
    struct Caso {
        const char* caso;
        QString obtenido, esperado;
    };
    // All the queries run while this table is built, before the first comparison. The count of
    // "A001" is tested as at least two because serie_listado is not limited to the rows of the
    // test. The search by "41" must find the number stored as 00000041.
    const Caso casos[] = {
        {"un tipo sin guardar no marca ninguno", marcas("XXX"), "0 0 0"},
        {"un tipo marca los suyos y nada más", marcas(m.tipo), "1 1 0"},
        {"la serie del tipo en la sucursal", serie(m.suc, m.tipo), m.serie + " A001 41"},
        {"un tipo sin serie en la sucursal", serie(m.suc, m.sin_serie), ""},
        {"otra sucursal", serie("ZZZ", m.tipo), ""},
        {"dos series con el mismo texto en dos tipos",
         QString::number(int(valores(c.serie_listado(), "Serie").count("A001")) >= 2), "1"},
        {"la serie para mostrar", fila(c.serie_listado_completo(), "Id_Serie", m.serie, "Mostrar"),
         "DOCUMENTO " + m.tipo + " / A001 / 00000041"},
        {"su sucursal", fila(c.serie_listado_completo(), "Id_Serie", m.serie, "Sucursal"), "SUCURSAL " + m.suc},
        {"la sucursal emite el tipo", fila(c.docemitir_x_sucursal(m.suc), "Id_Documento", m.tipo, "Desc_Larga"),
         "DOCUMENTO " + m.tipo},
        {"pero no el que no tiene serie", fila(c.docemitir_x_sucursal(m.suc), "Id_Documento", m.sin_serie, "Desc_Larga"),
         "sin fila"},
        {"serie de emisión", fila(c.series_emision(), "Id_Serie", m.serie, "Sucursal"), "SUCURSAL " + m.suc},
        {"documento pagado", fila(emitidos, "Id_Documento", m.k + "1", "Pagado"), "1"},
        {"documento con saldo", fila(emitidos, "Id_Documento", m.k + "2", "Pagado"), "0"},
        {"su serie y número", fila(emitidos, "Id_Documento", m.k + "2", "SerNum"), "A001-00000041"},
        {"solo los de la sucursal", QString::number(emitidos.filas()), "2"},
        {"hasta la fecha", QString::number(c.documentos_emitidos(m.suc, QDate(2026, 3, 9)).filas()), "0"},
        {"por serie y número", fila(c.obtener_iddocumento_x_serie_correlativo(m.serie, "41"), "Correlativo",
                                    "00000041", "Id_Documento"), m.k + "2"},
        {"del periodo con su vencimiento", fila(periodo, "Id_Documento", m.k + "2", "FecVenc"), "25/03/2026"},
        {"del periodo su documento", fila(periodo, "Id_Documento", m.k + "2", "Doc_Emitido"), "DOCUMENTO " + m.tipo},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.caso);
        EXPECT_EQ(k.obtenido, k.esperado);
    }
    // Only the first seven columns have a fixed order here; columns after them, such as Pagado,
    // are read by name.
    EXPECT_EQ(prueba::columnas(emitidos).mid(0, 7), QStringList({"Desc_Larga", "Fec_Emision", "SerNum", "Cliente",
                                                                 "Total_Afecto", "Total_IGV", "Total_Documento"}));
    EXPECT_EQ(prueba::columnas(periodo).mid(0, 7), QStringList({"Doc_Emitido", "SerNum", "Fec_Emision", "Cliente",
                                                                "Total_Documento", "FecVenc", "Id_Documento"}));
    EXPECT_EQ(valores(c.doctribdocidetf_obtener_id_documento(m.tipo), "Id_DocIdentf").size(), 2);
}

// An edit of a series writes every column but the last correlative, which
// only the issuing procedures move: 0 sent over a stored 41 keeps 41.
TEST(Contabilidad, EditarUnaSerieNoMueveSuCorrelativo) {
    REQUIERE_SERVIDOR();
    MundoSeries m;
    Contabilidad c;
    // The record is loaded whole before editing because the modification sends every column, and a
    // fresh one would overwrite the rest with unset values.
    ctb_series s = c.cargar<ctb_series>(m.serie);
    ASSERT_TRUE(s.Valido);
    s.Correlativo() = 0;
    s.Descripcion() = "SERIE EDITADA";
    // Estado is sent as 0 as well and does change, which shows that a zero is not ignored in
    // general and that only the correlative is held back.
    s.Estado() = 0;
    ASSERT_GT(c.serie_modificar(s), 0);
    // Read again from the database, since the edited object would only repeat what was assigned to
    // it.
    const ctb_series leida = c.cargar<ctb_series>(m.serie);
    EXPECT_EQ(leida.Correlativo().entero(), 41);
    EXPECT_EQ(leida.Descripcion().t(), "SERIE EDITADA");
    EXPECT_EQ(leida.Estado().entero(), 0);
}

// The server itself refuses a second series text within one document type
// and a second document of one series and number; documents without a
// series stay outside the rule.
TEST(Contabilidad, ElServidorRechazaSeriesYNumerosRepetidos) {
    REQUIERE_SERVIDOR();
    MundoSeries m;
    Contabilidad c;
    // Must be alive before the first refused call, because the messages shown by the refusals are
    // gathered in it and examined at the end.
    mensajes::GuionActivo g;
    ctb_series repetida;
    repetida.Id_Serie() = m.k + "U";
    repetida.Id_Documento() = m.tipo;
    // A branch other than the fixture's, whose key starts with Q. The refusal therefore depends on
    // the type and the text, not on the branch.
    repetida.Id_Sucursal() = "ZZZ";
    repetida.Serie() = "A001";
    EXPECT_LT(c.serie_insertar(repetida), 0) << "el mismo texto en otra sucursal";
    repetida.Serie() = "A002";
    // The same key goes in once the text changes to "A002", so the repeated text alone caused the
    // refusal. This stored row is also what the next modification needs.
    EXPECT_GT(c.serie_insertar(repetida), 0);
    repetida.Serie() = "A001";
    EXPECT_LT(c.serie_modificar(repetida), 0) << "una serie editada hacia un texto tomado";

    ctb_docemitidos_cab doc = c.cargar<ctb_docemitidos_cab>(m.k + "2");
    ASSERT_TRUE(doc.Valido);
    // Only the key changes, so the copy still repeats the series and number 00000041. Moving the
    // number to 00000042 is then enough for it to be accepted, and the count that follows confirms
    // that the refused copy left no second row.
    doc.Id_Documento() = m.k + "3";
    EXPECT_LT(c.doccab_insertar(doc), 0) << "la serie y el número de otro documento";
    doc.Correlativo() = "00000042";
    EXPECT_GT(c.doccab_insertar(doc), 0);
    EXPECT_EQ(primer_valor("SELECT COUNT(*) FROM ctb_docemitidos_cab WHERE Id_Serie = ? AND Correlativo = '00000041'",
                           {m.serie}), "1");
    // Two documents are needed: both carry 00000001 without a series, and it is the second one
    // that would collide if the rule reached them.
    for (const char* n : {"4", "5"}) {
        ctb_docemitidos_cab sin_serie;
        sin_serie.Id_Documento() = m.k + n;
        sin_serie.Correlativo() = "00000001";
        EXPECT_GT(c.doccab_insertar(sin_serie), 0) << "un documento sin serie";
    }
    EXPECT_FALSE(g.guion.mostrados.empty()) << "each refusal shows the driver's text";
}

}  // namespace
