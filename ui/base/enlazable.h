#pragma once
// The one way a record's field reaches a control and comes back: every
// control a field can be bound to, and every picker, says what key (or value)
// it holds and takes one. The record editing object (ui/base/campos.h) knows
// nothing else of a control, so a new control or picker is bound by
// implementing these few members, never by a case in the binder.
//
//   key out:  valor_campo()        what the control holds, as the field stores it
//   key in:   poner_campo(v)       shows a stored value; false when the control
//                                  does not offer it (a code no item holds)
//   empty:    campo_vacio()        what a required field checks
//   limit:    limitar_campo(n)     the column's entry limit (boxes only)
//   choice:   campo_elegido()      the choice action a cascade runs after the
//                                  key was put (lists whose choice fills the next)
#include <QString>

#include "core/valor.h"

namespace controles_base {

class enlazable {
public:
    virtual ~enlazable() = default;

    virtual Valor valor_campo() const = 0;
    virtual bool poner_campo(const Valor& v) = 0;
    // By default: no text (a picker also counts the "X" a search that chose nothing leaves).
    virtual bool campo_vacio() const { return valor_campo().t().isEmpty(); }
    virtual void limitar_campo(int /*maximo*/) {}
    virtual void campo_elegido() {}
};

}  // namespace controles_base
