#include "datos/registry/datos_catastro.h"
