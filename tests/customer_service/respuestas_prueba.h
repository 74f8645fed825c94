#pragma once
// The modal windows that open next in a customer-service test, answered in
// order: each one's class is noted, its result set ("X": closed without a
// choice) and it is closed.
#include <QStringList>
#include <deque>

#include "tests/comun/ayuda_ui.h"
#include "ui/base/frm_base.h"

namespace prueba_atc {

inline void responder(std::deque<QString> respuestas, QStringList* abiertas = nullptr) {
    if (respuestas.empty()) return;
    prueba_ui::cuando_abra([respuestas, abiertas](QWidget* w) mutable {
        auto* v = qobject_cast<controles_base::frm_base*>(w);
        if (!v) return;
        if (abiertas) *abiertas << QString::fromLatin1(v->metaObject()->className());
        v->retorno = respuestas.front();
        respuestas.pop_front();
        responder(respuestas, abiertas);
        v->cerrar();
    });
}

}  // namespace prueba_atc
