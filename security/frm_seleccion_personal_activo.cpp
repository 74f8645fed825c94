/*
 * Shows active staff beside a list of their areas, and the area picked decides which members are
 * offered. iniciar loads the full result once into personal_ and derives the areas from it;
 * mostrar_area then copies the matching rows into a fresh cursor for llenar. Changing area
 * therefore repeats no query. mostrar_area is reached both from the list's row signal and directly
 * from iniciar.
 */
#include "security/frm_seleccion_personal_activo.h"

#include <QBoxLayout>
#include <algorithm>

#include "core/mensajes.h"
#include "core/texto.h"
#include "datos/security/datos_rechum.h"
#include "datos/security/datos_seguridad.h"
#include "ui/base/frm_datos.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

ventanas::Registro<frm_seleccion_personal_activo> registro("frm_seleccion_personal_activo", ventanas::Modo::Modal,
                                                           {QStringLiteral("P")});

}  // namespace

frm_seleccion_personal_activo::frm_seleccion_personal_activo() : frm_seleccion(Vista::Lista) {
    setWindowTitle(QStringLiteral("Seleccione de Trabajador"));
    lista->setMinimumSize(300, 320);
    lstareas = new lst(this);
    lstareas->setObjectName("lstareas");
    lstareas->setMinimumSize(220, 320);
    // The areas at the left of the staff.
    auto* capa = static_cast<QBoxLayout*>(layout());
    // The cast relies on the base constructor having already installed a box layout.
    capa->setDirection(QBoxLayout::LeftToRight);
    capa->insertWidget(0, lstareas);
    connect(lstareas, &QListWidget::currentRowChanged, this, &frm_seleccion_personal_activo::mostrar_area);
    poner_fuente({}, QStringLiteral("Id_Personal"), QStringLiteral("Apenom"));
}

bool frm_seleccion_personal_activo::iniciar(const QVariantList& argumentos) {
    const QString tipo = texto_argumento(argumentos.value(0));
    if (tipo != "P" && tipo != "U") {
        mensajes::actual().aviso_simple(QStringLiteral("Debe de determianr que consulta requiere mostrar"));
        return false;
    }
    retorno = QStringLiteral("X");
    personal_ = tipo == "P" ? Datos::RecHum().listado_personal_activo() : Datos::Seguridad().personal_activo_sin_usuario();
    std::vector<std::pair<QString, QString>> areas;  // name, id
    for (int i = 0; i < personal_.filas(); ++i) {
        const QString id = personal_.texto(i, "Id_Area");
        // Areas are told apart by id, not by name: two ids with the same description give two
        // entries.
        if (std::none_of(areas.begin(), areas.end(), [&](const auto& a) { return a.second == id; }))
            areas.emplace_back(personal_.texto(i, "Desc_Area"), id);
    }
    std::stable_sort(areas.begin(), areas.end(),
                     [](const auto& a, const auto& b) { return texto::comparar_local(a.first, b.first) < 0; });
    {
        // Without the blocker, clearing and refilling could run mostrar_area on a half-built list.
        const QSignalBlocker quieto(lstareas);
        lstareas->clear();
        for (const auto& [nombre, id] : areas) lstareas->agregar(nombre, id);
    }
    if (lstareas->count() > 0) lstareas->setCurrentRow(0);
    // With no areas there is no row signal, so this direct call is what hands llenar an empty
    // cursor with the right columns.
    mostrar_area();
    return true;
}

void frm_seleccion_personal_activo::mostrar_area() {
    const QString area = lstareas->valor();
    Cursor c(Cursor::nuevo_nombre());
    for (int j = 0; j < personal_.num_columnas(); ++j) c.columnas().push_back(personal_.columna(j));
    for (int i = 0; i < personal_.filas(); ++i) {
        // An empty area id selects nothing, so staff without an area appear under none of the
        // entries.
        if (area.isEmpty() || personal_.texto(i, "Id_Area") != area) continue;
        std::vector<Valor> fila;
        for (int j = 0; j < personal_.num_columnas(); ++j) fila.push_back(personal_.valor(i, j));
        c.filas_mut().push_back(std::move(fila));
    }
    llenar(std::move(c));
}
