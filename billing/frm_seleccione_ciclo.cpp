/*
 * Offers the billing cycles in a list ordered by description and leaves selection and result to
 * the base class. The constructor sets the source and names the key and text columns; llenar sorts
 * the rows before the base shows them.
 */
#include "billing/frm_seleccione_ciclo.h"

#include <algorithm>

#include "datos/billing/datos_facturacion.h"
#include "core/texto.h"
#include "ui/base/ventanas.h"

namespace {

ventanas::Registro<frm_seleccione_ciclo> registro("frm_seleccione_ciclo", ventanas::Modo::Modal);

}  // namespace

frm_seleccione_ciclo::frm_seleccione_ciclo() : frm_seleccion(Vista::Lista) {
    setWindowTitle(QStringLiteral("Seleccione Ciclo"));
    lista->setObjectName("lstciclos");
    lista->setMinimumSize(280, 300);
    poner_fuente([](const QString&) { return Datos::Facturacion().ciclos_listado(); }, "Id_Ciclo", "Desc_Larga");
}

// Copies just the key and the description, so index 1 in the comparison is Desc_Larga. Equal
// descriptions keep the order in which they were read. The sorted copy has to keep both column
// names, since the source was set up with them.
void frm_seleccione_ciclo::llenar(Cursor filas) {
    Cursor ordenados(filas.nombre());
    ordenados.columnas() = {{QStringLiteral("Id_Ciclo")}, {QStringLiteral("Desc_Larga")}};
    for (int i = 0; i < filas.filas(); ++i)
        ordenados.filas_mut().push_back({Valor(filas.texto(i, "Id_Ciclo")), Valor(filas.texto(i, "Desc_Larga"))});
    auto& v = ordenados.filas_mut();
    std::stable_sort(v.begin(), v.end(),
                     [](const auto& a, const auto& b) { return texto::comparar_local(a[1].t(), b[1].t()) < 0; });
    frm_seleccion::llenar(std::move(ordenados));
}
