/*
 * Maintains the entries of one common-code list. iniciar checks the list id and keeps it in
 * id_lista_, and everything after depends on it: the rows read, the numbering of codes, the
 * Id_Tabla stored in a new entry and the table named in the audit entry. The catalogue base class
 * runs the window and calls the overrides here for reading, keys and writing.
 */
#include "registry/frm_tcomun.h"

#include "core/contexto.h"
#include "core/entidades/entidades.h"
#include "core/sistema.h"
#include "datos/registry/datos_catastro.h"
#include "ui/base/formulario.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

ventanas::Registro<frm_tcomun> registro("frm_tcomun", ventanas::Modo::NoModal, {QStringLiteral("CAT30")});

}  // namespace

frm_tcomun::frm_tcomun() : frm_catalogo("cat_tcomun", "Desc_Larga") {
    formulario f(this, lista);
    txtCodigo = f.solo_lectura("txtCodigo");
    txtDescLarga = f.caja("txtDescLarga");
    txtDescCorta = f.caja("txtDescCorta");
    chkActivo = f.casilla("chkActivo");
    campo(f, txtCodigo, {.rotulo = "Id. Servicio", .columna = "Codigo", .solo_mostrar = true});
    campo(f, txtDescLarga, {.rotulo = "Desc. Larga", .columna = "Desc_Larga", .requerido = "Ingrese desecripción larga"});
    campo(f, txtDescCorta, {.rotulo = "Desc. Corta", .columna = "Desc_Corta", .requerido = "Ingrese descripción corta"});
    // Placed without a column binding, unlike the boxes above; poner_activo below hands it to the
    // base class instead.
    f.fila("", chkActivo);
    f.ancho_controles(300);
    f.rejilla()->setRowStretch(f.fila_actual(), 1);
    poner_botones(f);

    poner_activo(chkActivo);
    titulo_nuevo = QStringLiteral("Agegar Registro");
    titulo_edicion = QStringLiteral("Edición de registro");
}

bool frm_tcomun::iniciar(const QVariantList& argumentos) {
    id_lista_ = texto_argumento(argumentos.value(0)).trimmed();
    if (id_lista_.isEmpty()) return false;
    // The id must exist as a row of prg_tablas. Otherwise the user is told and the window does not
    // start.
    const auto tabla = Datos::Catastro().registro_a_objeto(QStringLiteral("prg_tablas"), id_lista_);
    if (!tabla || !tabla->Valido) {
        decir(sin_registro_lista(id_lista_));
        return false;
    }
    // Title and id_lista_ are both set before abrir, as leer needs the id for its query.
    titulo_vista = (*tabla)["Descripcion"].t().trimmed();
    abrir();
    return true;
}

Cursor frm_tcomun::leer() { return Datos::Catastro().tcomun_listado_x_idtabla(id_lista_); }

bool frm_tcomun::dar_clave(Entidades::aabasent& e) {
    Proc_Sistema::Sistema* s = app().oSistema.get();
    // Two numbers are drawn: the key from CAT00, the same for whatever list is open, and the code
    // from the list's own id. The second is requested only if the first succeeded; without a
    // system object both are "X".
    const QString clave = s ? s->generar_indice(QStringLiteral("CAT00")) : QStringLiteral("X");
    const QString codigo = s && clave != "X" ? s->generar_indice(id_lista_) : QStringLiteral("X");
    // Without a key or a code the entry cannot be told apart: not saved.
    if (clave == "X" || codigo == "X") {
        decir(QString::fromUtf8(Datos::kSinClave));
        return false;
    }
    e["Id_Registro"] = clave;
    e["Codigo"] = codigo;
    e["Id_Tabla"] = id_lista_;
    return true;
}

int frm_tcomun::escribir(Entidades::aabasent& e, bool nueva) {
    // The cast holds because the constructor names cat_tcomun as the entity; the two must change
    // together.
    auto& entrada = static_cast<Entidades::cat_tcomun&>(e);
    Datos::Catastro d;
    return nueva ? d.tcomun_insertar(entrada) : d.tcomun_modificar(entrada);
}

void frm_tcomun::grabado() {
    // id_tabla carries the list id only while the audit entry is written, so that the entry is
    // filed under this list. It is emptied straight after, and again in cierre before the base
    // class closes.
    id_tabla = id_lista_;
    bitacora();
    id_tabla.clear();
}

void frm_tcomun::cierre() {
    // Every save wrote its audit entry already.
    id_tabla.clear();
    frm_base::cierre();
}
