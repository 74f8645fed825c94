#include "billing/frm_tarifas_datos.h"

#include "datos/billing/datos_facturacion.h"
#include "core/datos_base.h"
#include "core/entidades/entidades.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

ventanas::Registro<frm_tipocategoria_datos> registro_tipo("frm_tipocategoria_datos", ventanas::Modo::Modal);
ventanas::Registro<frm_cattarifa_datos> registro_categoria("frm_cattarifa_datos", ventanas::Modo::Modal);
ventanas::Registro<frm_tarifas_datos> registro_tarifa("frm_tarifas_datos", ventanas::Modo::Modal);

}  // namespace

// ---------------------------------------------------------------- frm_nivel_tarifa

frm_nivel_tarifa::frm_nivel_tarifa(const char* tabla, const char* codigo_tabla, const Textos& textos)
    : frm_datos(tabla, codigo_tabla), textos_(textos) {
    boton_unico(QStringLiteral("&Grabar"), "btngrabar");
}

void frm_nivel_tarifa::armar(const std::function<void(formulario&)>& padres) {
    formulario f(this);
    txtid = f.fila(textos_.etiqueta_clave, f.solo_lectura("txtid"));
    txtid->setFixedWidth(110);
    if (padres) padres(f);
    txtdesclarga = f.fila("Desc. Larga", f.caja("txtdesclarga"));
    txtdesccorta = f.fila(textos_.etiqueta_corta, f.caja("txtdesccorta"));
    chkactivo = f.fila("", f.casilla("chkactivo"));
    f.pie({btngrabar});
    f.ancho_controles(360);

    mostrar(txtid, textos_.columna_clave);
    enlazar(txtdesclarga, "Desc_Larga");
    enlazar(txtdesccorta, "Desc_Corta");
    enlazar(chkactivo, "Estado");
    requerir(txtdesclarga, QString::fromUtf8("Ingrese descripción larga"));
    requerir(txtdesccorta, QString::fromUtf8("Ingrese descripción corta"));
}

void frm_nivel_tarifa::poner_nivel(cmb* lista, const QString& clave) {
    if (!lista->poner_valor(clave)) lista->setEnabled(true);
}

bool frm_nivel_tarifa::preparar() {
    if (accion == "N") {
        setWindowTitle(QString::fromUtf8(textos_.nuevo));
        // A new record cannot be saved inactive.
        chkactivo->setChecked(true);
        chkactivo->setEnabled(false);
    } else {
        setWindowTitle(QString::fromUtf8(textos_.edicion));
    }
    return true;
}

void frm_nivel_tarifa::completar() {
    // The key box shows the key this attempt took; a refused attempt's key is never reused.
    txtid->setText(clave());
}

void frm_nivel_tarifa::grabado() { decir(QString::fromUtf8(textos_.grabado)); }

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
        cmbtipo = f.fila("Tipo", new cntrs_especificos::cmbtipocattar(this));
        cmbtipo->setObjectName("cmbtipo");
        requerir(cmbtipo, QStringLiteral("Seleccione tipo de categoria"));
    });
}

bool frm_cattarifa_datos::preparar() {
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
        cmbtipo = f.fila("Tipo", new cntrs_especificos::cmbtipocattar(this));
        cmbtipo->setObjectName("cmbtipo");
        cmbcategoria = f.fila("Categoria", new cntrs_especificos::cmbcattarifa(this));
        cmbcategoria->setObjectName("cmbcategoria");
        requerir(cmbtipo, QStringLiteral("Seleccione tipo de categoria"));
        requerir(cmbcategoria, QStringLiteral("Seleccione categoria"));
    });
    // The category is entered only once a type is chosen.
    cmbcategoria->setEnabled(false);
    connect(cmbtipo, &cntrs_especificos::lista_catalogo::eleccion, this, &frm_tarifas_datos::elegir_tipo);
}

void frm_tarifas_datos::elegir_tipo(const QString& tipo) {
    cmbcategoria->Id_Tipo = tipo;
    if (tipo.trimmed().isEmpty()) {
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
        cmbtipo->ejecutar_eleccion();
        if (!cmbtipo->valor().isEmpty()) poner_nivel(cmbcategoria, registro<Entidades::fac_tarifas>().Id_Categoria().t());
    }
    return frm_nivel_tarifa::preparar();
}

void frm_tarifas_datos::completar() {
    registro<Entidades::fac_tarifas>().Id_Categoria() = cmbcategoria->valor();
    frm_nivel_tarifa::completar();
}

