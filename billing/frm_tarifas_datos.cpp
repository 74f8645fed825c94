/*
 * Edits the records behind the three levels of the tariff tree through one shared base,
 * frm_nivel_tarifa. Each derived constructor passes its table and texts to the base and then calls
 * armar, adding its parent lists through a callback. Those lists are tied to no column, so
 * preparar puts the stored parent in them and completar copies the choice back. Both overrides
 * finish by calling the base version. In the tariff dialog the chosen type also decides which
 * categories are offered.
 */
#include "billing/frm_tarifas_datos.h"

#include "datos/billing/datos_facturacion.h"
#include "core/datos_base.h"
#include "core/entidades/entidades.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

// These three names are the ones frm_tarifas gives for the codes "TP", "CT" and "TF"; a name
// changed on one side only would no longer be found.
ventanas::Registro<frm_tipocategoria_datos> registro_tipo("frm_tipocategoria_datos", ventanas::Modo::Modal);
ventanas::Registro<frm_cattarifa_datos> registro_categoria("frm_cattarifa_datos", ventanas::Modo::Modal);
ventanas::Registro<frm_tarifas_datos> registro_tarifa("frm_tarifas_datos", ventanas::Modo::Modal);

}  // namespace

// ---------------------------------------------------------------- frm_nivel_tarifa

frm_nivel_tarifa::frm_nivel_tarifa(const char* tabla, const char* codigo_tabla, const Textos& textos)
    : frm_datos(tabla, codigo_tabla), textos_(textos) {
    boton_unico(QStringLiteral("&Grabar"), "btngrabar");
    titulos(QString::fromUtf8(textos.nuevo), QString::fromUtf8(textos.edicion));
    mensaje_grabado(QString::fromUtf8(textos.grabado));
}

// Called by the derived constructors, not by the base one, because padres writes to members of the
// derived class. It reads textos_, a copy, since the structure passed to the base constructor is a
// temporary that is gone by now.
void frm_nivel_tarifa::armar(const std::function<void(formulario&)>& padres) {
    formulario f(this);
    txtid = campo(f, f.solo_lectura("txtid"),
                  {.rotulo = textos_.etiqueta_clave, .columna = textos_.columna_clave, .solo_mostrar = true});
    txtid->setFixedWidth(110);
    // An empty function tests false, so the type dialog, which has no parent level, goes straight
    // to the descriptions.
    if (padres) padres(f);
    txtdesclarga = campo(f, f.caja("txtdesclarga"),
                         {.rotulo = "Desc. Larga", .columna = "Desc_Larga", .requerido = "Ingrese descripción larga"});
    txtdesccorta = campo(f, f.caja("txtdesccorta"),
                         {.rotulo = textos_.etiqueta_corta, .columna = "Desc_Corta", .requerido = "Ingrese descripción corta"});
    chkactivo = campo(f, f.casilla("chkactivo"), {.columna = "Estado"});
    f.pie({btngrabar});
    f.ancho_controles(360);
}

void frm_nivel_tarifa::poner_nivel(cmb* lista, const QString& clave) {
    // When the key is found, the list's enabled state is left as it was; only a miss opens it.
    if (!lista->poner_valor(clave)) lista->setEnabled(true);
}

bool frm_nivel_tarifa::preparar() {
    if (accion == "N") {
        // A new record cannot be saved inactive.
        chkactivo->setChecked(true);
        // Locked for new records only. An edit keeps the box usable, so a record can be made
        // inactive later.
        chkactivo->setEnabled(false);
    }
    return true;
}

void frm_nivel_tarifa::completar() {
    // The key box shows the key this attempt took; a refused attempt's key is never reused.
    txtid->setText(clave());
}

// ---------------------------------------------------------------- frm_tipocategoria_datos

frm_tipocategoria_datos::frm_tipocategoria_datos()
    : frm_nivel_tarifa("fac_tarifa_tipocategoria", "FAC05",
                       {"Registro de nuevo tipo de categoria de tarifas", "Tipo de Categoria", "Id. Tipo", "Desc Corta",
                        "Id_Tipo", "Tipo de categoria grabado / actualizado"}) {
    armar();
}


// ---------------------------------------------------------------- frm_cattarifa_datos

