#include "contexto.h"

#include "cnxbd.h"
#include "parametros.h"
#include "sistema.h"

Contexto::Contexto() = default;
Contexto::~Contexto() = default;

void Contexto::vaciar() {
    oMenu = nullptr;
    oUser.reset();
    oSuc.reset();
    oSes.reset();
    oSet.reset();
    oConexion.reset();
    oSistema.reset();
    pcModulo.clear();
    lProduccion = false;
}

namespace {
Contexto g_principal;
Contexto* g_actual = &g_principal;
}  // namespace

Contexto& app() { return *g_actual; }
void activar(Contexto* c) { g_actual = c ? c : &g_principal; }
