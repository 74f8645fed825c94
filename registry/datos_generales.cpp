#include "registry/datos_generales.h"
