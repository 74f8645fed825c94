#pragma once
// Data access of the cash desk: one method per stored procedure. Keys and
// codes are text; a record's null fields travel as the defaults of their
// column kinds, its unset ones as empty text.
#include <iterator>
#include <optional>
#include <vector>

#include "core/datos_base.h"
#include "core/decimal.h"
#include "core/entidades/entidades.h"

namespace Datos {

// A line of the document paid now and the amount taken off its balance.
struct linea_cobro {
    QString id_registro;
    Decimal pago;
};
// One means of payment received: its key, the financial entity ("XXXX" for
// none), the operation number as typed, the amount.
struct pago_cobro {
    QString medio;
    QString entidad;
    QString operacion;
    Decimal monto;
};

// One line of a count of bills and coins: the denomination's code, how many
// were counted and what they are worth.
struct linea_cuadre {
    QString id_opdinero;
    int cantidad = 0;
    Decimal monto;
};

// The denominations of a count, in the order the count window shows them
// and writes them: the label, the face value and the code of the line.
struct denominacion {
    const char* rotulo;
    const char* valor;
    const char* codigo;
};
inline constexpr denominacion kDenominaciones[] = {
    {"Billete S/ 200.00", "200.00", "11"}, {"Billete S/ 100.00", "100.00", "10"},
    {"Billete S/ 50.00", "50.00", "09"},   {"Billete S/ 20.00", "20.00", "08"},
    {"Billete S/ 10.00", "10.00", "07"},   {"Moneda S/ 5.00", "5.00", "06"},
    {"Moneda S/ 2.00", "2.00", "05"},      {"Moneda S/ 1.00", "1.00", "04"},
    {"Moneda S/ 0.50", "0.50", "03"},      {"Moneda S/ 0.20", "0.20", "02"},
    {"Moneda S/ 0.10", "0.10", "01"},
};
inline constexpr int kNumDenominaciones = int(std::size(kDenominaciones));
// The most of one denomination a count takes.
inline constexpr int kCantidadMaxima = 999;
// The lines of a count from the quantities in the order of kDenominaciones
// (a missing quantity is 0); every denomination gets its line.
std::vector<linea_cuadre> lineas_cuadre(const std::vector<int>& cantidades);
// What the lines are worth.
Decimal total_cuadre(const std::vector<linea_cuadre>& lineas);

class Caja : public aa_clase_base_datos_aa {
public:
    // ---- Collection agents
    int agenrec_insertar(const Entidades::cja_agentes& e) { return insertar(e); }
    int agenrec_modificar(const Entidades::cja_agentes& e) { return modificar(e); }
    Cursor agenrec_listado() { return listado<Entidades::cja_agentes>(); }
    Cursor agenrec_obtener_x_id(const QString& id) { return obtener_x<Entidades::cja_agentes>(id); }

    // ---- Cash desks: inserted "A" by the opening, written "C" by the closing
    int caja_insertar(const Entidades::cja_cajas& e) { return insertar(e); }
    int caja_modificar(const Entidades::cja_cajas& e) { return modificar(e); }
    Cursor caja_listado() { return listado<Entidades::cja_cajas>(); }
    Cursor caja_obtener_x_id(const QString& id) { return obtener_x<Entidades::cja_cajas>(id); }

    // ---- Means of payment, financial entities and denominations
    int mpago_insertar(const Entidades::cja_medios_pago& e) { return insertar(e); }
    int mpago_modificar(const Entidades::cja_medios_pago& e) { return modificar(e); }
    // Every means of payment, active or not: Id_MedioPago, Descripcion, Tipo ...
    Cursor mpago_listado() { return listado<Entidades::cja_medios_pago>(); }
    Cursor mpago_obtener_x_id(const QString& id) { return obtener_x<Entidades::cja_medios_pago>(id); }

    int entidfinac_insertar(const Entidades::cja_snt_entfinac& e) { return insertar(e); }
    int entidfinac_modificar(const Entidades::cja_snt_entfinac& e) { return modificar(e); }
    // Every financial entity, active or not: Id_Entidad, Desc_Larga, Estado ...
    Cursor entidfinac_listado() { return listado<Entidades::cja_snt_entfinac>(); }
    Cursor entidfinac_obtener_x_id(const QString& id) { return obtener_x<Entidades::cja_snt_entfinac>(id); }

    int dinero_insertar(const Entidades::cja_dinero& e) { return insertar(e); }
    int dinero_modificar(const Entidades::cja_dinero& e) { return modificar(e); }
    Cursor dinero_listado() { return listado<Entidades::cja_dinero>(); }
    Cursor dinero_obtener_x_id(const QString& id) { return obtener_x<Entidades::cja_dinero>(id); }

    // ---- Cash counts, header and lines
    int cuadrecab_insertar(const Entidades::cja_cuadre_cab& e) { return insertar(e); }
    int cuadrecab_modificar(const Entidades::cja_cuadre_cab& e) { return modificar(e); }
    Cursor cuadrecab_listado() { return listado<Entidades::cja_cuadre_cab>(); }
    Cursor cuadrecab_obtener_x_id(const QString& id) { return obtener_x<Entidades::cja_cuadre_cab>(id); }

