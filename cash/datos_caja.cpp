#include "datos_caja.h"
