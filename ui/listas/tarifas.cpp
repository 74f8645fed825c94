/*
 * Narrows a tariff down through three dependent lists, and shows or looks up a single tariff in a
 * second panel. In cntseltarifa a choice empties the lists below it, hands its key to the next
 * list as filter and loads that list, so the steps must run from type to category to tariff.
 * cnttarrifa holds only a key in tarifa_; cargar_tarifa turns it into the description shown, both
 * for a bound value and after a search. The key "X" stands for a search that chose nothing and is
 * never looked up.
 */
#include "ui/listas/tarifas.h"

#include <QGridLayout>
#include <QHBoxLayout>

#include "datos/billing/datos_facturacion.h"
#include "core/entidades/entidades.h"
#include "ui/base/formulario.h"
#include "ui/base/ventanas.h"

namespace cntrs_especificos {
namespace {

using D = Definicion;
using P = Propiedades;

// The panel's three lists load like every lookup list, without the one-row
// and none-row rules: the panel locks and preselects nothing.
const D kTipos{
    .operacion = [](const P&) { return Datos::Facturacion().tipocat_listado(); },
    .orden = "Desc_Larga",
    .columna_clave = "Id_Tipo",
};

// The query takes no argument, so the narrowing to one type happens in conservar, row by row. The
// filter key is trimmed before comparing: a type given as "02 " keeps the rows whose Id_Tipo is
// "02".
const D kCategorias{
    .al_crear = false,
    .operacion = [](const P&) { return Datos::Facturacion().categoriatarifa_listado(); },
    .requiere = {&P::Id_Tipo, nullptr},
    .conservar = [](const Cursor& c, int f, const P& p) { return c.texto(f, "Id_Tipo") == p.Id_Tipo.trimmed(); },
    .orden = "Desc_Larga",
    .columna_clave = "Id_Categoria",
};

const D kTarifas{
    .al_crear = false,
    .operacion = [](const P&) { return Datos::Facturacion().tarifa_listado(); },
    .requiere = {&P::Id_Categoria, nullptr},
    .conservar = [](const Cursor& c, int f, const P& p) {
        // Same narrowing one level down: the rows kept are those whose category equals the one
        // elegir_categoria has set.
        return c.texto(f, "Id_Categoria") == p.Id_Categoria.trimmed();
    },
    .columna_clave = "Id_Tarifa",
};

void vaciar(controles_base::cmb* c) {
    c->clear();
    c->setCurrentIndex(-1);
}

}  // namespace

cmbcategorias_activas::cmbcategorias_activas(QWidget* padre) : lista_catalogo(kCategorias, padre) {}
cmbtarifas_activas::cmbtarifas_activas(QWidget* padre) : lista_catalogo(kTarifas, padre) {}

// ---------------------------------------------------------------- cntseltarifa

cntseltarifa::cntseltarifa(QWidget* padre) : cnt(padre) {
    using controles_base::etiqueta;
    CmbTipo = new lista_catalogo(kTipos, this);
    CmbTipo->setObjectName(QStringLiteral("CmbTipo"));
    CmbCategoria = new cmbcategorias_activas(this);
    CmbCategoria->setObjectName(QStringLiteral("CmbCategoria"));
    CmbTarifa = new cmbtarifas_activas(this);
    CmbTarifa->setObjectName(QStringLiteral("CmbTarifa"));

    auto* rejilla = new QGridLayout(this);
    rejilla->setContentsMargins(8, 8, 8, 8);
    rejilla->setHorizontalSpacing(10);
    rejilla->setVerticalSpacing(6);
    int fila = 0;
    // The first entry spells out the pair type and the other two follow it, so a further row needs
    // only its braces. The row number grows after the list is placed, which keeps each label
    // beside its own list.
    for (auto [texto, lista] : {std::pair<const char*, QWidget*>{"Tipo", CmbTipo},
                                {"Categoria", CmbCategoria},
                                {"Tarifa", CmbTarifa}}) {
        rejilla->addWidget(new etiqueta(this, QString::fromLatin1(texto)), fila, 0);
        rejilla->addWidget(lista, fila++, 1);
    }
    rejilla->setColumnStretch(1, 1);

    // Each connection serves the level below; the tariff list is the last level, so its choice has
    // nothing to reload.
    connect(CmbTipo, &lista_catalogo::eleccion, this, &cntseltarifa::elegir_tipo);
    connect(CmbCategoria, &lista_catalogo::eleccion, this, &cntseltarifa::elegir_categoria);
}

void cntseltarifa::elegir_tipo(const QString& tipo) {
    // An empty key changes nothing: the lists below keep their rows and their filter.
    if (tipo.trimmed().isEmpty()) return;
    // Both lower lists are emptied, not just the next one: a tariff left over from the previous
    // type would otherwise remain selected under a category that is no longer chosen.
    vaciar(CmbCategoria);
    vaciar(CmbTarifa);
    // Id_Tipo refers to the list's own props_, which the filter reads while loading, so it has to
    // be set before Cargar_datos.
    CmbCategoria->Id_Tipo = tipo;
    CmbCategoria->Cargar_datos();
}

void cntseltarifa::elegir_categoria(const QString& categoria) {
    if (categoria.trimmed().isEmpty()) return;
    vaciar(CmbTarifa);
    // The filter goes in before the load, as with the type; type and category lists stay as they
    // are.
    CmbTarifa->Id_Categoria = categoria;
    CmbTarifa->Cargar_datos();
}

// ---------------------------------------------------------------- cnttarrifa

cnttarrifa::cnttarrifa(QWidget* padre) : cnt(padre) {
    setFrameShape(QFrame::NoFrame);
    txtTarifa = controles_base::caja_solo_lectura(this, "txtTarifa");
    txtTarifa->setEnabled(false);
    Btnimg1 = new controles_base::btnimg(this, QStringLiteral("buscar.png"), QStringLiteral("Buscar Tarifa"));
    Btnimg1->setObjectName(QStringLiteral("Btnimg1"));
    Btnimg1->setFixedSize(26, 24);
    auto* capa = new QHBoxLayout(this);
    capa->setContentsMargins(0, 0, 0, 0);
    capa->setSpacing(4);
    capa->addWidget(txtTarifa, 1);
    capa->addWidget(Btnimg1);
    // The box only shows: a field that asks for the tariff puts the cursor on the search.
    setFocusProxy(Btnimg1);
    connect(Btnimg1, &QPushButton::clicked, this, &cnttarrifa::buscar);
}

void cnttarrifa::cargar_tarifa() {
    const QString clave = tarifa_.trimmed();
    // Neither an empty key nor "X" names a tariff, so the box is cleared without a read.
    if (clave.isEmpty() || clave == "X") {
        txtTarifa->clear();
        return;
    }
    // A tariff that is not there, or a read that failed, leaves the box empty.
    const auto t = Datos::aa_clase_base_datos_aa().cargar<Entidades::fac_tarifas>(clave);
    txtTarifa->setText(t.Valido ? t.Desc_Larga().t().trimmed() : QString());
}

void cnttarrifa::buscar() {
    // The earlier key goes before the chooser opens, so no tariff is held while it is open; the
    // box keeps the old description until cargar_tarifa runs below.
    tarifa_.clear();
    const QVariant r = ventanas::abrir(QStringLiteral("frm_select_tarifa"));
    // A chooser that did not open chose nothing, like one closed without a choice.
    tarifa_ = r.typeId() == QMetaType::QString ? r.toString().trimmed() : QStringLiteral("X");
    cargar_tarifa();
    // Emitted whether or not a tariff was chosen, and only after key and box are up to date, so a
    // host can read valor_campo at once.
    emit buscado();
}

}  // namespace cntrs_especificos
