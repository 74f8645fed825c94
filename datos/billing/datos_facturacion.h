#pragma once
// Data access of service connections, tariffs and billing: one method per
// stored procedure of the area. Periods are "YYYYMM" text, keys and codes
// text; a record's null fields travel as the defaults of their column kinds.
#include <QDate>
#include <QVariantList>

#include "core/datos_base.h"
#include "core/entidades/entidades.h"

namespace Datos {

// A billing run is known by its cycle and its period ("YYYYMM"). The
// procedures take the two in either order; only the methods below know
// which, so a run travels as this one value.
struct Corrida {
    QString ciclo;
    QString periodo;
    // Either part missing: no run is named.
    bool vacia() const { return ciclo.trimmed().isEmpty() || periodo.trimmed().isEmpty(); }
    bool operator==(const Corrida&) const = default;
    // The arguments of a window opened on a run (period, then cycle), and
    // the run read back from them, each part trimmed.
    QVariantList argumentos() const { return {periodo, ciclo}; }
    static Corrida de_argumentos(const QVariantList& argumentos);
};

class Facturacion : public aa_clase_base_datos_aa {
public:
    // ---- Cycles and their billing runs
    int ciclos_insertar(const Entidades::fac_ciclos& e) { return insertar(e); }
    int ciclos_modificar(const Entidades::fac_ciclos& e) { return modificar(e); }
    // Every cycle: Id_Ciclo, Desc_Larga, Estado ...
    Cursor ciclos_listado() { return listado<Entidades::fac_ciclos>(); }
    Cursor ciclos_obtener_x_id(const QString& id) { return obtener_x<Entidades::fac_ciclos>(id); }

    int progcilclo_insertar(const Entidades::fac_ciclos_programacion& e) { return insertar(e); }
    int progcilclo_modificar(const Entidades::fac_ciclos_programacion& e) { return modificar(e); }
    Cursor progcilclo_listado() { return listado<Entidades::fac_ciclos_programacion>(); }
    Cursor progcilclo_obtener_x_id(const QString& id) { return obtener_x<Entidades::fac_ciclos_programacion>(id); }

    // The cycle list: Id_Ciclo, Desc_Larga, Estado, Prog_Vigente.
    Cursor listado_ciclos();
    // The runs of a cycle, the seven dates and the state first.
    Cursor programacion_x_ciclo(const QString& ciclo);
    // How many runs the cycle has for the period (0: none).
    int verificar_existencia_programacion(const Corrida& corrida);
    // The run itself, every column of fac_ciclos_programacion; no row when there is none.
    Cursor programacion_x_corrida(const Corrida& corrida) {
        return ejecuta_sql_cursor(QStringLiteral("Select * From fac_ciclos_programacion Where Id_Ciclo = ? And Id_Periodo = ?"),
                                  {Valor(corrida.ciclo.trimmed()), Valor(corrida.periodo.trimmed())});
    }
    Cursor ciclos_pendiente_procesos();

    // ---- Concepts and their dated prices
    int concepto_insertar(const Entidades::fac_conceptos& e) { return insertar(e); }
    int concepto_modificar(const Entidades::fac_conceptos& e) { return modificar(e); }
    // Every concept: Id_Concepto, Desc_Larga, Vinc_RecServ, Orden_Recibo, Tipo_Monto ...
    Cursor concepto_listado() { return listado<Entidades::fac_conceptos>(); }
    Cursor concepto_obtener_x_id(const QString& id) { return obtener_x<Entidades::fac_conceptos>(id); }

    int conceptoconfig_insertar(const Entidades::fac_conceptos_montos& e) { return insertar(e); }
    int conceptoconfig_modificar(const Entidades::fac_conceptos_montos& e) { return modificar(e); }
    Cursor conceptoconfig_listado() { return listado<Entidades::fac_conceptos_montos>(); }
    Cursor conceptoconfig_obtener_x_id(const QString& id) { return obtener_x<Entidades::fac_conceptos_montos>(id); }

