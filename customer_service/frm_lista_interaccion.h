#pragma once
// The customer-service desk of a branch: every interaction registered at the
// login branch (attention requests, claims, emergency reports), the windows
// that register them, the turn of a due attention request into a claim, and
// the regulator's "Formato 01" and the acknowledgement of a row.
#include <QDate>
#include <QString>

#include "ui/base/frm_listado.h"

namespace customer_service {

// What the claim rule reads of a register row; a row-less list reads as a
// default row (state 0).
struct FilaInteraccion {
    int estado = 0;
    QString interaccion;  // "001" request, "002" claim, "003" emergency report
    QDate vence;          // FecVcmto
    int minuto_vence = 0; // HorVcmto, minutes after midnight
};

// Why the row cannot become a claim at the moment given (today's date and
// the clock's "HH:MM"); empty when it can. A request turns claimable on its
// due date from the minute of its due time, and on any later date.
QString motivo_sin_reclamo(const FilaInteraccion& fila, const QDate& hoy, const QString& hora);

}  // namespace customer_service

class frm_lista_interaccion : public controles_base::frm_listado {
    Q_OBJECT
public:
    frm_lista_interaccion();

    // "Nuevo  Reclamo ": the claim rule on the current row, then the claim
    // window with the row's key.
    void nuevo_reclamo();
    void nuevo_reporte();
    // "Imprimir Formato 01": attention requests only.
    void imprimir_formato01();
    void imprimir_acuse();

    // The current row as the claim rule reads it.
    customer_service::FilaInteraccion fila_actual() const;

    controles_base::btn* btnreclamo;
    controles_base::btn* btnemergencia;
    controles_base::btn* btnformato01;
    controles_base::btn* btnacuse;
};
