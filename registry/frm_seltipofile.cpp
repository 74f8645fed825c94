/*
 * Gives the selection grid its rows, its key column and its two visible columns, and leaves
 * choosing and returning to the base class.
 */
#include "registry/frm_seltipofile.h"

#include "datos/registry/datos_generales.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

ventanas::Registro<frm_seltipofile> registro("frm_seltipofile", ventanas::Modo::Modal);

}  // namespace

frm_seltipofile::frm_seltipofile() : frm_seleccion(Vista::Rejilla) {
    setWindowTitle(QString::fromUtf8("Selección de Tipo de Archivo"));
    // The text argument is ignored, so each call reads the full list again.
    poner_fuente([](const QString&) { return Datos::Generales().tipofile_listado(); }, QStringLiteral("Id_TArchivo"),
                 {{QStringLiteral("Descripcion"), QStringLiteral("Tipo de Archivo"), 260},
                  {QStringLiteral("Extencion"), QString::fromUtf8("Extensión"), 90}});
}
