#pragma once
// The tax-document type and series with which the current branch issues a
// document, and the next number of that series. The number shown only
// informs: the document takes the one its issuing procedure draws.
#include <QString>

#include "core/cursor.h"
#include "ui/base/controles.h"

namespace cntrs_especificos {

class cntdocemitir : public controles_base::cnt {
    Q_OBJECT
public:
    // The branch is the current session's; its document types are listed
    // once, here, and a single one is chosen at once.
    explicit cntdocemitir(QWidget* padre = nullptr);

    // A document type picked: its series listed afresh.
    void elegir_documento();
    // A series picked: its next number shown.
    void elegir_serie();

    QString Id_Sucursal;
    controles_base::cmb* CmbDocumento;
    controles_base::cmb* CmbSerie;
    controles_base::txt* TxtCorre;

private:
    // The series of the type picked last, with their last numbers.
    Cursor series_;
};

}  // namespace cntrs_especificos
