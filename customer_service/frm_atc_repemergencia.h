#pragma once
// A new emergency report of the current branch: its type, a brief
// description, who reports it and how to reach them, and where it is, from
// the covered district down to a street of a block, with a free reference.
// One row of the interaction register, due the moment it is registered; its
// key and its branch correlative are drawn by the save itself. Contacts
// added on the way are stored at once, whether or not the report is saved.
#include <QString>

#include "customer_service/cntsolictante.h"
#include "ui/base/frm_datos.h"
#include "ui/listas/cnttcomun.h"
#include "ui/listas/lugares.h"

class frm_atc_repemergencia : public controles_base::frm_datos {
    Q_OBJECT
public:
    frm_atc_repemergencia();

    // The presenter's search button: a person chosen becomes the presenter;
    // either way the panel is filled again from the one held.
    void buscar_presentante();
    // The search of one level of the location: 'S' sector, 'Z' zone, 'M'
    // block, 'C' street. It empties that level and those below, and shows
    // what the cadastre search answers under the key of the level above.
    void buscar_nivel(QChar nivel);
    // Which buttons can be used, from what is shown.
    void refrescar();

    // The location's keys: empty before a search, "X" after one that chose
    // nothing (or could not open).
    QString Id_Sector, Id_Zona, Id_Manzana, Id_Via;

    controles_base::txt* TxtCodigo;
    controles_base::txt* TxtFecha;
    controles_base::txthora* TxtHora;
    controles_base::txt* TxtSucursal;
    cntrs_especificos::cnttcomun* CntModalidad;
    cntrs_especificos::cnttcomun* CntPrioridad;
    cntrs_especificos::cnttcomun* CntTipo;
    controles_base::edt* EdtDescripcion;
    controles_base::btnimg* BtnPresentante;
    customer_service::CntSolictante* CntSolicitante;
    cntrs_especificos::cntubgcobertura* CntUbigeo;
    controles_base::txt* TxtSector;
    controles_base::txt* TxtZona;
    controles_base::txt* TxtManzana;
    controles_base::txt* TxtCalle;
    controles_base::btnimg* BtnSector;
    controles_base::btnimg* BtnZona;
    controles_base::btnimg* BtnManzana;
    controles_base::btnimg* BtnCalle;
    controles_base::edt* EdtReferencia;

protected:
    bool leer_argumentos(const QVariantList& argumentos, QString& clave) override;
    bool preparar() override;
    bool validar() override;
    void completar() override;
    int escribir() override;

private:
    // Levels `desde` (0 sector ... 3 street) and below lose their keys and texts.
    void vaciar_niveles(int desde);
};
