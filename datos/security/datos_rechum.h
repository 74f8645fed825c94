#pragma once
// Data access of the human-resources register: staff members, their
// contracts, areas, positions, countries and the four labour catalogues.
#include "core/datos_base.h"
#include "core/entidades/entidades.h"

namespace Datos {

class RecHum : public aa_clase_base_datos_aa {
public:
    // Id_Personal, ApeNom (surnames first), NomApe (given names first),
    // Estado ("1" while the member has an active contract, else "0").
    Cursor listado_personal_registrado() { return llamar_cursor("rhs_listado_personal_registrado"); }
    // The members registered with that document (Id_Personal first).
    Cursor obtener_personal_x_doc_numero(const QString& documento, const QString& numero) {
        return llamar_cursor("rhs_obtener_personal_x_docnum", {documento, numero});
    }
    int empleado_insertar(const Entidades::rhs_personal& e) { return insertar(e); }
    int empleado_modificar(const Entidades::rhs_personal& e) { return modificar(e); }
    Cursor empleado_listado() { return listado<Entidades::rhs_personal>(); }
    Cursor empleado_obtener_x_id(const QString& id) { return obtener_x<Entidades::rhs_personal>(id); }

    // One row per contract of the member: Area, Cargo, Fec_Inicio, Fec_Fin,
    // Estado, Id_Contrato.
    Cursor contratos_x_personal(const QString& personal) { return llamar_cursor("rhs_contratos_x_personal", {personal}); }
    // The database refuses a contract in state 1 for a member who already
    // has one: the code is then not above 0 and the user has been told.
    int contrato_insertar(const Entidades::rhs_contratos& e) { return insertar(e); }
    int contrato_modificar(const Entidades::rhs_contratos& e) { return modificar(e); }
    Cursor contrato_listado() { return listado<Entidades::rhs_contratos>(); }
    Cursor contrato_obtener_x_id(const QString& id) { return obtener_x<Entidades::rhs_contratos>(id); }

    // The members with an active contract: Id_Area, Desc_Area, Apenom, Id_Personal.
    Cursor listado_personal_activo() { return llamar_cursor("rhs_lista_trabajadores_activos"); }
    // Staff of a branch for a kind of field work ("ODT" work-order crews,
    // "CHF" vehicle drivers): ApeNom, Cargo, Id_Personal.
    Cursor personal_por_trabajo(const QString& sucursal, const QString& trabajo) {
        return llamar_cursor("rhs_personal_por_trabajo", {sucursal, trabajo});
    }
    // Staff of a branch in one position: Apenom, Id_Personal.
    Cursor personal_x_sucursal_cargo(const QString& sucursal, const QString& cargo) {
        return llamar_cursor("rhs_personal_x_sucursal_cargo", {sucursal, cargo});
    }
    // Staff with an active contract at a branch, in one area and position:
    // Id_Personal, ApePat, ApeMat, Nombres.
    Cursor personal_x_sucursal_area_cargo(const QString& sucursal, const QString& area, const QString& cargo) {
        return ejecuta_sql_cursor(QStringLiteral("Select p.Id_Personal, p.ApePat, p.ApeMat, p.Nombres From rhs_personal p "
                                                 "Inner Join rhs_contratos c On c.Id_Personal = p.Id_Personal "
                                                 "Where c.Estado = 1 And c.Id_SucAsigna = ? And c.Id_Area = ? And c.Id_Cargo = ?"),
                                  {Valor(sucursal), Valor(area), Valor(cargo)});
    }

    // The catalogues: every list returns all rows, whatever their state.
    int paises_insertar(const Entidades::snt_paises& e) { return insertar(e); }
    int paises_modificar(const Entidades::snt_paises& e) { return modificar(e); }
    Cursor paises_listado() { return listado<Entidades::snt_paises>(); }
    Cursor paises_obtener_x_id(const QString& id) { return obtener_x<Entidades::snt_paises>(id); }

    int tipocontrato_insertar(const Entidades::rhs_snt_tipocontrato& e) { return insertar(e); }
    int tipocontrato_modificar(const Entidades::rhs_snt_tipocontrato& e) { return modificar(e); }
    Cursor tipocontrato_listado() { return listado<Entidades::rhs_snt_tipocontrato>(); }
    Cursor tipocontrato_obtener_x_id(const QString& id) { return obtener_x<Entidades::rhs_snt_tipocontrato>(id); }

    int reglaboral_insertar(const Entidades::rhs_snt_reglaboral& e) { return insertar(e); }
    int reglaboral_modificar(const Entidades::rhs_snt_reglaboral& e) { return modificar(e); }
    Cursor reglaboral_listado() { return listado<Entidades::rhs_snt_reglaboral>(); }
    Cursor reglaboral_obtener_x_id(const QString& id) { return obtener_x<Entidades::rhs_snt_reglaboral>(id); }

    int tipovinculo_insertar(const Entidades::rhs_snt_tipovinculo& e) { return insertar(e); }
    int tipovinculo_modificar(const Entidades::rhs_snt_tipovinculo& e) { return modificar(e); }
    Cursor tipovinculo_listado() { return listado<Entidades::rhs_snt_tipovinculo>(); }
    Cursor tipovinculo_obtener_x_id(const QString& id) { return obtener_x<Entidades::rhs_snt_tipovinculo>(id); }

    int tipotrabajador_insertar(const Entidades::rhs_snt_tipotrabajador& e) { return insertar(e); }
    int tipotrabajador_modificar(const Entidades::rhs_snt_tipotrabajador& e) { return modificar(e); }
    Cursor tipotrabajador_listado() { return listado<Entidades::rhs_snt_tipotrabajador>(); }
    Cursor tipotrabajador_obtener_x_id(const QString& id) { return obtener_x<Entidades::rhs_snt_tipotrabajador>(id); }

    int areas_insertar(const Entidades::rhs_areas& e) { return insertar(e); }
    int areas_modificar(const Entidades::rhs_areas& e) { return modificar(e); }
    Cursor areas_listado() { return listado<Entidades::rhs_areas>(); }
    Cursor areas_obtener_x_id(const QString& id) { return obtener_x<Entidades::rhs_areas>(id); }

    int cargos_insertar(const Entidades::rhs_cargos& e) { return insertar(e); }
    int cargos_modificar(const Entidades::rhs_cargos& e) { return modificar(e); }
    Cursor cargos_listado() { return listado<Entidades::rhs_cargos>(); }
    Cursor cargos_obtener_x_id(const QString& id) { return obtener_x<Entidades::rhs_cargos>(id); }
};

}  // namespace Datos
