#include "datos/registry/datos_generales.h"
