#pragma once
// Every registered person, with a search by the start of the display name and
// the person's contact means.
#include "ui/base/frm_listado.h"

class frm_personas_lsistado : public controles_base::frm_listado {
    Q_OBJECT
public:
    frm_personas_lsistado();
    // The grid on the first row whose display name begins with the text.
    void buscar(const QString& texto);
    void contactos();

    controles_base::txt* TxtBusqueda;
    controles_base::btn* btncontactos;
};
