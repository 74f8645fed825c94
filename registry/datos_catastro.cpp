#include "datos_catastro.h"