    // Receipt positions already taken: Orden_Recibo.
    Cursor lista_orden_usados();
    // The price rows of a concept.
    Cursor seteo_precio_conceptos(const QString& concepto);
    Cursor conceptos_para_recibos();

    // ---- The tariff tree
    int tipocat_insertar(const Entidades::fac_tarifa_tipocategoria& e) { return insertar(e); }
    int tipocat_modificar(const Entidades::fac_tarifa_tipocategoria& e) { return modificar(e); }
    // Every tariff type: Id_Tipo, Desc_Larga, Estado ...
    Cursor tipocat_listado() { return listado<Entidades::fac_tarifa_tipocategoria>(); }
    Cursor tipocat_obtener_x_id(const QString& id) { return obtener_x<Entidades::fac_tarifa_tipocategoria>(id); }

    int categoriatarifa_insertar(const Entidades::fac_tarifa_categoria& e) { return insertar(e); }
    int categoriatarifa_modificar(const Entidades::fac_tarifa_categoria& e) { return modificar(e); }
    // Every tariff category: Id_Categoria, Id_Tipo, Desc_Larga, Estado ...
    Cursor categoriatarifa_listado() { return listado<Entidades::fac_tarifa_categoria>(); }
    Cursor categoriatarifa_obtener_x_id(const QString& id) { return obtener_x<Entidades::fac_tarifa_categoria>(id); }

    int tarifa_insertar(const Entidades::fac_tarifas& e) { return insertar(e); }
    int tarifa_modificar(const Entidades::fac_tarifas& e) { return modificar(e); }
    // Every tariff: Id_Tarifa, Id_Categoria, Desc_Larga, Estado ...
    Cursor tarifa_listado() { return listado<Entidades::fac_tarifas>(); }
    Cursor tarifa_ontener_x_id(const QString& id) { return obtener_x<Entidades::fac_tarifas>(id); }

    // One row per node, parents first: Id_Tipo ("TP", "CT", "TF"), Id_Linea,
    // Id_padre, Desc_Larga, Codigo.
    Cursor clasif_tarifas();

    // ---- Tariff schedules, their details and consumption blocks
    int tarifario_insertar(const Entidades::fac_tarifarios& e) { return insertar(e); }
    int tarifario_modificar(const Entidades::fac_tarifarios& e) { return modificar(e); }
    // Every schedule: Id_Tarifario, Id_Sucursal, Desc_Larga, Estado ...
    Cursor tarifario_listado() { return listado<Entidades::fac_tarifarios>(); }
    Cursor tarifario_obtener_x_id(const QString& id) { return obtener_x<Entidades::fac_tarifarios>(id); }

    int detallatarifario_insertar(const Entidades::fac_tarifarios_detalle& e) { return insertar(e); }
    int detallatarifario_modificar(const Entidades::fac_tarifarios_detalle& e) { return modificar(e); }
    Cursor detallatarifario_listado() { return listado<Entidades::fac_tarifarios_detalle>(); }
    Cursor detallatarifario_obtener_x_id(const QString& id) { return obtener_x<Entidades::fac_tarifarios_detalle>(id); }

    int dettarifbloque_insertar(const Entidades::fac_tarifarios_detalle_bloque& e) { return insertar(e); }
    int dettarifbloque_modificar(const Entidades::fac_tarifarios_detalle_bloque& e) { return modificar(e); }
    Cursor dettarifbloque_listado() { return listado<Entidades::fac_tarifarios_detalle_bloque>(); }
    Cursor dettarifbloque_obtener_x_id(const QString& id) {
        return obtener_x<Entidades::fac_tarifarios_detalle_bloque>(id);
    }
    // The highest end of the blocks of a tariff detail: Mayor (0 without blocks).
    Cursor mayor_rango_bloques(const QString& detalle) {
        return ejecuta_sql_cursor(
            QStringLiteral("Select IFNULL(Max(Rango_Fin), 0) As Mayor From fac_tarifarios_detalle_bloque Where Id_Detalle = ?"),
            {Valor(detalle)});
    }

