#pragma once
// The service types (a menu entry): the catalogue window over cat_tservic.
// An inactive type stays listed here; the service-type drop-down no longer
// offers it. The window writes no audit entry.
#include "ui/base/controles.h"
#include "ui/base/frm_catalogo.h"

class frm_tipos_servicios : public controles_base::frm_catalogo {
    Q_OBJECT
public:
    frm_tipos_servicios();
    bool iniciar(const QVariantList& argumentos) override;

    controles_base::lst*& LstServicios{lista};
    controles_base::txt* TxtIdServicio;
    controles_base::txt* TxtDescLarga;
    controles_base::txt* TxtDescCorta;
    controles_base::chk* ChkActivo;

protected:
    Cursor leer() override;
    bool dar_clave(Entidades::aabasent& entrada) override;
    int escribir(Entidades::aabasent& entrada, bool nueva) override;
};
