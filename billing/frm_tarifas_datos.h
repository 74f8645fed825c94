#pragma once
// The record dialogs of the three levels of the tariff tree: the tariff
// type, the category of a type and the tariff of a category. They share one
// behaviour: a new record starts active with "Activo" locked, a stored parent
// that is no longer active leaves its level empty, and each level's
// captions, checks and success message are its own.
#include <functional>

#include "ui/base/controles.h"
#include "ui/base/formulario.h"
#include "ui/base/frm_datos.h"
#include "ui/listas/listas.h"

class frm_nivel_tarifa : public controles_base::frm_datos {
    Q_OBJECT
public:
    controles_base::txt* txtid;
    controles_base::txt* txtdesclarga;
    controles_base::txt* txtdesccorta;
    controles_base::chk* chkactivo;

protected:
    struct Textos {
        const char* nuevo;           // caption when creating
        const char* edicion;         // caption when editing
        const char* etiqueta_clave;
        const char* etiqueta_corta;
        const char* columna_clave;
        const char* grabado;         // the success message
    };
    frm_nivel_tarifa(const char* tabla, const char* codigo_tabla, const Textos& textos);

    // The rows: the key box, then the parent levels `padres` places (with
    // their checks), then the descriptions, "Activo" and "Grabar".
    void armar(const std::function<void(controles_base::formulario&)>& padres = {});
    // A parent level set to a stored key. A parent that is no longer offered
    // (inactive) leaves the level empty, and open for another choice even
    // when the list locked its single entry.
    static void poner_nivel(controles_base::cmb* lista, const QString& clave);

    bool preparar() override;
    void completar() override;

private:
    Textos textos_;
};

class frm_tipocategoria_datos : public frm_nivel_tarifa {
    Q_OBJECT
public:
    frm_tipocategoria_datos();
};

class frm_cattarifa_datos : public frm_nivel_tarifa {
    Q_OBJECT
public:
    frm_cattarifa_datos();
    cntrs_especificos::cmbtipocattar* cmbtipo;

protected:
    bool preparar() override;
    void completar() override;
};

class frm_tarifas_datos : public frm_nivel_tarifa {
    Q_OBJECT
public:
    frm_tarifas_datos();
    cntrs_especificos::cmbtipocattar* cmbtipo;
    cntrs_especificos::cmbcattarifa* cmbcategoria;

protected:
    bool preparar() override;
    void completar() override;

private:
    void elegir_tipo(const QString& tipo);
};