frm_cattarifa_datos::frm_cattarifa_datos()
    : frm_nivel_tarifa("fac_tarifa_categoria", "FAC06",
                       {"Registro de Nueva Categoria", "Edición de registro de categoria", "Id. Categoria",
                        "Desc. Corta", "Id_Categoria", "Datos de la categoria ha sido grabado / actualizado"}) {
    armar([this](formulario& f) {
        // No column is named here, so the type is carried by hand: preparar sets it from the
        // record and completar writes it back.
        cmbtipo = campo(f, new cntrs_especificos::cmbtipocattar(this),
                        {.rotulo = "Tipo", .requerido = "Seleccione tipo de categoria", .nombre = "cmbtipo"});
    });
}

bool frm_cattarifa_datos::preparar() {
    // Only an edit has a stored type to show. The shared part must still run afterwards for both
    // cases, as it handles "Activo".
    if (accion == "E") poner_nivel(cmbtipo, registro<Entidades::fac_tarifa_categoria>().Id_Tipo().t());
    return frm_nivel_tarifa::preparar();
}

void frm_cattarifa_datos::completar() {
    registro<Entidades::fac_tarifa_categoria>().Id_Tipo() = cmbtipo->valor();
    frm_nivel_tarifa::completar();
}


// ---------------------------------------------------------------- frm_tarifas_datos

frm_tarifas_datos::frm_tarifas_datos()
    : frm_nivel_tarifa("fac_tarifas", "FAC07",
                       {"Nuevo registro de tarifa", "Edición de registro de tafira", "Id.Tarifa", "Desc. Corta",
                        "Id_Tarifa", "Datos de tarifa grabados / actualizados"}) {
    armar([this](formulario& f) {
        // Neither list names a column. The category is written in completar, while the type serves
        // only to narrow the categories and is not stored with the tariff.
        cmbtipo = campo(f, new cntrs_especificos::cmbtipocattar(this),
                        {.rotulo = "Tipo", .requerido = "Seleccione tipo de categoria", .nombre = "cmbtipo"});
        cmbcategoria = campo(f, new cntrs_especificos::cmbcattarifa(this),
                             {.rotulo = "Categoria", .requerido = "Seleccione categoria", .nombre = "cmbcategoria"});
    });
    // The category is entered only once a type is chosen.
    cmbcategoria->setEnabled(false);
    connect(cmbtipo, &cntrs_especificos::lista_catalogo::eleccion, this, &frm_tarifas_datos::elegir_tipo);
}

void frm_tarifas_datos::elegir_tipo(const QString& tipo) {
    // Must be set before Cargar_datos, which fills the list for this type.
    cmbcategoria->Id_Tipo = tipo;
    if (tipo.trimmed().isEmpty()) {
        // Without a type no category can be valid, so the entries and the selection go and the
        // list is locked again.
        cmbcategoria->clear();
        cmbcategoria->setCurrentIndex(-1);
        cmbcategoria->setEnabled(false);
        return;
    }
    cmbcategoria->Cargar_datos();
}

bool frm_tarifas_datos::preparar() {
    if (accion == "E") {
        // The tariff stores only its category; the type is the category's.
        const auto categoria = Datos::aa_clase_base_datos_aa().cargar<Entidades::fac_tarifa_categoria>(
            registro<Entidades::fac_tarifas>().Id_Categoria().t());
        poner_nivel(cmbtipo, categoria.Valido ? categoria.Id_Tipo().t() : QString());
        // Runs the choice as if the operator had made it, so that elegir_tipo fills the categories
        // before the stored one is looked for below.
        cmbtipo->ejecutar_eleccion();
        // With no type set, elegir_tipo has just locked the category list. Calling poner_nivel
        // then would miss the key and unlock it, leaving a category open before its type.
        if (!cmbtipo->valor().isEmpty()) poner_nivel(cmbcategoria, registro<Entidades::fac_tarifas>().Id_Categoria().t());
    }
    return frm_nivel_tarifa::preparar();
}

void frm_tarifas_datos::completar() {
    // Only the category goes into the record; on the next edit preparar finds the type again
    // through it.
    registro<Entidades::fac_tarifas>().Id_Categoria() = cmbcategoria->valor();
    frm_nivel_tarifa::completar();
}

