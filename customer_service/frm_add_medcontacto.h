#pragma once
// The new-contact dialog of the interaction windows: a mobile number ("C")
// or an e-mail address ("E") typed once. It stores nothing itself: it hands
// back the kind, "|" and the trimmed value, or "X" when closed without
// adding; the presenter panel stores the contact.
#include "ui/base/frm_datos.h"

class frm_add_medcontacto : public controles_base::frm_datos {
    Q_OBJECT
public:
    // The fixed limits of the value box: the dialog reads no contact-means catalogue.
    static constexpr int kLargoCelular = 9, kLargoCorreo = 120;
    frm_add_medcontacto();

    controles_base::txt* TxtMedio;
    controles_base::txt* TxtValor;

protected:
    // The kind, "C" or "E"; without one the dialog does not open.
    bool leer_argumentos(const QVariantList& argumentos, QString& clave) override;
    bool preparar() override;
    int escribir() override { return 1; }
    void grabado() override;

private:
    QString tipo_;
};
