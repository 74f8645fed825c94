#pragma once
// Sends a short internal message to another user; his program shows it at
// its next poll until he marks it read.
#include "ui/base/controles.h"
#include "ui/base/frm_base.h"

class frm_envia_mensaje : public controles_base::frm_base {
    Q_OBJECT
public:
    frm_envia_mensaje();
    bool iniciar(const QVariantList& argumentos) override;

private:
    void enviar();

    controles_base::txt* remitente_;
    controles_base::cmb* destinatarios_;
    controles_base::txt* asunto_;
    controles_base::edt* mensaje_;
    controles_base::btn* enviar_;
};
