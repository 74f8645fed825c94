#pragma once
// The choice of a period (YYYYMM), in two uses: "frm_sel_periodo" over the
// calendar's periods, opened with a flag (true lets periods after the
// current one be chosen), and "frm_seleccionar_periodo_activo" over the
// periods the database counts as active. Both return the chosen Id_Periodo,
// or "X" when closed without a choice.
#include "core/cursor.h"
#include "ui/base/frm_seleccion.h"

class frm_sel_periodo : public controles_base::frm_seleccion {
    Q_OBJECT
public:
    enum class Uso { Calendario, Activos };
    explicit frm_sel_periodo(Uso uso = Uso::Calendario);

    // Calendar use: fills the list from the periods (Id_Periodo, Per_Largo):
    // without `posteriores` those not after `actual`, newest first; with it
    // all of them, oldest first; `actual` chosen when it is there.
    void llenar(const Cursor& periodos, const QString& actual, bool posteriores);
    using frm_seleccion::llenar;

protected:
    Cursor leer(const QVariantList& argumentos) override;
    void llenar(Cursor filas) override;

private:
    Uso uso_;
    bool posteriores_ = false;
};

// The current period: today's year and month, six digits.
QString periodo_actual();
