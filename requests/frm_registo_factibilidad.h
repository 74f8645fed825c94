#pragma once
// The verdict of one pending feasibility study: the document kind and code,
// feasible or not, the document's date, a summary and the signed PDF. A user
// holding the right of the study's kind registers it once; the document is
// stored with the verdict in one call. Hands back true when registered.
#include "ui/base/frm_datos.h"
#include "ui/listas/listas.h"

class frm_registo_factibilidad : public controles_base::frm_datos {
    Q_OBJECT
public:
    frm_registo_factibilidad();

    bool iniciar(const QVariantList& argumentos) override;

    // The search button beside "PDF Doc": the path emptied, then the chosen
    // PDF's path, or nothing when the chooser was cancelled.
    void elegir_documento();

    controles_base::txt* TxtIdSolicitud;
    controles_base::txt* TxtFecPresenta;
    controles_base::txt* TxtSolicitante;
    controles_base::txt* TxtTipoSolic;
    controles_base::txt* TxtFactibilidad;
    cntrs_especificos::cmbtcomun* CmbDocumento;
    controles_base::txt* TxtCodDocumento;
    controles_base::opts* OptResultado;
    controles_base::txt* TxtFecEmision;
    controles_base::edt* EdtAnotacion;
    controles_base::txt* TxtArchivo;
    controles_base::btnimg* BtnArchivo;

protected:
    bool leer_argumentos(const QVariantList& argumentos, QString& clave) override;
    bool preparar() override;
    bool validar() override;
    void completar() override;
    int escribir() override;
    void grabado() override;

private:
    QString tipo_;  // the study's kind: "TC", "OP", "CM", "LG"
};

// The text of a study kind and the user attribute its verdict requires;
// empty for a kind the system does not have.
QString texto_factibilidad(const QString& tipo);
QString atributo_factibilidad(const QString& tipo);
