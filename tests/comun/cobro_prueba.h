/*
 * Sets up one unpaid receipt with two desks that could take it, then lets a test pay it and read
 * back what the payment left in the tables. Constructing MundoCobro writes the rows; json_lineas
 * and json_pagos build the two text arguments that pagar_en passes to the payment procedure over a
 * connection the caller has opened. Afterwards saldos, movimientos, lineas_movimiento and
 * aplicaciones query the tables again on every call, so a test can compare the state before and
 * after a payment.
 */
#pragma once
// A receipt to pay at the desk: a customer, a series of its own, and one
// document of balance 47.90 with its lines water 30.00, sewer 12.00 and
// previous debt (the concept of FAC08) 5.90; two open desks of one cashier
// each (cashiers both), the first of the current user when asked.
#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <array>

#include "core/contexto.h"
#include "core/entidades/entidades.h"
#include "core/odbc.h"
#include "core/sistema.h"
#include "tests/comun/entorno.h"
#include "tests/comun/limpieza.h"
#include "tests/comun/llamadas_prueba.h"
#include "tests/comun/tablas_prueba.h"

namespace prueba {

// Member order matters: initializers run from top to bottom, and later keys are built from k and
// doctrib. With k = "ZAAAAAAAB" the desks are "ZAAAAAAABA" and "ZAAAAAAABB" and the water line is
// "ZAAAAAAAB1", so one unique key keeps the rows of two fixtures apart.
struct MundoCobro {
    QString k = clave_unica("Z", 9);
    QString caja = k + "A", otra = k + "B";
    QString usuario = clave_unica("T", 5), usuario_otra = clave_unica("T", 5);
    QString persona = k + "P", serie = k + "S", documento = k + "D";
    QString doctrib = clave_libre("ctb_doctributario", "Z", 3);
    QString agua = k + "1", desague = k + "2", deuda = k + "3";
    // The number is a zero and the last seven characters of k: "ZAAAAAAAB" gives "0AAAAAAB". The
    // constructor uses the same expression for Id_Suministro.
    QString texto_serie = "R" + doctrib, numero = "0" + k.right(7);
    // Declared after every key because the statements are joined here, once, from their values; a
    // key changed later would not reach them. A table that gains rows in the constructor or
    // through a payment needs its own statement here.
    Limpieza limpieza{{
        "DELETE FROM cja_movimientos_aplicacion WHERE Id_Registro IN ('" + agua + "','" + desague + "','" + deuda + "')",
        "DELETE FROM cja_movimientos_detalle_caja WHERE Id_Caja IN ('" + caja + "','" + otra + "')",
        "DELETE FROM cja_movimientos_cabecera_caja WHERE Id_Caja IN ('" + caja + "','" + otra + "')",
        "DELETE FROM cja_cajas WHERE Id_Caja IN ('" + caja + "','" + otra + "')",
        "DELETE FROM ctb_docemitidos_det WHERE Id_Documento = '" + documento + "'",
        "DELETE FROM ctb_docemitidos_cab WHERE Id_Documento = '" + documento + "'",
        "DELETE FROM ctb_series WHERE Id_Serie = '" + serie + "'",
        "DELETE FROM ctb_doctributario WHERE Id_DocTrib = '" + doctrib + "'",
        "DELETE FROM gen_personas WHERE Id_Persona = '" + persona + "'",
        "DELETE FROM seg_usuarios WHERE Id_User IN ('" + usuario + "','" + usuario_otra + "')",
        "DELETE FROM seg_atributos_usuario_det WHERE Id_Usuario IN ('" + usuario + "','" + usuario_otra + "')",
    }};

    // Rows go in from the referenced to the referring: users before their attribute and desks,
    // document type before series, header before lines.
    MundoCobro() {
        using namespace Entidades;
        alta<seg_usuarios>({{"Id_User", usuario}, {"Nombre_User", "CAJERO" + usuario}, {"Estado", 1}});
        alta<seg_usuarios>({{"Id_User", usuario_otra}, {"Nombre_User", "CAJERO" + usuario_otra}, {"Estado", 1}});
        // Only a cashier opens a desk.
        for (const QString& u : {usuario, usuario_otra})
            alta<seg_atributos_usuario_det>({{"Id_Atributo", "CJA01"}, {"Id_Usuario", u}});
        alta<cja_cajas>({{"Id_Caja", caja}, {"Id_User", usuario}, {"Fecha_Apertura", QDate::currentDate()},
                         {"Monto_Apertura", dec("100.00")}, {"Estado", "A"}});
        alta<cja_cajas>({{"Id_Caja", otra}, {"Id_User", usuario_otra}, {"Fecha_Apertura", QDate::currentDate()},
                         {"Monto_Apertura", dec("50.00")}, {"Estado", "A"}});
        alta<gen_personas>({{"Id_Persona", persona}, {"Tipo_Personeria", "N"}, {"ApePat", "QUISPE " + k},
                            {"ApeMat", "MAMANI"}, {"Nombres", "ROSA"}});
        alta<ctb_doctributario>({{"Id_DocTrib", doctrib}, {"Desc_Larga", "RECIBO " + doctrib}, {"Emite", 1},
                                 {"Activo", 1}});
        alta<ctb_series>({{"Id_Serie", serie}, {"Id_Documento", doctrib}, {"Serie", texto_serie}, {"Estado", 1}});
        // Total and balance start equal, so nothing is paid yet. The dates and the period are
        // fixed, while the desks open on the current date.
        alta<ctb_docemitidos_cab>({{"Id_Documento", documento}, {"Id_DocTrib", doctrib}, {"Id_Serie", serie},
                                   {"Serie", texto_serie}, {"Correlativo", numero}, {"Id_Persona", persona},
                                   {"Fec_Emision", QDate(2026, 2, 1)}, {"FecVenc", QDate(2026, 2, 20)},
                                   {"Id_Suministro", "0" + k.right(7)}, {"Id_PerFact", 202602},
                                   {"Total_Documento", dec("47.90")}, {"Total_Saldo", dec("47.90")}});
        // The amounts must add up to the header's balance: 30.00 + 12.00 + 5.90 = 47.90. Change
        // one and the header has to follow.
        const struct {
            QString clave;
            const char* concepto;
            const char* monto;
        } lineas[] = {{agua, "0000000001", "30.00"}, {desague, "0000000002", "12.00"}, {deuda, "0000000005", "5.90"}};
        for (const auto& l : lineas)
            alta<ctb_docemitidos_det>({{"Id_Registro", l.clave}, {"Id_Documento", documento},
                                       {"Id_ItemVinc", l.concepto}, {"Total", dec(l.monto)}, {"Saldo", dec(l.monto)}});
    }

