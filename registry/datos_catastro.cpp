#include "registry/datos_catastro.h"
