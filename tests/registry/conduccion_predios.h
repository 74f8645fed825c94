#pragma once
// Drives the choosers the property windows open: each helper acts on the
// modal window that opens next, choosing the row of a key or closing it.
#include <QString>

#include "registry/frm_geografia_catastral.h"
#include "registry/frm_predio_datos.h"
#include "registry/frm_sel_persona.h"
#include "tests/comun/ayuda_ui.h"

namespace prueba_predios {

// frm_buscar_elemento_catastro: the row of `clave`; empty: closed without a choice.
inline void en_el_nivel(const QString& clave) {
    prueba_ui::cuando_abra([clave](QWidget* w) {
        auto* p = qobject_cast<frm_buscar_elemento_catastro*>(w);
        if (!p) return;
        if (!clave.isEmpty() && p->LstElementos->poner_valor(clave)) return p->elegir();
        p->cerrar();
    });
}

// frm_elem_catastro: the row of `clave`, or closed; `filas` gets the keys it listed.
inline void en_el_elemento(const QString& clave, QStringList* filas = nullptr) {
    prueba_ui::cuando_abra([clave, filas](QWidget* w) {
        auto* p = qobject_cast<frm_elem_catastro*>(w);
        if (!p) return;
        const Cursor& c = p->grilla->cursor();
        for (int i = 0; i < c.filas(); ++i)
            if (filas) *filas << c.texto(i, "Clave");
        for (int i = 0; i < c.filas(); ++i)
            if (!clave.isEmpty() && c.texto(i, "Clave") == clave) {
                p->grilla->selectRow(i);
                return p->elegir();
            }
        p->cerrar();
    });
}

// frm_sel_persona: the person of `clave` found by `texto`, or closed.
inline void en_la_persona(const QString& clave, const QString& texto) {
    prueba_ui::cuando_abra([clave, texto](QWidget* w) {
        auto* s = qobject_cast<frm_sel_persona*>(w);
        if (!s) return;
        s->filtro->setText(texto);
        s->filtrar();
        if (!clave.isEmpty() && s->lista->poner_valor(clave)) return s->elegir();
        s->cerrar();
    });
}

// frm_selcatastro: sector, zone, block and street chosen in turn, then "Seleccionar".
inline void en_el_selector(const QString& sector, const QString& zona, const QString& manzana, const QString& calle) {
    prueba_ui::cuando_abra([=](QWidget* w) {
        auto* s = qobject_cast<frm_selcatastro*>(w);
        if (!s) return;
        const QString claves[] = {sector, zona, manzana, calle};
        for (int nivel = 0; nivel < 4; ++nivel) {
            en_el_elemento(claves[nivel]);
            s->buscar_nivel(nivel);
        }
        s->seleccionar();
    });
}

}  // namespace prueba_predios
