#pragma once
// A billing world of its own on the shared test server for the tests of the
// billing run: reference concepts, a branch with a receipt series, a tariff
// schedule, a cycle with four runs of a year no other test uses, and
// connections, readings and documents made on demand; removed at the end.
#include <gtest/gtest.h>

#include <QDate>
#include <QStringList>

#include "datos/billing/datos_facturacion.h"
#include "tests/comun/entorno.h"
#include "tests/comun/limpieza.h"
#include "tests/comun/sql_prueba.h"
#include "tests/comun/tablas_prueba.h"

namespace prueba_facturacion {
using Datos::Facturacion;

inline prueba::Sql bd;

inline void sql(const QString& s, const std::vector<Valor>& v = {}) {
    ASSERT_EQ(bd.ejecuta_sql(s, v), 1) << s.toStdString();
}

// The first column of the first row as text; "NULL" for a null, "-" for no row.
inline QString uno(const QString& s, const std::vector<Valor>& v = {}) {
    const Cursor c = bd.ejecuta_sql_cursor(s, v);
    EXPECT_FALSE(c.fallido()) << s.toStdString();
    if (c.filas() == 0) return "-";
    const Valor& x = c.valor(0, 0);
    return x.es_nulo() ? "NULL" : x.t();
}

// The reference rows of an installation that billing names through its
// parameters: the seven concepts (fixed charge and debt untaxed) and the
// receipt's document type.
inline void conceptos_de_referencia() {
    // As an installation's reference rows: the concepts' counter past their keys, first.
    sql("UPDATE prg_tablas SET Valor_Indice = GREATEST(IFNULL(Valor_Indice, 0), 8) WHERE Id_Tabla = 'FAC03'");
    sql("INSERT INTO fac_conceptos (Id_Concepto, Desc_Larga, Id_UndMedida, Vinc_RecServ, Orden_Recibo, Afecto_Igv, Estado)"
        " VALUES ('0000000003','CARGO FIJO','UND','I','01',0,1), ('0000000001','CONSUMO DE AGUA','M3','I','02',1,1),"
        " ('0000000002','ALCANTARILLADO','M3','I','03',1,1), ('0000000004','RECARGO VMA','UND','V','04',1,1),"
        " ('0000000007','REPOSICION','UND','V','05',1,1), ('0000000005','DEUDA ANTERIOR','UND','I','06',0,1),"
        " ('0000000006','CUOTA DE FRACCIONAMIENTO','UND','V','07',0,1)"
        " ON DUPLICATE KEY UPDATE Id_UndMedida = VALUES(Id_UndMedida), Vinc_RecServ = VALUES(Vinc_RecServ),"
        " Orden_Recibo = VALUES(Orden_Recibo), Afecto_Igv = VALUES(Afecto_Igv), Estado = 1");
    sql("INSERT IGNORE INTO ctb_doctributario (Id_DocTrib, Desc_Larga, Emite, Activo) VALUES ('001','RECIBO',1,1)");
    sql("DELETE FROM fac_conceptos_montos WHERE Id_Concepto = '0000000007'");
}

// A branch with a receipt series, a schedule whose detail for tariff `tarifa`
// has the two blocks of the worked example, a second tariff whose blocks have
// a gap, a tariff without detail, a cycle and four runs of a year no other
// test uses (issue on the 5th, due on the 20th of each month).
struct Mundo {
    QString suc = prueba::clave_libre("gen_sucursal", "Q", 3);
    QString k = prueba::clave_unica("Q", 7);
    QString tarifa = k + "TA", tarifa_hueco = k + "TH", tarifa_sin = k + "TS", tarifa_fija = k + "TF";
    QString ciclo = k + "C1", ciclo2 = k + "C2", serie = k + "SR";
    int anio = 2100 + int(prueba::numero_unico() % 7000);
    QString per(int mes) const { return QString::number(anio) + QString::number(mes).rightJustified(2, '0'); }
    QString run(int mes) const { return k + QString::number(mes).rightJustified(3, '0'); }
    QDate emision(int mes) const { return QDate(anio, mes, 5); }
    prueba::Limpieza limpieza{limpiar()};
    int n = 0;

