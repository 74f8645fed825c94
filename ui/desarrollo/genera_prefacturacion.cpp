// The pre-billing as the developer runs it, for the period and cycle written
// here: the one call (which empties the pre-billing table and fills it in
// one transaction), then the call as text and its result in two plain boxes.
#include "core/mensajes.h"
#include "datos/billing/datos_facturacion.h"
#include "ui/base/ventanas.h"

namespace {

const char* const kPeriodo = "202601";
const char* const kCiclo = "0000000001";

QVariant genera_prefacturacion(const QVariantList&) {
    const QString sentencia =
        QStringLiteral("Call fac_generar_prefacturacion('%1','%2')").arg(QLatin1String(kPeriodo), QLatin1String(kCiclo));
    const Datos::Corrida corrida{QLatin1String(kCiclo), QLatin1String(kPeriodo)};
    const int resultado = Datos::Facturacion().generar_prefacturacion_paso_01(corrida).fallido() ? -1 : 1;
    mensajes::actual().aviso_simple(sentencia);
    mensajes::actual().aviso_simple(QString::number(resultado));
    return QVariant(resultado > 0);
}

ventanas::RegistroPrograma registro("genera_prefacturacion", genera_prefacturacion);

}  // namespace
