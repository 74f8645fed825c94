#include "billing/datos_facturacion.h"
