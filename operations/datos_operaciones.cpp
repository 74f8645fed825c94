#include "operations/datos_operaciones.h"
