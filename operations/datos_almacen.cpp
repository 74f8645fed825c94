#include "operations/datos_almacen.h"
