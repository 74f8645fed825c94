#pragma once
// The read-only card of one feasibility study: its request type, kind,
// document, issuer, summary and verdict, with a button that opens the signed
// document it keeps as an attached file. The host sets Id_Factibilidad and
// calls cargar_datos whenever it shows another study.
#include <QString>

#include "ui/base/cnt_selector.h"

namespace cntrs_especificos {

class cntfactibilidad : public controles_base::cnt_selector {
    Q_OBJECT
public:
    explicit cntfactibilidad(QWidget* padre = nullptr);

    QString Id_Factibilidad;
    // The attached file of the study shown; empty when none.
    QString Id_Archivo;

    // Shows Id_Factibilidad; an empty key changes nothing.
    void cargar_datos();
    // Empties the boxes and the file key, and disables the open button.
    void limpiar_datos();
    // The open button: the stored document written to TmpFiles and opened.
    void descargar();
    void buscar() override { descargar(); }

    controles_base::txt*& txtIdRegistro{codigo};
    controles_base::btnimg*& Btnimg1{boton};
    controles_base::txt* TxtSolicitud;
    controles_base::txt* TxtTipoFact;
    controles_base::txt* TxtFEmision;
    controles_base::txt* TxtEmisor;
    controles_base::txt* TxtDocumento;
    controles_base::edt* Edtanota;
    controles_base::txt* TxtResultado;
};

}  // namespace cntrs_especificos