    QStringList limpiar() const {
        const QString mios = "(SELECT Id_Suministro FROM gen_suministros WHERE Id_Predio = '" + k + "')";
        return {
            "DELETE FROM fac_doc_traslado_x_deuda_det WHERE Id_DocDeuda IN (SELECT Id_Documento FROM ctb_docemitidos_cab WHERE Id_Suministro IN " + mios + ")",
            "DELETE FROM fac_doc_traslado_x_deuda WHERE Id_Ciclo IN ('" + ciclo + "','" + ciclo2 + "')",
            "DELETE FROM ctb_docemitidos_det WHERE Id_Documento IN (SELECT Id_Documento FROM ctb_docemitidos_cab WHERE Id_Suministro IN " + mios + ")",
            "DELETE FROM ctb_docemitidos_cab WHERE Id_Suministro IN " + mios,
            "DELETE FROM fac_prefacturacion WHERE Id_Suministro IN " + mios,
            "DELETE FROM ope_medidas WHERE Id_Suministro IN " + mios,
            "DELETE FROM gen_suministro_dbo_vma_hist WHERE Id_Suministro IN " + mios,
            "DELETE FROM ope_orden_reconexion WHERE Id_Suministro IN " + mios,
            "DELETE d FROM fac_fraccionamiento_det d JOIN fac_fraccionamiento_cab c ON c.Id_Fraccionamiento = d.Id_Fraccionamiento WHERE c.Id_Suministro IN " + mios,
            "DELETE FROM fac_fraccionamiento_cab WHERE Id_Suministro IN " + mios,
            "DELETE FROM gen_suministros WHERE Id_Predio = '" + k + "'",
            "DELETE FROM fac_ciclos_programacion WHERE Id_Ciclo IN ('" + ciclo + "','" + ciclo2 + "')",
            "DELETE FROM fac_ciclos WHERE Id_Ciclo IN ('" + ciclo + "','" + ciclo2 + "')",
            "DELETE FROM fac_tarifarios_detalle_bloque WHERE Id_Detalle LIKE '" + k + "%'",
            "DELETE FROM fac_tarifarios_detalle WHERE Id_Registro LIKE '" + k + "%'",
            "DELETE FROM fac_tarifarios WHERE Id_Tarifario = '" + k + "'",
            "DELETE FROM ctb_series WHERE Id_Serie = '" + serie + "'",
            "DELETE FROM gen_personas WHERE Id_Persona = '" + k + "'",
            "DELETE FROM gen_sucursal WHERE Id_Sucursal = '" + suc + "'",
        };
    }

    Mundo() {
        conceptos_de_referencia();
        sql("INSERT INTO gen_sucursal (Id_Sucursal, Desc_Larga, Estado) VALUES (?, 'SUCURSAL DE PRUEBA', 1)", {suc});
        sql("INSERT INTO ctb_series (Id_Serie, Id_Documento, Id_Sucursal, Serie, Correlativo, Estado) VALUES (?, '001', ?, 'R001', 41, 1)",
            {serie, suc});
        sql("INSERT INTO fac_tarifarios (Id_Tarifario, Id_Sucursal, Desc_Larga, Estado) VALUES (?, ?, 'TARIFARIO', 1)", {k, suc});
        sql("INSERT INTO fac_tarifarios_detalle (Id_Registro, Id_Tarifario, Id_Tarifa, Cargo_Fijo, factor_vma, Vma, Porc_desgue, mtAsigna)"
            " VALUES (?, ?, ?, 4.5, 0.002, 1.1, 80, 12), (?, ?, ?, 4.5, 0.002, 1.1, 100, 12), (?, ?, ?, 50, 0, 0, 0, 0)",
            {k + "DA", k, tarifa, k + "DH", k, tarifa_hueco, k + "DF", k, tarifa_fija});
        sql("INSERT INTO fac_tarifarios_detalle_bloque (Id_Registro, Id_Detalle, Rango_Inicio, Rango_Fin, Agua_Potable, Saneamiento)"
            " VALUES (?, ?, 0, 10, 1, 0.5), (?, ?, 10, 20, 2, 1), (?, ?, 0, 10, 1, 0), (?, ?, 15, 20, 2, 0)",
            {k + "B1", k + "DA", k + "B2", k + "DA", k + "B3", k + "DH", k + "B4", k + "DH"});
        sql("INSERT INTO gen_personas (Id_Persona, Tipo_Personeria, ApePat, Id_DocIdentidad, NumDocumento, Estado)"
            " VALUES (?, 'N', 'QUISPE', '0000000001', '40506070', 1)", {k});
        sql("INSERT INTO fac_ciclos (Id_Ciclo, Desc_Larga, Estado) VALUES (?, 'CICLO A', 1), (?, 'CICLO B', 1)", {ciclo, ciclo2});
        for (int mes = 1; mes <= 4; ++mes)
            sql("INSERT INTO fac_ciclos_programacion (Id_Registro, Id_Ciclo, Id_Periodo, Fec_Emision, Fec_Vencm, Estado)"
                " VALUES (?, ?, ?, ?, ?, 'P')", {run(mes), ciclo, per(mes), emision(mes), QDate(anio, mes, 20)});
    }

