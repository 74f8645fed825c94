#pragma once
// Data access of customer service.
#include "core/datos_base.h"
#include "core/entidades/entidades.h"

namespace Datos {

class AtenClie : public aa_clase_base_datos_aa {
public:
    Cursor registrointeracc_obtener_x_id(const QString& id) {
        return obtener_x<Entidades::atc_interaccion_registros>(id);
    }
    // The interaction register of a branch.
    Cursor lista_interacciones_x_sucursal(const QString& sucursal) {
        return llamar_cursor("atc_lista_interacciones_x_Sucursal", {sucursal});
    }

    // Every contact means, active or not: Id_Medio, Desc_Larga, Estado ...
    Cursor mcontacto_listado() { return listado<Entidades::atc_medconatc_set>(); }
    // The contacts of an owner (table code, key): Descripcion, the means'
    // name, Valor, then Id_Registro and Id_MContac.
    Cursor obtener_contactos_x_vinculo(const QString& id_tabla, const QString& id_vinculo) {
        return llamar_cursor("atc_contactos_x_vinculo", {id_tabla, id_vinculo});
    }
    int contacto_insertar(const Entidades::atc_contactos& e) { return insertar(e); }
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
    // The summary of a connection and its property, at most one row:
    // Id_Suministro, Propietario, Titular, Tarifa, UsoInmueble, Agua, Desag,
    // FecInstala_Agua, FecInstala_Desg, Via, Numeracion, Zona, NomSector,
    // Referencia, MatContucc, TSuelo, Id_Predio, Id_Titular, Id_Propietario,
    // Id_SucAtencion.
    Cursor datos_suministro_predio_x_id_suministro(const QString& suministro) {
        return llamar_cursor("gen_datos_suministro_predio_x_id_suministro", {suministro});
    }
    // The regulator's formats: Descripcion, Formato (the key).
    Cursor opcsunass_formatos() { return llamar_cursor("atc_lista_formatos_sunass"); }
};

}  // namespace Datos
