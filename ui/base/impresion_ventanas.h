#pragma once
// The report runner's print services and the desktop services, answered with
// the real windows: the print options window frmimprimir, the preview
// window, the menu rebuild of the menu engine, the folder chooser.
#include "reports/escritorio.h"
#include "reports/impresion.h"

namespace controles_base {

class ImpresionVentanas : public reportes::Impresion {
public:
    reportes::OpcionesImpresion pedir_opciones() override;
    void vista_previa(reportes::Renderizador& documento) override;
    void reconstruir_menu() override;
};

class EscritorioVentanas : public reportes::Escritorio {
public:
    QString elegir_carpeta(const QString& inicio, const QString& texto, const QString& titulo) override;
    QString elegir_archivo(const QString& titulo, const QString& boton, const QString& patrones) override;
};

// Installs both for the rest of the run (instalar_mensajero does it too).
void instalar_impresion();

}  // namespace controles_base
