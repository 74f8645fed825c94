#pragma once
// A budget ready to be invoiced and what its invoice needs: a branch where
// the current user works, two identity-document types (the tax identifier
// of parameter GEN05 and another), a customer of each, an approved budget
// of two lines (200.00 taxable + 36.00 tax = 236.00) for the first and one
// for the second, a document type allowed for both identity documents with
// a series at 41 here, a series of it at another branch, and a type allowed
// only for the tax identifier with a series here. Everything it writes goes
// with it, the documents issued on its budgets too.
#include <QDate>
#include <QStringList>
#include <memory>

#include "core/contexto.h"
#include "core/datos_base.h"
#include "core/entidades/entidades.h"
#include "core/parametros.h"
#include "tests/comun/limpieza.h"
#include "tests/comun/sql_prueba.h"
#include "tests/comun/tablas_prueba.h"

namespace prueba_caja {

struct PresupuestoFacturable {
    QString k = prueba::clave_unica("Z", 8);
    QString suc = prueba::clave_libre("gen_sucursal", "Q", 3), otra_suc = prueba::clave_libre("gen_sucursal", "Q", 3);
    QString dni = k + "DN", ruc = k + "RU";
    QString natural = k + "PN", juridica = k + "PJ";
    QString presupuesto = k + "P1", otro = k + "P2";
    QString tipo = prueba::clave_libre("ctb_doctributario", "Y", 3), solo_ruc = prueba::clave_libre("ctb_doctributario", "Y", 3);
    QString serie = k + "S1", serie_ajena = k + "S2", serie_ruc = k + "S3";
    QString nombre_tipo = "BOLETA DE PRUEBA " + tipo;
    QString usuario;
    prueba::Limpieza limpieza{{
        "DELETE d FROM ctb_docemitidos_det d JOIN ctb_docemitidos_cab c ON c.Id_Documento = d.Id_Documento "
        "WHERE c.Id_Serie LIKE '" + k + "%'",
        "DELETE FROM ctb_docemitidos_cab WHERE Id_Serie LIKE '" + k + "%'",
        "DELETE FROM ctb_series WHERE Id_Serie LIKE '" + k + "%'",
        "DELETE FROM ctb_docident_doctrib WHERE Id_DocTrib IN ('" + tipo + "','" + solo_ruc + "')",
        "DELETE FROM ctb_doctributario WHERE Id_DocTrib IN ('" + tipo + "','" + solo_ruc + "')",
        "DELETE FROM psp_presupuesto_det WHERE Id_Presupuesto LIKE '" + k + "%'",
        "DELETE FROM psp_presupuesto_cab WHERE Id_Presupuesto LIKE '" + k + "%'",
        "DELETE FROM gen_personas WHERE Id_Persona LIKE '" + k + "%'",
        "DELETE FROM gen_docident WHERE Id_DocIdent LIKE '" + k + "%'",
        "DELETE FROM seg_suc_user WHERE Id_Sucursal IN ('" + suc + "','" + otra_suc + "')",
        "DELETE FROM gen_sucursal WHERE Id_Sucursal IN ('" + suc + "','" + otra_suc + "')",
    }};

