#pragma once
// The choosers of the customer-service pickers: one level of the regulator's
// format tree (the formats, or the titles, subtitles or options under the
// id of the level above), and the problem groups or the problems of one group.
#include "ui/base/frm_seleccion.h"

class frm_selopcsunass : public controles_base::frm_seleccion {
    Q_OBJECT
public:
    frm_selopcsunass();
    bool iniciar(const QVariantList& argumentos) override;

protected:
    Cursor leer(const QVariantList& argumentos) override;
};

class frm_busproblema : public controles_base::frm_seleccion {
    Q_OBJECT
public:
    frm_busproblema();
    bool iniciar(const QVariantList& argumentos) override;

protected:
    Cursor leer(const QVariantList& argumentos) override;
};
