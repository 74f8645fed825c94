#pragma once
// The choice of a period (YYYYMM) from the calendar's periods. Opened with a
// flag: true lets periods after the current one be chosen. Returns the
// chosen Id_Periodo, or "X" when closed without a choice.
#include "core/cursor.h"
#include "ui/base/controles.h"
#include "ui/base/frm_base.h"

class frm_sel_periodo : public controles_base::frm_base {
    Q_OBJECT
public:
    frm_sel_periodo();
    bool iniciar(const QVariantList& argumentos) override;

    // Fills the list from the periods (Id_Periodo, Per_Largo): without
    // `posteriores` those not after `actual`, newest first; with it all of
    // them, oldest first; `actual` chosen when it is there.
    void llenar(const Cursor& periodos, const QString& actual, bool posteriores);

    controles_base::lst* lstPeriodo;
};

// The current period: today's year and month, six digits.
QString periodo_actual();
