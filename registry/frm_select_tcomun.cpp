/*
 * Offers the active entries of one common-code list. leer turns the two opening arguments into a
 * query and a choice of description; entradas_activas then reduces the rows to two columns with
 * fixed names. Grid, search box and result can therefore use the same names for long and short
 * descriptions.
 */
#include "registry/frm_select_tcomun.h"

#include <QHeaderView>

#include "datos/registry/datos_catastro.h"
#include "ui/base/formulario.h"
#include "ui/base/frm_datos.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

ventanas::Registro<frm_select_tcomun> registro("frm_select_tcomun", ventanas::Modo::Modal,
                                               {QStringLiteral("CAT30"), QStringLiteral("L")});

}  // namespace

frm_select_tcomun::frm_select_tcomun() : frm_seleccion(Vista::Rejilla) {
    setWindowTitle(QStringLiteral("Selección de Registro"));
    capa()->setContentsMargins(kMargen, kMargen, kMargen, kMargenPie);
    grilla->setMinimumSize(360, 320);
    grilla->horizontalHeader()->setStretchLastSection(true);
    // No source function is given, as leer supplies the rows.
    poner_fuente({}, QStringLiteral("Id_Registro"), {{"Descripcion", QString::fromUtf8("Descripción")}});
    poner_localizador(QStringLiteral("Descripcion"), {.al_fallar = Localizar::Fallo::Primera});
}

Cursor frm_select_tcomun::leer(const QVariantList& argumentos) {
    const QString lista = texto_argumento(argumentos.value(0)).trimmed();
    // Only "C" asks for the short text: "c " is trimmed and upper-cased to "C", while an empty or
    // unknown kind gives the long one.
    const bool larga = texto_argumento(argumentos.value(1)).trimmed().toUpper() != "C";
    return entradas_activas(Datos::Catastro().tcomun_listado_x_idtabla(lista), larga);
}

Cursor frm_select_tcomun::entradas_activas(const Cursor& lista, bool larga) {
    Cursor r(lista.nombre());
    // The order of these columns must match the order of the values pushed below. They are added
    // before the failure test, so a failed read still has both.
    r.columnas().push_back({QStringLiteral("Descripcion")});
    r.columnas().push_back({QStringLiteral("Id_Registro")});
    if (lista.fallido()) return r;  // shown as empty
    const QString columna = larga ? QStringLiteral("Desc_Larga") : QStringLiteral("Desc_Corta");
    for (int i = 0; i < lista.filas(); ++i) {
        if (lista.valor(i, "Estado").entero() != 1) continue;
        r.filas_mut().push_back({Valor(lista.texto(i, columna).trimmed()), Valor(lista.texto(i, "Id_Registro").trimmed())});
    }
    ordenar_filas(r, QStringLiteral("Descripcion"));
    return r;
}
