#include "contexto.h"

#include "cnxbd.h"
#include "hilos.h"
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

// A worker thread that reaches for the run context is a programming error;
// the log names it (the context itself cannot refuse).
Contexto& app() {
    hilos::comprobar_hilo_principal("app()");
    return *g_actual;
}
void activar(Contexto* c) { g_actual = c ? c : &g_principal; }
