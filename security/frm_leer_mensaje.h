#pragma once
// An unread internal message, shown to its addressee by the poll; he marks
// it read with his own password. Argument: the message id (an empty one does
// not open). Result always "X".
#include "ui/base/controles.h"
#include "ui/base/frm_base.h"

class frm_leer_mensaje : public controles_base::frm_base {
    Q_OBJECT
public:
    frm_leer_mensaje();
    bool iniciar(const QVariantList& argumentos) override;

private:
    void leer();

    QString id_;
    controles_base::txt* de_;
    controles_base::txt* fecha_;
    controles_base::txt* estacion_;
    controles_base::txt* asunto_;
    controles_base::edt* mensaje_;
    controles_base::txt* clave_;
    controles_base::btn* leer_;
};
