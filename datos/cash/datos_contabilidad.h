#pragma once
// Data access of accounting and tax documents: one method per stored
// procedure. Issued documents are written only by the issuing procedures;
// the cash desk writes back whole rows it read with the record loader.
#include <QDate>
#include <QStringList>
#include <optional>

#include "core/datos_base.h"
#include "core/entidades/entidades.h"

namespace Datos {

class Contabilidad : public aa_clase_base_datos_aa {
public:
    // ---- Tax-document types and the identity documents each is issued under
    int doctrib_insertar(const Entidades::ctb_doctributario& e) { return insertar(e); }
    int doctrib_modificar(const Entidades::ctb_doctributario& e) { return modificar(e); }
    // Every tax-document type: Id_DocTrib, Desc_Larga, Calc_Inverso, Activo,
    // Emite, Recibe ...; callers filter on their side.
    Cursor doctrib_listado() { return listado<Entidades::ctb_doctributario>(); }
    Cursor doctrib_obtener_x_id(const QString& id) { return obtener_x<Entidades::ctb_doctributario>(id); }

    // A type and the identity documents it may be issued under, saved in
    // one call (ctb_grabar_doctributario): a type without a key is new and
    // draws its key there; its pairs become exactly `docident`. The saved
    // key; empty when the database refused the save (the user is told).
    QString doctrib_grabar(const Entidades::ctb_doctributario& e, const QStringList& docident);

    int doctribdocidetf_insertar(const Entidades::ctb_docident_doctrib& e) { return insertar(e); }
    int doctribdocidetf_modificar(const Entidades::ctb_docident_doctrib& e) { return modificar(e); }
    // The allowed pairs of a type.
    Cursor doctribdocidetf_obtener_id_documento(const QString& doctrib) {
        return obtener_x<Entidades::ctb_docident_doctrib>(doctrib);
    }
    // The identity-document types a tax-document type may be issued under
    // (their Id_DocIdentf, trimmed), read with the type bound to one
    // statement; nothing when the read failed (the user is told).
    std::optional<QStringList> docident_permitidos(const QString& doctrib);
    // Every identity-document type: Id_DocIdent, Desc_Corta, Selec ("1" allowed
    // for the type, "0" not; all "0" for "XXX", a type not saved yet).
    Cursor docidentf_x_doctrib(const QString& doctrib);

    // ---- Chart of accounts, its versions and cost centres
    int plcta_insertar(const Entidades::ctb_plcta& e) { return insertar(e); }
    int plcta_modificar(const Entidades::ctb_plcta& e) { return modificar(e); }
    Cursor plcta_listado() { return listado<Entidades::ctb_plcta>(); }
    Cursor plcta_obtener_x_id(const QString& id) { return obtener_x<Entidades::ctb_plcta>(id); }

    int ccosto_insertar(const Entidades::ctb_ccosto& e) { return insertar(e); }
    int ccosto_modificar(const Entidades::ctb_ccosto& e) { return modificar(e); }
    Cursor ccosto_listado() { return listado<Entidades::ctb_ccosto>(); }
    Cursor ccosto_obtener_x_id(const QString& id) { return obtener_x<Entidades::ctb_ccosto>(id); }

    int cabplcta_insertar(const Entidades::ctb_plctacab& e) { return insertar(e); }
    int cabplcta_modificar(const Entidades::ctb_plctacab& e) { return modificar(e); }
    Cursor cabplcta_listado() { return listado<Entidades::ctb_plctacab>(); }
    Cursor cabplcta_obtener_x_id(const QString& id) { return obtener_x<Entidades::ctb_plctacab>(id); }

    // ---- Series (the modify keeps the stored Correlativo)
    int serie_insertar(const Entidades::ctb_series& e) { return insertar(e); }
    int serie_modificar(const Entidades::ctb_series& e) { return modificar(e); }
    // Every series of every type and branch: Id_Serie, Id_Documento, Serie ...
    Cursor serie_listado() { return listado<Entidades::ctb_series>(); }
    Cursor serie_obtener_x_id(const QString& id) { return obtener_x<Entidades::ctb_series>(id); }
    // Every series for display: Id_Serie, Mostrar, Sucursal, Estado.
    Cursor serie_listado_completo();
    // The types a branch issues: Id_Documento, Desc_Larga.
    Cursor docemitir_x_sucursal(const QString& sucursal);
    // A type's active series at a branch: Id_Serie, Serie, Correlativo.
    Cursor series_x_documento(const QString& sucursal, const QString& documento);
    // The series used for issuing: document, series, branch, Id_Serie.
    Cursor series_emision();

    // ---- Issued documents
    Cursor obtener_iddocumento_x_serie_correlativo(const QString& serie, const QString& correlativo);
    // The key of the document of a series (its key) and number, paid or
    // not; empty when there is none. Both values are bound to the statement.
    QString id_documento_x_serie_numero(const QString& serie, const QString& correlativo);
    // A branch's documents issued up to a date: Desc_Larga, Fec_Emision,
    // SerNum, Cliente, Total_Afecto, Total_IGV, Total_Documento, then
    // Total_Saldo, Pagado ("1" paid, "0" a balance left), Id_DocTrib.
    Cursor documentos_emitidos(const QString& sucursal, const QDate& hasta);
    // The documents issued in a period (year and month as six digits), one
    // row a document.
    Cursor documentos_emitidos_x_periodo(const QString& periodo);

    int doccab_insertar(const Entidades::ctb_docemitidos_cab& e) { return insertar(e); }
    int doccab_modificar(const Entidades::ctb_docemitidos_cab& e) { return modificar(e); }
    Cursor doccab_listado() { return listado<Entidades::ctb_docemitidos_cab>(); }
    Cursor doccab_obtener_x_id(const QString& id) { return obtener_x<Entidades::ctb_docemitidos_cab>(id); }

    int docdet_insertar(const Entidades::ctb_docemitidos_det& e) { return insertar(e); }
    int docdet_modificar(const Entidades::ctb_docemitidos_det& e) { return modificar(e); }
    Cursor docdet_listado() { return listado<Entidades::ctb_docemitidos_det>(); }
    Cursor docdet_obtener_x_id(const QString& id) { return obtener_x<Entidades::ctb_docemitidos_det>(id); }
};

}  // namespace Datos
