#pragma once
// Tax-document types: their list and the dialog of one type with the
// identity documents a customer may receive it under. The type and its
// identity documents are saved together by one call of the data class.
#include <QList>
#include <QStringList>

#include "ui/base/controles.h"
#include "ui/base/frm_datos.h"
#include "ui/base/frm_listado.h"

class frm_doctributario_listado : public controles_base::frm_listado {
    Q_OBJECT
public:
    frm_doctributario_listado();
};

class frm_doctributario_datos : public controles_base::frm_datos {
    Q_OBJECT
public:
    frm_doctributario_datos();

    // A double-click on a line of the enabled list: its mark changes and the
    // line stays current.
    void alternar(int fila);
    // The keys of the marked identity documents, in the list's order.
    QStringList marcados() const;

    controles_base::txt* TxtIdDocumento;
    controles_base::txt* TxtDescLarga;
    controles_base::txt* TxtDescCorta;
    controles_base::txt* TxtCodSunat;
    controles_base::chk* ChkEmite;
    controles_base::chk* ChkRecibe;
    controles_base::chk* ChkAfectoIgv;
    controles_base::chk* ChkEmisionElectronica;
    controles_base::chk* ChkDetraccion;
    controles_base::chk* ChkPersepcion;
    controles_base::chk* ChkCalcInverso;
    controles_base::chk* ChkActivo;
    controles_base::lst* LstDocIdent;

protected:
    bool preparar() override;
    bool validar() override;
    int escribir() override;

private:
    void cargar_documentos();
    void dibujar_marcas();
    // The list is open only while the type is issued; the issued box is
    // locked while any identity document is marked.
    void habilitar();

    QList<bool> marcas_;
};
