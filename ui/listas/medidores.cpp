/*
 * Links a meter brand to its models and shows the technical data of the model chosen. The work
 * runs through the lists' eleccion signals: a brand reloads the model list, and a model fills the
 * data boxes. Code that sets a list's value must therefore also run its choice action, brand
 * first, or the next level stays stale.
 */
#include "ui/listas/medidores.h"

#include <QHBoxLayout>

#include "datos/registry/datos_catastro.h"
#include "ui/base/foco.h"
#include "ui/base/formulario.h"

namespace cntrs_especificos {
namespace {

using D = Definicion;
using P = Propiedades;

// The operation returns the models of every brand, and conservar keeps those whose Id_Marca equals
// the trimmed brand. Nothing loads at creation because the brand is not known yet; requiere names
// it as the setting the list needs.
const D kModMedidor{
    .al_crear = false,
    .operacion = [](const P&) { return Datos::Catastro().modmedidor_listado(); },
    .requiere = {&P::Id_Marca, nullptr},
    .habilitar = true,
    .activas = false,
    .conservar = [](const Cursor& c, int f, const P& p) { return c.texto(f, "Id_Marca") == p.Id_Marca.trimmed(); },
    .orden = "Desc_Larga",
    .columna_clave = "Id_Modelo",
    .sin_filas = D::SinFilas::Deshabilitar,
    .una_fila = D::UnaFila::ElegirDeshabilitarYAccion,
};

// Writes a flow with two decimals, so 1.5 reads "1.50", in the same form as the "0.00" of an empty
// box.
QString flujo(const Valor& v) { return v.numero().con_escala(2).texto(); }

}  // namespace

cmbmodmedidor::cmbmodmedidor(QWidget* padre) : lista_catalogo(kModMedidor, padre) {}

cntmodmedidor::cntmodmedidor(QWidget* padre) : cnt(padre) {
    using namespace controles_base;
    formulario f(this);
    // crear gives nullptr only when no list is named; the name is fixed here, so the pointer can
    // be used straight away.
    CmbMarca = cmbtcomun::crear(this, QStringLiteral("CAT30"));
    CmbMarca->setObjectName(QStringLiteral("CmbMarca"));
    f.fila("Seleccione Marca", CmbMarca);
    CmbModelo = f.fila("Seleccione Modelo", f.control<cmbmodmedidor>("CmbModelo"));
    txtClase = f.fila("Clase:", f.solo_lectura("txtClase"));
    TxtDiametro = f.fila("Diametro", f.solo_lectura("TxtDiametro"));
    TxtPresion = f.fila("Presión", f.solo_lectura("TxtPresion"));
    TxtCMin = f.solo_lectura("TxtCMin");
    TxtCMax = f.solo_lectura("TxtCMax");
    TxtCNom = f.solo_lectura("TxtCNom");
    for (auto* t : {TxtCMin, TxtCMax, TxtCNom}) t->setAlignment(Qt::AlignRight);
    f.fila_de_cajas("Caudal Mt3", {{"Min.", TxtCMin}, {"Max.", TxtCMax}, {"Nom.", TxtCNom}}, 70);
    TxtMaterial = f.fila("Material", f.solo_lectura("TxtMaterial"));
    TxtNorma = f.fila("Norma Fabr.", f.solo_lectura("TxtNorma"));
    txtTipo = f.fila("Tipo de Medidor", f.solo_lectura("txtTipo"));
    f.ancho_controles(300);
    // The model's data only show: disabled, as every picker's data boxes are.
    for (auto* t : {txtClase, TxtDiametro, TxtPresion, TxtCMin, TxtCMax, TxtCNom, TxtMaterial, TxtNorma, txtTipo})
        t->setEnabled(false);
    // Run once the nine boxes exist, so that the flows start at 0.00 instead of blank.
    limpiar_datos();

    // The model list cannot be entered while no brand is chosen.
    entrar_si(CmbModelo, [this] { return !CmbMarca->valor().isEmpty(); });
    connect(CmbMarca, &lista_catalogo::eleccion, this, &cntmodmedidor::elegir_marca);
    connect(CmbModelo, &lista_catalogo::eleccion, this, &cntmodmedidor::elegir_modelo);
}


void cntmodmedidor::cargar(const QString& marca, const QString& modelo) {
    CmbMarca->poner_valor(marca.trimmed());
    // Running the action fills the model list for this brand; without it the model set below would
    // be sought among the models of the previous one.
    CmbMarca->ejecutar_eleccion();
    if (modelo.trimmed().isEmpty()) return;  // the brand's own rule has chosen, or not
    CmbModelo->poner_valor(modelo.trimmed());
    CmbModelo->ejecutar_eleccion();
}

void cntmodmedidor::limpiar_datos() {
    for (auto* t : {txtClase, TxtDiametro, TxtPresion, TxtMaterial, TxtNorma, txtTipo}) t->clear();
    for (auto* t : {TxtCMin, TxtCMax, TxtCNom}) t->setText(QStringLiteral("0.00"));
}

// The brand must be stored before Cargar_datos, which filters by it. The data are cleared
// afterwards and only if no model is chosen, because clearing them unconditionally would wipe what
// a single model has just shown.
void cntmodmedidor::elegir_marca(const QString& marca) {
    if (marca.trimmed().isEmpty()) return;
    CmbModelo->Id_Marca = marca.trimmed();
    CmbModelo->Cargar_datos();  // a single model is chosen here and shows its data
    if (CmbModelo->valor().isEmpty()) limpiar_datos();
}

void cntmodmedidor::elegir_modelo(const QString& modelo) {
    if (modelo.trimmed().isEmpty()) return;
    // Clearing before the query means that a model without data leaves empty texts and zero flows,
    // not the figures of the model before it.
    limpiar_datos();
    const Cursor d = Datos::Catastro().datos_modelos_medidor(modelo.trimmed());
    if (d.vacio()) return;
    txtClase->setText(d.texto(0, "Clase"));
    TxtDiametro->setText(d.texto(0, "Diametro"));
    TxtPresion->setText(d.texto(0, "Presion"));
    TxtCMin->setText(flujo(d.valor(0, "Caudal_min")));
    TxtCMax->setText(flujo(d.valor(0, "Caudal_max")));
    TxtCNom->setText(flujo(d.valor(0, "Caudal_Nom")));
    TxtMaterial->setText(d.texto(0, "Material"));
    TxtNorma->setText(d.texto(0, "Norma_Fab"));
    txtTipo->setText(d.texto(0, "Tipo"));
}

}  // namespace cntrs_especificos
