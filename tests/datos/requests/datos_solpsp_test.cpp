/*
 * Exercises the request, feasibility and budget calls of SolPsp against a test server, except for
 * the re-evaluation rule, which is checked in memory. Some tests compare the statements sent; the
 * others write rows under freshly drawn keys, make the call and read the tables back with SQL of
 * their own. MundoSolicitudes supplies request types, a person and a branch, and MundoVeredictos
 * builds on it with studies and files. A refusal is judged by the answer, by the message caught in
 * a GuionActivo and by what is left in the tables.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/mensajes.h"
#include "datos/requests/datos_solpsp.h"
#include "tests/comun/a_la_vez.h"
#include "tests/comun/entorno.h"
#include "tests/comun/limpieza.h"
#include "tests/comun/llamadas_prueba.h"
#include "tests/comun/sql_prueba.h"
#include "tests/comun/tablas_prueba.h"

namespace {
using Datos::SolPsp;
using prueba::alta;
using prueba::dec;
using prueba::Limpieza;
using prueba::primer_valor;
using prueba::valores;
using namespace Entidades;

TEST(Solicitudes, ListaDeTiposDeSolicitud) {
    REQUIERE_SERVIDOR();
    prueba::comprobar_listas({
        {"tiposol_listado", [] { return Datos::SolPsp().tiposol_listado(); }, "psp_tiposolicitud", 10,
         {"Id_Tipo", "Desc_Larga", "Estado"}},
    });
}

// Every field travels to its own column and back through insert, read by
// key, modify and list.
TEST(Solicitudes, CadaTablaGuardaYLeeSusCampos) {
    REQUIERE_SERVIDOR();
    using prueba::operaciones;
    // Each entry ties an entity and the prefix of its methods to its column names and to the four
    // methods that insert, modify, list and read by key. A column added to an entity has to be
    // added to its list here too.
    prueba::comprobar_operaciones({
        operaciones<psp_tiposolicitud, SolPsp>("tiposol",
            {"Id_Tipo", "Desc_Larga", "Desc_Corta", "Presupuesto", "Fact_tecnica", "fact_operativa", "fact_comercial",
             "fact_legal", "Req_Aprobacion", "Estado"},
            &SolPsp::tiposol_insertar, &SolPsp::tiposol_modificar, &SolPsp::tiposol_listado,
            &SolPsp::tiposol_obtener_x_id),
        operaciones<psp_solicitudes, SolPsp>("solic",
            {"Id_Solicitud", "Fec_Presenta", "Id_TipoSol", "Id_Sucursal", "Sin_Predio", "Id_Predio", "Id_Per_Solicita",
             "Id_Correo", "Id_Celular", "Id_Vinc_Sol_Prop", "Id_TServ", "Contenido", "Anotacion", "Estado"},
            &SolPsp::solic_insertar, &SolPsp::solic_modificar, &SolPsp::solic_listado, &SolPsp::solic_obtener_x_id),
        operaciones<psp_factibilidades_solictudes, SolPsp>("factsol",
            {"Id_Registro", "Id_Solicitud", "Id_Factibilidad", "Resultado", "Anotacion", "Id_User_Genera",
             "Fec_Emision", "Id_Archivo", "Id_Documento", "CodDocumento", "Estado"},
            &SolPsp::factsol_insertar, &SolPsp::factsol_modificar, &SolPsp::factsol_listado,
            &SolPsp::factsol_obtener_x_id),
        operaciones<psp_plantilla_cab, SolPsp>("pspplantilla",
            {"Id_Plantilla", "Desc_Plantilla", "Fec_Creacion", "User_Crea", "Fec_Actualiza", "User_Actutaliza",
             "Estado"},
            &SolPsp::pspplantilla_insertar, &SolPsp::pspplantilla_modificar, &SolPsp::pspplantilla_listado,
            &SolPsp::pspplantilla_obtener_x_id),
        operaciones<psp_plantilla_det, SolPsp>("pspplantdet",
            {"Id_Registro", "Id_Plantilla", "Tipo_Item", "Id_Item", "Cantd", "Id_UndMed", "TipoUM"},
            &SolPsp::pspplantdet_insertar, &SolPsp::pspplantdet_modificar, &SolPsp::pspplantdet_listado,
            &SolPsp::pspplantdet_obtener_x_id),
    });
}

// The statements of the families whose nulls the area fixes, and of the
// area's own queries.
TEST(Solicitudes, CadaOperacionEnviaSuSentencia) {
    REQUIERE_SERVIDOR();
    // The studies sent further down are really inserted, under the key 'id_estudio'. That is not
    // the key of the rows filled by name, so it has a DELETE of its own.
    Limpieza l({"DELETE FROM psp_factibilidades_solictudes WHERE Id_Registro = 'id_estudio'",
                prueba::borrar_llenos(psp_solicitudes()), prueba::borrar_llenos(psp_factibilidades_solictudes()),
                prueba::borrar_llenos(psp_presupuesto_cab()), prueba::borrar_llenos(psp_presupuesto_det())});
    // Each family has two expected argument lists: one for an entity filled by name, one for an
    // entity of nulls. In the second, a null text goes as '', a null number as 0 and a null date
    // as '1900-01-01'; none goes as NULL.
    prueba::comprobar_familias({
        prueba::familia<psp_solicitudes, SolPsp>("solic", &SolPsp::solic_insertar, &SolPsp::solic_modificar,
            &SolPsp::solic_listado, &SolPsp::solic_obtener_x_id, "pspsolicitudes_obtener_x_id_solicitud",
            "'id_solicitud','2026-01-02','id_tiposol','id_sucursal',5,'id_predio','id_per_solicita','id_correo',"
            "'id_celular','id_vinc_sol_prop','id_tserv','contenido','anotacion','estado'",
            "'','1900-01-01','','',0,'','','','','','','','',''"),
        prueba::familia<psp_factibilidades_solictudes, SolPsp>("factsol", &SolPsp::factsol_insertar,
            &SolPsp::factsol_modificar, &SolPsp::factsol_listado, &SolPsp::factsol_obtener_x_id,
            "pspfactibilidadessolictudes_obtener_x_id_registro",
            "'id_registro','id_solicitud','id_factibilidad',4,'anotacion','id_user_genera','2026-01-07',"
            "'id_archivo','id_documento','coddocumento','estado'",
            "'','','',0,'','','1900-01-01','','','',''"),
    });
    // Budget lines: 21 of their 23 fields travel (not Gratuito nor OtTibuto).
    psp_presupuesto_det linea;
    // Numbers and dates are filled by the field's position, so the expected statement shows what
    // is left out: after 11.25 comes 13.25 and after 16.25 comes 18.125, the 12th and 17th fields
    // being the two that do not travel.
    prueba::llenar_por_nombre(linea);
    const auto linea_nula = prueba::con_nulos<psp_presupuesto_det>("");
    // A new study carries its state as the number 1, a decided one as the text "02".
    psp_factibilidades_solictudes estudio = prueba::con_nulos<psp_factibilidades_solictudes>("id_estudio");
    // The type assigned decides the quoting in the statement: the number goes out as 1, the text
    // below as '02'.
    estudio.Estado() = 1;
    psp_factibilidades_solictudes decidido = estudio;
    decidido.Estado() = "02";
    SolPsp s;
    // The text is compared whole, down to its end: a call with arguments closes with a semicolon,
    // one without arguments does not. The study is inserted before it is modified, both under the
    // same key.
    prueba::comprobar_llamadas({
        {"factsol_insertar pendiente", [&] { s.factsol_insertar(estudio); },
         "Call pspfactibilidadessolictudes_insertar('id_estudio','','',0,'','','1900-01-01','','','',1);"},
        {"factsol_modificar decidido", [&] { s.factsol_modificar(decidido); },
         "Call pspfactibilidadessolictudes_modificar('id_estudio','','',0,'','','1900-01-01','','','','02');"},
        {"pspdet_insertar", [&] { s.pspdet_insertar(linea); },
         "Call psppresupuestodet_insertar('id_registro','id_presupuesto','id_plantilla','id_trabajo','id_material',"
         "'id_undmed',7.125,8.25,9.25,10.25,11.25,13.25,14.25,15.25,16.25,18.125,'2026-01-19','hor_registro',"
         "'id_user_registro','2026-01-22','id_tarifario');"},
        {"pspdet_modificar con nulos", [&] { s.pspdet_modificar(linea_nula); },
         "Call psppresupuestodet_modificar('','','','','','',0.000,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.000,"
         "'1900-01-01','','','1900-01-01','');"},
        {"solicitud_listado_x_sucursal", [&] { s.solicitud_listado_x_sucursal("S01"); },
         "Call psp_listado_solicitudes_x_sucursal('S01');"},
        {"factibilidad_pendiente", [&] { s.factibilidad_pendiente("S01"); }, "Call psp_factibilidad_pendiente('S01');"},
        {"verificafactibilidad_solcitud", [&] { s.verificafactibilidad_solcitud("0000000001"); },
         "Call psp_verificafactibilidad_solcitud('0000000001');"},
        {"factibilidades_emitidas", [&] { s.factibilidades_emitidas(); }, "Call psp_factibilidades_emitidas()"},
        {"datos_factibilidad", [&] { s.datos_factibilidad("R1"); }, "Call psp_factibilidad_datos('R1');"},
        {"detalle_plantilla", [&] { s.detalle_plantilla("P1"); }, "Call psp_detalle_plantilla('P1');"},
        {"solicitudes_x_estado_sucursal", [&] { s.solicitudes_x_estado_sucursal("06", "S01"); },
         "Call psp_solicitudes_x_estado_sucursal('06','S01');"},
        {"detalle_presupuesto", [&] { s.detalle_presupuesto("XXXXXXXXXX"); },
         "Call psp_detalle_presupuesto('XXXXXXXXXX');"},
        {"listado_presupuestos", [&] { s.listado_presupuestos(); }, "Call psp_listado_presupuestos()"},
        {"presupuesto_x_facturar", [&] { s.presupuesto_x_facturar(); }, "Call psp_presupuesto_x_facturar()"},
        {"responder_presupuesto", [&] { s.responder_presupuesto("NOHAY", "A"); },
         "Call psp_responder_presupuesto('NOHAY','A');"},
        {"admitir_solicitud", [&] { s.admitir_solicitud("NOHAY", 2); }, "Call psp_admitir_solicitud('NOHAY',2);"},
        // Every value of a verdict bound, the document as binary: nothing of
        // the summary, the code or the file enters the statement.
        {"registrar_factibilidad", [&] { s.registrar_factibilidad(decidido, QByteArray("%PDF\0'")); },
         "Call psp_registrar_factibilidad(?,?,?,?,?,?,?,?);"},
        {"estado_por_factibilidad", [&] { s.estado_por_factibilidad("NOHAY", "04"); },
         "Call psp_estado_por_factibilidad('NOHAY','04');"},
    });
}

// A new budget starts from the empty line set: its 19 columns in order.
TEST(Solicitudes, DetalleDePresupuestoNuevoTraeSusColumnasSinFilas) {
    REQUIERE_SERVIDOR();
    const Cursor c = SolPsp().detalle_presupuesto("XXXXXXXXXX");
    // No rows is the right answer here, so a row count of 0 would not tell an empty line set from
    // a failed call. The failure has to be ruled out first.
    ASSERT_FALSE(c.fallido());
    EXPECT_EQ(c.filas(), 0);
    EXPECT_EQ(prueba::columnas(c),
              QStringList({"Descripcion", "Total_Linea", "Cantidad", "UndMed", "Precio_Unit", "Afecto", "Inafecto",
                           "Exonerado", "Gratuito", "Impuesto", "Id_Registro", "Id_Presupuesto", "Id_Plantilla",
                           "Id_Trabajo", "Id_Material", "Id_UndMed", "Costo_Real", "Prec_Unit_Real", "Fx_Tarifario"}));
}

// A packed save text travels whole, far beyond the builder's 240 characters,
// quotes and backslashes included; the budget save, not written yet,
// refuses in words and answers no row.
TEST(Solicitudes, TextoDeGrabadoViajaEntero) {
    REQUIERE_SERVIDOR();
    QString texto;
    while (texto.size() < 5000) texto += "L|0000000001|O'NEIL\\|12.50\r";
    // The record has 27 characters, so the loop stops at 186 of them, 5022 characters, and the cut
    // brings the text to exactly 5000. That is the length the server has to report below.
    texto.truncate(5000);
    const Cursor eco = SolPsp().llamar_cursor("prueba_eco_texto", {Datos::Argumento::texto_entero(texto)});
    ASSERT_EQ(eco.filas(), 1);
    EXPECT_EQ(eco.texto(0, "Largo"), "5000");
    EXPECT_EQ(eco.texto(0, "Texto"), texto);
    // Not trimmed either: the carriage return that ends a packed text's last
    // record arrives with it.
    const QString con_bordes = " C|1|\rD|2|\r";
    // The leading space and the final carriage return are what a trim would take away. The answer
    // is read through valor() and compared with both still in place.
    const Cursor bordes = SolPsp().llamar_cursor("prueba_eco_texto", {Datos::Argumento::texto_entero(con_bordes)});
    ASSERT_EQ(bordes.filas(), 1);
    EXPECT_EQ(bordes.valor(0, "Texto").texto(), con_bordes);

    mensajes::GuionActivo g;
    const Cursor r = SolPsp().insertar_modificar_presupuesto(texto);
    EXPECT_EQ(r.filas(), 0);
    EXPECT_TRUE(g.guion.textos().join('|').contains("no se ha guardado")) << g.guion.textos().join('|').toStdString();
}

// The price in force of a concept, not an older one; none: Valido false.
TEST(Solicitudes, PrecioDeConceptoEnVigor) {
    REQUIERE_SERVIDOR();
    const QString k = prueba::clave_unica("Z", 9);
    const QString con = k + "C", sin = k + "S";
    // One concept has a former price with state 0 and a current one with state 1; the other has
    // only a price with state 0. Both keys come from one drawn prefix, and the rows are deleted by
    // concept.
    Limpieza l({"DELETE FROM fac_conceptos_montos WHERE Id_Concepto IN ('" + con + "','" + sin + "')"});
    alta<fac_conceptos_montos>({{"Id_Registro", k + "1"}, {"Id_Concepto", con}, {"Afecto", dec("10.00")},
                                {"Total", dec("11.80")}, {"Fec_Inicio", QDate(2025, 1, 1)}, {"Estado", 0}});
    alta<fac_conceptos_montos>({{"Id_Registro", k + "2"}, {"Id_Concepto", con}, {"Afecto", dec("12.50")},
                                {"IGV", dec("2.25")}, {"Total", dec("14.75")}, {"Fec_Inicio", QDate(2026, 1, 1)},
                                {"Estado", 1}});
    alta<fac_conceptos_montos>({{"Id_Registro", k + "3"}, {"Id_Concepto", sin}, {"Afecto", dec("9.00")},
                                {"Estado", 0}});
    SolPsp s;
    const fac_conceptos_montos p = s.obtener_precio_concepto(con);
    ASSERT_TRUE(p.Valido);
    // The key tells which of the two prices came back: the one with state 1, from 2026, and not
    // the 11.80 of 2025.
    EXPECT_EQ(p.Id_Registro().t(), k + "2");
    EXPECT_EQ(p.Afecto().numero().con_escala(2).texto(), "12.50");
    EXPECT_EQ(p.IGV().numero().con_escala(2).texto(), "2.25");
    EXPECT_EQ(p.Total().numero().con_escala(2).texto(), "14.75");
    // A concept whose only price has state 0 and a concept that does not exist give the same
    // answer: a record that is not valid and whose amount is false, so a caller must look at
    // Valido before using the price.
    for (const QString& c : {sin, QString("NOHAY")}) {
        const fac_conceptos_montos n = s.obtener_precio_concepto(c);
        EXPECT_FALSE(n.Valido) << c.toStdString();
        EXPECT_TRUE(n.Afecto().es_falso()) << c.toStdString();
    }
}

// ---- Admission

// Request types of every kind and requests of a branch of their own, in
// "01" unless told.
struct MundoSolicitudes {
    QString k = prueba::clave_unica("Z", 8);
    QString sucursal = prueba::clave_unica("Z", 3);
    QString todos = k + "T4", dos = k + "T2", con_presupuesto = k + "TP", sin_presupuesto = k + "T0";
    QString persona = k + "PE";
    // Built from k and persona, so it has to stay declared after them: members are initialised in
    // the order of their declaration. Studies, requests and types are found by the shared prefix,
    // so a row keyed otherwise needs a cleanup of its own in the test.
    Limpieza limpieza{{"DELETE FROM psp_factibilidades_solictudes WHERE Id_Solicitud LIKE '" + k + "%'",
                       "DELETE FROM psp_solicitudes WHERE Id_Solicitud LIKE '" + k + "%'",
                       "DELETE FROM psp_tiposolicitud WHERE Id_Tipo LIKE '" + k + "%'",
                       "DELETE FROM gen_personas WHERE Id_Persona = '" + persona + "'"}};

    MundoSolicitudes() {
        // The four kinds cover the ways an admission can go: all four studies and a budget, two
        // studies (TC and LG) without budget, a budget alone, and neither.
        tipo(todos, 1, 1, 1, 1, 1);
        tipo(dos, 0, 1, 0, 0, 1);
        tipo(con_presupuesto, 1, 0, 0, 0, 0);
        tipo(sin_presupuesto, 0, 0, 0, 0, 0);
        alta<gen_personas>({{"Id_Persona", persona}, {"Tipo_Personeria", "N"}, {"ApePat", "PAREDES"},
                            {"Nombres", "ELSA"}});
    }
    // The budget flag comes first and the studies follow in the order TC, OP, CM, LG, so 0, 1, 0,
    // 0, 1 is a type without budget that needs TC and LG.
    void tipo(const QString& id, int presupuesto, int tc, int op, int cm, int lg) {
        alta<psp_tiposolicitud>({{"Id_Tipo", id}, {"Desc_Larga", "TIPO " + id}, {"Presupuesto", presupuesto},
                                 {"Fact_tecnica", tc}, {"fact_operativa", op}, {"fact_comercial", cm},
                                 {"fact_legal", lg}, {"Estado", 1}});
    }
    // The row is written straight into the table, so a test can start from whatever state it needs
    // without going through an admission. The suffix n has to differ within one test; the full key
    // is returned.
    QString solicitud(const QString& n, const QString& tipo, const QString& estado = "01",
                      const QDate& fecha = QDate(2026, 3, 2)) {
        alta<psp_solicitudes>({{"Id_Solicitud", k + n}, {"Fec_Presenta", fecha}, {"Id_TipoSol", tipo},
                               {"Id_Sucursal", sucursal}, {"Id_Per_Solicita", persona}, {"Estado", estado}});
        return k + n;
    }
    QString estado(const QString& id) const {
        // Read with a query of its own, so that the check does not lean on the SolPsp methods
        // under test.
        return primer_valor("SELECT Estado FROM psp_solicitudes WHERE Id_Solicitud = ?", {id});
    }
    // "kind/result/state" of each study of the request, in key order.
    QStringList estudios(const QString& id) const {
        // The order is that of the study's key. After an admission it is the order in which the
        // keys were drawn; with studies written by hand it depends on the suffixes chosen.
        const Cursor c = prueba::Sql().ejecuta_sql_cursor(
            "SELECT Id_Factibilidad, Resultado, Estado, Fec_Emision, Id_Registro FROM psp_factibilidades_solictudes "
            "WHERE Id_Solicitud = ? ORDER BY Id_Registro", {Valor(id)});
        QStringList r;
        for (int i = 0; i < c.filas(); ++i)
            r << c.texto(i, "Id_Factibilidad") + "/" + c.texto(i, "Resultado") + "/" + c.texto(i, "Estado");
        return r;
    }
};

TEST(Solicitudes, AdmisionYRechazo) {
    REQUIERE_SERVIDOR();
    MundoSolicitudes m;
    struct Caso {
        const char* caso;
        QString tipo, estado_antes;
        int eleccion;
        QString estado, estudios, mensaje;   // the state after, its studies, the refusal
    };
    // Admitting (1) leads to "02" when the type asks for studies, otherwise to "06" with a budget
    // or "10" without one. Rejecting (2) leads to "00" and creates no study. Outside "01", or with
    // another choice, the state stays as it was.
    const Caso casos[] = {
        {"cuatro estudios en orden", m.todos, "01", 1, "02", "TC/0/1 OP/0/1 CM/0/1 LG/0/1", ""},
        {"dos estudios", m.dos, "01", 1, "02", "TC/0/1 LG/0/1", ""},
        {"sin estudios, con presupuesto", m.con_presupuesto, "01", 1, "06", "", ""},
        {"sin estudios ni presupuesto", m.sin_presupuesto, "01", 1, "10", "", ""},
        {"rechazo", m.todos, "01", 2, "00", "", ""},
        {"ya admitida", m.todos, "02", 1, "02", "", "La Solicitud ya ha sido procesada"},
        {"ya rechazada", m.sin_presupuesto, "00", 2, "00", "", "La Solicitud ya ha sido procesada"},
        {"una eleccion que no es", m.todos, "01", 3, "01", "", "Elija Admitir o Rechazar la solicitud"},
    };
    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        const QString id = m.solicitud(QString::number(n++), c.tipo, c.estado_antes);
        // A new script on each turn, so that the messages of one case are not counted in the next.
        mensajes::GuionActivo g;
        const int r = SolPsp().admitir_solicitud(id, c.eleccion);
        // The answer is positive exactly in the cases that expect no message.
        EXPECT_EQ(r > 0, c.mensaje.isEmpty());
        EXPECT_EQ(g.guion.textos().join('|'), c.mensaje);
        EXPECT_EQ(m.estado(id), c.estado);
        EXPECT_EQ(m.estudios(id).join(' '), c.estudios);
    }
    // Each study its own key, drawn from PSP03; the verdict fields empty.
    const QString id = m.k + "0";
    // The request is that of the first case, the one with four studies. Four distinct keys show
    // that no key was used twice, and the joined text covers the five verdict fields of its
    // studies in one comparison.
    const Cursor e = prueba::Sql().ejecuta_sql_cursor(
        "SELECT COUNT(DISTINCT Id_Registro) AS N, MIN(Fec_Emision) AS F, MAX(CONCAT(Anotacion, Id_User_Genera, "
        "Id_Archivo, Id_Documento, CodDocumento)) AS V FROM psp_factibilidades_solictudes WHERE Id_Solicitud = ?",
        {Valor(id)});
    EXPECT_EQ(e.texto(0, "N"), "4");
    // A date without value may come back null or as 1900-01-01, and either counts as not issued.
    EXPECT_TRUE(e.valor(0, "F").fecha().isNull() || e.texto(0, "F").startsWith("1900"));
    EXPECT_EQ(e.texto(0, "V"), "");
    mensajes::GuionActivo g;
    EXPECT_LE(SolPsp().admitir_solicitud(m.k + "NOHAY", 1), 0);
    EXPECT_EQ(g.guion.textos().join('|'), "La Solicitud no se encuentra registrada");
}

// A study insert that fails half-way (the third of four) leaves the request
// registered, without studies and with PSP03's counter where it was; two
// workstations admitting one request at once make four studies and one
// refusal.
TEST(Solicitudes, AdmisionEsTodoONada) {
    REQUIERE_SERVIDOR();
    MundoSolicitudes m;
    // A request of the "ZFE" keys: its third study is refused (tests/sql).
    const QString falla = prueba::clave_unica("ZFE", 10);
    // This request's key does not start with the prefix of MundoSolicitudes, whose cleanup
    // therefore does not reach it or its studies.
    Limpieza l({"DELETE FROM psp_factibilidades_solictudes WHERE Id_Solicitud = '" + falla + "'",
                "DELETE FROM psp_solicitudes WHERE Id_Solicitud = '" + falla + "'"});
    // The type with four studies is needed: the refusal comes at the third, when two have already
    // been inserted, so there is something to undo.
    alta<psp_solicitudes>({{"Id_Solicitud", falla}, {"Fec_Presenta", QDate(2026, 3, 2)}, {"Id_TipoSol", m.todos},
                           {"Id_Sucursal", m.sucursal}, {"Estado", "01"}});
    const QString contador = "SELECT Valor_Indice FROM prg_tablas WHERE Id_Tabla = 'PSP03'";
    // The counter is shared with the admissions of other test processes: a
    // move seen once may be theirs, so the refused call is tried again (it
    // writes nothing) before the counter is held against it.
    bool devueltas = false;
    // The loop ends at the first try that finds the counter unmoved. The refusal and its message
    // are checked on every try, the counter only after the loop.
    for (int intento = 0; intento < 3 && !devueltas; ++intento) {
        const QString antes = primer_valor(contador);
        mensajes::GuionActivo g;
        EXPECT_LE(SolPsp().admitir_solicitud(falla, 1), 0);
        EXPECT_EQ(g.guion.textos().join('|'), "Falla de prueba en el estudio");
        devueltas = primer_valor(contador) == antes;
    }
    EXPECT_TRUE(devueltas) << "the keys drawn go back with the rows";
    EXPECT_EQ(m.estado(falla), "01");
    EXPECT_TRUE(m.estudios(falla).isEmpty());

    const QString id = m.solicitud("F", m.todos);
    // Both calls ask for the same admission at the same moment, so each may see the request in
    // "01" unless the procedure makes one wait for the other.
    const auto [x, y] = prueba::a_la_vez("Call psp_admitir_solicitud('" + id + "', 1)",
                                         "Call psp_admitir_solicitud('" + id + "', 1)");
    // Exactly one may succeed: two successes and two failures both break this check. The next line
    // then takes the error of whichever call lost, since either may win.
    EXPECT_NE(x.ok, y.ok) << x.error.toStdString() << " / " << y.error.toStdString();
    EXPECT_TRUE((x.ok ? y : x).error.contains("La Solicitud ya ha sido procesada"));
    EXPECT_EQ(m.estado(id), "02");
    // Four studies and not eight: the refused call added none of its own.
    EXPECT_EQ(m.estudios(id).join(' '), "TC/0/1 OP/0/1 CM/0/1 LG/0/1");
}

// The request window's save ("01") never goes over an admission made
// elsewhere; other state changes pass, and an edit of a registered request
// keeps it registered.
TEST(Solicitudes, ModificarNoDeshaceUnaAdmision) {
    REQUIERE_SERVIDOR();
    MundoSolicitudes m;
    const QString id = m.solicitud("M", m.todos);
    SolPsp s;
    // This copy is read while the request is still registered and is used again after the
    // admission, like a window left open on another workstation.
    psp_solicitudes e = s.cargar<psp_solicitudes>(id);
    ASSERT_TRUE(e.Valido);
    e.Contenido() = "PRIMERA EDICION";
    EXPECT_GT(s.solic_modificar(e), 0);
    EXPECT_EQ(primer_valor("SELECT Contenido FROM psp_solicitudes WHERE Id_Solicitud = ?", {id}), "PRIMERA EDICION");

    ASSERT_GT(s.admitir_solicitud(id, 1), 0);
    e.Contenido() = "EDICION TARDIA";
    // The late save carries "01", which over the stored "02" would take the request back to before
    // its admission.
    e.Estado() = "01";
    {
        mensajes::GuionActivo g;
        EXPECT_LE(s.solic_modificar(e), 0);
        EXPECT_EQ(g.guion.textos().join('|').toStdString(), "El estado de la solictud ya no permite la modificación");
    }
    EXPECT_EQ(m.estado(id), "02");
    // The refusal covers the whole save, not just the state: the late text is not stored either.
    EXPECT_EQ(primer_valor("SELECT Contenido FROM psp_solicitudes WHERE Id_Solicitud = ?", {id}), "PRIMERA EDICION");

    // Loaded again so that the save starts from the admitted row; from there the move from "02" to
    // "03" goes through the same method.
    e = s.cargar<psp_solicitudes>(id);
    e.Estado() = "03";
    EXPECT_GT(s.solic_modificar(e), 0);
    EXPECT_EQ(m.estado(id), "03");
}

// The branch's lists on a small fixture: newest first, the studies under
// way (decided ones too) in the order TC, OP, CM, LG, a verdict shown.
TEST(Solicitudes, ListasDeLaSucursal) {
    REQUIERE_SERVIDOR();
    MundoSolicitudes m;
    // Three dates and three outcomes: once admitted, the old request has four studies, the one
    // with budget goes straight to "06", and the new one stays registered. The suffixes A, B, C
    // are not in date order, so a list sorted by key would show.
    const QString vieja = m.solicitud("A", m.todos, "01", QDate(2026, 1, 5));
    const QString nueva = m.solicitud("B", m.dos, "01", QDate(2026, 2, 9));
    const QString presup = m.solicitud("C", m.con_presupuesto, "01", QDate(2026, 1, 20));
    SolPsp s;
    ASSERT_GT(s.admitir_solicitud(vieja, 1), 0);
    ASSERT_GT(s.admitir_solicitud(presup, 1), 0);
    // The legal verdict of the old request, registered.
    ASSERT_TRUE(prueba::Sql().ejecuta_sql(
        "UPDATE psp_factibilidades_solictudes SET Resultado = 2, Estado = '02', Fec_Emision = '2026-01-09' "
        "WHERE Id_Solicitud = ? AND Id_Factibilidad = 'LG'", {Valor(vieja)}) > 0);
    // The verdict above was written by SQL, which does not move the request, so its state is set
    // by hand to match.
    ASSERT_TRUE(prueba::Sql().ejecuta_sql(
        "UPDATE psp_solicitudes SET Estado = '03' WHERE Id_Solicitud = ?", {Valor(vieja)}) > 0);

    const Cursor l = s.solicitud_listado_x_sucursal(m.sucursal);
    // Only the first seven columns are held to their names and order.
    EXPECT_EQ(prueba::columnas(l).mid(0, 7), QStringList({"Id_Solicitud", "Fec_Presenta", "Solicitante",
                                                           "Tipo_Servicio", "Tipo_Solicitud", "Estado", "Est"}));
    // By date the order is 9 February, 20 January, 5 January, that is B, C, A, which neither the
    // order of insertion nor the order of the keys would give.
    EXPECT_EQ(valores(l, "Id_Solicitud"), QStringList({nueva, presup, vieja}));
    EXPECT_EQ(valores(l, "Est"), QStringList({"01", "06", "03"}));
    EXPECT_EQ(valores(l, "Estado"),
              QStringList({"REGISTRADA", "FACTIBLE, REQUIERE PRESUPUESTO", "FACTIBILIDAD EN EVALUACION"}));
    EXPECT_EQ(l.texto(0, "Solicitante"), "PAREDES ELSA");

    const Cursor p = s.factibilidad_pendiente(m.sucursal);
    // The four rows belong to the old request. The new one is not admitted and has no studies, and
    // the one with budget needed none.
    EXPECT_EQ(valores(p, "Id_Solicitud").join(' '), QStringList(4, vieja).join(' '));
    EXPECT_EQ(valores(p, "Factibilidad"), QStringList({"TÉCNICA", "OPERATIVA", "COMERCIAL", "LEGAL"}));
    EXPECT_EQ(valores(p, "Resultado"), QStringList({"PENDIENTE", "PENDIENTE", "PENDIENTE", "NO FACTIBLE"}));
    // The legal study is the fourth row, as the order checked above guarantees; its key serves the
    // lookups below.
    const QString estudio_legal = p.texto(3, "Id_Registro");

    // This query gives the results as codes, 0 for pending and 2 for not feasible, where the list
    // above gives them in words.
    EXPECT_EQ(valores(s.verificafactibilidad_solcitud(vieja), "Resultado"), QStringList({"0", "0", "0", "2"}));
    EXPECT_EQ(valores(s.solicitudes_x_estado_sucursal("06", m.sucursal), "Id_Solicitud"), QStringList({presup}));
    const Cursor x = s.solicitudes_x_estado_sucursal("01", m.sucursal);
    EXPECT_EQ(prueba::columnas(x).mid(0, 4),
              QStringList({"Id_Solicitud", "Fec_Presenta", "Solicitante", "Tipo_Solicitud"}));
    EXPECT_EQ(valores(x, "Id_Solicitud"), QStringList({nueva}));

    const Cursor em = s.factibilidades_emitidas();
    // The list takes no branch, so it may hold rows of others: the study is looked up by its key,
    // and a negative row means that it is not there. The new request, without studies, must not be
    // found.
    const int f = prueba::fila_de(em, "Id_Registro", estudio_legal);
    ASSERT_GE(f, 0);
    EXPECT_EQ(em.texto(f, "Estado"), "NO FACTIBLE");
    EXPECT_EQ(em.texto(f, "Factibilidad"), "LEGAL");
    EXPECT_LT(prueba::fila_de(em, "Id_Solicitud", nueva), 0);
    const Cursor d = s.datos_factibilidad(estudio_legal);
    ASSERT_EQ(d.filas(), 1);
    EXPECT_EQ(d.texto(0, "Tipo_Factibilidad"), "LEGAL");
    EXPECT_EQ(d.texto(0, "Resultado"), "NO FACTIBLE");
    EXPECT_EQ(d.texto(0, "Tipo_Solicitud"), "TIPO " + m.todos);
}

// ---- Feasibility verdicts and the re-evaluation of a request's state

// The rule alone: the first study, in the order read, whose result is not 1
// decides; the new state by the type's budget.
TEST(Factibilidad, ReglaDeReevaluacion) {
    using Datos::Factibilidad;
    struct Caso {
        const char* caso;
        std::vector<int> resultados;
        Factibilidad decision;
        QString con_presupuesto, sin_presupuesto;
    };
    // With 1, 2, 0 the first study is passed over and the 2 decides, so the pending third no
    // longer matters. With 0, 2 the pending study comes first and the answer is to wait, although
    // a 2 follows. An empty list has nothing to object and counts as feasible.
    const Caso casos[] = {
        {"TC 1, OP 2, CM 0: no factible sin esperar", {1, 2, 0}, Factibilidad::NoFactible, "04", "04"},
        {"TC 0, OP 2: espera", {0, 2}, Factibilidad::Espera, "", ""},
        {"todas factibles", {1, 1, 1, 1}, Factibilidad::Factible, "06", "10"},
        {"sin estudios", {}, Factibilidad::Factible, "06", "10"},
        {"la ultima pendiente", {1, 1, 0}, Factibilidad::Espera, "", ""},
        {"un resultado desconocido espera", {1, 3, 2}, Factibilidad::Espera, "", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        const Factibilidad d = Datos::decidir_factibilidad(c.resultados);
        EXPECT_EQ(d, c.decision);
        // The budget matters only to a feasible request, "06" with it and "10" without. Not
        // feasible is "04" either way, and waiting gives an empty text, meaning that there is no
        // new state to write.
        EXPECT_EQ(Datos::estado_por_decision(d, true), c.con_presupuesto);
        EXPECT_EQ(Datos::estado_por_decision(d, false), c.sin_presupuesto);
    }
}

// Requests under study with their studies written as given, and what a
// verdict stored: the study's columns, its files and the file's row.
struct MundoVeredictos : MundoSolicitudes {
    // The prefix k belongs to the base, which is complete before this member is built. Files are
    // found by the key of their study, so a study has to be keyed under k for its file to be
    // removed here.
    Limpieza archivos{{"DELETE FROM gen_archivos WHERE Tabla_Origen = 'PSP03' AND Id_Origen LIKE '" + k + "%'"}};

    // A study of the request, pending unless told.
    QString estudio(const QString& solicitud, const QString& n, const QString& tipo, int resultado = 0) {
        // State and result go together: result 0 is written with state "1", pending, and another
        // result with "02", decided.
        alta<psp_factibilidades_solictudes>({{"Id_Registro", k + n}, {"Id_Solicitud", solicitud},
                                             {"Id_Factibilidad", tipo}, {"Resultado", resultado},
                                             {"Fec_Emision", kFechaVacia}, {"Estado", resultado ? "02" : "1"}});
        return k + n;
    }
    psp_factibilidades_solictudes veredicto(const QString& estudio, int resultado) const {
        // Starts from the stored study, so that the fields not set below travel as they were. The
        // note holds an apostrophe and a backslash, which would show a mistake in passing text to
        // the server.
        auto v = SolPsp().cargar<psp_factibilidades_solictudes>(estudio);
        v.Resultado() = resultado;
        v.Anotacion() = "RED DE 110 MM, O'HIGGINS \\ ESQ.";
        v.Id_User_Genera() = "UZ001";
        v.Fec_Emision() = QDate(2026, 3, 9);
        v.Id_Documento() = "0000000001";
        v.CodDocumento() = "015-2026";
        return v;
    }
    // Id_Origen, title, note, kind and bytes of each file of the study.
    Cursor archivos_de(const QString& estudio) const {
        return prueba::Sql().ejecuta_sql_cursor(
            "SELECT Id_Registro, Id_Origen, Titulo_Archivo, Anotacion_Archivo, Id_TipoArc, Archivo FROM gen_archivos "
            "WHERE Tabla_Origen = 'PSP03' AND Id_Origen = ?", {Valor(estudio)});
    }
};

// Binary bytes with a zero, quotes and a backslash, as a PDF may hold them.
QByteArray documento_binario() {
    // After the heading come the 256 byte values, 16 times over, then an apostrophe, a backslash
    // and a double quote: 9 + 4096 + 3 = 4108 bytes. They are appended one by one because a text
    // literal would end at the first zero.
    QByteArray b("%PDF-1.4\n");
    for (int i = 0; i < 4096; ++i) b.append(char(i % 256));
    return b + "'\\\"";
}

TEST(Factibilidad, VeredictoEnUnaLlamadaYUnaSolaVez) {
    REQUIERE_SERVIDOR();
    MundoVeredictos m;
    // The first part of the file's title is the document type's description, read from the
    // catalogue so that the check does not depend on its wording.
    const QString titulo = primer_valor("SELECT TRIM(Desc_Larga) FROM cat_tcomun WHERE Id_Registro = '0000000001'");
    const QString id = m.solicitud("V", m.dos, "02");
    const QString tc = m.estudio(id, "VT", "TC"), lg = m.estudio(id, "VL", "LG");
    const QByteArray pdf = documento_binario();
    SolPsp s;
    QString archivo;
    {
        mensajes::GuionActivo g;
        // The answer is the key of the stored file; an empty one means that the verdict was
        // refused.
        archivo = s.registrar_factibilidad(m.veredicto(tc, 2), pdf);
        EXPECT_TRUE(g.guion.textos().isEmpty()) << g.guion.textos().join('|').toStdString();
    }
    ASSERT_FALSE(archivo.isEmpty());
    const auto e = s.cargar<psp_factibilidades_solictudes>(tc);
    EXPECT_EQ(QStringList({e.Resultado().t(), e.Anotacion().t(), e.Id_User_Genera().t(), e.Id_Documento().t(),
                           e.CodDocumento().t(), e.Estado().t(), e.Id_Archivo().t()}),
              QStringList({"2", "RED DE 110 MM, O'HIGGINS \\ ESQ.", "UZ001", "0000000001", "015-2026", "02", archivo}));
    EXPECT_EQ(e.Fec_Emision().fecha(), QDate(2026, 3, 9));
    const Cursor f = m.archivos_de(tc);
    ASSERT_EQ(f.filas(), 1);
    EXPECT_EQ(f.texto(0, "Id_Registro"), archivo);
    // The expected title joins description and document code, and the trim covers an empty
    // description, which would leave a leading space.
    EXPECT_EQ(f.texto(0, "Titulo_Archivo"), (titulo + " 015-2026").trimmed());
    EXPECT_EQ(f.texto(0, "Anotacion_Archivo"), "RED DE 110 MM, O'HIGGINS \\ ESQ.");
    EXPECT_EQ(f.texto(0, "Id_TipoArc"), "01");
    EXPECT_EQ(f.valor(0, "Archivo").contenido(), pdf);
    // The first verdict moves the request from "02" to "03" and no further, even though its result
    // is 2: taking it to "04" is left to estado_por_factibilidad.
    EXPECT_EQ(m.estado(id), "03");
    // LG comes first because the list follows the keys and VL sorts before VT. It is still
    // pending: a verdict touches its own study alone.
    EXPECT_EQ(m.estudios(id).join(' ').toStdString(), "LG/0/1 TC/2/02");

    // Decided once: a second verdict is refused and stores no second file.
    {
        mensajes::GuionActivo g;
        EXPECT_TRUE(s.registrar_factibilidad(m.veredicto(tc, 1), pdf).isEmpty());
        EXPECT_EQ(g.guion.textos().join('|'), "La factibilidad ya ha sido procesada");
    }
    EXPECT_EQ(m.archivos_de(tc).filas(), 1);
    // The second attempt carried result 1, so reading 2 shows that the first verdict was not
    // written over.
    EXPECT_EQ(s.cargar<psp_factibilidades_solictudes>(tc).Resultado().entero(), 2);

    // An empty document date is stored as 1900-01-01, read back empty.
    auto sin_fecha = m.veredicto(lg, 1);
    sin_fecha.Fec_Emision() = QString();
    ASSERT_FALSE(s.registrar_factibilidad(sin_fecha, pdf).isEmpty());
    // The stored date is read as text, because reading it through the entity gives an empty date
    // and would not show what the column holds.
    EXPECT_EQ(primer_valor("SELECT CAST(Fec_Emision AS CHAR) FROM psp_factibilidades_solictudes WHERE Id_Registro = ?",
                           {lg}).toStdString(),
              "1900-01-01");
    EXPECT_TRUE(s.cargar<psp_factibilidades_solictudes>(lg).Fec_Emision().fecha().isNull());
}

// Whatever refuses a verdict leaves no file, no verdict and the request's
// state as it was: the study gone, its request missing, a result that is
// none, no document, a request that refuses "03" after the file and the
// study were written. A request decided meanwhile keeps its decision.
TEST(Factibilidad, VeredictoTodoONada) {
    REQUIERE_SERVIDOR();
    MundoVeredictos m;
    const QString falla = prueba::clave_unica("ZFF", 10);
    // The studies of this test are keyed under m.k, but one of them belongs to a request with
    // another key. MundoSolicitudes deletes studies by request, so that one and its request are
    // deleted here.
    Limpieza l({"DELETE FROM gen_archivos WHERE Tabla_Origen = 'PSP03' AND Id_Origen LIKE '" + m.k + "%'",
                "DELETE FROM psp_factibilidades_solictudes WHERE Id_Solicitud = '" + falla + "'",
                "DELETE FROM psp_solicitudes WHERE Id_Solicitud = '" + falla + "'"});
    // It starts in "02" so that the verdict has to move it to "03", the step that is refused once
    // the file and the study are written.
    alta<psp_solicitudes>({{"Id_Solicitud", falla}, {"Fec_Presenta", QDate(2026, 3, 2)}, {"Id_TipoSol", m.dos},
                           {"Id_Sucursal", m.sucursal}, {"Estado", "02"}});
    const QString id = m.solicitud("T", m.dos, "02");
    // A study whose request was never inserted, for the case in which the study is found and its
    // request is not.
    const QString huerfano = m.estudio(m.k + "NOHAY", "TH", "TC");
    const QString bueno = m.estudio(id, "TB", "TC");
    const QString rechazado = m.estudio(falla, "TR", "TC");
    const QByteArray pdf = documento_binario();
    struct Caso {
        const char* caso;
        QString estudio;
        int resultado;
        QByteArray documento;
        QString mensaje;
    };
    const Caso casos[] = {
        {"estudio inexistente", m.k + "NINGUNO", 1, pdf, "La factibilidad no se encuentra registrada"},
        {"su solicitud no existe", huerfano, 1, pdf, "La Solicitud no se encuentra registrada"},
        {"resultado que no es", bueno, 0, pdf, "Seleccione Resultado"},
        {"sin documento", bueno, 1, QByteArray(), "Debe de seleccionar un archivo"},
        {"la solicitud se niega despues del archivo", rechazado, 1, pdf, "Falla de prueba en la solicitud"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        mensajes::GuionActivo g;
        EXPECT_TRUE(SolPsp().registrar_factibilidad(m.veredicto(c.estudio, c.resultado), c.documento).isEmpty());
        EXPECT_EQ(g.guion.textos().join('|'), c.mensaje);
        // Checked after each case, since the studies are reused: a file left by one refusal would
        // otherwise be blamed on the next.
        EXPECT_EQ(m.archivos_de(c.estudio).filas(), 0);
    }
    // In the last case the study had already been written when the request refused, so finding it
    // pending again shows that the write was undone.
    EXPECT_EQ(m.estudios(falla).join(' '), "TC/0/1");
    EXPECT_EQ(m.estado(falla), "02");
    EXPECT_EQ(m.estudios(id).join(' '), "TC/0/1");

    // Moved to "04" elsewhere: the verdict is stored, the request stays decided.
    const QString cerrada = m.solicitud("C", m.dos, "04");
    // "TC" is here just the suffix of the key; the kind of the study is "LG".
    const QString tarde = m.estudio(cerrada, "TC", "LG");
    ASSERT_FALSE(SolPsp().registrar_factibilidad(m.veredicto(tarde, 1), pdf).isEmpty());
    EXPECT_EQ(m.estado(cerrada), "04");
}

// Two workstations decide one study at once: one verdict, one file, and the
// other refused with its message.
TEST(Factibilidad, DosDecisoresDeUnEstudio) {
    REQUIERE_SERVIDOR();
    MundoVeredictos m;
    const QString id = m.solicitud("D", m.dos, "02");
    const QString tc = m.estudio(id, "DT", "TC");
    // The result also goes into the document code, giving D-1 or D-2, so the title of the stored
    // file later tells which of the two calls wrote it.
    const auto llamada = [&](int resultado) {
        return QString("Call psp_registrar_factibilidad('%1', %2, 'A LA VEZ', 'UZ001', '2026-03-09', '0000000001', "
                       "'D-%2', X'255044462D312E340A')").arg(tc).arg(resultado);
    };
    const auto [x, y] = prueba::a_la_vez(llamada(1), llamada(2));
    // One success and one refusal, whichever call gets there first. The checks that follow work
    // out the winner instead of assuming it.
    EXPECT_NE(x.ok, y.ok) << x.error.toStdString() << " / " << y.error.toStdString();
    EXPECT_TRUE((x.ok ? y : x).error.contains("La factibilidad ya ha sido procesada"))
        << (x.ok ? y : x).error.toStdString();
    const Cursor f = m.archivos_de(tc);
    ASSERT_EQ(f.filas(), 1);
    const QString ganador = x.ok ? "1" : "2";
    // Result, file title and file key must all come from the winning call; a mixture would mean
    // that the loser wrote something before it was refused.
    EXPECT_EQ(m.estudios(id).join(' '), "TC/" + ganador + "/02");
    EXPECT_EQ(f.texto(0, "Titulo_Archivo").endsWith("D-" + ganador), true);
    EXPECT_EQ(primer_valor("SELECT Id_Archivo FROM psp_factibilidades_solictudes WHERE Id_Registro = ?", {tc}),
              f.texto(0, "Id_Registro"));
    EXPECT_EQ(m.estado(id), "03");
}

// The state of a re-evaluation is written only over a request still under
// study; one moved on elsewhere keeps its state and says so with 0.
TEST(Factibilidad, EstadoPorFactibilidadSoloBajoEstudio) {
    REQUIERE_SERVIDOR();
    MundoVeredictos m;
    struct Caso {
        const char* caso;
        QString antes, pedido;
        int respuesta;
        QString despues, mensaje;
    };
    // The answer has three values: 1 when the state was written, 0 when the request was no longer
    // in "02" or "03", which is not an error and shows no message, and -1 with a message when the
    // state asked for is not one a re-evaluation gives.
    const Caso casos[] = {
        {"admitida a no factible", "02", "04", 1, "04", ""},
        {"en evaluacion a presupuesto", "03", "06", 1, "06", ""},
        {"en evaluacion a sin presupuesto", "03", "10", 1, "10", ""},
        {"ya no factible en otra estacion", "04", "06", 0, "04", ""},
        {"ya con presupuesto", "06", "04", 0, "06", ""},
        {"un estado que no da la reevaluacion", "03", "03", -1, "03", "Estado de factibilidad no válido"},
    };
    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        const QString id = m.solicitud("E" + QString::number(n++), m.dos, c.antes);
        mensajes::GuionActivo g;
        EXPECT_EQ(SolPsp().estado_por_factibilidad(id, c.pedido), c.respuesta);
        EXPECT_EQ(m.estado(id), c.despues);
        EXPECT_EQ(g.guion.textos().join('|'), c.mensaje);
    }
    mensajes::GuionActivo g;
    // A request that does not exist is an error and not a 0, so a caller can tell it from one that
    // has moved on.
    EXPECT_LT(SolPsp().estado_por_factibilidad(m.k + "NOHAY", "04"), 0);
    EXPECT_EQ(g.guion.textos().join('|'), "La Solicitud no se encuentra registrada");
}

}  // namespace
