#include "datos/cash/datos_caja.h"
