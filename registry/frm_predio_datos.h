#pragma once
// The property dialog of the service-connection list: the whole cadastral
// location chosen in one step inside the caller's district (frm_selcatastro,
// one level at a time with frm_elem_catastro), lot and sublot as free text,
// and the type rule only when a type is chosen.
#include "registry/frm_predios_datos.h"
#include "ui/base/frm_seleccion.h"

class frm_predio_datos : public frm_dato_predio {
    Q_OBJECT
public:
    // Lot, sublot and the numbers take what their columns hold.
    static constexpr int kAnchoTextoLibre = 20;
    frm_predio_datos();

    // The location's search button.
    void buscar_ubicacion();

    controles_base::txt* TxtUbigeo;
    controles_base::btnimg* BtnUbicacion;
    controles_base::txt* TxtNumPrinc;
    controles_base::txt* TxtNumSec;
    controles_base::txt* TxtLote;
    controles_base::txt* TxtSubLote;
    controles_base::edt* EdtReferencia;

protected:
    // (district code, property key): either may be empty.
    bool leer_argumentos(const QVariantList& argumentos, QString& clave) override;
    bool preparar() override;
    std::vector<regla> reglas() override;

private:
    void mostrar_ubicacion();
    QString distrito_pedido_;
};

// The location chooser: district (fixed when given), sector, zone, block and
// street; "Seleccionar" hands back their keys joined by "|"; closing, "X".
class frm_selcatastro : public controles_base::frm_base {
    Q_OBJECT
public:
    frm_selcatastro();
    bool iniciar(const QVariantList& argumentos) override;
    // 0 sector, 1 zone, 2 block, 3 street.
    void buscar_nivel(int nivel);
    void seleccionar();

    QString Id_Sector, Id_Zona, Id_Manzana, Id_Calle;

    cntrs_especificos::cntubigeo* CntUbigeo;
    controles_base::txt* TxtSector;
    controles_base::txt* TxtZona;
    controles_base::txt* TxtManzana;
    controles_base::txt* TxtCalle;
    controles_base::btnimg* BtnSector;
    controles_base::btnimg* BtnZona;
    controles_base::btnimg* BtnManzana;
    controles_base::btnimg* BtnCalle;
    controles_base::btn* BtnSeleccionar;

private:
    void vaciar(int desde);
};

// One level's children of a parent: "CAT04" sectors of a district, "CAT05"
// zones of a sector, "CAT06" blocks of a zone, "CAT07" streets of a block,
// whatever their state, by description. It does not open without both
// arguments or without rows.
class frm_elem_catastro : public controles_base::frm_seleccion {
    Q_OBJECT
public:
    frm_elem_catastro();
    bool iniciar(const QVariantList& argumentos) override;

protected:
    Cursor leer(const QVariantList& argumentos) override;

private:
    Cursor filas_;
};
