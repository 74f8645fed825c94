#include "cash/datos_caja.h"
