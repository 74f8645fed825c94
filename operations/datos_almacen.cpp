#include "datos_almacen.h"