    int cuadredet_insertar(const Entidades::cja_cuadre_det& e) { return insertar(e); }
    int cuadredet_modificar(const Entidades::cja_cuadre_det& e) { return modificar(e); }
    Cursor cuadredet_listado() { return listado<Entidades::cja_cuadre_det>(); }
    Cursor cuadredet_obtener_x_id(const QString& id) { return obtener_x<Entidades::cja_cuadre_det>(id); }

    // ---- Cash movements, header and one line per means of payment
    int movcjacab_insertar(const Entidades::cja_movimientos_cabecera_caja& e) { return insertar(e); }
    int movcjacab_modificar(const Entidades::cja_movimientos_cabecera_caja& e) { return modificar(e); }
    Cursor movcjacab_listado() { return listado<Entidades::cja_movimientos_cabecera_caja>(); }
    Cursor movcjacab_obtener_x_id(const QString& id) { return obtener_x<Entidades::cja_movimientos_cabecera_caja>(id); }

    int movcjadet_insertar(const Entidades::cja_movimientos_detalle_caja& e) { return insertar(e); }
    int movcjadet_modificar(const Entidades::cja_movimientos_detalle_caja& e) { return modificar(e); }
    Cursor movcjadet_listado() { return listado<Entidades::cja_movimientos_detalle_caja>(); }
    Cursor movcjadet_obtener_x_id(const QString& id) { return obtener_x<Entidades::cja_movimientos_detalle_caja>(id); }

    // ---- The cashier's queries
    // The current user's open desks, the oldest first: Id_Caja,
    // Fecha_Apertura, Cajero.
    Cursor verificar_caja_activa();
    // The movements in force of a desk: Fecha, Hora (minutes), Documento,
    // SerNum, Cliente, Monto, Id_Movimiento.
    Cursor detalle_movimiento_x_caja(const QString& caja);
    // The receivable documents of a service connection (eight digits) or of
    // the customers whose name holds the text: Periodo, Documento, SerNum,
    // Cliente, then Id_Periodo, Id_Documento ...
    Cursor buscar_comprobante_x_suministro(const QString& suministro);
    Cursor buscar_comprobante_x_cliente(const QString& cliente);
    // The unpaid lines of a document, each offered whole: the ten shown
    // columns (Saldo, Pago, Sel last), then Id_Registro and Id_ItemVinc.
    Cursor detalle_deuda_recibo(const QString& documento);
    // The cash the desk has taken, the float left out; 0 without a row or
    // with a null amount.
    Decimal obtener_efectivo_x_caja(const QString& caja);
    // One row per summary line, the float first: Descripcion, Monto,
    // Id_Medio, Tipo ("E" rows are cash).
    Cursor resumen_caja(const QString& caja);
    // Every movement of the desk: TMovimiento, Est_Movimiento, Monto ...
    Cursor operaciones_x_caja(const QString& caja);
    int anular_movimiento_caja(const QString& movimiento, const QString& usuario, const QString& justificacion);
    Cursor documentos_x_cobrar();
    Cursor doc_x_cobrar_x_serie_numero(const QString& serie, const QString& correlativo);
    Cursor series_recmensual_activos();

    // ---- The opening, the counts and the closing
    // The user's grants of the cashier's (CJA01) and the cash supervisor's
    // (CJA02) attributes, and whether the user has a desk open: direct
    // reads, the user's key bound. A failed read answers false.
    bool es_cajero(const QString& usuario);
    bool es_supervisor_caja(const QString& usuario);
    bool tiene_caja_aperturada(const QString& usuario);
    // A blind count registered in one call: its lines beside the header,
    // and the header completed from `cabecera` (supervisor, amounts,
    // justification) at state 1. The result code; a refusal's text is shown.
    int registrar_cuadre_ciego(const Entidades::cja_cuadre_cab& cabecera, const std::vector<linea_cuadre>& lineas);
    // The final count of an open desk in one call: its earlier final lines
    // removed, these written on the desk's key. Their sum; nothing when refused.
    std::optional<Decimal> registrar_cuadre_final(const QString& caja, const std::vector<linea_cuadre>& lineas);
    // The sum of the desk's final-count lines (a direct read, the key bound).
    Decimal efectivo_contado_cierre(const QString& caja);
    // The desk's final-count lines deleted (a direct statement, the key
    // bound): a closing the cashier did not confirm leaves none behind.
    int eliminar_cuadre_final(const QString& caja);

    // ---- The payment
    // Pays the chosen lines of a document with the means received, all or
    // nothing, in one call: the means must add up exactly to the lines
    // (else the cashier is told and nothing is sent), and the database
    // checks the same against the balances it locks. The movement's key;
    // empty when refused (the refusal's text was shown, nothing written).
    QString registrar_cobro(const QString& caja, const QString& documento, const std::vector<linea_cobro>& lineas,
                            const std::vector<pago_cobro>& pagos);
};

}  // namespace Datos
