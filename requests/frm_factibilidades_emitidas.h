#pragma once
// The registered verdicts, by study kind, document kind and result: read
// once when the window opens, listed only once all three filters hold a
// value, the newest presentation first, with the chosen study's card and
// its signed document below the list.
#include "core/cursor.h"
#include "requests/cntfactibilidad.h"
#include "ui/base/frm_listado.h"

class frm_factibilidades_emitidas : public controles_base::frm_listado {
    Q_OBJECT
public:
    frm_factibilidades_emitidas();

    bool iniciar(const QVariantList& argumentos) override;

    // The card of the current row's study (emptied when there is none).
    void mostrar_estudio();

    controles_base::cmb* CmbTipo;
    controles_base::cmb* CmbDocumento;
    controles_base::cmb* CmbResultado;
    cntrs_especificos::cntfactibilidad* CntFactibilidad;

private:
    // The held verdicts that the three filters choose; none until all three
    // hold a value.
    Cursor elegidas() const;

    Cursor emitidas_;
};

// The document value that chooses every document kind.
inline constexpr const char* kTodosLosDocumentos = "XXXXXXXXXX";
