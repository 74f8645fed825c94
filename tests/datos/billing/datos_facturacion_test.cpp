/*
 * Checks Datos::Facturacion from two sides: the exact text of the statement an operation sends,
 * and what the database answers when MundoFacturacion has put known rows in it. A test calls the
 * operation, gets a Cursor and looks its own rows up by generated keys, because the tables may
 * hold other rows as well. A run travels as a Corrida, a cycle and a period together, and the
 * expected statements show which of the two each procedure takes first. The tests that use the
 * database start with REQUIERE_SERVIDOR, and those that watch messages put a GuionActivo in place
 * before they write rows, so that an unexpected message from the setup counts too.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "datos/billing/datos_facturacion.h"
#include "core/mensajes.h"
#include "tests/comun/entorno.h"
#include "tests/comun/limpieza.h"
#include "tests/comun/llamadas_prueba.h"
#include "tests/comun/sql_prueba.h"
#include "tests/comun/tablas_prueba.h"

namespace {
using Datos::Facturacion;

// A run goes to a window as (period, cycle) and comes back whole, trimmed;
// a missing part names no run.
TEST(Facturacion, UnaCorridaViajaComoArgumentosDeVentana) {
    // Both parts are strings, so naming them here is what keeps them from being swapped unnoticed.
    // The initialisers follow the order of declaration, cycle then period, as C++ demands, while
    // argumentos() gives the period first.
    const Datos::Corrida c{.ciclo = "0000000001", .periodo = "202611"};
    EXPECT_EQ(c.argumentos(), QVariantList({"202611", "0000000001"}));
    // The padding differs on the two sides, blanks around the period and blanks after the cycle,
    // and the result must still equal c, which was built without any.
    EXPECT_EQ(Datos::Corrida::de_argumentos({" 202611 ", "0000000001  "}), c);
    EXPECT_FALSE(c.vacia());
    // The three lists are no argument at all, a period without a cycle, and a period that is blank
    // once trimmed. Their sizes are 0, 1 and 2, so the size printed on failure tells which one
    // broke.
    for (const QVariantList& a : {QVariantList{}, QVariantList{"202611"}, QVariantList{" ", "0000000001"}})
        EXPECT_TRUE(Datos::Corrida::de_argumentos(a).vacia()) << a.size();
}

// Ties list operations to the table each one reads and to columns its result must offer. Each
// lambda builds its own Facturacion, so no entry depends on what an earlier one left behind.
TEST(Facturacion, CadaListaLeeSuTablaEntera) {
    REQUIERE_SERVIDOR();
    prueba::comprobar_listas({
        {"tipocat_listado", [] { return Facturacion().tipocat_listado(); }, "fac_tarifa_tipocategoria", 10,
         {"Id_Tipo", "Desc_Larga", "Estado"}},
        {"categoriatarifa_listado", [] { return Facturacion().categoriatarifa_listado(); }, "fac_tarifa_categoria", 10,
         {"Id_Categoria", "Id_Tipo", "Desc_Larga", "Estado"}},
        {"tarifa_listado", [] { return Facturacion().tarifa_listado(); }, "fac_tarifas", 10,
         {"Id_Tarifa", "Id_Categoria", "Desc_Larga", "Estado"}},
        {"concepto_listado", [] { return Facturacion().concepto_listado(); }, "fac_conceptos", 10,
         {"Id_Concepto", "Desc_Larga", "Vinc_RecServ", "Tipo_Monto"}},
        {"tariftrab_listado", [] { return Facturacion().tariftrab_listado(); }, "fac_tarifario_trabajos", 10,
         {"Id_tarifario", "Descripcion", "Estado"}},
        {"ciclos_listado", [] { return Facturacion().ciclos_listado(); }, "fac_ciclos", 10,
         {"Id_Ciclo", "Desc_Larga", "Estado"}},
    });
}

// ---- The statement every operation sends

using Entidades::fac_ciclos;
using Entidades::fac_ciclos_programacion;
using Entidades::fac_conceptos;
using Entidades::fac_conceptos_montos;
using Entidades::fac_tarifa_categoria;
using Entidades::fac_tarifa_tipocategoria;
using Entidades::fac_tarifario_trabajos;
using Entidades::fac_tarifarios;
using Entidades::fac_tarifarios_detalle;
using Entidades::fac_tarifarios_detalle_bloque;
using Entidades::fac_tarifas;
using prueba::con_nulos;

// The text a null date field is sent as. The quotes are part of it because it is pasted straight
// into the expected statements, as in
// factarifarios_insertar('T1','','','','','1900-01-01','1900-01-01',0).
const QString kNulFecha = "'1900-01-01'";

// A cycle with a few fields set and the others never set.
fac_ciclos ciclo_a_medias() {
    // Shows that a field never set differs from a null one. The unset numbers of this cycle go out
    // as '' whereas con_nulos<fac_ciclos> sends 0 for them. It also covers text handling: the
    // outer blanks are trimmed and the apostrophe doubled, so the description arrives as 'CICLO
    // O''HARA'.
    fac_ciclos c;
    c.Id_Ciclo() = "C1";
    c.Desc_Larga() = "  CICLO O'HARA  ";
    c.Inicio() = 15;
    return c;
}

// A schedule whose start is the empty date and whose end is set.
fac_tarifarios tarifario_con_fechas() {
    // Starts from nulls and then overrides three fields. The invalid QDate() must be sent like a
    // null date, as '1900-01-01', while the real end date goes out in ISO form, '2026-12-31', and
    // Estado as a bare 1.
    fac_tarifarios t = con_nulos<fac_tarifarios>("T1");
    t.Fec_Inicio() = QDate();
    t.Fec_Fin() = QDate(2026, 12, 31);
    t.Estado() = 1;
    return t;
}

// Each entry is a label, a call and the whole statement expected from it, so a change in a
// procedure's name, in the order of its parameters or in the way a value is written shows up here.
// Statements without parameters are expected with no closing semicolon, and those with parameters
// end in one.
TEST(Facturacion, CadaOperacionEnviaSuSentencia) {
    REQUIERE_SERVIDOR();
    // The lambdas below capture this object by reference and all share it, so it has to stay alive
    // until comprobar_llamadas has returned.
    Facturacion f;
    // A programmed run has seven date columns in a row. With all of them null the expected text
    // repeats the null date seven times, separated by commas, between the period and the last two
    // fields.
    const QString fechas7 = QStringList(7, kNulFecha).join(',');
    // Null numbers keep the scale of their column, so 0, 0.00, 0.000 and 0.000000 are not
    // interchangeable here. A plain fac_conceptos(), with nothing set, sends '' in all twelve
    // places, even where the null version sends 0. Further down, an empty or blank state filter is
    // sent as 'P', and a given one such as 'C' goes unchanged. The calls with a Corrida matter
    // most: verificar_existencia_programacion sends ('202601','CIC') but
    // eliminar_proceso_facturacion sends ('CIC','202601'), and since both are strings the database
    // could not tell a swap from an unknown run.
    prueba::comprobar_llamadas({
        // Per-table writes: a null field goes as its column kind's default.
        {"ciclos_insertar", [&] { f.ciclos_insertar(con_nulos<fac_ciclos>("C1")); },
         "Call facciclos_insertar('C1','','',0,0,0,0,0,0,0);"},
        {"ciclos_modificar", [&] { f.ciclos_modificar(ciclo_a_medias()); },
         "Call facciclos_modificar('C1','CICLO O''HARA','',15,'','','','','','');"},
        {"progcilclo_insertar", [&] { f.progcilclo_insertar(con_nulos<fac_ciclos_programacion>("R1")); },
         "Call facciclosprogramacion_insertar('R1','',''," + fechas7 + ",'','');"},
        {"progcilclo_modificar", [&] { f.progcilclo_modificar(con_nulos<fac_ciclos_programacion>("R1")); },
         "Call facciclosprogramacion_modificar('R1','',''," + fechas7 + ",'','');"},
        {"concepto_insertar", [&] { f.concepto_insertar(con_nulos<fac_conceptos>("K1")); },
         "Call facconceptos_insertar('K1','','','','','','','','',0,0,0);"},
        {"concepto_modificar", [&] { f.concepto_modificar(fac_conceptos()); },
         "Call facconceptos_modificar('','','','','','','','','','','','');"},
        {"conceptoconfig_insertar", [&] { f.conceptoconfig_insertar(con_nulos<fac_conceptos_montos>("M1")); },
         "Call facconceptosmontos_insertar('M1','',0.000000,0.000000,0.000000,0.000000,0.000000,0.000000," +
             kNulFecha + "," + kNulFecha + ",'',0);"},
        {"conceptoconfig_modificar", [&] { f.conceptoconfig_modificar(con_nulos<fac_conceptos_montos>("M1")); },
         "Call facconceptosmontos_modificar('M1','',0.000000,0.000000,0.000000,0.000000,0.000000,0.000000," +
             kNulFecha + "," + kNulFecha + ",'',0);"},
        {"tipocat_insertar", [&] { f.tipocat_insertar(con_nulos<fac_tarifa_tipocategoria>("TP")); },
         "Call factarifatipocategoria_insertar('TP','','',0);"},
        {"tipocat_modificar", [&] { f.tipocat_modificar(con_nulos<fac_tarifa_tipocategoria>("TP")); },
         "Call factarifatipocategoria_modificar('TP','','',0);"},
        {"categoriatarifa_insertar", [&] { f.categoriatarifa_insertar(con_nulos<fac_tarifa_categoria>("CT")); },
         "Call factarifacategoria_insertar('CT','','','',0);"},
        {"categoriatarifa_modificar", [&] { f.categoriatarifa_modificar(con_nulos<fac_tarifa_categoria>("CT")); },
         "Call factarifacategoria_modificar('CT','','','',0);"},
        {"tarifa_insertar", [&] { f.tarifa_insertar(con_nulos<fac_tarifas>("TF")); },
         "Call factarifas_insertar('TF','','','',0);"},
        {"tarifa_modificar", [&] { f.tarifa_modificar(con_nulos<fac_tarifas>("TF")); },
         "Call factarifas_modificar('TF','','','',0);"},
        {"tarifario_insertar", [&] { f.tarifario_insertar(con_nulos<fac_tarifarios>("T1")); },
         "Call factarifarios_insertar('T1','','','',''," + kNulFecha + "," + kNulFecha + ",0);"},
        {"tarifario_modificar", [&] { f.tarifario_modificar(tarifario_con_fechas()); },
         "Call factarifarios_modificar('T1','','','',''," + kNulFecha + ",'2026-12-31',1);"},
        {"detallatarifario_insertar", [&] { f.detallatarifario_insertar(con_nulos<fac_tarifarios_detalle>("D1")); },
         "Call factarifariosdetalle_insertar('D1','','',0.000000,0.000000,0.000000,0.00,0.000000);"},
        {"detallatarifario_modificar", [&] { f.detallatarifario_modificar(con_nulos<fac_tarifarios_detalle>("D1")); },
         "Call factarifariosdetalle_modificar('D1','','',0.000000,0.000000,0.000000,0.00,0.000000);"},
        {"dettarifbloque_insertar", [&] { f.dettarifbloque_insertar(con_nulos<fac_tarifarios_detalle_bloque>("B1")); },
         "Call factarifariosdetallebloque_insertar('B1','',0.000,0.000,0.000000,0.000000);"},
        {"dettarifbloque_modificar", [&] { f.dettarifbloque_modificar(con_nulos<fac_tarifarios_detalle_bloque>("B1")); },
         "Call factarifariosdetallebloque_modificar('B1','',0.000,0.000,0.000000,0.000000);"},
        {"tariftrab_insertar", [&] { f.tariftrab_insertar(con_nulos<fac_tarifario_trabajos>("W1")); },
         "Call factarifariotrabajos_insertar('W1','',0.000,0.000,'',0);"},
        {"tariftrab_modificar", [&] { f.tariftrab_modificar(con_nulos<fac_tarifario_trabajos>("W1")); },
         "Call factarifariotrabajos_modificar('W1','',0.000,0.000,'',0);"},

        // Per-table reads.
        {"ciclos_listado", [&] { f.ciclos_listado(); }, "Call facciclos_listado()"},
        {"ciclos_obtener_x_id", [&] { f.ciclos_obtener_x_id("C1"); }, "Call facciclos_obtener_x_id_ciclo('C1');"},
        {"progcilclo_listado", [&] { f.progcilclo_listado(); }, "Call facciclosprogramacion_listado()"},
        {"progcilclo_obtener_x_id", [&] { f.progcilclo_obtener_x_id("R1"); },
         "Call facciclosprogramacion_obtener_x_id_registro('R1');"},
        {"concepto_listado", [&] { f.concepto_listado(); }, "Call facconceptos_listado()"},
        {"concepto_obtener_x_id", [&] { f.concepto_obtener_x_id("K1"); },
         "Call facconceptos_obtener_x_id_concepto('K1');"},
        {"conceptoconfig_listado", [&] { f.conceptoconfig_listado(); }, "Call facconceptosmontos_listado()"},
        {"conceptoconfig_obtener_x_id", [&] { f.conceptoconfig_obtener_x_id("M1"); },
         "Call facconceptosmontos_obtener_x_id_registro('M1');"},
        {"tipocat_listado", [&] { f.tipocat_listado(); }, "Call factarifatipocategoria_listado()"},
        {"tipocat_obtener_x_id", [&] { f.tipocat_obtener_x_id("TP"); },
         "Call factarifatipocategoria_obtener_x_id_tipo('TP');"},
        {"categoriatarifa_listado", [&] { f.categoriatarifa_listado(); }, "Call factarifacategoria_listado()"},
        {"categoriatarifa_obtener_x_id", [&] { f.categoriatarifa_obtener_x_id("CT"); },
         "Call factarifacategoria_obtener_x_id_categoria('CT');"},
        {"tarifa_listado", [&] { f.tarifa_listado(); }, "Call factarifas_listado()"},
        {"tarifa_ontener_x_id", [&] { f.tarifa_ontener_x_id("TF"); }, "Call factarifas_obtener_x_id_tarifa('TF');"},
        {"tarifario_listado", [&] { f.tarifario_listado(); }, "Call factarifarios_listado()"},
        {"tarifario_obtener_x_id", [&] { f.tarifario_obtener_x_id("T1"); },
         "Call factarifarios_obtener_x_id_tarifario('T1');"},
        {"detallatarifario_listado", [&] { f.detallatarifario_listado(); }, "Call factarifariosdetalle_listado()"},
        {"detallatarifario_obtener_x_id", [&] { f.detallatarifario_obtener_x_id("D1"); },
         "Call factarifariosdetalle_obtener_x_id_registro('D1');"},
        {"dettarifbloque_listado", [&] { f.dettarifbloque_listado(); }, "Call factarifariosdetallebloque_listado()"},
        {"dettarifbloque_obtener_x_id", [&] { f.dettarifbloque_obtener_x_id("B1"); },
         "Call factarifariosdetallebloque_obtener_x_id_registro('B1');"},
        {"tariftrab_listado", [&] { f.tariftrab_listado(); }, "Call factarifariotrabajos_listado()"},
        {"tariftrab_obtener_x_id", [&] { f.tariftrab_obtener_x_id("W1"); },
         "Call factarifariotrabajos_obtener_x_id_tarifario('W1');"},

        // Cycles and runs.
        {"listado_ciclos", [&] { f.listado_ciclos(); }, "Call fac_listado_ciclos()"},
        {"programacion_x_ciclo", [&] { f.programacion_x_ciclo("CIC"); }, "Call fac_programacion_x_ciclo('CIC');"},
        {"verificar_existencia_programacion", [&] { f.verificar_existencia_programacion({.ciclo = "CIC", .periodo = "202601"}); },
         "Call fac_verificar_existencia_programacion('202601','CIC');"},
        {"ciclos_pendiente_procesos", [&] { f.ciclos_pendiente_procesos(); }, "Call fac_ciclos_pendientes_x_procesar()"},
        // Concepts.
        {"lista_orden_usados", [&] { f.lista_orden_usados(); }, "Call conceptos_lista_orden_usados()"},
        {"seteo_precio_conceptos", [&] { f.seteo_precio_conceptos("K1"); }, "Call fac_seteo_precio_conceptos('K1');"},
        {"conceptos_para_recibos", [&] { f.conceptos_para_recibos(); }, "Call fac_conceptos_para_recibos()"},
        // Tariffs.
        {"clasif_tarifas", [&] { f.clasif_tarifas(); }, "Call fac_clasif_tarifas()"},
        {"listado_tarifarios", [&] { f.listado_tarifarios(); }, "Call fac_listado_tarifarios()"},
        {"detalle_tarifario", [&] { f.detalle_tarifario("T1"); }, "Call fac_detalle_tarifario('T1');"},
        {"detalle_control_tarifario", [&] { f.detalle_control_tarifario("T1"); },
         "Call fac_detalle_control_tarifario('T1');"},
        {"bloque_detalle_tarifa", [&] { f.bloque_detalle_tarifa("D1"); }, "Call fac_bloque_detalle_tarifa('D1');"},
        // A billing run: the period before the cycle (its two server steps
        // are checked with the run, whose table they replace).
        {"periodos_disponibles_x_cicilo", [&] { f.periodos_disponibles_x_cicilo("CIC"); },
         "Call fac_periodos_disponibles_x_ciclo('CIC');"},
        {"resumen_facturacion_x_sucursal", [&] { f.resumen_facturacion_x_sucursal({.ciclo = "CIC", .periodo = "202601"}); },
         "Call fac_resumen_facturacion_x_sucursal('202601','CIC');"},
        {"suministros_x_facturar_x_periodo_ciclo", [&] { f.suministros_x_facturar_x_periodo_ciclo({.ciclo = "CIC", .periodo = "202601"}); },
         "Call fac_suministros_x_facturar_periodo_ciclo('202601','CIC');"},
        // Run management: the cycle before the period.
        {"ciclos_facturados", [&] { f.ciclos_facturados(); }, "Call fac_ciclos_facturados()"},
        {"periodos_facturados_x_ciclo", [&] { f.periodos_facturados_x_ciclo("CIC"); },
         "Call fac_periodos_facturados_x_ciclo('CIC');"},
        {"resumen_facturado_ciclo_periodo", [&] { f.resumen_facturado_ciclo_periodo({.ciclo = "CIC", .periodo = "202601"}); },
         "Call fac_resumen_facturado_ciclo_periodo('CIC','202601');"},
        {"recibos_emitidos_x_ciclo_periodo", [&] { f.recibos_emitidos_x_ciclo_periodo({.ciclo = "CIC", .periodo = "202601"}, "S01"); },
         "Call fac_recibos_emitidos_x_ciclo_periodo('CIC','202601','S01');"},
        {"eliminar_proceso_facturacion", [&] { f.eliminar_proceso_facturacion({.ciclo = "CIC", .periodo = "202601"}); },
         "Call fac_eliminar_proceso_facturacion('CIC','202601');"},
        {"eliminar_recibo_emitido", [&] { f.eliminar_recibo_emitido("DOC1"); },
         "Call fac_eliminar_recibo_emitido('DOC1');"},
        {"datos_recibo_emitido", [&] { f.datos_recibo_emitido("DOC1"); }, "Call fac_rpt_recibo_servicio('DOC1');"},
        {"ciclos_periodos_facturados_x_aprobar (vacío)", [&] { f.ciclos_periodos_facturados_x_aprobar(""); },
         "Call fac_ciclos_periodos_facturados_x_aprobar('P');"},
        {"ciclos_periodos_facturados_x_aprobar (C)", [&] { f.ciclos_periodos_facturados_x_aprobar("C"); },
         "Call fac_ciclos_periodos_facturados_x_aprobar('C');"},
        {"ciclos_facturados_x_aprobar (vacío)", [&] { f.ciclos_facturados_x_aprobar("R1", " "); },
         "Call fac_ciclos_facturados_x_aprobar('R1','P');"},
        {"ciclos_facturados_x_aprobar (C)", [&] { f.ciclos_facturados_x_aprobar("R1", "C"); },
         "Call fac_ciclos_facturados_x_aprobar('R1','C');"},
        {"datos_facturados_x_ciclo", [&] { f.datos_facturados_x_ciclo("R1"); }, "Call fac_datos_facturados_x_ciclo('R1');"},
        {"hist_consumo", [&] { f.hist_consumo("00000001", "202601"); }, "Call fac_hist_consumo('00000001','202601');"},
        // Tax documents.
        {"facturar_presupuesto",
         [&] { f.facturar_presupuesto("PSP1", "001", "SER1", "PER1", "DI1", "12345678", QDate(2026, 2, 3), "US001"); },
         "Call ctb_emitir_comprob_x_psp('PSP1','001','SER1','PER1','DI1','12345678','2026-02-03','US001');"},
        {"comprobantes_emitir_x_sucursal", [&] { f.comprobantes_emitir_x_sucursal("S01"); },
         "Call ctb_comprobantes_emitir_x_sucursal('S01');"},
    });
}

// ---- The special procedures against a small billing world

using prueba::alta;
using prueba::dec;

// One branch with a tariff schedule of one detail and two blocks, a cycle
// with a billed run (one receipt of two lines), a programmed run without
// receipts and an approved one, a connection with two readings, a document
// series of a type the branch issues.
struct MundoFacturacion {
    // The keys are drawn by member initialisers, which run before the constructor body, so the
    // body can use any of them whatever the order of its inserts. They are also how a test finds
    // its own rows again, through m.ciclo, m.documento and the others.
    QString suc = prueba::clave_libre("gen_sucursal", "Z", 3);
    // Both branch keys are drawn before either branch has been written, so a search for a free key
    // could not yet see the first one. The different prefixes keep the two apart.
    QString otra_suc = prueba::clave_libre("gen_sucursal", "Y", 3);
    // The lengths follow the kind of key: ten characters for most, eight for the connection and
    // three for the document type. The type's key is asked for with its table, as the branch keys
    // are.
    QString tipo = prueba::clave_unica("Z", 10), categoria = prueba::clave_unica("Z", 10),
            tarifa = prueba::clave_unica("Z", 10), tarifario = prueba::clave_unica("Z", 10),
            detalle = prueba::clave_unica("Z", 10), ciclo = prueba::clave_unica("Z", 10),
            run_facturado = prueba::clave_unica("Z", 10), run_libre = prueba::clave_unica("Z", 10),
            run_aprobado = prueba::clave_unica("Z", 10), persona = prueba::clave_unica("Z", 10),
            suministro = prueba::clave_unica("Z", 8), documento = prueba::clave_unica("Z", 10),
            concepto_agua = prueba::clave_unica("Z", 10), concepto_fijo = prueba::clave_unica("Z", 10),
            doctrib = prueba::clave_libre("ctb_doctributario", "Z", 3);

    // Building the object writes the rows, so the server has to be available by then. Rows that
    // others refer to go in first: type, category and tariff before the schedule's detail, the
    // person before the connection, the receipt's header before its lines. Keep that order when
    // adding rows.
    MundoFacturacion() {
        using namespace Entidades;
        alta<gen_sucursal>({{"Id_Sucursal", suc}, {"Desc_Larga", "SUCURSAL " + suc}, {"Estado", 1}});
        // Nothing else in this world refers to the second branch: it has no schedule, connection,
        // series or receipt. Queries by branch use it to show that they really filter, so giving
        // it data would break those checks.
        alta<gen_sucursal>({{"Id_Sucursal", otra_suc}, {"Desc_Larga", "OTRA " + otra_suc}, {"Estado", 1}});
        // First of three levels, type, category and tariff, each row carrying the key of the one
        // above. ArbolTarifarioYTarifarios expects the same chain back as a tree.
        alta<fac_tarifa_tipocategoria>({{"Id_Tipo", tipo}, {"Desc_Larga", "TIPO " + tipo}, {"Estado", 1}});
        alta<fac_tarifa_categoria>(
            {{"Id_Categoria", categoria}, {"Id_Tipo", tipo}, {"Desc_Larga", "CATEGORIA " + categoria}, {"Estado", 1}});
        alta<fac_tarifas>({{"Id_Tarifa", tarifa}, {"Id_Categoria", categoria}, {"Desc_Larga", "TARIFA " + tarifa},
                           {"Estado", 1}});
        // The description carries the generated key, so finding that text in a receipt proves that
        // this schedule was reached and not another one with a similar name.
        alta<fac_tarifarios>({{"Id_Tarifario", tarifario}, {"Id_Sucursal", suc}, {"Desc_Larga", "TARIFARIO " + tarifario},
                              {"Resol_Sunass", "RES-1"}, {"Estado", 1}});
        // The only detail of the schedule, so both reads of the schedule's details can be compared
        // with a list of exactly one key.
        alta<fac_tarifarios_detalle>({{"Id_Registro", detalle}, {"Id_Tarifario", tarifario}, {"Id_Tarifa", tarifa},
                                      {"Cargo_Fijo", dec("4.5")}, {"factor_vma", dec("0.002")}, {"Vma", dec("1.1")},
                                      {"Porc_desgue", dec("80")}, {"mtAsigna", dec("12")}});
        // The later block first: the list orders them by their start. The
        // earlier one is written straight to the table, since the insert
        // procedure takes a detail's blocks only in rising order.
        alta<fac_tarifarios_detalle_bloque>({{"Id_Registro", prueba::clave_unica("Z", 10)}, {"Id_Detalle", detalle},
                                             {"Rango_Inicio", dec("10")}, {"Rango_Fin", dec("20")},
                                             {"Agua_Potable", dec("2")}, {"Saneamiento", dec("1")}});
        // This block runs from 0 to 10 and the one above from 10 to 20, so one ends where the next
        // begins. The expected 1 is the number of rows inserted. EXPECT is used because the fatal
        // ASSERT macros of GoogleTest cannot be used in a constructor.
        EXPECT_EQ(prueba::Sql().ejecuta_sql(
                      "Insert Into fac_tarifarios_detalle_bloque (Id_Registro, Id_Detalle, Rango_Inicio, Rango_Fin, Agua_Potable,"
                      " Saneamiento) Values (?, ?, 0, 10, 1, 0.5)",
                      {Valor(prueba::clave_unica("Z", 10)), Valor(detalle)}),
                  1);
        alta<fac_ciclos>({{"Id_Ciclo", ciclo}, {"Desc_Larga", "CICLO " + ciclo}, {"Inicio", 1}, {"Estado", 1}});
        // Three runs of one cycle, one for each situation the lists must tell apart: 203001 is
        // programmed and has a receipt, 203002 is programmed without one, and 202912 is approved.
        // They all start on the same day and are not written in period order, so a list that comes
        // back sorted by period owes that neither to the start date nor to the order of insertion.
        for (const auto& [run, periodo, estado] : {std::tuple{run_facturado, "203001", "P"},
                                                    std::tuple{run_libre, "203002", "P"},
                                                    std::tuple{run_aprobado, "202912", "C"}})
            alta<fac_ciclos_programacion>({{"Id_Registro", run}, {"Id_Ciclo", ciclo}, {"Id_Periodo", periodo},
                                           {"Fec_Inicio", QDate(2030, 1, 1)}, {"Estado", estado}});
        // A natural person, with the name split over three columns. The list of a run's receipts
        // must join them into one text: first surname, second surname, then given name.
        alta<gen_personas>({{"Id_Persona", persona}, {"Tipo_Personeria", "N"}, {"ApePat", "QUISPE"},
                            {"ApeMat", "MAMANI"}, {"Nombres", "ROSA"}, {"Estado", 1}});
        // The connection brings together the holder, the branch and the tariff written above, so
        // the queries that start from it can reach all three.
        alta<gen_suministros>({{"Id_Suministro", suministro}, {"Id_Titular", persona}, {"Id_SucAtencion", suc},
                               {"Id_Tarifa", tarifa}, {"Agua", 1}, {"Desag", 1}, {"Estado", 1}});
        // Two months with different consumption, 9 in 202912 and 15 in 203001. With a single
        // reading, a query that ignored the period would still pass; with these, it could return 9
        // or list the connection twice.
        for (const auto& [periodo, consumo] : {std::pair{"202912", "9"}, std::pair{"203001", "15"}})
            alta<ope_medidas>({{"Id_Registro", prueba::clave_unica("Z", 10)}, {"Id_Suministro", suministro},
                               {"Id_Periodo", periodo}, {"Med_Anterior", dec("100")}, {"Consumo", dec(consumo)}});
        // The receipt order is the point of these two concepts: the fixed charge is "01" and water
        // "02", the reverse of the order in which the receipt's lines are written. Neither gets a
        // price here, and PreciosYOrdenesDeConceptos relies on the fixed charge having none.
        alta<fac_conceptos>({{"Id_Concepto", concepto_fijo}, {"Desc_Larga", "CARGO FIJO " + concepto_fijo},
                             {"Orden_Recibo", "01"}, {"Vinc_RecServ", "I"}, {"Estado", 1}});
        alta<fac_conceptos>({{"Id_Concepto", concepto_agua}, {"Desc_Larga", "AGUA " + concepto_agua},
                             {"Orden_Recibo", "02"}, {"Vinc_RecServ", "I"}, {"Estado", 1}});
        alta<ctb_doctributario>({{"Id_DocTrib", doctrib}, {"Desc_Larga", "RECIBO " + doctrib}, {"Emite", 1},
                                 {"Activo", 1}});
        // The series is what links the document type to a branch. It exists for the first branch
        // and not for the second, so comprobantes_emitir_x_sucursal must offer the type to one and
        // not to the other.
        alta<ctb_series>({{"Id_Serie", prueba::clave_unica("Z", 10)}, {"Id_Documento", doctrib}, {"Id_Sucursal", suc},
                          {"Serie", "R001"}, {"Estado", 1}});
        // The amounts agree with each other and with the lines: 20 + 4.5 = 24.5 before tax, plus
        // 4.41 of tax (18 percent) gives 28.91, and the rounding of -0.01 leaves 28.9. The receipt
        // names no run key; it belongs to the run of 203001 through its cycle and its billed
        // period, which is a number here although the run keeps its period as text. Series and
        // number are shown joined, as R001-00000042.
        alta<ctb_docemitidos_cab>({{"Id_Documento", documento}, {"Id_DocTrib", doctrib}, {"Serie", "R001"},
                                   {"Correlativo", "00000042"}, {"Id_Persona", persona}, {"Id_Suministro", suministro},
                                   {"Id_Ciclo", ciclo}, {"Id_PerFact", 203001}, {"Total_Afecto", dec("24.5")},
                                   {"Total_IGV", dec("4.41")}, {"Total_Venta", dec("28.91")},
                                   {"Total_Redondeo", dec("-0.01")}, {"Total_Documento", dec("28.9")}});
        // The water line first: the receipt orders its lines by the concepts' receipt order.
        for (const auto& [concepto, afecto] : {std::pair{concepto_agua, "20"}, std::pair{concepto_fijo, "4.5"}})
            alta<ctb_docemitidos_det>({{"Id_Registro", prueba::clave_unica("Z", 10)}, {"Id_Documento", documento},
                                       {"Id_ItemVinc", concepto}, {"Cantidad", dec("1")}, {"Afecto", dec(afecto)}});
    }
};

// Names of the first n columns in the order the cursor has them, for results whose leading columns
// have a fixed position. Columns after them may change without failing the test. With fewer than n
// columns mid() returns what there is, so the comparison fails instead of reading out of range.
QStringList primeras(const Cursor& c, int n) { return prueba::columnas(c).mid(0, n); }

// Asks each list about the same three runs and checks which ones it lets through, so a change in
// what counts as programmed, billed or approved shows as a run appearing in the wrong list.
TEST(Facturacion, ListasDeCiclosYEjecuciones) {
    REQUIERE_SERVIDOR();
    mensajes::GuionActivo g;
    MundoFacturacion m;
    Facturacion f;

    const Cursor ciclos = f.listado_ciclos();
    EXPECT_EQ(primeras(ciclos, 4), QStringList({"Id_Ciclo", "Desc_Larga", "Prog_Vigente", "Estado"}));
    // The list covers all cycles, so the row is looked up by key and not by position. A key that
    // is not found gives a negative row, and the ASSERT stops the test before that row is read.
    const int fila = prueba::fila_de(ciclos, "Id_Ciclo", m.ciclo);
    ASSERT_GE(fila, 0);
    EXPECT_EQ(ciclos.texto(fila, "Prog_Vigente"), "2");   // the two programmed runs ahead; not the approved one

    const Cursor prog = f.programacion_x_ciclo(m.ciclo);
    EXPECT_EQ(primeras(prog, 6), QStringList({"Fec_Inicio", "Fec_Cierre", "Fec_MedInicio", "Fec_MedFinal",
                                              "Fec_Emision", "Fec_Vencm"}));
    // The runs were written as 203001, 203002, 202912, so this ascending order has to come from
    // the procedure. The approved run is included, unlike in the count of runs ahead.
    EXPECT_EQ(prueba::valores(prog, "Id_Periodo"), QStringList({"202912", "203001", "203002"}));

    const Cursor disponibles = f.periodos_disponibles_x_cicilo(m.ciclo);
    EXPECT_EQ(primeras(disponibles, 2), QStringList({"NomPeriodo", "Id_Periodo"}));
    EXPECT_EQ(prueba::valores(disponibles, "Id_Periodo"), QStringList({"203002"}));   // not billed, not approved

    const Cursor facturados = f.ciclos_facturados();
    EXPECT_EQ(primeras(facturados, 2), QStringList({"Desc_Ciclo", "Id_Ciclo"}));
    EXPECT_GE(prueba::fila_de(facturados, "Id_Ciclo", m.ciclo), 0);
    const Cursor periodos = f.periodos_facturados_x_ciclo(m.ciclo);
    EXPECT_EQ(primeras(periodos, 2), QStringList({"Per_Largo", "Id_Periodo"}));
    // Of the three periods, only this one has a receipt with the cycle's key, so it is the only
    // one billed.
    EXPECT_EQ(prueba::valores(periodos, "Id_Periodo"), QStringList({"203001"}));

    // The empty filter stands for "P", so the billed run, still programmed, must be found here.
    // The same search with "C" must miss it.
    const Cursor por_aprobar = f.ciclos_periodos_facturados_x_aprobar("");
    EXPECT_EQ(primeras(por_aprobar, 4), QStringList({"Id_Periodo", "Nom_Periodo", "Id_Registro", "Desc_Ciclo"}));
    EXPECT_GE(prueba::fila_de(por_aprobar, "Id_Registro", m.run_facturado), 0);
    EXPECT_LT(prueba::fila_de(f.ciclos_periodos_facturados_x_aprobar("C"), "Id_Registro", m.run_facturado), 0);

    const Cursor recibos_run = f.ciclos_facturados_x_aprobar(m.run_facturado, "P");
    EXPECT_EQ(primeras(recibos_run, 6), QStringList({"NumDoc", "RazonSocial", "Total_Afecto", "Total_Igv",
                                                     "Total_Documento", "Id_Documento"}));
    EXPECT_EQ(prueba::valores(recibos_run, "NumDoc"), QStringList({"R001-00000042"}));
    EXPECT_EQ(prueba::valores(recibos_run, "RazonSocial"), QStringList({"QUISPE MAMANI ROSA"}));
    // The run has a receipt but its state is "P". Asking for it with "C" must give nothing, which
    // shows that the state filters the result even when the run's key is exact.
    EXPECT_TRUE(f.ciclos_facturados_x_aprobar(m.run_facturado, "C").vacio());

    // The caller gives just the run's key, and the receipts are found through its cycle and
    // period. The free run shares the cycle but not the period, so it must come back empty.
    EXPECT_EQ(prueba::valores(f.datos_facturados_x_ciclo(m.run_facturado), "Id_Documento"), QStringList({m.documento}));
    EXPECT_TRUE(f.datos_facturados_x_ciclo(m.run_libre).vacio());
    // The connection is expected in this list although the world already holds its receipt for
    // 203001, so a receipt does not take it out.
    const Cursor por_facturar = f.suministros_x_facturar_x_periodo_ciclo({.ciclo = m.ciclo, .periodo = "203001"});
    const int s = prueba::fila_de(por_facturar, "Id_Suministro", m.suministro);
    ASSERT_GE(s, 0);
    // Compared as a number and not as text, so the decimals the column is written with do not
    // matter.
    EXPECT_EQ(por_facturar.valor(s, "Consumo").numero(), dec("15"));   // the reading of that period

    const Cursor pendientes = f.ciclos_pendiente_procesos();
    // A failed query could also end in "row not found". This check comes first so that the absence
    // tested next means the run was left out and not that nothing was read.
    EXPECT_FALSE(pendientes.fallido());
    EXPECT_LT(prueba::fila_de(pendientes, "Id_Registro", m.run_facturado), 0);   // it has receipts
    EXPECT_TRUE(g.guion.mostrados.empty()) << g.guion.textos().join(" | ").toStdString();
}

// Follows the one receipt through the summaries, the list by branch and the full receipt data, and
// uses the second branch as the case without any.
TEST(Facturacion, ResumenesYRecibosPorSucursal) {
    REQUIERE_SERVIDOR();
    mensajes::GuionActivo g;
    MundoFacturacion m;
    Facturacion f;

    const Cursor emision = f.resumen_facturacion_x_sucursal({.ciclo = m.ciclo, .periodo = "203001"});
    EXPECT_EQ(primeras(emision, 8), QStringList({"Id_Sucursal", "Desc_Sucursal", "Cantidad", "Afecto", "Igv",
                                                 "SubTotal", "Redondeo", "Total"}));
    // One row exactly: the only receipt of the run belongs to the first branch, and a branch
    // without receipts gets no row of zeros.
    ASSERT_EQ(emision.filas(), 1);
    EXPECT_EQ(emision.texto(0, "Id_Sucursal"), m.suc);
    EXPECT_EQ(emision.texto(0, "Cantidad"), "1");
    EXPECT_EQ(emision.valor(0, "Total").numero(), dec("28.9"));

    // The same run and figures as the summary above, but from another procedure with its own
    // column names, NumRecibos here against Cantidad there, and with the cycle sent before the
    // period.
    const Cursor gestion = f.resumen_facturado_ciclo_periodo({.ciclo = m.ciclo, .periodo = "203001"});
    EXPECT_EQ(primeras(gestion, 8), QStringList({"Sucursal", "NumRecibos", "Total_Afecto", "Total_Igv", "Total_Venta",
                                                 "Total_Redondeo", "Total_Documento", "Id_SucAtencion"}));
    ASSERT_EQ(gestion.filas(), 1);
    EXPECT_EQ(gestion.texto(0, "NumRecibos"), "1");
    // A run named with its parts swapped is no run.
    EXPECT_TRUE(f.resumen_facturado_ciclo_periodo({.ciclo = "203001", .periodo = m.ciclo}).vacio());

    const Cursor recibos = f.recibos_emitidos_x_ciclo_periodo({.ciclo = m.ciclo, .periodo = "203001"}, m.suc);
    EXPECT_EQ(primeras(recibos, 1), QStringList({"SerNum"}));
    EXPECT_EQ(prueba::valores(recibos, "Id_Documento"), QStringList({m.documento}));
    const Cursor otra = f.recibos_emitidos_x_ciclo_periodo({.ciclo = m.ciclo, .periodo = "203001"}, m.otra_suc);
    // Having no receipts is a normal answer, so the cursor must be empty without being marked as
    // failed.
    EXPECT_FALSE(otra.fallido());
    EXPECT_TRUE(otra.vacio());

    const Cursor datos = f.datos_recibo_emitido(m.documento);
    // These columns are checked by name and not by position. Each failure prints the missing name,
    // and the loop goes on so that one run reports all of them.
    for (const char* col : {"Sucursal", "Doc_Tributario", "SerNum", "Fec_Emision", "FecVenc", "Id_Suministro",
                            "Desc_Ruta", "Razon_Social", "Desc_Via", "NomVia", "Numeracion", "Desc_Zona", "NomZona",
                            "Desc_Sector", "Desc_Tarifario", "Desc_Tarifa", "Med_Anterior", "Med_Actual",
                            "NomPeriodo", "Fec_Inicio", "Fec_Cierre", "Total_Afecto", "Total_Igv", "Total_Documento",
                            "Id_ItemVinc", "Desc_Concepto", "PrcUnit", "UndMed", "Cantidad", "Afecto", "Agua", "Desag",
                            "CatTarifa", "Serie_Fabricante", "Tipo_Medida", "Total_Redondeo", "Id_Periodo"})
        EXPECT_GE(datos.indice(col), 0) << col;
    // The result has one row per receipt line, with the header data repeated on each. The fixed
    // charge comes first because its receipt order is "01", although the water line was written
    // before it.
    EXPECT_EQ(prueba::valores(datos, "Id_ItemVinc"), QStringList({m.concepto_fijo, m.concepto_agua}));
    EXPECT_EQ(prueba::valores(datos, "Desc_Tarifario"), QStringList(2, "TARIFARIO " + m.tarifario));
    // The date comes back as text with day, month and year, once for each of the two lines. It is
    // the start of the billed run, 1 January 2030.
    EXPECT_EQ(prueba::valores(datos, "Fec_Inicio"), QStringList(2, "01/01/2030"));
    EXPECT_TRUE(f.datos_recibo_emitido(prueba::clave_unica("Z", 10)).vacio());

    const Cursor tipos = f.comprobantes_emitir_x_sucursal(m.suc);
    EXPECT_EQ(primeras(tipos, 2), QStringList({"Descripcion", "Id_Documento"}));
    EXPECT_GE(prueba::fila_de(tipos, "Id_Documento", m.doctrib), 0);
    EXPECT_LT(prueba::fila_de(f.comprobantes_emitir_x_sucursal(m.otra_suc), "Id_Documento", m.doctrib), 0);
    EXPECT_TRUE(g.guion.mostrados.empty()) << g.guion.textos().join(" | ").toStdString();
}

TEST(Facturacion, ArbolTarifarioYTarifarios) {
    REQUIERE_SERVIDOR();
    mensajes::GuionActivo g;
    MundoFacturacion m;
    Facturacion f;

    // The tree mixes three tables in one result. Codigo holds the key from the original table,
    // Id_Linea identifies the row within the tree and Id_padre points to the Id_Linea of its
    // parent, so the links cannot be checked against the original keys directly.
    const Cursor arbol = f.clasif_tarifas();
    EXPECT_EQ(primeras(arbol, 5), QStringList({"Id_Tipo", "Id_Linea", "Id_padre", "Desc_Larga", "Codigo"}));
    const int t = prueba::fila_de(arbol, "Codigo", m.tipo), c = prueba::fila_de(arbol, "Codigo", m.categoria),
              r = prueba::fila_de(arbol, "Codigo", m.tarifa);
    ASSERT_TRUE(t >= 0 && c >= 0 && r >= 0);
    // A parent comes before its children, which lets a reader build the tree in a single pass.
    EXPECT_LT(t, c);
    EXPECT_LT(c, r);
    // Id_Tipo says which level a row belongs to: TP for a type, CT for a category and TF for a
    // tariff. It is not the key of the tariff type, despite sharing its column name.
    EXPECT_EQ(QStringList({arbol.texto(t, "Id_Tipo"), arbol.texto(c, "Id_Tipo"), arbol.texto(r, "Id_Tipo")}),
              QStringList({"TP", "CT", "TF"}));
    EXPECT_EQ(arbol.texto(c, "Id_padre"), arbol.texto(t, "Id_Linea"));
    EXPECT_EQ(arbol.texto(r, "Id_padre"), arbol.texto(c, "Id_Linea"));

    const Cursor tarifarios = f.listado_tarifarios();
    EXPECT_EQ(primeras(tarifarios, 5), QStringList({"Id_Tarifario", "Sucursal", "Desc_Larga", "Resol_Sunass", "Estado"}));
    const int fila = prueba::fila_de(tarifarios, "Id_Tarifario", m.tarifario);
    ASSERT_GE(fila, 0);
    // The list gives the branch's description, not the key stored in the schedule.
    EXPECT_EQ(tarifarios.texto(fila, "Sucursal"), "SUCURSAL " + m.suc);

    const Cursor control = f.detalle_control_tarifario(m.tarifario);
    EXPECT_EQ(primeras(control, 7), QStringList({"Desc_Tarifa", "Cargo_Fijo", "Vma", "factor_vma", "Porc_desgue",
                                                 "mtAsigna", "Id_Registro"}));
    EXPECT_EQ(prueba::valores(control, "Id_Registro"), QStringList({m.detalle}));
    EXPECT_EQ(prueba::valores(f.detalle_tarifario(m.tarifario), "Id_Registro"), QStringList({m.detalle}));

    const Cursor bloques = f.bloque_detalle_tarifa(m.detalle);
    EXPECT_EQ(primeras(bloques, 4), QStringList({"Rango_Inicio", "Rango_Fin", "Agua_Potable", "Saneamiento"}));
    // The block from 10 to 20 was written first, so finding 0 and then 10 shows that the procedure
    // sorts by the start of the range. The count is asserted beforehand because both rows are
    // read.
    ASSERT_EQ(bloques.filas(), 2);
    EXPECT_EQ(bloques.valor(0, "Rango_Inicio").numero(), dec("0"));
    EXPECT_EQ(bloques.valor(1, "Rango_Inicio").numero(), dec("10"));

    const Cursor vacio = f.bloque_detalle_tarifa(prueba::clave_unica("Z", 10));
    EXPECT_FALSE(vacio.fallido());
    EXPECT_TRUE(vacio.vacio());
    EXPECT_TRUE(g.guion.mostrados.empty()) << g.guion.textos().join(" | ").toStdString();
}

TEST(Facturacion, PreciosYOrdenesDeConceptos) {
    REQUIERE_SERVIDOR();
    mensajes::GuionActivo g;
    MundoFacturacion m;
    Facturacion f;
    // An inactive price from 2025 and an active one from 2026, written oldest first. Both must be
    // listed, newest first, so the result is a history and not just the price in force.
    for (const auto& [inicio, estado] : {std::pair{QDate(2025, 1, 1), 0}, std::pair{QDate(2026, 1, 1), 1}})
        alta<Entidades::fac_conceptos_montos>({{"Id_Registro", prueba::clave_unica("Z", 10)},
                                               {"Id_Concepto", m.concepto_agua}, {"Afecto", dec("1.5")},
                                               {"Fec_Inicio", inicio}, {"Estado", estado}});
    const Cursor precios = f.seteo_precio_conceptos(m.concepto_agua);
    // Here the full list of columns is compared, not only the first ones, so adding, removing or
    // moving a column fails the test.
    EXPECT_EQ(prueba::columnas(precios),
              QStringList({"Afecto", "Inafecto", "Exonerado", "Gratuito", "Igv", "Total", "Fec_Inicio", "Fec_Fin",
                           "Estado", "Anotacion", "Id_Concepto", "Id_Registro", "Tipo_Monto"}));
    EXPECT_EQ(prueba::valores(precios, "Fec_Inicio"), QStringList({"01/01/2026", "01/01/2025"}));
    EXPECT_TRUE(f.seteo_precio_conceptos(m.concepto_fijo).vacio());

    // Other concepts may use other orders, so the test asks whether "01" and "02" are there and
    // not for an exact list. The count of 1 then shows that an order appears once however many
    // concepts use it.
    const QStringList usados = prueba::valores(f.lista_orden_usados(), "Orden_Recibo");
    EXPECT_TRUE(usados.contains("01") && usados.contains("02")) << usados.join(",").toStdString();
    EXPECT_EQ(usados.count("01"), 1);
    EXPECT_GE(prueba::fila_de(f.conceptos_para_recibos(), "Id_Concepto", m.concepto_agua), 0);

    // A receipt carries every presence but "never": "V" (some situations) and
    // an unset one with "I".
    QHash<QString, QString> presencias;
    // The three concepts differ in their presence and share the same state and receipt order, so
    // nothing else explains why one is left out. The map remembers which presence each generated
    // key was given.
    for (const char* presencia : {"V", "N", ""}) {
        const QString id = prueba::clave_unica("Z", 10);
        presencias[id] = QString::fromLatin1(presencia);
        alta<Entidades::fac_conceptos>({{"Id_Concepto", id}, {"Desc_Larga", "PRESENCIA " + id}, {"Orden_Recibo", "09"},
                                        {"Vinc_RecServ", QString::fromLatin1(presencia)}, {"Estado", 1}});
    }
    const Cursor recibos = f.conceptos_para_recibos();
    // Compares two truths: whether the concept was found and whether it should be. For "V" both
    // are true; for "N" the row is negative and the value equals "N", so both are false and the
    // check passes.
    for (auto it = presencias.cbegin(); it != presencias.cend(); ++it)
        EXPECT_EQ(prueba::fila_de(recibos, "Id_Concepto", it.key()) >= 0, it.value() != "N") << it.value().toStdString();
    EXPECT_TRUE(g.guion.mostrados.empty()) << g.guion.textos().join(" | ").toStdString();
}

// Existe is a count: 0 when the cycle has no run for the period, and the
// number of runs as it comes otherwise.
TEST(Facturacion, VerificarExistenciaDeProgramacionDaElNumero) {
    REQUIERE_SERVIDOR();
    Facturacion f;
    const QString ciclo = prueba::clave_unica("Z", 10);
    // The cycle's key is new and no run has been written with it yet, so the count is a real zero.
    EXPECT_EQ(f.verificar_existencia_programacion({.ciclo = ciclo, .periodo = "203005"}), 0);
    alta<Entidades::fac_ciclos_programacion>({{"Id_Registro", prueba::clave_unica("Z", 10)}, {"Id_Ciclo", ciclo},
                                              {"Id_Periodo", "203005"}, {"Estado", "P"}});
    EXPECT_EQ(f.verificar_existencia_programacion({.ciclo = ciclo, .periodo = "203005"}), 1);
    // A second run of the same cycle and period is refused.
    {
        // Covers only the refused insert, so whatever message it raises is caught within this
        // block.
        mensajes::GuionActivo g;
        Entidades::fac_ciclos_programacion otra;
        // A new record key, so the refusal can only be due to the repeated cycle and period and
        // not to a duplicate key.
        otra.Id_Registro() = prueba::clave_unica("Z", 10);
        otra.Id_Ciclo() = ciclo;
        otra.Id_Periodo() = "203005";
        otra.Estado() = "P";
        // Zero and negative results both count as a refusal. The count read again below must still
        // be 1, which proves that the second row was not stored.
        EXPECT_LE(f.progcilclo_insertar(otra), 0);
    }
    EXPECT_EQ(f.verificar_existencia_programacion({.ciclo = ciclo, .periodo = "203005"}), 1);
    EXPECT_EQ(f.verificar_existencia_programacion({.ciclo = "203005", .periodo = ciclo}), 0);  // the parts swapped
}

// Budget invoicing refused by the database: a failure, the database's text
// shown, nothing written.
TEST(Facturacion, FacturarPresupuestoRechazadoMuestraElTextoDeLaBase) {
    REQUIERE_SERVIDOR();
    mensajes::GuionActivo g;
    Facturacion f;
    // The budget key has just been generated, so no such budget exists and the database refuses
    // the call on that ground. The failure comes back in the result as well as in the message.
    EXPECT_TRUE(f.facturar_presupuesto(prueba::clave_unica("Z", 10), "001", "SER1", "PER1", "DI1", "12345678",
                                       QDate(2026, 2, 3), "US001").fallido());
    // Fatal on purpose: the next line reads the first message, which must exist.
    ASSERT_EQ(g.guion.contar("aviso"), 1);
    EXPECT_TRUE(g.guion.mostrados[0].texto.contains("El presupuesto no esta registrado")) << g.guion.mostrados[0].texto.toStdString();
}

// Approval is for good: a run in "C" written back with another state keeps
// "C" and takes the rest of the record; a run in "P" takes the state given.
TEST(Facturacion, UnaCorridaAprobadaNoVuelveAProgramada) {
    REQUIERE_SERVIDOR();
    mensajes::GuionActivo g;
    Facturacion f;
    const QString ciclo = prueba::clave_unica("Z", 10);
    // Selects by cycle, so it covers the runs of all three cases without knowing their keys.
    prueba::Limpieza limpieza({"DELETE FROM fac_ciclos_programacion WHERE Id_Ciclo = '" + ciclo + "'"});
    // Each case is the state stored, the state written over it and the state expected afterwards.
    // Only C overwritten with P keeps the old value; P overwritten with C shows that approving
    // still works, and P over P that an ordinary edit changes nothing in the state.
    const struct {
        const char *antes, *escrito, *queda;
    } casos[] = {{"C", "P", "C"}, {"P", "C", "C"}, {"P", "P", "P"}};
    // Each case needs its own period, because a second run of the same cycle and period is
    // refused. Padding the month to two digits gives 203101, 203102 and 203103.
    int mes = 1;
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.antes) + " <- " + c.escrito);
        const QString run = prueba::clave_unica("Z", 10), periodo = "2031" + QString::number(mes++).rightJustified(2, '0');
        alta<Entidades::fac_ciclos_programacion>({{"Id_Registro", run}, {"Id_Ciclo", ciclo}, {"Id_Periodo", periodo},
                                                  {"Fec_Emision", QDate(2031, 1, 5)}, {"Estado", QString(c.antes)}});
        // The whole record is loaded and written back with two fields changed, so the other
        // columns go out with the values they already had. Without a valid load the update would
        // be aimed at an empty record.
        auto e = f.cargar<Entidades::fac_ciclos_programacion>(run);
        ASSERT_TRUE(e.Valido);
        e.Estado() = QString(c.escrito);
        e.Fec_Emision() = QDate(2031, 1, 6);
        // Writing P over an approved run still reports success. The caller gets neither an error
        // nor a message, and finds the state kept only by reading the run again.
        EXPECT_GT(f.progcilclo_modificar(e), 0);
        // Read again from the database, since e still holds the state that was asked for and not
        // the one that was stored.
        const auto leido = f.cargar<Entidades::fac_ciclos_programacion>(run);
        EXPECT_EQ(leido.Estado().t(), c.queda);
        // The issue date moves from the 5th to the 6th in all three cases, which shows that
        // keeping the state does not discard the rest of the update.
        EXPECT_EQ(leido.Fec_Emision().fecha(), QDate(2031, 1, 6));
    }
    EXPECT_TRUE(g.guion.mostrados.empty()) << g.guion.textos().join(" | ").toStdString();
}

}  // namespace
