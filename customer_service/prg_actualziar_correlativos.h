#pragma once
// The program that makes the missing per-branch counters of the interaction
// kinds, every branch and kind whatever their state, each at 0.
#include "core/cursor.h"

namespace atencion {

// The counters missing from `contadores` for each pair of a branch of
// `sucursales` and a kind of `tipos`, inserted at 0; a pair made meanwhile
// elsewhere is passed over. The number of pairs that were missing.
int crear_contadores_faltantes(const Cursor& sucursales, const Cursor& tipos, const Cursor& contadores);

}  // namespace atencion
