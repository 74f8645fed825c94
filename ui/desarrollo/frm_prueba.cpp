/*
 * Lays out a single cntmodmedidor within the shared margins of a modeless window that is opened by
 * name through the registry; it has no opening step of its own and takes the base window's.
 */
#include "ui/desarrollo/frm_prueba.h"

#include <QVBoxLayout>

#include "ui/base/formulario.h"
#include "ui/base/ventanas.h"

namespace {
ventanas::Registro<frm_prueba> registro("frm_prueba", ventanas::Modo::NoModal);
}  // namespace

frm_prueba::frm_prueba() {
    // The base window's caption stays.
    cntmodmedidor = new cntrs_especificos::cntmodmedidor(this);
    cntmodmedidor->setObjectName(QStringLiteral("cntmodmedidor"));
    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(controles_base::kMargen, controles_base::kMargen, controles_base::kMargen, controles_base::kMargenPie);
    capa->addWidget(cntmodmedidor);
}
