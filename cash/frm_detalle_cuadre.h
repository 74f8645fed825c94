#pragma once
// The count of a desk's bills and coins: kind "C", a blind count signed by a
// cash supervisor, or "F", the final count of the closing. Opened with the
// desk's key and the kind; it cannot be closed but by registering, and
// answers the counted amount (a number).
#include <vector>

#include "core/decimal.h"
#include "ui/base/controles.h"
#include "ui/base/frm_datos.h"

class frm_detalle_cuadre : public controles_base::frm_datos {
    Q_OBJECT
public:
    frm_detalle_cuadre();

    const QString& tipo() const { return tipo_; }
    // What the spinners count.
    Decimal contado() const;

    controles_base::txt* TxtFecha;
    controles_base::txt* TxtHora;
    controles_base::txt* TxtIdCaja;
    // One spinner per denomination, in the order of Datos::kDenominaciones.
    std::vector<controles_base::spn*> SpnCantidades;

protected:
    bool leer_argumentos(const QVariantList& argumentos, QString& clave) override;
    bool preparar() override;
    bool validar() override;
    void completar() override;
    int escribir() override;
    void grabado() override;

private:
    std::vector<int> cantidades() const;

    QString caja_, tipo_, hora_;
    // What Registrar worked out: expected cash, counted amount, difference,
    // and the supervisor's signature of a blind count.
    Decimal calculado_, contado_, resultado_;
    QString supervisor_, justificacion_;
};
