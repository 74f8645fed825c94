#include "datos/operations/datos_operaciones.h"
