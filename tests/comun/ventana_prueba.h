#pragma once
// What the window tests start from: the test server, the context, a current
// user of a fresh key and a scripted messenger that keeps what was shown.
#include <gtest/gtest.h>
#include <memory>

#include "core/contexto.h"
#include "core/entidades/entidades.h"
#include "core/mensajes.h"
#include "tests/comun/entorno.h"

namespace prueba_ui {

// A current user of a fresh key; with `bitacora`, its actions are logged.
inline void usuario_de_prueba(bool bitacora = false) {
    auto u = std::make_shared<Entidades::seg_usuarios>();
    u->Id_User() = prueba::clave_unica("T", 5);
    u->Bitacora() = bitacora ? 1 : 0;
    app().oUser = u;
}

class VentanaConUsuario : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIERE_SERVIDOR();
        ASSERT_TRUE(preparar_contexto());
        usuario_de_prueba();
    }
    // The last message shown; empty when none was.
    QString ultimo() const { return g_.guion.mostrados.empty() ? QString() : g_.guion.mostrados.back().texto; }
    mensajes::GuionActivo g_;
};

}  // namespace prueba_ui
