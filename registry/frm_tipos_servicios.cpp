/*
 * Maintains the service types. The catalogue base class runs the window, while this class lays out
 * the fields and supplies the steps that depend on the table: reading the rows, giving an entry
 * its key, and inserting or updating it. There is a single list, so no opening argument is needed.
 */
#include "registry/frm_tipos_servicios.h"

#include "core/contexto.h"
#include "core/datos_base.h"
#include "core/entidades/entidades.h"
#include "core/sistema.h"
#include "datos/registry/datos_catastro.h"
#include "ui/base/formulario.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

ventanas::Registro<frm_tipos_servicios> registro("frm_tipos_servicios", ventanas::Modo::NoModal);

}  // namespace

frm_tipos_servicios::frm_tipos_servicios() : frm_catalogo("cat_tservic", "Desc_Larga") {
    lista->setObjectName(QStringLiteral("LstServicios"));
    formulario f(this, lista);
    TxtIdServicio = campo(f, f.solo_lectura("TxtIdServicio"), {.rotulo = "Id. Servicio", .columna = "Id_TServic", .solo_mostrar = true});
    TxtIdServicio->setFixedWidth(110);
    TxtDescLarga = campo(f, f.caja("TxtDescLarga"), {.rotulo = "Desc. Larga", .columna = "Desc_Larga", .requerido = "Ingrese desecripción larga"});
    TxtDescCorta = campo(f, f.caja("TxtDescCorta"), {.rotulo = "Desc. Corta", .columna = "Desc_Corta", .requerido = "Ingrese descripción corta"});
    TxtDescCorta->setFixedWidth(140);
    // Only placed, not bound to a column; poner_activo below gives it to the base class.
    ChkActivo = f.fila("", f.casilla("ChkActivo"));
    f.ancho_controles(320);
    f.rejilla()->setRowStretch(f.fila_actual(), 1);
    poner_botones(f);

    // The "Activo" box and the three titles are handed over in the constructor, so they are in
    // place before iniciar calls abrir.
    poner_activo(ChkActivo);
    titulo_vista = QStringLiteral("Catalogo de Servicios");
    titulo_nuevo = QStringLiteral("Agegar Servicio");
    titulo_edicion = QString::fromUtf8("Edición de servicio");
}

// The arguments are ignored and there is nothing to check first, so the window opens in every
// case.
bool frm_tipos_servicios::iniciar(const QVariantList&) {
    abrir();
    return true;
}

Cursor frm_tipos_servicios::leer() { return Datos::Catastro().tserv_listado(); }

bool frm_tipos_servicios::dar_clave(Entidades::aabasent& e) {
    // Without a system object the key becomes "X", the same mark as a failed number, so one test
    // below covers both. A blank key is refused too, and the entry is left untouched when false is
    // returned.
    const QString clave = app().oSistema ? app().oSistema->generar_indice(QStringLiteral("CAT11")) : QStringLiteral("X");
    if (clave.trimmed().isEmpty() || clave == "X") {
        decir(QString::fromUtf8(Datos::kSinClave));
        return false;
    }
    e["Id_TServic"] = clave;
    return true;
}

int frm_tipos_servicios::escribir(Entidades::aabasent& e, bool nueva) {
    // Holds because the constructor names cat_tservic as the entity; escribir then picks insert or
    // update by `nueva` alone.
    auto& tipo = static_cast<Entidades::cat_tservic&>(e);
    Datos::Catastro d;
    return nueva ? d.tserv_insertar(tipo) : d.tserv_modificar(tipo);
}
