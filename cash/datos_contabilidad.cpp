#include "cash/datos_contabilidad.h"
