#pragma once
// The property list: every registered property; "Agregar" and "Editar" open
// frm_predios_datos, the search button finds a property with
// frm_buscar_predio, and the georeference button opens the public web map at
// the current property's coordinates.
#include <QUrl>

#include "ui/base/frm_listado.h"

// The web-map address of a point: the installation's base address (http or
// https only; otherwise an invalid address), the path "maps" and the one
// query key "q" with the latitude, a comma and the longitude.
QUrl direccion_georeferencia(const QString& base, const QString& latitud, const QString& longitud);

class frm_predio_listado : public controles_base::frm_listado {
    Q_OBJECT
public:
    frm_predio_listado();
    void buscar();
    void georeferenciar();

    controles_base::btnimg* BtnBuscar;
    controles_base::btnimg* BtnGeoreferencia;
};
