#pragma once
// Data access of customer service.
#include "core/datos_base.h"
#include "core/entidades/entidades.h"

namespace Datos {

// What the interaction save answers: the result code (above 0 = done), the
// row's key and the correlative it took (both empty when it failed).
struct GrabacionInteraccion {
    int codigo = -1;
    QString Id_Registro;
    QString Correlativo;
};

class AtenClie : public aa_clase_base_datos_aa {
public:
    // ---- Contacts and contact means

    // The contacts of an owner (table code, key): Descripcion, the means'
    // name, Valor, then Id_Registro and Id_MContac.
    Cursor obtener_contactos_x_vinculo(const QString& id_tabla, const QString& id_vinculo) {
        return llamar_cursor("atc_contactos_x_vinculo", {id_tabla, id_vinculo});
    }
    int contacto_insertar(const Entidades::atc_contactos& e) { return insertar(e); }
    int contacto_modificar(const Entidades::atc_contactos& e) { return modificar(e); }
    Cursor contacto_listado() { return listado<Entidades::atc_contactos>(); }
    Cursor contacto_obtener_x_id(const QString& id) { return obtener_x<Entidades::atc_contactos>(id); }
    // Above 0 when the contact means was removed.
    int contacto_eliminar(const QString& id_registro) {
        return ejecuta_sql(QStringLiteral("Delete From atc_contactos Where Id_Registro = ?"), {Valor(id_registro)});
    }
    // The e-mail addresses of an owner (table code, key): Id_Registro, Valor.
    Cursor correos_x_vinculo(const QString& id_tabla, const QString& id_vinculo) {
        return llamar_cursor("act_correos_x_vinculo", {id_tabla, id_vinculo});
    }
    // The cellphone numbers of an owner: Id_Registro, Descripcion, Valor.
    Cursor celulares_x_vinculo(const QString& id_tabla, const QString& id_vinculo) {
        return llamar_cursor("act_celular_x_vinculo", {id_tabla, id_vinculo});
    }
    int mcontacto_insertar(const Entidades::atc_medconatc_set& e) { return insertar(e); }
    int mcontacto_modificar(const Entidades::atc_medconatc_set& e) { return modificar(e); }
    // Every contact means, active or not: Id_Medio, Desc_Larga, Estado ...
    Cursor mcontacto_listado() { return listado<Entidades::atc_medconatc_set>(); }
    Cursor mcontacto_obtener_x_id(const QString& id) { return obtener_x<Entidades::atc_medconatc_set>(id); }

    // ---- Interaction kinds, their per-branch counters, the connection summary

    int interaccion_insertar(const Entidades::atc_interacc_usuario& e) { return insertar(e); }
    int interaccion_modificar(const Entidades::atc_interacc_usuario& e) { return modificar(e); }
    // Every kind, active or not: Id_Interaccion, Desc_Larga, Estado ...
    Cursor interaccion_listado() { return listado<Entidades::atc_interacc_usuario>(); }
    Cursor interaccion_obtener_x_id(const QString& id) { return obtener_x<Entidades::atc_interacc_usuario>(id); }
    // A pair (kind, branch) that already has a counter is passed over.
    int correinterac_insertar(const Entidades::atc_interacc_correlativos& e) { return insertar(e); }
    int correinterac_modificar(const Entidades::atc_interacc_correlativos& e) { return modificar(e); }
    // Every counter: Id_Registro, Id_Interaccion, Id_Sucursal, Correlativo.
    Cursor correinterac_listado() { return listado<Entidades::atc_interacc_correlativos>(); }
    Cursor correinterac_obtener_x_id(const QString& id) { return obtener_x<Entidades::atc_interacc_correlativos>(id); }
    // The counters of a kind, one row per branch: Sucursal (the branch's
    // name), Correlativo (its current value), Id_Sucursal.
    Cursor control_correlativo_interaccion(const QString& id_interaccion) {
        return llamar_cursor("atc_control_correlativo", {id_interaccion});
    }
    // The summary of a connection and its property, at most one row:
    // Id_Suministro, Propietario, Titular, Tarifa, UsoInmueble, Agua, Desag,
    // FecInstala_Agua, FecInstala_Desg, Via, Numeracion, Zona, NomSector,
    // Referencia, MatContucc, TSuelo, Id_Predio, Id_Titular, Id_Propietario,
    // Id_SucAtencion.
    Cursor datos_suministro_predio_x_id_suministro(const QString& suministro) {
        return llamar_cursor("gen_datos_suministro_predio_x_id_suministro", {suministro});
    }
    // The persons of an identity document with their contacts, one row per
    // contact: Id_Persona, Nombre, Id_Contacto, Id_MContac, Medio, Valor.
    Cursor datos_persona_contactos_x_docidentidad(const QString& id_docidentidad, const QString& numero) {
        return llamar_cursor("atc_personas_contactos_x_docidentidad", {id_docidentidad, numero});
    }

    // ---- The regulator's format tree and the problems catalogue

    int opcsunass_insertar(const Entidades::atc_opssunass& e) { return insertar(e); }
    int opcsunass_modificar(const Entidades::atc_opssunass& e) { return modificar(e); }
    // The whole tree by id (a parent before its children): Id_Opcion,
    // Formato, Mostrar, Tipo_Opcion, Descripcion, Itinerario, DiaPlazo_Solic,
    // DiaPlazo_Recla.
    Cursor opcsunass_listado() { return listado<Entidades::atc_opssunass>(); }
    // A row of any level (format, title, subtitle, option).
    Cursor opcsunass_obtener_x_id(const QString& id) { return obtener_x<Entidades::atc_opssunass>(id); }
    // The regulator's formats: Descripcion, Formato (the key).
    Cursor opcsunass_formatos() { return llamar_cursor("atc_lista_formatos_sunass"); }
    int descprob_insertar(const Entidades::atc_problem_solatenc& e) { return insertar(e); }
    int descprob_modificar(const Entidades::atc_problem_solatenc& e) { return modificar(e); }
    // The whole catalogue: Id_Registro, Tipo, Descripcion, Estado.
    Cursor descprob_listado() { return listado<Entidades::atc_problem_solatenc>(); }
    // A group (five characters) or a detail (ten).
    Cursor descprob_obtener_x_id(const QString& id) { return obtener_x<Entidades::atc_problem_solatenc>(id); }

    // ---- The interaction register

    int registrointeracc_insertar(const Entidades::atc_interaccion_registros& e) { return insertar(e); }
    int registrointeracc_modificar(const Entidades::atc_interaccion_registros& e) { return modificar(e); }
    Cursor registrointeracc_listado() { return listado<Entidades::atc_interaccion_registros>(); }
    Cursor registrointeracc_obtener_x_id(const QString& id) {
        return obtener_x<Entidades::atc_interaccion_registros>(id);
    }
    // The interaction register of a branch.
    Cursor lista_interacciones_x_sucursal(const QString& sucursal) {
        return llamar_cursor("atc_lista_interacciones_x_Sucursal", {sucursal});
    }
    // The save of the interaction windows: the row (every field), the kind
    // whose correlative it takes ("001" request, "002" claim, "003" report)
    // and whether it is new. The key of a new row and the correlative are
    // drawn by the database in the same transaction as the write, into the
    // field of the kind; a failure gives both back. The window puts the key
    // it answers into its record.
    GrabacionInteraccion registrointeracc_grabar(const Entidades::atc_interaccion_registros& e, const QString& tipo,
                                                bool nuevo);
};

}  // namespace Datos
