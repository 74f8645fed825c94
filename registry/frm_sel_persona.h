#pragma once
// The person selector: every registered person, shown by the matches of a
// text of three or more characters; a double-click hands back the person's
// key, the add button registers a new person and hands back its key; closing
// hands back "X".
#include "ui/base/frm_seleccion.h"

class frm_sel_persona : public controles_base::frm_seleccion {
    Q_OBJECT
public:
    static constexpr int kMinimo = 3;
    frm_sel_persona();
    bool iniciar(const QVariantList& argumentos) override;
    void agregar();

    controles_base::btnimg* BtnAgregar;

protected:
    void llenar(Cursor filas) override;

private:
    Cursor personas_;
};

// The document-type selector, opened with a person kind ("N" or "J"): the
// active types of that kind by Desc_Corta; a double-click hands back the
// type's key; closing without a choice hands back false.
class frm_seldocident : public controles_base::frm_seleccion {
    Q_OBJECT
public:
    frm_seldocident();
    bool iniciar(const QVariantList& argumentos) override;

protected:
    Cursor leer(const QVariantList& argumentos) override;
};