    // A connection of the branch (or of another one); its key is returned.
    QString suministro(const QString& tar, int estado = 1, const QString& sucursal = {}) {
        const QString s = k.right(6) + QString::number(++n).rightJustified(2, '0');
        sql("INSERT INTO gen_suministros (Id_Suministro, Id_Titular, Id_SucAtencion, Id_Tarifa, Id_Predio, Agua, Desag, Estado)"
            " VALUES (?, ?, ?, ?, ?, 1, 1, ?)", {s, k, sucursal.isEmpty() ? suc : sucursal, tar, k, estado});
        return s;
    }
    QString lectura(const QString& s, int mes, const char* consumo) {
        const QString id = prueba::clave_unica("M", 10);
        sql("INSERT INTO ope_medidas (Id_Registro, Id_Suministro, Id_Periodo, Med_Anterior, Med_Actual, Consumo)"
            " VALUES (?, ?, ?, 100, 100 + ?, ?)", {id, s, per(mes), QString(consumo), QString(consumo)});
        return id;
    }
    // An issued document of the connection with one line per amount.
    QString documento(const QString& s, const QDate& vence, const QStringList& lineas, const char* reclamado = "0") {
        const QString d = s + QString::number(++n).rightJustified(2, '0');
        sql("INSERT INTO ctb_docemitidos_cab (Id_Documento, Id_Suministro, FecVenc, Total_Documento, Total_Saldo, Total_Reclamado, Estado)"
            " VALUES (?, ?, ?, 0, 0, ?, 1)", {d, s, vence, QString(reclamado)});
        // The lines' keys in the order given (emission takes debt off them in key order).
        const QString base = prueba::clave_unica("L", 9);
        for (int i = 0; i < lineas.size(); ++i)
            sql("INSERT INTO ctb_docemitidos_det (Id_Registro, Id_Documento, Total, Saldo) VALUES (?, ?, ?, ?)",
                {base + QString::number(i), d, lineas[i], lineas[i]});
        sql("UPDATE ctb_docemitidos_cab SET Total_Documento = (SELECT SUM(Total) FROM ctb_docemitidos_det WHERE Id_Documento = ?),"
            " Total_Saldo = Total_Documento WHERE Id_Documento = ?", {d, d});
        return d;
    }

    // Pre-billing through the data access, then only this test's rows kept
    // in the table, so that emission writes receipts of these alone.
    Cursor prefacturar(int mes, const QString& c = {}) {
        Cursor r = Facturacion().generar_prefacturacion_paso_01({.ciclo = c.isEmpty() ? ciclo : c, .periodo = per(mes)});
        bd.ejecuta_sql("DELETE FROM fac_prefacturacion WHERE IFNULL(Id_Predio, '') <> ?", {k});
        return r;
    }
    int emitir(int mes, const QString& c = {}) {
        return Facturacion().generar_recibos_mensuales_paso_02({.ciclo = c.isEmpty() ? ciclo : c, .periodo = per(mes)}, "US000");
    }
    // What a refusal must leave as it was: the documents of this test, their
    // balances and lines, the series.
    QString estado() const {
        return uno("SELECT CONCAT(COUNT(*), '/', IFNULL(SUM(c.Total_Saldo), 0), '/',"
                   " IFNULL((SELECT SUM(d.Saldo) FROM ctb_docemitidos_det d JOIN ctb_docemitidos_cab x ON x.Id_Documento = d.Id_Documento"
                   "         JOIN gen_suministros s ON s.Id_Suministro = x.Id_Suministro WHERE s.Id_Predio = ?), 0), '/',"
                   " (SELECT Correlativo FROM ctb_series WHERE Id_Serie = ?), '/',"
                   " (SELECT COUNT(*) FROM fac_doc_traslado_x_deuda WHERE Id_Ciclo IN (?, ?)))"
                   " FROM ctb_docemitidos_cab c JOIN gen_suministros s ON s.Id_Suministro = c.Id_Suministro WHERE s.Id_Predio = ?",
                   {k, serie, ciclo, ciclo2, k});
    }
};

}  // namespace prueba_facturacion