    // The schedule list: key, branch, description, resolution, active.
    Cursor listado_tarifarios();
    Cursor detalle_tarifario(const QString& tarifario);
    // Tariff, fixed charge, VMA price, VMA factor, sewer percentage, assigned
    // volume, then Id_Registro.
    Cursor detalle_control_tarifario(const QString& tarifario);
    // From, to, water price, sewer price of the blocks of a tariff detail.
    Cursor bloque_detalle_tarifa(const QString& detalle);

    // ---- Work tariffs of budgets
    int tariftrab_insertar(const Entidades::fac_tarifario_trabajos& e) { return insertar(e); }
    int tariftrab_modificar(const Entidades::fac_tarifario_trabajos& e) { return modificar(e); }
    // Every work tariff: Id_Tarifario, Descripcion, Estado ...
    Cursor tariftrab_listado() { return listado<Entidades::fac_tarifario_trabajos>(); }
    Cursor tariftrab_obtener_x_id(const QString& id) { return obtener_x<Entidades::fac_tarifario_trabajos>(id); }

    // ---- A billing run
    // What the user is told when the database undoes a pre-billing or an
    // emission at its commit (the server's words follow on the next line).
    static constexpr const char* kTrabajoAnulado =
        "La base de datos anuló el proceso de facturación al confirmarlo: no se grabó nada de él y puede "
        "realizarse nuevamente.";
    // The periods of the cycle that can be billed: NomPeriodo, Id_Periodo.
    Cursor periodos_disponibles_x_cicilo(const QString& ciclo);
    Cursor generar_prefacturacion_paso_01(const Corrida& corrida);
    // The same pre-billing, its rows handed to `receptor` one by one and
    // never held together (the preview sums them); only `columnas` of each
    // row are read when given.
    int generar_prefacturacion_por_filas(const Corrida& corrida, const odbc::Receptor& receptor,
                                         const QStringList& columnas = {});
    int generar_recibos_mensuales_paso_02(const Corrida& corrida, const QString& usuario);
    Cursor resumen_facturacion_x_sucursal(const Corrida& corrida);
    Cursor suministros_x_facturar_x_periodo_ciclo(const Corrida& corrida);
    Cursor facturar_ciclo_periodo(const Corrida& corrida, const QString& usuario);
    int generar_recibo_mensual(const QString& suministro, const QString& programacion, const QString& periodo,
                               const QString& medida, const QString& predio, const Decimal& tarifa_agua,
                               const Decimal& tarifa_desague, const QString& usuario);

    // ---- Run management and receipts
    Cursor ciclos_facturados();
    Cursor periodos_facturados_x_ciclo(const QString& ciclo);
    Cursor resumen_facturado_ciclo_periodo(const Corrida& corrida);
    Cursor recibos_emitidos_x_ciclo_periodo(const Corrida& corrida, const QString& sucursal);
    Cursor eliminar_proceso_facturacion(const Corrida& corrida);
    int eliminar_recibo_emitido(const QString& documento);
    // One row per receipt line, the header repeated on every row.
    Cursor datos_recibo_emitido(const QString& documento);
    // An empty state asks for the runs in "P".
    Cursor ciclos_periodos_facturados_x_aprobar(const QString& estado);
    Cursor ciclos_facturados_x_aprobar(const QString& programacion, const QString& estado);
    Cursor datos_facturados_x_ciclo(const QString& programacion);
    // The consumption of the periods before `periodo` of a service
    // connection, one row a period: Per_Corto (short period name) and Consumo.
    Cursor hist_consumo(const QString& suministro, const QString& periodo);

    // ---- Tax documents
    // First row: Ok ("1" issued), Serie, Correlativo.
    Cursor facturar_presupuesto(const QString& presupuesto, const QString& doctrib, const QString& serie,
                                const QString& persona, const QString& docident, const QString& numdoc,
                                const QDate& emision, const QString& usuario);
    // The document types issued at a branch: Descripcion, Id_Documento.
    Cursor comprobantes_emitir_x_sucursal(const QString& sucursal);
};

}  // namespace Datos
