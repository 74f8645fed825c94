#pragma once
// The maintenance window of one common-code list, opened with the list id
// (a table code of the key registry, whose description is the window's
// title): the catalogue window over the list's entries. Every save writes
// its audit entry at once; closing writes none.
#include "ui/base/controles.h"
#include "ui/base/frm_catalogo.h"

class frm_tcomun : public controles_base::frm_catalogo {
    Q_OBJECT
public:
    frm_tcomun();
    bool iniciar(const QVariantList& argumentos) override;

    controles_base::lst*& lstRegistros{lista};
    controles_base::txt* txtCodigo;
    controles_base::txt* txtDescLarga;
    controles_base::txt* txtDescCorta;
    controles_base::chk* chkActivo;

protected:
    Cursor leer() override;
    bool dar_clave(Entidades::aabasent& entrada) override;
    int escribir(Entidades::aabasent& entrada, bool nueva) override;
    void grabado() override;
    void cierre() override;

private:
    QString id_lista_;
};

// Shown when the list id has no row in the key registry.
inline QString sin_registro_lista(const QString& id_lista) {
    return QStringLiteral("La lista %1 no está registrada").arg(id_lista);
}
