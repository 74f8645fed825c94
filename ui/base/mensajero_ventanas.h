#pragma once
// The user-message interface of the core, answered with the real windows:
// the message box frm_mensaje, plain boxes with an empty title, and the
// attribute confirmation frm_confirma_atributo.
#include "core/mensajes.h"

namespace controles_base {

class MensajeroVentanas : public mensajes::Mensajero {
public:
    QString mensaje(const QString& texto, const QString& tipo, const QString& titulo) override;
    void aviso_simple(const QString& texto) override;
    bool pregunta_simple(const QString& texto) override;
    QString confirmar_atributo(const QString& id_atributo) override;
};

// Installs the window-backed messenger, and the report runner's print and
// desktop services, for the rest of the run: the first step of every
// program with windows.
void instalar_mensajero();

}  // namespace controles_base
