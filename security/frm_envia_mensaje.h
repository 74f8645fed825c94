#pragma once
// Sends a short internal message to another user; his program shows it at
// its next poll until he marks it read.
#include "ui/base/controles.h"
#include "ui/base/frm_datos.h"

class frm_envia_mensaje : public controles_base::frm_datos {
    Q_OBJECT
public:
    frm_envia_mensaje();

protected:
    bool preparar() override;
    void completar() override;
    void grabado() override;

private:
    controles_base::txt* remitente_;
    controles_base::cmb* destinatarios_;
    controles_base::txt* asunto_;
    controles_base::edt* mensaje_;
};
