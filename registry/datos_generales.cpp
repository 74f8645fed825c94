#include "datos_generales.h"