    // `usuario_actual`: the user who issues (the run's current user).
    explicit PresupuestoFacturable(const QString& usuario_actual) : usuario(usuario_actual) {
        using namespace Entidades;
        using prueba::alta;
        using prueba::dec;
        for (const QString& s : {suc, otra_suc})
            alta<gen_sucursal>({{"Id_Sucursal", s}, {"Desc_Larga", "SUCURSAL " + s}, {"Estado", 1}});
        sql("INSERT INTO seg_suc_user (Id_Sucursal, Id_User) VALUES (?, ?)", {suc, usuario});
        alta<gen_docident>({{"Id_DocIdent", dni}, {"Desc_Larga", "DOC NACIONAL " + k}, {"Desc_Corta", "DNI"},
                            {"Ancho_Numeracion", 8}, {"Estado", 1}});
        alta<gen_docident>({{"Id_DocIdent", ruc}, {"Desc_Larga", "CONTRIBUYENTE " + k}, {"Desc_Corta", "RUC"},
                            {"Ancho_Numeracion", 11}, {"Estado", 1}});
        if (app().oSet) app().oSet->poner(QStringLiteral("GEN05"), ruc);
        alta<gen_personas>({{"Id_Persona", natural}, {"Tipo_Personeria", "N"}, {"Nombres", "ROSA ELENA"},
                            {"ApePat", "QUISPE"}, {"ApeMat", "MAMANI"}, {"Id_DocIdentidad", dni},
                            {"NumDocumento", "40123456"}, {"Estado", 1}});
        alta<gen_personas>({{"Id_Persona", juridica}, {"Tipo_Personeria", "J"}, {"RazSocial", "AGUAS DEL VALLE SAC"},
                            {"Id_DocIdentidad", ruc}, {"NumDocumento", "20123456789"}, {"Estado", 1}});
        alta<ctb_doctributario>({{"Id_DocTrib", tipo}, {"Desc_Larga", nombre_tipo}, {"Emite", 1}, {"Activo", 1}});
        alta<ctb_doctributario>({{"Id_DocTrib", solo_ruc}, {"Desc_Larga", "FACTURA DE PRUEBA " + solo_ruc}, {"Emite", 1},
                                 {"Activo", 1}});
        for (const auto& [t, d] : {std::pair{tipo, dni}, std::pair{tipo, ruc}, std::pair{solo_ruc, ruc}})
            sql("INSERT INTO ctb_docident_doctrib (Id_DocTrib, Id_DocIdentf) VALUES (?, ?)", {t, d});
        alta<ctb_series>({{"Id_Serie", serie}, {"Id_Documento", tipo}, {"Id_Sucursal", suc}, {"Serie", "B001"},
                          {"Correlativo", 41}, {"Descripcion", "SERIE"}, {"Estado", 1}});
        alta<ctb_series>({{"Id_Serie", serie_ajena}, {"Id_Documento", tipo}, {"Id_Sucursal", otra_suc}, {"Serie", "B002"}, {"Correlativo", 7}, {"Descripcion", "SERIE"}, {"Estado", 1}});
        alta<ctb_series>({{"Id_Serie", serie_ruc}, {"Id_Documento", solo_ruc}, {"Id_Sucursal", suc}, {"Serie", "F001"},
                          {"Correlativo", 3}, {"Descripcion", "SERIE"}, {"Estado", 1}});
        hacer_presupuesto(presupuesto, natural, "A");
        hacer_presupuesto(otro, juridica, "A");
        (void)dec;
    }

    // A budget of the customer in `estado`: a labour line of 150.00 + 27.00
    // and a material line of 50.00 + 9.00.
    void hacer_presupuesto(const QString& clave, const QString& persona, const char* estado) {
        using prueba::dec;
        prueba::alta<Entidades::psp_presupuesto_cab>(
            {{"Id_Presupuesto", clave}, {"Prioridad", "M"}, {"fecCreacion", QDate::currentDate()}, {"Id_Persona", persona},
             {"TipoPersona", "N"}, {"Afecto", dec("200")}, {"Inafecto", dec("0")}, {"Exonerado", dec("0")},
             {"Gratuito", dec("0")}, {"Impuesto", dec("36")}, {"Total_Neto", dec("236")}, {"Total_Final", dec("236")},
             {"Estado", estado}});
        sql("INSERT INTO psp_presupuesto_det (Id_Registro, Id_Presupuesto, Id_Trabajo, Id_Material, Cantidad, Precio_Unit, "
            "Afecto, Inafecto, Exonerado, Gratuito, Impuesto, Total_linea, OtTibuto) VALUES "
            "(?, ?, 'XXXXXXXXXX', '000000', 1, 177, 150, 0, 0, 0, 27, 177, 0), "
            "(?, ?, 'XXXXXXXXXX', 'ZZZZZZ', 2, 29.50, 50, 0, 0, 0, 9, 59, 0)",
            {clave.left(8) + "L" + clave.right(1), clave, clave.left(8) + "M" + clave.right(1), clave});
    }

    static void sql(const QString& sentencia, const QStringList& valores) {
        std::vector<Valor> v;
        for (const QString& x : valores) v.push_back(Valor(x));
        EXPECT_GT(prueba::Sql().ejecuta_sql(sentencia, v), 0) << sentencia.toStdString();
    }
    static QString uno(const QString& sentencia, const QStringList& valores = {}) {
        QVariantList v;
        for (const QString& x : valores) v << x;
        return prueba::primer_valor(sentencia, v);
    }
    // The series' last number.
    QString correlativo(const QString& id_serie) const {
        return uno("SELECT Correlativo FROM ctb_series WHERE Id_Serie = ?", {id_serie});
    }
    // How many documents name the budget.
    int documentos(const QString& clave) const {
        return uno("SELECT COUNT(*) FROM ctb_docemitidos_cab WHERE Id_DocRef = ?", {clave}).toInt();
    }
    void poner_estado(const QString& clave, const char* estado) const {
        sql("UPDATE psp_presupuesto_cab SET Estado = ? WHERE Id_Presupuesto = ?", {estado, clave});
    }
    // The branch as the run's current one.
    void como_sucursal_actual(const QString& s) const {
        app().oSuc = std::make_shared<Entidades::gen_sucursal>(
            Datos::aa_clase_base_datos_aa().cargar<Entidades::gen_sucursal>(s));
    }
};

}  // namespace prueba_caja