    // The balances "header lines": "12.00 0.00/12.00/0.00".
    QString saldos() const {
        // Brings each balance to two decimals, so that the text a test compares does not depend on
        // how the server writes the number.
        const auto dos = [](const QString& v) { return Decimal::leer(v)->con_escala(2).texto(); };
        return dos(primer_valor("SELECT Total_Saldo FROM ctb_docemitidos_cab WHERE Id_Documento = ?", {documento})) + " " +
               dos(primer_valor("SELECT Saldo FROM ctb_docemitidos_det WHERE Id_Registro = ?", {agua})) + "/" +
               dos(primer_valor("SELECT Saldo FROM ctb_docemitidos_det WHERE Id_Registro = ?", {desague})) + "/" +
               dos(primer_valor("SELECT Saldo FROM ctb_docemitidos_det WHERE Id_Registro = ?", {deuda}));
    }
    // Counted by document, so a payment taken at either desk shows.
    int movimientos() const {
        return primer_valor("SELECT COUNT(*) FROM cja_movimientos_cabecera_caja WHERE Id_Documento = ?", {documento})
            .toInt();
    }
    // Counted by desk, not by document: any other movement on these two desks would be included.
    int lineas_movimiento() const {
        return primer_valor("SELECT COUNT(*) FROM cja_movimientos_detalle_caja WHERE Id_Caja IN (?, ?)", {caja, otra})
            .toInt();
    }
    // Counted over the three line keys, whichever desk applied the payment.
    int aplicaciones() const {
        return primer_valor("SELECT COUNT(*) FROM cja_movimientos_aplicacion WHERE Id_Registro IN (?, ?, ?)",
                            {agua, desague, deuda})
            .toInt();
    }
};

// The texts the payment takes: lines {key, amount} and means {means, entity,
// operation, amount}.
inline QString json_lineas(std::initializer_list<std::pair<QString, const char*>> lineas) {
    // Amounts stay JSON strings, as in [{"Id_Registro":"X1","Pago":"30.00"}], so no digit passes
    // through a floating-point number. An empty list gives "[]".
    QJsonArray a;
    for (const auto& [clave, pago] : lineas) a.append(QJsonObject{{"Id_Registro", clave}, {"Pago", pago}});
    return QString::fromUtf8(QJsonDocument(a).toJson(QJsonDocument::Compact));
}
// The four texts are taken by position; swapping two still compiles and sends them under the wrong
// names.
inline QString json_pagos(std::initializer_list<std::array<const char*, 4>> pagos) {
    QJsonArray a;
    for (const auto& p : pagos)
        a.append(QJsonObject{{"Id_Medio", p[0]}, {"Id_EntFinac", p[1]}, {"NumOperacion", p[2]}, {"Monto", p[3]}});
    return QString::fromUtf8(QJsonDocument(a).toJson(QJsonDocument::Compact));
}
// The payment as another workstation sends it, on its own connection.
// A deadlock victim is sent again whole, up to three times, as the gateway
// sends every call.
inline odbc::Resultado pagar_en(odbc::Conexion& c, const QString& caja, const QString& documento,
                                const QString& lineas, const QString& pagos) {
    odbc::Resultado r;
    for (int intento = 0; intento < 3; ++intento) {
        r = c.ejecutar_con_parametros("Call cja_registrar_cobro(?,?,?,?)",
                                      {Valor(caja), Valor(documento), Valor(lineas), Valor(pagos)});
        // Success or any error other than a deadlock ends the loop at once. A third deadlock is
        // returned as it came, so the caller must look at ok.
        if (r.ok || !r.interbloqueo()) break;
    }
    return r;
}

}  // namespace prueba
