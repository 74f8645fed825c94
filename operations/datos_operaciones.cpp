#include "datos_operaciones.h"
