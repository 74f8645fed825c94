/*
 * Shows tariff types, categories and tariffs in one tree. The constructor links each kind code to
 * its dialog and adds one button per level, and construir fills the tree from a single query whose
 * rows carry their kind, their own id and their parent's id.
 */
#include "billing/frm_tarifas.h"

#include "datos/billing/datos_facturacion.h"
#include "ui/base/formulario.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

ventanas::Registro<frm_tarifas> registro("frm_tarifas", ventanas::Modo::NoModal);

}  // namespace

frm_tarifas::frm_tarifas()
    : frm_arbol("tvwtarifas", {{QStringLiteral("TP"), QStringLiteral("frm_tipocategoria_datos")},
                               {QStringLiteral("CT"), QStringLiteral("frm_cattarifa_datos")},
                               {QStringLiteral("TF"), QStringLiteral("frm_tarifas_datos")}}) {
    setWindowTitle(QStringLiteral("Control de Tipo | Categoria | Tafifas"));
    btnagregartipo = boton_agregar("btnagregartipo", QStringLiteral("&Agregar Tipo Categoria"), QStringLiteral("TP"));
    btnagregarcategoria = boton_agregar("btnagregarcategoria", QStringLiteral("Agregar &Categoria"), QStringLiteral("CT"));
    btnagregartarifa = boton_agregar("btnagregartarifa", QStringLiteral("Agregar &Tarifa"), QStringLiteral("TF"));
}

void frm_tarifas::construir() {
    // Pictures and nodes are emptied first because construir runs again after a save; otherwise
    // the earlier ones would remain beside the new ones.
    imagenes->limpiar();
    imagenes->agregar(1, QStringLiteral("TipoCat"), QStringLiteral("CatTipos.ico"));
    imagenes->agregar(2, QStringLiteral("Categoria"), QStringLiteral("Categoria.ico"));
    imagenes->agregar(3, QStringLiteral("Tarifas"), QStringLiteral("tarifas.ico"));
    tvwtarifas->limpiar();
    const Cursor filas = Datos::Facturacion().clasif_tarifas();
    for (int i = 0; i < filas.filas(); ++i) {
        const QString tipo = filas.texto(i, "Id_Tipo");
        // Any kind other than "TP" and "CT" gets the tariff picture.
        const QString imagen = tipo == "TP" ? QStringLiteral("TipoCat")
                               : tipo == "CT" ? QStringLiteral("Categoria")
                                              : QStringLiteral("Tarifas");
        // A row whose parent is not in the tree stands at the top level.
        tvwtarifas->agregar(tipo == "TP" ? QString() : filas.texto(i, "Id_padre"), filas.texto(i, "Id_Linea"),
                            filas.texto(i, "Desc_Larga"), tipo + "|" + filas.texto(i, "Codigo"), imagen);
    }
    tvwtarifas->expandAll();
}
