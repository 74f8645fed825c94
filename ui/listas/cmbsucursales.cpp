/*
 * Loads once, from the constructor: rows are filtered by Estado, copied out of the query result,
 * sorted by text and only then added as items.
 */
#include "ui/listas/cmbsucursales.h"

#include <algorithm>

#include "core/texto.h"
#include "registry/datos_generales.h"

namespace cntrs_especificos {

cmbsucursales::cmbsucursales(QWidget* padre, bool mostrar_todos) : cmb(padre), Mostrar_todos(mostrar_todos) { cargar(); }

void cmbsucursales::cargar() {
    struct Sucursal {
        QString id, texto;
    };
    std::vector<Sucursal> activas;
    {
        const Cursor filas = Datos::Generales().sucursal_listado();
        for (int i = 0; i < filas.filas(); ++i)
            if (filas.valor(i, "Estado").numero() == Decimal(1))
                activas.push_back({filas.texto(i, "Id_Sucursal"), filas.texto(i, "Desc_Larga")});
    }  // the result set is released here
    // Stable, so branches with equal descriptions keep the order in which the query gave them.
    std::stable_sort(activas.begin(), activas.end(),
                     [](const Sucursal& a, const Sucursal& b) { return texto::comparar_local(a.texto, b.texto) < 0; });
    for (const auto& s : activas) agregar(s.texto, s.id);
    // Added after the sort, so it stays last whatever its text.
    if (Mostrar_todos) agregar(QString::fromUtf8(kTextoTodasLasSucursales), QString::fromUtf8(kTodasLasSucursales));
    // No branch starts out chosen.
    setCurrentIndex(-1);
}

}  // namespace cntrs_especificos
