/*
 * Makes sure each pair of branch and interaction kind has a counter, adding the missing ones at
 * zero and leaving existing ones alone, so it can be run repeatedly. The registered program reads
 * the three lists and passes them to crear_contadores_faltantes, which does the comparing and
 * inserting.
 */
#include "customer_service/prg_actualziar_correlativos.h"

#include <QSet>

#include "core/contexto.h"
#include "core/entidades/entidades.h"
#include "core/mensajes.h"
#include "core/sistema.h"
#include "datos/customer_service/datos_atenclie.h"
#include "datos/registry/datos_generales.h"
#include "ui/base/ventanas.h"

namespace atencion {

int crear_contadores_faltantes(const Cursor& sucursales, const Cursor& tipos, const Cursor& contadores) {
    QSet<QString> hay;
    // The bar keeps joined ids apart: "1" with "12" and "11" with "2" would otherwise both read
    // "112".
    for (int i = 0; i < contadores.filas(); ++i)
        hay.insert(contadores.texto(i, "Id_Interaccion").trimmed() + '|' + contadores.texto(i, "Id_Sucursal").trimmed());
    Datos::AtenClie d;
    int faltaban = 0;
    for (int s = 0; s < sucursales.filas(); ++s) {
        const QString sucursal = sucursales.texto(s, "Id_Sucursal").trimmed();
        for (int t = 0; t < tipos.filas(); ++t) {
            const QString tipo = tipos.texto(t, "Id_Interaccion").trimmed();
            if (hay.contains(tipo + '|' + sucursal)) continue;
            // Counted before the insert, so the result is the number of pairs found missing, not
            // of rows written.
            ++faltaban;
            Entidades::atc_interacc_correlativos c;
            // Each new row takes its own generated id; the pair itself is not the key.
            c.Id_Registro() = app().oSistema->generar_indice(QStringLiteral("ATC05"));
            c.Id_Interaccion() = tipo;
            c.Id_Sucursal() = sucursal;
            c.Correlativo() = 0;
            // A pair that failed is tried again by the next run.
            d.correinterac_insertar(c);
        }
    }
    return faltaban;
}

}  // namespace atencion

namespace {

QVariant prg_actualziar_correlativos(const QVariantList&) {
    auto& m = mensajes::actual();
    m.aviso_pasajero(QStringLiteral("Actualizacion de Registro de Interacciones con Clientes"), 200);
    const Cursor sucursales = Datos::Generales().sucursal_listado();
    Datos::AtenClie d;
    const Cursor tipos = d.interaccion_listado();
    const Cursor contadores = d.correinterac_listado();
    atencion::crear_contadores_faltantes(sucursales, tipos, contadores);
    m.aviso_pasajero(QString(), 200);
    return QVariant(true);
}

ventanas::RegistroPrograma registro("prg_actualziar_correlativos", prg_actualziar_correlativos);

}  // namespace
