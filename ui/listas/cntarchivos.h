#pragma once
// The attached files of one record: lists them by the owner reference (the
// owner's table code and key) and adds, opens and deletes them. The host sets
// Id_Vinculo when it shows a record and then calls Cargar_lista; until both
// parts of the reference are set the panel does nothing.
#include "ui/base/controles.h"

namespace controles_base {

class cntarchivos : public cnt {
    Q_OBJECT
public:
    explicit cntarchivos(QWidget* padre = nullptr);

    QString Id_TabOrigen;
    QString Id_Vinculo;

    // False when either part of the owner reference is empty.
    bool Cargar_lista();
    void eliminar();
    void descargar();
    void agregar();

    lst* lstFiles;
    btnimg* btneliminar;
    btnimg* btndescargar;
    btnimg* btnagregar;

private:
    void poner_foco_botones();
    bool con_dueno() const { return !Id_TabOrigen.trimmed().isEmpty() && !Id_Vinculo.trimmed().isEmpty(); }
};

}  // namespace controles_base
