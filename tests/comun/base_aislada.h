#pragma once
// The database of its own (virl_aislada) for the cases that empty whole
// catalogues: the programs whose cases use it run one case at a time, and no
// other test touches it.
#include "tests/comun/entorno.h"
#include "tools/instalacion.h"

namespace prueba {

// This process works on virl_aislada from here on.
inline void usar_base_aislada() {
    auto v = valores_servidor();
    v.base_datos = "virl_aislada";
    instalacion::escribir_conexion(carpeta(), v, instalacion::asegurar_frase(carpeta()));
    recrear_conexion();
}

}  // namespace prueba
