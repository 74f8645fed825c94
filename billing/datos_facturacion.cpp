#include "datos_facturacion.h"
